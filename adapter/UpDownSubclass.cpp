/*
 * Paints an up-down control as two skinned button halves and tracks which half the mouse is over
 * and which is pressed. Each mouse handler lets the control act first, sets the hot and pressed
 * flags from the hit halves and repaints. Paint composes both halves into one bitmap and draws it
 * once. The hot flags keep their last values, and PaintHalf shows them only while the mouse is in
 * the control.
 */
#include "adapter/UpDownSubclass.h"

#include "adapter/SkinLookup.h"
#include "graphics/Arrow.h"
#include "graphics/zpUtils.h"
#include "platform/comctl/UpDown.h"
#include "platform/vcl/Canvas.h"
#include "platform/win/Windows.h"

namespace zp {

TzpaUpDownSubclass::TzpaUpDownSubclass()
{
    m_trackMouse = true;
    m_paintOwn = true;
}

const TzpaSubclassClass& TzpaUpDownSubclass::Class()
{
    return SubclassClassFor<TzpaUpDownSubclass>("TzpaUpDownSubclass");
}

const TzpaMessageTable& TzpaUpDownSubclass::Messages() const
{
    static const TzpaMessageTable table = [] {
        TzpaMessageTable t = BaseMessages();
        // A double-click counts as a press, so fast repeated clicks show the pressed half as well.
        t.On(WM_MOUSEMOVE, &TzpaUpDownSubclass::WMMouseMove)
            .On(WM_LBUTTONDOWN, &TzpaUpDownSubclass::WMLButtonDown)
            .On(WM_LBUTTONDBLCLK, &TzpaUpDownSubclass::WMLButtonDown)
            .On(WM_LBUTTONUP, &TzpaUpDownSubclass::WMLButtonUp);
        return t;
    }();
    return table;
}

bool TzpaUpDownSubclass::Vertical() const
{
    const HWND wnd = Window();
    // With no window the control is taken as vertical.
    return !wnd || !(GetWindowLong(wnd, GWL_STYLE) & UDS_HORZ);
}

TRect TzpaUpDownSubclass::FirstHalf() const
{
    const TRect c = ClientBounds();
    if (Vertical())
        return {c.left, c.top, c.right, c.top + c.Height() / 2};
    return {c.left, c.top, c.left + c.Width() / 2, c.bottom};
}

TRect TzpaUpDownSubclass::SecondHalf() const
{
    const TRect c = ClientBounds();
    if (Vertical())
        return {c.left, c.top + c.Height() / 2, c.right, c.bottom};
    return {c.left + c.Width() / 2, c.top, c.right, c.bottom};
}

TRect TzpaUpDownSubclass::SecondHitHalf() const
{
    const TRect c = ClientBounds();
    if (Vertical())
        return {c.left, c.bottom - c.Height() / 2, c.right, c.bottom};
    return {c.right - c.Width() / 2, c.top, c.right, c.bottom};
}

void TzpaUpDownSubclass::Paint(TCanvas& canvas)
{
    HDC dc = canvas.Handle();
    const TRect c = ClientBounds();
    if (!dc || c.Width() <= 0 || c.Height() <= 0)
        return;
    // Both halves go onto one bitmap, in coordinates from its top-left, then reach the canvas in a
    // single draw.
    Bitmap face(c.Width(), c.Height(), PixelFormat::Bgr24);
    {
        DC onFace(&face);
        const bool vertical = Vertical();
        const TPoint origin = c.TopLeft();
        // The first half carries the up or left arrow, the second the down or right one.
        PaintHalf(onFace, FirstHalf().Translated(-origin.x, -origin.y), m_firstHot, m_firstPressed,
            vertical ? zpadUp : zpadLeft);
        PaintHalf(onFace, SecondHalf().Translated(-origin.x, -origin.y), m_secondHot, m_secondPressed,
            vertical ? zpadDown : zpadRight);
    }
    dc->DrawBitmap(c.TopLeft(), face);
}

void TzpaUpDownSubclass::PaintHalf(DC& dc, const TRect& E, bool hot, bool pressed, int arrow)
{
    if (E.Width() <= 0 || E.Height() <= 0)
        return;
    const TzpSkinData* skin = SkinData();
    const auto* d = FindDescription<TzpDataSkinButtonControl>(skin, "resizebutton");
    const Bitmap* picture = d ? DescriptionPicture(*skin, *d) : nullptr;
    if (!d || !picture) {
        // Without the description the half stays a plain area of the skin's face colour.
        dc.FillRect(E, skin ? skin->SkinColors().cbtnface : clBtnFace);
        return;
    }
    // A missing active rectangle falls back to the normal one, and a missing down rectangle to the
    // active one.
    const TRect active = d->activeskinrect.IsEmpty() ? d->skinrect : d->activeskinrect;
    const TRect down = d->downskinrect.IsEmpty() ? active : d->downskinrect;
    TRect S = d->skinrect;
    TColor color = d->fontcolor;
    // Pressed wins over hot, and hot counts only while the mouse is in the control.
    if (pressed) {
        S = down;
        color = d->downfontcolor;
    } else if (hot && IsMouseIn()) {
        S = active;
        color = d->activefontcolor;
    }

    // dx and dy are how much larger the half is than the skin picture, negative when smaller: a 17
    // x 10 half from a 20 x 20 picture gives dx = -3 and dy = -10. The right and bottom corner
    // points and the client rectangle move by them, so the corners keep their size.
    const int dx = E.Width() - d->skinrect.Width(), dy = E.Height() - d->skinrect.Height();
    TRect D = d->clientrect;
    D.right += dx;
    D.bottom += dy;
    Bitmap half;
    ComposeSkinImage(half, *picture, S, d->lefttoppoint, d->righttoppoint, d->leftbottompoint,
        d->rightbottompoint, d->clientrect, d->lefttoppoint, d->righttoppoint + TPoint {dx, 0},
        d->leftbottompoint + TPoint {0, dy}, d->rightbottompoint + TPoint {dx, dy}, D, E.Width(), E.Height(),
        true, d->leftstretch, d->topstretch, d->rightstretch, d->bottomstretch, d->stretcheffect,
        int(d->stretchtype));
    dc.DrawBitmap(E.TopLeft(), half);
    TRect at = E;
    // A pressed half draws its arrow 2 pixels right and down.
    if (pressed) {
        at.left += 2;
        at.top += 2;
    }
    DrawArrow(dc, at, color, arrow);
}

void TzpaUpDownSubclass::WMMouseMove(TMessage& message)
{
    // The control handles the message first, then the hot flags follow the pointer; SetHandled
    // keeps the message from going on.
    CallPrevious(message);
    const TPoint p = LParamToPoint(message.LParam);
    m_firstHot = FirstHitHalf().Contains(p);
    m_secondHot = SecondHitHalf().Contains(p);
    Repaint();
    SetHandled(true);
}

void TzpaUpDownSubclass::WMLButtonDown(TMessage& message)
{
    CallPrevious(message);
    const TPoint p = LParamToPoint(message.LParam);
    // A press on the middle row or column of an odd size sets neither flag.
    m_firstPressed = FirstHitHalf().Contains(p);
    m_secondPressed = SecondHitHalf().Contains(p);
    Repaint();
    SetHandled(true);
}

void TzpaUpDownSubclass::WMLButtonUp(TMessage& message)
{
    CallPrevious(message);
    // Any release clears both halves, wherever the pointer is.
    m_firstPressed = m_secondPressed = false;
    Repaint();
    SetHandled(true);
}

} // namespace zp
