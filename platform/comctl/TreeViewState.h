#pragma once
// Internal: what a tree view window keeps (its items, caret, scroll position, colours, mouse
// state), the geometry of a row (TreeViewLayout.cpp: read by painting, hit testing and
// TVM_GETITEMRECT alike) and the painting (TreeViewPaint.cpp).
//
// The first visible row is kept as a node and its row number together, and moved by stepping
// through the visible order, so a scroll step costs the rows it moves, not the number of items.

#include "platform/comctl/TreeItems.h"
#include "platform/comctl/TreeView.h"
#include "platform/gdi/Font.h"

#include <memory>

namespace zp::comctl {

struct TreeViewState {
    DWORD style = 0;
    TreeItems items;
    TreeNode* caret = nullptr; // the selected item
    TreeNode* dropHilite = nullptr;
    TreeNode* top = nullptr; // the first row shown
    int64_t topRow = 0; // its row number
    int hpos = 0; // pixels scrolled sideways
    int maxWidth = 0; // the widest row seen so far: the horizontal range
    int indent = 19;
    int itemHeight = 16;
    bool customItemHeight = false;
    TColor bkColor = TColor(-1); // -1: the system's window colour
    TColor textColor = TColor(-1);
    std::shared_ptr<const Font> font; // WM_SETFONT; null: the DC's default
    int fontGen = 1; // text widths measured in another generation are measured again
    TSize client;
    bool focused = false;
    bool updatingScrollBars = false;
    int wheelRest = 0; // wheel travel not yet turned into lines
    bool pressed = false; // left button went down in the window (NM_CLICK on release)
    bool deleting = false; // items are going: the tree is not changed from TVN_DELETEITEM

    bool Has(DWORD s) const { return (style & s) != 0; }
    TreeNode* FromHandle(HTREEITEM h) const { return items.Find(reinterpret_cast<uintptr_t>(h)); }
    static HTREEITEM Handle(const TreeNode* n) { return n ? reinterpret_cast<HTREEITEM>(n->id) : nullptr; }
    // Whole rows that fit (at least 1).
    int PageRows() const { return std::max(1, client.cy / std::max(1, itemHeight)); }
    // Rows that meet the client area, partly shown ones included.
    int ShownRows() const { return (client.cy + itemHeight - 1) / std::max(1, itemHeight); }
};

// --- layout (TreeViewLayout.cpp) ------------------------------------------------------------
struct TreeRow {
    TRect row; // the whole row, client coordinates
    TRect button; // the expand button (empty: none)
    TRect label; // the text with its margin
    int textLeft = 0; // where the label starts: the indentation ends here
    int level = 0;
};
// The geometry of node shown at screen row `slot` (0: the top row; may be negative or past the
// bottom). Measures the node's text once (dc: a DC with the tree's font).
TreeRow RowGeometry(const TreeViewState& s, TreeNode* node, int64_t slot);
// The text width of a node in the tree's font, measured once.
int TextWidth(const TreeViewState& s, TreeNode* node);
// The node at a client point and the TVHT_* flags, as TVM_HITTEST answers.
TreeNode* HitTest(const TreeViewState& s, TPoint p, UINT& flags);
// The screen row of a visible node relative to the top row (may lie outside the client area).
int64_t SlotOf(const TreeViewState& s, const TreeNode* node);

// --- painting (TreeViewPaint.cpp) -----------------------------------------------------------
void PaintTreeView(HWND hwnd, const TreeViewState& s, HDC dc, const TRect& area);
TColor TreeBkColor(const TreeViewState& s);
TColor TreeTextColor(const TreeViewState& s);

// The tree view's window procedure.
LRESULT TreeViewProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);

} // namespace zp::comctl
