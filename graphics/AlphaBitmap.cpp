// TzpBitmap: storage, the process-wide list, pixel operations, assignment and drawing.
//
//   1. Instance list   which device contexts belong to a live TzpBitmap
//   2. Storage         SetSize, canvas, fills, single pixels
//   3. Alpha           detect, premultiply, clamp, colour key, alpha from grey
//   4. Assignment      to and from TzpBitmap and platform bitmaps
//   5. Drawing         pixels to pixels onto another TzpBitmap, else through the device context

#include "graphics/AlphaBitmap.h"

#include "platform/base/Exceptions.h"
#include "platform/gdi/PixelRows.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace zp {

// -------------------------------------------------------------------------------------------------
// 1. Instance list

namespace {

// Every TzpBitmap that has pixels. The user-interface thread is the only one drawing.
std::vector<TzpBitmap*>& Instances()
{
    static std::vector<TzpBitmap*> list;
    return list;
}

// The TzpBitmap whose canvas dc is, if any.
TzpBitmap* OwnerOf(const DC& dc)
{
    for (TzpBitmap* b : Instances())
        if (&b->Canvas() == &dc)
            return b;
    return nullptr;
}

uint32_t* Row32(Bitmap& b, int32_t y) { return reinterpret_cast<uint32_t*>(b.Scanline(y)); }
const uint32_t* Row32(const Bitmap& b, int32_t y) { return reinterpret_cast<const uint32_t*>(b.Scanline(y)); }

template<class Op> void ForEachPixel(Bitmap& b, Op&& op)
{
    uint32_t* p = reinterpret_cast<uint32_t*>(b.Bits().data());
    const size_t n = size_t(b.Width()) * size_t(b.Height());
    for (size_t i = 0; i < n; ++i)
        p[i] = op(p[i]);
}

} // namespace

void TzpBitmap::Register()
{
    if (!m_registered) {
        Instances().push_back(this);
        m_registered = true;
    }
}

void TzpBitmap::Unregister()
{
    if (m_registered) {
        auto& list = Instances();
        list.erase(std::remove(list.begin(), list.end(), this), list.end());
        m_registered = false;
    }
}

TzpBitmap::~TzpBitmap() { Unregister(); }

// -------------------------------------------------------------------------------------------------
// 2. Storage

void TzpBitmap::SetSize(int32_t width, int32_t height)
{
    width = width < 0 ? -width : width;
    height = height < 0 ? -height : height;
    if (width == 0 || height == 0 || (width == Width() && height == Height()))
        return;
    m_canvas.reset();
    m_pixels = Bitmap(0, 0, PixelFormat::Bgra32);
    Unregister();
    try {
        m_pixels = Bitmap(width, height, PixelFormat::Bgra32);
    } catch (const Exception&) {
        throw EOutOfResources("Can't allocate the DIB handle");
    }
    Register();
}

DC& TzpBitmap::Canvas()
{
    if (!m_canvas)
        m_canvas = std::make_unique<DC>(&m_pixels);
    return *m_canvas;
}

void TzpBitmap::Fill(uint32_t value)
{
    ForEachPixel(m_pixels, [value](uint32_t) { return value; });
}

void TzpBitmap::SetAlpha(uint8_t alpha)
{
    const uint32_t a = uint32_t(alpha) << 24;
    ForEachPixel(m_pixels, [a](uint32_t p) { return (p & 0x00FFFFFFu) | a; });
}

void TzpBitmap::FillRect(const TRect& r, uint32_t value)
{
    const TRect area = r.Intersected(m_pixels.Bounds());
    for (int32_t y = area.top; y < area.bottom; ++y) {
        uint32_t* p = Row32(m_pixels, y);
        for (int32_t x = area.left; x < area.right; ++x)
            p[x] = m_alphaBlend ? BlendPixel(value, p[x]) : value;
    }
}

