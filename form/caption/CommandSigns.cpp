/*
 * Draws one command sign in the given colour, placed from origin. Line signs are drawn as
 * MoveTo/LineTo pairs through a local lambda, and Maximize, Restore and MinimizeToTray use
 * FrameRect or FillRect in the same colour. The one-pixel solid pen chosen first is still selected
 * on the DC after the call returns.
 */
#include "form/caption/CommandSigns.h"

namespace zp {

void DrawCommandSign(DC& dc, CommandSign sign, TPoint origin, TColor color)
{
    const int32_t x0 = origin.x, y0 = origin.y;
    dc.SetPen(Pen {color, 1, PenStyle::Solid});
    auto line = [&dc](int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
        dc.MoveTo(TPoint(x1, y1));
        dc.LineTo(TPoint(x2, y2));
    };
    switch (sign) {
    case CommandSign::Close:
        // The first two strokes are the diagonals of the cross; the next two repeat them one pixel
        // apart (one shifted right, one left), which makes the cross two pixels wide.
        line(x0 + 1, y0 + 1, x0 + 9, y0 + 9);
        line(x0 + 9, y0 + 1, x0 + 1, y0 + 9);
        line(x0 + 2, y0 + 1, x0 + 10, y0 + 9);
        line(x0 + 8, y0 + 1, x0, y0 + 9);
        break;
    case CommandSign::Minimize:
        line(x0 + 1, y0 + 8, x0 + 9, y0 + 8);
        line(x0 + 1, y0 + 9, x0 + 9, y0 + 9);
        break;
    case CommandSign::Maximize:
        dc.FrameRect(TRect(x0, y0, x0 + 11, y0 + 10), color);
        // A second frame two rows tall overlaps the top edge of the first, which thickens that
        // edge into a title bar.
        dc.FrameRect(TRect(x0, y0, x0 + 11, y0 + 2), color);
        break;
    case CommandSign::Restore:
        dc.FrameRect(TRect(x0 + 2, y0, x0 + 10, y0 + 6), color);
        dc.FrameRect(TRect(x0 + 2, y0, x0 + 10, y0 + 2), color);
        dc.FrameRect(TRect(x0, y0 + 4, x0 + 7, y0 + 10), color);
        dc.FrameRect(TRect(x0, y0 + 4, x0 + 7, y0 + 6), color);
        break;
    case CommandSign::SystemMenu:
        line(x0 + 2, y0 + 3, x0 + 8, y0 + 3);
        line(x0 + 2, y0 + 5, x0 + 8, y0 + 5);
        break;
    case CommandSign::RollUp:
        for (int32_t i = 0; i <= 3; ++i)
            line(x0 + 2 + i, y0 + 5 - i, x0 + 9 - i, y0 + 5 - i);
        break;
    case CommandSign::RollDown:
        for (int32_t i = 0; i <= 3; ++i)
            line(x0 + 5 - i, y0 + 6 - i, x0 + 6 + i, y0 + 6 - i);
        break;
    case CommandSign::MinimizeToTray:
        dc.FillRect(TRect(x0 + 2, y0 + 2, x0 + 7, y0 + 7), color);
        break;
    }
}

} // namespace zp
