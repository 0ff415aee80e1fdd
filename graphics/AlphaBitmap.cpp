// TzpBitmap: storage, the process-wide list, pixel operations, assignment and drawing.
//
//   1. Instance list   which device contexts belong to a live TzpBitmap
//   2. Storage         SetSize, canvas, fills, single pixels
//   3. Alpha           detect, premultiply, clamp, colour key, alpha from grey
//   4. Assignment      to and from TzpBitmap and platform bitmaps
//   5. Drawing         pixels to pixels onto another TzpBitmap, else through the device context

#include "graphics/AlphaBitmap.h"

#include "platform/base/CpuFeatures.h"
#include "platform/base/Exceptions.h"
#include "platform/gdi/PixelRows.h"

#include <algorithm>
#include <cstring>
#include <vector>
#if defined(__x86_64__)
#include <immintrin.h>
#endif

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
    uint32_t* p = reinterpret_cast<uint32_t*>(m_pixels.Bits().data());
    const size_t n = size_t(Width()) * size_t(Height());
    size_t i = 0;
#if defined(__SSE2__)
    // Four pixels at a time: each channel byte is lowered to its pixel's alpha byte, which is
    // spread over the three colour bytes (the alpha byte itself meets 0xFF and stays).
    const __m128i alphaByte = _mm_set1_epi32(int32_t(0xFF000000u));
    for (; i + 4 <= n; i += 4) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
        const __m128i a = _mm_srli_epi32(v, 24);
        const __m128i spread = _mm_or_si128(_mm_or_si128(a, _mm_slli_epi32(a, 8)), _mm_slli_epi32(a, 16));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(p + i), _mm_min_epu8(v, _mm_or_si128(spread, alphaByte)));
    }
#endif
    for (; i < n; ++i) {
        const uint32_t v = p[i], a = v >> 24;
        p[i] = (a << 24) | (std::min((v >> 16) & 0xFF, a) << 16) | (std::min((v >> 8) & 0xFF, a) << 8)
            | std::min(v & 0xFF, a);
    }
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
    } else if (other.Width() != Width() || other.Height() != Height()) {
        // A copy of the pixels, not a cleared bitmap filled after: no pass over memory that is
        // overwritten at once.
        m_canvas.reset();
        Unregister();
        m_pixels = other.m_pixels;
        Register();
    } else {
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

namespace {

// Blends n source pixels over n target pixels, each as BlendPixel does, four at a time with
// SSE2: (a s + (256 - a) t) div 256 = t + floor(a (s - t) / 256), and with d = s - t the product
// (128 d) (2 a) fits 16-bit lanes, so one signed high multiply gives floor(a d / 256) exactly.
#if defined(__x86_64__) && defined(__GNUC__)
// The same eight pixels at a time where the processor has AVX2 (chosen once at run time).
__attribute__((target("avx2"))) size_t BlendRowAvx2(const uint32_t* s, uint32_t* t, size_t n)
{
    const __m256i zero = _mm256_setzero_si256(), opaque = _mm256_set1_epi32(int32_t(0xFF000000u));
    size_t i = 0;
    for (; i + 8 <= n; i += 8) {
        const __m256i sv = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s + i));
        const __m256i alpha = _mm256_and_si256(sv, opaque);
        const __m256i isOpaque = _mm256_cmpeq_epi32(alpha, opaque);
        const int opaqueBits = _mm256_movemask_epi8(isOpaque);
        if (opaqueBits == -1) {
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(t + i), sv);
            continue;
        }
        if (opaqueBits == 0 && _mm256_movemask_epi8(_mm256_cmpeq_epi32(alpha, zero)) == -1)
            continue;
        const __m256i tv = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(t + i));
        // Unpacking and packing work within 128-bit lanes, so the pixel order comes back.
        const __m256i sl = _mm256_unpacklo_epi8(sv, zero), sh = _mm256_unpackhi_epi8(sv, zero);
        const __m256i tl = _mm256_unpacklo_epi8(tv, zero), th = _mm256_unpackhi_epi8(tv, zero);
        const __m256i al = _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(sl, 0xFF), 0xFF);
        const __m256i ah = _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(sh, 0xFF), 0xFF);
        const __m256i lo = _mm256_add_epi16(
            tl, _mm256_mulhi_epi16(_mm256_slli_epi16(_mm256_sub_epi16(sl, tl), 7), _mm256_add_epi16(al, al)));
        const __m256i hi = _mm256_add_epi16(
            th, _mm256_mulhi_epi16(_mm256_slli_epi16(_mm256_sub_epi16(sh, th), 7), _mm256_add_epi16(ah, ah)));
        _mm256_storeu_si256(
            reinterpret_cast<__m256i*>(t + i), _mm256_blendv_epi8(_mm256_packus_epi16(lo, hi), sv, isOpaque));
    }
    return i;
}
#endif

