/*
 * Defines points, sizes and half-open rectangles for pixel geometry, all usable in constant
 * expressions. Each TRect mutating form assigns the result of its copying form back, so every
 * operation has one implementation. Intersected turns every empty result into the zero rectangle.
 * United and Contains treat an empty operand as absent.
 */
#pragma once
// Integer pixel geometry. Rectangles are half-open: left and top are inside, right and bottom
// are outside; a rectangle whose width or height is not positive is empty.

#include <algorithm>
#include <cstdint>

namespace zp {

struct TPoint {
    int32_t x = 0;
    int32_t y = 0;

    constexpr TPoint() = default;
    constexpr TPoint(int32_t ax, int32_t ay)
        : x(ax)
        , y(ay)
    {
    }

    constexpr TPoint Translated(int32_t dx, int32_t dy) const { return {x + dx, y + dy}; }
    constexpr TPoint operator+(TPoint o) const { return {x + o.x, y + o.y}; }
    constexpr TPoint operator-(TPoint o) const { return {x - o.x, y - o.y}; }
    constexpr TPoint& operator+=(TPoint o)
    {
        x += o.x;
        y += o.y;
        return *this;
    }
    constexpr TPoint& operator-=(TPoint o)
    {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    constexpr bool operator==(const TPoint&) const = default;
};

struct TSize {
    int32_t cx = 0;
    int32_t cy = 0;

    constexpr TSize() = default;
    constexpr TSize(int32_t w, int32_t h)
        : cx(w)
        , cy(h)
    {
    }
    constexpr bool operator==(const TSize&) const = default;
};

struct TRect {
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;
    int32_t bottom = 0;

    constexpr TRect() = default;
    constexpr TRect(int32_t l, int32_t t, int32_t r, int32_t b)
        : left(l)
        , top(t)
        , right(r)
        , bottom(b)
    {
    }
    constexpr TRect(TPoint topLeft, TPoint bottomRight)
        : left(topLeft.x)
        , top(topLeft.y)
        , right(bottomRight.x)
        , bottom(bottomRight.y)
    {
    }
    // FromSize(10, 20, 30, 40) is (10, 20, 40, 60).
    static constexpr TRect FromSize(int32_t x, int32_t y, int32_t w, int32_t h)
    {
        return {x, y, x + w, y + h};
    }

    constexpr int32_t Width() const { return right - left; }
    constexpr int32_t Height() const { return bottom - top; }
    constexpr TSize Size() const { return {Width(), Height()}; }
    constexpr TPoint TopLeft() const { return {left, top}; }
    constexpr TPoint BottomRight() const { return {right, bottom}; }
    // A zero-width rectangle is empty, and so is an inverted one (right < left).
    constexpr bool IsEmpty() const { return right <= left || bottom <= top; }
    constexpr bool Contains(TPoint p) const
    {
        // (0, 0, 10, 10) holds (9, 9) but not (10, 0).
        return p.x >= left && p.x < right && p.y >= top && p.y < bottom;
    }
    constexpr bool Contains(const TRect& r) const
    {
        // An empty r counts as contained even when its coordinates lie far outside.
        return r.IsEmpty() || (r.left >= left && r.right <= right && r.top >= top && r.bottom <= bottom);
    }
    // Touching rectangles do not intersect: (0, 0, 10, 10) and (10, 0, 20, 10) meet in an empty
    // strip.
    constexpr bool Intersects(const TRect& r) const { return !Intersected(r).IsEmpty(); }

    // Copying forms.
    constexpr TRect Translated(int32_t dx, int32_t dy) const
    {
        return {left + dx, top + dy, right + dx, bottom + dy};
    }
    constexpr TRect Translated(TPoint d) const { return Translated(d.x, d.y); }
    constexpr TRect Inflated(int32_t dx, int32_t dy) const
    {
        // A negative amount shrinks the rectangle and may leave it empty or inverted.
        return {left - dx, top - dy, right + dx, bottom + dy};
    }
    // The common part; empty rectangles come back as (0, 0, 0, 0) so that equality stays meaningful.
    constexpr TRect Intersected(const TRect& r) const
    {
        // (0, 0, 10, 10) with (5, 5, 20, 20) gives (5, 5, 10, 10).
        TRect out {std::max(left, r.left), std::max(top, r.top), std::min(right, r.right),
            std::min(bottom, r.bottom)};
        return out.IsEmpty() ? TRect {} : out;
    }
    // The smallest rectangle holding both; an empty operand does not count.
    constexpr TRect United(const TRect& r) const
    {
        if (r.IsEmpty())
            return *this;
        if (IsEmpty())
            return r;
        // (0, 0, 5, 5) with (10, 10, 20, 20) gives (0, 0, 20, 20), gap included.
        return {std::min(left, r.left), std::min(top, r.top), std::max(right, r.right),
            std::max(bottom, r.bottom)};
    }

    // Mutating forms.
    constexpr void Translate(int32_t dx, int32_t dy) { *this = Translated(dx, dy); }
    constexpr void Inflate(int32_t dx, int32_t dy) { *this = Inflated(dx, dy); }
    constexpr void Intersect(const TRect& r) { *this = Intersected(r); }
    constexpr void Unite(const TRect& r) { *this = United(r); }

    constexpr bool operator==(const TRect&) const = default;
};

} // namespace zp
