#include "platform/comctrls/ComCtrls.h"

#include "platform/comctrls/CoolBar.h"
#include "platform/comctrls/ToolBar.h"
#include "platform/stdctrls/StdCtrls.h"

namespace zp {

void RegisterCommonControls()
{
    RegisterStdControls();
    // Each control of this folder adds its RegisterClass line here.
    RegisterClass<TToolBar>();
    RegisterClass<TToolButton>();
    RegisterClass<TCoolBar>();
}

} // namespace zp
