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

// Marks the children a query has taken, so that one entered in several cells comes once. One
// count for all indexes: a child moved to another parent keeps its mark.
uint64_t g_query = 0;

bool Drop(std::vector<Window*>& list, const Window* w)
{
    const auto it = std::find(list.begin(), list.end(), w);
    if (it == list.end())
        return false;
    *it = list.back();
    list.pop_back();
    return true;
}

} // namespace

ChildIndex::Span ChildIndex::SpanOf(const TRect& r) const
{
    Span s;
    if (!m_area.Contains(r)) {
        s.wide = s.outside = true;
        return s;
    }
    s.left = (int64_t(r.left) - m_area.left) / m_cell;
    s.top = (int64_t(r.top) - m_area.top) / m_cell;
    s.right = (int64_t(r.right) - 1 - m_area.left) / m_cell + 1;
    s.bottom = (int64_t(r.bottom) - 1 - m_area.top) / m_cell + 1;
    s.wide = (s.right - s.left) * (s.bottom - s.top) > kWideCells;
    return s;
}

void ChildIndex::Enter(Window* child, const TRect& r)
{
    if (r.IsEmpty())
        return; // covers nothing
    ++m_count;
    const Span s = SpanOf(r);
    if (s.wide) {
        m_wide.push_back(child);
        // Children placed one by one beyond the grid (a form being filled): each query would
        // look at them all. A grid over where they are now is cheaper.
        if (s.outside && ++m_outside > 4 + m_builtCount / 16)
            m_built = false;
        return;
    }
    for (int64_t y = s.top; y < s.bottom; ++y)
        for (int64_t x = s.left; x < s.right; ++x)
            m_cells[size_t(y * m_columns + x)].push_back(child);
    if (m_count > 2 * m_builtCount + 16)
        m_built = false; // the cells grow crowded
}

void ChildIndex::Leave(Window* child, const TRect& r)
{
    if (r.IsEmpty())
        return;
    --m_count;
    const Span s = SpanOf(r);
    bool found = true;
    if (s.wide) {
        found = Drop(m_wide, child);
        m_outside -= s.outside && found;
    } else {
        for (int64_t y = s.top; y < s.bottom; ++y)
            for (int64_t x = s.left; x < s.right; ++x)
                found = Drop(m_cells[size_t(y * m_columns + x)], child) && found;
    }
    // Not where its rectangle says: the grid no longer knows where everything is. Built again
    // rather than risk naming a window that is gone.
    if (!found)
        m_built = false;
}

void ChildIndex::Added(Window* child)
{
    if (m_built)
        Enter(child, child->rect);
}

void ChildIndex::Removed(Window* child)
{
    if (m_built)
        Leave(child, child->rect);
}

void ChildIndex::Moved(Window* child, const TRect& oldRect)
{
    if (!m_built)
        return;
    Leave(child, oldRect);
    if (m_built)
        Enter(child, child->rect);
}

void ChildIndex::Build(const std::vector<Window*>& children)
{
    m_built = true;
    m_wide.clear();
    m_cells.clear();
    m_area = TRect();
    m_count = m_outside = 0;
    m_builtCount = children.size();
    for (const Window* c : children)
        m_area = m_area.United(c->rect);
    if (m_area.IsEmpty()) {
        m_columns = m_rows = 0;
        return;
    }
    // About one cell per child, never thinner than 16 pixels, and never more than a few cells
    // per child along either side (a long narrow strip of children).
    const int64_t w = int64_t(m_area.right) - m_area.left, h = int64_t(m_area.bottom) - m_area.top;
    const int64_t count = int64_t(std::max<size_t>(children.size(), 1));
    int64_t cell = int64_t(std::ceil(std::sqrt(double(w) * double(h) / double(count))));
    cell = std::max<int64_t>({cell, 16, (std::max(w, h) + 4 * count - 1) / (4 * count)});
    m_cell = int32_t(std::min<int64_t>(cell, INT32_MAX));
    m_columns = int32_t((w + m_cell - 1) / m_cell);
    m_rows = int32_t((h + m_cell - 1) / m_cell);
    m_cells.resize(size_t(m_columns) * size_t(m_rows));
    for (Window* c : children)
        Enter(c, c->rect);
    m_built = true; // entering every child is no reason to build again
}

void ChildIndex::Take(Window* child, const TRect& area, int64_t aboveKey)
{
    if (child->indexMark == g_query)
        return;
    child->indexMark = g_query;
    if (child->stackKey < aboveKey && child->rect.Intersects(area))
        m_found.push_back(child);
}

const std::vector<Window*>& ChildIndex::Query(
    const std::vector<Window*>& children, const TRect& area, int64_t aboveKey)
{
    if (!m_built)
        Build(children);
    m_found.clear();
    ++g_query;
    for (Window* c : m_wide)
        Take(c, area, aboveKey);
    const TRect within = area.Intersected(m_area);
    if (within.IsEmpty())
        return m_found;
    const Span s = SpanOf(within);
    for (int64_t y = s.top; y < s.bottom; ++y)
        for (int64_t x = s.left; x < s.right; ++x)
            for (Window* c : m_cells[size_t(y * m_columns + x)])
                Take(c, area, aboveKey);
    return m_found;
}

} // namespace zp::detail
