// The COMBOBOX window class:
//   - its parts: the items live in a list box (ListBoxClass.cpp), a child with CBS_SIMPLE, else
//     a ComboLBox popup owned by the combo box's top-level window, shown under the control (above
//     when the screen has no room below) without being activated; CBS_DROPDOWN and CBS_SIMPLE
//     have an EDIT child whose keys the combo box hooks;
//   - dropping down and closing: the button, F4, Alt+Down, CB_SHOWDROPDOWN; closed by a choice
//     in the list, Enter, Escape, a click outside or the focus leaving, with CBN_DROPDOWN,
//     CBN_SELENDOK / CBN_SELENDCANCEL, CBN_CLOSEUP and CBN_SELCHANGE;
//   - the CB_* messages, mostly forwarded to the list, and the field kept showing the selection.
#include "platform/comctl/ClassRegistry.h"
#include "platform/comctl/ComboBoxState.h"
#include "platform/comctl/DropDownPlacement.h"
#include "platform/comctl/ListBox.h"
#include "platform/comctl/ListBoxState.h"
#include "platform/comctl/PrintClient.h"
#include "platform/win/Windows.h"

#include <algorithm>
#include <memory>

namespace zp::comctl {

namespace {

// The EDIT messages and notifications the combo box uses (standard values).
enum : UINT { EM_GETSEL = 0x00B0, EM_SETSEL = 0x00B1, EM_LIMITTEXT = 0x00C5 };
// The combo box turns its edit's EN_CHANGE and EN_UPDATE, arriving as WM_COMMAND, into
// CBN_EDITCHANGE and CBN_EDITUPDATE for its parent.
enum : WORD { EN_CHANGE = 0x0300, EN_UPDATE = 0x0400 };
// The edit gets this style only when the combo box has CBS_AUTOHSCROLL.
constexpr DWORD ES_AUTOHSCROLL = 0x0080;

// Choose sends CBN_SELENDOK and may take the list's item into the field. Cancel puts the list back
// on the shown item and asks the list to cancel, which returns as LBN_SELCANCEL and then
// CBN_SELENDCANCEL. Quiet puts the list back without either notice; CB_SHOWDROPDOWN uses it.
enum class Close { Choose, Cancel, Quiet };

// The state is attached at WM_NCCREATE. The procedure treats a null result as "no state" and
// passes the message to DefWindowProc.
ComboBoxState* State(HWND hwnd) { return WindowClassData<ComboBoxState>(hwnd); }

// Without a list, every forwarded message answers CB_ERR (-1), so CB_GETCOUNT reports an error
// rather than 0.
LRESULT ToList(const ComboBoxState& s, UINT msg, WPARAM wParam = 0, LPARAM lParam = 0)
{
    return s.list ? SendMessage(s.list, msg, wParam, lParam) : CB_ERR;
}

// Only the edit and the child list of a CBS_SIMPLE combo box are placed here; DropDown places the
// drop-down list. The list's height is clamped at 0 because the client area can be shorter than
// the field.
void Layout(HWND hwnd, ComboBoxState& s)
{
    const ComboLayout l = LayoutCombo(s, GetClientRect(hwnd));
    if (s.edit)
        MoveWindow(s.edit, l.item.left, l.item.top, l.item.Width(), l.item.Height());
    if (s.Simple() && s.list)
        MoveWindow(s.list, l.list.left, l.list.top, l.list.Width(), std::max(0, l.list.Height()));
}

// The field shows item sel: the window text (and the edit's) follow it.
void ShowSelection(HWND hwnd, ComboBoxState& s, int sel)
{
    // shownSel is what the field shows. It differs from the list's current item while the list is
    // dropped and the mouse moves over it.
    s.shownSel = sel;
    const std::string text = sel >= 0 ? GetListBoxText(s.list, sel) : std::string();
    // DefWindowProc sets the window text directly, bypassing this class's WM_SETTEXT. For
    // CBS_DROPDOWNLIST that handler would search the list again.
    DefWindowProc(hwnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
    if (s.edit) {
        s.settingEdit = true; // the edit's change notice is ours, not the user's
        SetWindowText(s.edit, text);
        // All of the edit's text is selected, as after a pick.
        SendMessage(s.edit, EM_SETSEL, 0, -1);
        s.settingEdit = false;
    }
    InvalidateRect(hwnd, nullptr, false);
}

// The user picked item sel (keys, the wheel, a choice in the list): shown and told.
void UserSelect(HWND hwnd, ComboBoxState& s, int sel)
{
    // A count of 0 or less also covers CB_ERR from a missing list; nothing can be picked then.
    const int count = int(ToList(s, LB_GETCOUNT));
    if (count <= 0)
        return;
    // For example, Up on item 0 asks for -1 and gets 0. Page Down from 3 by a page of 7 in a list
    // of 5 asks for 10 and gets 4.
    sel = std::clamp(sel, 0, count - 1);
    ToList(s, LB_SETCURSEL, WPARAM(sel));
    // The list is still moved, but picking the item already shown sends no CBN_SELCHANGE.
    if (sel == s.shownSel)
        return;
    ShowSelection(hwnd, s, sel);
    NotifyParent(hwnd, CBN_SELCHANGE);
}

// This gives the screen rectangle the drop-down list would take now; CB_GETDROPPEDCONTROLRECT
// reports it as well.
TRect DropRect(HWND hwnd, const ComboBoxState& s)
{
    const TRect window = GetWindowRect(hwnd);
    // An empty list still drops one row high.
    const int count = std::max(1, int(ToList(s, LB_GETCOUNT)));
    // For example, 20 items with minVisible 8 and items 16 high give 8 * 16 + 2 = 130 pixels.
    const int rows = std::min(count, std::max(1, s.minVisible));
    int height = 0;
    // With variable heights, the heights of the first rows items are summed one by one.
    if (s.style & CBS_OWNERDRAWVARIABLE)
        for (int i = 0; i < rows; ++i)
            height += std::max(1, int(ToList(s, LB_GETITEMHEIGHT, WPARAM(i))));
    else
        height = rows * std::max(1, int(ToList(s, LB_GETITEMHEIGHT)));
    height += 2; // the list's border
    // droppedWidth can only widen the list past the combo box's own window width, never narrow it.
    const int width = std::max(s.droppedWidth, window.Width());
    return PlaceDropDown(hwnd, TSize(width, height));
}

void DropDown(HWND hwnd, ComboBoxState& s, bool pressHeld)
{
    // A CBS_SIMPLE list is always shown, and dropping twice does nothing.
    if (s.dropped || s.Simple() || !s.list)
        return;
    NotifyParent(hwnd, CBN_DROPDOWN); // the parent may still fill the list
    // The parent's CBN_DROPDOWN handler may destroy the combo box or drop it itself, so both are
    // checked again before going on.
    if (!IsWindow(hwnd) || s.dropped)
        return;
    const TRect r = DropRect(hwnd, s);
    // dropped is set before the list is shown, so messages sent while it appears see the combo box
    // as dropped.
    s.dropped = true;
    // pressHeld means the mouse press that opened the list is still down. It also makes
    // CB_GETCOMBOBOXINFO report the button as pressed.
    s.buttonDown = pressHeld;
    // The list opens on the shown item, not on what the mouse last pointed at.
    ToList(s, LB_SETCURSEL, WPARAM(s.shownSel));
    // SWP_NOACTIVATE leaves activation and focus with the combo box or its edit while the list
    // shows.
    SetWindowPos(s.list, HWND_TOP, r.left, r.top, r.Width(), r.Height(), SWP_NOACTIVATE | SWP_SHOWWINDOW);
    // The list takes over tracking the mouse and is told whether the opening press is still held.
    BeginComboListTracking(s.list, pressHeld);
    InvalidateRect(hwnd, nullptr, false);
}

void CloseUp(HWND hwnd, ComboBoxState& s, Close how)
{
    if (!s.dropped)
        return;
    // The state is cleared before any notice goes out, so a re-entrant close from a handler
    // returns at once.
    s.dropped = false;
    s.buttonDown = false;
    EndComboListTracking(s.list);
    ShowWindow(s.list, SW_HIDE);
    InvalidateRect(hwnd, nullptr, false);
    // The list's item is read before a cancel puts it back, because only Choose uses it, after
    // CBN_CLOSEUP.
    const int sel = int(ToList(s, LB_GETCURSEL));
    if (how == Close::Choose) {
        NotifyParent(hwnd, CBN_SELENDOK);
    } else {
        ToList(s, LB_SETCURSEL, WPARAM(s.shownSel)); // what the mouse only pointed at is dropped
        if (how == Close::Cancel)
            CancelComboListSelection(s.list); // comes back as LBN_SELCANCEL
    }
    // The parent's CBN_SELENDOK or CBN_SELENDCANCEL handler may have destroyed the combo box.
    if (!IsWindow(hwnd))
        return;
    NotifyParent(hwnd, CBN_CLOSEUP);
    // The order is CBN_SELENDOK, CBN_CLOSEUP, then CBN_SELCHANGE, and the last only when a real
    // item other than the shown one was chosen.
    if (how == Close::Choose && IsWindow(hwnd) && sel != s.shownSel && sel >= 0) {
        ShowSelection(hwnd, s, sel);
        NotifyParent(hwnd, CBN_SELCHANGE);
    }
}

void FocusIn(HWND hwnd, ComboBoxState& s)
{
    // FocusIn is reached from the combo box's own WM_SETFOCUS and from the edit's hook. The flag
    // makes CBN_SETFOCUS go out once per gain of focus.
    if (s.focused)
        return;
    s.focused = true;
    if (s.edit)
        SendMessage(s.edit, EM_SETSEL, 0, -1);
    InvalidateRect(hwnd, nullptr, false);
    NotifyParent(hwnd, CBN_SETFOCUS);
}

void FocusOut(HWND hwnd, ComboBoxState& s, HWND newFocus)
{
    // Focus moving among the combo box, its edit and its list is not a loss. A null new focus
    // counts as leaving.
    if (!s.focused || (newFocus && (newFocus == hwnd || newFocus == s.edit || newFocus == s.list)))
        return;
    s.focused = false;
    // Losing the focus closes an open list as a cancel.
    CloseUp(hwnd, s, Close::Cancel);
    if (!IsWindow(hwnd))
        return;
    InvalidateRect(hwnd, nullptr, false);
    NotifyParent(hwnd, CBN_KILLFOCUS);
}

// Keys of the combo box (also those its edit passes on); true when used.
bool OnKey(HWND hwnd, ComboBoxState& s, int vk, bool alt)
{
    // F4 and Alt+Up/Down toggle the list, and closing this way counts as a choice.
    if (vk == VK_F4 || (alt && (vk == VK_DOWN || vk == VK_UP))) {
        if (s.dropped)
            CloseUp(hwnd, s, Close::Choose);
        else
            DropDown(hwnd, s, false);
        return true;
    }
    // Other Alt keys are left to the default handling.
    if (alt)
        return false;
    const int count = int(ToList(s, LB_GETCOUNT));
    // While dropped, keys move from the list's highlighted item; while closed, they move from the
    // field's item.
    const int cur = s.dropped ? int(ToList(s, LB_GETCURSEL)) : s.shownSel;
    // A page is one row less than the rows shown. For example, 20 items with minVisible 8 give 7;
    // with one item it is still 1.
    const int page = std::max(1, std::min(count, s.minVisible) - 1);
    switch (vk) {
    case VK_RETURN:
        // Enter and Escape are declined while closed, so they reach the dialog's default and
        // cancel handling.
        if (!s.dropped)
            return false;
        CloseUp(hwnd, s, Close::Choose);
        return true;
    case VK_ESCAPE:
        if (!s.dropped)
            return false;
        CloseUp(hwnd, s, Close::Cancel);
        return true;
    case VK_UP:
        // With no item shown (cur -1), Up and Down both start at item 0.
        UserSelect(hwnd, s, cur < 0 ? 0 : cur - 1);
        return true;
    case VK_DOWN:
        UserSelect(hwnd, s, cur < 0 ? 0 : cur + 1);
        return true;
    case VK_PRIOR:
        // A page back from nothing or from near the top goes below 0 and is clamped to item 0 in
        // UserSelect.
        UserSelect(hwnd, s, cur - page);
        return true;
    case VK_NEXT:
        UserSelect(hwnd, s, cur < 0 ? page : cur + page);
        return true;
    case VK_HOME:
        // With an edit, Home and End move the caret instead.
        if (s.edit)
            return false;
        UserSelect(hwnd, s, 0);
        return true;
    case VK_END:
        if (s.edit)
            return false;
        UserSelect(hwnd, s, count - 1);
        return true;
    default:
        return false;
    }
}

// The edit's procedure as the combo box hooks it: the list's keys and the focus come here.
LRESULT EditHook(HWND combo, HWND edit, UINT msg, WPARAM wParam, LPARAM lParam)
{
    ComboBoxState* s = State(combo);
    // Without state or a saved procedure, the edit's message goes to DefWindowProc.
    if (!s || !s->editProc)
        return DefWindowProc(edit, msg, wParam, lParam);
    const WNDPROC proc = s->editProc; // the hook may be removed while the message runs
    switch (msg) {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN: {
        const int vk = int(wParam);
        // F4, the arrows and the page keys always go to the list; Enter and Escape only while it
        // is dropped. Home, End and characters stay with the edit.
        const bool listKey = vk == VK_F4 || vk == VK_UP || vk == VK_DOWN || vk == VK_PRIOR || vk == VK_NEXT
            || (s->dropped && (vk == VK_RETURN || vk == VK_ESCAPE));
        // When OnKey declines a key, the edit still gets it.
        if (listKey && OnKey(combo, *s, vk, msg == WM_SYSKEYDOWN))
            return 0;
        break;
    }
    case WM_CHAR:
        // The character that follows the Enter or Escape that closed the list is swallowed, so the
        // edit does not act on it too.
        if (s->dropped && (wParam == '\r' || wParam == 27))
            return 0;
        break;
    case WM_GETDLGCODE:
        // DLGC_WANTARROWS keeps a dialog from using the arrows to move between controls.
        // DLGC_WANTALLKEYS while dropped lets Enter and Escape reach this hook.
        return CallWindowProc(proc, edit, msg, wParam, lParam) | DLGC_WANTARROWS
            | (s->dropped ? LRESULT(DLGC_WANTALLKEYS) : 0);
    case WM_SETFOCUS: {
        // The edit handles the focus first; the combo box's notice follows.
        const LRESULT r = CallWindowProc(proc, edit, msg, wParam, lParam);
        FocusIn(combo, *s);
        return r;
    }
    case WM_KILLFOCUS: {
        const LRESULT r = CallWindowProc(proc, edit, msg, wParam, lParam);
        // The state is fetched again because the edit's own handling may have destroyed the combo
        // box.
        if (ComboBoxState* still = State(combo))
            FocusOut(combo, *still, reinterpret_cast<HWND>(wParam));
        return r;
    }
    case WM_LBUTTONDOWN:
        // A click in the edit focuses it before the edit handles the click.
        if (GetFocus() != edit)
            SetFocus(edit);
        break;
    default:
        break;
    }
    return CallWindowProc(proc, edit, msg, wParam, lParam);
}

void CreateParts(HWND hwnd, ComboBoxState& s, const CREATESTRUCT& cs)
{
    // LBS_NOINTEGRALHEIGHT keeps the list exactly as high as DropRect computes.
    DWORD listStyle = LBS_COMBOBOX | LBS_NOINTEGRALHEIGHT | WS_VSCROLL | WS_BORDER | LBS_NOTIFY;
    if (s.style & CBS_SORT)
        listStyle |= LBS_SORT;
    if (s.style & CBS_OWNERDRAWFIXED)
        listStyle |= LBS_OWNERDRAWFIXED;
    if (s.style & CBS_OWNERDRAWVARIABLE)
        listStyle |= LBS_OWNERDRAWVARIABLE;
    // A combo box that is not owner drawn always keeps strings; an owner-drawn one keeps them only
    // with CBS_HASSTRINGS.
    if ((s.style & CBS_HASSTRINGS) || !s.OwnerDraw())
        listStyle |= LBS_HASSTRINGS;
    if (s.style & CBS_DISABLENOSCROLL)
        listStyle |= LBS_DISABLENOSCROLL;
    // The CBS_SIMPLE list is a visible child whose height Layout sets later. Otherwise the list is
    // a hidden popup owned by the top-level window, shown by DropDown.
    if (s.Simple()) {
        s.list = CreateWindowEx(WS_EX_CLIENTEDGE, WC_COMBOLBOX, "", listStyle | WS_CHILD | WS_VISIBLE, 0, 0,
            cs.cx, 10, hwnd, kComboListId, hwnd);
    } else {
        s.list = CreateWindowEx(WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE, WC_COMBOLBOX, "", listStyle | WS_POPUP,
            0, 0, cs.cx, 10, GetAncestor(hwnd, GA_ROOT), kComboListId, hwnd);
    }
    // Only CBS_DROPDOWN and CBS_SIMPLE get an edit.
    if (s.Kind() != CBS_DROPDOWNLIST) {
        s.edit = CreateWindowEx(0, WC_EDIT, "",
            WS_CHILD | WS_VISIBLE | ((s.style & CBS_AUTOHSCROLL) ? ES_AUTOHSCROLL : 0), 0, 0, 10, 10, hwnd,
            kComboEditId);
        // SetWindowProc answers the previous procedure. It is kept to pass messages on and is put
        // back at WM_DESTROY.
        if (s.edit)
            s.editProc = SetWindowProc(
                s.edit, [hwnd](HWND e, UINT m, WPARAM w, LPARAM l) { return EditHook(hwnd, e, m, w, l); });
    }
    // The list's item height answers for the field unless the owner measures it.
    s.fieldHeight = int(ToList(s, LB_GETITEMHEIGHT)) + 2;
    // An owner-drawn combo box asks its parent for the field's height with itemID -1, offering the
    // list's item height plus 2.
    if (s.OwnerDraw()) {
        MEASUREITEMSTRUCT mis;
        mis.CtlType = ODT_COMBOBOX;
        mis.CtlID = UINT(cs.id);
        mis.itemID = UINT(-1);
        mis.itemHeight = UINT(s.fieldHeight);
        if (HWND parent = GetParent(hwnd))
            SendMessage(parent, WM_MEASUREITEM, mis.CtlID, reinterpret_cast<LPARAM>(&mis));
        // Only answers from 1 to 255 replace the default, the same range that CB_SETITEMHEIGHT
        // accepts.
        if (mis.itemHeight > 0 && mis.itemHeight < 256)
            s.fieldHeight = int(mis.itemHeight);
    }
}

// The owner messages of the list (it sends them to the combo box) go on to the parent as the
// combo box's own.
LRESULT ForwardOwnerMessage(HWND hwnd, UINT msg, WPARAM, LPARAM lParam)
{
    HWND parent = GetParent(hwnd);
    if (!parent)
        return 0;
    // The list's messages are relabelled with the combo box's id and window, so the parent sees
    // them as coming from the combo box.
    const UINT id = UINT(GetWindowLong(hwnd, GWL_ID));
    switch (msg) {
    case WM_DRAWITEM: {
        auto* dis = reinterpret_cast<DRAWITEMSTRUCT*>(lParam);
        dis->CtlType = ODT_COMBOBOX;
        dis->CtlID = id;
        dis->hwndItem = hwnd;
        break;
    }
    case WM_MEASUREITEM: {
        auto* mis = reinterpret_cast<MEASUREITEMSTRUCT*>(lParam);
        mis->CtlType = ODT_COMBOBOX;
        mis->CtlID = id;
        break;
    }
    case WM_DELETEITEM: {
        auto* dis = reinterpret_cast<DELETEITEMSTRUCT*>(lParam);
        dis->CtlType = ODT_COMBOBOX;
        dis->CtlID = id;
        dis->hwndItem = hwnd;
        break;
    }
    case WM_COMPAREITEM: {
        auto* cis = reinterpret_cast<COMPAREITEMSTRUCT*>(lParam);
        cis->CtlType = ODT_COMBOBOX;
        cis->CtlID = id;
        cis->hwndItem = hwnd;
        break;
    }
    default:
        break;
    }
    // The parent gets the combo box's id as wParam.
    return SendMessage(parent, msg, id, lParam);
}

LRESULT ComboBoxProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (msg == WM_NCCREATE) {
        auto s = std::make_shared<ComboBoxState>();
        s->style = reinterpret_cast<const CREATESTRUCT*>(lParam)->style;
        // A style with no kind bits becomes CBS_DROPDOWN. When both owner-draw bits are set, the
        // variable one wins.
        if (s->Kind() == 0)
            s->style |= CBS_DROPDOWN;
        if (s->style & CBS_OWNERDRAWVARIABLE)
            s->style &= ~CBS_OWNERDRAWFIXED;
        SetWindowClassData(hwnd, s);
        return DefWindowProc(hwnd, msg, wParam, lParam);
    }
    ComboBoxState* sp = State(hwnd);
    if (!sp)
        return DefWindowProc(hwnd, msg, wParam, lParam);
    ComboBoxState& s = *sp;

    switch (msg) {
    case WM_CREATE: {
        const auto& cs = *reinterpret_cast<const CREATESTRUCT*>(lParam);
        CreateParts(hwnd, s, cs);
        // Answering -1 fails the creation when the list could not be made.
        if (!s.list)
            return -1;
        if (!s.Simple()) {
            // The control is as high as its field; the height given was for the list.
            const TRect w = GetWindowRect(hwnd), c = GetClientRect(hwnd);
            // For example, a combo box created 150 high with a field 20 high and a 2-pixel border
            // on each side ends up 24 high.
            SetWindowPos(hwnd, nullptr, 0, 0, w.Width(), ComboHeight(s) + w.Height() - c.Height(),
                SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        }
        Layout(hwnd, s);
        return 0;
    }
    // The order is to end tracking, give the edit its procedure back, then destroy the popup list.
    // The popup is owned by the top-level window rather than being a child, so it would outlive
    // the combo box.
    case WM_DESTROY:
        if (s.dropped)
            EndComboListTracking(s.list);
        s.dropped = false;
        if (s.edit && IsWindow(s.edit) && s.editProc) {
            SetWindowProc(s.edit, s.editProc); // the hook goes as it came
            s.editProc = nullptr;
        }
        if (!s.Simple() && IsWindow(s.list))
            DestroyWindow(s.list);
        return DefWindowProc(hwnd, msg, wParam, lParam);
    case WM_WINDOWPOSCHANGING: {
        auto* wp = reinterpret_cast<WINDOWPOS*>(lParam);
        // Every resize of a drop-down combo box is held to the field's height plus the non-client
        // part, whatever height is asked for.
        if (!s.Simple() && !(wp->flags & SWP_NOSIZE)) {
            const TRect w = GetWindowRect(hwnd), c = GetClientRect(hwnd);
            wp->cy = ComboHeight(s) + w.Height() - c.Height();
        }
        return DefWindowProc(hwnd, msg, wParam, lParam);
    }
    case WM_SIZE:
        Layout(hwnd, s);
        InvalidateRect(hwnd, nullptr, false);
        return 0;
    case WM_PAINT:
    case WM_PRINTCLIENT:
        // WM_PAINT and WM_PRINTCLIENT share one painter; PaintClient chooses the DC.
        PaintClient(hwnd, wParam, [&](HDC dc, const TRect&) { PaintComboBox(hwnd, s, dc); });
        return 0;
    case WM_PRINT:
        PrintClient(hwnd, reinterpret_cast<HDC>(wParam), lParam,
            [&](HDC dc, const TRect&) { PaintComboBox(hwnd, s, dc); });
        return 0;
    // Answering 1 skips the erase before PaintComboBox draws.
    case WM_ERASEBKGND:
        return 1;
    case WM_ENABLE:
        // The enabled state carries over to the edit and to a CBS_SIMPLE list. Disabling closes an
        // open list as a cancel.
        if (s.edit)
            EnableWindow(s.edit, wParam != 0);
        if (s.Simple())
            EnableWindow(s.list, wParam != 0);
        if (!wParam)
            CloseUp(hwnd, s, Close::Cancel);
        InvalidateRect(hwnd, nullptr, false);
        return 0;
    case WM_GETDLGCODE:
        return DLGC_WANTARROWS | DLGC_WANTCHARS | (s.dropped ? LRESULT(DLGC_WANTALLKEYS) : 0);
    case WM_SETFOCUS:
        // With an edit, the focus passes on to it, and the edit's hook then calls FocusIn.
        if (s.edit) {
            SetFocus(s.edit);
            return 0;
        }
        FocusIn(hwnd, s);
        return 0;
    case WM_KILLFOCUS:
        FocusOut(hwnd, s, reinterpret_cast<HWND>(wParam));
        return 0;
    case WM_CANCELMODE:
        CloseUp(hwnd, s, Close::Cancel);
        return 0;
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
        if (OnKey(hwnd, s, int(wParam), msg == WM_SYSKEYDOWN))
            return 0;
        return DefWindowProc(hwnd, msg, wParam, lParam);
    case WM_CHAR: {
        // Type-ahead is only for CBS_DROPDOWNLIST. Control characters and bytes from 0x80 up are
        // ignored, so a single byte can be searched as text.
        if (!s.DropDownList() || wParam < 0x20)
            return 0;
        // Type-ahead: the next item starting with the character.
        char buf[2] = {char(wParam), 0};
        if (wParam >= 0x80)
            return 0;
        // The search starts from the current item rather than from the top.
        const int start = s.dropped ? int(ToList(s, LB_GETCURSEL)) : s.shownSel;
        const LRESULT found = ToList(s, LB_FINDSTRING, WPARAM(start), reinterpret_cast<LPARAM>(buf));
        if (found >= 0)
            UserSelect(hwnd, s, int(found));
        return 0;
    }
    case WM_MOUSEWHEEL:
        // While dropped, the wheel scrolls the list. While closed, any nonzero delta moves one
        // item: forward delta to the previous item, backward to the next.
        if (s.dropped)
            return SendMessage(s.list, msg, wParam, lParam);
        if (GET_WHEEL_DELTA_WPARAM(wParam) != 0)
            UserSelect(hwnd, s, s.shownSel + (GET_WHEEL_DELTA_WPARAM(wParam) > 0 ? -1 : 1));
        return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: {
        if (GetFocus() != hwnd && GetFocus() != s.edit)
            SetFocus(hwnd);
        // Setting the focus may destroy the combo box. A CBS_SIMPLE combo box has no button to
        // press.
        if (!IsWindow(hwnd) || s.Simple())
            return 0;
        const ComboLayout l = LayoutCombo(s, GetClientRect(hwnd));
        // CBS_DROPDOWNLIST toggles on a click anywhere; CBS_DROPDOWN only on a click on the
        // button. A click while dropped closes the list as a cancel.
        if (s.DropDownList() || l.button.Contains(LParamToPoint(lParam))) {
            if (s.dropped)
                CloseUp(hwnd, s, Close::Cancel);
            else
                DropDown(hwnd, s, true);
        }
        return 0;
    }
    case WM_COMMAND: {
        const HWND from = reinterpret_cast<HWND>(lParam);
        const WORD code = HIWORD(wParam);
        if (from && from == s.edit) {
            // Text changes made by ShowSelection or WM_SETTEXT set settingEdit and are not
            // reported as the user's.
            if (s.settingEdit)
                return 0;
            if (code == EN_CHANGE) {
                const std::string text = GetWindowText(s.edit);
                // The combo box's window text mirrors the edit's text.
                DefWindowProc(hwnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
                if (s.dropped) { // the list points at the first item the text begins
                    const LRESULT found
                        = ToList(s, LB_FINDSTRING, WPARAM(-1), reinterpret_cast<LPARAM>(text.c_str()));
                    if (found >= 0)
                        ToList(s, LB_SETCURSEL, WPARAM(found));
                }
                NotifyParent(hwnd, CBN_EDITCHANGE);
            } else if (code == EN_UPDATE) {
                NotifyParent(hwnd, CBN_EDITUPDATE);
            }
        } else if (from && from == s.list && code == LBN_SELCANCEL) {
            NotifyParent(hwnd, CBN_SELENDCANCEL);
        } else if (from && from == s.list && s.Simple()) {
            if (code == LBN_SELCHANGE) {
                const int sel = int(ToList(s, LB_GETCURSEL));
                if (sel != s.shownSel) {
                    ShowSelection(hwnd, s, sel);
                    NotifyParent(hwnd, CBN_SELCHANGE);
                }
            } else if (code == LBN_DBLCLK) {
                NotifyParent(hwnd, CBN_DBLCLK);
            }
        }
        return 0;
    }
    case WM_DRAWITEM:
    case WM_MEASUREITEM:
    case WM_DELETEITEM:
    case WM_COMPAREITEM:
    case WM_CTLCOLORLISTBOX:
        return ForwardOwnerMessage(hwnd, msg, wParam, lParam);
    case WM_CTLCOLOREDIT:
        // The edit's colour request goes to the parent with lParam replaced by the combo box.
        if (HWND parent = GetParent(hwnd))
            return SendMessage(parent, msg, wParam, reinterpret_cast<LPARAM>(hwnd));
        return 0;
    case WM_SETTEXT: {
        const char* text = reinterpret_cast<const char*>(lParam);
        // A CBS_DROPDOWNLIST combo box accepts only the exact text of an item and answers CB_ERR,
        // changing nothing, otherwise.
        if (s.DropDownList()) {
            const LRESULT found = text ? ToList(s, LB_FINDSTRINGEXACT, WPARAM(-1), lParam) : CB_ERR;
            if (found < 0)
                return CB_ERR;
            ToList(s, LB_SETCURSEL, WPARAM(found));
            ShowSelection(hwnd, s, int(found));
            return 1;
        }
        // Other kinds set the text without touching shownSel or sending any notice.
        DefWindowProc(hwnd, msg, wParam, lParam);
        if (s.edit) {
            s.settingEdit = true;
            SetWindowText(s.edit, text ? text : "");
            s.settingEdit = false;
        }
        return 1;
    }

    // --- items, forwarded to the list ---
    case CB_ADDSTRING:
        return ToList(s, LB_ADDSTRING, wParam, lParam);
    case CB_INSERTSTRING: {
        const LRESULT r = ToList(s, LB_INSERTSTRING, wParam, lParam);
        // An insert at or before the shown item shifts it. For example, with item 2 shown, an
        // insert landing at index 1 makes it 3; with LBS_SORT, r is where the item really went.
        if (r >= 0 && s.shownSel >= r)
            ++s.shownSel;
        return r;
    }
    case CB_DELETESTRING: {
        const int index = int(wParam);
        const LRESULT r = ToList(s, LB_DELETESTRING, wParam, lParam);
        if (r >= 0) {
            // Deleting the shown item clears the field; deleting an earlier item moves shownSel
            // down by one.
            if (index == s.shownSel)
                ShowSelection(hwnd, s, -1);
            else if (index < s.shownSel)
                --s.shownSel;
        }
        return r;
    }
    case CB_RESETCONTENT:
        ToList(s, LB_RESETCONTENT);
        ShowSelection(hwnd, s, -1);
        return CB_OKAY;
    case CB_GETCOUNT:
        return ToList(s, LB_GETCOUNT);
    case CB_GETLBTEXT:
        return ToList(s, LB_GETTEXT, wParam, lParam);
    case CB_GETLBTEXTLEN:
        return ToList(s, LB_GETTEXTLEN, wParam, lParam);
    case CB_FINDSTRING:
        return ToList(s, LB_FINDSTRING, wParam, lParam);
    case CB_FINDSTRINGEXACT:
        return ToList(s, LB_FINDSTRINGEXACT, wParam, lParam);
    case CB_SETITEMDATA:
        return ToList(s, LB_SETITEMDATA, wParam, lParam);
    case CB_GETITEMDATA:
        return ToList(s, LB_GETITEMDATA, wParam, lParam);
    case CB_INITSTORAGE:
        return ToList(s, LB_INITSTORAGE, wParam, lParam);
    case CB_GETTOPINDEX:
        return ToList(s, LB_GETTOPINDEX);
    case CB_SETTOPINDEX:
        return ToList(s, LB_SETTOPINDEX, wParam);
    case CB_GETHORIZONTALEXTENT:
        return ToList(s, LB_GETHORIZONTALEXTENT);
    case CB_SETHORIZONTALEXTENT:
        return ToList(s, LB_SETHORIZONTALEXTENT, wParam);
    case CB_SETCURSEL: {
        const LRESULT r = ToList(s, LB_SETCURSEL, wParam);
        const int sel = int(ToList(s, LB_GETCURSEL));
        // Index -1 clears the field. Any other failure leaves it as it was. No CBN_SELCHANGE goes
        // out for a change by message.
        if (r >= 0 || int(wParam) == -1)
            ShowSelection(hwnd, s, sel);
        return r;
    }
    case CB_GETCURSEL:
        // While dropped, the highlighted item is answered; while closed, the shown one.
        return s.dropped ? ToList(s, LB_GETCURSEL) : LRESULT(s.shownSel);
    case CB_SELECTSTRING: {
        const LRESULT r = ToList(s, LB_SELECTSTRING, wParam, lParam);
        if (r >= 0)
            ShowSelection(hwnd, s, int(r));
        return r;
    }

    // --- the drop-down and the field ---
    case CB_SHOWDROPDOWN:
        if (wParam)
            DropDown(hwnd, s, false);
        else
            CloseUp(hwnd, s, Close::Quiet);
        return 1;
    case CB_GETDROPPEDSTATE:
        return s.dropped ? 1 : 0;
    case CB_GETDROPPEDCONTROLRECT: {
        TRect* out = reinterpret_cast<TRect*>(lParam);
        if (!out)
            return CB_ERR;
        *out = s.Simple() ? GetWindowRect(s.list) : DropRect(hwnd, s);
        return 1;
    }
    case CB_SETITEMHEIGHT: {
        const int h = LOWORD(uintptr_t(lParam));
        // Index -1 means the field, and its new height must be 1 to 255. Other indexes go to the
        // list unchanged.
        if (int(wParam) != -1)
            return ToList(s, LB_SETITEMHEIGHT, wParam, lParam);
        if (h <= 0 || h > 255)
            return CB_ERR;
        s.fieldHeight = h;
        if (!s.Simple()) {
            const TRect w = GetWindowRect(hwnd);
            // The window is resized to its current size; WM_WINDOWPOSCHANGING then replaces the
            // height from the new field height.
            SetWindowPos(
                hwnd, nullptr, 0, 0, w.Width(), w.Height(), SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        }
        Layout(hwnd, s);
        InvalidateRect(hwnd, nullptr, false);
        return CB_OKAY;
    }
    case CB_GETITEMHEIGHT:
        if (int(wParam) == -1)
            return s.fieldHeight;
        return ToList(s, LB_GETITEMHEIGHT, wParam);
    case CB_LIMITTEXT:
        if (s.edit)
            SendMessage(s.edit, EM_LIMITTEXT, wParam, 0);
        return 1;
    case CB_GETEDITSEL:
        if (!s.edit)
            return CB_ERR;
        return SendMessage(s.edit, EM_GETSEL, wParam, lParam);
    case CB_SETEDITSEL:
        if (!s.edit)
            return CB_ERR;
        // The start and end are sign-extended from the low and high words, so -1 in either reaches
        // the edit as -1. For example, 0 and -1 select all the text.
        SendMessage(s.edit, EM_SETSEL, WPARAM(int16_t(LOWORD(uintptr_t(lParam)))),
            LPARAM(int16_t(HIWORD(uintptr_t(lParam)))));
        return 1;
    case CB_SETDROPPEDWIDTH:
        if (int(wParam) < 0)
            return CB_ERR;
        // The width is capped at 0x7FFF. The answer is the width in effect, never less than the
        // combo box's own width.
        s.droppedWidth = int(std::min<WPARAM>(wParam, 0x7FFF));
        return std::max(s.droppedWidth, GetWindowRect(hwnd).Width());
    case CB_GETDROPPEDWIDTH:
        return std::max(s.droppedWidth, GetWindowRect(hwnd).Width());
    case CB_SETMINVISIBLE:
        // Zero or less is refused with 0, keeping the old value.
        if (int(wParam) <= 0)
            return 0;
        s.minVisible = int(std::min<WPARAM>(wParam, 0x7FFF));
        return 1;
    case CB_GETMINVISIBLE:
        return s.minVisible;
    case CB_GETCOMBOBOXINFO: {
        auto* info = reinterpret_cast<COMBOBOXINFO*>(lParam);
        if (!info)
            return 0;
        const ComboLayout l = LayoutCombo(s, GetClientRect(hwnd));
        info->rcItem = l.item;
        info->rcButton = l.button;
        // A CBS_SIMPLE combo box reports its button as invisible; other kinds report it as pressed
        // while a held press opened the list.
        info->stateButton
            = s.Simple() ? DWORD(STATE_SYSTEM_INVISIBLE) : (s.buttonDown ? DWORD(STATE_SYSTEM_PRESSED) : 0u);
        info->hwndCombo = hwnd;
        info->hwndItem = s.edit ? s.edit : hwnd;
        info->hwndList = s.list;
        return 1;
    }
    default:
        return DefWindowProc(hwnd, msg, wParam, lParam);
    }
}

} // namespace

void CloseComboList(HWND combo, bool ok)
{
    // A true ok closes as a choice and a false one as a cancel. A window without combo box state
    // is ignored.
    if (ComboBoxState* s = State(combo))
        CloseUp(combo, *s, ok ? Close::Choose : Close::Cancel);
}

void RegisterComboBoxClass()
{
    WNDCLASS wc;
    // CS_DBLCLKS lets double clicks arrive as WM_LBUTTONDBLCLK, which toggles the list like a
    // single press.
    wc.style = CS_DBLCLKS;
    wc.lpfnWndProc = ComboBoxProc;
    wc.hbrBackground = clWindow;
    wc.lpszClassName = std::string(WC_COMBOBOX);
    RegisterClass(wc);
}

} // namespace zp::comctl

namespace zp {

bool GetComboBoxInfo(HWND combo, COMBOBOXINFO* info)
{
    // This answers false for a null info and when the control answers 0.
    return info && SendMessage(combo, CB_GETCOMBOBOXINFO, 0, reinterpret_cast<LPARAM>(info)) != 0;
}

} // namespace zp
