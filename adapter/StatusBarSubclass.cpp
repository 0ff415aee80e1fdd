/*
 * Skins a status bar window, which takes the height of the skin's "statusbar" picture. Each paint
 * lays that strip across the width of a bitmap and adds the size grip when GripShown allows it.
 * Every part, or the single simple-mode text, is drawn as a "statuspanel" strip with its text
 * centred, and the bitmap is then copied to the device context. The form's skinned-form component
 * is searched at a skin change, and FormComponent checks it again among the form's components
 * before each use. Background erasing is swallowed, the sizing corner's hit test becomes client
 * while no grip shows, and the destructor may give the bar its own height back.
 */
#include "adapter/StatusBarSubclass.h"

#include "adapter/SkinLookup.h"
#include "form/ZephraForm.h"
#include "graphics/zpUtils.h"
#include "platform/comctl/StatusBar.h"
#include "platform/comctrls/StatusBar.h"
#include "platform/vcl/Canvas.h"
#include "platform/win/Windows.h"

#include <string>
#include <vector>

namespace zp {

namespace {

// The text of part index (SB_SIMPLEID: the simple mode's); empty for an owner-drawn part.
std::string PartText(HWND wnd, int index)
{
    // The low word is the text length and the high word the part's drawing type; an owner-drawn
    // part has no string to read.
    const LRESULT info = SendMessage(wnd, SB_GETTEXTLENGTH, WPARAM(index), 0);
    if (HIWORD(uintptr_t(info)) & SBT_OWNERDRAW)
        return {};
    // One byte more for the terminating zero, and zero-filled, so an empty part gives an empty
    // string.
    std::vector<char> buffer(size_t(LOWORD(uintptr_t(info))) + 1, '\0');
    SendMessage(wnd, SB_GETTEXT, WPARAM(index), reinterpret_cast<LPARAM>(buffer.data()));
    return std::string(buffer.data());
}

} // namespace

TzpaStatusBarSubclass::TzpaStatusBarSubclass() { m_paintOwn = true; }

TzpaStatusBarSubclass::~TzpaStatusBarSubclass()
{
    TControl* control = Control();
    // Nothing to restore when the control is going away or the skin never changed its height
    // (m_ownHeight still 0).
    if (!control || control->ComponentState().Contains(csDestroying) || m_ownHeight <= 0)
        return;
    // Only a bar still at the skin's height gets its own height back; a height set by someone else
    // since stays.
    if (control->Height() == m_skinHeight)
        control->SetHeight(m_ownHeight);
}

const TzpaSubclassClass& TzpaStatusBarSubclass::Class()
{
    return SubclassClassFor<TzpaStatusBarSubclass>("TzpaStatusBarSubclass");
}

const TzpaMessageTable& TzpaStatusBarSubclass::Messages() const
{
    static const TzpaMessageTable table = [] {
        TzpaMessageTable t = BaseMessages();
        t.On(WM_NCHITTEST, &TzpaStatusBarSubclass::WMNCHitTest)
            .On(WM_ERASEBKGND, &TzpaStatusBarSubclass::WMEraseBkgnd);
        return t;
    }();
    return table;
}

bool TzpaStatusBarSubclass::TakeSkinHeight(const TzpDataSkinPanelControl& d)
{
    TControl* control = Control();
    const int height = d.skinrect.Height();
    // No change for a missing control, a picture of height 0 or a bar already that high: for
    // example, 22 against 22 returns false with no repaint.
    if (!control || height <= 0 || control->Height() == height)
        return false;
    // The own height is taken only the first time, or when the bar is no longer at the height
    // given last. For example: own 19, skin 22 gives m_ownHeight 19. A later skin of 24 while the
    // bar is still 22 keeps 19.
    if (m_ownHeight <= 0 || control->Height() != m_skinHeight)
        m_ownHeight = control->Height();
    m_skinHeight = height;
    control->SetHeight(height);
    Repaint();
    return true;
}

void TzpaStatusBarSubclass::Init()
{
    // Init runs on WM_SUBCLASS_INIT, so the bar gets the skin height as soon as the hook is
    // finished.
    if (const auto* d = FindDescription<TzpDataSkinPanelControl>(SkinData(), "statusbar"))
        TakeSkinHeight(*d);
}

void TzpaStatusBarSubclass::ChangeSkinData()
{
    Repaint();
    if (const auto* d = FindDescription<TzpDataSkinPanelControl>(SkinData(), "statusbar"))
        TakeSkinHeight(*d);
    // The search runs only while nothing was found; the first TzpZephraForm among the parent
    // form's components is kept from then on.
    if (m_formComponent || !Control())
        return;
    if (TCustomForm* form = GetParentForm(Control()))
        for (int i = 0; i < form->ComponentCount(); ++i)
            if (auto* f = dynamic_cast<TzpZephraForm*>(form->Components(i))) {
                m_formComponent = f;
                break;
            }
}

TzpZephraForm* TzpaStatusBarSubclass::FormComponent() const
{
    if (!m_formComponent || !Control())
        return nullptr;
    TCustomForm* form = GetParentForm(Control());
    if (!form)
        return nullptr;
    // The remembered pointer is only compared as an address until it is found again among the
    // components; only then is it cast and returned.
    for (int i = 0; i < form->ComponentCount(); ++i)
        if (form->Components(i) == m_formComponent)
            return dynamic_cast<TzpZephraForm*>(form->Components(i));
    return nullptr;
}

bool TzpaStatusBarSubclass::GripShown() const
{
    const TzpZephraForm* formComponent = FormComponent();
    if (!formComponent)
        return false;
    const auto* bar = dynamic_cast<const TStatusBar*>(Control());
    if (!bar || !bar->SizeGrip())
        return false;
    // A maximized skinned form hides the grip.
    if (formComponent->WindowState() == wsMaximized)
        return false;
    const TCustomForm* form = GetParentForm(Control());
    if (!form)
        return false;
    // Fixed borders cannot be sized, so they show no grip; every other border style, sizeable or
    // none among them, shows it.
    switch (form->BorderStyle()) {
    case bsSingle:
    case bsDialog:
    case bsToolWindow:
        return false;
    default:
        return true;
    }
}

void TzpaStatusBarSubclass::Paint(TCanvas& canvas)
{
    const HWND wnd = Window();
    HDC dc = canvas.Handle();
    if (!SkinActive() || !wnd || !dc)
        return;
    const TzpSkinData* skin = SkinData();
    const auto* d = FindDescription<TzpDataSkinPanelControl>(skin, "statusbar");
    const Bitmap* picture = d ? DescriptionPicture(*skin, *d) : nullptr;
    if (!picture || d->skinrect.IsEmpty()) {
        // A skin without the bar's picture shows a plain face, not what was there before.
        dc->FillRect(ClientBounds(), skin->SkinColors().cbtnface);
        return;
    }
    const TRect& S = d->skinrect;
    // The bar is as high as its picture. Resizing moves the window under this paint's device
    // context: the bar is painted anew at its new place instead.
    if (TakeSkinHeight(*d))
        return;
    const int width = ControlWidth();
    if (width <= 0)
        return;

    Bitmap B;
    // The left and right ends keep their widths from the picture (lefttoppoint.x and S.Width() -
    // righttoppoint.x); the middle fills the rest of the bar's width.
    ComposeHorzSkinImage(
        d->lefttoppoint.x, S.Width() - d->righttoppoint.x, B, d->stretcheffect, width, *picture, S);
    DC onB(&B);

    const bool grip = GripShown();
    const int gripWidth = d->gripperrect.Width();
    // The grip sits 2 pixels in from the right and bottom edges, and only when the skin gives a
    // grip rectangle.
    if (grip && !d->gripperrect.IsEmpty())
        DrawPicturePart(onB,
            {ClientBounds().right - gripWidth - 2, ControlHeight() - d->gripperrect.Height() - 2}, *picture,
            d->gripperrect, d->grippertransparent, d->grippertransparentcolor);

    const auto* panel = FindDescription<TzpDataSkinLabelControl>(skin, "statuspanel");
    const Bitmap* panelPicture = panel ? DescriptionPicture(*skin, *panel) : nullptr;
    // Builds one part: a panel strip R.Width() wide, with the text in the panel's client
    // rectangle, moved right by gap and centred in height. It is called only where panelPicture,
    // and with it panel, is non-null.
    const auto drawPart = [&](const TRect& R, const std::string& text, int gap) {
        const TRect& PS = panel->skinrect;
        if (R.Width() <= 0 || PS.IsEmpty())
            return;
        Bitmap part;
        ComposeHorzSkinImage(panel->lefttoppoint.x, PS.Width() - panel->righttoppoint.x, part,
            panel->stretcheffect, R.Width(), *panelPicture, PS);
        {
            TMemoryCanvas partCanvas(&part);
            partCanvas.SetFont(*Control()->Font());
            partCanvas.Font()->SetColor(panel->fontcolor);
            partCanvas.Brush()->SetStyle(bsClear);
            const TRect& C = panel->clientrect;
            // The right edge keeps the panel's inset from the picture's right end: with PS 40
            // wide, C.right 36 and a part 100 wide, the text ends at 96.
            TRect X {C.left + gap, C.top, part.Width() + C.right - PS.Width(), C.bottom};
            TRect measured = X;
            const int h = partCanvas.TextRect(measured, text, DT_CALCRECT);
            // Centring: with X.top 2, X.Height() 16 and h 12, top becomes 2 + 8 - 6 - 1 = 3 and
            // bottom becomes 15.
            X.top = X.top + X.Height() / 2 - h / 2 - 1;
            X.bottom = X.top + h;
            partCanvas.TextRect(X, text, 0);
        }
        onB.DrawBitmap(R.TopLeft(), part);
    };

    // Without a panel picture no part is drawn, only the bar strip and grip.
    if (panelPicture && Control()) {
        // The last part reaches to 2 pixels before the grip, or else stops as far from the right
        // edge as the bar's client rectangle starts from the left.
        const int lastRight = grip ? width - gripWidth - 2 : width - d->clientrect.left;
        if (!SendMessage(wnd, SB_ISSIMPLE, 0, 0)) {
            const int n = int(SendMessage(wnd, SB_GETPARTS, 0, 0));
            TRect previous;
            for (int i = 0; i < n; ++i) {
                TRect R;
                SendMessage(wnd, SB_GETRECT, WPARAM(i), reinterpret_cast<LPARAM>(&R));
                int gap = 0;
                // The gap between two parts belongs to the later one, its text moved past it.
                if (i > 0) {
                    // For example, a previous right of 100 and an R.left of 102 give a gap of 2,
                    // and R then starts at 100.
                    gap = R.left - previous.right;
                    R.left = previous.right;
                }
                previous = R;
                // The last part takes lastRight whatever width SB_GETRECT reported for it.
                if (i == n - 1)
                    R.right = lastRight;
                drawPart(R, PartText(wnd, i), gap);
            }
        } else {
            // Simple mode: a single strip between the bar's client top and bottom, showing the
            // simple text.
            drawPart({d->clientrect.left, d->clientrect.top,
                         grip ? ClientBounds().right - gripWidth - 2 : width - d->clientrect.left,
                         d->clientrect.bottom},
                PartText(wnd, SB_SIMPLEID), 0);
        }
    }
    dc->DrawBitmap({0, 0}, B);
}

// The sizing corner answers only while the grip is shown.
void TzpaStatusBarSubclass::WMNCHitTest(TMessage& message)
{
    CallPrevious(message);
    // The control's own procedure answered the sizing corner; without a shown grip that point
    // counts as plain client area.
    if (message.Result == HTBOTTOMRIGHT && !GripShown())
        message.Result = HTCLIENT;
    SetHandled(true);
}

void TzpaStatusBarSubclass::WMEraseBkgnd(TMessage& message)
{
    // A nonzero result reports the background as erased; Paint fills the whole client area itself.
    message.Result = 1;
    SetHandled(true);
}

} // namespace zp
