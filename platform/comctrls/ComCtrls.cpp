#include "platform/comctrls/ComCtrls.h"

#include "platform/stdctrls/StdCtrls.h"

namespace zp {

void RegisterCommonControls()
{
    RegisterStdControls();
    // Each control of this folder adds its RegisterClass line here.
}

} // namespace zp