uint32_t TzpBitmap::GetPixel(int32_t x, int32_t y) const
{
    if (x < 0 || y < 0 || x >= Width() || y >= Height())
        return 0;
    return Row32(m_pixels, y)[x];
}

void TzpBitmap::SetPixel(int32_t x, int32_t y, uint32_t value)
{
    if (x >= 0 && y >= 0 && x < Width() && y < Height())
        Row32(m_pixels, y)[x] = value;
}

// -------------------------------------------------------------------------------------------------
// 3. Alpha

void TzpBitmap::DetectAlpha()
{
    const uint32_t* p = reinterpret_cast<const uint32_t*>(m_pixels.Bits().data());
    const size_t n = size_t(Width()) * size_t(Height());
    m_alphaBlend = false;
    for (size_t i = 0; i < n; ++i) {
        const uint32_t a = p[i] >> 24;
        if (a != 0 && a != 255) {
            m_alphaBlend = true;
            return;
        }
    }
}

void TzpBitmap::Premultiply()
{
    ForEachPixel(m_pixels, [](uint32_t p) {
        const uint32_t a = p >> 24;
        return (a << 24) | (pixelrows::Div255(((p >> 16) & 0xFF) * a) << 16)
            | (pixelrows::Div255(((p >> 8) & 0xFF) * a) << 8) | pixelrows::Div255((p & 0xFF) * a);
    });
}

void TzpBitmap::ClampToAlpha()
{
    ForEachPixel(m_pixels, [](uint32_t p) {
        const uint32_t a = p >> 24;
        return (a << 24) | (std::min((p >> 16) & 0xFF, a) << 16) | (std::min((p >> 8) & 0xFF, a) << 8)
            | std::min(p & 0xFF, a);
    });
}

void TzpBitmap::ColorKey(TColor color)
{
    const TColor c = ColorToRGB(color);
    const int r = GetRValue(c), g = GetGValue(c), b = GetBValue(c);
    m_transparent = false;
    ForEachPixel(m_pixels, [&](uint32_t p) {
        const int pr = int((p >> 16) & 0xFF), pg = int((p >> 8) & 0xFF), pb = int(p & 0xFF);
        if (std::abs(pr - r) < 6 && std::abs(pg - g) < 6 && std::abs(pb - b) < 6)
            return kColorKey;
        return p;
    });
    m_transparent = true;
}

namespace {

void AlphaFromGreyOf(Bitmap& target, const Bitmap& mask)
{
    const size_t n = size_t(target.Width()) * size_t(target.Height());
    uint32_t* p = reinterpret_cast<uint32_t*>(target.Bits().data());
    const uint32_t* m = reinterpret_cast<const uint32_t*>(mask.Bits().data());
    for (size_t i = 0; i < n; ++i) {
        const uint32_t grey = (((m[i] >> 16) & 0xFF) + ((m[i] >> 8) & 0xFF) + (m[i] & 0xFF)) / 3;
        p[i] = (p[i] & 0x00FFFFFFu) | (grey << 24);
    }
}

} // namespace

void TzpBitmap::AlphaFromGrey(const TzpBitmap& mask)
{
    if (mask.Width() == Width() && mask.Height() == Height())
        AlphaFromGreyOf(m_pixels, mask.m_pixels);
}

void TzpBitmap::AlphaFromGreyPremultiplied(const TzpBitmap& mask)
{
    if (mask.Width() != Width() || mask.Height() != Height())
        return;
    AlphaFromGreyOf(m_pixels, mask.m_pixels);
    Premultiply();
}

// -------------------------------------------------------------------------------------------------
// 4. Assignment

void TzpBitmap::Assign(const TzpBitmap& other)
{
    if (&other == this)
        return;
    if (other.Empty()) {
        m_canvas.reset();
        m_pixels = Bitmap(0, 0, PixelFormat::Bgra32);
        Unregister();
    } else {
        SetSize(other.Width(), other.Height());
        std::memcpy(m_pixels.Bits().data(), other.m_pixels.Bits().data(), other.m_pixels.Bits().size());
    }
    m_name = other.m_name;
    m_alphaBlend = other.m_alphaBlend;
    m_transparent = other.m_transparent;
}

