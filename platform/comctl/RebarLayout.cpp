// The geometry of a rebar: bands left to right, a new row at each RBBS_BREAK; each band takes
// its wanted width (at least its header and its child's minimum), the last band of a row
// reaches the right edge, and a row too narrow for its bands squeezes them from the right down
// to their minimum. A row is as high as its tallest band.
#include "platform/comctl/RebarState.h"
#include "platform/gdi/DC.h"
#include "platform/win/Windows.h"

#include <algorithm>

namespace zp::comctl {

namespace {

int EdgeOf(const Band& b) { return (b.style & RBBS_CHILDEDGE) ? 2 : 0; }

int RightBorder(const RebarState& s) { return s.BandBorders() ? 2 : 0; }

} // namespace

bool HasGripper(const RebarState& s, int i)
{
    const Band& b = s.bands[size_t(i)];
    if (b.style & RBBS_NOGRIPPER)
        return false;
    if (b.style & RBBS_GRIPPERALWAYS)
        return true;
    if (b.style & RBBS_FIXEDSIZE)
        return false;
    int shown = 0;
    for (const Band& x : s.bands)
        shown += !x.Hidden();
    return shown > 1;
}

const RebarLayout& Layout(HWND hwnd, RebarState& s)
{
    const int width = GetClientRect(hwnd).Width();
    if (!s.layoutStale && width == s.width)
        return s.layout;
    s.layoutStale = false;
    s.width = width;
    RebarLayout& l = s.layout;
    const size_t n = s.bands.size();
    l.rects.assign(n, TRect());
    l.headers.assign(n, 0);
    l.rowOf.assign(n, -1);
    l.rowHeights.clear();

    DC dc;
    if (s.font)
        dc.SetFont(s.font);
    const int textHeight = dc.CurrentFont().Metrics().height;

    // Headers, heights and rows.
    std::vector<int> heights(n, 0);
    std::vector<std::vector<int>> rows;
    for (size_t i = 0; i < n; ++i) {
        const Band& b = s.bands[i];
        if (b.Hidden())
            continue;
        int header = b.header;
        if (header < 0) {
            header = HasGripper(s, int(i)) ? kGripperWidth : 2;
            if (!b.text.empty() && !(b.style & RBBS_HIDETITLE))
                header += dc.GetTextExtent(b.text).cx + 4;
        }
        l.headers[i] = header;
        heights[i] = std::max({b.minHeight + 2 * EdgeOf(b), b.text.empty() ? 0 : textHeight + 4, 4});
        if (rows.empty() || (b.style & RBBS_BREAK))
            rows.emplace_back();
        rows.back().push_back(int(i));
    }

    int y = 0;
    for (size_t r = 0; r < rows.size(); ++r) {
        const auto& row = rows[r];
        int rowHeight = 0;
        std::vector<int> widths, mins;
        for (int i : row) {
            const Band& b = s.bands[size_t(i)];
            const int least = l.headers[size_t(i)] + b.minChild + RightBorder(s);
            mins.push_back(least);
            widths.push_back(std::max(b.cx, least));
            rowHeight = std::max(rowHeight, heights[size_t(i)]);
        }
        int total = 0;
        for (int w : widths)
            total += w;
        // Too wide: squeeze from the right; room left: the last band takes it.
        for (size_t k = widths.size(); k-- > 0 && total > width;) {
            const int give = std::min(total - width, widths[k] - mins[k]);
            widths[k] -= give;
            total -= give;
        }
        if (total < width && !widths.empty())
            widths.back() += width - total;
        int x = 0;
        for (size_t k = 0; k < row.size(); ++k) {
            l.rects[size_t(row[k])] = TRect(x, y, x + widths[k], y + rowHeight);
            l.rowOf[size_t(row[k])] = int(r);
            x += widths[k];
        }
        l.rowHeights.push_back(rowHeight);
        y += rowHeight + (s.BandBorders() && r + 1 < rows.size() ? 2 : 0);
    }
    l.height = y;
    return l;
}

TRect BandBorders(HWND hwnd, RebarState& s, int i)
{
    const RebarLayout& l = Layout(hwnd, s);
    const int edge = EdgeOf(s.bands[size_t(i)]);
    return TRect(l.headers[size_t(i)], edge, RightBorder(s), edge);
}

TRect ChildRect(HWND hwnd, RebarState& s, int i)
{
    const RebarLayout& l = Layout(hwnd, s);
    const TRect band = l.rects[size_t(i)];
    if (band.IsEmpty())
        return TRect();
    const TRect b = BandBorders(hwnd, s, i);
    TRect r(band.left + b.left, band.top + b.top, band.right - b.right, band.bottom - b.bottom);
    const Band& x = s.bands[size_t(i)];
    if (x.minHeight > 0 && !(x.style & RBBS_VARIABLEHEIGHT) && x.minHeight < r.Height()) {
        r.top += (r.Height() - x.minHeight) / 2;
        r.bottom = r.top + x.minHeight;
    }
    return r;
}

int BandAt(HWND hwnd, RebarState& s, TPoint p, bool& onHeader)
{
    const RebarLayout& l = Layout(hwnd, s);
    for (size_t i = 0; i < l.rects.size(); ++i)
        if (l.rects[i].Contains(p)) {
            onHeader = p.x < l.rects[i].left + l.headers[i];
            return int(i);
        }
    onHeader = false;
    return -1;
}

} // namespace zp::comctl
