// FIXME: placeholder until the ListBox class is built: a window with the default procedure.
#include "platform/comctl/ClassRegistry.h"
#include "platform/comctl/ComCtl.h"
#include "platform/win/Constants.h"
#include "platform/win/DefWindowProc.h"
#include "platform/win/Window.h"

namespace zp::comctl {

void RegisterListBoxClass()
{
    WNDCLASS wc;
    wc.style = CS_DBLCLKS;
    wc.lpfnWndProc = DefWindowProc;
    wc.lpszClassName = std::string(WC_LISTBOX);
    RegisterClass(wc);
    wc.lpszClassName = std::string(WC_COMBOLBOX);
    RegisterClass(wc);
}

} // namespace zp::comctl
