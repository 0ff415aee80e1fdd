// The plain look of a list view: the background in its background colour, each visible item's
// label and (report view) sub items in their columns, cut with an ellipsis; selected items in
// the highlight colours while focused (the face colour when LVS_SHOWSELALWAYS keeps them shown
// without the focus), across the whole row with LVS_EX_FULLROWSELECT; grid lines with
// LVS_EX_GRIDLINES; the dotted focus rectangle on the focused item. Only the items that show
// are drawn, whatever their number.
#include "platform/comctl/ListViewState.h"
#include "platform/gdi/DC.h"
#include "platform/win/DrawControls.h"
#include "platform/win/Windows.h"

#include <algorithm>
#include <cstring>

namespace zp::comctl {

namespace {

constexpr int kTextMargin = 4;

uint32_t AlignFlags(int fmt)
{
    switch (fmt & LVCFMT_JUSTIFYMASK) {
    case LVCFMT_RIGHT:
        return DT_RIGHT;
    case LVCFMT_CENTER:
        return DT_CENTER;
    default:
        return 0;
    }
}

void DrawCell(HDC dc, const std::string& text, TRect r, uint32_t align)
{
    r.left += kTextMargin;
    r.right -= kTextMargin;
    if (r.IsEmpty() || text.empty())
        return;
    dc->DrawText(text, r, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS | align);
}

} // namespace

std::string ItemText(HWND hwnd, const ListViewState& s, int index, int sub)
{
    if (!s.Valid(index))
        return {};
    if (s.OwnerData()) {
        char buffer[1024] = {};
        NMLVDISPINFO info;
        info.hdr.code = LVN_GETDISPINFO;
        info.item.mask = LVIF_TEXT;
        info.item.iItem = index;
        info.item.iSubItem = sub;
        info.item.pszText = buffer;
        info.item.cchTextMax = sizeof buffer;
        SendNotify(hwnd, info.hdr);
        // The parent may point pszText at its own text instead of filling the buffer.
        return info.item.pszText ? std::string(info.item.pszText, strnlen(info.item.pszText, 1 << 20)) : "";
    }
    const ListViewItem& item = s.items[size_t(index)];
    if (sub == 0)
        return item.text;
    return size_t(sub - 1) < item.subItems.size() ? item.subItems[size_t(sub - 1)] : std::string();
}

void PaintListView(HWND hwnd, const ListViewState& s, HDC dc, const TRect& area)
{
    dc->SaveDC();
    if (s.font)
        dc->SetFont(s.font);
    const TRect items = ItemArea(s);
    dc->IntersectClipRect(items);
    if (s.bkColor != CLR_NONE)
        dc->FillRect(area.Intersected(items), s.bkColor);
    const bool enabled = IsWindowEnabled(hwnd);
    const bool showSelection = s.hasFocus || (s.style & LVS_SHOWSELALWAYS);
    const bool fullRow = s.Report() && (s.exStyle & LVS_EX_FULLROWSELECT);
    dc->SetBkMode(TRANSPARENT);

    int first = 0, last = 0;
    VisibleItems(s, first, last);
    for (int i = first; i < last; ++i) {
        const TRect bounds = ItemPartRect(s, i, LVIR_BOUNDS);
        if (!bounds.Intersects(area))
            continue;
        const bool selected = showSelection && (s.StateOf(i) & LVIS_SELECTED);
        const TRect label = ItemPartRect(s, i, LVIR_LABEL);
        const TRect highlight = fullRow ? bounds : label;
        if (selected)
            dc->FillRect(highlight, s.hasFocus ? TColor(clHighlight) : TColor(clBtnFace));
        else if (s.textBkColor != CLR_NONE && s.textBkColor != s.bkColor)
            dc->FillRect(label, s.textBkColor);
        const TColor selectedText = s.hasFocus ? TColor(clHighlightText) : TColor(clWindowText);
        const TColor normalText = enabled ? s.textColor : TColor(clGrayText);
        dc->SetTextColor(selected ? selectedText : normalText);
        if (s.Report()) {
            for (int c = 0; c < std::max(1, int(s.columns.size())); ++c) {
                const TRect cell = SubItemRect(s, i, c, LVIR_LABEL);
                if (c > 0 && !fullRow)
                    dc->SetTextColor(normalText);
                if (!cell.Intersects(area) || cell.IsEmpty())
                    continue;
                const int fmt = s.columns.empty() ? LVCFMT_LEFT : s.columns[size_t(c)].fmt;
                const int sub = c == 0 ? 0 : s.columns[size_t(c)].subItem;
                DrawCell(dc, ItemText(hwnd, s, i, sub), cell, c == 0 ? 0 : AlignFlags(fmt));
            }
        } else if (s.View() == LVS_ICON) {
            TRect text = label;
            const std::string t = ItemText(hwnd, s, i, 0);
            dc->DrawText(t, text, DT_CENTER | DT_WORDBREAK | DT_NOPREFIX | DT_END_ELLIPSIS);
        } else {
            DrawCell(dc, ItemText(hwnd, s, i, 0), label, 0);
        }
        if (s.hasFocus && i == s.focus)
            DrawFocusRect(dc, highlight);
    }

    if (s.Report() && (s.exStyle & LVS_EX_GRIDLINES)) {
        // Rows ruled down the whole view, columns ruled at their right edges.
        const TColor line = clBtnFace;
        for (int y = items.top + s.rowHeight - 1; y < items.bottom; y += s.rowHeight)
            dc->FillRect(TRect(items.left, y, items.right, y + 1), line);
        int x = -s.scrollX;
        for (const auto& c : s.columns) {
            x += std::max(0, c.width);
            dc->FillRect(TRect(x - 1, items.top, x, items.bottom), line);
        }
    }
    dc->RestoreDC(-1);
}

} // namespace zp::comctl
