// Row-level copies behind the compositions (see SkinBlit.h). The fast paths must give exactly
// what DC::BitBlt / DC::StretchBlt give; they only skip the clip machinery, which compositions
// into an off-screen bitmap never need, and repeat finished rows with memcpy.

#include "graphics/SkinBlit.h"

#include "platform/gdi/DC.h"
#include "platform/gdi/PixelRows.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace zp::skinblit {

namespace {

int32_t Bpp(PixelFormat f) { return f == PixelFormat::Bgra32 ? 4 : 3; }

// Formats the row paths handle: equal colour formats, or 24-bit into 32-bit (alpha 0xFF, as the
// device context's conversion gives).
bool RowPathFor(const Bitmap& target, const Bitmap& src)
{
    if (&target == &src || src.Format() == PixelFormat::Mono1 || target.Format() == PixelFormat::Mono1)
        return false;
    return src.Format() == target.Format() || src.Format() == PixelFormat::Bgr24;
}

bool Inside(const Bitmap& b, const TRect& r)
{
    return r.left >= 0 && r.top >= 0 && r.right <= b.Width() && r.bottom <= b.Height();
}

// Writes n source pixels starting at column sx of source row sy to target row y from column x.
inline void PutRun(Bitmap& target, int32_t y, int32_t x, const Bitmap& src, int32_t sy, int32_t sx, int32_t n)
{
    if (src.Format() == target.Format()) {
        const int32_t bpp = Bpp(src.Format());
        std::memcpy(
            target.Scanline(y) + size_t(x) * bpp, src.Scanline(sy) + size_t(sx) * bpp, size_t(n) * bpp);
    } else {
        pixelrows::Fetch(src, sy, sx, n, reinterpret_cast<uint32_t*>(target.Scanline(y)) + x);
    }
}

} // namespace

void Copy(Bitmap& target, const TRect& dst, const Bitmap& src, TPoint srcPos)
{
    if (dst.IsEmpty())
        return;
    if (!RowPathFor(target, src)) {
        DC d(&target), s(const_cast<Bitmap*>(&src)); // the source is only read
        d.BitBlt(dst, s, srcPos);
        return;
    }
    // The part of dst whose source pixel exists and which lies in the target.
    const int32_t dx = srcPos.x - dst.left, dy = srcPos.y - dst.top;
    const TRect area = dst.Intersected(target.Bounds()).Intersected(src.Bounds().Translated(-dx, -dy));
    for (int32_t y = area.top; y < area.bottom; ++y)
        PutRun(target, y, area.left, src, y + dy, area.left + dx, area.Width());
}

