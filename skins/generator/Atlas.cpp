/*
 * Lays out the named rectangles of one picture and later paints them. Place sets each element at
 * the current x on the open shelf and moves to a new shelf when the element would pass the width.
 * It records the rectangle by name and queues the element's draw routine in order. Render replays
 * those routines, each clipped to its rectangle, and ToBmp converts the result to the picture's
 * kind.
 */
#include "skins/generator/Atlas.h"

#include <stdexcept>

namespace zp {

Atlas::Atlas(std::string fileName, PictureKind kind, int width, int height)
    : m_fileName(std::move(fileName))
    , m_kind(kind)
    , m_width(width)
    , m_fixedHeight(height)
{
}

Atlas::Atlas(std::string fileName, PictureKind kind, int width)
    : m_fileName(std::move(fileName))
    , m_kind(kind)
    , m_width(width)
{
}

// A fixed picture keeps its given height. A growing one ends at the bottom of its open shelf, and
// that shelf's height already includes the gap below it.
int Atlas::Height() const { return m_fixedHeight ? m_fixedHeight : m_y + m_shelf; }

TRect Atlas::Place(const std::string& name, int w, int h, DrawFn draw)
{
    if (m_rects.count(name))
        throw std::logic_error("atlas " + m_fileName + ": element placed twice: " + name);
    if (w > m_width)
        throw std::logic_error("atlas " + m_fileName + ": element wider than the picture: " + name);
    // With width 256, a 100x20 element lands at 0,0 and leaves m_x at 102 and m_shelf at 22. A
    // 160x10 element placed next would reach 262, so it opens a shelf at y 22, and Height()
    // becomes 34.
    if (m_x + w > m_width)
        NextShelf();
    TRect r = TRect::FromSize(m_x, m_y, w, h);
    m_x += w + kGap;
    m_shelf = std::max(m_shelf, h + kGap);
    m_rects[name] = r;
    m_draws.emplace_back(r, std::move(draw));
    return r;
}

void Atlas::PlaceStates(const std::string& base, const std::vector<std::string>& states, int w, int h,
    const std::function<void(cairo_t*, const TRect&, const std::string&)>& draw)
{
    // A row of states stays on one shelf, so a reviewer sees them side by side.
    const int total = int(states.size()) * (w + kGap);
    if (m_x > 0 && m_x + total > m_width)
        NextShelf();
    // The wrapper copies draw and the state name because it runs later, inside Render.
    for (const std::string& s : states)
        Place(base + "." + s, w, h, [draw, s](cairo_t* cr, const TRect& r) { draw(cr, r, s); });
}

void Atlas::Draw(DrawFn draw) { m_draws.emplace_back(TRect(0, 0, m_width, Height()), std::move(draw)); }

void Atlas::NextShelf()
{
    m_y += m_shelf;
    m_x = 0;
    m_shelf = 0;
}

TRect Atlas::Rect(const std::string& name) const
{
    auto it = m_rects.find(name);
    if (it == m_rects.end())
        throw std::logic_error("atlas " + m_fileName + ": no element " + name);
    return it->second;
}

SurfacePtr Atlas::Render() const
{
    // The surface has at least one row, so an atlas with nothing placed still gets one.
    SurfacePtr s = NewSurface(m_width, std::max(1, Height()));
    ContextPtr cr(cairo_create(s.get()));
    if (m_kind == PictureKind::Color24) {
        // Unused atlas space is a quiet grey, so the pictures compress well and read clearly.
        cairo_set_source_rgb(cr.get(), 0.5, 0.5, 0.5);
        cairo_paint(cr.get());
    }
    for (const auto& [r, draw] : m_draws) {
        // Saving and restoring around each clip keeps one routine's state, such as antialiasing
        // turned off, from reaching the next. Elements placed later paint over earlier ones.
        cairo_save(cr.get());
        cairo_rectangle(cr.get(), r.left, r.top, r.Width(), r.Height());
        cairo_clip(cr.get());
        draw(cr.get(), r);
        cairo_restore(cr.get());
    }
    return s;
}

BmpImage Atlas::ToBmp() const
{
    SurfacePtr s = Render();
    switch (m_kind) {
    case PictureKind::Color24:
        return ToBmp24(s.get());
    case PictureKind::Alpha24:
        return AlphaToGrey24(s.get());
    case PictureKind::Mask1:
        return AlphaToMask1(s.get());
    }
    return {};
}

} // namespace zp
