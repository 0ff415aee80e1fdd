#include "platform/comctrls/ComCtrls.h"

#include "platform/comctrls/PageControl.h"
#include "platform/comctrls/TabControl.h"
#include "platform/comctrls/TreeView.h"
#include "platform/stdctrls/StdCtrls.h"

namespace zp {

void RegisterCommonControls()
{
    RegisterStdControls();
    // Each control of this folder adds its RegisterClass line here.
    RegisterClass<TPageControl>();
    RegisterClass<TTabControl>();
    RegisterClass<TTabSheet>();
    RegisterClass<TTreeView>();
}

} // namespace zp
