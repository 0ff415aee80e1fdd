// TzpFBitmap: a 24-bit copy with a row table.

#include "graphics/FBitmap.h"

namespace zp {

TzpFBitmap::TzpFBitmap(const Bitmap& source)
    : m_pixels(source)
{
    m_pixels.SetFormat(PixelFormat::Bgr24);
    m_rows.resize(size_t(m_pixels.Height()));
    for (int32_t y = 0; y < m_pixels.Height(); ++y)
        m_rows[size_t(y)] = m_pixels.Scanline(y);
    m_dc.SelectBitmap(&m_pixels);
}

} // namespace zp
