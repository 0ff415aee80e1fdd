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

namespace {

// A published integer of the control's class (a bitmap button's Margin, Layout, NumGlyphs), or
// fallback when its class has none.
int OrdinalProperty(const TControl& control, const char* name, int fallback)
{
    const TPropertyInfo* p = control.ClassType().FindProperty(name);
    if (!p || !p->getOrdinal)
        return fallback;
    return int(p->getOrdinal(control));
}

} // namespace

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
    static const TzpaMessageTable table = [] {
        TzpaMessageTable t = BaseMessages();
        t.On(CM_MOUSEENTER, &TzpaButtonSubclass::CMMouseEnter)
            .On(CM_MOUSELEAVE, &TzpaButtonSubclass::CMMouseLeave)
            .On(WM_KEYDOWN, &TzpaButtonSubclass::WMKeyDown)
            .On(WM_KEYUP, &TzpaButtonSubclass::WMKeyUp)
            .On(WM_LBUTTONDOWN, &TzpaButtonSubclass::WMLButtonDown)
            .On(WM_LBUTTONDBLCLK, &TzpaButtonSubclass::WMLButtonDblClk)
            .On(WM_LBUTTONUP, &TzpaButtonSubclass::WMLButtonUp)
            .On(WM_MOUSEMOVE, &TzpaButtonSubclass::WMMouseMove);
        return t;
    }();
    return table;
}

const TzpDataSkinButtonControl* TzpaButtonSubclass::Description() const
{
    const TzpSkinData* skin = SkinData();
    const TzpaMantler* adapter = Adapter();
    if (!skin || !adapter || skin->Empty())
        return nullptr;
    const int index = skin->FindSkinControl(adapter->ButtonSkinDataName());
    if (index < 0)
        return nullptr;
    return dynamic_cast<const TzpDataSkinButtonControl*>(skin->SkinControls()[size_t(index)].get());
}

void TzpaButtonSubclass::TakeSkinHeight(const TzpDataSkinButtonControl& d)
{
    TControl* control = Control();
    if (control && Adapter()->ButtonUseSkinSize() && d.rightbottompoint == TPoint {0, 0}
        && control->Height() != d.skinrect.Height())
        control->SetHeight(d.skinrect.Height());
}

void TzpaButtonSubclass::Paint(TCanvas& canvas)
{
    if (!SkinActive())
        return;
    const TzpDataSkinButtonControl* d = Description();
    if (!d)
        return;
    const TzpSkinData* skin = SkinData();
    const Bitmap* picture = d->pictureindex >= 0 && size_t(d->pictureindex) < skin->ActivePictures().size()
        ? skin->ActivePictures()[size_t(d->pictureindex)].get()
        : nullptr;
    TakeSkinHeight(*d);
    const int width = ControlWidth(), height = ControlHeight();
    if (width <= 0 || height <= 0)
        return;

    const bool enabled = IsEnabled();
    const bool pressed = GetBoolState("pressed"), mouseIn = IsMouseIn(), focused = IsFocused();
    TRect S;
    TColor textColor;
    if (pressed && mouseIn && !d->downskinrect.IsEmpty() && enabled) {
        S = d->downskinrect;
        textColor = d->downfontcolor;
    } else if (focused && !d->focusedskinrect.IsEmpty()) {
        S = d->focusedskinrect;
        textColor = d->activefontcolor;
    } else if ((mouseIn || focused) && !d->activeskinrect.IsEmpty() && enabled) {
        S = d->activeskinrect;
        textColor = d->activefontcolor;
    } else if (enabled) {
        S = d->skinrect;
        textColor = d->fontcolor;
    } else {
        S = d->disabledskinrect.IsEmpty() ? d->skinrect : d->disabledskinrect;
        textColor = d->disabledfontcolor;
    }

    Bitmap face(width, height, PixelFormat::Bgr24);
    if (picture)
        ComposeStateImage(
            PartGeometryOf(*d), Adapter()->ButtonUseSkinSize(), width, height, S, *picture, face);
    {
        TMemoryCanvas faceCanvas(&face);
        if (d->showfocus && focused) {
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
            const int count = std::max(1, OrdinalProperty(*bitBtn, "NumGlyphs", 1));
            DrawGlyphAndCaption(faceCanvas, ClientBounds(), OrdinalProperty(*bitBtn, "Margin", -1), false,
                GlyphFrameIndex(count, pressed, mouseIn, enabled), count, glyph, GetCaption(),
                OrdinalProperty(*bitBtn, "Layout", 0), bitBtn->Spacing());
        } else {
            DrawGlyphAndCaption(faceCanvas, ClientBounds(), -1, false, 1, 1, nullptr, GetCaption(), 0, 0);
        }
    }
    if (HDC dc = canvas.Handle())
        dc->DrawBitmap({0, 0}, face);
}

void TzpaButtonSubclass::ChangeSkinData()
{
    Repaint();
    if (!SkinActive())
        return;
    if (const TzpDataSkinButtonControl* d = Description())
        TakeSkinHeight(*d);
}

// --- messages: the control's own painting stays hidden ---------------------------------------

void TzpaButtonSubclass::CMMouseEnter(TMessage& message)
{
    CallPreviousQuietly(message);
    SetBoolState("mouseincontrol", true);
    Repaint();
    SetHandled(true);
}

void TzpaButtonSubclass::CMMouseLeave(TMessage& message)
{
    CallPreviousQuietly(message);
    SetBoolState("mouseincontrol", false);
    Repaint();
    SetHandled(true);
}

void TzpaButtonSubclass::WMKeyDown(TMessage& message)
{
    if (message.WParam == VK_SPACE) {
        CallPreviousQuietly(message);
        SetBoolState("mouseincontrol", true);
        SetBoolState("pressed", true);
        Repaint();
    } else {
        CallPrevious(message);
    }
    SetHandled(true);
}

void TzpaButtonSubclass::WMKeyUp(TMessage& message)
{
    if (message.WParam == VK_SPACE) {
        CallPreviousQuietly(message);
        SetBoolState("mouseincontrol", false);
        SetBoolState("pressed", false);
        Repaint();
    } else {
        CallPrevious(message);
    }
    SetHandled(true);
}

void TzpaButtonSubclass::WMLButtonDown(TMessage& message)
{
    SetBoolState("pressed", false);
    Repaint();
    CallPreviousQuietly(message);
    SetBoolState("pressed", true);
    Repaint();
    SetHandled(true);
}

void TzpaButtonSubclass::WMLButtonDblClk(TMessage& message)
{
    SetBoolState("pressed", false);
    CallPreviousQuietly(message);
    SetBoolState("pressed", true);
    Repaint();
    SetHandled(true);
}

void TzpaButtonSubclass::WMLButtonUp(TMessage& message)
{
    SetBoolState("pressed", false);
    const HWND wnd = Window();
    if (wnd)
        SendMessage(wnd, WM_SETREDRAW, 0, 0);
    try {
        CallPrevious(message);
    } catch (...) {
        if (wnd && IsWindow(wnd))
            SendMessage(wnd, WM_SETREDRAW, 1, 0);
        throw;
    }
    ReleaseCapture();
    // The click may have freed the control (and this object with it): only the window is asked.
    if (wnd && IsWindow(wnd)) {
        SendMessage(wnd, WM_SETREDRAW, 1, 0);
        SetBoolState("pressed", false);
        Repaint();
    }
    SetHandled(true);
}

void TzpaButtonSubclass::WMMouseMove(TMessage& message)
{
    CallPrevious(message);
    if (GetBoolState("pressed"))
        Repaint();
    SetHandled(true);
}

} // namespace zp