void TzpBitmap::Assign(const Bitmap& bitmap)
{
    if (bitmap.IsEmpty())
        return;
    SetSize(bitmap.Width(), bitmap.Height());
    if (bitmap.Format() == PixelFormat::Bgra32) {
        std::memcpy(m_pixels.Bits().data(), bitmap.Bits().data(), bitmap.Bits().size());
        DetectAlpha();
        return;
    }
    for (int32_t y = 0; y < Height(); ++y)
        pixelrows::Fetch(bitmap, y, 0, Width(), Row32(m_pixels, y));
    SetAlpha(255);
}

void TzpBitmap::AssignTo(Bitmap& target) const
{
    target = Bitmap(Width(), Height(), PixelFormat::Bgra32);
    if (Empty())
        return;
    DC dc(&target);
    Draw(dc, 0, 0);
}

// -------------------------------------------------------------------------------------------------
// 5. Drawing

void TzpBitmap::Draw(DC& dc, int32_t x, int32_t y) const
{
    Draw(dc, TRect::FromSize(x, y, Width(), Height()), m_pixels.Bounds());
}

void TzpBitmap::Draw(DC& dc, const TRect& dst, const TRect& src) const
{
    if (Empty() || dst.IsEmpty() || src.IsEmpty())
        return;
    DC& self = const_cast<TzpBitmap*>(this)->Canvas(); // the source is only read

    if (TzpBitmap* target = OwnerOf(dc); target && target != this) {
        // Pixels to pixels. Target pixels map back to source pixels by nearest pixel, so a
        // rectangle partly outside either bitmap keeps its scale.
        const TRect d = dst.Translated(dc.LogicalToDevice({0, 0}));
        const TRect area = d.Intersected(target->m_pixels.Bounds())
                               .Intersected(dc.GetClipBox().Translated(dc.LogicalToDevice({0, 0})));
        if (area.IsEmpty())
            return;
        const int64_t dw = d.Width(), dh = d.Height(), sw = src.Width(), sh = src.Height();
        const bool blend = m_alphaBlend, keyed = !blend && m_transparent;
        for (int32_t ty = area.top; ty < area.bottom; ++ty) {
            const int32_t sy = src.top + int32_t(int64_t(ty - d.top) * sh / dh);
            if (sy < 0 || sy >= Height())
                continue;
            const uint32_t* s = Row32(m_pixels, sy);
            uint32_t* t = Row32(target->m_pixels, ty);
            for (int32_t tx = area.left; tx < area.right; ++tx) {
                const int32_t sx = src.left + int32_t(int64_t(tx - d.left) * sw / dw);
                if (sx < 0 || sx >= Width())
                    continue;
                const uint32_t p = s[sx];
                if (blend)
                    t[tx] = BlendPixel(p, t[tx]);
                else if (keyed)
                    t[tx] = (p & 0x00FFFFFFu) == kColorKey ? t[tx] : (p | 0xFF000000u);
                else
                    t[tx] = p;
            }
        }
        return;
    }

    if (m_alphaBlend) {
        // The device's pixels under dst, blended here, copied back.
        TzpBitmap under(dst.Width(), dst.Height());
        under.Canvas().BitBlt(under.m_pixels.Bounds(), dc, dst.TopLeft());
        Draw(under.Canvas(), under.m_pixels.Bounds(), src);
        dc.BitBlt(dst, under.Canvas(), {0, 0});
        return;
    }
    if (m_transparent) {
        dc.TransparentBlt(dst, self, src, PixelToColor(kColorKey));
        return;
    }
    dc.StretchBlt(dst, self, src);
}

} // namespace zp
