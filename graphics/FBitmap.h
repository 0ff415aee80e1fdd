#pragma once
// TzpFBitmap: a 24-bit top-down copy of any bitmap with a table of row addresses, through which
// the region builder reads masks pixel by pixel. Bytes are blue, green, red; rows are padded to 4.

#include "platform/gdi/Bitmap.h"
#include "platform/gdi/DC.h"

#include <cstdint>
#include <vector>

namespace zp {

class TzpFBitmap {
public:
    explicit TzpFBitmap(const Bitmap& source);
    TzpFBitmap(const TzpFBitmap&) = delete;
    TzpFBitmap& operator=(const TzpFBitmap&) = delete;

    int32_t Width() const { return m_pixels.Width(); }
    int32_t Height() const { return m_pixels.Height(); }
    // Bytes of pixel data: RowSize() * Height().
    size_t Size() const { return size_t(RowSize()) * size_t(Height()); }
    // 3 * width + width mod 4, the padded row.
    int32_t RowSize() const { return m_pixels.Stride(); }
    int32_t Padding() const { return Width() % 4; }
    const uint8_t* Row(int32_t y) const { return m_rows[size_t(y)]; }
    uint8_t* Row(int32_t y) { return m_rows[size_t(y)]; }
    const Bitmap& Pixels() const { return m_pixels; }
    // A memory device context with the pixels selected.
    DC& Canvas() { return m_dc; }

private:
    Bitmap m_pixels;
    std::vector<uint8_t*> m_rows;
    DC m_dc;
};

} // namespace zp
