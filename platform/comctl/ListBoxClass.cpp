// The LISTBOX window class and the combo box's drop-down list (ComboLBox), one procedure:
//   - items and their data (LB_ADDSTRING ... LB_INITSTORAGE), kept sorted with LBS_SORT;
//   - selection: single, LBS_MULTIPLESEL (each click toggles), LBS_EXTENDEDSEL (Shift and Ctrl),
//     LBS_NOSEL; the caret item carries the focus rectangle;
//   - scrolling: the top item and the horizontal offset, the standard bars kept in step and
//     WM_VSCROLL / WM_HSCROLL / the wheel answered; multi-column lists scroll by columns;
//   - keyboard (arrows, Page keys, Home, End, Space, type-ahead by first letter; the owner first
//     with LBS_WANTKEYBOARDINPUT) and mouse (click, drag with capture and auto-scroll, double
//     click);
//   - a combo box's list reports to its combo box, tracks the item under the mouse while dropped
//     down and asks the combo box to close on a choice or a click outside.
#include "platform/comctl/ClassRegistry.h"
#include "platform/comctl/ListBoxState.h"
#include "platform/comctl/PrintClient.h"
#include "platform/win/Windows.h"

#include <algorithm>
#include <cstring>
#include <memory>

namespace zp::comctl {

namespace {

// The timer used only for drag auto-scroll; WM_TIMER with any other id goes to DefWindowProc.
constexpr UINT_PTR kAutoScrollTimer = 0x4C42; // scrolls while a drag is above or below the rows
// Each tick scrolls one row, or one column in a multi-column list.
constexpr UINT kAutoScrollMs = 50;
// Bound on the total that LB_INITSTORAGE may reserve, counting the items already held; past it the
// message answers LB_ERRSPACE.
constexpr size_t kMaxReserve = size_t(1) << 24; // items LB_INITSTORAGE may reserve at once

ListBoxState* State(HWND hwnd) { return WindowClassData<ListBoxState>(hwnd); }

int Id(HWND hwnd) { return int(GetWindowLong(hwnd, GWL_ID)); }

// A combo box's list always reports to its combo box, as WM_COMMAND carrying its id and handle. A
// plain list reports to its parent only with LBS_NOTIFY.
void Notify(HWND hwnd, const ListBoxState& s, WORD code)
{
    if (s.combo)
        SendMessage(s.combo, WM_COMMAND, MAKEWPARAM(Id(hwnd), code), reinterpret_cast<LPARAM>(hwnd));
    else if (s.style & LBS_NOTIFY)
        NotifyParent(hwnd, code);
}

TRect Client(const ListBoxState& s) { return TRect(0, 0, s.client.cx, s.client.cy); }

// Only the visible part of one row is repainted. An invalid index such as -1 is ignored, so
// callers pass curSel or caret unchecked.
void InvalidateItem(HWND hwnd, const ListBoxState& s, int index)
{
    if (!s.items.Valid(index))
        return;
    const TRect r = ItemRect(s, index).Intersected(Client(s));
    if (!r.IsEmpty())
        InvalidateRect(hwnd, &r, false);
}

void InvalidateAll(HWND hwnd) { InvalidateRect(hwnd, nullptr, false); }

// --- scrolling ------------------------------------------------------------------------------

void UpdateScrollBars(HWND hwnd, ListBoxState& s)
{
    // SetScrollInfo can show or hide a bar and so send WM_SIZE, which would call back in here.
    // This flag stops that recursion, and WM_SIZE checks it too.
    if (s.updatingScrollBars)
        return;
    s.updatingScrollBars = true;
    const UINT keep = (s.style & LBS_DISABLENOSCROLL) ? UINT(SIF_DISABLENOSCROLL) : 0u;
    // Showing or hiding a bar changes the client area and so the page: settle in a few rounds.
    for (int round = 0; round < 3; ++round) {
        const TSize before = s.client;
        // The page changes with the client size, so top is snapped again in each round.
        s.top = SnapTop(s, s.top);
        SCROLLINFO si;
        si.fMask = SIF_RANGE | SIF_PAGE | SIF_POS | keep;
        if (s.MultiColumn()) {
            if (s.style & WS_HSCROLL) {
                const int rows = RowsPerColumn(s);
                // Columns are whole and rounded up: 25 items at 10 rows give 3 columns, so nMax is
                // 2, and top 20 puts the thumb at 2.
                si.nMax = std::max(0, (s.Count() + rows - 1) / rows - 1);
                si.nPage = UINT(VisibleColumns(s));
                si.nPos = s.top / rows;
                SetScrollInfo(hwnd, SB_HORZ, si, true);
            }
        } else {
            if (s.style & WS_VSCROLL) {
                si.nMax = std::max(0, s.Count() - 1);
                si.nPage = UINT(PageItems(s));
                si.nPos = s.top;
                SetScrollInfo(hwnd, SB_VERT, si, true);
            }
            if (s.style & WS_HSCROLL) {
                // The pixel offset stays within the extent minus the client width, or 0 when the
                // extent fits. With no extent the page is 1, so there is nothing to scroll.
                s.horizontalPos
                    = std::clamp(s.horizontalPos, 0, std::max(0, s.horizontalExtent - s.client.cx));
                si.nMax = std::max(0, s.horizontalExtent - 1);
                si.nPage = UINT(std::max(1, s.horizontalExtent > 0 ? s.client.cx : 1));
                si.nPos = s.horizontalPos;
                SetScrollInfo(hwnd, SB_HORZ, si, true);
            }
        }
        // A bar shown or hidden changes the frame without always sending WM_SIZE.
        const TRect c = GetClientRect(hwnd);
        s.client = TSize(c.Width(), c.Height());
        // The loop stops once the client size holds still, after at most three rounds.
        if (s.client == before)
            break;
        InvalidateAll(hwnd);
    }
    s.updatingScrollBars = false;
}

void SetTop(HWND hwnd, ListBoxState& s, int top)
{
    top = SnapTop(s, top);
    if (top == s.top)
        return;
    s.top = top;
    // Variable-height lists rebuild the bars, because their page depends on the heights of the
    // rows now at the top. Fixed lists only move the thumb, which counts columns in a multi-column
    // list.
    if (s.Variable()) {
        UpdateScrollBars(hwnd, s); // the page follows the heights of the rows now shown
    } else {
        SCROLLINFO si;
        si.fMask = SIF_POS;
        if (s.MultiColumn() && (s.style & WS_HSCROLL)) {
            si.nPos = top / RowsPerColumn(s);
            SetScrollInfo(hwnd, SB_HORZ, si, true);
        } else if (!s.MultiColumn() && (s.style & WS_VSCROLL)) {
            si.nPos = top;
            SetScrollInfo(hwnd, SB_VERT, si, true);
        }
    }
    InvalidateAll(hwnd);
}

void SetHorizontalPos(HWND hwnd, ListBoxState& s, int pos)
{
    // The offset is clamped to 0 through extent minus client width, so SB_RIGHT's request for the
    // full extent lands on the last page.
    pos = std::clamp(pos, 0, std::max(0, s.horizontalExtent - s.client.cx));
    if (pos == s.horizontalPos)
        return;
    s.horizontalPos = pos;
    if (s.style & WS_HSCROLL)
        SetScrollPos(hwnd, SB_HORZ, pos, true);
    InvalidateAll(hwnd);
}

void ShowItem(HWND hwnd, ListBoxState& s, int index, bool partial = false)
{
    if (s.items.Valid(index))
        SetTop(hwnd, s, TopToShow(s, index, partial));
}

// The position a WM_VSCROLL / WM_HSCROLL asks for: the thumb's 16-bit position for short
// ranges, the 32-bit tracking position of the bar for long ones.
int ThumbPos(HWND hwnd, int bar, WPARAM wParam, int range)
{
    if (range <= 0xFFFF)
        return HIWORD(wParam);
    SCROLLINFO si;
    si.fMask = SIF_TRACKPOS;
    GetScrollInfo(hwnd, bar, si);
    return si.nTrackPos;
}

void OnScroll(HWND hwnd, ListBoxState& s, int bar, WPARAM wParam)
{
    const int code = LOWORD(wParam);
    // A single-column list's horizontal bar scrolls pixels: a line is 8 and a page is the client
    // width.
    if (bar == SB_HORZ && !s.MultiColumn()) {
        const int line = 8, page = std::max(1, s.client.cx);
        int pos = s.horizontalPos;
        switch (code) {
        case SB_LINELEFT:
            pos -= line;
            break;
        case SB_LINERIGHT:
            pos += line;
            break;
        case SB_PAGELEFT:
            pos -= page;
            break;
        case SB_PAGERIGHT:
            pos += page;
            break;
        case SB_THUMBTRACK:
        case SB_THUMBPOSITION:
            pos = ThumbPos(hwnd, bar, wParam, s.horizontalExtent);
            break;
        case SB_LEFT:
            pos = 0;
            break;
        case SB_RIGHT:
            pos = s.horizontalExtent;
            break;
        default:
            return;
        }
        SetHorizontalPos(hwnd, s, pos);
        return;
    }
    // Past the pixel case, a multi-column list ignores WM_VSCROLL; only the bar matching the
    // layout is followed.
    if ((bar == SB_HORZ) != s.MultiColumn())
        return;
    // In items: a line is one row (one column across), a page what shows.
    const int unit = s.MultiColumn() ? RowsPerColumn(s) : 1;
    const int page = s.MultiColumn() ? VisibleColumns(s) * unit : PageItems(s);
    int top = s.top;
    switch (code) {
    case SB_LINEUP:
        top -= unit;
        break;
    case SB_LINEDOWN:
        top += unit;
        break;
    case SB_PAGEUP:
        top -= page;
        break;
    case SB_PAGEDOWN:
        top += page;
        break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION:
        // For a multi-column list the thumb counts columns: with 10 rows, thumb 3 asks for top 30.
        // SetTop snaps the result.
        top = ThumbPos(hwnd, bar, wParam, s.Count() / unit) * unit;
        break;
    case SB_TOP:
        top = 0;
        break;
    case SB_BOTTOM:
        top = MaxTop(s);
        break;
    default:
        return;
    }
    SetTop(hwnd, s, top);
}

void OnWheel(HWND hwnd, ListBoxState& s, int delta)
{
    // 3 is kept if SystemParametersInfo does not write the setting.
    UINT lines = 3;
    SystemParametersInfo(SPI_GETWHEELSCROLLLINES, 0, &lines);
    // Only whole notches count, so a delta of 60 gives 0 and scrolls nothing. Positive deltas move
    // the top up.
    const int notches = delta / WHEEL_DELTA;
    if (notches == 0 || s.Count() == 0)
        return;
    // A notch moves at most a page and at least one row; a multi-column list moves one column per
    // notch instead.
    const int step = std::min(int(lines), PageItems(s));
    if (s.MultiColumn())
        SetTop(hwnd, s, s.top - notches * RowsPerColumn(s));
    else
        SetTop(hwnd, s, s.top - notches * std::max(1, step));
}

// --- selection ------------------------------------------------------------------------------

void SetCaret(HWND hwnd, ListBoxState& s, int index, bool scroll)
{
    // Both the old and the new caret rows are repainted, so the focus rectangle moves.
    if (index != s.caret) {
        InvalidateItem(hwnd, s, s.caret);
        s.caret = index;
        InvalidateItem(hwnd, s, index);
    }
    if (scroll)
        ShowItem(hwnd, s, index);
}

// Single selection: index or -1; true when it changed.
bool SetCurSel(HWND hwnd, ListBoxState& s, int index)
{
    // A list with LBS_NOSEL never holds a selection.
    if (s.NoSel())
        index = -1;
    if (index == s.curSel)
        return false;
    InvalidateItem(hwnd, s, s.curSel);
    s.curSel = index;
    InvalidateItem(hwnd, s, index);
    return true;
}

void Select(HWND hwnd, ListBoxState& s, int index, bool selected)
{
    if (s.items.At(index).selected == selected)
        return;
    s.items.SetSelected(index, selected);
    InvalidateItem(hwnd, s, index);
}

void ClearSelection(HWND hwnd, ListBoxState& s)
{
    if (s.items.SelectedCount() == 0)
        return;
    s.items.ClearSelection();
    InvalidateAll(hwnd);
}

// Extended selection: exactly the items from the anchor to index (plus those kept with Ctrl).
void SelectFromAnchor(HWND hwnd, ListBoxState& s, int index, bool keepOthers)
{
    // Without a valid anchor, index is both ends of the range. With anchor 2 and index 5, items 2
    // to 5 are selected; with no anchor, only 5 is.
    const int anchor = s.items.Valid(s.anchor) ? s.anchor : index;
    if (!keepOthers)
        ClearSelection(hwnd, s);
    s.items.SelectRange(std::min(anchor, index), std::max(anchor, index), true);
    InvalidateAll(hwnd);
}

// A move of the caret by the keyboard, with the selection following as the style says.
void KeyMoveTo(HWND hwnd, ListBoxState& s, int target)
{
    if (s.Count() == 0)
        return;
    target = std::clamp(target, 0, s.Count() - 1);
    const bool shift = GetKeyState(VK_SHIFT) < 0, ctrl = GetKeyState(VK_CONTROL) < 0;
    // In single selection the caret and the selection move together, and LBN_SELCHANGE goes out
    // only when the selection changed.
    if (!s.MultiSel()) {
        SetCaret(hwnd, s, target, true);
        if (SetCurSel(hwnd, s, target))
            Notify(hwnd, s, LBN_SELCHANGE);
        return;
    }
    if (!s.Extended() || (ctrl && !shift)) { // the caret moves alone; Space selects
        SetCaret(hwnd, s, target, true);
        return;
    }
    // Shift extends from the anchor and keeps other selections if Ctrl is also down. A plain move
    // selects only the target and makes it the anchor. Extended moves always notify.
    if (shift)
        SelectFromAnchor(hwnd, s, target, ctrl);
    else {
        ClearSelection(hwnd, s);
        Select(hwnd, s, target, true);
        s.anchor = target;
    }
    SetCaret(hwnd, s, target, true);
    Notify(hwnd, s, LBN_SELCHANGE);
}

// Flips one item in a multiple-selection list and makes it the anchor.
void Toggle(HWND hwnd, ListBoxState& s, int index)
{
    if (!s.items.Valid(index) || !s.MultiSel())
        return;
    Select(hwnd, s, index, !s.items.At(index).selected);
    s.anchor = index;
    Notify(hwnd, s, LBN_SELCHANGE);
}

// --- items ----------------------------------------------------------------------------------

void SendDeleteItem(HWND hwnd, const ListBoxState& s, int index)
{
    const ListItem& item = s.items.At(index);
    // An owner-drawn list reports every item; other lists report only items that carry data.
    if (!s.OwnerDraw() && item.data == 0)
        return;
    HWND owner = ListOwner(hwnd, s);
    if (!owner)
        return;
    DELETEITEMSTRUCT dis;
    dis.CtlType = s.combo ? ODT_COMBOBOX : ODT_LISTBOX;
    dis.CtlID = UINT(Id(hwnd));
    dis.itemID = UINT(index);
    dis.hwndItem = hwnd;
    dis.itemData = item.data;
    SendMessage(owner, WM_DELETEITEM, dis.CtlID, reinterpret_cast<LPARAM>(&dis));
}

// The request starts from the client width and the current default height. A zero answer, or no
// owner, keeps the default, and answers are capped at 0x7FFF.
int MeasureItem(HWND hwnd, const ListBoxState& s, int index, ULONG_PTR data)
{
    MEASUREITEMSTRUCT mis;
    mis.CtlType = s.combo ? ODT_COMBOBOX : ODT_LISTBOX;
    mis.CtlID = UINT(Id(hwnd));
    mis.itemID = UINT(index);
    mis.itemWidth = UINT(s.client.cx);
    mis.itemHeight = UINT(s.itemHeight);
    mis.itemData = data;
    if (HWND owner = ListOwner(hwnd, s))
        SendMessage(owner, WM_MEASUREITEM, mis.CtlID, reinterpret_cast<LPARAM>(&mis));
    return mis.itemHeight > 0 ? int(std::min<UINT>(mis.itemHeight, 0x7FFF)) : s.itemHeight;
}

// Where a new item without text goes in a sorted list: the owner compares (WM_COMPAREITEM), by
// binary search, after the items that do not sort after it.
int SortedPositionByOwner(HWND hwnd, const ListBoxState& s, ULONG_PTR data)
{
    HWND owner = ListOwner(hwnd, s);
    // With no owner to ask, the item goes last.
    if (!owner)
        return s.Count();
    COMPAREITEMSTRUCT cis;
    cis.CtlType = s.combo ? ODT_COMBOBOX : ODT_LISTBOX;
    cis.CtlID = UINT(Id(hwnd));
    cis.hwndItem = hwnd;
    cis.itemID2 = UINT(-1);
    cis.itemData2 = data;
    int lo = 0, hi = s.Count();
    while (lo < hi && hi <= s.Count()) { // an owner that changes the list ends the search
        const int mid = lo + (hi - lo) / 2;
        cis.itemID1 = UINT(mid);
        cis.itemData1 = s.items.At(mid).data;
        const LRESULT order = SendMessage(owner, WM_COMPAREITEM, cis.CtlID, reinterpret_cast<LPARAM>(&cis));
        // The owner may destroy the list while answering; -1 then makes InsertItem fail without
        // touching the state again.
        if (!IsWindow(hwnd))
            return -1;
        // Items the owner answers 0 or -1 for stay before the new one, so an equal item is placed
        // after the existing ones.
        if (int(order) > 0)
            hi = mid;
        else
            lo = mid + 1;
    }
    return std::min(lo, s.Count());
}

LRESULT InsertItem(HWND hwnd, ListBoxState& s, int index, LPARAM lParam, bool sorted)
{
    ListItem item;
    if (s.HasStrings()) {
        const char* text = reinterpret_cast<const char*>(lParam);
        // A null text pointer inserts an empty string.
        item.text = text ? text : "";
    } else {
        item.data = ULONG_PTR(lParam);
    }
    if (sorted && (s.style & LBS_SORT)) {
        index
            = s.HasStrings() ? s.items.SortedPosition(item.text) : SortedPositionByOwner(hwnd, s, item.data);
        if (index < 0)
            return LB_ERR; // the owner destroyed the list while it was asked
    }
    // -1 appends; any other index must lie from 0 to Count inclusive.
    if (index != -1 && (index < 0 || index > s.Count()))
        return LB_ERR;
    const ULONG_PTR data = item.data;
    index = s.items.Insert(index, std::move(item));
    // The height is asked after inserting, so the owner's WM_MEASUREITEM sees the item's final
    // index.
    if (s.Variable())
        s.items.At(index).height = MeasureItem(hwnd, s, index, data);
    // The indexes at and after the new item move down by one.
    if (s.curSel >= index)
        ++s.curSel;
    // The caret shifts only if the list already held items; in an empty list the new first item
    // simply takes caret 0.
    if (s.Count() > 1 && s.caret >= index)
        ++s.caret;
    if (s.anchor >= index)
        ++s.anchor;
    UpdateScrollBars(hwnd, s);
    int first = 0, last = 0;
    VisibleRange(s, first, last);
    // The whole list is repainted only when the new item can be in view; an item added far below
    // changes only the bars.
    if (index < last || s.Count() <= last + 1)
        InvalidateAll(hwnd);
    return index;
}

LRESULT DeleteItem(HWND hwnd, ListBoxState& s, int index)
{
    if (!s.items.Valid(index))
        return LB_ERR;
    SendDeleteItem(hwnd, s, index);
    s.items.Erase(index);
    // Indexes past the deleted item move up by one. A curSel or anchor on it becomes -1. A caret
    // on it keeps its index, landing on the next item, and is then clamped: caret 4 becomes 3
    // after deleting 2, and caret 5 of 6 items becomes 4 after deleting 5.
    auto shift = [&](int& i, int none) {
        if (i == index)
            i = none;
        else if (i > index)
            --i;
    };
    shift(s.curSel, -1);
    shift(s.anchor, -1);
    shift(s.caret, index);
    s.caret = std::clamp(s.caret, 0, std::max(0, s.Count() - 1));
    UpdateScrollBars(hwnd, s);
    InvalidateAll(hwnd);
    // Answers the number of items left.
    return s.Count();
}

void ResetContent(HWND hwnd, ListBoxState& s)
{
    // Every item is reported before any is cleared, so the owner sees the indexes as they were.
    for (int i = 0; i < s.Count(); ++i)
        SendDeleteItem(hwnd, s, i);
    s.items.Clear();
    s.curSel = -1;
    s.caret = 0;
    s.anchor = -1;
    s.top = 0;
    s.horizontalPos = 0;
    UpdateScrollBars(hwnd, s);
    InvalidateAll(hwnd);
}

// wParam is where the search starts. Lists without strings match lParam against item data, and a
// miss answers LB_ERR.
LRESULT Find(const ListBoxState& s, WPARAM wParam, LPARAM lParam, bool exact)
{
    int found;
    if (s.HasStrings()) {
        const char* text = reinterpret_cast<const char*>(lParam);
        if (!text)
            return LB_ERR;
        found = s.items.Find(int(wParam), text, exact);
    } else {
        found = s.items.FindData(int(wParam), ULONG_PTR(lParam));
    }
    return found < 0 ? LB_ERR : found;
}

// --- keyboard -------------------------------------------------------------------------------

void OnKeyDown(HWND hwnd, ListBoxState& s, int vk)
{
    // With LBS_WANTKEYBOARDINPUT the parent sees each key first. -2 means it handled the key. An
    // index in range moves the caret before the key acts, and other answers leave the caret.
    if ((s.style & LBS_WANTKEYBOARDINPUT) && !s.combo) {
        const LRESULT r = SendMessage(
            GetParent(hwnd), WM_VKEYTOITEM, MAKEWPARAM(vk, s.caret), reinterpret_cast<LPARAM>(hwnd));
        if (r == -2)
            return;
        if (r >= 0 && r < s.Count())
            s.caret = int(r);
    }
    if (s.Count() == 0)
        return;
    const int rows = RowsPerColumn(s);
    // A page moves one row fewer than show, so one row stays in view: with 10 visible rows a page
    // moves 9. Multi-column lists move by whole visible columns.
    const int page = s.MultiColumn() ? rows * VisibleColumns(s) : std::max(1, PageItems(s) - 1);
    // With nothing selected yet, an arrow selects the caret item itself.
    const int step = (!s.MultiSel() && s.curSel < 0 && !s.NoSel()) ? 0 : 1;
    switch (vk) {
    case VK_UP:
        KeyMoveTo(hwnd, s, s.caret - step);
        break;
    case VK_DOWN:
        KeyMoveTo(hwnd, s, s.caret + step);
        break;
    case VK_LEFT:
        KeyMoveTo(hwnd, s, s.caret - (s.MultiColumn() ? rows : 1) * step);
        break;
    case VK_RIGHT:
        KeyMoveTo(hwnd, s, s.caret + (s.MultiColumn() ? rows : 1) * step);
        break;
    case VK_PRIOR:
        KeyMoveTo(hwnd, s, s.caret - page);
        break;
    case VK_NEXT:
        KeyMoveTo(hwnd, s, s.caret + page);
        break;
    case VK_HOME:
        KeyMoveTo(hwnd, s, 0);
        break;
    case VK_END:
        KeyMoveTo(hwnd, s, s.Count() - 1);
        break;
    case VK_SPACE:
        // Space toggles in a multiple-selection list, and in an extended one only with Ctrl down.
        if (s.MultiSel() && (!s.Extended() || GetKeyState(VK_CONTROL) < 0))
            Toggle(hwnd, s, s.caret);
        break;
    default:
        break;
    }
}

void OnChar(HWND hwnd, ListBoxState& s, uint32_t ch)
{
    // Lists without strings have no text to search; only a parent asked with WM_CHARTOITEM can
    // pick the item.
    if (!s.HasStrings()) {
        if (!(s.style & LBS_WANTKEYBOARDINPUT) || s.combo)
            return;
        const LRESULT r = SendMessage(
            GetParent(hwnd), WM_CHARTOITEM, MAKEWPARAM(ch, s.caret), reinterpret_cast<LPARAM>(hwnd));
        if (r >= 0 && r < s.Count())
            KeyMoveTo(hwnd, s, int(r));
        return;
    }
    // Control characters are ignored, and Space in a multiple-selection list belongs to
    // WM_KEYDOWN's toggle.
    if (ch < 0x20 || (ch == ' ' && s.MultiSel()))
        return;
    // Type-ahead: the next item starting with the character, after the caret and round.
    char buf[5] = {};
    // The character is encoded as UTF-8 to match the item text: 0xE9 becomes 0xC3 0xA9. buf[4]
    // stays 0, so even four bytes are terminated.
    if (ch < 0x80)
        buf[0] = char(ch);
    else if (ch < 0x800) {
        buf[0] = char(0xC0 | (ch >> 6));
        buf[1] = char(0x80 | (ch & 0x3F));
    } else if (ch < 0x10000) {
        buf[0] = char(0xE0 | (ch >> 12));
        buf[1] = char(0x80 | ((ch >> 6) & 0x3F));
        buf[2] = char(0x80 | (ch & 0x3F));
    } else {
        buf[0] = char(0xF0 | (ch >> 18));
        buf[1] = char(0x80 | ((ch >> 12) & 0x3F));
        buf[2] = char(0x80 | ((ch >> 6) & 0x3F));
        buf[3] = char(0x80 | (ch & 0x3F));
    }
    const int found = s.items.Find(s.caret, buf, false);
    if (found >= 0)
        KeyMoveTo(hwnd, s, found);
}

// --- mouse ----------------------------------------------------------------------------------

// The item a client point is on, -1 for the empty space after the last item.
int HitItem(const ListBoxState& s, TPoint p)
{
    bool outside = false;
    const int index = ItemFromPoint(s, p, outside);
    // x is raised to 0, so a point left of the rows still hits the row on its line. A point below
    // the last item answers -1.
    if (index < 0 || !ItemRect(s, index).Contains(TPoint(std::max(p.x, 0), p.y)))
        return -1;
    return index;
}

void OnButtonDown(HWND hwnd, ListBoxState& s, TPoint p, bool doubleClick)
{
    // A combo box's list leaves the focus with its combo box.
    if (!s.combo && GetFocus() != hwnd)
        SetFocus(hwnd);
    // Taking the focus sends messages that may destroy the list.
    if (!IsWindow(hwnd))
        return;
    const int index = HitItem(s, p);
    bool changed = false;
    if (index >= 0) {
        const bool shift = GetKeyState(VK_SHIFT) < 0, ctrl = GetKeyState(VK_CONTROL) < 0;
        if (!s.MultiSel()) {
            changed = SetCurSel(hwnd, s, index);
        } else if (!s.Extended() || (ctrl && !shift)) {
            Select(hwnd, s, index, !s.items.At(index).selected);
            s.anchor = index;
            changed = true;
        } else if (shift) {
            SelectFromAnchor(hwnd, s, index, ctrl);
            changed = true;
        } else {
            ClearSelection(hwnd, s);
            Select(hwnd, s, index, true);
            s.anchor = index;
            changed = true;
        }
        SetCaret(hwnd, s, index, true);
    }
    // Capture is taken even for a click on empty space, so a drag from there still selects.
    // LBN_SELCHANGE waits for the release, which reads changedWhileTracking.
    s.tracking = true;
    s.changedWhileTracking = changed;
    SetCapture(hwnd);
    if (doubleClick && index >= 0)
        Notify(hwnd, s, LBN_DBLCLK);
}

// The mouse held at p: the selection follows it (single and extended lists), and beyond the
// top or bottom the auto-scroll timer runs.
void TrackTo(HWND hwnd, ListBoxState& s, TPoint p)
{
    if (s.Count() == 0)
        return;
    // Past the client edge in the scrolling direction (horizontal for multi-column lists) the
    // auto-scroll timer starts; back inside, it stops.
    const bool beyond = s.MultiColumn() ? (p.x < 0 || p.x >= s.client.cx) : (p.y < 0 || p.y >= s.client.cy);
    if (beyond && !s.autoScrollTimer)
        s.autoScrollTimer = SetTimer(hwnd, kAutoScrollTimer, kAutoScrollMs);
    else if (!beyond && s.autoScrollTimer) {
        KillTimer(hwnd, kAutoScrollTimer);
        s.autoScrollTimer = 0;
    }
    bool outside = false;
    int index = ItemFromPoint(s, p, outside);
    int first = 0, last = 0;
    VisibleRange(s, first, last);
    // The tracked item is clamped to the rows in view, so a mouse past an edge picks the edge row.
    index = std::clamp(index, first, std::max(first, std::min(last, first + PageItems(s)) - 1));
    // In plain multiple selection a drag only moves the caret; only clicks toggle.
    if (s.MultiSel() && !s.Extended()) {
        SetCaret(hwnd, s, index, false);
        return;
    }
    if (s.MultiSel()) {
        if (index != s.caret) {
            SelectFromAnchor(hwnd, s, index, GetKeyState(VK_CONTROL) < 0);
            s.changedWhileTracking = true;
        }
    } else if (SetCurSel(hwnd, s, index)) {
        s.changedWhileTracking = true;
    }
    SetCaret(hwnd, s, index, false);
}

void OnAutoScroll(HWND hwnd, ListBoxState& s)
{
    TPoint p = GetCursorPos();
    ScreenToClient(hwnd, p);
    const bool before = s.MultiColumn() ? p.x < 0 : p.y < 0;
    const bool after = s.MultiColumn() ? p.x >= s.client.cx : p.y >= s.client.cy;
    // Does nothing once the cursor is back inside.
    if (!before && !after)
        return;
    // Scrolls one row, or one column, toward the side the cursor is on.
    const int unit = s.MultiColumn() ? RowsPerColumn(s) : 1;
    SetTop(hwnd, s, s.top + (before ? -unit : unit));
    // Select the row now at the edge.
    const TPoint edge = s.MultiColumn()
        ? TPoint(before ? 0 : s.client.cx - 1, std::clamp(p.y, 0, s.client.cy - 1))
        : TPoint(std::clamp(p.x, 0, s.client.cx - 1), before ? 0 : s.client.cy - 1);
    const UINT_PTR timer = s.autoScrollTimer;
    TrackTo(hwnd, s, edge);
    s.autoScrollTimer = timer;
}

void EndTracking(HWND hwnd, ListBoxState& s)
{
    if (s.autoScrollTimer) {
        KillTimer(hwnd, kAutoScrollTimer);
        s.autoScrollTimer = 0;
    }
    s.tracking = false;
}

// --- a combo box's list while dropped down ---------------------------------------------------

bool ComboListMouse(HWND hwnd, ListBoxState& s, UINT msg, LPARAM lParam)
{
    const TPoint p = LParamToPoint(lParam);
    const bool inside = Client(s).Contains(p);
    switch (msg) {
    case WM_MOUSEMOVE:
        // Hot tracking: the item under the mouse is the one Enter or a release would choose.
        if (inside) {
            const int index = HitItem(s, p);
            if (index >= 0) {
                // No notification is sent here: hot tracking changes curSel silently.
                SetCurSel(hwnd, s, index);
                s.caret = index;
            }
        }
        return true;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: {
        if (inside) {
            // A press inside the list ends any press carried over from the combo box; its release
            // then picks the item.
            s.pressFromCombo = false;
            return true;
        }
        TPoint screen = p;
        ClientToScreen(hwnd, screen);
        TRect window;
        GetWindowRect(hwnd, window);
        if (window.Contains(screen)) {
            // The list's own scroll bar: let the frame track it, then take the mouse back.
            s.dropped = false;
            const LRESULT hit = SendMessage(hwnd, WM_NCHITTEST, 0, PointToLParam(screen));
            DefWindowProc(hwnd, WM_NCLBUTTONDOWN, WPARAM(hit), PointToLParam(screen));
            if (IsWindow(hwnd) && IsWindowVisible(hwnd)) {
                s.dropped = true;
                SetCapture(hwnd);
            }
            return true;
        }
        // A press outside the list closes it without choosing.
        CloseComboList(s.combo, false);
        return true;
    }
    case WM_LBUTTONUP:
        // Releasing over an item chooses it and closes the list; any other release leaves the list
        // open.
        if (inside && HitItem(s, p) >= 0) {
            SetCurSel(hwnd, s, HitItem(s, p));
            CloseComboList(s.combo, true);
        } else if (inside || !s.pressFromCombo) {
            s.pressFromCombo = false;
        } else {
            s.pressFromCombo = false; // released on the combo box: the list stays open
        }
        return true;
    default:
        return false;
    }
}

// Windows keep integral rows unless LBS_NOINTEGRALHEIGHT: the height shrinks to whole rows.
void KeepIntegralHeight(HWND hwnd, const ListBoxState& s, WINDOWPOS& wp)
{
    if ((s.style & LBS_NOINTEGRALHEIGHT) || s.Variable() || (wp.flags & SWP_NOSIZE))
        return;
    const TRect window = GetWindowRect(hwnd), client = GetClientRect(hwnd);
    const int frame = window.Height() - client.Height();
    const int inside = wp.cy - frame;
    // Trims the client height to whole rows: with an item height of 16, 100 pixels lose 4, leaving
    // 96 for 6 rows. Nothing is trimmed when one row or less fits.
    if (inside > s.itemHeight)
        wp.cy -= inside % s.itemHeight;
}

} // namespace

// --- the combo box's side ---------------------------------------------------------------------

void BeginComboListTracking(HWND list, bool pressHeld)
{
    ListBoxState* s = State(list);
    if (!s)
        return;
    // pressHeld records that the press which dropped the list is still down, so its release over
    // the combo box keeps the list open.
    s->dropped = true;
    s->pressFromCombo = pressHeld;
    // The current selection becomes the caret and is scrolled into view.
    if (s->items.Valid(s->curSel)) {
        s->caret = s->curSel;
        SetTop(list, *s, TopToShow(*s, s->curSel));
    }
    SetCapture(list);
}

void EndComboListTracking(HWND list)
{
    ListBoxState* s = State(list);
    if (!s || !s->dropped)
        return;
    s->dropped = false;
    s->pressFromCombo = false;
    // Capture is released only if this list still holds it.
    if (GetCapture() == list)
        ReleaseCapture();
}

void CancelComboListSelection(HWND list)
{
    // Only a combo box's list reports the cancel.
    if (ListBoxState* s = State(list); s && s->combo)
        Notify(list, *s, LBN_SELCANCEL);
}

LRESULT ListBoxProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (msg == WM_NCCREATE) {
        auto s = std::make_shared<ListBoxState>();
        const auto* cs = reinterpret_cast<const CREATESTRUCT*>(lParam);
        s->style = cs->style;
        // Variable heights win when both owner-draw styles are given.
        if (s->style & LBS_OWNERDRAWVARIABLE)
            s->style &= ~DWORD(LBS_OWNERDRAWFIXED);
        if (s->style & LBS_COMBOBOX)
            s->combo = cs->lpCreateParams ? static_cast<HWND>(cs->lpCreateParams) : cs->hwndParent;
        s->itemHeight = std::max(1, DefaultItemHeight());
        SetWindowClassData(hwnd, s);
        return DefWindowProc(hwnd, msg, wParam, lParam);
    }
    ListBoxState* sp = State(hwnd);
    // Messages that arrive with no state attached get default handling.
    if (!sp)
        return DefWindowProc(hwnd, msg, wParam, lParam);
    ListBoxState& s = *sp;
    // Many LB_ messages carry their item index in wParam.
    const int index = int(wParam);

