#include "platform/comctrls/ComCtrls.h"

#include "platform/comctrls/HeaderControl.h"
#include "platform/comctrls/ListView.h"
#include "platform/stdctrls/StdCtrls.h"

namespace zp {

void RegisterCommonControls()
{
    RegisterStdControls();
    // Each control of this folder adds its RegisterClass line here.
    RegisterClass<THeaderControl>();
    RegisterClass<TListView>();
}

} // namespace zp
