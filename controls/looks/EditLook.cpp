/*
 * Reads an edit description into a TzpEditSkin value, lays out the text area and end button for a
 * window size, and paints the frame and the background under the text. DrawEditFrame takes the
 * button's place from ComputeEditLayout's result. Both painters fall back to built-in flat looks
 * when there is no skin or no picture. With the skin's font only the width is stretched, in three
 * parts. Without it the frame is composed in nine parts around the client rectangle, so any height
 * fits.
 */
#include "controls/looks/EditLook.h"

#include "controls/looks/SkinPart.h"
#include "graphics/zpUtils.h"
#include "skin/zpSkinData.h"

#include <algorithm>

namespace zp {

TzpEditSkin EditSkinOf(const TzpDataSkinEditControl& d, const TzpSkinData& data)
{
    TzpEditSkin s;
    const auto& pictures = data.ActivePictures();
    // A negative or out-of-range index leaves picture null, and the painters then draw the
    // built-in look.
    if (d.pictureindex >= 0 && size_t(d.pictureindex) < pictures.size())
        s.picture = pictures[size_t(d.pictureindex)].get();
    s.S = d.skinrect;
    s.activeS = d.activeskinrect.IsEmpty() ? d.skinrect : d.activeskinrect;
    s.L = d.lefttoppoint.x;
    // R is the width of the fixed right end. For a skinrect 100 wide with righttoppoint.x 90, R =
    // 10.
    s.R = d.skinrect.Width() - d.righttoppoint.x;
    s.rightTopX = d.righttoppoint.x;
    s.C = d.clientrect;
    s.font = SkinFontSpec(d.fontname, d.fontheight, d.fontstyle);
    s.fontColor = d.fontcolor;
    s.disabledFontColor = d.disabledfontcolor;
    s.activeFontColor = d.activefontcolor;
    s.button = d.buttonrect;
    s.activeButton = d.activebuttonrect;
    // An empty downbuttonrect falls back to the active one. If that is empty too, a pressed button
    // draws nothing from the skin.
    s.downButton = d.downbuttonrect.IsEmpty() ? d.activebuttonrect : d.downbuttonrect;
    s.unenabledButton = d.unenabledbuttonrect;
    s.stretch = d.stretcheffect;
    return s;
}

TzpEditLayout ComputeEditLayout(const TzpEditSkin* skin, TSize size, bool buttonMode, bool useSkinFont)
{
    const int W = size.cx, H = size.cy;
    TzpEditLayout l;
    if (!skin) {
        // The built-in button is an H by H square at the right end. For W = 120 and H = 22, button
        // is (98, 0, 120, 22) and client is (2, 2, 96, 20).
        if (buttonMode)
            l.button = TRect(W - H, 0, W, H);
        l.client = TRect(2, 2, (buttonMode ? W - H : W) - 2, H - 2);
    } else {
        const TRect& S = skin->S;
        const TRect& C = skin->C;
        // The client keeps the skin's distances to the right and bottom edges. For S 100 by 24, C
        // (4, 3, 80, 21) and a window of 200 by 24, client is (4, 3, 184, 21).
        l.client = TRect(C.left, C.top, W - (S.Width() - C.right), H - (S.Height() - C.bottom));
        if (buttonMode) {
            l.button = skin->button;
            // A button that lies in the fixed right end moves with that end by the extra width W -
            // S.Width().
            if (l.button.left >= skin->rightTopX)
                l.button.Translate(W - S.Width(), 0);
            // Without the skin font the window height may differ from the picture's, so the button
            // grows by the difference.
            if (!useSkinFont)
                l.button.bottom += H - S.Height();
        }
    }
    // A control too small for its frame has no text area rather than an inverted one.
    l.client.right = std::max(l.client.left, l.client.right);
    l.client.bottom = std::max(l.client.top, l.client.bottom);
    return l;
}

namespace {

void DrawButtonDefault(DC& dc, const TRect& r, TzpEditButtonState state)
{
    switch (state) {
    case TzpEditButtonState::Pressed:
        DrawFramedFill(dc, r, kDefaultHotFrame, kDefaultPressedFill);
        break;
    case TzpEditButtonState::Hot:
        DrawFramedFill(dc, r, kDefaultHotFrame, kDefaultHotFill);
        break;
    case TzpEditButtonState::Normal:
        DrawFramedFill(dc, r, clBtnShadow, clBtnFace);
        break;
    }
}

} // namespace

void DrawEditFrame(Bitmap& target, const TzpEditSkin* skin, const TzpEditLayout& layout,
    const TzpEditFrameState& state, const TzpDataSkinCustomControl* separate, const Bitmap* separatePicture)
{
    const int W = target.Width(), H = target.Height();
    DC dc(&target);
    if (!skin || !skin->picture) {
        // The built-in frame's right edge becomes button.left + 1, so its last column lies under
        // the button's first column, which the button then paints over.
        const int a = state.buttonMode && !layout.button.IsEmpty() ? W - layout.button.left - 1 : 0;
        const TRect r(0, 0, W - a, H);
        dc.FillRect(r, state.defaultColor);
        dc.FrameRect(r, clBtnShadow);
        dc.FrameRect(r.Inflated(-1, -1), state.color);
        if (state.buttonMode && !layout.button.IsEmpty())
            DrawButtonDefault(dc, layout.button, state.button);
        return;
    }
    const TRect& src = state.active ? skin->activeS : skin->S;
    if (state.useSkinFont) {
        Bitmap frame(0, 0, target.Format());
        ComposeHorzSkinImage(skin->L, skin->R, frame, skin->stretch, W, *skin->picture, src);
        dc.DrawBitmap({0, 0}, frame);
        if (!state.buttonMode || layout.button.IsEmpty())
            return;
        // Disabled with its own picture comes first, then pressed, then hot. In the normal state
        // from stays empty, and the composed frame's pixels at that place show.
        TRect from;
        if (!state.enabled && !skin->unenabledButton.IsEmpty())
            from = skin->unenabledButton;
        else if (state.button == TzpEditButtonState::Pressed)
            from = skin->downButton;
        else if (state.button == TzpEditButtonState::Hot)
            from = skin->activeButton;
        if (!from.IsEmpty()) {
            // DC takes a non-const bitmap; the picture is only read as a source.
            DC pic(const_cast<Bitmap*>(skin->picture));
            dc.StretchBlt(layout.button, pic, from);
        }
        return;
    }
    // Without the skin's font the height is free: nine parts around the client rectangle.
    Bitmap frame(W, H, target.Format());
    ComposeStretchedSkinImage(frame, *skin->picture, src, skin->C, false);
    dc.DrawBitmap({0, 0}, frame);
    if (!state.buttonMode || layout.button.IsEmpty() || !separate || !separatePicture)
        return;
    // Only a button description has state pictures. Any other separate description always uses its
    // skinrect.
    const auto* b = dynamic_cast<const TzpDataSkinButtonControl*>(separate);
    TRect from = separate->skinrect;
    // Pressed falls back from downskinrect to activeskinrect to skinrect.
    if (b && state.button == TzpEditButtonState::Pressed)
        from = !b->downskinrect.IsEmpty()  ? b->downskinrect
            : !b->activeskinrect.IsEmpty() ? b->activeskinrect
                                           : b->skinrect;
    else if (b && state.button == TzpEditButtonState::Hot && !b->activeskinrect.IsEmpty())
        from = b->activeskinrect;
    DrawPart(dc, *separatePicture, PartGeometryOf(*separate), from, layout.button);
}

void DrawEditBackground(
    DC& dc, const TzpEditSkin* skin, TSize textArea, bool active, bool useSkinFont, TColor defaultColor)
{
    // An empty or inverted text area draws nothing.
    if (textArea.cx <= 0 || textArea.cy <= 0)
        return;
    if (!skin || !skin->picture) {
        dc.FillRect(TRect(0, 0, textArea.cx, textArea.cy), defaultColor);
        return;
    }
    // The frame's picture narrowed to its client rectangle, stretched along the middle.
    const TRect& frame = active ? skin->activeS : skin->S;
    const TRect& C = skin->C;
    // The client rectangle is moved into the state's frame rectangle. With the frame at (0, 50)
    // and C at (4, 3), src starts at (4, 53).
    const TRect src = TRect::FromSize(frame.left + C.left, frame.top + C.top, C.Width(), C.Height());
    Bitmap bg(0, 0, PixelFormat::Bgra32);
    // The fixed ends are measured from the client's edges and clipped at zero when the client
    // rectangle reaches past them.
    ComposeHorzSkinImage(std::max(0, skin->L - C.left), std::max(0, C.right - skin->rightTopX), bg,
        skin->stretch, textArea.cx, *skin->picture, src);
    // With the skin font the background keeps its picture height. Otherwise it is stretched to the
    // text area's height.
    if (useSkinFont)
        dc.DrawBitmap({0, 0}, bg);
    else
        dc.StretchDrawBitmap(TRect(0, 0, textArea.cx, textArea.cy), bg);
}

} // namespace zp
