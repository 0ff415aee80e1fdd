// The geometry of a tree view's rows: one indentation cell per level (and one for the top level
// with TVS_LINESATROOT and lines or buttons), the expand button centred in the cell before the
// label, the label as wide as its text. Painting, hit testing and TVM_GETITEMRECT read it.
#include "platform/comctl/TreeViewState.h"
#include "platform/gdi/DC.h"

#include <algorithm>

namespace zp::comctl {

namespace {
constexpr int kButtonSize = 9;
constexpr int kLabelMargin = 2; // each side of the text inside the label
constexpr int kFarSlot = 1 << 20; // beyond this a row is only known to be far away
} // namespace

int TextWidth(const TreeViewState& s, TreeNode* node)
{
    if (node->textWidth < 0 || node->widthGen != s.fontGen) {
        DC dc;
        if (s.font)
            dc.SetFont(s.font);
        node->textWidth = dc.GetTextExtent(node->text).cx;
        node->widthGen = s.fontGen;
    }
    return node->textWidth;
}

TreeRow RowGeometry(const TreeViewState& s, TreeNode* node, int64_t slot)
{
    TreeRow r;
    const int y = int(std::clamp<int64_t>(slot, -kFarSlot, kFarSlot)) * s.itemHeight;
    r.row = TRect(0, y, std::max(s.client.cx, 0), y + s.itemHeight);
    r.level = TreeItems::Level(node);
    const bool rootCell = s.Has(TVS_LINESATROOT) && s.Has(TVS_HASLINES | TVS_HASBUTTONS);
    const int cells = r.level + (rootCell ? 1 : 0);
    r.textLeft = cells * s.indent - s.hpos;
    if (s.Has(TVS_HASBUTTONS) && cells > 0 && node->HasChildren()) {
        const int cx = r.textLeft - s.indent + s.indent / 2;
        const int cy = y + s.itemHeight / 2;
        r.button = TRect(cx - kButtonSize / 2, cy - kButtonSize / 2, cx - kButtonSize / 2 + kButtonSize,
            cy - kButtonSize / 2 + kButtonSize);
    }
    r.label = TRect(r.textLeft, y, r.textLeft + TextWidth(s, node) + 2 * kLabelMargin, y + s.itemHeight);
    return r;
}

int64_t SlotOf(const TreeViewState& s, const TreeNode* node)
{
    if (!s.top)
        return 0;
    // Near the top: step there (a page either way), else count from the start.
    const int near = s.ShownRows() + 1;
    const TreeNode* n = s.top;
    for (int i = 0; n && i <= near; ++i, n = TreeItems::NextVisible(n))
        if (n == node)
            return i;
    n = s.top;
    for (int i = 0; n && i <= near; ++i, n = s.items.PrevVisible(n))
        if (n == node)
            return -i;
    return s.items.RowOf(node) - s.topRow;
}

TreeNode* HitTest(const TreeViewState& s, TPoint p, UINT& flags)
{
    flags = 0;
    if (p.x < 0)
        flags |= TVHT_TOLEFT;
    else if (p.x >= s.client.cx)
        flags |= TVHT_TORIGHT;
    if (p.y < 0)
        flags |= TVHT_ABOVE;
    else if (p.y >= s.client.cy)
        flags |= TVHT_BELOW;
    if (flags)
        return nullptr;
    const int slot = p.y / std::max(1, s.itemHeight);
    TreeNode* node = s.top;
    for (int i = 0; node && i < slot; ++i)
        node = TreeItems::NextVisible(node);
    if (!node) {
        flags = TVHT_NOWHERE;
        return nullptr;
    }
    const TreeRow r = RowGeometry(s, node, slot);
    if (!r.button.IsEmpty() && p.x >= r.textLeft - s.indent && p.x < r.textLeft) // the button's cell
        flags = TVHT_ONITEMBUTTON;
    else if (p.x < r.textLeft)
        flags = TVHT_ONITEMINDENT;
    else if (p.x < r.label.right)
        flags = TVHT_ONITEMLABEL;
    else
        flags = TVHT_ONITEMRIGHT;
    return node;
}

} // namespace zp::comctl
