#pragma once
// Which children of a window reach into a rectangle, without looking at every child: a grid over
// the children's rectangles (the parent's client coordinates). A form of a few hundred controls
// asks once per painted control and once per placed window, and a pass over all siblings each
// time would make painting and arranging the form quadratic in its controls.
//
// The grid is built when first asked and then kept in step with the children: one that joins,
// leaves or moves changes only its own cells, and restacking changes nothing, since the z-order is
// read from the children's stacking keys. Private to platform/win.

#include "platform/base/Geometry.h"

#include <cstdint>
#include <vector>

namespace zp::detail {

struct Window;

class ChildIndex {
public:
    // Fewer children than this are scanned in a line: keeping a grid would cost more.
    static constexpr size_t kMinChildren = 24;

    // Forgets the grid; it is built again when next asked.
    void Invalidate() { m_built = false; }
    // child joined the children list (its stacking key given), left it, or took a new rectangle.
    void Added(Window* child);
    void Removed(Window* child);
    void Moved(Window* child, const TRect& oldRect);

    // The children whose stacking key is below aboveKey (those in front of the child holding that
    // key; INT64_MAX for all of them) and whose rectangle intersects area, in no particular
    // order. Visibility and window regions are left to the caller.
    const std::vector<Window*>& Query(
        const std::vector<Window*>& children, const TRect& area, int64_t aboveKey);

private:
    struct Span {
        int64_t left = 0, top = 0, right = 0, bottom = 0; // cells, right and bottom exclusive
        bool wide = false; // kept aside, not in the cells
        bool outside = false; // wide because it reaches outside the built area
    };
    void Build(const std::vector<Window*>& children);
    Span SpanOf(const TRect& r) const;
    void Enter(Window* child, const TRect& r);
    void Leave(Window* child, const TRect& r);
    void Take(Window* child, const TRect& area, int64_t aboveKey);

    bool m_built = false;
    TRect m_area; // the children's rectangles together when built
    int32_t m_cell = 1; // cell size in pixels
    int32_t m_columns = 0, m_rows = 0;
    size_t m_builtCount = 0, m_count = 0; // children in the grid when built, and now
    size_t m_outside = 0; // children reaching outside the built area
    std::vector<std::vector<Window*>> m_cells; // row by row
    // Children spanning too many cells, or reaching outside the built area: looked at on every
    // query. Too many of the latter and the grid is built again.
    std::vector<Window*> m_wide;
    std::vector<Window*> m_found; // the last query's answer
};

} // namespace zp::detail
