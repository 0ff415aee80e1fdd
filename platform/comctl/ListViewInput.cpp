// Keyboard and mouse of a list view.
//   keys   every key goes to the parent first as LVN_KEYDOWN; arrows, Page keys, Home and End
//          move the focus and select the item reached (Shift: from the anchor to it; Ctrl: the
//          focus moves alone); Space selects the focused item (Ctrl+Space toggles it);
//          Enter is NM_RETURN and LVN_ITEMACTIVATE.
//   mouse  a press on an item selects it (Ctrl toggles it, Shift selects from the anchor), a
//          press beside the items clears the selection; the view holds the capture while the
//          button is held and reports NM_CLICK / NM_RCLICK on release; a double click is
//          NM_DBLCLK (and LVN_ITEMACTIVATE on an item).
#include "platform/comctl/ListViewState.h"
#include "platform/win/Windows.h"

#include <algorithm>

namespace zp::comctl {

namespace {

bool SingleSel(const ListViewState& s) { return (s.style & LVS_SINGLESEL) != 0; }

void SelectRange(HWND hwnd, ListViewState& s, int from, int to, bool keepOthers)
{
    if (from > to)
        std::swap(from, to);
    if (!keepOthers) {
        // Clear what lies outside the range; the range itself is selected below.
        for (int i = 0; i < s.Count() && s.selectedCount > 0; ++i) {
            if (i == from) {
                i = to;
                continue;
            }
            if (s.StateOf(i) & LVIS_SELECTED)
                ChangeItemState(hwnd, s, i, 0, LVIS_SELECTED);
        }
    }
    for (int i = from; i <= to && IsWindow(hwnd); ++i)
        ChangeItemState(hwnd, s, i, LVIS_SELECTED, LVIS_SELECTED);
}

// The focus moves to target; the selection follows as the keys held say.
void MoveTo(HWND hwnd, ListViewState& s, int target)
{
    if (s.Count() == 0)
        return;
    target = std::clamp(target, 0, s.Count() - 1);
    const bool shift = GetKeyState(VK_SHIFT) < 0, ctrl = GetKeyState(VK_CONTROL) < 0;
    if (SingleSel(s) || (!shift && !ctrl)) {
        DeselectAll(hwnd, s, target);
        ChangeItemState(hwnd, s, target, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
        s.anchor = target;
    } else if (shift) {
        SelectRange(hwnd, s, s.Valid(s.anchor) ? s.anchor : target, target, ctrl);
        ChangeItemState(hwnd, s, target, LVIS_FOCUSED, LVIS_FOCUSED);
    } else {
        ChangeItemState(hwnd, s, target, LVIS_FOCUSED, LVIS_FOCUSED);
    }
    if (IsWindow(hwnd))
        EnsureVisible(hwnd, s, target, false);
}

LRESULT NotifyActivate(HWND hwnd, int code, int item, int sub, TPoint at)
{
    NMITEMACTIVATE nm;
    nm.hdr.code = code;
    nm.iItem = item;
    nm.iSubItem = sub;
    nm.ptAction = at;
    if (GetKeyState(VK_SHIFT) < 0)
        nm.uKeyFlags |= 0x4; // LVKF_SHIFT
    if (GetKeyState(VK_CONTROL) < 0)
        nm.uKeyFlags |= 0x2; // LVKF_CONTROL
    return SendNotify(hwnd, nm.hdr);
}

// The item a press at p is on: the label or icon, or anywhere in the row of a report with
// full-row selection.
int PressedItem(const ListViewState& s, TPoint p, int& sub)
{
    const LVHITTESTINFO hit = ListViewHitTest(s, p, true);
    sub = hit.iSubItem;
    if (!(hit.flags & LVHT_ONITEM))
        return -1;
    if (s.Report() && !(s.exStyle & LVS_EX_FULLROWSELECT) && hit.iSubItem != 0)
        return -1;
    return hit.iItem;
}

} // namespace

void OnListViewKeyDown(HWND hwnd, ListViewState& s, int vk)
{
    NMLVKEYDOWN nm;
    nm.hdr.code = LVN_KEYDOWN;
    nm.wVKey = WORD(vk);
    SendNotify(hwnd, nm.hdr);
    if (!IsWindow(hwnd) || s.Count() == 0)
        return;
    const int focus = s.Valid(s.focus) ? s.focus : -1;
    const int at = std::max(focus, 0);
    // With no focused item yet, the first key movement lands on the first item.
    auto step = [&](int delta) { return focus < 0 ? 0 : at + delta; };
    const DWORD view = s.View();
    const int across = view == LVS_LIST ? RowsPerColumn(s) : view == LVS_REPORT ? 0 : 1;
    const int down = (view == LVS_ICON || view == LVS_SMALLICON) ? CellsPerRow(s) : 1;
    const int page = std::max(1, view == LVS_REPORT ? CountPerPage(s) - 1 : CountPerPage(s));
    switch (vk) {
    case VK_UP:
        MoveTo(hwnd, s, step(-down));
        break;
    case VK_DOWN:
        MoveTo(hwnd, s, step(down));
        break;
    case VK_LEFT:
        if (across)
            MoveTo(hwnd, s, step(-across));
        else
            ScrollBy(hwnd, s, -8, 0);
        break;
    case VK_RIGHT:
        if (across)
            MoveTo(hwnd, s, step(across));
        else
            ScrollBy(hwnd, s, 8, 0);
        break;
    case VK_PRIOR:
        MoveTo(hwnd, s, view == LVS_REPORT && at > s.top ? s.top : step(-page));
        break;
    case VK_NEXT: {
        const int bottom = s.top + page;
        MoveTo(hwnd, s, view == LVS_REPORT && at < bottom ? bottom : step(page));
        break;
    }
    case VK_HOME:
        MoveTo(hwnd, s, 0);
        break;
    case VK_END:
        MoveTo(hwnd, s, s.Count() - 1);
        break;
    case VK_SPACE:
        if (focus < 0)
            break;
        if (GetKeyState(VK_CONTROL) < 0 && !SingleSel(s)) {
            ChangeItemState(
                hwnd, s, focus, (s.StateOf(focus) & LVIS_SELECTED) ? 0u : UINT(LVIS_SELECTED), LVIS_SELECTED);
        } else {
            if (SingleSel(s) || GetKeyState(VK_SHIFT) >= 0)
                DeselectAll(hwnd, s, focus);
            ChangeItemState(hwnd, s, focus, LVIS_SELECTED, LVIS_SELECTED);
        }
        s.anchor = focus;
        break;
    case VK_RETURN: {
        NMHDR hdr;
        hdr.code = NM_RETURN;
        SendNotify(hwnd, hdr);
        if (IsWindow(hwnd) && focus >= 0)
            NotifyActivate(hwnd, LVN_ITEMACTIVATE, focus, 0, {});
        break;
    }
    default:
        break;
    }
}

void OnListViewButtonDown(HWND hwnd, ListViewState& s, TPoint p, bool right, bool doubleClick)
{
    if (GetFocus() != hwnd)
        SetFocus(hwnd);
    if (!IsWindow(hwnd))
        return;
    int sub = 0;
    const int item = PressedItem(s, p, sub);
    const bool shift = GetKeyState(VK_SHIFT) < 0, ctrl = GetKeyState(VK_CONTROL) < 0;
    if (doubleClick) {
        NotifyActivate(hwnd, right ? NM_RDBLCLK : NM_DBLCLK, item, sub, p);
        if (IsWindow(hwnd) && !right && item >= 0)
            NotifyActivate(hwnd, LVN_ITEMACTIVATE, item, sub, p);
        return;
    }
    if (item < 0) {
        if (!ctrl && !shift)
            DeselectAll(hwnd, s, -1);
    } else if (right) {
        // A right press keeps a selection it falls in and otherwise selects the item alone.
        if (!(s.StateOf(item) & LVIS_SELECTED))
            DeselectAll(hwnd, s, item);
        ChangeItemState(hwnd, s, item, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
        s.anchor = item;
    } else if (ctrl && !SingleSel(s)) {
        ChangeItemState(hwnd, s, item,
            ((s.StateOf(item) & LVIS_SELECTED) ? 0u : UINT(LVIS_SELECTED)) | LVIS_FOCUSED,
            LVIS_SELECTED | LVIS_FOCUSED);
        s.anchor = item;
    } else if (shift && !SingleSel(s)) {
        SelectRange(hwnd, s, s.Valid(s.anchor) ? s.anchor : item, item, false);
        ChangeItemState(hwnd, s, item, LVIS_FOCUSED, LVIS_FOCUSED);
    } else {
        DeselectAll(hwnd, s, item);
        ChangeItemState(hwnd, s, item, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
        s.anchor = item;
    }
    if (!IsWindow(hwnd))
        return;
    if (item >= 0)
        EnsureVisible(hwnd, s, item, true);
    s.pressButton = right ? 2 : 1;
    s.pressItem = item;
    SetCapture(hwnd);
}

void OnListViewButtonUp(HWND hwnd, ListViewState& s, TPoint p, bool right)
{
    if (s.pressButton != (right ? 2 : 1))
        return;
    s.pressButton = 0;
    if (GetCapture() == hwnd)
        ReleaseCapture();
    int sub = 0;
    const int item = PressedItem(s, p, sub);
    NotifyActivate(hwnd, right ? NM_RCLICK : NM_CLICK, item == s.pressItem ? item : -1, sub, p);
}

} // namespace zp::comctl
