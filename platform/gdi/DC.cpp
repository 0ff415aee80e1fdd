// DC: state, clipping and every drawing primitive except text (Text.cpp, Font.cpp).
//
//   1. Clip boxes       the rectangles a primitive may write (target ∩ system clip ∩ clip region)
//   2. Row engine       raster operations, chunked fetch / combine / store, nearest-pixel tables
//   3. State            target, SaveDC / RestoreDC, origins, clip region calls, colours
//   4. Fills and lines  FillRect, FrameRect, Rectangle, FillRegion, LineTo, pixels
//   5. Copies           BitBlt, StretchBlt, TransparentBlt, AlphaBlend, BlendMask
//
// Pixels written by fills, lines and SetPixel on a 32-bit target carry alpha 0xFF. Copies between
// formats go through 32-bit B, G, R, A values (PixelRows.h): a Mono1 source reads 0 as black and
// 1 as white, a colour pixel written to a Mono1 target becomes 0 when black and 1 otherwise.
// Raster operations act on all 32 bits of a pixel, alpha included, like the window system's.

#include "platform/gdi/DC.h"

#include "platform/gdi/PixelRows.h"

#include <pixman.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace zp {

using pixelrows::Div255;

namespace {

// ---------------------------------------------------------------------------------------------
// 1. Clip boxes

// A rectangle far larger than any bitmap, standing for "no limit" in clip region arithmetic.
constexpr TRect kEverything {-(1 << 29), -(1 << 29), 1 << 29, 1 << 29};

bool IsSingleRect(const Region& r)
{
    return pixman_region32_n_rects(static_cast<pixman_region32_t*>(r.Native())) <= 1;
}

// The rectangles (absolute device coordinates) of area that a primitive may write. Without
// complex clip regions this is one rectangle and costs no allocation, which keeps small copies
// (tiling) cheap.
class ClipBoxes {
public:
    ClipBoxes(const Bitmap* target, const std::optional<Region>& systemClip,
        const std::optional<Region>& clip, TPoint viewportOrg, const TRect& area)
    {
        if (!target)
            return;
        TRect r = area.Intersected(target->Bounds());
        bool complexSystem = false, complexClip = false;
        if (systemClip) {
            if (IsSingleRect(*systemClip))
                r = r.Intersected(systemClip->Bounds());
            else
                complexSystem = true;
        }
        if (clip) {
            if (IsSingleRect(*clip))
                r = r.Intersected(clip->Bounds().Translated(viewportOrg));
            else
                complexClip = true;
        }
        if (r.IsEmpty())
            return;
        if (!complexSystem && !complexClip) {
            m_single = {r.left, r.top, r.right, r.bottom};
            m_boxes = &m_single;
            m_count = 1;
            return;
        }
        m_useRegion = true;
        pixman_region32_init_rect(&m_region, r.left, r.top, uint32_t(r.Width()), uint32_t(r.Height()));
        if (complexSystem)
            pixman_region32_intersect(
                &m_region, &m_region, static_cast<pixman_region32_t*>(systemClip->Native()));
        if (complexClip) {
            pixman_region32_translate(&m_region, -viewportOrg.x, -viewportOrg.y);
            pixman_region32_intersect(&m_region, &m_region, static_cast<pixman_region32_t*>(clip->Native()));
            pixman_region32_translate(&m_region, viewportOrg.x, viewportOrg.y);
        }
        int n = 0;
        m_boxes = pixman_region32_rectangles(&m_region, &n);
        m_count = n;
    }
    ClipBoxes(const ClipBoxes&) = delete;
    ClipBoxes& operator=(const ClipBoxes&) = delete;
    ~ClipBoxes()
    {
        if (m_useRegion)
            pixman_region32_fini(&m_region);
    }

