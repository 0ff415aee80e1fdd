// The geometry of a tab control, one value for a client size:
//   - a tab is as wide as its text and the padding (TCS_FIXEDWIDTH: the set width), at least the
//     minimum width, as high as a line of the font and the padding (or the set height);
//   - one row (TCS_SINGLELINE) starts 2 px in; when it does not fit, the scroller takes the
//     right end of the row and the tabs start at the first visible one, those before it lying
//     left of the window;
//   - several rows (TCS_MULTILINE) fill in order; tabs (not buttons) keep the selected tab's row
//     beside the page, the other rows following it outward in turn, and stretch each row to the
//     full width unless TCS_RAGGEDRIGHT or TCS_FIXEDWIDTH;
//   - TCS_BOTTOM mirrors it all below the page; buttons (TCS_BUTTONS) have 3 px between them and
//     no frame;
//   - the page's frame (a 2 px raised edge) and the display area 2 px inside it.
#include "platform/comctl/TabControlState.h"
#include "platform/gdi/DC.h"

#include <algorithm>

namespace zp::comctl {

namespace {
constexpr int kMargin = 2; // tabs start this far in; the selected tab grows into it
constexpr int kButtonGap = 3;
constexpr int kFrameInset = 4; // the frame's edge and the space inside it
constexpr int kDefaultFixedWidth = 96;
} // namespace

TabLayout ComputeTabLayout(TabControlState& s, TSize size)
{
    TabLayout L;
    DC dc;
    if (s.font)
        dc.SetFont(s.font);
    const int n = s.Count();
    const bool buttons = s.Has(TCS_BUTTONS);
    const bool bottom = s.Has(TCS_BOTTOM);
    const bool multi = s.Has(TCS_MULTILINE);
    const int margin = buttons ? 0 : kMargin;
    const int gap = buttons ? kButtonGap : 0;
    L.tabHeight = s.itemSize.cy > 0 ? s.itemSize.cy : dc.GetTextMetrics().height + 2 * s.padding.cy;
    const int h = L.tabHeight;

    std::vector<int> width(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        TabItem& it = s.items[size_t(i)];
        if (it.textWidth < 0)
            it.textWidth = dc.GetTextExtent(it.text).cx;
        int w = it.textWidth + 2 * s.padding.cx;
        if (s.Has(TCS_FIXEDWIDTH))
            w = s.itemSize.cx > 0 ? s.itemSize.cx : kDefaultFixedWidth;
        width[size_t(i)] = std::max({w, s.minTabWidth, 1});
    }

    L.tabs.assign(size_t(n), TRect());
    L.rowOf.assign(size_t(n), 0);
    std::vector<int> x(static_cast<size_t>(n));
    std::vector<int> fillRow(size_t(n), 0);
    L.visibleRight = size.cx - margin;
    if (!multi) {
        L.rows = n > 0 ? 1 : 0;
        int total = 0;
        for (int i = 0; i < n; ++i)
            total += width[size_t(i)] + (i ? gap : 0);
        if (n > 1 && total > size.cx - 2 * margin) {
            const int udH = std::max(8, h - 2);
            const int udTop = bottom ? size.cy - h : 0;
            L.scroller = TRect(size.cx - 2 * udH, udTop, size.cx, udTop + udH);
            L.visibleRight = L.scroller.left - gap;
            // The last tab that can come first: from it on, the rest fits.
            int fit = 0;
            L.maxFirst = n - 1;
            for (int i = n - 1; i >= 0; --i) {
                fit += width[size_t(i)] + (i < n - 1 ? gap : 0);
                if (margin + fit > L.visibleRight)
                    break;
                L.maxFirst = i;
            }
        }
        const int first = std::clamp(s.firstVisible, 0, L.maxFirst);
        int pos = margin;
        for (int i = first; i < n; ++i) {
            x[size_t(i)] = pos;
            pos += width[size_t(i)] + gap;
        }
        pos = margin;
        for (int i = first - 1; i >= 0; --i) {
            pos -= width[size_t(i)] + gap;
            x[size_t(i)] = pos;
        }
    } else {
        // Fill rows in order.
        int pos = margin, row = 0;
        std::vector<int> rowStart {0};
        for (int i = 0; i < n; ++i) {
            if (pos > margin && pos + width[size_t(i)] > size.cx - margin) {
                ++row;
                pos = margin;
                rowStart.push_back(i);
            }
            x[size_t(i)] = pos;
            fillRow[size_t(i)] = row;
            pos += width[size_t(i)] + gap;
        }
        L.rows = n > 0 ? row + 1 : 0;
        rowStart.push_back(n);
        // Stretch each row to the full width.
        if (L.rows > 1 && !s.Has(TCS_RAGGEDRIGHT | TCS_FIXEDWIDTH)) {
            for (int r = 0; r < L.rows; ++r) {
                const int a = rowStart[size_t(r)], b = rowStart[size_t(r + 1)];
                const int used = x[size_t(b - 1)] + width[size_t(b - 1)] - margin;
                const int spare = std::max(0, size.cx - 2 * margin - used);
                int shift = 0;
                for (int i = a; i < b; ++i) {
                    const int extra = spare / (b - a) + (i - a < spare % (b - a) ? 1 : 0);
                    x[size_t(i)] += shift;
                    width[size_t(i)] += extra;
                    shift += extra;
                }
            }
        }
    }

    // Rows from the page outward.
    const int selRow = s.Valid(s.curSel) ? fillRow[size_t(s.curSel)] : 0;
    const int rowPitch = h + gap;
    const int band = L.rows > 0 ? margin + L.rows * rowPitch - gap : 0;
    L.tabArea = bottom ? TRect(0, size.cy - band, size.cx, size.cy) : TRect(0, 0, size.cx, band);
    for (int i = 0; i < n; ++i) {
        int v = fillRow[size_t(i)];
        if (!buttons)
            v = (v - selRow + L.rows) % std::max(1, L.rows); // 0: beside the page
        else
            v = bottom ? v : L.rows - 1 - v; // buttons keep their order top down
        L.rowOf[size_t(i)] = v;
        const int y = bottom ? L.tabArea.top + v * rowPitch : L.tabArea.bottom - (v + 1) * rowPitch + gap;
        L.tabs[size_t(i)] = TRect(x[size_t(i)], y, x[size_t(i)] + width[size_t(i)], y + h);
    }

    if (buttons) {
        L.display = bottom ? TRect(0, 0, size.cx, L.tabArea.top - kButtonGap)
                           : TRect(0, L.tabArea.bottom + (n ? kButtonGap : 0), size.cx, size.cy);
    } else {
        L.frame = bottom ? TRect(0, 0, size.cx, L.tabArea.top) : TRect(0, L.tabArea.bottom, size.cx, size.cy);
        L.display = L.frame.Inflated(-kFrameInset, -kFrameInset);
    }
    return L;
}

int TabAt(const TabControlState& s, TPoint p)
{
    const TabLayout& L = s.layout;
    if (p.x >= L.visibleRight || !L.tabArea.Contains(p))
        return -1;
    for (int i = 0; i < int(L.tabs.size()); ++i)
        if (L.tabs[size_t(i)].Contains(p))
            return i;
    return -1;
}

} // namespace zp::comctl
