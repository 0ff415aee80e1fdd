#include "platform/win/ChildIndex.h"

#include "platform/win/WindowSystem.h"

#include <algorithm>
#include <cmath>

namespace zp::detail {

namespace {

// A child reaching into more cells than this is kept aside instead (a panel under the others, a
// page as large as its control): entering it in every cell would make the grid as large as the
// children times the cells.
constexpr int64_t kWideCells = 64;

struct CellSpan {
    int64_t left, top, right, bottom; // cells, right and bottom exclusive
    int64_t Count() const { return (right - left) * (bottom - top); }
};

} // namespace

void ChildIndex::Build(const std::vector<Window*>& children)
{
    m_built = true;
    m_position.clear();
    m_entries.clear();
    m_wide.clear();
    m_area = TRect();
    const size_t n = children.size();
    m_position.reserve(n);
    for (size_t i = 0; i < n; ++i) {
        m_position.emplace(children[i], uint32_t(i));
        m_area = m_area.United(children[i]->rect);
    }
    m_takenBy.assign(n, 0);
    m_query = 0;
    if (m_area.IsEmpty()) {
        m_columns = m_rows = 0;
        m_cellStart.assign(1, 0);
        return;
    }
    // About one cell per child, never thinner than 16 pixels, and never more than a few cells
    // per child along either side (a long narrow strip of children).
    const int64_t w = int64_t(m_area.right) - m_area.left, h = int64_t(m_area.bottom) - m_area.top;
    const int64_t count = int64_t(std::max<size_t>(n, 1));
    int64_t cell = int64_t(std::ceil(std::sqrt(double(w) * double(h) / double(count))));
    cell = std::max<int64_t>({cell, 16, (std::max(w, h) + 4 * count - 1) / (4 * count)});
    m_cell = int32_t(std::min<int64_t>(cell, INT32_MAX));
    m_columns = int32_t((w + m_cell - 1) / m_cell);
    m_rows = int32_t((h + m_cell - 1) / m_cell);

    const auto spanOf = [this](const TRect& r) {
        return CellSpan {(int64_t(r.left) - m_area.left) / m_cell, (int64_t(r.top) - m_area.top) / m_cell,
            (int64_t(r.right) - 1 - m_area.left) / m_cell + 1,
            (int64_t(r.bottom) - 1 - m_area.top) / m_cell + 1};
    };
    // Counted first, then filled in position order, so each cell's positions come ascending.
    m_cellStart.assign(size_t(m_columns) * size_t(m_rows) + 1, 0);
    const auto eachCell = [this](const CellSpan& s, auto&& f) {
        for (int64_t y = s.top; y < s.bottom; ++y)
            for (int64_t x = s.left; x < s.right; ++x)
                f(size_t(y * m_columns + x));
    };
    for (size_t i = 0; i < n; ++i) {
        const TRect& r = children[i]->rect;
        if (r.IsEmpty())
            continue;
        const CellSpan s = spanOf(r);
        if (s.Count() > kWideCells)
            m_wide.push_back(uint32_t(i));
        else
            eachCell(s, [this](size_t c) { ++m_cellStart[c + 1]; });
    }
    for (size_t c = 1; c < m_cellStart.size(); ++c)
        m_cellStart[c] += m_cellStart[c - 1];
    m_entries.resize(m_cellStart.back());
    std::vector<uint32_t> fill(m_cellStart.begin(), m_cellStart.end() - 1);
    for (size_t i = 0; i < n; ++i) {
        const TRect& r = children[i]->rect;
        if (r.IsEmpty())
            continue;
        const CellSpan s = spanOf(r);
        if (s.Count() <= kWideCells)
            eachCell(s, [&](size_t c) { m_entries[fill[c]++] = uint32_t(i); });
    }
}

void ChildIndex::Take(const std::vector<Window*>& children, uint32_t position, const TRect& area)
{
    if (m_takenBy[position] == m_query)
        return;
    m_takenBy[position] = m_query;
    if (children[position]->rect.Intersects(area))
        m_found.push_back(position);
}

const std::vector<uint32_t>& ChildIndex::Query(
    const std::vector<Window*>& children, const TRect& area, size_t limit)
{
    if (!m_built || m_takenBy.size() != children.size())
        Build(children);
    m_found.clear();
    if (++m_query == 0) { // wrapped: no mark may look like this query's
        std::fill(m_takenBy.begin(), m_takenBy.end(), 0);
        m_query = 1;
    }
    for (uint32_t p : m_wide)
        if (p < limit)
            Take(children, p, area);
    const TRect within = area.Intersected(m_area);
    if (!within.IsEmpty()) {
        const int64_t x0 = (int64_t(within.left) - m_area.left) / m_cell;
        const int64_t x1 = (int64_t(within.right) - 1 - m_area.left) / m_cell;
        const int64_t y0 = (int64_t(within.top) - m_area.top) / m_cell;
        const int64_t y1 = (int64_t(within.bottom) - 1 - m_area.top) / m_cell;
        for (int64_t y = y0; y <= y1; ++y)
            for (int64_t x = x0; x <= x1; ++x) {
                const size_t c = size_t(y * m_columns + x);
                for (uint32_t e = m_cellStart[c]; e < m_cellStart[c + 1]; ++e) {
                    const uint32_t p = m_entries[e];
                    if (p >= limit)
                        break; // the rest lie further back
                    Take(children, p, area);
                }
            }
    }
    std::sort(m_found.begin(), m_found.end());
    return m_found;
}

size_t ChildIndex::PositionOf(const std::vector<Window*>& children, const Window* child)
{
    if (!m_built || m_takenBy.size() != children.size())
        Build(children);
    const auto it = m_position.find(child);
    return it == m_position.end() ? children.size() : it->second;
}

} // namespace zp::detail
