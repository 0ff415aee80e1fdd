/*
 * Implements the push button member, which tracks the mouse and paints and erases itself. Paint
 * composes the chosen state rectangle into an off-screen face bitmap at the control's size, adds
 * the focus frame, glyph and caption, then copies the face to the canvas in one step. The key and
 * mouse handlers hand messages on through PassOnQuietlyAndShow or CallPreviousQuietly and set
 * "pressed". Paint reads "pressed" back together with mouse-in and focus.
 */
#include "adapter/ButtonSubclass.h"

#include "adapter/ButtonFamily.h"
#include "adapter/Mantler.h"
#include "controls/looks/SkinPart.h"
#include "platform/stdctrls/BitBtn.h"
#include "platform/vcl/Canvas.h"
#include "platform/vcl/Picture.h"
#include "platform/vcl/Properties.h"
#include "platform/win/Windows.h"
#include "skin/SkinControls.h"
#include "skin/zpSkinData.h"

namespace zp {

TzpaButtonSubclass::TzpaButtonSubclass()
{
    m_trackMouse = true;
    m_paintOwn = true;
    m_eraseOwn = true;
}

const TzpaSubclassClass& TzpaButtonSubclass::Class()
{
    return SubclassClassFor<TzpaButtonSubclass>("TzpaButtonSubclass");
}

const TzpaMessageTable& TzpaButtonSubclass::Messages() const
{
    // The table is built once, on the first call, and shared by every push button.
    static const TzpaMessageTable table = [] {
        TzpaMessageTable t = BaseMessages();
        t.On(CM_MOUSEENTER, &TzpaButtonSubclass::CMMouseEnterShown)
            .On(CM_MOUSELEAVE, &TzpaButtonSubclass::CMMouseLeaveShown)
            .On(WM_KEYDOWN, &TzpaButtonSubclass::WMKeyDown)
            .On(WM_KEYUP, &TzpaButtonSubclass::WMKeyUp)
            .On(WM_LBUTTONDOWN, &TzpaButtonSubclass::WMLButtonDown)
            .On(WM_LBUTTONDBLCLK, &TzpaButtonSubclass::WMLButtonDblClk)
            .On(WM_LBUTTONUP, &TzpaButtonSubclass::WMLButtonUp)
            .On(WM_MOUSEMOVE, &TzpaButtonSubclass::WMMouseMoveWhilePressed);
        return t;
    }();
    return table;
}

const TzpDataSkinButtonControl* TzpaButtonSubclass::Description() const
{
    const TzpaMantler* adapter = Adapter();
    return adapter ? FindButtonDescription(SkinData(), adapter->ButtonSkinDataName()) : nullptr;
}

void TzpaButtonSubclass::Paint(TCanvas& canvas)
{
    if (!SkinActive())
        return;
    const TzpDataSkinButtonControl* d = Description();
    if (!d)
        return;
    const TzpSkinData* skin = SkinData();
    // An out-of-range pictureindex leaves no picture; the face then gets no skin image but still
    // gets its focus frame and caption.
    const Bitmap* picture = d->pictureindex >= 0 && size_t(d->pictureindex) < skin->ActivePictures().size()
        ? skin->ActivePictures()[size_t(d->pictureindex)].get()
        : nullptr;
    // This runs before the size is read, so a height taken from the skin is the one painted at.
    TakeSkinHeight(Control(), *d, Adapter()->ButtonUseSkinSize());
    const int width = ControlWidth(), height = ControlHeight();
    if (width <= 0 || height <= 0)
        return;

    const bool enabled = IsEnabled();
    const bool pressed = GetBoolState("pressed"), mouseIn = IsMouseIn(), focused = IsFocused();
    // Down needs both pressed and mouse in, so a held button dragged out of shows raised; focus
    // alone also counts as hot.
    const auto [S, textColor]
        = ChooseButtonState(*d, pressed && mouseIn, focused, mouseIn || focused, enabled);

    Bitmap face(width, height, PixelFormat::Bgr24);
    if (picture)
        ComposeStateImage(
            PartGeometryOf(*d), Adapter()->ButtonUseSkinSize(), width, height, S, *picture, face);
    {
        TMemoryCanvas faceCanvas(&face);
        if (d->showfocus && focused) {
            // The description's client rectangle grows by as much as the control exceeds
            // "skinrect": skinrect 80x24 and a control of 120x30 add 40 to right and 6 to bottom.
            TRect r = d->clientrect;
            r.right += width - d->skinrect.Width();
            r.bottom += height - d->skinrect.Height();
            HDC dc = faceCanvas.Handle();
            dc->FillRect(r, skin->SkinColors().cbtnface);
            DrawDottedFrame(*dc, r, textColor);
        }
        faceCanvas.SetFont(*Control()->Font());
        faceCanvas.Font()->SetColor(textColor);
        if (auto* bitBtn = dynamic_cast<TBitBtn*>(Control())) {
            const Bitmap* glyph
                = bitBtn->Glyph() && !bitBtn->Glyph()->Empty() ? &bitBtn->Glyph()->Image() : nullptr;
            // A NumGlyphs of zero or less is taken as one frame.
            const int count = std::max(1, OrdinalProperty(*bitBtn, "NumGlyphs", 1));
            // The fallbacks, Margin -1 and Layout 0, give a centred block with the glyph on the
            // left.
            DrawGlyphAndCaption(faceCanvas, ClientBounds(), OrdinalProperty(*bitBtn, "Margin", -1), false,
                GlyphFrameIndex(count, pressed, mouseIn, enabled), count, glyph, GetCaption(),
                OrdinalProperty(*bitBtn, "Layout", 0), bitBtn->Spacing());
        } else {
            // A button that is not a bitmap button gets only its caption, centred, with no glyph.
            DrawGlyphAndCaption(faceCanvas, ClientBounds(), -1, false, 1, 1, nullptr, GetCaption(), 0, 0);
        }
    }
    // The finished face is copied in one step, so the canvas never shows a half-drawn button.
    if (HDC dc = canvas.Handle())
        dc->DrawBitmap({0, 0}, face);
}

void TzpaButtonSubclass::ChangeSkinData()
{
    // The repaint happens whether or not the skin is active; the height is taken only from an
    // active skin's description.
    Repaint();
    if (!SkinActive())
        return;
    if (const TzpDataSkinButtonControl* d = Description())
        TakeSkinHeight(Control(), *d, Adapter()->ButtonUseSkinSize());
}

// --- messages: the control's own painting stays hidden ---------------------------------------

void TzpaButtonSubclass::WMKeyDown(TMessage& message)
{
    if (message.WParam == VK_SPACE) {
        // Space presses the button from the keyboard; the message goes on with "mouseincontrol"
        // and "pressed" given as true, so Paint shows it down.
        PassOnQuietlyAndShow(message, {{"mouseincontrol", true}, {"pressed", true}});
        return;
    }
    // Any key other than space reaches the control unchanged.
    CallPrevious(message);
    SetHandled(true);
}

void TzpaButtonSubclass::WMKeyUp(TMessage& message)
{
    if (message.WParam == VK_SPACE) {
        PassOnQuietlyAndShow(message, {{"mouseincontrol", false}, {"pressed", false}});
        return;
    }
    CallPrevious(message);
    SetHandled(true);
}

void TzpaButtonSubclass::WMLButtonDown(TMessage& message)
{
    // "pressed" is cleared and the button repainted before the press goes on with "pressed" given
    // as true.
    SetBoolState("pressed", false);
    Repaint();
    PassOnQuietlyAndShow(message, {{"pressed", true}});
}

void TzpaButtonSubclass::WMLButtonDblClk(TMessage& message)
{
    SetBoolState("pressed", false);
    PassOnQuietlyAndShow(message, {{"pressed", true}});
}

void TzpaButtonSubclass::WMLButtonUp(TMessage& message)
{
    SetBoolState("pressed", false);
    // The press ends with the control's click: the capture goes before the look comes back. A
    // click that freed the control (and this object with it) leaves both alone.
    if (CallPreviousQuietly(message, [] { ReleaseCapture(); })) {
        SetBoolState("pressed", false);
        Repaint();
    }
    // The message counts as handled whether or not this object survived the click.
    SetHandled(true);
}

} // namespace zp
