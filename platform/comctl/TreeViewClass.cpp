// The tree view window class (WC_TREEVIEW):
//   - items (TVM_INSERTITEM, TVM_DELETEITEM, TVM_GETITEM / TVM_SETITEM, TVM_SORTCHILDREN) in the
//     item model of TreeItems.h; unknown handles are refused;
//   - expanding and collapsing (TVM_EXPAND: quietly, as the system does; by the user: with
//     TVN_ITEMEXPANDING, which may refuse, and TVN_ITEMEXPANDED);
//   - the selection (TVM_SELECTITEM; TVN_SELCHANGING, which may refuse, and TVN_SELCHANGED);
//   - scrolling by whole rows: the top row, the horizontal offset, the standard bars kept in
//     step, WM_VSCROLL / WM_HSCROLL and the wheel;
//   - keyboard (arrows, Page keys, Home, End, '+', '-', '*'; TVN_KEYDOWN first) and mouse (a click
//     selects, on a button toggles; a double click toggles; NM_CLICK, NM_DBLCLK, NM_RCLICK).
#include "platform/comctl/ClassRegistry.h"
#include "platform/comctl/PrintClient.h"
#include "platform/comctl/TreeViewState.h"
#include "platform/win/Windows.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace zp {

// Writes the handle into the first bytes of the rectangle, where GetItemRect reads it back with
// memcpy before overwriting the rectangle with the answer.
bool TreeView_GetItemRect(HWND tree, HTREEITEM item, TRect& rect, bool textOnly)
{
    static_assert(sizeof(TRect) >= sizeof(HTREEITEM));
    std::memcpy(static_cast<void*>(&rect), &item, sizeof item);
    return SendMessage(tree, TVM_GETITEMRECT, textOnly ? 1 : 0, reinterpret_cast<LPARAM>(&rect)) != 0;
}

} // namespace zp

