// TcxzpaLookAndFeelPainter: colours, sizes and drawing (the scroll bars are in
// SkinScrollBarPart.cpp).

#include "gridpainter/SkinLookAndFeelPainter.h"

#include "graphics/Arrow.h"
#include "gridpainter/ComposeButtonPart.h"
#include "gridpainter/PainterSkinData.h"
#include "skin/SkinControls.h"
#include "skin/SkinData.h"

namespace zp {

namespace {

// Null when no skin data is set or the set one is empty. Every colour method below then takes its
// fallback.
const TzpSkinColors* Colors() { return PainterHasSkin() ? &PainterSkinData()->SkinColors() : nullptr; }

// All direct fills, frames and bitmap draws go through the canvas's device context.
DC& Dc(TCanvas& canvas) { return *canvas.Handle(); }

// Used only by the unskinned default-button border.
constexpr TColor kWindowFrame = SystemColor(COLOR_WINDOWFRAME);

void Frame(TCanvas& canvas, const TRect& r, TColor color)
{
    // Empty rectangles are skipped, so frames inflated below zero size quietly draw nothing.
    if (!r.IsEmpty())
        Dc(canvas).FrameRect(r, color);
}

// A button composed from a description at r; returns the text colour.
TColor ComposedAt(TCanvas& canvas, const TRect& r, const char* name, TcxButtonState state)
{
    // PainterSkinData is dereferenced below without a check; every caller tests PainterHasSkin
    // first.
    if (r.IsEmpty())
        return 0;
    // The button is composed off-screen and then drawn at r's top-left. If the composition adjusts
    // the bitmap's size, the drawn size follows the bitmap, not r.
    Bitmap b(r.Width(), r.Height(), PixelFormat::Bgra32);
    const TColor text = ComposeButtonPart(*PainterSkinData(), name, b, state);
    Dc(canvas).DrawBitmap(r.TopLeft(), b);
    return text;
}

} // namespace

// ---- colours: from the skin's colour set, else the fallback the painter is given ----------------

#define ZP_SKIN_COLOR(Name, key, fallback)                                                                   \
    TColor TcxzpaLookAndFeelPainter::Name() const                                                            \
    {                                                                                                        \
        const TzpSkinColors* c = Colors();                                                                   \
        return c ? c->key : (fallback);                                                                      \
    }

// Each expansion returns the named field of the skin's colour set when a skin is held. Otherwise
// it returns the fallback expression, which is evaluated only in that case. For example,
// DefaultContentColor gives cwindow with a skin and the standard painter's colour without one.
ZP_SKIN_COLOR(DefaultContentColor, cwindow, TcxStandardLookAndFeelPainter::DefaultContentColor())
ZP_SKIN_COLOR(DefaultContentTextColor, cwindowtext, TcxStandardLookAndFeelPainter::DefaultContentTextColor())
ZP_SKIN_COLOR(DefaultEditorBackgroundColor, cwindow, clWindow)
ZP_SKIN_COLOR(DefaultEditorTextColor, cwindowtext, clWindowText)
ZP_SKIN_COLOR(DefaultFilterBoxColor, cbtnshadow, TcxStandardLookAndFeelPainter::DefaultFilterBoxColor())
ZP_SKIN_COLOR(
    DefaultFilterBoxTextColor, cbtnhighlight, TcxStandardLookAndFeelPainter::DefaultFilterBoxTextColor())
ZP_SKIN_COLOR(DefaultFooterColor, cbtnface, TcxStandardLookAndFeelPainter::DefaultFooterColor())
ZP_SKIN_COLOR(DefaultFooterTextColor, cbtntext, TcxStandardLookAndFeelPainter::DefaultFooterTextColor())
ZP_SKIN_COLOR(DefaultGridLineColor, cbtnshadow, TcxStandardLookAndFeelPainter::DefaultGridLineColor())
ZP_SKIN_COLOR(DefaultGroupByBoxColor, cbtnshadow, TcxStandardLookAndFeelPainter::DefaultGroupByBoxColor())
ZP_SKIN_COLOR(
    DefaultGroupByBoxTextColor, cbtnhighlight, TcxStandardLookAndFeelPainter::DefaultGroupByBoxTextColor())
ZP_SKIN_COLOR(DefaultGroupColor, cbtnface, TcxStandardLookAndFeelPainter::DefaultGroupColor())
ZP_SKIN_COLOR(DefaultGroupTextColor, cbtntext, TcxStandardLookAndFeelPainter::DefaultGroupTextColor())
ZP_SKIN_COLOR(
    DefaultHeaderBackgroundColor, cbtnface, TcxStandardLookAndFeelPainter::DefaultHeaderBackgroundColor())
ZP_SKIN_COLOR(DefaultHeaderBackgroundTextColor, cbtntext,
    TcxStandardLookAndFeelPainter::DefaultHeaderBackgroundTextColor())
ZP_SKIN_COLOR(DefaultHeaderColor, cbtnface, TcxStandardLookAndFeelPainter::DefaultHeaderColor())
ZP_SKIN_COLOR(DefaultHeaderTextColor, cbtntext, TcxStandardLookAndFeelPainter::DefaultHeaderTextColor())
ZP_SKIN_COLOR(DefaultInactiveColor, cbtnface, clBtnFace)
ZP_SKIN_COLOR(DefaultInactiveTextColor, cbtntext, clBtnText)
ZP_SKIN_COLOR(DefaultSizeGripAreaColor, cbtnface, TcxStandardLookAndFeelPainter::DefaultSizeGripAreaColor())
ZP_SKIN_COLOR(DefaultDateNavigatorHeaderColor, cbtnface,
    TcxStandardLookAndFeelPainter::DefaultDateNavigatorHeaderColor())
ZP_SKIN_COLOR(DefaultDateNavigatorSelectionColor, chighlight, clHighlight)
ZP_SKIN_COLOR(DefaultDateNavigatorSelectionTextColor, chighlighttext, clHighlightText)
ZP_SKIN_COLOR(DefaultSchedulerBorderColor, cbtnshadow, clBtnShadow)
ZP_SKIN_COLOR(DefaultSelectionColor, chighlight, clHighlight)
ZP_SKIN_COLOR(DefaultSelectionTextColor, chighlighttext, clHighlightText)
ZP_SKIN_COLOR(DefaultTabColor, cbtnface, TcxStandardLookAndFeelPainter::DefaultTabColor())
ZP_SKIN_COLOR(DefaultTabTextColor, cbtntext, TcxStandardLookAndFeelPainter::DefaultTabTextColor())
ZP_SKIN_COLOR(
    DefaultTabsBackgroundColor, cbtnface, TcxStandardLookAndFeelPainter::DefaultTabsBackgroundColor())
ZP_SKIN_COLOR(FooterSeparatorColor, cbtnhighlight, TcxStandardLookAndFeelPainter::FooterSeparatorColor())
ZP_SKIN_COLOR(TabLightColor, cbtnhighlight, clBtnShadow)
ZP_SKIN_COLOR(TabDarkColor, cbtnshadow, clBtnText)
ZP_SKIN_COLOR(Highlight, chighlight, clHighlight)

#undef ZP_SKIN_COLOR

TColor TcxzpaLookAndFeelPainter::DefaultEditorBackgroundColorEx(bool) const
{
    // The bool argument is ignored; the result matches DefaultEditorBackgroundColor.
    const TzpSkinColors* c = Colors();
    return c ? c->cwindow : clWindow;
}

// The bool argument is ignored here too.
TColor TcxzpaLookAndFeelPainter::DefaultEditorTextColorEx(bool) const
{
    const TzpSkinColors* c = Colors();
    return c ? c->cwindowtext : clWindowText;
}

// With a skin, every state gets the button face colour. Without one, hot and pressed use their own
// colours and every other state uses the standard painter's.
TColor TcxzpaLookAndFeelPainter::ButtonColor(TcxButtonState state) const
{
    if (const TzpSkinColors* c = Colors())
        return c->cbtnface;
    if (state == cxbsHot)
        return HotButtonColor();
    if (state == cxbsPressed)
        return PressedButtonColor();
    return TcxStandardLookAndFeelPainter::ButtonColor(state);
}

// Without a skin, pressed buttons get the highlight text colour. defaultColor only reaches the
// standard painter.
TColor TcxzpaLookAndFeelPainter::ButtonSymbolColor(TcxButtonState state, TColor defaultColor) const
{
    if (const TzpSkinColors* c = Colors())
        return c->cbtntext;
    if (state == cxbsPressed)
        return clHighlightText;
    return TcxStandardLookAndFeelPainter::ButtonSymbolColor(state, defaultColor);
}

// The state matters only without a skin.
TColor TcxzpaLookAndFeelPainter::RadioButtonBodyColor(TcxButtonState state) const
{
    const TzpSkinColors* c = Colors();
    return c ? c->cbtnface : TcxStandardLookAndFeelPainter::RadioButtonBodyColor(state);
}

// With a skin, every state uses the shadow colour. Without one, normal uses the button shadow and
// any other state the highlight.
TColor TcxzpaLookAndFeelPainter::FrameColor(TcxButtonState state) const
{
    if (const TzpSkinColors* c = Colors())
        return c->cbtnshadow;
    return state == cxbsNormal ? clBtnShadow : clHighlight;
}

// ---- sizes ---------------------------------------------------------------------------------------

TRect TcxzpaLookAndFeelPainter::ButtonFocusRect(const TRect& r) const
{
    // Each side shrinks by 3. A 20 x 10 button gives a 14 x 4 focus rectangle. A 6 x 10 button
    // would give a 0 x 4 one, which is empty, so r itself is returned.
    const TRect f = r.Inflated(-3, -3);
    return f.IsEmpty() ? r : f;
}

TSize TcxzpaLookAndFeelPainter::FilterCloseButtonSize() const
{
    // One pixel taller than the standard close button.
    TSize s = TcxStandardLookAndFeelPainter::FilterCloseButtonSize();
    ++s.cy;
    return s;
}

namespace {

// Null without a skin, and also when the named control is missing or is not a check/radio
// description.
const TzpDataSkinCheckRadioControl* Mark(const char* name)
{
    return PainterHasSkin()
        ? dynamic_cast<const TzpDataSkinCheckRadioControl*>(PainterSkinData()->SkinControl(name))
        : nullptr;
}

} // namespace

TSize TcxzpaLookAndFeelPainter::CheckButtonSize() const
{
    // The size is that of the checked image rectangle, whatever the unchecked or grayed pieces
    // measure.
    if (const auto* d = Mark("checkbox"))
        return {d->checkimagerect.Width(), d->checkimagerect.Height()};
    return TcxStandardLookAndFeelPainter::CheckButtonSize();
}

TSize TcxzpaLookAndFeelPainter::RadioButtonSize() const
{
    // The radio mark's size likewise comes from its checked image rectangle.
    if (const auto* d = Mark("radiobox"))
        return {d->checkimagerect.Width(), d->checkimagerect.Height()};
    return TcxStandardLookAndFeelPainter::RadioButtonSize();
}

TcxBorders TcxzpaLookAndFeelPainter::HeaderBorders(TcxBorders neighbors) const
{
    // Starts from the standard borders. Neighbour bit 1 removes the left border and bit 2 removes
    // the top border.
    TcxBorders b = TcxStandardLookAndFeelPainter::HeaderBorders(neighbors);
    if (neighbors & 1)
        b &= ~cxbLeft;
    if (neighbors & 2)
        b &= ~cxbTop;
    return b;
}

// ---- drawing -------------------------------------------------------------------------------------

void TcxzpaLookAndFeelPainter::DrawBorder(TCanvas& canvas, const TRect& r) const
{
    // A single one-pixel frame, skinned or not.
    const TzpSkinColors* c = Colors();
    Frame(canvas, r, c ? c->cbtnshadow : clBtnShadow);
}

void TcxzpaLookAndFeelPainter::DrawStateFrame(
    TCanvas& canvas, const TRect& r, int width, TcxButtonState state) const
{
    // Without a skin, the standard painter draws the frame.
    const TzpSkinColors* c = Colors();
    if (!c) {
        TcxStandardLookAndFeelPainter::DrawStateFrame(canvas, r, width, state);
        return;
    }
    // Normal and hot get width nested one-pixel shadow frames. Pressed and disabled get a shadow
    // frame with a face-coloured frame inside it, whatever width is. Any other state draws
    // nothing.
    switch (state) {
    case cxbsNormal:
    case cxbsHot:
        for (int i = 0; i < width; ++i)
            Frame(canvas, r.Inflated(-i, -i), c->cbtnshadow);
        break;
    case cxbsPressed:
    case cxbsDisabled:
        Frame(canvas, r, c->cbtnshadow);
        Frame(canvas, r.Inflated(-1, -1), c->cbtnface);
        break;
    default:
        break;
    }
}

void TcxzpaLookAndFeelPainter::DrawButton(TCanvas& canvas, const TRect& r, const std::string& caption,
    TcxButtonState state, TColor color, TColor textColor) const
{
    // With a skin, the color and textColor arguments are ignored. Both the picture and the caption
    // colour come from the "resizebutton" description.
    if (!PainterHasSkin()) {
        TcxStandardLookAndFeelPainter::DrawButton(canvas, r, caption, state, color, textColor);
        return;
    }
    // The composed picture is drawn before the caption check, so a button without a caption still
    // gets its picture.
    const TColor text = ComposedAt(canvas, r, "resizebutton", state);
    if (caption.empty())
        return;
    // An odd height gains a pixel at the bottom, and a height under 18 then gains one at the top.
    // For example, height 15 becomes 16, then 17 with the top one pixel higher.
    TRect t = r;
    if (t.Height() % 2 != 0)
        ++t.bottom;
    if (t.Height() < 18)
        --t.top;
    // A pressed caption moves right and down by ButtonTextShift.
    if (state == cxbsPressed)
        t = TRect(t.left + ButtonTextShift(), t.top + ButtonTextShift(), t.right + ButtonTextShift(),
            t.bottom + ButtonTextShift());
    // A clear brush keeps the text from painting a background over the composed picture.
    // Afterwards the brush is left solid.
    canvas.Brush()->SetStyle(bsClear);
    // Disabled buttons always use the system gray text colour, whatever the skin says.
    canvas.Font()->SetColor(state == cxbsDisabled ? clGrayText : text);
    cxDrawText(canvas, caption, t, 612);
    canvas.Brush()->SetStyle(bsSolid);
}

void TcxzpaLookAndFeelPainter::DrawButtonBorder(TCanvas& canvas, const TRect& r, TcxButtonState state) const
{
    // With a skin, every state gets one shadow frame and the rest of the switch is skipped.
    if (const TzpSkinColors* c = Colors()) {
        Frame(canvas, r, c->cbtnshadow);
        return;
    }
    // Without a skin, the default button gets two nested window-frame frames, normal a button-text
    // frame, disabled a shadow frame and every other state a highlight frame.
    switch (state) {
    case cxbsDefault:
        Frame(canvas, r, kWindowFrame);
        Frame(canvas, r.Inflated(-1, -1), kWindowFrame);
        break;
    case cxbsNormal:
        Frame(canvas, r, clBtnText);
        break;
    case cxbsDisabled:
        Frame(canvas, r, clBtnShadow);
        break;
    default:
        Frame(canvas, r, clHighlight);
        break;
    }
}

void TcxzpaLookAndFeelPainter::DrawExpandButton(
    TCanvas& canvas, const TRect& r, bool expanded, TColor color) const
{
    // The order is frame, then the interior one pixel in, then the cross on top.
    const TzpSkinColors* c = Colors();
    Frame(canvas, r, c ? c->cbtnshadow : clBtnShadow);
    // color counts only without a skin; clDefault there means the button face colour.
    const TColor fill = c ? c->cbtnface : (color == clDefault ? TColor(clBtnFace) : color);
    Dc(canvas).FillRect(r.Inflated(-1, -1), fill);
    DrawExpandButtonCross(canvas, r, expanded, c ? c->cbtntext : clBtnText);
    // Nothing drawn afterwards covers the button.
    Dc(canvas).ExcludeClipRect(r);
}

void TcxzpaLookAndFeelPainter::DrawSmallExpandButton(
    TCanvas& canvas, const TRect& r, bool expanded, TColor color) const
{
    // The drawing is the same as the full-size expand button, including its clip exclusion.
    const TRect copy = r;
    DrawExpandButton(canvas, copy, expanded, color);
}

void TcxzpaLookAndFeelPainter::DrawHeader(TCanvas& canvas, const TRect& bounds, const TRect& textArea,
    TcxBorders neighbors, TcxBorders borders, TcxButtonState state, TAlignment alignH,
    TcxAlignmentVert alignV, bool multiLine, bool showEndEllipsis, const std::string& text, const TFont& font,
    TColor textColor, TColor bkColor) const
{
    if (!PainterHasSkin()) {
        TcxStandardLookAndFeelPainter::DrawHeader(canvas, bounds, textArea, neighbors, borders, state, alignH,
            alignV, multiLine, showEndEllipsis, text, font, textColor, bkColor);
        return;
    }
    // With a skin, textColor and bkColor are ignored. The caption uses the colour the description
    // gives for the state.
    const TColor stateText = ComposedAt(canvas, bounds, "resizebutton", state);
    // The base's own step on the cell: with a skin it draws nothing over the composed picture.
    DrawHeaderPressed(canvas, bounds);
    if (text.empty())
        return;
    // The flags are combined from the three settings. For example, centred, vertically centred,
    // single line with ellipsis gives cxAlignHCenter | cxAlignVCenter | cxSingleLine |
    // cxShowEndEllipsis.
    int flags = alignH == taRightJustify ? cxAlignRight : alignH == taCenter ? cxAlignHCenter : cxAlignLeft;
    flags |= alignV == vaBottom ? cxAlignBottom : alignV == vaCenter ? cxAlignVCenter : cxAlignTop;
    flags |= multiLine ? cxWordBreak : cxSingleLine;
    if (showEndEllipsis)
        flags |= cxShowEndEllipsis;
    // The given font is applied first, and its colour is then replaced by the state's colour.
    canvas.SetFont(font);
    canvas.Font()->SetColor(stateText);
    canvas.Brush()->SetStyle(bsClear);
    cxDrawText(canvas, text, textArea, flags);
    canvas.Brush()->SetStyle(bsSolid);
}

void TcxzpaLookAndFeelPainter::DrawHeaderEx(TCanvas& canvas, const TRect& bounds, const TRect& textArea,
    TcxBorders neighbors, TcxBorders borders, TcxButtonState state, TAlignment alignH,
    TcxAlignmentVert alignV, bool multiLine, bool showEndEllipsis, const std::string& text, const TFont& font,
    TColor textColor, TColor bkColor) const
{
    // The text area shrinks by one pixel on each side. The border is drawn afterwards, one pixel
    // inside bounds, so it lies over the header's picture.
    DrawHeader(canvas, bounds, textArea.Inflated(-1, -1), neighbors, borders, state, alignH, alignV,
        multiLine, showEndEllipsis, text, font, textColor, bkColor);
    // The neighbour set passed here is ignored by DrawHeaderBorder; only borders decides the left
    // and top lines.
    DrawHeaderBorder(canvas, bounds.Inflated(-1, -1), neighbors, borders);
}

void TcxzpaLookAndFeelPainter::DrawHeaderBorder(
    TCanvas& canvas, const TRect& r, TcxBorders, TcxBorders borders) const
{
    if (r.IsEmpty())
        return;
    // The lines use the button text colour, or the skin's cbtntext.
    const TzpSkinColors* c = Colors();
    const TColor brush = c ? c->cbtntext : clBtnText;
    DC& dc = Dc(canvas);
    // Bit 1 gives the left line and bit 2 the top line.
    if (borders & 1)
        dc.FillRect(TRect(r.left, r.top, r.left + 1, r.bottom), brush);
    if (borders & 2)
        dc.FillRect(TRect(r.left, r.top, r.right, r.top + 1), brush);
    // The right and bottom lines are drawn whatever borders holds.
    dc.FillRect(TRect(r.right - 1, r.top, r.right, r.bottom), brush);
    dc.FillRect(TRect(r.left, r.bottom - 1, r.right, r.bottom), brush);
}

void TcxzpaLookAndFeelPainter::DrawHeaderPressed(TCanvas& canvas, const TRect& r) const
{
    if (!PainterHasSkin())
        TcxStandardLookAndFeelPainter::DrawHeaderPressed(canvas, r);
}

void TcxzpaLookAndFeelPainter::DrawHeaderControlSectionBorder(
    TCanvas& canvas, const TRect& r, TcxBorders borders, TcxButtonState state) const
{
    // The skin is not consulted here: disabled sections use the button shadow colour and every
    // other state black.
    const TColor color = state == cxbsDisabled ? clBtnShadow : clBlack;
    DC& dc = Dc(canvas);
    if (borders & cxbLeft)
        dc.FillRect(TRect(r.left, r.top, r.left + 1, r.bottom), color);
    if (borders & cxbTop)
        dc.FillRect(TRect(r.left, r.top, r.right, r.top + 1), color);
    if (borders & cxbRight)
        dc.FillRect(TRect(r.right - 1, r.top, r.right, r.bottom), color);
    if (borders & cxbBottom)
        dc.FillRect(TRect(r.left, r.bottom - 1, r.right, r.bottom), color);
}

void TcxzpaLookAndFeelPainter::DrawHeaderControlSectionContent(TCanvas& canvas, const TRect& bounds,
    const TRect& textArea, TcxButtonState state, TAlignment alignH, TcxAlignmentVert alignV, bool multiLine,
    bool showEndEllipsis, const std::string& text, const TFont& font, TColor textColor, TColor bkColor) const
{
    // States ordered after cxbsNormal in the enum fill with ButtonColor; the others fill with
    // bkColor.
    Dc(canvas).FillRect(bounds, state > cxbsNormal ? ButtonColor(state) : bkColor);
    DrawContentText(canvas, textArea, alignH, alignV, multiLine, showEndEllipsis, text, font, textColor);
}

void TcxzpaLookAndFeelPainter::DrawTwoColorFrame(TCanvas& canvas, const TRect& r, TColor, TColor) const
{
    // Both given colours are ignored, and one colour is passed for both sides.
    const TzpSkinColors* c = Colors();
    const TColor color = c ? c->cbtnshadow : clBtnShadow;
    TcxStandardLookAndFeelPainter::DrawTwoColorFrame(canvas, r, color, color);
}

void TcxzpaLookAndFeelPainter::DrawFooterBorder(TCanvas& canvas, const TRect& r) const
{
    // Only the right and bottom edges are drawn, one pixel wide, inside r.
    const TColor c = FooterSeparatorColor();
    Dc(canvas).FillRect(TRect(r.right - 1, r.top, r.right, r.bottom), c);
    Dc(canvas).FillRect(TRect(r.left, r.bottom - 1, r.right, r.bottom), c);
}

void TcxzpaLookAndFeelPainter::DrawFooterCellBorder(TCanvas& canvas, const TRect& r) const
{
    Frame(canvas, r, FooterSeparatorColor());
}

void TcxzpaLookAndFeelPainter::DrawFilterCloseButton(
    TCanvas& canvas, const TRect& r, TcxButtonState state) const
{
    if (!PainterHasSkin()) {
        TcxStandardLookAndFeelPainter::DrawFilterCloseButton(canvas, r, state);
        return;
    }
    // The cross takes the text colour the description gives for the state.
    const TColor text = ComposedAt(canvas, r, "resizebutton", state);
    DrawButtonCross(canvas, r, text, state);
}

void TcxzpaLookAndFeelPainter::DrawArrowButton(
    TCanvas& canvas, const TRect& r, TcxButtonState state, TcxArrowDirection direction) const
{
    // With a skin, the arrow is drawn over the composed button in the description's text colour.
    if (PainterHasSkin()) {
        const TColor text = ComposedAt(canvas, r, "resizebutton", state);
        DrawButtonArrow(canvas, r, text, direction);
        return;
    }
    // Without a skin, the button is a one-pixel frame, then a fill one pixel in, then the arrow in
    // the state's symbol colour.
    Frame(canvas, r, FrameColor(state));
    Dc(canvas).FillRect(r.Inflated(-1, -1), ButtonColor(state));
    DrawButtonArrow(canvas, r, ButtonSymbolColor(state), direction);
}

void TcxzpaLookAndFeelPainter::DrawTabBorder(TCanvas& canvas, const TRect& r, int side, int position) const
{
    TRect f = r;
    // Side 0 at position 2 is dark and one pixel shorter at the bottom. Any other side is dark at
    // position 3. Everything else is light.
    const bool dark = (side == 0 && position == 2) || (side != 0 && position == 3);
    if (side == 0 && position == 2)
        --f.bottom;
    Dc(canvas).FillRect(f, dark ? TabDarkColor() : TabLightColor());
}

void TcxzpaLookAndFeelPainter::DrawTabsRoot(TCanvas& canvas, const TRect& r, TcxBorders borders) const
{
    const TColor c = TabLightColor();
    // Each edge named in borders is a band TabBorderSize pixels thick, inside r.
    const int w = TabBorderSize();
    DC& dc = Dc(canvas);
    if (borders & cxbLeft)
        dc.FillRect(TRect(r.left, r.top, r.left + w, r.bottom), c);
    if (borders & cxbTop)
        dc.FillRect(TRect(r.left, r.top, r.right, r.top + w), c);
    if (borders & cxbRight)
        dc.FillRect(TRect(r.right - w, r.top, r.right, r.bottom), c);
    if (borders & cxbBottom)
        dc.FillRect(TRect(r.left, r.bottom - w, r.right, r.bottom), c);
}

void TcxzpaLookAndFeelPainter::DrawPlainButton(TCanvas& canvas, const TRect& r, TcxButtonState state) const
{
    // The button operation with no caption, the suite's default colours, pressed for hot too.
    DrawButton(canvas, r, {}, state == cxbsHot ? cxbsPressed : state, clDefault, clDefault);
}

void TcxzpaLookAndFeelPainter::DrawSchedulerSplitterBorder(
    TCanvas& canvas, const TRect& r, TColor viewColor, bool horizontal) const
{
    // Both the border lines and the view fill come from this colour or viewColor; the skin only
    // reaches them through DefaultSchedulerBorderColor.
    const TColor c = DefaultSchedulerBorderColor();
    DC& dc = Dc(canvas);
    // A horizontal splitter gets lines along the top and bottom. Its middle is then filled one
    // pixel past the left and right of r. A vertical splitter is the same turned on its side.
    if (horizontal) {
        dc.FillRect(TRect(r.left, r.top, r.right, r.top + 1), c);
        dc.FillRect(TRect(r.left, r.bottom - 1, r.right, r.bottom), c);
        dc.FillRect(TRect(r.left - 1, r.top + 1, r.right + 1, r.bottom - 1), viewColor);
    } else {
        dc.FillRect(TRect(r.left, r.top, r.left + 1, r.bottom), c);
        dc.FillRect(TRect(r.right - 1, r.top, r.right, r.bottom), c);
        dc.FillRect(TRect(r.left + 1, r.top - 1, r.right - 1, r.bottom + 1), viewColor);
    }
}

void TcxzpaLookAndFeelPainter::DrawEditorButton(
    TCanvas& canvas, const TRect& r, TcxEditBtnKind kind, TcxButtonState state) const
{
    if (r.IsEmpty())
        return;
    // The button is built off-screen in a bitmap the size of r and then drawn at r's top-left.
    Bitmap b(r.Width(), r.Height(), PixelFormat::Bgra32);
    // Without a skin, the symbol is drawn in button text on a flat button-face fill.
    TColor symbol = clBtnText;
    if (PainterHasSkin()) {
        symbol = ComposeButtonPart(*PainterSkinData(), "combobutton", b, state);
    } else {
        b.Fill(ColorToRGB(clBtnFace));
    }
    // The symbols are drawn in the bitmap's own coordinates, not the canvas's.
    DC dc(&b);
    const TRect local = b.Bounds();
    // Kinds 1 and 5 draw a down arrow, 4 an up arrow, 6 a left arrow and 7 a right arrow. Kind 3
    // draws three dots. Any other kind keeps only the background.
    switch (int(kind)) {
    case 1:
    case 5:
        DrawArrow(dc, local, symbol, 4);
        break;
    // The three 2 x 2 dots sit about the centre. For a 20-pixel-wide button, cx is 10, so the dots
    // span x 5–7, 9–11 and 13–15, on rows cy-1 to cy.
    case 3: {
        const int cx = local.Width() / 2, cy = local.Height() / 2;
        for (int dx : {-5, -1, 3})
            dc.FillRect(TRect(cx + dx, cy - 1, cx + dx + 2, cy + 1), symbol);
        break;
    }
    case 4:
        DrawArrow(dc, local, symbol, 3);
        break;
    case 6:
        DrawArrow(dc, local, symbol, 1);
        break;
    case 7:
        DrawArrow(dc, local, symbol, 2);
        break;
    default:
        break;
    }
    Dc(canvas).DrawBitmap(r.TopLeft(), b);
}

void TcxzpaLookAndFeelPainter::DrawCheckBorder(TCanvas& canvas, const TRect& r, TcxButtonState state) const
{
    // The outer frame is always button text, skinned or not.
    Frame(canvas, r, clBtnText);
    const bool lit = state == cxbsHot || state == cxbsPressed;
    // With a skin, the inner frame is button face for hot and pressed and the window colour
    // otherwise. Without one, the inner frame takes CheckColor.
    if (const TzpSkinColors* c = Colors())
        Frame(canvas, r.Inflated(-1, -1), lit ? c->cbtnface : c->cwindow);
    else
        Frame(canvas, r.Inflated(-1, -1), CheckColor(state));
}

bool TcxzpaLookAndFeelPainter::DrawSkinMark(TCanvas& canvas, const char* description, const TRect& r,
    TcxButtonState state, TcxCheckBoxState check) const
{
    // false is returned only when no skin is held, so callers fall back to the standard mark.
    // Every other path returns true, even when nothing is drawn.
    if (!PainterHasSkin())
        return false;
    // A skin without the description draws no mark at all.
    const auto* d = Mark(description);
    if (!d)
        return true; // a skin without the description draws nothing
    const bool lit = state == cxbsHot || state == cxbsPressed;
    // Only normal, hot and pressed are drawn. Any other state, such as disabled, draws nothing
    // while a skin is held.
    if (state != cxbsNormal && !lit)
        return true;
    auto either = [](const TRect& a, const TRect& b) { return a.IsEmpty() ? b : a; };
    TRect q;
    // Hot and pressed prefer the active piece and fall back to the plain one when it is empty.
    switch (check) {
    case cbsChecked:
        q = lit ? either(d->activecheckimagerect, d->checkimagerect) : d->checkimagerect;
        break;
    case cbsUnchecked:
        q = lit ? either(d->activeuncheckimagerect, d->uncheckimagerect) : d->uncheckimagerect;
        break;
    // A grayed mark falls back to the checked pieces. Unlit uses grayed, else checked. Lit without
    // a grayed piece uses active checked, else checked. Lit with a grayed piece uses active
    // grayed, else grayed.
    case cbsGrayed:
        if (!lit)
            q = either(d->grayedcheckimagerect, d->checkimagerect);
        else if (d->grayedcheckimagerect.IsEmpty())
            q = either(d->activecheckimagerect, d->checkimagerect);
        else
            q = either(d->activegrayedcheckimagerect, d->grayedcheckimagerect);
        break;
    }
    // A missing picture or an empty piece ends with nothing drawn, but still returns true.
    const Bitmap* picture = DescriptionPicture(*PainterSkinData(), d->pictureindex);
    if (!picture || q.IsEmpty())
        return true;
    // The piece's bottom-left pixel is its transparent colour.
    const TColor key = picture->GetPixel(q.left, q.bottom - 1);
    // The picture is only read from, as the copy source.
    DC source(const_cast<Bitmap*>(picture));
    // The destination takes the piece's own size at r's top-left, so the mark is never scaled to
    // r.
    Dc(canvas).TransparentBlt(TRect::FromSize(r.left, r.top, q.Width(), q.Height()), source, q, key);
    return true;
}

void TcxzpaLookAndFeelPainter::DrawCheck(
    TCanvas& canvas, const TRect& r, TcxButtonState state, bool checked) const
{
    // The standard check is drawn only when no skin is held.
    if (!DrawSkinMark(canvas, "checkbox", r, state, checked ? cbsChecked : cbsUnchecked))
        TcxStandardLookAndFeelPainter::DrawCheck(canvas, r, state, checked);
}

void TcxzpaLookAndFeelPainter::DrawCheckButton(
    TCanvas& canvas, const TRect& r, TcxButtonState state, TcxCheckBoxState check) const
{
    if (!DrawSkinMark(canvas, "checkbox", r, state, check))
        TcxStandardLookAndFeelPainter::DrawCheckButton(canvas, r, state, check);
}

void TcxzpaLookAndFeelPainter::DrawRadioButton(
    TCanvas& canvas, int x, int y, TcxButtonState state, bool checked) const
{
    // The position comes from (x, y) and the size from RadioButtonSize, which is the skin's
    // checked radio piece when there is one.
    const TSize s = RadioButtonSize();
    if (!DrawSkinMark(canvas, "radiobox", TRect::FromSize(x, y, s.cx, s.cy), state,
            checked ? cbsChecked : cbsUnchecked))
        TcxStandardLookAndFeelPainter::DrawRadioButton(canvas, x, y, state, checked);
}

} // namespace zp
