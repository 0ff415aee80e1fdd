/*
 * Splits an up-down's rectangle into its two buttons, picks each button's arrow, and draws a
 * button in one of three ways. The skin's state picture can be copied over an already drawn whole,
 * a button description can be composed at the button's size with its arrow, or the built-in frame,
 * fill and arrow can be drawn. The up-down description's state rectangles are chosen by button
 * index, 0 increasing and 1 decreasing, and the pressed picture falls back to the hot one.
 */
#include "controls/looks/UpDownLook.h"

#include "controls/looks/ButtonLook.h"
#include "controls/looks/SkinPart.h"
#include "graphics/Arrow.h"
#include "skin/SkinControls.h"

namespace zp {

TzpUpDownLayout UpDownHalves(bool vertical, TSize size)
{
    const int w = size.cx, h = size.cy;
    TzpUpDownLayout l;
    if (vertical) {
        // An odd height gives the extra pixel to the lower button: h 21 gives rows 0 to 10 and 10
        // to 21.
        l.buttons[0] = TRect(0, 0, w, h / 2);
        l.buttons[1] = TRect(0, h / 2, w, h);
    } else {
        // Side by side the decreasing button is on the left: w 17 gives it columns 0 to 8 and the
        // increasing one 8 to 17.
        l.buttons[1] = TRect(0, 0, w / 2, h);
        l.buttons[0] = TRect(w / 2, 0, w, h);
    }
    return l;
}

int UpDownArrow(bool vertical, int button)
{
    if (vertical)
        return button == 0 ? zpadUp : zpadDown;
    // Any button index other than 0 gets the decreasing arrow.
    return button == 0 ? zpadRight : zpadLeft;
}

TRect UpDownHotRect(const TzpDataSkinUpDownControl& d, int button)
{
    return button == 0 ? d.activeupbuttonrect : d.activedownbuttonrect;
}

TRect UpDownPressedRect(const TzpDataSkinUpDownControl& d, int button)
{
    const TRect pressed = button == 0 ? d.downupbuttonrect : d.downdownbuttonrect;
    // An empty pressed picture falls back to the hot one, which may itself be empty; the caller
    // then draws nothing.
    return pressed.IsEmpty() ? UpDownHotRect(d, button) : pressed;
}

void DrawSkinUpDownButton(DC& dc, const Bitmap& picture, const TzpDataSkinUpDownControl& d, const TRect& r,
    int button, TzpUpDownButtonState state)
{
    // A normal button is part of the whole picture already.
    if (state == TzpUpDownButtonState::Normal || r.IsEmpty())
        return;
    const TRect S
        = state == TzpUpDownButtonState::Pressed ? UpDownPressedRect(d, button) : UpDownHotRect(d, button);
    if (S.IsEmpty())
        return;
    DC from(const_cast<Bitmap*>(&picture));
    // Equal sizes copy pixel for pixel, and otherwise the state picture is scaled into r.
    if (S.Width() == r.Width() && S.Height() == r.Height())
        dc.BitBlt(r, from, S.TopLeft());
    else
        dc.StretchBlt(r, from, S);
}

void DrawResizeUpDownButton(DC& dc, const Bitmap* picture, const TzpDataSkinButtonControl& d, const TRect& r,
    TzpUpDownButtonState state, bool enabled, int arrow)
{
    if (r.IsEmpty())
        return;
    TRect S = d.skinrect;
    TColor color = d.fontcolor;
    // A normal button uses the description's skinrect and font colour, while the pressed and hot
    // states take their own rectangles and colours.
    if (state == TzpUpDownButtonState::Pressed) {
        S = ButtonDownRect(d);
        color = d.downfontcolor;
    } else if (state == TzpUpDownButtonState::Hot) {
        S = ButtonActiveRect(d);
        color = d.activefontcolor;
    }
    // Disabled overrides the colour of every state, but the state's picture is still used.
    if (!enabled)
        color = d.disabledfontcolor;
    // Without a picture, or with an empty state rectangle, only the arrow is drawn.
    if (picture && !S.IsEmpty())
        DrawPart(dc, *picture, PartGeometryOf(d), S, r);
    // The arrow stays where it is while the button is pressed.
    DrawArrow(dc, r, color, arrow);
}

void DrawDefaultUpDownButton(DC& dc, const TRect& r, TzpUpDownButtonState state, bool enabled, int arrow)
{
    if (r.IsEmpty())
        return;
    switch (state) {
    case TzpUpDownButtonState::Pressed:
        DrawFramedFill(dc, r, kDefaultHotFrame, kDefaultPressedFill);
        break;
    case TzpUpDownButtonState::Hot:
        DrawFramedFill(dc, r, kDefaultHotFrame, kDefaultHotFill);
        break;
    case TzpUpDownButtonState::Normal:
        DrawFramedFill(dc, r, clBtnShadow, clBtnFace);
        break;
    }
    // The arrow is black while enabled and grey while disabled, in all three states.
    DrawArrow(dc, r, enabled ? clBlack : TColor(0x808080), arrow);
}

} // namespace zp