    switch (msg) {
    case WM_CREATE: {
        const TRect c = GetClientRect(hwnd);
        s.client = TSize(c.Width(), c.Height());
        // A fixed owner-drawn list asks its owner once, with item 0 and no data, for the height of
        // every row.
        if (s.style & LBS_OWNERDRAWFIXED)
            s.itemHeight = MeasureItem(hwnd, s, 0, 0);
        if (!(s.style & LBS_NOINTEGRALHEIGHT) && !s.Variable()) {
            const TRect w = GetWindowRect(hwnd);
            // Setting the same size again lets WM_WINDOWPOSCHANGING trim the height to whole rows.
            SetWindowPos(
                hwnd, nullptr, 0, 0, w.Width(), w.Height(), SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        }
        UpdateScrollBars(hwnd, s);
        return 0;
    }
    case WM_DESTROY:
        EndTracking(hwnd, s);
        // The owner hears of each item's removal before the window goes.
        for (int i = 0; i < s.Count(); ++i)
            SendDeleteItem(hwnd, s, i);
        s.items.Clear();
        return DefWindowProc(hwnd, msg, wParam, lParam);
    case WM_WINDOWPOSCHANGING:
        KeepIntegralHeight(hwnd, s, *reinterpret_cast<WINDOWPOS*>(lParam));
        return DefWindowProc(hwnd, msg, wParam, lParam);
    case WM_SIZE:
        s.client = TSize(LOWORD(lParam), HIWORD(lParam));
        // A WM_SIZE raised from inside UpdateScrollBars leaves the update to that call.
        if (!s.updatingScrollBars)
            UpdateScrollBars(hwnd, s);
        InvalidateAll(hwnd);
        return 0;
    case WM_PAINT:
    case WM_PRINTCLIENT:
        PaintClient(hwnd, wParam, [&](HDC dc, const TRect& area) { PaintListBox(hwnd, s, dc, area); });
        return 0;
    case WM_PRINT:
        PrintClient(hwnd, reinterpret_cast<HDC>(wParam), lParam,
            [&](HDC dc, const TRect& client) { PaintListBox(hwnd, s, dc, client); });
        return 0;
    case WM_ERASEBKGND:
        return 1; // the rows and the space beside them are painted whole
    case WM_ENABLE:
        InvalidateAll(hwnd);
        return 0;
    case WM_SETREDRAW: {
        const LRESULT r = DefWindowProc(hwnd, msg, wParam, lParam);
        // Turning redraw back on repaints everything changed in the meantime.
        if (wParam)
            InvalidateAll(hwnd);
        return r;
    }
    case WM_GETDLGCODE:
        return DLGC_WANTARROWS | DLGC_WANTCHARS;
    case WM_SETFOCUS:
        s.focused = true;
        // An empty list has no caret row to repaint, so the whole client area is repainted.
        if (s.Count() == 0)
            InvalidateAll(hwnd);
        InvalidateItem(hwnd, s, s.caret);
        Notify(hwnd, s, LBN_SETFOCUS);
        return 0;
    case WM_KILLFOCUS:
        s.focused = false;
        if (s.Count() == 0)
            InvalidateAll(hwnd);
        InvalidateItem(hwnd, s, s.caret);
        Notify(hwnd, s, LBN_KILLFOCUS);
        return 0;
    case WM_MOUSEACTIVATE:
        // Clicking a combo box's list does not activate it.
        if (s.combo)
            return MA_NOACTIVATE;
        return DefWindowProc(hwnd, msg, wParam, lParam);
    case WM_KEYDOWN:
        OnKeyDown(hwnd, s, int(wParam));
        return 0;
    case WM_CHAR:
        OnChar(hwnd, s, uint32_t(wParam));
        return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        // A dropped combo list handles its mouse messages itself first.
        if (s.dropped && ComboListMouse(hwnd, s, msg, lParam))
            return 0;
        OnButtonDown(hwnd, s, LParamToPoint(lParam), msg == WM_LBUTTONDBLCLK);
        return 0;
    case WM_MOUSEMOVE:
        if (s.dropped && ComboListMouse(hwnd, s, msg, lParam))
            return 0;
        if (s.tracking)
            TrackTo(hwnd, s, LParamToPoint(lParam));
        return 0;
    case WM_LBUTTONUP:
        if (s.dropped && ComboListMouse(hwnd, s, msg, lParam))
            return 0;
        if (s.tracking) {
            // A drag's LBN_SELCHANGE goes out once, after capture is released and tracking has
            // ended.
            const bool changed = s.changedWhileTracking;
            if (GetCapture() == hwnd)
                ReleaseCapture();
            EndTracking(hwnd, s);
            if (changed)
                Notify(hwnd, s, LBN_SELCHANGE);
        }
        return 0;
    case WM_CAPTURECHANGED:
        // lParam is the window taking the capture. Losing it to another window closes a dropped
        // combo list without choosing.
        if (s.dropped && reinterpret_cast<HWND>(lParam) != hwnd) {
            s.dropped = false;
            if (s.combo)
                CloseComboList(s.combo, false);
        }
        EndTracking(hwnd, s);
        return 0;
    case WM_TIMER:
        if (wParam == kAutoScrollTimer) {
            if (s.tracking)
                OnAutoScroll(hwnd, s);
            return 0;
        }
        return DefWindowProc(hwnd, msg, wParam, lParam);
    case WM_MOUSEWHEEL:
        OnWheel(hwnd, s, GET_WHEEL_DELTA_WPARAM(wParam));
        return 0;
    case WM_VSCROLL:
        OnScroll(hwnd, s, SB_VERT, wParam);
        return 0;
    case WM_HSCROLL:
        OnScroll(hwnd, s, SB_HORZ, wParam);
        return 0;

    // --- items ---
    case LB_ADDSTRING:
        return InsertItem(hwnd, s, -1, lParam, true);
    case LB_INSERTSTRING:
        return InsertItem(hwnd, s, index, lParam, false);
    case LB_DELETESTRING:
        return DeleteItem(hwnd, s, index);
    case LB_RESETCONTENT:
        ResetContent(hwnd, s);
        return 0;
    case LB_GETCOUNT:
        return s.Count();
    case LB_INITSTORAGE: {
        // Reserves room for the items held plus wParam more, and answers that total: 100 items and
        // wParam 50 answer 150.
        const size_t want = size_t(s.Count()) + size_t(wParam);
        if (want > kMaxReserve)
            return LB_ERRSPACE;
        s.items.Reserve(want);
        return LRESULT(want);
    }
    case LB_GETTEXT: {
        char* buffer = reinterpret_cast<char*>(lParam);
        if (!s.items.Valid(index) || !buffer)
            return LB_ERR;
        const ListItem& item = s.items.At(index);
        if (!s.HasStrings()) {
            // Without strings, the item's data bytes are copied and their size is answered.
            std::memcpy(buffer, &item.data, sizeof item.data);
            return LRESULT(sizeof item.data);
        }
        // The buffer must hold the text plus its NUL, that is LB_GETTEXTLEN + 1 bytes.
        std::memcpy(buffer, item.text.data(), item.text.size());
        buffer[item.text.size()] = '\0';
        return LRESULT(item.text.size());
    }
    case LB_GETTEXTLEN:
        if (!s.items.Valid(index))
            return LB_ERR;
        return s.HasStrings() ? LRESULT(s.items.At(index).text.size()) : LRESULT(sizeof(ULONG_PTR));
    case LB_SETITEMDATA:
        if (!s.items.Valid(index))
            return LB_ERR;
        s.items.At(index).data = ULONG_PTR(lParam);
        return 1;
    case LB_GETITEMDATA:
        if (!s.items.Valid(index))
            return LB_ERR;
        return LRESULT(s.items.At(index).data);
    case LB_FINDSTRING:
        return Find(s, wParam, lParam, false);
    case LB_FINDSTRINGEXACT:
        return Find(s, wParam, lParam, true);

    // --- selection ---
    case LB_SETCURSEL:
        if (s.MultiSel() || s.NoSel())
            return LB_ERR;
        if (index == -1) {
            SetCurSel(hwnd, s, -1);
            return LB_ERR; // as the system answers a cleared selection
        }
        if (!s.items.Valid(index))
            return LB_ERR;
        SetCurSel(hwnd, s, index);
        SetCaret(hwnd, s, index, true);
        return index;
    case LB_GETCURSEL:
        if (s.MultiSel())
            return s.Count() ? s.caret : LB_ERR;
        return s.curSel;
    case LB_SELECTSTRING: {
        if (s.MultiSel() || s.NoSel())
            return LB_ERR;
        const LRESULT found = Find(s, wParam, lParam, false);
        if (found >= 0) {
            SetCurSel(hwnd, s, int(found));
            SetCaret(hwnd, s, int(found), true);
        }
        return found;
    }
    case LB_SETSEL: {
        if (!s.MultiSel())
            return LB_ERR;
        // lParam names the item, or -1 for all items; wParam selects or deselects. The caret moves
        // to the item without scrolling.
        const int at = int(lParam);
        if (at == -1) {
            if (wParam)
                s.items.SelectRange(0, s.Count() - 1, true);
            else
                s.items.ClearSelection();
            InvalidateAll(hwnd);
            return 0;
        }
        if (!s.items.Valid(at))
            return LB_ERR;
        Select(hwnd, s, at, wParam != 0);
        SetCaret(hwnd, s, at, false);
        return 0;
    }
    case LB_GETSEL:
        if (!s.items.Valid(index))
            return LB_ERR;
        return s.IsSelected(index) ? 1 : 0;
    case LB_GETSELCOUNT:
        return s.MultiSel() ? s.items.SelectedCount() : LB_ERR;
    case LB_GETSELITEMS: {
        if (!s.MultiSel())
            return LB_ERR;
        int* out = reinterpret_cast<int*>(lParam);
        // A null buffer is accepted only with no room. The scan starts at the first selected bound
        // and stops once every selected item is written or the room runs out.
        const int room = int(std::min<WPARAM>(wParam, 0x7FFFFFFF));
        if (!out && room > 0)
            return LB_ERR;
        int n = 0;
        for (int i = std::max(0, s.items.FirstSelectedBound());
             i < s.Count() && n < room && n < s.items.SelectedCount(); ++i)
            if (s.items.At(i).selected)
                out[n++] = i;
        return n;
    }
    case LB_SELITEMRANGE:
    case LB_SELITEMRANGEEX: {
        if (!s.MultiSel())
            return LB_ERR;
        int first, last;
        bool select;
        if (msg == LB_SELITEMRANGE) {
            // LB_SELITEMRANGE packs both ends as 16-bit words in lParam, in either order.
            first = LOWORD(uintptr_t(lParam));
            last = HIWORD(uintptr_t(lParam));
            select = wParam != 0;
            if (first > last)
                std::swap(first, last);
        } else {
            first = int(wParam);
            last = int(lParam);
            // LB_SELITEMRANGEEX deselects when the first end is larger: wParam 5 and lParam 2
            // deselect items 2 to 5.
            select = first <= last;
            if (!select)
                std::swap(first, last);
        }
        if (s.Count() == 0 || first >= s.Count() || last < 0)
            return LB_ERR;
        // A range that reaches outside the list is clipped to it.
        s.items.SelectRange(std::max(0, first), std::min(last, s.Count() - 1), select);
        InvalidateAll(hwnd);
        return 0;
    }
    case LB_SETCARETINDEX:
        if (!s.items.Valid(index))
            return LB_ERR;
        SetCaret(hwnd, s, index, false);
        // A nonzero lParam lets a partly visible item count as shown.
        ShowItem(hwnd, s, index, lParam != 0);
        return 0;
    case LB_GETCARETINDEX:
        return s.caret;
    case LB_SETANCHORINDEX:
        if (!s.items.Valid(index))
            return LB_ERR;
        s.anchor = index;
        return 0;
    case LB_GETANCHORINDEX:
        return s.anchor;

    // --- geometry and scrolling ---
    case LB_SETTOPINDEX:
        // Index 0 is accepted on an empty list.
        if (!s.items.Valid(index) && !(index == 0 && s.Count() == 0))
            return LB_ERR;
        SetTop(hwnd, s, index);
        return 0;
    case LB_GETTOPINDEX:
        return s.top;
    case LB_SETITEMHEIGHT: {
        const int h = LOWORD(uintptr_t(lParam));
        // The height comes from the low word and must be 1 to 255. Variable lists set one item's
        // height; other lists set every row.
        if (h <= 0 || h > 255)
            return LB_ERR;
        if (s.Variable()) {
            if (!s.items.Valid(index))
                return LB_ERR;
            s.items.At(index).height = h;
        } else {
            s.itemHeight = h;
        }
        UpdateScrollBars(hwnd, s);
        InvalidateAll(hwnd);
        return 0;
    }
    case LB_GETITEMHEIGHT:
        if (s.Variable())
            return s.items.Valid(index) ? s.HeightOf(index) : LB_ERR;
        return s.itemHeight;
    case LB_GETITEMRECT: {
        TRect* out = reinterpret_cast<TRect*>(lParam);
        if (!out || !(s.items.Valid(index) || (index == 0 && s.Count() == 0)))
            return LB_ERR;
        *out = s.Count() ? ItemRect(s, index) : TRect(0, 0, s.client.cx, s.itemHeight);
        return 1;
    }
    case LB_ITEMFROMPOINT: {
        bool outside = false;
        const int at = ItemFromPoint(s, LParamToPoint(lParam), outside);
        // The low word is the item, or 0 when there is none. The high word is 1 when ItemFromPoint
        // reports outside or finds no item.
        return MAKELRESULT(at < 0 ? 0 : at, (outside || at < 0) ? 1 : 0);
    }
    case LB_SETHORIZONTALEXTENT:
        // The extent is capped at 0x7FFF pixels.
        s.horizontalExtent = int(std::min<WPARAM>(wParam, 0x7FFF));
        UpdateScrollBars(hwnd, s);
        InvalidateAll(hwnd);
        return 0;
    case LB_GETHORIZONTALEXTENT:
        return s.horizontalExtent;
    case LB_SETCOLUMNWIDTH:
        if (!s.MultiColumn())
            return LB_ERR;
        // The column width is clamped to 1 through 0x7FFF.
        s.columnWidth = std::clamp(int(wParam), 1, 0x7FFF);
        UpdateScrollBars(hwnd, s);
        InvalidateAll(hwnd);
        return 0;
    default:
        return DefWindowProc(hwnd, msg, wParam, lParam);
    }
}

void RegisterListBoxClass()
{
    WNDCLASS wc;
    wc.style = CS_DBLCLKS;
    wc.lpfnWndProc = ListBoxProc;
    wc.hbrBackground = clWindow;
    wc.lpszClassName = std::string(WC_LISTBOX);
    RegisterClass(wc);
    // The combo box's drop-down list: the same procedure; its windows carry LBS_COMBOBOX.
    wc.style = CS_DBLCLKS | CS_SAVEBITS;
    wc.lpszClassName = std::string(WC_COMBOLBOX);
    RegisterClass(wc);
}

} // namespace zp::comctl

namespace zp {

std::string GetListBoxText(HWND listBox, int index)
{
    const LRESULT n = SendMessage(listBox, LB_GETTEXTLEN, WPARAM(index), 0);
    if (n < 0)
        return {};
    // One byte more than the length, for LB_GETTEXT's terminating NUL.
    std::string text(size_t(n) + 1, '\0');
    const LRESULT got
        = SendMessage(listBox, LB_GETTEXT, WPARAM(index), reinterpret_cast<LPARAM>(text.data()));
    // Trimmed to the bytes written, never past the length first answered. For a list without
    // strings these are the item's data bytes.
    text.resize(got < 0 ? 0 : std::min(size_t(got), size_t(n)));
    return text;
}

} // namespace zp
