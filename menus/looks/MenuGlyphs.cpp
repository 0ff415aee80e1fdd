/*
 * Draws the small marks of popup items in one colour from a top-left point: a window-command sign
 * found by the item's name and passed to DrawCommandSign, a three-stroke check mark, and a six-row
 * radio dot.
 */
#include "menus/looks/MenuGlyphs.h"

#include "form/caption/CommandSigns.h"

#include <utility>

namespace zp {

bool DrawWindowCommandSign(DC& dc, std::string_view name, TPoint at, TColor color)
{
    static constexpr std::pair<std::string_view, CommandSign> kSigns[] = {
        {"ZPF_CLOSE", CommandSign::Close},
        {"TRAY_ZPF_CLOSE", CommandSign::Close},
        {"ZPF_MINITEM", CommandSign::Minimize},
        {"ZPF_MAXITEM", CommandSign::Maximize},
        {"ZPF_RESTORE", CommandSign::Restore},
        {"TRAY_ZPF_RESTORE", CommandSign::Restore},
        {"ZPF_ROLLUP", CommandSign::RollUp},
        {"ZPF_MINTOTRAY", CommandSign::MinimizeToTray},
    };
    // The match is exact and case-sensitive. An unknown or empty name draws nothing and returns
    // false, so the caller can fall back to its check or radio mark.
    for (const auto& [itemName, sign] : kSigns) {
        if (name == itemName) {
            DrawCommandSign(dc, sign, at, color);
            return true;
        }
    }
    return false;
}

void DrawCheckMark(DC& dc, TPoint at, TColor color)
{
    dc.SetPen(Pen {color, 1, PenStyle::Solid});
    // Each pass is shifted up one pixel, which stacks the three strokes into a tick three pixels
    // thick.
    for (int i = 0; i <= 2; ++i) {
        dc.MoveTo(TPoint(at.x, at.y + 5 - i));
        dc.LineTo(TPoint(at.x + 2, at.y + 7 - i));
        dc.LineTo(TPoint(at.x + 7, at.y + 2 - i));
    }
}

void DrawRadioDot(DC& dc, TPoint at, TColor color)
{
    // The rows of a filled 6 x 6 ellipse.
    static constexpr int kInset[6] = {1, 0, 0, 0, 0, 1};
    // Row r is one pixel high at y + 1 + r. The insets round the corners: rows 0 and 5 span x + 1
    // to x + 5, and the other rows span x to x + 6 (right edge exclusive).
    for (int r = 0; r < 6; ++r)
        dc.FillRect(TRect(at.x + kInset[r], at.y + 1 + r, at.x + 6 - kInset[r], at.y + 2 + r), color);
}

} // namespace zp