namespace zp::comctl {

namespace {

// Asks the dialog manager to pass the arrow keys and characters on, so the keyboard navigation and
// '+', '-', '*' reach the control.
constexpr UINT DLGC_TREE = DLGC_WANTARROWS | DLGC_WANTCHARS;
constexpr int kWheelLines = 3;
constexpr int kLineWidth = 8; // pixels of one horizontal scroll step
// Row numbers are int64_t; they are clamped to this before being handed to the int-based scroll
// bar calls.
constexpr int64_t kMaxRows = 0x7FFFFFFF; // the scroll bar's range is an int

TreeViewState* State(HWND hwnd) { return WindowClassData<TreeViewState>(hwnd); }

void InvalidateAll(HWND hwnd) { InvalidateRect(hwnd, nullptr, false); }

// Repaints only a row that is on screen, as a full-width band at slot * itemHeight. Example: slot
// 3 with itemHeight 16 covers y 48 to 64.
void InvalidateNode(HWND hwnd, const TreeViewState& s, const TreeNode* node)
{
    if (!node || !TreeItems::IsVisible(node))
        return;
    const int64_t slot = SlotOf(s, node);
    if (slot < 0 || slot >= s.ShownRows())
        return;
    const TRect r(0, int(slot) * s.itemHeight, s.client.cx, int(slot + 1) * s.itemHeight);
    InvalidateRect(hwnd, &r, false);
}

// --- notifications --------------------------------------------------------------------------

void FillItem(TVITEM& item, const TreeNode* n)
{
    // A null node leaves the TVITEM at its defaults, so the parent sees a null hItem and a mask of
    // 0.
    if (!n)
        return;
    item.mask = TVIF_HANDLE | TVIF_STATE | TVIF_PARAM;
    item.hItem = TreeViewState::Handle(n);
    item.state = n->state;
    item.stateMask = 0xFFFF;
    item.lParam = n->param;
}

LRESULT NotifyTree(HWND hwnd, int code, UINT action, const TreeNode* oldItem, const TreeNode* newItem)
{
    NMTREEVIEW nm;
    nm.hdr.code = code;
    nm.action = action;
    FillItem(nm.itemOld, oldItem);
    FillItem(nm.itemNew, newItem);
    // The cursor position of the current message, turned into client coordinates of the tree.
    nm.ptDrag = GetMessagePos();
    ScreenToClient(hwnd, nm.ptDrag);
    // The parent's answer is returned; for TVN_SELCHANGING and TVN_ITEMEXPANDING a nonzero answer
    // is taken as a refusal by the callers.
    return SendNotify(hwnd, nm.hdr);
}

LRESULT NotifyCode(HWND hwnd, int code)
{
    NMHDR h;
    h.code = code;
    return SendNotify(hwnd, h);
}

// --- scrolling ------------------------------------------------------------------------------

int64_t MaxTopRow(const TreeViewState& s)
{
    // The top row may go only far enough that the last page is full. Example: 100 rows and 20 per
    // page allow 0 to 80; with fewer rows than a page it is 0.
    return std::max<int64_t>(0, s.items.VisibleRows() - s.PageRows());
}

// After the rows changed: the top row is a visible node again, its row number is right and the
// rows fill the window as far as there are rows.
void SettleTop(TreeViewState& s)
{
    if (!s.top || !TreeItems::IsVisible(s.top)) {
        // The top went out of sight under a collapsed ancestor: that ancestor takes its place.
        TreeNode* n = s.top;
        while (n && !TreeItems::IsVisible(n))
            n = n->parent;
        // Climbing reaches the collapsed ancestor itself, the first ancestor that still shows;
        // when only the root remains, or the tree had no top, the first visible row is used.
        s.top = (n && n != s.items.Root()) ? n : s.items.FirstVisible();
    }
    if (!s.top) {
        s.topRow = 0;
        return;
    }
    // The row number is recounted rather than adjusted, since inserts and deletes above the top
    // move it.
    s.topRow = s.items.RowOf(s.top);
    const int64_t maxTop = MaxTopRow(s);
    if (s.topRow > maxTop) {
        // Example: topRow 90 with maxTop 80 steps the top back 10 rows, so the window stays
        // filled.
        s.top = s.items.Step(s.top, maxTop - s.topRow);
        s.topRow = maxTop;
    }
}

void UpdateScrollBars(HWND hwnd, TreeViewState& s)
{
    // The flag stops reentry, since setting the bars can resize the client and send WM_SIZE, which
    // calls back here.
    if (s.updatingScrollBars || s.Has(TVS_NOSCROLL))
        return;
    s.updatingScrollBars = true;
    // Showing or hiding a bar changes the client area and so the page: settle in a few rounds.
    for (int round = 0; round < 3; ++round) {
        const TSize before = s.client;
        SettleTop(s);
        SCROLLINFO si;
        si.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
        si.nMin = 0;
        // The bar counts rows 0 to VisibleRows - 1, with 0 for an empty tree and the int limit for
        // very long ones.
        si.nMax = int(std::min(kMaxRows, std::max<int64_t>(0, s.items.VisibleRows() - 1)));
        si.nPage = UINT(s.PageRows());
        si.nPos = int(std::min(kMaxRows, s.topRow));
        SetScrollInfo(hwnd, SB_VERT, si, true);
        if (!s.Has(TVS_NOHSCROLL)) {
            // The horizontal offset is clamped against the current width before the bar is set.
            // Example: maxWidth 500 and a client 300 wide allow 0 to 200.
            s.hpos = std::clamp(s.hpos, 0, std::max(0, s.maxWidth - s.client.cx));
            si.nMax = std::max(0, s.maxWidth - 1);
            si.nPage = UINT(std::max(1, s.client.cx));
            si.nPos = s.hpos;
            SetScrollInfo(hwnd, SB_HORZ, si, true);
        }
        const TRect c = GetClientRect(hwnd);
        s.client = TSize(c.Width(), c.Height());
        // A stable client size means the bars no longer change the page; otherwise another round
        // recomputes with the new size, three at most.
        if (s.client == before)
            break;
        InvalidateAll(hwnd);
    }
    s.updatingScrollBars = false;
}

// The widest row among those shown widens the horizontal range (it never shrinks by scrolling,
// so the bar does not jump while rows pass by).
void MeasureShownRows(HWND hwnd, TreeViewState& s)
{
    if (s.Has(TVS_NOHSCROLL | TVS_NOSCROLL))
        return;
    int widest = s.maxWidth;
    TreeNode* n = s.top;
    for (int slot = 0; n && slot < s.ShownRows(); ++slot, n = TreeItems::NextVisible(n))
        widest = std::max(widest, RowGeometry(s, n, slot).label.right + s.hpos);
    if (widest != s.maxWidth) {
        s.maxWidth = widest;
        UpdateScrollBars(hwnd, s);
    }
}

void RowsChanged(HWND hwnd, TreeViewState& s)
{
    UpdateScrollBars(hwnd, s);
    InvalidateAll(hwnd);
}

// Moves the top row by delta rows (stepping, so the cost is the distance moved) or to a row far
// away (counting from the start).
void ScrollTo(HWND hwnd, TreeViewState& s, int64_t row)
{
    // Clamped first, so asking for a row past the end settles on the last full page, and an empty
    // tree (no top) changes nothing.
    row = std::clamp<int64_t>(row, 0, MaxTopRow(s));
    if (!s.top || row == s.topRow)
        return;
    const int64_t delta = row - s.topRow;
    // Nearby targets are reached by stepping, costing the distance; far ones by AtRow, which
    // descends from the root. Example: 20 rows per page gives near 144, so deltas from -143 to 143
    // step.
    const int64_t near = 4 * int64_t(s.PageRows()) + 64;
    s.top = (delta > -near && delta < near) ? s.items.Step(s.top, delta) : s.items.AtRow(row);
    s.topRow = row;
    if (!s.Has(TVS_NOSCROLL))
        SetScrollPos(hwnd, SB_VERT, int(std::min(kMaxRows, row)), true);
    InvalidateAll(hwnd);
    // The newly shown rows may be wider than any before, which widens the horizontal range.
    MeasureShownRows(hwnd, s);
}

void ScrollHorizontally(HWND hwnd, TreeViewState& s, int pos)
{
    // Same clamp as in UpdateScrollBars, so SB_RIGHT's maxWidth lands on maxWidth - client width.
    pos = std::clamp(pos, 0, std::max(0, s.maxWidth - s.client.cx));
    if (pos == s.hpos)
        return;
    s.hpos = pos;
    if (!s.Has(TVS_NOSCROLL | TVS_NOHSCROLL))
        SetScrollPos(hwnd, SB_HORZ, pos, true);
    InvalidateAll(hwnd);
}

// Brings a visible node into view with the fewest rows scrolled; returns whether it scrolled.
bool ShowNode(HWND hwnd, TreeViewState& s, const TreeNode* node)
{
    if (!node || !TreeItems::IsVisible(node))
        return false;
    // SlotOf gives the node's place relative to the top row, negative above it.
    const int64_t slot = SlotOf(s, node);
    const int page = s.PageRows();
    if (slot >= 0 && slot < page)
        return false;
    // A row above comes to the top; a row below becomes the last on the page. Example: topRow 10,
    // page 20, slot 25 scroll to row 16, putting the node in slot 19.
    ScrollTo(hwnd, s, slot < 0 ? s.topRow + slot : s.topRow + slot - page + 1);
    return true;
}

// The position a WM_VSCROLL / WM_HSCROLL asks for: the thumb's 16-bit position for short
// ranges, the 32-bit tracking position of the bar for long ones.
int ThumbPos(HWND hwnd, int bar, WPARAM wParam, int64_t range)
{
    // HIWORD carries only 16 bits, so for longer ranges the 32-bit tracking position is read from
    // the bar itself.
    if (range <= 0xFFFF)
        return HIWORD(wParam);
    SCROLLINFO si;
    si.fMask = SIF_TRACKPOS;
    GetScrollInfo(hwnd, bar, si);
    return si.nTrackPos;
}

void OnVScroll(HWND hwnd, TreeViewState& s, WPARAM wParam)
{
    // A page scroll keeps one row of the old page in view, and moves at least one row.
    const int64_t page = std::max(1, s.PageRows() - 1);
    int64_t row = s.topRow;
    switch (LOWORD(wParam)) {
    case SB_LINEUP:
        row -= 1;
        break;
    case SB_LINEDOWN:
        row += 1;
        break;
    case SB_PAGEUP:
        row -= page;
        break;
    case SB_PAGEDOWN:
        row += page;
        break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION:
        row = ThumbPos(hwnd, SB_VERT, wParam, s.items.VisibleRows());
        break;
    case SB_TOP:
        row = 0;
        break;
    case SB_BOTTOM:
        row = MaxTopRow(s);
        break;
    default:
        return;
    }
    ScrollTo(hwnd, s, row);
}

void OnHScroll(HWND hwnd, TreeViewState& s, WPARAM wParam)
{
    int pos = s.hpos;
    switch (LOWORD(wParam)) {
    case SB_LINELEFT:
        pos -= kLineWidth;
        break;
    case SB_LINERIGHT:
        pos += kLineWidth;
        break;
    case SB_PAGELEFT:
        pos -= std::max(1, s.client.cx);
        break;
    case SB_PAGERIGHT:
        pos += std::max(1, s.client.cx);
        break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION:
        pos = ThumbPos(hwnd, SB_HORZ, wParam, s.maxWidth);
        break;
    case SB_LEFT:
        pos = 0;
        break;
    case SB_RIGHT:
        // Clamped in ScrollHorizontally to the last position that still fills the client.
        pos = s.maxWidth;
        break;
    default:
        return;
    }
    ScrollHorizontally(hwnd, s, pos);
}

// --- selection and expansion ----------------------------------------------------------------

// Makes node the selected item (null: none). Returns false when the parent refused.
bool Select(HWND hwnd, TreeViewState& s, TreeNode* node, UINT action, bool mayRefuse = true)
{
    // Selecting the current selection succeeds without any notification.
    if (node == s.caret)
        return true;
    // With mayRefuse false the parent is still told, but its answer is ignored.
    if (NotifyTree(hwnd, TVN_SELCHANGING, action, s.caret, node) != 0 && mayRefuse)
        return false;
    // The parent may have deleted items meanwhile: only nodes still in the tree count.
    if (s.caret && !s.items.Find(s.caret->id))
        s.caret = nullptr;
    if (node && !s.items.Find(node->id))
        return false;
    TreeNode* old = s.caret;
    if (old) {
        old->state &= ~UINT(TVIS_SELECTED);
        InvalidateNode(hwnd, s, old);
    }
    s.caret = node;
    if (node) {
        node->state |= TVIS_SELECTED;
        // The selected item is always shown: its collapsed ancestors open (quietly).
        bool opened = false;
        // Ancestors open through SetExpanded directly, without TVN_ITEMEXPANDING, so the parent
        // cannot keep the selection hidden.
        for (TreeNode* p = node->parent; p && p != s.items.Root(); p = p->parent)
            opened |= s.items.SetExpanded(p, true);
        // The scroll ranges are updated before ShowNode, which depends on the new row counts to
        // scroll to the node.
        if (opened)
            RowsChanged(hwnd, s);
        ShowNode(hwnd, s, node);
        InvalidateNode(hwnd, s, node);
    }
    NotifyTree(hwnd, TVN_SELCHANGED, action, old, node);
    return true;
}

// Expands or collapses quietly (TVM_EXPAND). Returns whether the item may be expanded at all.
bool Expand(HWND hwnd, TreeViewState& s, TreeNode* node, UINT code)
{
    UINT action = code & TVE_ACTIONMASK;
    // A toggle becomes a collapse or an expand from the node's current state.
    if (action == TVE_TOGGLE)
        action = node->Expanded() ? TVE_COLLAPSE : TVE_EXPAND;
    if (action == TVE_EXPAND) {
        // An item without children, real or declared through TVIF_CHILDREN, cannot be expanded;
        // TVM_EXPAND then returns 0.
        if (!node->HasChildren())
            return false;
        s.items.SetExpanded(node, true);
        node->state |= TVIS_EXPANDEDONCE;
    } else if (action == TVE_COLLAPSE) {
        s.items.SetExpanded(node, false);
        // The children are deleted with TVN_DELETEITEM for each; the deleting flag makes the
        // control refuse tree changes the parent asks for during those notifications.
        if ((code & TVE_COLLAPSERESET) && !s.deleting) {
            s.deleting = true;
            while (node->first)
                s.items.Delete(node->first, [&](TreeNode* gone) {
                    NotifyTree(hwnd, TVN_DELETEITEM, 0, gone, nullptr);
                    if (gone == s.dropHilite)
                        s.dropHilite = nullptr;
                });
            s.deleting = false;
            node->state &= ~UINT(TVIS_EXPANDEDONCE);
        }
        // The selection hidden under the collapsed item moves up to it.
        if (s.caret && !TreeItems::IsVisible(s.caret)) {
            TreeNode* hidden = s.caret;
            // Select is not refusable here; should it still leave the hidden caret in place, the
            // caret is set to node directly so the selection does not stay out of sight.
            if (!Select(hwnd, s, node, TVC_UNKNOWN, false) && s.caret == hidden)
                s.caret = node;
        }
    } else {
        // Any other action code leaves the item alone and returns false.
        return false;
    }
    RowsChanged(hwnd, s);
    return true;
}

// Expands or collapses as the user asked: the parent is asked first and told afterwards.
void UserExpand(HWND hwnd, TreeViewState& s, TreeNode* node, UINT action)
{
    if (!node || !node->HasChildren())
        return;
    if (action == TVE_TOGGLE)
        action = node->Expanded() ? TVE_COLLAPSE : TVE_EXPAND;
    // Nothing is sent when the item is already in the requested state.
    if ((action == TVE_EXPAND) == node->Expanded())
        return;
    if (NotifyTree(hwnd, TVN_ITEMEXPANDING, action, nullptr, node) != 0)
        return;
    // The parent may have deleted the node while handling TVN_ITEMEXPANDING; it is looked up by id
    // before use.
    if (!s.items.Find(node->id))
        return;
    Expand(hwnd, s, node, action);
    NotifyTree(hwnd, TVN_ITEMEXPANDED, action, nullptr, node);
}

void ExpandAll(HWND hwnd, TreeViewState& s, TreeNode* node)
{
    // The subtree's ids first: the parent may change the tree while it is told.
    std::vector<uintptr_t> ids;
    // Depth first with children pushed last to first, so ids come in display order and each parent
    // is expanded before its children.
    std::vector<TreeNode*> pending {node};
    while (!pending.empty()) {
        TreeNode* n = pending.back();
        pending.pop_back();
        ids.push_back(n->id);
        for (TreeNode* c = n->last; c; c = c->prev)
            pending.push_back(c);
    }
    // Each id is looked up again, so items the parent deleted in between are skipped.
    for (uintptr_t id : ids)
        if (TreeNode* n = s.items.Find(id))
            UserExpand(hwnd, s, n, TVE_EXPAND);
}

// --- items ----------------------------------------------------------------------------------

void CopyText(const std::string& text, char* buffer, int size)
{
    if (!buffer || size <= 0)
        return;
    size_t n = std::min(text.size(), size_t(size - 1));
    // Backs off over UTF-8 continuation bytes. Example: text "a" followed by a two-byte character,
    // with size 3, gives n = 2 at a continuation byte, so only "a" is copied.
    while (n > 0 && n < text.size() && (uint8_t(text[n]) & 0xC0) == 0x80)
        --n; // not in the middle of a character
    std::memcpy(buffer, text.data(), n);
    buffer[n] = '\0';
}

void ApplyItem(HWND hwnd, TreeViewState& s, TreeNode* n, const TVITEM& item)
{
    if ((item.mask & TVIF_TEXT) && item.pszText) {
        n->text = item.pszText;
        // -1 makes the width be measured again when it is next needed.
        n->textWidth = -1;
    }
    if (item.mask & TVIF_PARAM)
        n->param = item.lParam;
    if (item.mask & TVIF_CHILDREN)
        n->children = item.cChildren != 0 ? 1 : 0;
    if (item.mask & TVIF_STATE) {
        // TVIS_EXPANDED is kept out of the plain copy and goes through SetExpanded, which keeps
        // the row counts of the ancestors right.
        const UINT mask = item.stateMask & ~UINT(TVIS_EXPANDED);
        n->state = (n->state & ~mask) | (item.state & mask);
        if ((item.stateMask & TVIS_EXPANDED) && s.items.SetExpanded(n, (item.state & TVIS_EXPANDED) != 0))
            RowsChanged(hwnd, s);
    }
}

LRESULT InsertItem(HWND hwnd, TreeViewState& s, const TVINSERTSTRUCT* is)
{
    // Refused while items are being deleted, so the walk in Delete does not see the tree change.
    if (!is || s.deleting)
        return 0;
    TreeNode* parent = s.items.Root();
    // A null parent or TVI_ROOT makes a top-level item; an unknown handle makes the insert fail
    // with 0.
    if (is->hParent && is->hParent != TVI_ROOT) {
        parent = s.FromHandle(is->hParent);
        if (!parent)
            return 0;
    }
    const std::string text = (is->item.mask & TVIF_TEXT) && is->item.pszText ? is->item.pszText : "";
    // The end is the default: for TVI_LAST, for a null or TVI_ROOT hInsertAfter and for an unknown
    // sibling.
    TreeNode* after = parent->last;
    if (is->hInsertAfter == TVI_FIRST)
        after = nullptr;
    else if (is->hInsertAfter == TVI_SORT)
        after = s.items.SortedPlace(parent, text);
    else if (is->hInsertAfter && is->hInsertAfter != TVI_LAST && is->hInsertAfter != TVI_ROOT) {
        // After a sibling; one that is not a child of this parent puts it at the end.
        TreeNode* sibling = s.FromHandle(is->hInsertAfter);
        if (sibling && sibling->parent == parent)
            after = sibling;
    }
    TreeNode* n = s.items.Insert(parent, after, text);
    TVITEM item = is->item;
    // The text was already given to Insert, so ApplyItem need not set it again.
    item.mask &= ~UINT(TVIF_TEXT);
    item.state &= ~UINT(TVIS_SELECTED); // the selection is the caret's alone
    ApplyItem(hwnd, s, n, item);
    // The first item of an empty tree becomes the top row.
    if (!s.top)
        s.top = n;
    if (TreeItems::IsVisible(n)) {
        // Rows above the top push it down; only the scroll bar needs to know.
        UpdateScrollBars(hwnd, s);
        InvalidateAll(hwnd);
    } else if (parent->first == parent->last && TreeItems::IsVisible(parent)) {
        InvalidateNode(hwnd, s, parent); // the parent's button appears
    }
    return reinterpret_cast<LRESULT>(TreeViewState::Handle(n));
}

void DeleteNode(HWND hwnd, TreeViewState& s, TreeNode* node)
{
    TreeNode* fallback = nullptr; // the selection's next place if it goes
    bool caretGoes = false, topGoes = false;
    // Whether the caret or the top row is the node or lies beneath it, and so is about to go.
    for (TreeNode* p = s.caret; p; p = p->parent)
        caretGoes |= p == node;
    for (TreeNode* p = s.top; p; p = p->parent)
        topGoes |= p == node;
    if (caretGoes || topGoes)
        fallback = node->next ? node->next : node->prev ? node->prev : node->parent;
    if (fallback == s.items.Root())
        fallback = nullptr;
    if (topGoes)
        s.top = node->next ? node->next : s.items.PrevVisible(node);
    if (caretGoes) {
        // The caret is cleared without TVN_SELCHANGING; the fallback is selected afterwards with
        // TVN_SELCHANGED, unrefusable.
        s.caret->state &= ~UINT(TVIS_SELECTED);
        s.caret = nullptr;
    }
    s.deleting = true;
    s.items.Delete(node, [&](TreeNode* gone) {
        // The drop highlight is cleared before the parent hears of the deletion, so it never
        // points at a deleted node.
        if (gone == s.dropHilite)
            s.dropHilite = nullptr;
        NotifyTree(hwnd, TVN_DELETEITEM, 0, gone, nullptr);
    });
    s.deleting = false;
    RowsChanged(hwnd, s);
    if (caretGoes && fallback)
        Select(hwnd, s, fallback, TVC_UNKNOWN, false);
}

LRESULT DeleteItem(HWND hwnd, TreeViewState& s, HTREEITEM h)
{
    if (s.deleting)
        return 0; // asked from a TVN_DELETEITEM: the walk in progress must not change under it
    // Null or TVI_ROOT deletes all items, last first, and resets the horizontal range and offset.
    if (h == TVI_ROOT || !h) {
        while (TreeNode* n = s.items.Root()->last)
            DeleteNode(hwnd, s, n);
        s.maxWidth = 0;
        s.hpos = 0;
        RowsChanged(hwnd, s);
        return 1;
    }
    TreeNode* n = s.FromHandle(h);
    if (!n)
        return 0;
    DeleteNode(hwnd, s, n);
    return 1;
}

LRESULT GetNextItem(const TreeViewState& s, UINT code, HTREEITEM h)
{
    // Null for an unknown handle, which the codes below answer with null; codes that need no item
    // ignore h.
    TreeNode* n = s.FromHandle(h);
    TreeNode* r = nullptr;
    switch (code) {
    case TVGN_ROOT:
        r = s.items.Root()->first;
        break;
    case TVGN_CARET:
        r = s.caret;
        break;
    case TVGN_DROPHILITE:
        r = s.dropHilite;
        break;
    case TVGN_FIRSTVISIBLE:
        r = s.top;
        break;
    case TVGN_LASTVISIBLE:
        r = s.items.LastVisible();
        break;
    case TVGN_CHILD:
        // Null asks for the first top-level item.
        r = !h || h == TVI_ROOT ? s.items.Root()->first : n ? n->first : nullptr;
        break;
    case TVGN_NEXT:
        r = n ? n->next : nullptr;
        break;
    case TVGN_PREVIOUS:
        r = n ? n->prev : nullptr;
        break;
    case TVGN_PARENT:
        // The hidden root is never handed out, so a top-level item has no parent.
        r = n && n->parent != s.items.Root() ? n->parent : nullptr;
        break;
    case TVGN_NEXTVISIBLE:
        // The visible-row codes answer only for a row that is itself visible.
        r = n && TreeItems::IsVisible(n) ? TreeItems::NextVisible(n) : nullptr;
        break;
    case TVGN_PREVIOUSVISIBLE:
        r = n && TreeItems::IsVisible(n) ? s.items.PrevVisible(n) : nullptr;
        break;
    default:
        break;
    }
    return reinterpret_cast<LRESULT>(TreeViewState::Handle(r));
}

LRESULT GetItem(const TreeViewState& s, TVITEM* item)
{
    if (!item)
        return 0;
    // An unknown handle makes the call fail with 0 and leaves the structure as it was.
    const TreeNode* n = s.FromHandle(item->hItem);
    if (!n)
        return 0;
    if (item->mask & TVIF_TEXT)
        CopyText(n->text, item->pszText, item->cchTextMax);
    if (item->mask & TVIF_PARAM)
        item->lParam = n->param;
    if (item->mask & TVIF_STATE)
        item->state = n->state & item->stateMask;
    if (item->mask & TVIF_CHILDREN)
        item->cChildren = n->HasChildren() ? 1 : 0;
    return 1;
}

LRESULT GetItemRect(const TreeViewState& s, bool textOnly, TRect* rect)
{
    if (!rect)
        return 0;
    HTREEITEM h;
    // The handle sits in the rectangle's first bytes, as TreeView_GetItemRect writes it.
    std::memcpy(&h, rect, sizeof h);
    TreeNode* n = s.FromHandle(h);
    // A hidden item has no row and so no rectangle: the call returns 0.
    if (!n || !TreeItems::IsVisible(n))
        return 0;
    const TreeRow r = RowGeometry(s, n, SlotOf(s, n));
    *rect = textOnly ? r.label : r.row;
    return 1;
}

// --- keyboard and mouse ---------------------------------------------------------------------

void OnKeyDown(HWND hwnd, TreeViewState& s, int key)
{
    NMTVKEYDOWN kd;
    kd.hdr.code = TVN_KEYDOWN;
    kd.wVKey = WORD(key);
    // The parent is told first, whatever it answers; it may destroy the window, so the window and
    // its state are checked before going on.
    SendNotify(hwnd, kd.hdr);
    if (!IsWindow(hwnd) || !State(hwnd))
        return;
    TreeNode* c = s.caret;
    TreeNode* target = nullptr;
    const int page = std::max(1, s.PageRows() - 1);
    switch (key) {
    case VK_UP:
        // Up and Down, and the Page keys, start at the top row when nothing is selected.
        target = c ? s.items.PrevVisible(c) : s.top;
        break;
    case VK_DOWN:
        target = c ? TreeItems::NextVisible(c) : s.top;
        break;
    case VK_HOME:
        target = s.items.FirstVisible();
        break;
    case VK_END:
        target = s.items.LastVisible();
        break;
    case VK_PRIOR:
        target = c ? s.items.Step(c, -page) : s.top;
        break;
    case VK_NEXT:
        target = c ? s.items.Step(c, page) : s.top;
        break;
    case VK_LEFT:
        if (!c)
            return;
        // Left first collapses an expanded item and only then moves to its parent; Right first
        // expands and then moves to the first child.
        if (c->Expanded() && c->HasChildren())
            UserExpand(hwnd, s, c, TVE_COLLAPSE);
        else if (c->parent != s.items.Root())
            target = c->parent;
        break;
    case VK_RIGHT:
        if (!c || !c->HasChildren())
            return;
        if (!c->Expanded())
            UserExpand(hwnd, s, c, TVE_EXPAND);
        else
            target = c->first;
        break;
    case VK_ADD:
        UserExpand(hwnd, s, c, TVE_EXPAND);
        return;
    case VK_SUBTRACT:
        UserExpand(hwnd, s, c, TVE_COLLAPSE);
        return;
    case VK_MULTIPLY:
        if (c)
            ExpandAll(hwnd, s, c);
        return;
    case VK_RETURN:
        NotifyCode(hwnd, NM_RETURN);
        return;
    default:
        return;
    }
    // The expand notifications may have destroyed the window, so the state is checked again before
    // selecting.
    if (target && State(hwnd))
        Select(hwnd, s, target, TVC_BYKEYBOARD);
}

void OnButtonDown(HWND hwnd, TreeViewState& s, TPoint p, bool doubleClick)
{
    // Taking the focus sends messages that may destroy the window, hence the check after it.
    if (GetFocus() != hwnd)
        SetFocus(hwnd);
    if (!IsWindow(hwnd) || !State(hwnd))
        return;
    UINT flags = 0;
    TreeNode* n = HitTest(s, p, flags);
    if (doubleClick) {
        // A nonzero answer to NM_DBLCLK stops the toggle.
        if (NotifyCode(hwnd, NM_DBLCLK) != 0 || !State(hwnd))
            return;
        if (n && (flags & (TVHT_ONITEM | TVHT_ONITEMBUTTON)) && s.items.Find(n->id))
            UserExpand(hwnd, s, n, TVE_TOGGLE);
        return;
    }
    // Pressed and captured so that the release sends NM_CLICK, even when the press only toggled a
    // button or hit no item.
    s.pressed = true;
    SetCapture(hwnd);
    if (!n)
        return;
    if (flags & TVHT_ONITEMBUTTON) {
        UserExpand(hwnd, s, n, TVE_TOGGLE);
        return;
    }
    const bool rowCounts = s.Has(TVS_FULLROWSELECT);
    // With TVS_FULLROWSELECT the indent and the space right of the label also select the row.
    if ((flags & TVHT_ONITEM) || (rowCounts && (flags & (TVHT_ONITEMINDENT | TVHT_ONITEMRIGHT))))
        Select(hwnd, s, n, TVC_BYMOUSE);
}

void OnWheel(HWND hwnd, TreeViewState& s, int delta)
{
    // Partial deltas add up until they make a notch. Example: two deltas of 60 give 120, one
    // notch, scrolling 3 rows up; a delta of -120 scrolls 3 rows down.
    s.wheelRest += delta;
    const int notches = s.wheelRest / WHEEL_DELTA;
    if (notches == 0)
        return;
    s.wheelRest -= notches * WHEEL_DELTA;
    ScrollTo(hwnd, s, s.topRow - int64_t(notches) * kWheelLines);
}

void ApplyFont(HWND hwnd, TreeViewState& s, HFONT font)
{
    s.font = KeepFont(font);
    // A new generation makes every cached text width, stamped with an older widthGen, be measured
    // again.
    ++s.fontGen;
    if (!s.customItemHeight) {
        DC dc;
        if (s.font)
            dc.SetFont(s.font);
        // The row height follows the new font, text height plus 3, unless an explicit
        // TVM_SETITEMHEIGHT fixed it.
        s.itemHeight = std::max(1, dc.GetTextMetrics().height + 3);
    }
    s.maxWidth = 0;
    RowsChanged(hwnd, s);
}

} // namespace

LRESULT TreeViewProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (msg == WM_NCCREATE) {
        auto s = std::make_shared<TreeViewState>();
        // The state exists from WM_NCCREATE on, with the creation style and a row height from the
        // default font.
        s->style = reinterpret_cast<const CREATESTRUCT*>(lParam)->style;
        DC dc;
        s->itemHeight = std::max(1, dc.GetTextMetrics().height + 3);
        SetWindowClassData(hwnd, s);
        return DefWindowProc(hwnd, msg, wParam, lParam);
    }
    TreeViewState* sp = State(hwnd);
    // Messages arriving before WM_NCCREATE, or without state, get the default handling.
    if (!sp)
        return DefWindowProc(hwnd, msg, wParam, lParam);
    TreeViewState& s = *sp;
    auto item = [&] { return s.FromHandle(reinterpret_cast<HTREEITEM>(lParam)); };
    // While items are being deleted (and the parent told of each), the tree's shape stays put.
    if (s.deleting
        && (msg == TVM_INSERTITEM || msg == TVM_INSERTITEMW || msg == TVM_DELETEITEM || msg == TVM_EXPAND
            || msg == TVM_SORTCHILDREN || msg == TVM_SETITEM || msg == TVM_SETITEMW))
        return 0;

