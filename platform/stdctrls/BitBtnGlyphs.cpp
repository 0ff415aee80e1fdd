/*
 * Draws the built-in pictures of the button kinds as thick pen strokes and small filled
 * rectangles, each point given in glyph coordinates and offset by a top-left origin. Stroke is the
 * shared helper: it translates the points, draws them as one polyline with a two-pixel pen, then
 * sets the width back to 1. DrawKindGlyph chooses the shapes by kind and passes every colour
 * through one lambda, so a disabled button draws its whole picture in clBtnShadow.
 */
#include "platform/stdctrls/BitBtnGlyphs.h"

#include "platform/vcl/Canvas.h"

#include <initializer_list>
#include <vector>

namespace zp {

namespace {

constexpr TColor kOlive = 0x008080;
constexpr TColor kTeal = 0x808000;

// A line two pixels thick through the points (glyph coordinates).
void Stroke(TCanvas& canvas, TPoint origin, std::initializer_list<TPoint> points, TColor color)
{
    canvas.Pen()->SetColor(color);
    canvas.Pen()->SetWidth(2);
    std::vector<TPoint> at;
    for (TPoint p : points)
        at.push_back(p + origin);
    canvas.Polyline(at);
    // Width goes back to 1 so later drawing on the same canvas does not inherit the thick pen; the
    // pen colour stays as set.
    canvas.Pen()->SetWidth(1);
}

} // namespace

void DrawKindGlyph(TCanvas& canvas, TBitBtnKind kind, TPoint o, bool enabled)
{
    // Every colour below goes through this, so disabling turns the green tick of bkOK, the red
    // cross and the rest into the one shadow colour.
    auto colour = [&](TColor c) { return enabled ? c : clBtnShadow; };
    switch (kind) {
    case bkOK:
    case bkYes:
        // The tick runs down from (2,8) to (6,12) and then up to (14,3); with o = (10,20) the
        // first point drawn is (12,28).
        Stroke(canvas, o, {{2, 8}, {6, 12}, {14, 3}}, colour(clGreen));
        return;
    case bkAll:
        Stroke(canvas, o, {{0, 8}, {3, 11}, {9, 3}}, colour(clGreen));
        // The second tick sits a few pixels right of and below the first, so the two overlap.
        Stroke(canvas, o, {{6, 9}, {9, 12}, {15, 4}}, colour(clGreen));
        return;
    case bkCancel:
    case bkNo:
    case bkAbort:
        Stroke(canvas, o, {{3, 3}, {13, 13}}, colour(clRed));
        Stroke(canvas, o, {{13, 3}, {3, 13}}, colour(clRed));
        return;
    case bkHelp:
        // The hook of the question mark is one polyline that ends at (8,11); the dot is the 2x2
        // square filled at (7,13) below it.
        Stroke(canvas, o, {{4, 5}, {5, 2}, {10, 2}, {12, 4}, {12, 6}, {8, 8}, {8, 11}}, colour(clNavy));
        canvas.Brush()->SetStyle(bsSolid);
        canvas.Brush()->SetColor(colour(clNavy));
        canvas.FillRect(TRect::FromSize(o.x + 7, o.y + 13, 2, 2));
        return;
    case bkClose:
        // A door standing open in its frame.
        canvas.Brush()->SetStyle(bsSolid);
        canvas.Brush()->SetColor(colour(kOlive));
        // FrameRect draws the outline with the brush colour just set, so the frame and the panel
        // share one colour; the panel fills only x 4 to 9 of the frame's 3 to 13.
        canvas.FrameRect(TRect(o.x + 3, o.y + 1, o.x + 13, o.y + 15));
        canvas.FillRect(TRect(o.x + 4, o.y + 2, o.x + 9, o.y + 14));
        canvas.Brush()->SetColor(colour(clYellow));
        // A one-pixel knob on the door panel.
        canvas.FillRect(TRect::FromSize(o.x + 7, o.y + 8, 1, 1));
        return;
    case bkRetry:
        Stroke(canvas, o, {{12, 4}, {4, 4}, {3, 6}, {3, 10}, {4, 12}, {12, 12}}, colour(clGreen));
        Stroke(canvas, o, {{9, 9}, {12, 12}, {9, 15}}, colour(clGreen));
        return;
    case bkIgnore:
        Stroke(canvas, o, {{2, 12}, {6, 4}, {10, 12}, {13, 8}}, colour(kTeal));
        Stroke(canvas, o, {{11, 7}, {14, 7}, {14, 10}}, colour(kTeal));
        return;
    case bkCustom:
        return;
    }
}

} // namespace zp
