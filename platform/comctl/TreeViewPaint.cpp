// The plain look of a tree view: dotted lines joining siblings and parents (TVS_HASLINES), boxed
// plus and minus buttons (TVS_HASBUTTONS), the selected label in the highlight colours (in the
// button face colour while unfocused, with TVS_SHOWSELALWAYS), the whole row with
// TVS_FULLROWSELECT, and the dotted focus rectangle on the selected item of a focused tree.
// Only the rows meeting the area being painted are visited, whatever the number of items.
#include "platform/comctl/TreeViewState.h"
#include "platform/gdi/DC.h"
#include "platform/win/DrawControls.h"
#include "platform/win/Windows.h"

namespace zp::comctl {

TColor TreeBkColor(const TreeViewState& s) { return s.bkColor == TColor(-1) ? TColor(clWindow) : s.bkColor; }
TColor TreeTextColor(const TreeViewState& s)
{
    return s.textColor == TColor(-1) ? TColor(clWindowText) : s.textColor;
}

namespace {

void DottedV(HDC dc, int x, int top, int bottom, TColor c)
{
    for (int y = top + ((top ^ x) & 1); y < bottom; y += 2)
        dc->SetPixel(TPoint(x, y), c);
}

void DottedH(HDC dc, int left, int right, int y, TColor c)
{
    for (int x = left + ((left ^ y) & 1); x < right; x += 2)
        dc->SetPixel(TPoint(x, y), c);
}

void DrawLines(const TreeViewState& s, HDC dc, const TreeNode* node, const TreeRow& r)
{
    const TColor c = clGrayText;
    const bool rootCell = s.Has(TVS_LINESATROOT);
    const int cy = r.row.top + s.itemHeight / 2;
    const int cells = r.level + (rootCell ? 1 : 0);
    if (cells > 0) {
        const int cx = r.textLeft - s.indent + s.indent / 2;
        DottedH(dc, cx, r.textLeft, cy, c);
        const bool above = node->prev || r.level > 0;
        DottedV(dc, cx, above ? r.row.top : cy, node->next ? r.row.bottom : cy + 1, c);
    }
    // The ancestors' lines that pass this row on to their later siblings.
    int cell = cells - 1;
    for (const TreeNode* a = node->parent; a && a->parent && cell > 0; a = a->parent) {
        --cell;
        if (a->next) {
            const int x = cell * s.indent - s.hpos + s.indent / 2;
            DottedV(dc, x, r.row.top, r.row.bottom, c);
        }
    }
}

void DrawButton(const TreeViewState& s, HDC dc, const TreeNode* node, const TRect& b)
{
    dc->FillRect(b, TreeBkColor(s));
    dc->FrameRect(b, clGrayText);
    const TColor c = TreeTextColor(s);
    const int cx = b.left + b.Width() / 2, cy = b.top + b.Height() / 2;
    dc->FillRect(TRect(b.left + 2, cy, b.right - 2, cy + 1), c);
    if (!node->Expanded())
        dc->FillRect(TRect(cx, b.top + 2, cx + 1, b.bottom - 2), c);
}

} // namespace

void PaintTreeView(HWND hwnd, const TreeViewState& s, HDC dc, const TRect& area)
{
    const TRect client(0, 0, s.client.cx, s.client.cy);
    dc->FillRect(client.Intersected(area), TreeBkColor(s));
    if (s.font)
        dc->SetFont(s.font);
    dc->SetBkMode(TRANSPARENT);
    const bool enabled = IsWindowEnabled(hwnd);
    const int shown = s.ShownRows();
    TreeNode* node = s.top;
    for (int slot = 0; node && slot < shown; ++slot, node = TreeItems::NextVisible(node)) {
        const TreeRow r = RowGeometry(s, node, slot);
        if (!r.row.Intersects(area))
            continue;
        if (s.Has(TVS_HASLINES))
            DrawLines(s, dc, node, r);
        if (!r.button.IsEmpty())
            DrawButton(s, dc, node, r.button);
        const bool selected = node == s.caret || (node->state & TVIS_SELECTED) != 0;
        const bool hilite = node == s.dropHilite || (selected && (s.focused || s.Has(TVS_SHOWSELALWAYS)));
        TRect back = r.label;
        if (s.Has(TVS_FULLROWSELECT) && !s.Has(TVS_HASLINES))
            back = TRect(r.textLeft, r.row.top, std::max(r.label.right, client.right), r.row.bottom);
        TColor text = enabled ? TreeTextColor(s) : TColor(clGrayText);
        if (hilite) {
            const bool strong = s.focused || node == s.dropHilite;
            dc->FillRect(back, strong ? TColor(clHighlight) : TColor(clBtnFace));
            if (strong && enabled)
                text = clHighlightText;
        }
        dc->SetTextColor(text);
        TRect t = r.label.Inflated(-2, 0);
        dc->DrawText(node->text, t, DT_SINGLELINE | DT_NOPREFIX | DT_VCENTER);
        if (s.focused && node == s.caret)
            DrawFocusRect(dc, back);
    }
}

} // namespace zp::comctl