    switch (msg) {
    case WM_CREATE: {
        const TRect c = GetClientRect(hwnd);
        s.client = TSize(c.Width(), c.Height());
        UpdateScrollBars(hwnd, s);
        return 0;
    }
    case WM_DESTROY:
        if (GetCapture() == hwnd)
            ReleaseCapture();
        // The pointers are cleared before the items go, and the deleting flag refuses tree changes
        // the parent asks for while it is told of each deletion.
        s.caret = s.top = s.dropHilite = nullptr;
        s.deleting = true;
        while (TreeNode* n = s.items.Root()->last)
            s.items.Delete(n, [&](TreeNode* gone) { NotifyTree(hwnd, TVN_DELETEITEM, 0, gone, nullptr); });
        return DefWindowProc(hwnd, msg, wParam, lParam);
    case WM_STYLECHANGED:
        s.style = DWORD(GetWindowLong(hwnd, GWL_STYLE));
        RowsChanged(hwnd, s);
        return 0;
    case WM_SIZE:
        s.client = TSize(LOWORD(lParam), HIWORD(lParam));
        // A resize caused by UpdateScrollBars itself is left to its own loop, which reads the
        // client size again.
        if (!s.updatingScrollBars)
            UpdateScrollBars(hwnd, s);
        InvalidateAll(hwnd);
        return 0;
    case WM_PAINT:
    case WM_PRINTCLIENT:
        // Measured before painting, so the horizontal range covers the rows about to be painted.
        MeasureShownRows(hwnd, s);
        PaintClient(hwnd, wParam, [&](HDC dc, const TRect& area) { PaintTreeView(hwnd, s, dc, area); });
        return 0;
    case WM_PRINT:
        PrintClient(hwnd, reinterpret_cast<HDC>(wParam), lParam,
            [&](HDC dc, const TRect& client) { PaintTreeView(hwnd, s, dc, client); });
        return 0;
    case WM_ERASEBKGND:
        return 1; // the rows and the space below them are painted whole
    case WM_ENABLE:
        InvalidateAll(hwnd);
        return 0;
    case WM_SETREDRAW: {
        const LRESULT r = DefWindowProc(hwnd, msg, wParam, lParam);
        if (wParam)
            InvalidateAll(hwnd);
        return r;
    }
    case WM_SETFONT:
        ApplyFont(hwnd, s, reinterpret_cast<HFONT>(wParam));
        return 0;
    case WM_GETFONT:
        return reinterpret_cast<LRESULT>(s.font.get());
    case WM_GETDLGCODE:
        return DLGC_TREE;
    case WM_SETFOCUS:
        s.focused = true;
        InvalidateNode(hwnd, s, s.caret);
        NotifyCode(hwnd, NM_SETFOCUS);
        return 0;
    case WM_KILLFOCUS:
        s.focused = false;
        InvalidateNode(hwnd, s, s.caret);
        NotifyCode(hwnd, NM_KILLFOCUS);
        return 0;
    case WM_KEYDOWN:
        OnKeyDown(hwnd, s, int(wParam));
        return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        OnButtonDown(hwnd, s, LParamToPoint(lParam), msg == WM_LBUTTONDBLCLK);
        return 0;
    case WM_LBUTTONUP:
        if (s.pressed) {
            s.pressed = false;
            if (GetCapture() == hwnd)
                ReleaseCapture();
            NotifyCode(hwnd, NM_CLICK);
        }
        return 0;
    case WM_CAPTURECHANGED:
        s.pressed = false;
        return 0;
    case WM_RBUTTONDOWN:
        if (GetFocus() != hwnd)
            SetFocus(hwnd);
        return 0;
    case WM_RBUTTONUP:
        NotifyCode(hwnd, NM_RCLICK);
        return 0;
    case WM_MOUSEWHEEL:
        OnWheel(hwnd, s, GET_WHEEL_DELTA_WPARAM(wParam));
        return 0;
    case WM_VSCROLL:
        OnVScroll(hwnd, s, wParam);
        return 0;
    case WM_HSCROLL:
        OnHScroll(hwnd, s, wParam);
        return 0;

    // --- items ---
    case TVM_INSERTITEM:
    case TVM_INSERTITEMW:
        return InsertItem(hwnd, s, reinterpret_cast<const TVINSERTSTRUCT*>(lParam));
    case TVM_DELETEITEM:
        return DeleteItem(hwnd, s, reinterpret_cast<HTREEITEM>(lParam));
    case TVM_GETITEM:
    case TVM_GETITEMW:
        return GetItem(s, reinterpret_cast<TVITEM*>(lParam));
    case TVM_SETITEM:
    case TVM_SETITEMW: {
        const auto* it = reinterpret_cast<const TVITEM*>(lParam);
        TreeNode* n = it ? s.FromHandle(it->hItem) : nullptr;
        if (!n)
            return 0;
        TVITEM copy = *it;
        // When the caller touches TVIS_SELECTED, the caret keeps the bit afterwards, since the
        // selection is changed only through TVM_SELECTITEM.
        const bool select = (copy.mask & TVIF_STATE) && (copy.stateMask & TVIS_SELECTED);
        ApplyItem(hwnd, s, n, copy);
        if (select && n == s.caret)
            n->state |= TVIS_SELECTED; // the caret stays selected
        InvalidateNode(hwnd, s, n);
        return 1;
    }
    case TVM_GETITEMSTATE: {
        const TreeNode* n = s.FromHandle(reinterpret_cast<HTREEITEM>(wParam));
        // wParam is the item and lParam the mask of state bits asked for.
        return n ? LRESULT(n->state & UINT(lParam)) : 0;
    }
    case TVM_GETCOUNT:
        return LRESULT(s.items.Count());
    case TVM_GETVISIBLECOUNT:
        // Counts whole rows only. Example: a client 100 high with 16-pixel rows gives 6.
        return s.client.cy / std::max(1, s.itemHeight);
    case TVM_SORTCHILDREN: {
        // Null or TVI_ROOT sorts the top-level items; wParam nonzero sorts every level below as
        // well.
        TreeNode* n = !lParam || reinterpret_cast<HTREEITEM>(lParam) == TVI_ROOT ? s.items.Root() : item();
        if (!n)
            return 0;
        s.items.SortChildren(n, wParam != 0);
        RowsChanged(hwnd, s);
        return 1;
    }

    // --- expansion, selection, navigation ---
    case TVM_EXPAND: {
        TreeNode* n = item();
        // Quiet: the parent gets no TVN_ITEMEXPANDING or TVN_ITEMEXPANDED from this message.
        return n ? LRESULT(Expand(hwnd, s, n, UINT(wParam))) : 0;
    }
    case TVM_GETNEXTITEM:
        return GetNextItem(s, UINT(wParam), reinterpret_cast<HTREEITEM>(lParam));
    case TVM_SELECTITEM: {
        TreeNode* n = item();
        // A null lParam means no item, so TVGN_CARET with null clears the selection; an unknown
        // handle fails.
        if (lParam && !n)
            return 0;
        // Only the low byte names the action.
        switch (wParam & 0xFF) {
        case TVGN_CARET:
            return Select(hwnd, s, n, TVC_UNKNOWN) ? 1 : 0;
        case TVGN_DROPHILITE:
            InvalidateNode(hwnd, s, s.dropHilite);
            // The drop highlight changes with no notification; the old and new rows are repainted.
            s.dropHilite = n;
            InvalidateNode(hwnd, s, n);
            return 1;
        case TVGN_FIRSTVISIBLE:
            if (!n || !TreeItems::IsVisible(n))
                return 0;
            // Asks for the node's row at the top; ScrollTo clamps it, so a row near the end may
            // not reach the top.
            ScrollTo(hwnd, s, s.items.RowOf(n));
            return 1;
        default:
            return 0;
        }
    }
    case TVM_ENSUREVISIBLE: {
        TreeNode* n = item();
        if (!n)
            return 0;
        bool opened = false;
        for (TreeNode* p = n->parent; p && p != s.items.Root(); p = p->parent)
            opened |= s.items.SetExpanded(p, true);
        if (opened)
            RowsChanged(hwnd, s);
        const bool scrolled = ShowNode(hwnd, s, n);
        // Returns 1 only when the item was scrolled into view without opening any ancestor.
        return scrolled && !opened ? 1 : 0;
    }

    // --- geometry and look ---
    case TVM_GETITEMRECT:
        return GetItemRect(s, wParam != 0, reinterpret_cast<TRect*>(lParam));
    case TVM_HITTEST: {
        auto* ht = reinterpret_cast<TVHITTESTINFO*>(lParam);
        if (!ht)
            return 0;
        // The hit item is both stored in the structure and returned.
        ht->hItem = TreeViewState::Handle(HitTest(s, ht->pt, ht->flags));
        return reinterpret_cast<LRESULT>(ht->hItem);
    }
    case TVM_GETINDENT:
        return s.indent;
    case TVM_SETINDENT:
        // Widths depend on the indent, so the horizontal range is measured afresh.
        s.indent = std::clamp(int(wParam), 4, 0x7FFF); // room for the button at least
        s.maxWidth = 0;
        RowsChanged(hwnd, s);
        return 0;
    case TVM_GETITEMHEIGHT:
        return s.itemHeight;
    case TVM_SETITEMHEIGHT: {
        const int previous = s.itemHeight;
        // The low word is read as signed, so -1 goes back to the height from the font; other
        // values fix the height.
        int h = int(int16_t(LOWORD(wParam)));
        if (h == -1) {
            s.customItemHeight = false;
            DC dc;
            if (s.font)
                dc.SetFont(s.font);
            h = dc.GetTextMetrics().height + 3;
        } else {
            s.customItemHeight = true;
        }
        h = std::clamp(h, 1, 0x7FFF);
        // Example: 17 becomes 16 unless TVS_NONEVENHEIGHT is set; 1 stays 1.
        if (h > 1 && (h & 1) && !s.Has(TVS_NONEVENHEIGHT))
            h -= 1; // even heights unless asked, so the dotted lines join from row to row
        s.itemHeight = h;
        RowsChanged(hwnd, s);
        return previous;
    }
    case TVM_SETBKCOLOR:
    case TVM_SETTEXTCOLOR: {
        TColor& c = msg == TVM_SETBKCOLOR ? s.bkColor : s.textColor;
        const TColor previous = c;
        // -1 goes back to the default colour; any other value keeps only its low 24 bits. The
        // previous colour is returned, -1 for the default.
        c = lParam == -1 ? TColor(-1) : TColor(lParam & 0x00FFFFFF);
        InvalidateAll(hwnd);
        return LRESULT(previous == TColor(-1) ? -1 : int32_t(previous));
    }
    case TVM_GETBKCOLOR:
        return s.bkColor == TColor(-1) ? -1 : LRESULT(int32_t(s.bkColor));
    case TVM_GETTEXTCOLOR:
        return s.textColor == TColor(-1) ? -1 : LRESULT(int32_t(s.textColor));
    default:
        return DefWindowProc(hwnd, msg, wParam, lParam);
    }
}

void RegisterTreeViewClass()
{
    WNDCLASS wc;
    // CS_DBLCLKS is what makes the window receive WM_LBUTTONDBLCLK, which toggles items.
    wc.style = CS_DBLCLKS;
    wc.lpfnWndProc = TreeViewProc;
    wc.hbrBackground = clWindow;
    wc.lpszClassName = std::string(WC_TREEVIEW);
    RegisterClass(wc);
}

} // namespace zp::comctl
