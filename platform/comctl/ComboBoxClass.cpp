// FIXME: placeholder until the ComboBox class is built: a window with the default procedure.
#include "platform/comctl/ClassRegistry.h"
#include "platform/comctl/ComCtl.h"
#include "platform/comctl/ListBoxState.h"
#include "platform/win/Constants.h"
#include "platform/win/DefWindowProc.h"
#include "platform/win/Window.h"

namespace zp::comctl {

void CloseComboList(HWND, bool) { }

void RegisterComboBoxClass()
{
    WNDCLASS wc;
    wc.style = CS_DBLCLKS;
    wc.lpfnWndProc = DefWindowProc;
    wc.lpszClassName = std::string(WC_COMBOBOX);
    RegisterClass(wc);
}

} // namespace zp::comctl
