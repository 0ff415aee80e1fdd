#pragma once
// Which children of a window reach into a rectangle, without looking at every child: a grid over
// the children's rectangles (the parent's client coordinates), built when first asked after the
// children changed. A form of a few hundred controls asks once per painted control, and a pass
// over all siblings each time would make painting the form quadratic in its controls.
// Private to platform/win.

#include "platform/base/Geometry.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace zp::detail {

struct Window;

class ChildIndex {
public:
    // Fewer children than this are scanned in a line: building a grid would cost more.
    static constexpr size_t kMinChildren = 24;

    // The children list changed (a child added, removed or restacked) or a child's rectangle did.
    void Invalidate() { m_built = false; }

    // The positions in children (front first) of the children before limit whose rectangle
    // intersects area, ascending. Visibility and window regions are left to the caller.
    const std::vector<uint32_t>& Query(const std::vector<Window*>& children, const TRect& area, size_t limit);
    // The position of child in children, or children.size() when it is not there.
    size_t PositionOf(const std::vector<Window*>& children, const Window* child);

private:
    void Build(const std::vector<Window*>& children);
    void Take(const std::vector<Window*>& children, uint32_t position, const TRect& area);

    bool m_built = false;
    TRect m_area; // the children's rectangles together
    int32_t m_cell = 1; // cell size in pixels
    int32_t m_columns = 0, m_rows = 0;
    // Cell c holds m_entries[m_cellStart[c] .. m_cellStart[c + 1]), positions ascending.
    std::vector<uint32_t> m_cellStart;
    std::vector<uint32_t> m_entries;
    // Children spanning too many cells to be entered in each: looked at on every query.
    std::vector<uint32_t> m_wide;
    std::unordered_map<const Window*, uint32_t> m_position;
    // The query's answer, and the query a position was last taken by (so no child comes twice).
    std::vector<uint32_t> m_found;
    std::vector<uint32_t> m_takenBy;
    uint32_t m_query = 0;
};

} // namespace zp::detail
