/*
 * Draws the grid suite's buttons, headers, check and radio boxes, scroll bar parts, arrows,
 * crosses, footers and tabs onto a canvas, pixel by pixel. The base painter builds everything from
 * a few primitives: rectangle fills on the canvas's device context, one-pixel lines made from
 * fills, and TextRect for text. Colours are system colour constants, mixed by Blend. Compound
 * methods call pieces such as DrawButtonBorder, DrawPlainButton, HotButtonColor and
 * PressedButtonColor, and the standard and ultra-flat painters define their own versions of some
 * of these pieces. cxDrawText translates the suite's alignment flags into DT_ flags.
 */
#include "platform/grid/LookAndFeelPainters.h"

#include "platform/gdi/Bitmap.h"

#include <algorithm>

namespace zp {

namespace {

// Drawing goes straight to the device context behind the canvas, so no canvas pen or brush state
// is involved.
DC& Dc(TCanvas& canvas) { return *canvas.Handle(); }

// Both ends are inclusive: (2,5) to (6,5) fills TRect(2,5,7,6), which is 5 pixels.
void Line(TCanvas& canvas, int x1, int y1, int x2, int y2, TColor color)
{
    // One-pixel horizontal or vertical lines as filled rectangles: exact ends, no pen state.
    Dc(canvas).FillRect(
        TRect(std::min(x1, x2), std::min(y1, y2), std::max(x1, x2) + 1, std::max(y1, y2) + 1), color);
}

// Averages each channel with weightOfA percent given to a. Channels 200 and 100 at weight 70 give
// (14000+3000)/100 = 170. System colours are resolved to RGB first.
TColor Blend(TColor a, TColor b, int weightOfA)
{
    const TColor ra = ColorToRGB(a), rb = ColorToRGB(b);
    auto mix = [&](int shift) {
        const int ca = (ra >> shift) & 0xFF, cb = (rb >> shift) & 0xFF;
        return ((ca * weightOfA + cb * (100 - weightOfA)) / 100) << shift;
    };
    return TColor(mix(0) | mix(8) | mix(16));
}

} // namespace

// Right wins over horizontal centre and bottom over vertical centre; otherwise text goes left and
// top. DT_NOPREFIX keeps '&' as a literal character. r is copied because TextRect takes a
// modifiable rectangle.
void cxDrawText(TCanvas& canvas, const std::string& text, const TRect& r, int f)
{
    uint32_t dt = DT_NOPREFIX;
    dt |= (f & cxAlignRight) ? DT_RIGHT : (f & cxAlignHCenter) ? DT_CENTER : DT_LEFT;
    dt |= (f & cxAlignBottom) ? DT_BOTTOM : (f & cxAlignVCenter) ? DT_VCENTER : DT_TOP;
    if (f & cxSingleLine)
        dt |= DT_SINGLELINE;
    if (f & cxWordBreak)
        dt |= DT_WORDBREAK;
    if (f & cxShowEndEllipsis)
        dt |= DT_END_ELLIPSIS;
    if (f & cxDontClip)
        dt |= DT_NOCLIP;
    TRect t = r;
    canvas.TextRect(t, text, dt);
}

// ---- colours -----------------------------------------------------------------------------------

TColor TcxCustomLookAndFeelPainter::ButtonColor(TcxButtonState state) const
{
    // Hot and pressed go through the colour methods a look may define. Every other state, disabled
    // included, gets clBtnFace.
    switch (state) {
    case cxbsHot:
        return HotButtonColor();
    case cxbsPressed:
        return PressedButtonColor();
    default:
        return clBtnFace;
    }
}

TColor TcxCustomLookAndFeelPainter::ButtonSymbolColor(TcxButtonState state, TColor defaultColor) const
{
    // Disabled wins over any given colour; clDefault becomes clBtnText.
    if (state == cxbsDisabled)
        return clBtnShadow;
    return defaultColor == clDefault ? clBtnText : defaultColor;
}

TColor TcxCustomLookAndFeelPainter::RadioButtonBodyColor(TcxButtonState state) const
{
    return state == cxbsPressed || state == cxbsDisabled ? clBtnFace : clWindow;
}

// Hot is half face and half highlight; pressed is 70% face and 30% shadow.
TColor TcxCustomLookAndFeelPainter::HotButtonColor() const { return Blend(clBtnFace, clBtnHighlight, 50); }
TColor TcxCustomLookAndFeelPainter::PressedButtonColor() const { return Blend(clBtnFace, clBtnShadow, 70); }

TColor TcxCustomLookAndFeelPainter::CheckColor(TcxButtonState state) const
{
    return state == cxbsPressed || state == cxbsDisabled ? clBtnFace : clWindow;
}

// The ultra-flat look tints the highlight toward the window colour: 30% of highlight when hot, 50%
// when pressed.
TColor TcxUltraFlatLookAndFeelPainter::HotButtonColor() const { return Blend(clHighlight, clWindow, 30); }
TColor TcxUltraFlatLookAndFeelPainter::PressedButtonColor() const { return Blend(clHighlight, clWindow, 50); }

// ---- sizes -------------------------------------------------------------------------------------

TRect TcxCustomLookAndFeelPainter::ButtonFocusRect(const TRect& r) const
{
    TRect f(r.left + 4, r.top + 4, r.right - 4, r.bottom - 4);
    // Insets by 4 on each side. When the inset rectangle is empty, as for a button less than 9
    // pixels tall, the whole rectangle is used.
    return f.IsEmpty() ? r : f;
}

// The argument is ignored and all four borders are returned.
TcxBorders TcxCustomLookAndFeelPainter::HeaderBorders(TcxBorders) const { return cxbAll; }

// ---- drawing -----------------------------------------------------------------------------------

void TcxCustomLookAndFeelPainter::DrawBorder(TCanvas& canvas, const TRect& r) const
{
    Dc(canvas).FrameRect(r, clBtnShadow);
}

void TcxCustomLookAndFeelPainter::DrawStateFrame(
    TCanvas& canvas, const TRect& r, int width, TcxButtonState state) const
{
    // Draws nested frames that shrink by one pixel each and stops early once empty. Width 3 on a
    // 10×10 rectangle frames 10, 8 and 6 pixels.
    const TColor color = state == cxbsHot || state == cxbsPressed ? clHighlight : clBtnShadow;
    TRect f = r;
    for (int i = 0; i < width && !f.IsEmpty(); ++i) {
        Dc(canvas).FrameRect(f, color);
        f = TRect(f.left + 1, f.top + 1, f.right - 1, f.bottom - 1);
    }
}

void TcxCustomLookAndFeelPainter::DrawButton(TCanvas& canvas, const TRect& r, const std::string& caption,
    TcxButtonState state, TColor color, TColor textColor) const
{
    Dc(canvas).FillRect(r, color == clDefault ? ButtonColor(state) : color);
    DrawButtonBorder(canvas, r, state);
    // Without a caption only the fill and the border are drawn.
    if (caption.empty())
        return;
    TRect t = r;
    // Pressed text is shifted by ButtonTextShift in both axes without being resized.
    if (state == cxbsPressed)
        t = TRect(t.left + ButtonTextShift(), t.top + ButtonTextShift(), t.right + ButtonTextShift(),
            t.bottom + ButtonTextShift());
    // A clear brush draws the caption over the fill without a background box; the brush is set
    // back to solid afterwards.
    canvas.Brush()->SetStyle(bsClear);
    canvas.Font()->SetColor(state == cxbsDisabled ? clGrayText
            : textColor == clDefault              ? clBtnText
                                                  : textColor);
    canvas.TextRect(t, caption, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    canvas.Brush()->SetStyle(bsSolid);
}

void TcxCustomLookAndFeelPainter::DrawButtonBorder(
    TCanvas& canvas, const TRect& r, TcxButtonState state) const
{
    Dc(canvas).FrameRect(r, state == cxbsHot || state == cxbsPressed ? clHighlight : clBtnShadow);
}

void TcxCustomLookAndFeelPainter::DrawExpandButton(
    TCanvas& canvas, const TRect& r, bool expanded, TColor color) const
{
    // The color argument only sets the inner fill; the cross is always clBtnText.
    Dc(canvas).FrameRect(r, clBtnShadow);
    Dc(canvas).FillRect(
        TRect(r.left + 1, r.top + 1, r.right - 1, r.bottom - 1), color == clDefault ? clBtnFace : color);
    DrawExpandButtonCross(canvas, r, expanded, clBtnText);
}

void TcxCustomLookAndFeelPainter::DrawSmallExpandButton(
    TCanvas& canvas, const TRect& r, bool expanded, TColor color) const
{
    DrawExpandButton(canvas, r, expanded, color);
}

void TcxCustomLookAndFeelPainter::DrawHeader(TCanvas& canvas, const TRect& bounds, const TRect& textArea,
    TcxBorders neighbors, TcxBorders borders, TcxButtonState state, TAlignment alignH,
    TcxAlignmentVert alignV, bool multiLine, bool showEndEllipsis, const std::string& text, const TFont& font,
    TColor textColor, TColor bkColor) const
{
    // Hot and pressed states override both bkColor and the default header colour.
    TColor fill = bkColor == clDefault ? DefaultHeaderColor() : bkColor;
    if (state == cxbsHot)
        fill = HotButtonColor();
    else if (state == cxbsPressed)
        fill = PressedButtonColor();
    Dc(canvas).FillRect(bounds, fill);
    DrawHeaderBorder(canvas, bounds, neighbors, borders);
    TRect t = textArea;
    // Pressed header text is shifted by a fixed pixel, not by ButtonTextShift.
    if (state == cxbsPressed)
        t = TRect(t.left + 1, t.top + 1, t.right + 1, t.bottom + 1);
    DrawContentText(canvas, t, alignH, alignV, multiLine, showEndEllipsis, text, font,
        textColor == clDefault ? DefaultHeaderTextColor() : textColor);
}

void TcxCustomLookAndFeelPainter::DrawHeaderEx(TCanvas& canvas, const TRect& bounds, const TRect& textArea,
    TcxBorders neighbors, TcxBorders borders, TcxButtonState state, TAlignment alignH,
    TcxAlignmentVert alignV, bool multiLine, bool showEndEllipsis, const std::string& text, const TFont& font,
    TColor textColor, TColor bkColor) const
{
    // Draws exactly what DrawHeader draws.
    DrawHeader(canvas, bounds, textArea, neighbors, borders, state, alignH, alignV, multiLine,
        showEndEllipsis, text, font, textColor, bkColor);
}

void TcxCustomLookAndFeelPainter::DrawHeaderBorder(
    TCanvas& canvas, const TRect& r, TcxBorders, TcxBorders borders) const
{
    // The neighbors argument is ignored. Right and bottom lines sit on the last pixel inside r.
    if (r.IsEmpty())
        return;
    if (borders & cxbLeft)
        Line(canvas, r.left, r.top, r.left, r.bottom - 1, clBtnShadow);
    if (borders & cxbTop)
        Line(canvas, r.left, r.top, r.right - 1, r.top, clBtnShadow);
    if (borders & cxbRight)
        Line(canvas, r.right - 1, r.top, r.right - 1, r.bottom - 1, clBtnShadow);
    if (borders & cxbBottom)
        Line(canvas, r.left, r.bottom - 1, r.right - 1, r.bottom - 1, clBtnShadow);
}

void TcxCustomLookAndFeelPainter::DrawHeaderPressed(TCanvas& canvas, const TRect& r) const
{
    if (!r.IsEmpty())
        Dc(canvas).FrameRect(r, clBtnShadow);
}

void TcxCustomLookAndFeelPainter::DrawHeaderControlSectionBorder(
    TCanvas& canvas, const TRect& r, TcxBorders borders, TcxButtonState state) const
{
    // Section borders are black unless disabled.
    const TColor c = state == cxbsDisabled ? clBtnShadow : clBlack;
    if (borders & cxbLeft)
        Line(canvas, r.left, r.top, r.left, r.bottom - 1, c);
    if (borders & cxbTop)
        Line(canvas, r.left, r.top, r.right - 1, r.top, c);
    if (borders & cxbRight)
        Line(canvas, r.right - 1, r.top, r.right - 1, r.bottom - 1, c);
    if (borders & cxbBottom)
        Line(canvas, r.left, r.bottom - 1, r.right - 1, r.bottom - 1, c);
}

void TcxCustomLookAndFeelPainter::DrawHeaderControlSectionContent(TCanvas& canvas, const TRect& bounds,
    const TRect& textArea, TcxButtonState state, TAlignment alignH, TcxAlignmentVert alignV, bool multiLine,
    bool showEndEllipsis, const std::string& text, const TFont& font, TColor textColor, TColor bkColor) const
{
    // States after cxbsNormal in the enumeration use the button colour; others use bkColor.
    Dc(canvas).FillRect(bounds, state > cxbsNormal ? ButtonColor(state) : bkColor);
    DrawContentText(canvas, textArea, alignH, alignV, multiLine, showEndEllipsis, text, font, textColor);
}

void TcxCustomLookAndFeelPainter::DrawSortingMark(TCanvas& canvas, const TRect& r, bool ascending) const
{
    // A triangle of rows 1, 3, 5 and 7 pixels wide, point up when ascending.
    const TSize s = SortingMarkSize();
    // The mark is centred on the rectangle's middle column, and vertically by SortingMarkSize's
    // height, one pixel lower. For a rectangle 20 high with a mark height of 8, top is r.top + 7.
    const int cx = r.left + r.Width() / 2, top = r.top + (r.Height() - s.cy) / 2 + 1;
    for (int i = 0; i < 4; ++i) {
        // When descending, the widest row (i = 3) is at top and the single pixel is at top + 3.
        const int y = ascending ? top + i : top + 3 - i;
        Line(canvas, cx - i, y, cx + i, y, clBtnShadow);
    }
}

void TcxCustomLookAndFeelPainter::DrawTwoColorFrame(
    TCanvas& canvas, const TRect& r, TColor topLeft, TColor bottomRight) const
{
    if (r.IsEmpty())
        return;
    // Top and left edges are drawn first, so the top-right and bottom-left corners end in
    // bottomRight.
    Line(canvas, r.left, r.top, r.right - 1, r.top, topLeft);
    Line(canvas, r.left, r.top, r.left, r.bottom - 1, topLeft);
    Line(canvas, r.right - 1, r.top, r.right - 1, r.bottom - 1, bottomRight);
    Line(canvas, r.left, r.bottom - 1, r.right - 1, r.bottom - 1, bottomRight);
}

void TcxCustomLookAndFeelPainter::DrawFooterBorder(TCanvas& canvas, const TRect& r) const
{
    // Only the right and bottom edges are drawn.
    Line(canvas, r.right - 1, r.top, r.right - 1, r.bottom - 1, FooterSeparatorColor());
    Line(canvas, r.left, r.bottom - 1, r.right - 1, r.bottom - 1, FooterSeparatorColor());
}

void TcxCustomLookAndFeelPainter::DrawFooterCellBorder(TCanvas& canvas, const TRect& r) const
{
    Dc(canvas).FrameRect(r, FooterSeparatorColor());
}

void TcxCustomLookAndFeelPainter::DrawFilterCloseButton(
    TCanvas& canvas, const TRect& r, TcxButtonState state) const
{
    DrawPlainButton(canvas, r, state);
    DrawButtonCross(canvas, r, ButtonSymbolColor(state), state);
}

void TcxCustomLookAndFeelPainter::DrawArrowButton(
    TCanvas& canvas, const TRect& r, TcxButtonState state, TcxArrowDirection direction) const
{
    DrawPlainButton(canvas, r, state);
    DrawButtonArrow(canvas, r, ButtonSymbolColor(state), direction);
}

void TcxCustomLookAndFeelPainter::DrawTabBorder(TCanvas& canvas, const TRect& r, int side, int) const
{
    // Sides 0 and 1 get highlight and all others get shadow; the last argument is ignored.
    Dc(canvas).FillRect(r, side == 0 || side == 1 ? clBtnHighlight : clBtnShadow);
}

void TcxCustomLookAndFeelPainter::DrawTabsRoot(TCanvas& canvas, const TRect& r, TcxBorders borders) const
{
    DrawHeaderBorder(canvas, r, 0, borders);
}

void TcxCustomLookAndFeelPainter::DrawScrollBarPart(
    TCanvas& canvas, bool horizontal, const TRect& r, TcxScrollBarPart part, TcxButtonState state) const
{
    // An empty rectangle or a disabled thumb draws nothing.
    if (r.IsEmpty() || (part == sbpThumbnail && state == cxbsDisabled))
        return;
    switch (part) {
    case sbpLineUp:
    case sbpLineDown: {
        DrawPlainButton(canvas, r, state);
        // Horizontal bars map LineUp to left and LineDown to right.
        const TcxArrowDirection d
            = horizontal ? (part == sbpLineUp ? adLeft : adRight) : (part == sbpLineUp ? adUp : adDown);
        DrawButtonArrow(canvas, r, ButtonSymbolColor(state), d);
        break;
    }
    case sbpThumbnail:
        DrawPlainButton(canvas, r, state);
        break;
    case sbpPageUp:
    case sbpPageDown:
        // Page areas get the halftone fill, with shadow instead of highlight when pressed.
        FillScrollBarPage(canvas, r, state == cxbsPressed);
        break;
    default:
        break;
    }
}

// Fill then border, with no caption.
void TcxCustomLookAndFeelPainter::DrawPlainButton(TCanvas& canvas, const TRect& r, TcxButtonState state) const
{
    Dc(canvas).FillRect(r, ButtonColor(state));
    DrawButtonBorder(canvas, r, state);
}

void TcxCustomLookAndFeelPainter::DrawSchedulerSplitterBorder(
    TCanvas& canvas, const TRect& r, TColor viewColor, bool horizontal) const
{
    // The two edge lines run along the splitter. The fill between them reaches one pixel past each
    // end.
    const TColor c = DefaultSchedulerBorderColor();
    if (horizontal) {
        Line(canvas, r.left, r.top, r.right - 1, r.top, c);
        Line(canvas, r.left, r.bottom - 1, r.right - 1, r.bottom - 1, c);
        Dc(canvas).FillRect(TRect(r.left - 1, r.top + 1, r.right + 1, r.bottom - 1), viewColor);
    } else {
        Line(canvas, r.left, r.top, r.left, r.bottom - 1, c);
        Line(canvas, r.right - 1, r.top, r.right - 1, r.bottom - 1, c);
        Dc(canvas).FillRect(TRect(r.left + 1, r.top - 1, r.right - 1, r.bottom + 1), viewColor);
    }
}

void TcxCustomLookAndFeelPainter::DrawEditorButton(
    TCanvas& canvas, const TRect& r, TcxEditBtnKind kind, TcxButtonState state) const
{
    DrawPlainButton(canvas, r, state);
    const TColor c = ButtonSymbolColor(state);
    switch (kind) {
    case cxbkComboBtn:
    case cxbkSpinDownBtn:
        DrawButtonArrow(canvas, r, c, adDown);
        break;
    case cxbkSpinUpBtn:
        DrawButtonArrow(canvas, r, c, adUp);
        break;
    case cxbkSpinLeftBtn:
        DrawButtonArrow(canvas, r, c, adLeft);
        break;
    case cxbkSpinRightBtn:
        DrawButtonArrow(canvas, r, c, adRight);
        break;
    case cxbkEllipsisBtn: {
        // Three 2×2 dots, 2 pixels apart: with cx = 10 they cover x 5–6, 9–10 and 13–14.
        const int cx = r.left + r.Width() / 2, cy = r.top + r.Height() / 2;
        for (int dx : {-5, -1, 3})
            Dc(canvas).FillRect(TRect(cx + dx, cy - 1, cx + dx + 2, cy + 1), c);
        break;
    }
    case cxbkCloseBtn:
        DrawButtonCross(canvas, r, c, state);
        break;
    default:
        break;
    }
}

void TcxCustomLookAndFeelPainter::DrawCheckBorder(TCanvas& canvas, const TRect& r, TcxButtonState state) const
{
    // An outer shadow frame with an inner frame in the state's check colour.
    Dc(canvas).FrameRect(r, clBtnShadow);
    Dc(canvas).FrameRect(TRect(r.left + 1, r.top + 1, r.right - 1, r.bottom - 1), CheckColor(state));
}

void TcxCustomLookAndFeelPainter::DrawCheck(
    TCanvas& canvas, const TRect& r, TcxButtonState state, bool checked) const
{
    // Maps the bool onto the checked or unchecked state.
    DrawCheckButton(canvas, r, state, checked ? cbsChecked : cbsUnchecked);
}

void TcxCustomLookAndFeelPainter::DrawCheckButton(
    TCanvas& canvas, const TRect& r, TcxButtonState state, TcxCheckBoxState check) const
{
    DrawCheckBorder(canvas, r, state);
    Dc(canvas).FillRect(TRect(r.left + 2, r.top + 2, r.right - 2, r.bottom - 2), CheckColor(state));
    if (check == cbsUnchecked)
        return;
    // The tick: a short stroke down to the lowest point, a long one up, each three pixels tall.
    const TColor c = check == cbsGrayed || state == cxbsDisabled ? clBtnShadow : clWindowText;
    // The tick is 7 columns, each 3 pixels tall. The column tops run y0, y0+1, y0+2, y0+1, y0,
    // y0-1, y0-2, so column 2 is the lowest point. Grayed or disabled draws in shadow.
    const int x0 = r.left + (r.Width() - 7) / 2, y0 = r.top + (r.Height() - 7) / 2 + 2;
    for (int i = 0; i < 7; ++i) {
        const int y = i < 3 ? y0 + i : y0 + 4 - i;
        Line(canvas, x0 + i, y, x0 + i, y + 2, c);
    }
}

void TcxCustomLookAndFeelPainter::DrawRadioButton(
    TCanvas& canvas, int x, int y, TcxButtonState state, bool checked) const
{
    const TSize s = RadioButtonSize();
    // Tests each pixel centre against a circle of radius s.cx/2. With s.cx = 13 (radius 6.5),
    // pixels 5.3 to 6.5 from the centre form the rim, and checked pixels within 2.4 form the dot.
    const double rad = s.cx / 2.0, cx = x + rad, cy = y + rad;
    for (int py = 0; py < s.cy; ++py)
        for (int px = 0; px < s.cx; ++px) {
            const double dx = x + px + 0.5 - cx, dy = y + py + 0.5 - cy, d2 = dx * dx + dy * dy;
            if (d2 > rad * rad)
                continue;
            TColor c = d2 > (rad - 1.2) * (rad - 1.2) ? TColor(clBtnShadow) : RadioButtonBodyColor(state);
            if (checked && d2 <= 2.4 * 2.4)
                c = state == cxbsDisabled ? clBtnShadow : clWindowText;
            Dc(canvas).SetPixel(TPoint(x + px, y + py), c);
        }
}

void TcxCustomLookAndFeelPainter::DrawButtonArrow(
    TCanvas& canvas, const TRect& r, TColor color, TcxArrowDirection direction) const
{
    // Three rows of 1, 3 and 5 pixels about the centre.
    const int cx = r.left + r.Width() / 2, cy = r.top + r.Height() / 2;
    // Row i spans cx-i..cx+i. Up puts the single pixel at cy-1 and the five-pixel row at cy+1; the
    // other directions mirror or transpose this.
    for (int i = 0; i < 3; ++i) {
        switch (direction) {
        case adUp:
            Line(canvas, cx - i, cy - 1 + i, cx + i, cy - 1 + i, color);
            break;
        case adDown:
            Line(canvas, cx - i, cy + 1 - i, cx + i, cy + 1 - i, color);
            break;
        case adLeft:
            Line(canvas, cx - 1 + i, cy - i, cx - 1 + i, cy + i, color);
            break;
        case adRight:
            Line(canvas, cx + 1 - i, cy - i, cx + 1 - i, cy + i, color);
            break;
        }
    }
}

void TcxCustomLookAndFeelPainter::DrawButtonCross(
    TCanvas& canvas, const TRect& r, TColor color, TcxButtonState) const
{
    const int cx = r.left + r.Width() / 2, cy = r.top + r.Height() / 2;
    // Two diagonals of 7 steps each, with each step 2 pixels wide for a thicker stroke.
    for (int i = -3; i <= 3; ++i) {
        Dc(canvas).FillRect(TRect(cx + i, cy + i, cx + i + 2, cy + i + 1), color);
        Dc(canvas).FillRect(TRect(cx + i, cy - i, cx + i + 2, cy - i + 1), color);
    }
}

void TcxCustomLookAndFeelPainter::DrawExpandButtonCross(
    TCanvas& canvas, const TRect& r, bool expanded, TColor color) const
{
    const int cx = r.left + r.Width() / 2, cy = r.top + r.Height() / 2;
    // The horizontal bar always gives a minus sign; the vertical bar is added only when collapsed,
    // giving a plus.
    Line(canvas, r.left + 2, cy, r.right - 3, cy, color);
    if (!expanded)
        Line(canvas, cx, r.top + 2, cx, r.bottom - 3, color);
}

void TcxCustomLookAndFeelPainter::DrawContentText(TCanvas& canvas, const TRect& textArea, TAlignment alignH,
    TcxAlignmentVert alignV, bool multiLine, bool showEndEllipsis, const std::string& text, const TFont& font,
    TColor textColor) const
{
    // Nothing is drawn, and the canvas font is left unchanged, for empty text or an empty area.
    if (text.empty() || textArea.IsEmpty())
        return;
    uint32_t flags = DT_NOPREFIX;
    flags |= alignH == taRightJustify ? DT_RIGHT : alignH == taCenter ? DT_CENTER : DT_LEFT;
    flags |= alignV == vaBottom ? DT_BOTTOM : alignV == vaCenter ? DT_VCENTER : DT_TOP;
    // Multi-line text wraps at words; otherwise it is kept on one line.
    flags |= multiLine ? DT_WORDBREAK : DT_SINGLELINE;
    if (showEndEllipsis)
        flags |= DT_END_ELLIPSIS;
    // The font and colour remain set on the canvas after return; only the brush style is restored.
    canvas.SetFont(font);
    canvas.Font()->SetColor(textColor);
    canvas.Brush()->SetStyle(bsClear);
    TRect t = textArea;
    canvas.TextRect(t, text, flags);
    canvas.Brush()->SetStyle(bsSolid);
}

void TcxCustomLookAndFeelPainter::FillScrollBarPage(TCanvas& canvas, const TRect& r, bool pressed) const
{
    // Every second pixel, alternating by row, as the halftone scroll-bar brush paints; the
    // pattern keeps its phase on the canvas, so adjacent fills meet seamlessly.
    if (r.IsEmpty())
        return;
    // Each colour is written into a one-pixel bitmap and read back as its raw pixel word, so the
    // loop below can store words directly.
    const TColor a = ColorToRGB(pressed ? clBtnShadow : clBtnHighlight), b = ColorToRGB(clBtnFace);
    Bitmap pattern(1, 1, PixelFormat::Bgra32);
    pattern.SetPixel(0, 0, a);
    const uint32_t pa = *reinterpret_cast<const uint32_t*>(pattern.Scanline(0));
    pattern.SetPixel(0, 0, b);
    const uint32_t pb = *reinterpret_cast<const uint32_t*>(pattern.Scanline(0));
    // The bitmap is resized to r and filled. Pixels whose canvas x + y is odd get a, the others
    // get b.
    pattern.Reset(r.Width(), r.Height());
    for (int y = 0; y < r.Height(); ++y) {
        auto* row = reinterpret_cast<uint32_t*>(pattern.Scanline(y));
        for (int x = 0; x < r.Width(); ++x)
            row[x] = ((x + r.left + y + r.top) & 1) ? pa : pb;
    }
    Dc(canvas).DrawBitmap(r.TopLeft(), pattern);
}

// ---- the standard look ---------------------------------------------------------------------------

void TcxStandardLookAndFeelPainter::DrawButtonBorder(
    TCanvas& canvas, const TRect& r, TcxButtonState state) const
{
    // Pressed is a flat shadow frame. Otherwise two nested two-colour frames (highlight with dark
    // shadow outside, face with shadow inside) give a raised edge.
    if (state == cxbsPressed) {
        Dc(canvas).FrameRect(r, clBtnShadow);
        return;
    }
    DrawTwoColorFrame(canvas, r, clBtnHighlight, cl3DDkShadow);
    DrawTwoColorFrame(
        canvas, TRect(r.left + 1, r.top + 1, r.right - 1, r.bottom - 1), clBtnFace, clBtnShadow);
}

void TcxStandardLookAndFeelPainter::DrawHeaderBorder(
    TCanvas& canvas, const TRect& r, TcxBorders, TcxBorders) const
{
    // Always a raised frame; both border arguments are ignored.
    DrawTwoColorFrame(canvas, r, clBtnHighlight, clBtnShadow);
}

void TcxStandardLookAndFeelPainter::DrawPlainButton(
    TCanvas& canvas, const TRect& r, TcxButtonState state) const
{
    Dc(canvas).FillRect(r, clBtnFace);
    // The fill is always clBtnFace, and the hot state is drawn as normal.
    DrawButtonBorder(canvas, r, state == cxbsHot ? cxbsNormal : state);
}

// ---- the ultra-flat look -------------------------------------------------------------------------

void TcxUltraFlatLookAndFeelPainter::DrawButtonBorder(
    TCanvas& canvas, const TRect& r, TcxButtonState state) const
{
    // A single frame, in highlight when hot or pressed.
    Dc(canvas).FrameRect(r, state == cxbsHot || state == cxbsPressed ? clHighlight : clBtnShadow);
}

void TcxUltraFlatLookAndFeelPainter::DrawPlainButton(
    TCanvas& canvas, const TRect& r, TcxButtonState state) const
{
    // Unlike the standard look, the fill follows the state.
    Dc(canvas).FillRect(r, ButtonColor(state));
    DrawButtonBorder(canvas, r, state);
}

} // namespace zp
