// The system colour table: the light grey 3D scheme of a current desktop (button face 0xF0F0F0,
// blue selection, pale blue captions). Themes and tests change entries with SetSysColor.

#include "platform/gdi/DC.h"

#include <array>

namespace zp {

namespace {

constexpr int kColorCount = COLOR_ENDCOLORS + 1;

// Written as RGB(r, g, b) so the values read like the usual hex notation of a colour scheme.
std::array<TColor, kColorCount> DefaultColors()
{
    std::array<TColor, kColorCount> c {};
    c[COLOR_SCROLLBAR] = RGB(0xC8, 0xC8, 0xC8);
    c[COLOR_BACKGROUND] = RGB(0x00, 0x00, 0x00);
    c[COLOR_ACTIVECAPTION] = RGB(0x99, 0xB4, 0xD1);
    c[COLOR_INACTIVECAPTION] = RGB(0xBF, 0xCD, 0xDB);
    c[COLOR_MENU] = RGB(0xF0, 0xF0, 0xF0);
    c[COLOR_WINDOW] = RGB(0xFF, 0xFF, 0xFF);
    c[COLOR_WINDOWFRAME] = RGB(0x64, 0x64, 0x64);
    c[COLOR_MENUTEXT] = RGB(0x00, 0x00, 0x00);
    c[COLOR_WINDOWTEXT] = RGB(0x00, 0x00, 0x00);
    c[COLOR_CAPTIONTEXT] = RGB(0x00, 0x00, 0x00);
    c[COLOR_ACTIVEBORDER] = RGB(0xB4, 0xB4, 0xB4);
    c[COLOR_INACTIVEBORDER] = RGB(0xF4, 0xF7, 0xFC);
    c[COLOR_APPWORKSPACE] = RGB(0xAB, 0xAB, 0xAB);
    c[COLOR_HIGHLIGHT] = RGB(0x00, 0x78, 0xD7);
    c[COLOR_HIGHLIGHTTEXT] = RGB(0xFF, 0xFF, 0xFF);
    c[COLOR_BTNFACE] = RGB(0xF0, 0xF0, 0xF0);
    c[COLOR_BTNSHADOW] = RGB(0xA0, 0xA0, 0xA0);
    c[COLOR_GRAYTEXT] = RGB(0x6D, 0x6D, 0x6D);
    c[COLOR_BTNTEXT] = RGB(0x00, 0x00, 0x00);
    c[COLOR_INACTIVECAPTIONTEXT] = RGB(0x00, 0x00, 0x00);
    c[COLOR_BTNHIGHLIGHT] = RGB(0xFF, 0xFF, 0xFF);
    c[COLOR_3DDKSHADOW] = RGB(0x69, 0x69, 0x69);
    c[COLOR_3DLIGHT] = RGB(0xE3, 0xE3, 0xE3);
    c[COLOR_INFOTEXT] = RGB(0x00, 0x00, 0x00);
    c[COLOR_INFOBK] = RGB(0xFF, 0xFF, 0xE1);
    c[25] = RGB(0xB5, 0xB5, 0xB5); // unused index, kept grey
    c[COLOR_HOTLIGHT] = RGB(0x00, 0x66, 0xCC);
    c[COLOR_GRADIENTACTIVECAPTION] = RGB(0xB9, 0xD1, 0xEA);
    c[COLOR_GRADIENTINACTIVECAPTION] = RGB(0xD7, 0xE4, 0xF2);
    c[COLOR_MENUHILIGHT] = RGB(0x33, 0x99, 0xFF);
    c[COLOR_MENUBAR] = RGB(0xF0, 0xF0, 0xF0);
    c[COLOR_ENDCOLORS] = RGB(0x00, 0x00, 0x00);
    return c;
}

std::array<TColor, kColorCount>& Table()
{
    static std::array<TColor, kColorCount> table = DefaultColors();
    return table;
}

} // namespace

TColor GetSysColor(int index)
{
    if (index < 0 || index >= kColorCount)
        return clBlack;
    return Table()[size_t(index)];
}

void SetSysColor(int index, TColor color)
{
    if (index < 0 || index >= kColorCount || IsSystemColor(color))
        return;
    Table()[size_t(index)] = color & 0xFFFFFF;
}

TColor ColorToRGB(TColor color) { return IsSystemColor(color) ? GetSysColor(color & 0xFF) : color; }

} // namespace zp
