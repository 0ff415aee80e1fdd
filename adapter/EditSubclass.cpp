/*
 * Skins an edit or memo by taking over its non-client frame and its colours. The control's first
 * colours are kept in m_ownColours at the first ChangeSkinData and put back by the destructor.
 * PaintFrame draws the skin's memo border into the outer two-pixel ring only. It is reached from
 * the non-client paint, from the adapter's skinned paint messages and from Paint, and does nothing
 * for a control without a client edge.
 */
#include "adapter/EditSubclass.h"

#include "adapter/AdapterMessages.h"
#include "platform/vcl/Canvas.h"
#include "platform/win/Windows.h"
#include "skin/zpSkinData.h"

namespace zp {

namespace {

// The ring the skin's frame takes over from the control's sunken edge.
constexpr int kFrameWidth = 2;

} // namespace

TzpaEditSubclass::TzpaEditSubclass() = default;

TzpaEditSubclass::~TzpaEditSubclass()
{
    TControl* control = Control();
    // Nothing is restored when the colours were never taken, when there is no control, or when the
    // control is itself being destroyed.
    if (!m_ownColours || !control || control->ComponentState().Contains(csDestroying))
        return;
    control->SetColor(m_ownColours->color);
    control->Font()->SetColor(m_ownColours->fontColor);
}

const TzpaSubclassClass& TzpaEditSubclass::Class()
{
    return SubclassClassFor<TzpaEditSubclass>("TzpaEditSubclass");
}

const TzpaMessageTable& TzpaEditSubclass::Messages() const { return EditMessages(); }

const TzpaMessageTable& TzpaEditSubclass::EditMessages()
{
    static const TzpaMessageTable table = [] {
        TzpaMessageTable t = BaseMessages();
        // The base table is copied and extended, so members that build on EditMessages get these
        // handlers as well.
        t.On(WM_NCPAINT, &TzpaEditSubclass::WMNCPaint)
            .On(WM_SKINNED_PAINT, &TzpaEditSubclass::WMSkinnedPaint)
            .On(WM_SKINNED_NCPAINT, &TzpaEditSubclass::WMSkinnedNCPaint)
            .On(WM_ERASEBKGND, &TzpaEditSubclass::PassOn)
            .On(CN_CTLCOLOREDIT, &TzpaEditSubclass::PassOn)
            .On(CN_CTLCOLORSTATIC, &TzpaEditSubclass::PassOn);
        return t;
    }();
    return table;
}

void TzpaEditSubclass::PaintFrame(HDC dc)
{
    // Without its sunken edge the ring would cover the control's own text.
    if (!dc || !SkinActive() || !HasClientEdge())
        return;
    const int w = ControlWidth(), h = ControlHeight();
    const int level = dc->SaveDC();
    // Only the ring stays in the clip: on a 100×24 control the excluded rectangle is {2, 2, 98,
    // 22}.
    dc->ExcludeClipRect({kFrameWidth, kFrameWidth, w - kFrameWidth, h - kFrameWidth});
    {
        TCanvasBinding binding(dc);
        PaintMemoFrame(*binding.Canvas());
    }
    dc->RestoreDC(level);
}

void TzpaEditSubclass::Paint(TCanvas& canvas) { PaintFrame(canvas.Handle()); }

void TzpaEditSubclass::Init()
{
    if (SkinActive())
        ChangeSkinData();
}

void TzpaEditSubclass::ChangeSkinData()
{
    TControl* control = Control();
    if (control) {
        // The colours are taken only once, so a later skin change does not keep skin colours as
        // the control's own.
        if (!m_ownColours)
            m_ownColours = Colours {control->Color(), control->Font()->Color()};
        const TzpSkinData* skin = SkinData();
        const bool active = SkinActive();
        // With the skin inactive the control gets the system's window colours, not the kept ones.
        control->SetColor(active ? skin->SkinColors().cwindow : TColor(clWindow));
        control->Font()->SetColor(active ? skin->SkinColors().cwindowtext : TColor(clWindowText));
    }
    // The frame is repainted at once with the new skin.
    if (const HWND wnd = Window())
        SendMessage(wnd, WM_NCPAINT, 0, 0);
}

// The frame is ours; the control would draw its sunken edge over it.
void TzpaEditSubclass::WMNCPaint(TMessage&)
{
    if (!HasClientEdge())
        return; // no edge to take over: the control paints its own frame
    const HWND wnd = Window();
    // The message is handled even while the window is hidden, so the control does not draw its
    // sunken edge then either.
    if (!wnd || !IsWindowVisible(wnd)) {
        SetHandled(true);
        return;
    }
    if (auto dc = GetWindowDC(wnd)) {
        PaintFrame(dc.get());
        ReleaseDC(wnd, std::move(dc));
    }
    SetHandled(true);
}

void TzpaEditSubclass::WMSkinnedPaint(TMessage& message)
{
    // A message with a non-zero LParam is answered as done without painting.
    if (message.LParam == 0)
        PaintFrame(reinterpret_cast<HDC>(message.WParam));
    message.Result = kSkinnedPaintDone;
    SetHandled(true);
}

void TzpaEditSubclass::WMSkinnedNCPaint(TMessage& message)
{
    // The tag tells the adapter's own requests apart from any others.
    if (message.LParam != kSkinnedNCPaintTag)
        return; // not ours: the control answers it
    PaintFrame(reinterpret_cast<HDC>(message.WParam));
    message.Result = kSkinnedNCPaintTag;
    SetHandled(true);
}

void TzpaEditSubclass::PassOn(TMessage& message)
{
    CallPrevious(message);
    SetHandled(true);
}

} // namespace zp
