/*
 * Skins a windowless speed button. Each paint looks up the adapter's speed-button description and
 * gives the control the skin's size. It then picks a state rectangle and text colour from held,
 * down, hot and enabled, and builds the face on a bitmap the size of the control. Glyph and
 * caption are drawn on top before the face is copied to the canvas. Left-button down and up go to
 * the control's own procedure first, keep the "pressed" state that the paint reads, and count as
 * handled. A skin change repaints and takes the skin height again.
 */
#include "adapter/SpeedButtonSubclass.h"

#include "adapter/ButtonFamily.h"
#include "adapter/Mantler.h"
#include "controls/looks/SkinPart.h"
#include "platform/vcl/Canvas.h"
#include "platform/vcl/Picture.h"
#include "platform/vcl/Properties.h"
#include "platform/win/Windows.h"
#include "skin/SkinControls.h"
#include "skin/zpSkinData.h"

namespace zp {

TzpaSpeedButtonSubclass::TzpaSpeedButtonSubclass()
{
    // m_paintOwn makes the base WM_PAINT handler paint through PaintHandler and this Paint;
    // without it the message would be left to the control.
    m_trackMouse = true;
    m_paintOwn = true;
}

const TzpaSubclassClass& TzpaSpeedButtonSubclass::Class()
{
    return SubclassClassFor<TzpaSpeedButtonSubclass>("TzpaSpeedButtonSubclass");
}

const TzpaMessageTable& TzpaSpeedButtonSubclass::Messages() const
{
    // Built once, on the first call, and shared by every instance: the base table is copied and
    // the button handlers are added, with a double-click taken as a press so that a quick second
    // click also shows the held look.
    static const TzpaMessageTable table = [] {
        TzpaMessageTable t = BaseMessages();
        t.On(WM_LBUTTONDOWN, &TzpaSpeedButtonSubclass::WMLButtonDown)
            .On(WM_LBUTTONDBLCLK, &TzpaSpeedButtonSubclass::WMLButtonDown)
            .On(WM_LBUTTONUP, &TzpaSpeedButtonSubclass::WMLButtonUp);
        return t;
    }();
    return table;
}

const TzpDataSkinButtonControl* TzpaSpeedButtonSubclass::Description() const
{
    const TzpaMantler* adapter = Adapter();
    // Without an adapter there is no description, and Paint then draws nothing at all.
    return adapter ? FindButtonDescription(SkinData(), adapter->SpeedButtonSkinDataName()) : nullptr;
}

void TzpaSpeedButtonSubclass::Paint(TCanvas& canvas)
{
    if (!SkinActive() || !Control())
        return;
    const TzpDataSkinButtonControl* d = Description();
    if (!d)
        return;
    const TzpSkinData* skin = SkinData();
    // A negative or out-of-range picture index leaves picture null: the face is then still filled
    // with glyph and caption, but without a composed state image.
    const Bitmap* picture = d->pictureindex >= 0 && size_t(d->pictureindex) < skin->ActivePictures().size()
        ? skin->ActivePictures()[size_t(d->pictureindex)].get()
        : nullptr;
    // Runs before width and height are read, because it may change the control's height.
    TakeSkinHeight(Control(), *d, Adapter()->SpeedButtonUseSkinSize());
    const int width = ControlWidth(), height = ControlHeight();
    if (width <= 0 || height <= 0)
        return;

    const bool enabled = IsEnabled();
    const bool mouseIn = IsMouseIn();
    // Held counts only while the pointer is inside: after pressing and dragging out, the normal or
    // hot look returns, though "pressed" stays set until the button comes up.
    const bool held = GetBoolState("pressed") && mouseIn;
    // Read as a published ordinal property; a class without "Down" gives 0, never the down look.
    const bool down = OrdinalProperty(*Control(), "Down", 0) != 0;
    // A speed button takes no focus: no focused look.
    const auto [S, textColor] = ChooseButtonState(*d, held || down, false, mouseIn, enabled);

    Bitmap face(width, height, PixelFormat::Bgr24);
    if (picture)
        ComposeStateImage(
            PartGeometryOf(*d), Adapter()->SpeedButtonUseSkinSize(), width, height, S, *picture, face);
    {
        // The memory canvas lives only in this block, so its drawing ends before face is copied
        // below.
        TMemoryCanvas faceCanvas(&face);
        faceCanvas.SetFont(*Control()->Font());
        faceCanvas.Font()->SetColor(textColor);
        // A speed button of a class with a glyph strip publishes it as "Glyph"; ours has none.
        const int count = std::max(1, OrdinalProperty(*Control(), "NumGlyphs", 1));
        // Missing properties fall back to margin -1, layout 0 and spacing 4; no glyph bitmap is
        // passed.
        DrawGlyphAndCaption(faceCanvas, ClientBounds(), OrdinalProperty(*Control(), "Margin", -1), false,
            GlyphFrameIndex(count, held, mouseIn, enabled), count, nullptr, GetCaption(),
            OrdinalProperty(*Control(), "Layout", 0), OrdinalProperty(*Control(), "Spacing", 4));
    }
    // A canvas without a device context gets nothing, though the face was built.
    if (HDC dc = canvas.Handle())
        dc->DrawBitmap({0, 0}, face);
}

void TzpaSpeedButtonSubclass::ChangeSkinData()
{
    // Repaints first even without an active skin, so the control shows again in whatever look now
    // applies.
    Repaint();
    if (!SkinActive())
        return;
    if (const TzpDataSkinButtonControl* d = Description())
        TakeSkinHeight(Control(), *d, Adapter()->SpeedButtonUseSkinSize());
}

void TzpaSpeedButtonSubclass::WMLButtonDown(TMessage& message)
{
    // The control runs its own press handling first; the state only mirrors it for the paint.
    CallPrevious(message);
    SetBoolState("pressed", true);
    Repaint();
    SetHandled(true);
}

void TzpaSpeedButtonSubclass::WMLButtonUp(TMessage& message)
{
    // Cleared before the control runs, because after its procedure the control may already be
    // gone.
    SetBoolState("pressed", false);
    CallPrevious(message);
    // A click that freed the button has taken it from this object.
    if (Control())
        Repaint();
    SetHandled(true);
}

} // namespace zp