void BlendRow(const uint32_t* s, uint32_t* t, size_t n)
{
    size_t i = 0;
#if defined(__x86_64__) && defined(__GNUC__)
    if (GetCpuFeatures().avx2)
        i = BlendRowAvx2(s, t, n);
#endif
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128(), opaque = _mm_set1_epi32(int32_t(0xFF000000u));
    for (; i + 4 <= n; i += 4) {
        const __m128i sv = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i));
        const __m128i alpha = _mm_and_si128(sv, opaque);
        const __m128i isOpaque = _mm_cmpeq_epi32(alpha, opaque);
        const int opaqueBits = _mm_movemask_epi8(isOpaque);
        if (opaqueBits == 0xFFFF) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(t + i), sv);
            continue;
        }
        if (opaqueBits == 0 && _mm_movemask_epi8(_mm_cmpeq_epi32(alpha, zero)) == 0xFFFF)
            continue;
        const __m128i tv = _mm_loadu_si128(reinterpret_cast<const __m128i*>(t + i));
        __m128i half[2];
        for (int h = 0; h < 2; ++h) {
            const __m128i s16 = h == 0 ? _mm_unpacklo_epi8(sv, zero) : _mm_unpackhi_epi8(sv, zero);
            const __m128i t16 = h == 0 ? _mm_unpacklo_epi8(tv, zero) : _mm_unpackhi_epi8(tv, zero);
            // 2 a in every channel of its pixel.
            const __m128i a = _mm_shufflehi_epi16(_mm_shufflelo_epi16(s16, 0xFF), 0xFF);
            const __m128i d = _mm_slli_epi16(_mm_sub_epi16(s16, t16), 7);
            half[h] = _mm_add_epi16(t16, _mm_mulhi_epi16(d, _mm_add_epi16(a, a)));
        }
        const __m128i mixed = _mm_packus_epi16(half[0], half[1]);
        // Alpha 255 takes the source as it is (the formula would give t + floor(255 d / 256)).
        _mm_storeu_si128(reinterpret_cast<__m128i*>(t + i),
            _mm_or_si128(_mm_and_si128(isOpaque, sv), _mm_andnot_si128(isOpaque, mixed)));
    }
#endif
    for (; i < n; ++i)
        t[i] = BlendPixel(s[i], t[i]);
}

enum class DrawMode { Blend, Keyed, Copy };

// n source pixels onto n target pixels in the given mode.
void DrawRow(const uint32_t* s, uint32_t* t, size_t n, DrawMode mode)
{
    switch (mode) {
    case DrawMode::Blend:
        BlendRow(s, t, n);
        break;
    case DrawMode::Keyed:
        for (size_t i = 0; i < n; ++i)
            if ((s[i] & 0x00FFFFFFu) != TzpBitmap::kColorKey)
                t[i] = s[i] | 0xFF000000u;
        break;
    case DrawMode::Copy:
        std::memcpy(t, s, n * sizeof(uint32_t));
        break;
    }
}