void Stretch(Bitmap& target, const TRect& dst, const Bitmap& src, const TRect& srcRect)
{
    if (dst.Width() == 0 || dst.Height() == 0 || srcRect.Width() == 0 || srcRect.Height() == 0)
        return;
    if (dst.IsEmpty() || srcRect.IsEmpty() || !Inside(src, srcRect) || !RowPathFor(target, src)) {
        DC d(&target), s(const_cast<Bitmap*>(&src));
        d.StretchBlt(dst, s, srcRect);
        return;
    }
    const TRect area = dst.Intersected(target.Bounds());
    if (area.IsEmpty())
        return;
    const int64_t dw = dst.Width(), dh = dst.Height(), sw = srcRect.Width(), sh = srcRect.Height();
    // Source columns stepped exactly without a division per column (floor((x - dst.left) * sw / dw)).
    std::vector<int32_t> cols(size_t(area.Width()));
    {
        const int64_t first = int64_t(area.left - dst.left) * sw;
        int64_t q = first / dw, rem = first % dw;
        const int64_t stepQ = sw / dw, stepR = sw % dw;
        for (auto& c : cols) {
            c = srcRect.left + int32_t(q);
            q += stepQ;
            rem += stepR;
            if (rem >= dw) {
                rem -= dw;
                ++q;
            }
        }
    }

    const bool sameFormat = src.Format() == target.Format();
    const int32_t bpp = Bpp(target.Format());
    const size_t rowBytes = size_t(area.Width()) * size_t(bpp);
    int32_t prevSy = -1;
    const uint8_t* prev = nullptr;
    for (int32_t y = area.top; y < area.bottom; ++y) {
        const int32_t sy = srcRect.top + int32_t(int64_t(y - dst.top) * sh / dh);
        uint8_t* d = target.Scanline(y) + size_t(area.left) * bpp;
        if (sy == prevSy) {
            std::memcpy(d, prev, rowBytes);
        } else if (!sameFormat) {
            pixelrows::Gather(src, sy, cols.data(), area.Width(), reinterpret_cast<uint32_t*>(d));
        } else if (bpp == 4) {
            const uint32_t* s = reinterpret_cast<const uint32_t*>(src.Scanline(sy));
            uint32_t* d32 = reinterpret_cast<uint32_t*>(d);
            for (size_t i = 0; i < cols.size(); ++i)
                d32[i] = s[cols[i]];
        } else {
            const uint8_t* s = src.Scanline(sy);
            size_t i = 0;
            // Four bytes at a time, the fourth overwritten by the next pixel; the last pixel of a
            // row, and pixels of the picture's last row (nothing readable after them), by bytes.
            if (sy + 1 < src.Height())
                for (; i + 1 < cols.size(); ++i)
                    std::memcpy(d + 3 * i, s + size_t(cols[i]) * 3, 4);
            for (; i < cols.size(); ++i) {
                const uint8_t* p = s + size_t(cols[i]) * 3;
                d[3 * i] = p[0];
                d[3 * i + 1] = p[1];
                d[3 * i + 2] = p[2];
            }
        }
        prevSy = sy;
        prev = d;
    }
}

void Tile(Bitmap& target, const TRect& dst, const Bitmap& src, TPoint srcPos, int32_t tileW, int32_t tileH)
{
    if (dst.IsEmpty() || tileW <= 0 || tileH <= 0)
        return;
    const TRect tile = TRect::FromSize(srcPos.x, srcPos.y, tileW, tileH);
    if (!Inside(src, tile) || !RowPathFor(target, src)) {
        // One block copy per tile, the far ones cut short.
        for (int32_t y = dst.top; y < dst.bottom; y += tileH)
            for (int32_t x = dst.left; x < dst.right; x += tileW)
                Copy(target, TRect(x, y, std::min(x + tileW, dst.right), std::min(y + tileH, dst.bottom)),
                    src, srcPos);
        return;
    }
    const TRect area = dst.Intersected(target.Bounds());
    if (area.IsEmpty())
        return;
    const int32_t bpp = Bpp(target.Format());
    const int32_t phaseX = (area.left - dst.left) % tileW;
    const size_t rowBytes = size_t(area.Width()) * size_t(bpp);
    for (int32_t y = area.top; y < area.bottom; ++y) {
        const int32_t ty = (y - dst.top) % tileH;
        if (y - tileH >= area.top) {
            // Same tile row as tileH rows up: repeat the finished row.
            std::memcpy(target.Scanline(y) + size_t(area.left) * bpp,
                target.Scanline(y - tileH) + size_t(area.left) * bpp, rowBytes);
            continue;
        }
        // The first (possibly partial) tile, one whole tile, then doubling copies inside the row.
        int32_t x = area.left;
        const int32_t first = std::min(tileW - phaseX, area.right - x);
        PutRun(target, y, x, src, srcPos.y + ty, srcPos.x + phaseX, first);
        x += first;
        if (x >= area.right)
            continue;
        const int32_t base = x;
        PutRun(target, y, x, src, srcPos.y + ty, srcPos.x, std::min(tileW, area.right - x));
        int32_t filled = std::min(tileW, area.right - x);
        uint8_t* row = target.Scanline(y) + size_t(base) * bpp;
        while (base + filled < area.right) {
            const int32_t n = std::min(filled, area.right - base - filled);
            std::memcpy(row + size_t(filled) * bpp, row, size_t(n) * bpp);
            filled += n;
        }
    }
}

} // namespace zp::skinblit