    const pixman_box32_t* begin() const { return m_boxes; }
    const pixman_box32_t* end() const { return m_boxes + m_count; }
    bool Empty() const { return m_count == 0; }
    bool Contains(int32_t x, int32_t y) const
    {
        if (m_count == 0)
            return false;
        if (!m_useRegion)
            return x >= m_single.x1 && x < m_single.x2 && y >= m_single.y1 && y < m_single.y2;
        return pixman_region32_contains_point(const_cast<pixman_region32_t*>(&m_region), x, y, nullptr);
    }

private:
    pixman_box32_t m_single {};
    pixman_region32_t m_region;
    bool m_useRegion = false;
    const pixman_box32_t* m_boxes = nullptr;
    int m_count = 0;
};

// ---------------------------------------------------------------------------------------------
// 2. Row engine

constexpr int kChunk = 256; // pixels per pass of the generic row loops (stack buffers)

uint8_t RopIndex(uint32_t rop) { return uint8_t(rop >> 16); }
bool RopUsesSource(uint8_t i) { return ((i >> 2) ^ i) & 0x33; }
bool RopUsesDest(uint8_t i) { return ((i >> 1) ^ i) & 0x55; }
bool RopUsesPattern(uint8_t i) { return ((i >> 4) ^ i) & 0x0F; }

// dst[i] := rop(pattern, src[i], dst[i]) for any of the 256 ternary raster operations; bit k of
// the index is the result for pattern bit k>>2, source bit (k>>1)&1 and destination bit k&1.
void ApplyRop(uint8_t index, uint32_t pat, const uint32_t* src, uint32_t* dst, int n)
{
    switch (index) {
    case 0xCC:
        std::memcpy(dst, src, size_t(n) * 4);
        return;
    case 0xEE:
        for (int i = 0; i < n; ++i)
            dst[i] |= src[i];
        return;
    case 0x88:
        for (int i = 0; i < n; ++i)
            dst[i] &= src[i];
        return;
    case 0x66:
        for (int i = 0; i < n; ++i)
            dst[i] ^= src[i];
        return;
    case 0x33:
        for (int i = 0; i < n; ++i)
            dst[i] = ~src[i];
        return;
    case 0xF0:
        std::fill_n(dst, n, pat);
        return;
    case 0x55:
        for (int i = 0; i < n; ++i)
            dst[i] = ~dst[i];
        return;
    case 0x00:
        std::fill_n(dst, n, 0u);
        return;
    case 0xFF:
        std::fill_n(dst, n, 0xFFFFFFFFu);
        return;
    default:
        break;
    }
    for (int i = 0; i < n; ++i) {
        uint32_t s = src[i], d = dst[i], r = 0;
        for (int k = 0; k < 8; ++k)
            if (index & (1 << k))
                r |= ((k & 4) ? pat : ~pat) & ((k & 2) ? s : ~s) & ((k & 1) ? d : ~d);
        dst[i] = r;
    }
}

// Runs op over the pixels of box in chunks: src holds the source pixels for the chunk (from
// fetch), dst the target's pixels (when needDst) and receives the result.
template<class Fetch, class Op>
void RunBox(Bitmap& target, const pixman_box32_t& box, bool needDst, Fetch&& fetch, Op&& op)
{
    uint32_t src[kChunk], dst[kChunk];
    for (int32_t y = box.y1; y < box.y2; ++y)
        for (int32_t x = box.x1; x < box.x2; x += kChunk) {
            int n = std::min<int32_t>(kChunk, box.x2 - x);
            fetch(y, x, n, src);
            if (needDst)
                pixelrows::Fetch(target, y, x, n, dst);
            op(src, dst, n);
            pixelrows::Store(target, y, x, n, dst);
        }
}

// Blends colour into box of a target of Bytes bytes a pixel by the coverage starting at mask (the
// box's top-left), rows stride apart.
template<int Bytes>
void BlendCoverageInPlace(
    Bitmap& target, const pixman_box32_t& box, const uint8_t* mask, int32_t stride, uint32_t colour)
{
    if constexpr (Bytes == 4) {
        // Text over the controls' 32-bit images is most of it: two channels a word in 16-bit lanes.
        // c * k + o * (255 - k) + 127 stays under 2^16 in each lane, and (t + 1 + (t >> 8)) >> 8
        // equals t / 255 there, so every channel gets exactly Div255's value, without carries
        // between lanes. Full coverage is the colour itself.
        const uint32_t cRB = colour & 0x00FF00FFu, cGA = (colour >> 8) & 0x00FF00FFu;
        for (int32_t y = box.y1; y < box.y2; ++y, mask += stride) {
            uint32_t* out = reinterpret_cast<uint32_t*>(target.Scanline(y)) + box.x1;
            for (int32_t x = 0; x < box.x2 - box.x1; ++x) {
                const uint32_t k = mask[x];
                if (k == 0)
                    continue;
                if (k == 255) {
                    out[x] = colour;
                    continue;
                }
                const uint32_t inv = 255 - k, o = out[x];
                uint32_t rb = cRB * k + (o & 0x00FF00FFu) * inv + 0x007F007Fu;
                rb = ((rb + 0x00010001u + ((rb >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
                uint32_t ga = cGA * k + ((o >> 8) & 0x00FF00FFu) * inv + 0x007F007Fu;
                ga = (ga + 0x00010001u + ((ga >> 8) & 0x00FF00FFu)) & 0xFF00FF00u;
                out[x] = rb | ga;
            }
        }
        return;
    }
    uint32_t channel[4];
    for (int i = 0; i < 4; ++i)
        channel[i] = (colour >> (8 * i)) & 0xFF;
    for (int32_t y = box.y1; y < box.y2; ++y, mask += stride) {
        uint8_t* out = target.Scanline(y) + size_t(box.x1) * Bytes;
        for (int32_t x = 0; x < box.x2 - box.x1; ++x, out += Bytes) {
            const uint32_t k = mask[x];
            if (k == 0)
                continue;
            const uint32_t inv = 255 - k;
            for (int i = 0; i < Bytes; ++i)
                out[i] = uint8_t(Div255(channel[i] * k + out[i] * inv));
        }
    }
}

void FillBox(Bitmap& b, const pixman_box32_t& box, uint32_t px)
{
    const int32_t w = box.x2 - box.x1;
    switch (b.Format()) {
    case PixelFormat::Bgra32:
        for (int32_t y = box.y1; y < box.y2; ++y)
            std::fill_n(reinterpret_cast<uint32_t*>(b.Scanline(y)) + box.x1, w, px);
        break;
    case PixelFormat::Bgr24:
        for (int32_t y = box.y1; y < box.y2; ++y) {
            uint8_t* d = b.Scanline(y) + size_t(box.x1) * 3;
            for (int32_t x = 0; x < w; ++x, d += 3) {
                d[0] = uint8_t(px);
                d[1] = uint8_t(px >> 8);
                d[2] = uint8_t(px >> 16);
            }
        }
        break;
    case PixelFormat::Mono1: {
        uint32_t row[kChunk];
        std::fill_n(row, kChunk, px);
        for (int32_t y = box.y1; y < box.y2; ++y)
            for (int32_t x = box.x1; x < box.x2; x += kChunk)
                pixelrows::Store(b, y, x, std::min<int32_t>(kChunk, box.x2 - x), row);
        break;
    }
    }
}

// memcpy for rows of any length; short rows (tiles) are copied inline with fixed-size moves
// instead of a library call per row.
inline void CopyRow(uint8_t* d, const uint8_t* s, size_t n)
{
    if (n >= 128) {
        std::memcpy(d, s, n);
    } else if (n >= 16) {
        for (size_t i = 0; i + 16 <= n; i += 16)
            std::memcpy(d + i, s + i, 16);
        std::memcpy(d + n - 16, s + n - 16, 16); // overlapping tail
    } else if (n >= 8) {
        std::memcpy(d, s, 8);
        std::memcpy(d + n - 8, s + n - 8, 8);
    } else if (n >= 4) {
        std::memcpy(d, s, 4);
        std::memcpy(d + n - 4, s + n - 4, 4);
    } else {
        for (size_t i = 0; i < n; ++i)
            d[i] = s[i];
    }
}

uint32_t SolidPixel(TColor c) { return ColorToPixel(ColorToRGB(c) & 0xFFFFFF, 0xFF); }

// Nearest-pixel mapping of one axis: destination pixel i (0-based in the normalised destination)
// reads source pixel i * srcLen / dstLen (mirrored when exactly one extent is negative).
struct AxisMap {
    int32_t dstStart = 0, dstLen = 0, srcStart = 0, srcLen = 0;
    bool flip = false;

    AxisMap(int32_t dstPos, int32_t dstExt, int32_t srcPos, int32_t srcExt)
    {
        dstStart = dstExt < 0 ? dstPos + dstExt : dstPos;
        dstLen = std::abs(dstExt);
        srcStart = srcExt < 0 ? srcPos + srcExt : srcPos;
        srcLen = std::abs(srcExt);
        flip = (dstExt < 0) != (srcExt < 0);
    }

    // Narrows [lo, hi) (absolute destination coordinates) to the destination and then to the
    // pixels whose source lies inside [0, srcLimit); fills table with the source index of each.
    bool Build(int32_t& lo, int32_t& hi, int32_t srcLimit, std::vector<int32_t>& table) const
    {
        lo = std::max(lo, dstStart);
        hi = int32_t(std::min(int64_t(hi), int64_t(dstStart) + dstLen));
        if (lo >= hi)
            return false;
        const int32_t n = hi - lo;
        table.resize(size_t(n));
        // Incremental division: q = i * srcLen / dstLen without a division per pixel.
        const int64_t i0 = lo - dstStart;
        int64_t q = i0 * srcLen / dstLen, r = i0 * srcLen % dstLen;
        const int64_t qStep = srcLen / dstLen, rStep = srcLen % dstLen;
        for (int32_t k = 0; k < n; ++k) {
            table[size_t(k)] = int32_t(srcStart + (flip ? srcLen - 1 - q : q));
            q += qStep;
            r += rStep;
            if (r >= dstLen) {
                r -= dstLen;
                ++q;
            }
        }
        // The mapping is monotonic, so pixels without a source sit only at the ends.
        int32_t first = 0, last = n;
        while (first < last && (table[size_t(first)] < 0 || table[size_t(first)] >= srcLimit))
            ++first;
        while (last > first && (table[size_t(last - 1)] < 0 || table[size_t(last - 1)] >= srcLimit))
            --last;
        if (first >= last)
            return false;
        table.erase(table.begin() + last, table.end());
        table.erase(table.begin(), table.begin() + first);
        lo += first;
        hi = lo + (last - first);
        return true;
    }
};

// When source and target are the same bitmap, reads go to a copy of the source area so that
// overlapping copies (scrolling) read the original pixels.
class SourceView {
public:
    SourceView(const Bitmap* source, const Bitmap* target, TRect needed)
    {
        if (source != target) {
            m_bitmap = source;
            return;
        }
        needed = needed.Intersected(source->Bounds());
        m_copy = Bitmap(needed.Width(), needed.Height(), source->Format());
        uint32_t row[kChunk];
        for (int32_t y = 0; y < needed.Height(); ++y)
            for (int32_t x = 0; x < needed.Width(); x += kChunk) {
                int n = std::min<int32_t>(kChunk, needed.Width() - x);
                pixelrows::Fetch(*source, needed.top + y, needed.left + x, n, row);
                pixelrows::Store(m_copy, y, x, n, row);
            }
        m_bitmap = &m_copy;
        m_origin = needed.TopLeft();
    }
    SourceView(const SourceView&) = delete;
    SourceView& operator=(const SourceView&) = delete;

    const Bitmap& Pixels() const { return *m_bitmap; }
    // Position of the view's (0, 0) in the source bitmap.
    TPoint Origin() const { return m_origin; }

private:
    const Bitmap* m_bitmap = nullptr;
    Bitmap m_copy;
    TPoint m_origin;
};

// Source-over of one 32-bit pixel: a = srcAlpha * ca / 255; every channel (alpha included)
// becomes (src * ca + dst * (255 - a)) / 255, rounded once. With ca = 255 this is the
// premultiplied "src + dst * (255 - a) / 255".
inline uint32_t BlendPixel(uint32_t s, uint32_t d, uint32_t ca, bool perPixel)
{
    const uint32_t sa = perPixel ? (s >> 24) : 255;
    const uint32_t a = Div255(sa * ca);
    const uint32_t inv = 255 - a;
    uint32_t out = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        uint32_t sc = shift == 24 ? sa : (s >> shift) & 0xFF;
        uint32_t v = Div255(sc * ca + ((d >> shift) & 0xFF) * inv);
        out |= std::min<uint32_t>(v, 255) << shift;
    }
    return out;
}

} // namespace

// -------------------------------------------------------------------------------------------------
// 3. State

DC::DC() = default;
DC::DC(Bitmap* target)
    : m_target(target)
{
}
DC::~DC() = default;

Bitmap* DC::SelectBitmap(Bitmap* bitmap) { return std::exchange(m_target, bitmap); }

int DC::SaveDC()
{
    m_saved.push_back(m_state);
    return int(m_saved.size());
}

bool DC::RestoreDC(int level)
{
    const int count = int(m_saved.size());
    if (level < 0)
        level = count + 1 + level;
    if (level < 1 || level > count)
        return false;
    m_state = std::move(m_saved[size_t(level - 1)]);
    m_saved.resize(size_t(level - 1));
    return true;
}

TPoint DC::SetWindowOrg(TPoint org) { return std::exchange(m_state.windowOrg, org); }
TPoint DC::SetViewportOrg(TPoint org) { return std::exchange(m_state.viewportOrg, org); }

RegionKind DC::SelectClipRgn(const Region* region)
{
    if (region)
        m_state.clip = *region;
    else
        m_state.clip.reset();
    return EffectiveClip().Kind();
}

RegionKind DC::IntersectClipRect(const TRect& logical)
{
    Region r(logical.Translated(-m_state.windowOrg.x, -m_state.windowOrg.y));
    if (m_state.clip)
        m_state.clip->Intersect(r);
    else
        m_state.clip = std::move(r);
    return EffectiveClip().Kind();
}

RegionKind DC::ExcludeClipRect(const TRect& logical)
{
    Region r(logical.Translated(-m_state.windowOrg.x, -m_state.windowOrg.y));
    if (!m_state.clip)
        m_state.clip = Region(kEverything);
    m_state.clip->Subtract(r);
    return EffectiveClip().Kind();
}

RegionKind DC::OffsetClipRgn(int32_t dx, int32_t dy)
{
    if (m_state.clip)
        m_state.clip->Offset(dx, dy);
    return EffectiveClip().Kind();
}

Region DC::EffectiveClip() const
{
    if (!m_target)
        return Region();
    Region r(m_target->Bounds());
    if (m_systemClip)
        r.Intersect(*m_systemClip);
    if (m_state.clip)
        r.Intersect(m_state.clip->Offsetted(m_state.viewportOrg.x, m_state.viewportOrg.y));
    return r;
}

TRect DC::GetClipBox() const
{
    TRect box = EffectiveClip().Bounds();
    if (box.IsEmpty())
        return {};
    return box.Translated(m_state.windowOrg - m_state.viewportOrg);
}

bool DC::PtVisible(TPoint logical) const
{
    TPoint p = LogicalToDevice(logical);
    ClipBoxes boxes(
        m_target, m_systemClip, m_state.clip, m_state.viewportOrg, TRect(p.x, p.y, p.x + 1, p.y + 1));
    return !boxes.Empty();
}

TColor DC::SetTextColor(TColor c) { return std::exchange(m_state.textColor, c); }
TColor DC::SetBkColor(TColor c) { return std::exchange(m_state.bkColor, c); }
BkMode DC::SetBkMode(BkMode mode) { return std::exchange(m_state.bkMode, mode); }

// -------------------------------------------------------------------------------------------------
// 4. Fills and lines

void DC::FillRect(const TRect& r, TColor color)
{
    if (!m_target)
        return;
    const uint32_t px = SolidPixel(color);
    ClipBoxes boxes(m_target, m_systemClip, m_state.clip, m_state.viewportOrg,
        r.Translated(m_state.viewportOrg - m_state.windowOrg));
    for (const pixman_box32_t& b : boxes)
        FillBox(*m_target, b, px);
}

void DC::FrameRect(const TRect& r, TColor color)
{
    if (r.IsEmpty())
        return;
    FillRect({r.left, r.top, r.right, r.top + 1}, color);
    FillRect({r.left, r.bottom - 1, r.right, r.bottom}, color);
    FillRect({r.left, r.top + 1, r.left + 1, r.bottom - 1}, color);
    FillRect({r.right - 1, r.top + 1, r.right, r.bottom - 1}, color);
}

void DC::Rectangle(const TRect& r)
{
    if (r.IsEmpty())
        return;
    const Pen& pen = m_state.pen;
    TRect inner = r;
    if (pen.style == PenStyle::Solid) {
        const int32_t w = std::max(pen.width, 1);
        inner = r.Inflated(-w, -w);
        FillRect({r.left, r.top, r.right, std::min(r.top + w, r.bottom)}, pen.color);
        FillRect({r.left, std::max(r.bottom - w, r.top), r.right, r.bottom}, pen.color);
        FillRect({r.left, r.top + w, std::min(r.left + w, r.right), r.bottom - w}, pen.color);
        FillRect({std::max(r.right - w, r.left), r.top + w, r.right, r.bottom - w}, pen.color);
    } else if (pen.style != PenStyle::Clear) {
        inner = r.Inflated(-1, -1);
        const TPoint corners[] = {{r.left, r.top}, {r.right - 1, r.top}, {r.right - 1, r.bottom - 1},
            {r.left, r.bottom - 1}, {r.left, r.top}};
        Polyline(corners);
    }
    if (m_state.brush.style != BrushStyle::Clear && !inner.IsEmpty())
        FillRect(inner, m_state.brush.color);
}

void DC::FillRegion(const Region& logical, TColor color)
{
    if (!m_target)
        return;
    const TPoint d = m_state.viewportOrg - m_state.windowOrg;
    Region device = logical.Offsetted(d.x, d.y);
    device.Intersect(EffectiveClip());
    const uint32_t px = SolidPixel(color);
    int n = 0;
    const pixman_box32_t* b
        = pixman_region32_rectangles(static_cast<pixman_region32_t*>(device.Native()), &n);
    for (int i = 0; i < n; ++i)
        FillBox(*m_target, b[i], px);
}

void DC::MoveTo(TPoint p) { m_state.penPos = p; }

void DC::LineTo(TPoint p)
{
    const TPoint from = m_state.penPos;
    m_state.penPos = p;
    const Pen& pen = m_state.pen;
    if (!m_target || pen.style == PenStyle::Clear || from == p)
        return;

    const TPoint a = LogicalToDevice(from), b = LogicalToDevice(p);
    const int32_t w = std::max(pen.width, 1);
    const int32_t before = w / 2, after = w - w / 2; // a wide pen is a w x w square at each point
    TRect area(std::min(a.x, b.x) - before, std::min(a.y, b.y) - before, std::max(a.x, b.x) + after,
        std::max(a.y, b.y) + after);
    ClipBoxes clip(m_target, m_systemClip, m_state.clip, m_state.viewportOrg, area);
    if (clip.Empty())
        return;
    const uint32_t px = SolidPixel(pen.color);
    // Dash: 6 on, 2 off; Dot: every other pixel (as focus rectangles want).
    const int period = pen.style == PenStyle::Dash ? 8 : pen.style == PenStyle::Dot ? 2 : 1;
    const int on = pen.style == PenStyle::Dash ? 6 : 1;

    auto plot = [&](int32_t x, int32_t y) {
        if (w == 1) {
            if (clip.Contains(x, y))
                pixelrows::Store(*m_target, y, x, 1, &px);
            return;
        }
        for (int32_t yy = y - before; yy < y + after; ++yy)
            for (int32_t xx = x - before; xx < x + after; ++xx)
                if (clip.Contains(xx, yy))
                    pixelrows::Store(*m_target, yy, xx, 1, &px);
    };

    // Bresenham over the major axis; the end point is left out.
    const int64_t dx = std::abs(int64_t(b.x) - a.x), dy = std::abs(int64_t(b.y) - a.y);
    const int32_t sx = a.x < b.x ? 1 : -1, sy = a.y < b.y ? 1 : -1;
    const int64_t steps = std::max(dx, dy);
    int64_t err = (dx > dy ? dx : -dy) / 2;
    int32_t x = a.x, y = a.y;
    for (int64_t i = 0; i < steps; ++i) {
        if (i % period < on)
            plot(x, y);
        const int64_t e2 = err;
        if (e2 > -dx) {
            err -= dy;
            x += sx;
        }
        if (e2 < dy) {
            err += dx;
            y += sy;
        }
    }
}

void DC::Polyline(std::span<const TPoint> points)
{
    if (points.size() < 2)
        return;
    const TPoint saved = m_state.penPos; // Polyline neither uses nor moves the current position
    m_state.penPos = points[0];
    for (size_t i = 1; i < points.size(); ++i)
        LineTo(points[i]);
    m_state.penPos = saved;
}

void DC::SetPixel(TPoint p, TColor color)
{
    const TPoint d = LogicalToDevice(p);
    ClipBoxes clip(
        m_target, m_systemClip, m_state.clip, m_state.viewportOrg, TRect(d.x, d.y, d.x + 1, d.y + 1));
    if (clip.Empty())
        return;
    const uint32_t px = SolidPixel(color);
    pixelrows::Store(*m_target, d.y, d.x, 1, &px);
}

TColor DC::GetPixel(TPoint p) const
{
    const TPoint d = LogicalToDevice(p);
    if (!m_target || !m_target->Bounds().Contains(d))
        return clNone;
    return m_target->GetPixel(d.x, d.y);
}

// -------------------------------------------------------------------------------------------------
// 5. Copies

void DC::BitBlt(const TRect& dst, const DC& src, TPoint srcPos, RasterOp rop)
{
    if (!m_target || dst.IsEmpty())
        return;
    const uint8_t index = RopIndex(rop);
    const bool useSrc = RopUsesSource(index);
    const Bitmap* sb = src.SelectedBitmap();
    if (useSrc && !sb)
        return;
    if (RopUsesPattern(index) && m_state.brush.style == BrushStyle::Clear)
        return;

    const TRect dstDev = dst.Translated(m_state.viewportOrg - m_state.windowOrg);
    TRect area = dstDev;
    TPoint delta; // source device point = destination device point + delta
    if (useSrc) {
        const TPoint srcDev = src.LogicalToDevice(srcPos);
        delta = srcDev - dstDev.TopLeft();
        // Only the part whose source exists is drawn.
        area = area.Intersected(sb->Bounds().Translated(-delta.x, -delta.y));
    }
    ClipBoxes boxes(m_target, m_systemClip, m_state.clip, m_state.viewportOrg, area);
    if (boxes.Empty())
        return;

    if (!useSrc) {
        const uint32_t pat = SolidPixel(m_state.brush.color);
        for (const pixman_box32_t& b : boxes)
            RunBox(
                *m_target, b, RopUsesDest(index), [](int32_t, int32_t, int, uint32_t*) {},
                [&](const uint32_t* s, uint32_t* d, int n) { ApplyRop(index, pat, s, d, n); });
        return;
    }

    const PixelFormat tf = m_target->Format();
    if (index == 0xCC && sb != m_target && sb->Format() == tf && tf != PixelFormat::Mono1) {
        // Same format: a row copy per clip box row. Kept free of any set-up beyond the clip, as
        // tiling calls this thousands of times per frame with tiny rectangles.
        const size_t bpp = tf == PixelFormat::Bgra32 ? 4 : 3;
        const ptrdiff_t sStride = sb->Stride(), dStride = m_target->Stride();
        for (const pixman_box32_t& b : boxes) {
            const size_t bytes = size_t(b.x2 - b.x1) * bpp;
            const uint8_t* s = sb->Scanline(b.y1 + delta.y) + size_t(b.x1 + delta.x) * bpp;
            uint8_t* d = m_target->Scanline(b.y1) + size_t(b.x1) * bpp;
            for (int32_t y = b.y1; y < b.y2; ++y, s += sStride, d += dStride)
                CopyRow(d, s, bytes);
        }
        return;
    }

    const SourceView view(sb, m_target, area.Translated(delta));
    const Bitmap& source = view.Pixels();
    delta -= view.Origin();
    Bitmap& target = *m_target;
    const PixelFormat sf = source.Format();

    if (index == 0xCC && (tf == PixelFormat::Bgra32 || sf == PixelFormat::Bgra32)) {
        // One side is 32-bit: convert straight between the rows.
        for (const pixman_box32_t& b : boxes)
            for (int32_t y = b.y1; y < b.y2; ++y) {
                if (tf == PixelFormat::Bgra32)
                    pixelrows::Fetch(source, y + delta.y, b.x1 + delta.x, b.x2 - b.x1,
                        reinterpret_cast<uint32_t*>(target.Scanline(y)) + b.x1);
                else
                    pixelrows::Store(target, y, b.x1, b.x2 - b.x1,
                        reinterpret_cast<const uint32_t*>(source.Scanline(y + delta.y)) + b.x1 + delta.x);
            }
        return;
    }
    const uint32_t pat = SolidPixel(m_state.brush.color);
    for (const pixman_box32_t& b : boxes)
        RunBox(
            target, b, RopUsesDest(index),
            [&](int32_t y, int32_t x, int n, uint32_t* out) {
                pixelrows::Fetch(source, y + delta.y, x + delta.x, n, out);
            },
            [&](const uint32_t* s, uint32_t* d, int n) { ApplyRop(index, pat, s, d, n); });
}

void DC::StretchBlt(const TRect& dst, const DC& src, const TRect& srcRect, RasterOp rop)
{
    const uint8_t index = RopIndex(rop);
    if (!RopUsesSource(index)) {
        BitBlt(TRect(std::min(dst.left, dst.right), std::min(dst.top, dst.bottom),
                   std::max(dst.left, dst.right), std::max(dst.top, dst.bottom)),
            src, {}, rop);
        return;
    }
    const Bitmap* sb = src.SelectedBitmap();
    if (!m_target || !sb || dst.Width() == 0 || dst.Height() == 0 || srcRect.Width() == 0
        || srcRect.Height() == 0)
        return;

    const TPoint dOff = m_state.viewportOrg - m_state.windowOrg;
    const TPoint sOff = src.ViewportOrg() - src.WindowOrg();
    const AxisMap mx(dst.left + dOff.x, dst.Width(), srcRect.left + sOff.x, srcRect.Width());
    const AxisMap my(dst.top + dOff.y, dst.Height(), srcRect.top + sOff.y, srcRect.Height());

    // The destination columns and rows worth mapping: the target ∩ the clip's extent.
    const TRect limit = EffectiveClip().Bounds();
    int32_t x0 = limit.left, x1 = limit.right, y0 = limit.top, y1 = limit.bottom;
    std::vector<int32_t> cols, rows;
    if (limit.IsEmpty() || !mx.Build(x0, x1, sb->Width(), cols) || !my.Build(y0, y1, sb->Height(), rows))
        return;
    ClipBoxes boxes(m_target, m_systemClip, m_state.clip, m_state.viewportOrg, TRect(x0, y0, x1, y1));
    if (boxes.Empty())
        return;

    // Source area actually read, for the same-bitmap case.
    auto [cMin, cMax] = std::minmax_element(cols.begin(), cols.end());
    auto [rMin, rMax] = std::minmax_element(rows.begin(), rows.end());
    const SourceView view(sb, m_target, TRect(*cMin, *rMin, *cMax + 1, *rMax + 1));
    const Bitmap& source = view.Pixels();
    if (view.Origin() != TPoint()) {
        for (int32_t& c : cols)
            c -= view.Origin().x;
        for (int32_t& r : rows)
            r -= view.Origin().y;
    }
    Bitmap& target = *m_target;

    if (index == 0xCC && target.Format() == PixelFormat::Bgra32) {
        // The fast path: convert each distinct source row once, straight into the target, and
        // repeat it with memcpy; columns taken one to one are a plain row conversion.
        for (const pixman_box32_t& b : boxes) {
            const int32_t w = b.x2 - b.x1;
            const int32_t* c = cols.data() + (b.x1 - x0);
            const bool oneToOne = c[w - 1] - c[0] == w - 1 && std::is_sorted(c, c + w)
                && std::adjacent_find(c, c + w) == c + w;
            int32_t prevRow = -1;
            const uint32_t* prev = nullptr;
            for (int32_t y = b.y1; y < b.y2; ++y) {
                const int32_t sy = rows[size_t(y - y0)];
                uint32_t* d = reinterpret_cast<uint32_t*>(target.Scanline(y)) + b.x1;
                if (sy == prevRow)
                    std::memcpy(d, prev, size_t(w) * 4);
                else if (oneToOne)
                    pixelrows::Fetch(source, sy, c[0], w, d);
                else
                    pixelrows::Gather(source, sy, c, w, d);
                prevRow = sy;
                prev = d;
            }
        }
        return;
    }

    const uint32_t pat = SolidPixel(m_state.brush.color);
    const bool needDst = RopUsesDest(index);
    for (const pixman_box32_t& b : boxes)
        RunBox(
            target, b, needDst,
            [&](int32_t y, int32_t x, int n, uint32_t* out) {
                pixelrows::Gather(source, rows[size_t(y - y0)], cols.data() + (x - x0), n, out);
            },
            [&](const uint32_t* s, uint32_t* d, int n) { ApplyRop(index, pat, s, d, n); });
}

namespace {

// Shared by TransparentBlt and AlphaBlend: a stretched walk with a per-chunk combine.
template<class Op>
void StretchCombine(Bitmap* target, const std::optional<Region>& systemClip,
    const std::optional<Region>& clip, TPoint viewportOrg, const Region& effective, const TRect& dstDev,
    const Bitmap* sb, const TRect& srcDev, Op&& op)
{
    if (!target || !sb || dstDev.Width() == 0 || dstDev.Height() == 0 || srcDev.Width() == 0
        || srcDev.Height() == 0)
        return;
    const AxisMap mx(dstDev.left, dstDev.Width(), srcDev.left, srcDev.Width());
    const AxisMap my(dstDev.top, dstDev.Height(), srcDev.top, srcDev.Height());
    const TRect limit = effective.Bounds();
    int32_t x0 = limit.left, x1 = limit.right, y0 = limit.top, y1 = limit.bottom;
    std::vector<int32_t> cols, rows;
    if (limit.IsEmpty() || !mx.Build(x0, x1, sb->Width(), cols) || !my.Build(y0, y1, sb->Height(), rows))
        return;
    ClipBoxes boxes(target, systemClip, clip, viewportOrg, TRect(x0, y0, x1, y1));
    if (boxes.Empty())
        return;
    auto [cMin, cMax] = std::minmax_element(cols.begin(), cols.end());
    auto [rMin, rMax] = std::minmax_element(rows.begin(), rows.end());
    const SourceView view(sb, target, TRect(*cMin, *rMin, *cMax + 1, *rMax + 1));
    for (int32_t& c : cols)
        c -= view.Origin().x;
    for (int32_t& r : rows)
        r -= view.Origin().y;
    for (const pixman_box32_t& b : boxes)
        RunBox(
            *target, b, true,
            [&](int32_t y, int32_t x, int n, uint32_t* out) {
                pixelrows::Gather(view.Pixels(), rows[size_t(y - y0)], cols.data() + (x - x0), n, out);
            },
            op);
}

} // namespace

void DC::TransparentBlt(const TRect& dst, const DC& src, const TRect& srcRect, TColor colorKey)
{
    const uint32_t key = SolidPixel(colorKey) & 0x00FFFFFFu;
    const TPoint dOff = m_state.viewportOrg - m_state.windowOrg;
    const TPoint sOff = src.ViewportOrg() - src.WindowOrg();
    StretchCombine(m_target, m_systemClip, m_state.clip, m_state.viewportOrg, EffectiveClip(),
        dst.Translated(dOff), src.SelectedBitmap(), srcRect.Translated(sOff),
        [key](const uint32_t* s, uint32_t* d, int n) {
            for (int i = 0; i < n; ++i)
                if ((s[i] & 0x00FFFFFFu) != key)
                    d[i] = s[i];
        });
}

void DC::AlphaBlend(
    const TRect& dst, const DC& src, const TRect& srcRect, uint8_t constantAlpha, bool perPixelAlpha)
{
    const Bitmap* sb = src.SelectedBitmap();
    // Only a 32-bit source has an alpha of its own.
    const bool perPixel = perPixelAlpha && sb && sb->Format() == PixelFormat::Bgra32;
    const uint32_t ca = constantAlpha;
    if (ca == 0 && !perPixel)
        return;
    const TPoint dOff = m_state.viewportOrg - m_state.windowOrg;
    const TPoint sOff = src.ViewportOrg() - src.WindowOrg();
    StretchCombine(m_target, m_systemClip, m_state.clip, m_state.viewportOrg, EffectiveClip(),
        dst.Translated(dOff), sb, srcRect.Translated(sOff),
        [ca, perPixel](const uint32_t* s, uint32_t* d, int n) {
            for (int i = 0; i < n; ++i)
                d[i] = BlendPixel(s[i], d[i], ca, perPixel);
        });
}

void DC::DrawBitmap(TPoint p, const Bitmap& bitmap)
{
    DC source(const_cast<Bitmap*>(&bitmap)); // only read
    BitBlt(TRect::FromSize(p.x, p.y, bitmap.Width(), bitmap.Height()), source, {0, 0}, SRCCOPY);
}

void DC::StretchDrawBitmap(const TRect& dst, const Bitmap& bitmap)
{
    DC source(const_cast<Bitmap*>(&bitmap)); // only read
    StretchBlt(dst, source, bitmap.Bounds(), SRCCOPY);
}

void DC::BlendMask(
    TPoint p, const uint8_t* coverage, int32_t width, int32_t height, int32_t stride, TColor color)
{
    if (!m_target || !coverage || width <= 0 || height <= 0)
        return;
    const TPoint d = LogicalToDevice(p);
    ClipBoxes boxes(
        m_target, m_systemClip, m_state.clip, m_state.viewportOrg, TRect::FromSize(d.x, d.y, width, height));
    const uint32_t c = SolidPixel(color);
    // Text is most of what gets blended: 32- and 24-bit targets are blended in place, skipping the
    // empty coverage between glyphs. Same arithmetic as the general path below.
    if (m_target->Format() == PixelFormat::Bgra32) {
        for (const pixman_box32_t& b : boxes)
            BlendCoverageInPlace<4>(
                *m_target, b, coverage + size_t(b.y1 - d.y) * size_t(stride) + size_t(b.x1 - d.x), stride, c);
        return;
    }
    if (m_target->Format() == PixelFormat::Bgr24) {
        for (const pixman_box32_t& b : boxes)
            BlendCoverageInPlace<3>(
                *m_target, b, coverage + size_t(b.y1 - d.y) * size_t(stride) + size_t(b.x1 - d.x), stride, c);
        return;
    }
    for (const pixman_box32_t& b : boxes)
        RunBox(
            *m_target, b, true,
            [&](int32_t y, int32_t x, int n, uint32_t* out) {
                const uint8_t* m = coverage + size_t(y - d.y) * size_t(stride) + size_t(x - d.x);
                for (int i = 0; i < n; ++i)
                    out[i] = m[i];
            },
            [c](const uint32_t* cov, uint32_t* dst, int n) {
                for (int i = 0; i < n; ++i) {
                    const uint32_t k = cov[i];
                    if (k == 0)
                        continue;
                    const uint32_t inv = 255 - k;
                    uint32_t out = 0;
                    for (int shift = 0; shift < 32; shift += 8)
                        out |= Div255(((c >> shift) & 0xFF) * k + ((dst[i] >> shift) & 0xFF) * inv) << shift;
                    dst[i] = out;
                }
            });
}

} // namespace zp
