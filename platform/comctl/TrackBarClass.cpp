// The track bar window class (placeholder: registered with the default procedure).
#include "platform/comctl/ClassRegistry.h"
#include "platform/comctl/ComCtl.h"
#include "platform/win/Constants.h"
#include "platform/win/DefWindowProc.h"
#include "platform/win/Window.h"

#include <string>

namespace zp::comctl {

void RegisterTrackBarClass()
{
    WNDCLASS wc;
    wc.style = CS_DBLCLKS;
    wc.lpfnWndProc = DefWindowProc;
    wc.lpszClassName = std::string(WC_TRACKBAR);
    RegisterClass(wc);
}

} // namespace zp::comctl