// Draws src of source onto the target pixels of area (inside target), where the whole of src
// maps to d by nearest pixel: target (tx, ty) reads source (src.left + (tx - d.left) * sw / dw,
// src.top + (ty - d.top) * sh / dh); target pixels whose source pixel lies outside the source
// stay as they are. Source columns are worked out once per call, not once per pixel.
void DrawPixels(
    const Bitmap& source, const TRect& src, Bitmap& target, const TRect& d, const TRect& area, DrawMode mode)
{
    if (area.IsEmpty())
        return;
    const int64_t dw = d.Width(), dh = d.Height(), sw = src.Width(), sh = src.Height();
    const int32_t width = source.Width(), height = source.Height();
    auto sourceX = [&](int32_t tx) { return src.left + int32_t(int64_t(tx - d.left) * sw / dw); };
    // The target columns whose source column exists: an interval, as the mapping is monotonic.
    int32_t x0 = area.left, x1 = area.right;
    while (x0 < x1 && sourceX(x0) < 0)
        ++x0;
    while (x1 > x0 && sourceX(x1 - 1) >= width)
        --x1;
    if (x0 >= x1)
        return;
    const bool oneToOne = dw == sw;
    std::vector<int32_t> cols;
    std::vector<uint32_t> gathered;
    if (!oneToOne) {
        cols.resize(size_t(x1 - x0));
        for (int32_t tx = x0; tx < x1; ++tx)
            cols[size_t(tx - x0)] = sourceX(tx);
        gathered.resize(cols.size());
    }
    const size_t n = size_t(x1 - x0);
    for (int32_t ty = area.top; ty < area.bottom; ++ty) {
        const int32_t sy = src.top + int32_t(int64_t(ty - d.top) * sh / dh);
        if (sy < 0 || sy >= height)
            continue;
        const uint32_t* s = Row32(source, sy);
        uint32_t* t = Row32(target, ty) + x0;
        if (oneToOne) {
            DrawRow(s + sourceX(x0), t, n, mode);
        } else {
            for (size_t i = 0; i < n; ++i)
                gathered[i] = s[cols[i]];
            DrawRow(gathered.data(), t, n, mode);
        }
    }
}

} // namespace

void TzpBitmap::Draw(DC& dc, const TRect& dst, const TRect& src) const
{
    if (Empty() || dst.IsEmpty() || src.IsEmpty())
        return;
    DC& self = const_cast<TzpBitmap*>(this)->Canvas(); // the source is only read
    const DrawMode mode = m_alphaBlend ? DrawMode::Blend : m_transparent ? DrawMode::Keyed : DrawMode::Copy;

    if (TzpBitmap* target = OwnerOf(dc); target && target != this) {
        // Pixels to pixels. Target pixels map back to source pixels by nearest pixel, so a
        // rectangle partly outside either bitmap keeps its scale.
        const TRect d = dst.Translated(dc.LogicalToDevice({0, 0}));
        const TRect area = d.Intersected(target->m_pixels.Bounds())
                               .Intersected(dc.GetClipBox().Translated(dc.LogicalToDevice({0, 0})));
        DrawPixels(m_pixels, src, target->m_pixels, d, area, mode);
        return;
    }

    if (m_alphaBlend) {
        Bitmap* device = dc.SelectedBitmap();
        if (device && device != &m_pixels && device->Format() == PixelFormat::Bgra32) {
            // Blended straight into the device's pixels under its clip: the same pixels as going
            // through a copy of the area (the copy holds the device's pixels wherever the clip
            // lets the result back) without the two copies.
            const TRect d = dst.Translated(dc.LogicalToDevice({0, 0}));
            const Region clip = dc.EffectiveClip();
            if (clip.Kind() == SIMPLEREGION) {
                DrawPixels(m_pixels, src, *device, d, d.Intersected(clip.Bounds()), mode);
            } else {
                for (const TRect& r : clip.Rects())
                    DrawPixels(m_pixels, src, *device, d, d.Intersected(r), mode);
            }
            return;
        }
        // Other devices: the device's pixels under dst, blended here, copied back.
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
