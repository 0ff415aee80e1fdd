// The edit control's context menu.
#include "platform/comctl/EditContextMenu.h"

#include "platform/comctl/Edit.h"
#include "platform/win/Activation.h"
#include "platform/win/Clipboard.h"
#include "platform/win/Constants.h"
#include "platform/win/Menus.h"
#include "platform/win/MessageQueue.h"
#include "platform/win/Messages.h"
#include "platform/win/Window.h"

namespace zp {

void ShowEditContextMenu(HWND edit, TPoint at)
{
    // No menu is shown while InMenuMode() holds.
    if (!IsWindow(edit) || InMenuMode())
        return;
    if (GetFocus() != edit)
        SetFocus(edit);
    const DWORD style = DWORD(GetWindowLong(edit, GWL_STYLE));
    const bool readOnly = (style & ES_READONLY) != 0;
    const bool password = (style & ES_PASSWORD) != 0;
    DWORD from = 0, to = 0;
    // EM_GETSEL writes both selection bounds, and an empty selection gives to == from.
    SendMessage(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&from), reinterpret_cast<LPARAM>(&to));
    const bool selected = to > from;
    const auto length = DWORD(SendMessage(edit, WM_GETTEXTLENGTH));
    auto state = [](bool enabled) { return MF_STRING | (enabled ? UINT(MF_ENABLED) : UINT(MF_GRAYED)); };

    // The ids are the messages each item sends, as the system's edit menu has them.
    HMENU menu = CreatePopupMenu();
    AppendMenu(menu, state(!readOnly && SendMessage(edit, EM_CANUNDO) != 0), WM_UNDO, "&Undo");
    AppendMenu(menu, MF_SEPARATOR, 0);
    // Cut and Copy stay grayed in a password edit, so its text never reaches the clipboard through
    // them, and Cut and Delete also need a writable edit.
    AppendMenu(menu, state(selected && !readOnly && !password), WM_CUT, "Cu&t");
    AppendMenu(menu, state(selected && !password), WM_COPY, "&Copy");
    AppendMenu(menu, state(!readOnly && IsClipboardFormatAvailable(CF_UNICODETEXT)), WM_PASTE, "&Paste");
    AppendMenu(menu, state(selected && !readOnly), WM_CLEAR, "&Delete");
    AppendMenu(menu, MF_SEPARATOR, 0);
    // Grayed when the text is empty or already wholly selected, that is when from is 0 and to
    // reaches length.
    AppendMenu(menu, state(length > 0 && !(from == 0 && to >= length)), EM_SETSEL, "Select &All");
    // (-1, -1) is the keyboard case, and the menu then opens at the centre of the edit's screen
    // rectangle.
    if (at.x == -1 && at.y == -1) {
        const TRect r = GetWindowRect(edit);
        at = {r.left + r.Width() / 2, r.top + r.Height() / 2};
    }
    // TPM_RETURNCMD returns the chosen id instead of posting WM_COMMAND, and returns 0 when the
    // menu is dismissed.
    const UINT chosen = UINT(TrackPopupMenu(menu, TPM_RETURNCMD | TPM_RIGHTBUTTON, at.x, at.y, 0, edit));
    DestroyMenu(menu);
    // The edit may be destroyed while the menu runs modally.
    if (!chosen || !IsWindow(edit))
        return;
    // Select All needs the range 0 to -1, and the other ids are sent with no parameters.
    if (chosen == EM_SETSEL)
        SendMessage(edit, EM_SETSEL, 0, -1);
    else
        SendMessage(edit, chosen);
}

} // namespace zp
