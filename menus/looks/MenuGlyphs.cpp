#include "menus/looks/MenuGlyphs.h"

namespace zp {

namespace {

void Line(DC& dc, int x1, int y1, int x2, int y2)
{
    dc.MoveTo(TPoint(x1, y1));
    dc.LineTo(TPoint(x2, y2));
}

} // namespace

bool DrawWindowCommandSign(DC& dc, std::string_view name, TPoint at, TColor color)
{
    const int x0 = at.x, y0 = at.y;
    dc.SetPen(Pen {color, 1, PenStyle::Solid});
    if (name == "ZPF_CLOSE" || name == "TRAY_ZPF_CLOSE") {
        Line(dc, x0 + 1, y0 + 1, x0 + 9, y0 + 9);
        Line(dc, x0 + 9, y0 + 1, x0 + 1, y0 + 9);
        Line(dc, x0 + 2, y0 + 1, x0 + 10, y0 + 9);
        Line(dc, x0 + 8, y0 + 1, x0, y0 + 9);
    } else if (name == "ZPF_MINITEM") {
        Line(dc, x0 + 1, y0 + 8, x0 + 9, y0 + 8);
        Line(dc, x0 + 1, y0 + 9, x0 + 9, y0 + 9);
    } else if (name == "ZPF_MAXITEM") {
        dc.FrameRect(TRect(x0, y0, x0 + 11, y0 + 10), color);
        dc.FrameRect(TRect(x0, y0, x0 + 11, y0 + 2), color);
    } else if (name == "ZPF_RESTORE" || name == "TRAY_ZPF_RESTORE") {
        dc.FrameRect(TRect(x0 + 2, y0, x0 + 10, y0 + 6), color);
        dc.FrameRect(TRect(x0 + 2, y0, x0 + 10, y0 + 2), color);
        dc.FrameRect(TRect(x0, y0 + 4, x0 + 7, y0 + 10), color);
        dc.FrameRect(TRect(x0, y0 + 4, x0 + 7, y0 + 6), color);
    } else if (name == "ZPF_ROLLUP") {
        for (int i = 0; i <= 3; ++i)
            Line(dc, x0 + 2 + i, y0 + 5 - i, x0 + 9 - i, y0 + 5 - i);
    } else if (name == "ZPF_MINTOTRAY") {
        dc.FillRect(TRect(x0 + 2, y0 + 2, x0 + 7, y0 + 7), color);
    } else {
        return false;
    }
    return true;
}

void DrawCheckMark(DC& dc, TPoint at, TColor color)
{
    dc.SetPen(Pen {color, 1, PenStyle::Solid});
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
    for (int r = 0; r < 6; ++r)
        dc.FillRect(TRect(at.x + kInset[r], at.y + 1 + r, at.x + 6 - kInset[r], at.y + 2 + r), color);
}

} // namespace zp
