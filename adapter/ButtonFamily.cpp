/*
 * Helpers for button-like members: finding a button description, matching the control's height to
 * it, choosing a state rectangle and text colour, composing that rectangle at the control's size,
 * reading published integers by name, placing glyph and caption, and picking a glyph frame. The
 * push button uses them in order: ChooseButtonState, then ComposeStateImage into a face bitmap,
 * then DrawGlyphAndCaption with the frame from GlyphFrameIndex.
 */
#include "adapter/ButtonFamily.h"

#include "graphics/zpUtils.h"
#include "platform/vcl/Canvas.h"
#include "platform/vcl/Control.h"
#include "platform/vcl/Properties.h"
#include "skin/SkinControls.h"
#include "skin/zpSkinData.h"

namespace zp {

const TzpDataSkinButtonControl* FindButtonDescription(const TzpSkinData* skin, const std::string& name)
{
    if (!skin || skin->Empty())
        return nullptr;
    // A negative index means the skin has no control of that name; a control of another type gives
    // nullptr from the cast.
    const int index = skin->FindSkinControl(name);
    if (index < 0)
        return nullptr;
    return dynamic_cast<const TzpDataSkinButtonControl*>(skin->SkinControls()[size_t(index)].get());
}

void TakeSkinHeight(TControl* control, const TzpDataSkinButtonControl& d, bool useSkinSize)
{
    // The height is set only when it differs, so repeated paints do not resize the control again.
    if (control && useSkinSize && d.rightbottompoint == TPoint {0, 0}
        && control->Height() != d.skinrect.Height())
        control->SetHeight(d.skinrect.Height());
}

TzpaButtonState ChooseButtonState(
    const TzpDataSkinButtonControl& d, bool down, bool focused, bool hot, bool enabled)
{
    // Order decides ties: a focused button held down shows "downskinrect", and a focused button
    // that is also hot shows "focusedskinrect", because those tests come first.
    if (down && enabled && !d.downskinrect.IsEmpty())
        return {d.downskinrect, d.downfontcolor};
    if (focused && !d.focusedskinrect.IsEmpty())
        return {d.focusedskinrect, d.activefontcolor};
    if (hot && enabled && !d.activeskinrect.IsEmpty())
        return {d.activeskinrect, d.activefontcolor};
    if (enabled)
        return {d.skinrect, d.fontcolor};
    // A disabled button without "disabledskinrect" keeps its normal rectangle, only with the
    // disabled text colour.
    return {d.disabledskinrect.IsEmpty() ? d.skinrect : d.disabledskinrect, d.disabledfontcolor};
}

void ComposeStateImage(const TzpPartGeometry& g, bool useSkinSize, int width, int height, const TRect& S,
    const Bitmap& picture, Bitmap& target)
{
    // On any empty input target is left as it was.
    if (picture.IsEmpty() || S.IsEmpty() || width <= 0 || height <= 0)
        return;
    switch (g.kind) {
    case 1:
        ComposePart(target, picture, g, S, width, height);
        break;
    case 2:
        if (useSkinSize) {
            // Left thickness is P_LT.x and right thickness is the rectangle's width minus P_RT.x.
            // For example, S 60 wide with P_RT.x 50 keeps 10 pixels at the right.
            ComposeHorzSkinImage(g.P_LT.x, S.Width() - g.P_RT.x, target, g.centreStretch, width, picture, S);
        } else {
            // Target is remade at width x height, so the stretched compose draws at the control's
            // size.
            target = Bitmap(width, height, PixelFormat::Bgr24);
            ComposeStretchedSkinImage(target, picture, S, g.C, true);
        }
        break;
    case 3:
        if (useSkinSize) {
            ComposeVertSkinImage(
                g.P_LT.y, S.Height() - g.P_LB.y, target, g.centreStretch, height, picture, S);
        } else {
            target = Bitmap(width, height, PixelFormat::Bgr24);
            ComposeStretchedSkinImage(target, picture, S, g.C, true);
        }
        break;
    case 0: {
        // With use-skin-size the copy keeps S's own size, so target may differ in size from the
        // control.
        const int w = useSkinSize ? S.Width() : width;
        const int h = useSkinSize ? S.Height() : height;
        target = Bitmap(w, h, PixelFormat::Bgr24);
        DC to(&target);
        DC from(const_cast<Bitmap*>(&picture));
        to.StretchBlt({0, 0, w, h}, from, S);
        break;
    }
    default:
        break;
    }
}

int OrdinalProperty(const TControl& control, const char* name, int fallback)
{
    const TPropertyInfo* p = control.ClassType().FindProperty(name);
    // Without the property, or without an ordinal getter for it, fallback is the answer.
    if (!p || !p->getOrdinal)
        return fallback;
    return int(p->getOrdinal(control));
}

void DrawGlyphAndCaption(TCanvas& canvas, const TRect& r, int margin, bool pushed, int glyphFrame,
    int glyphCount, const Bitmap* glyphStrip, const std::string& text, int layout, int spacing)
{
    HDC dc = canvas.Handle();
    if (!dc)
        return;
    int gw = 0, gh = 0;
    if (glyphStrip && !glyphStrip->IsEmpty() && glyphCount > 0) {
        // The strip holds glyphCount frames side by side, so each frame is the strip's width
        // divided by the count: 64 wide with 4 frames gives 16.
        gw = glyphStrip->Width() / glyphCount;
        gh = glyphStrip->Height();
    }
    const int W = r.Width(), H = r.Height();
    const bool vertical = layout == 2 || layout == 3;
    // The text is measured in the room left beside the glyph (or below it when vertical); with
    // DT_CALCRECT the call only sets measured and draws nothing.
    TRect measured {0, 0, W - (vertical ? 0 : gw), H - (vertical ? gh : 0)};
    if (!text.empty())
        canvas.TextRect(measured, text, DT_CALCRECT | DT_EXPANDTABS | DT_WORDBREAK);
    else
        measured = {0, 0, 0, 0};
    const int tw = measured.Width(), th = measured.Height();

    TPoint glyph, caption;
    // Along the layout axis: a centred block, or margin pixels from the glyph's edge.
    const auto along
        = [&](int size, int glyphSize, int textSize, bool glyphFirst, int& glyphPos, int& textPos) {
              if (margin == -1) {
                  // Centred block example: size 100, glyph 16, spacing 4 and text 40 give start
                  // 20. With the glyph first, the glyph is at 20 and the text at 40.
                  const int start = (size - (glyphSize + spacing + textSize)) / 2;
                  glyphPos = glyphFirst ? start : start + textSize + spacing;
                  textPos = glyphFirst ? start + glyphSize + spacing : start;
              } else if (glyphFirst) {
                  glyphPos = margin;
                  textPos = margin + glyphSize + spacing;
              } else {
                  // With the glyph last it sits margin pixels from the far edge, and the text ends
                  // spacing pixels before it.
                  glyphPos = size - margin - glyphSize;
                  textPos = glyphPos - spacing - textSize;
              }
          };
    if (vertical) {
        along(H, gh, th, layout == 2, glyph.y, caption.y);
        glyph.x = (W - gw) / 2;
        caption.x = (W - tw) / 2;
    } else {
        along(W, gw, tw, layout == 0, glyph.x, caption.x);
        glyph.y = (H - gh) / 2;
        caption.y = (H - th) / 2;
    }
    // Positions so far are relative to r's top-left; pushed adds one pixel each way.
    const TPoint offset = r.TopLeft() + (pushed ? TPoint {1, 1} : TPoint {0, 0});
    glyph += offset;
    caption += offset;
    if (gw > 0)
        DrawGlyphFrame(*dc, glyph.x, glyph.y, glyphFrame, glyphCount, *glyphStrip);
    if (!text.empty()) {
        canvas.Brush()->SetStyle(bsClear);
        TRect tr {caption.x, caption.y, caption.x + tw + 2, caption.y + th};
        canvas.TextRect(tr, text, DT_EXPANDTABS | DT_WORDBREAK | DT_VCENTER | DT_CENTER);
    }
}

int GlyphFrameIndex(int glyphCount, bool pressed, bool mouseIn, bool enabled)
{
    // With three or more frames the third shows pressed with the mouse in, and with four or more
    // the fourth shows hot. A disabled button with a single frame still shows frame 1.
    if (pressed && mouseIn && glyphCount > 2)
        return 3;
    if (mouseIn && glyphCount > 3)
        return 4;
    if (enabled || glyphCount < 2)
        return 1;
    return 2;
}

} // namespace zp
