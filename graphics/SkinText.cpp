// Plain text of skinned elements: drawing, measuring and shortening with "...".

#include "graphics/SkinText.h"

namespace zp {

int32_t DrawSkinText(DC& dc, std::string_view text, TRect& r, uint32_t format)
{
    return dc.DrawText(text, r, format);
}

int32_t SkinTextWidth(DC& dc, std::string_view text, uint32_t format)
{
    TRect r;
    dc.DrawText(text, r, format | DT_CALCRECT);
    return r.Width();
}

int32_t SkinTextHeight(DC& dc, std::string_view text, uint32_t format)
{
    TRect r;
    dc.DrawText(text, r, format | DT_CALCRECT);
    return r.Height();
}

void FitTextToWidth(DC& dc, std::string& text, int32_t width)
{
    if (dc.GetTextExtent(text).cx <= width)
        return;
    // Characters, not bytes, come off the end: a UTF-8 sequence is removed whole.
    auto dropLast = [](std::string& s) {
        size_t n = s.size();
        while (n > 0 && (uint8_t(s[n - 1]) & 0xC0) == 0x80)
            --n;
        s.resize(n > 0 ? n - 1 : 0);
    };
    do
        dropLast(text);
    while (!text.empty() && dc.GetTextExtent(text + "...").cx > width);
    text += "...";
}

} // namespace zp
