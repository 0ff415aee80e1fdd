// TzpSkinHintWindow: activation (size, place, translucency, shape, show, fade) and the paint of
// the plain and titled variants, with and without a skin.
//
//   1. Activation
//   2. Painting

#include "menus/SkinHintWindow.h"

#include "controls/looks/SkinPart.h"
#include "graphics/SystemServices.h"
#include "graphics/zpUtils.h"
#include "menus/SkinHint.h"
#include "platform/gdi/Bitmap.h"
#include "platform/gdi/DC.h"
#include "platform/vcl/Canvas.h"
#include "platform/vcl/ComponentReference.h"
#include "platform/vcl/Form.h"
#include "platform/vcl/ImgList.h"
#include "platform/vcl/Screen.h"
#include "platform/win/Windows.h"
#include "skin/SkinData.h"

#include <algorithm>

namespace zp {

namespace {

// Returns the skin's hint frame picture, or nullptr when the description's index is negative, lies
// past the active picture list, names no bitmap or names an empty one; nullptr means no skinned
// frame.
const Bitmap* HintPicture(const TzpSkinData& skin)
{
    const int32_t index = skin.HintWindow().windowpictureindex;
    const auto& pictures = skin.ActivePictures();
    // The sign test comes before the size_t conversion, so an index of -1 is rejected as negative
    // rather than turned into a huge unsigned one.
    if (index < 0 || size_t(index) >= pictures.size() || !pictures[size_t(index)]
        || pictures[size_t(index)]->IsEmpty())
        return nullptr;
    return pictures[size_t(index)].get();
}

// The same lookup for the mask picture; nullptr leaves PlaceAndShape without a region built from a
// mask.
const Bitmap* HintMask(const TzpSkinData& skin)
{
    const int32_t index = skin.HintWindow().maskpictureindex;
    const auto& pictures = skin.ActivePictures();
    if (index < 0 || size_t(index) >= pictures.size() || !pictures[size_t(index)]
        || pictures[size_t(index)]->IsEmpty())
        return nullptr;
    return pictures[size_t(index)].get();
}

// The image of the hint, when the list is set and the index lies in it.
bool HasImage(const TzpSkinHint& hint)
{
    // Only an index in [0, Count()) counts, e.g. Count 4 and index 4 give false; the hint is still
    // titled when the list is set (see ActivateHint), just without an image slot.
    const TCustomImageList* list = hint.HintImageList();
    return list && hint.HintImageIndex() >= 0 && hint.HintImageIndex() < list->Count();
}

// Replaces every occurrence from left to right, e.g. "a@b@c" with "@" to CR LF gives three lines;
// an empty pattern returns the text unchanged, since it would match at every position.
std::string ReplaceAll(std::string text, const std::string& from, const std::string& to)
{
    if (from.empty())
        return text;
    // The search resumes after the inserted text, so a replacement that contains the pattern is
    // not scanned again.
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// Multi-line size without word wrap.
TSize MeasureText(DC& dc, const std::string& text)
{
    // DT_CALCRECT makes DrawText fill r with the text's extent instead of drawing; without word
    // wrap each line is as wide as its text and CR LF starts a new line.
    TRect r;
    dc.DrawText(text, r, DT_CALCRECT);
    return {r.Width(), r.Height()};
}

// Where the hint may lie: the work area of the active form's monitor, else the main form's while
// it is shown, else the screen.
TRect HintLimit()
{
    // The active form with a handle wins; the main form counts only while its window is visible.
    HWND owner = nullptr;
    if (TCustomForm* active = Screen->ActiveForm(); active && active->HandleAllocated())
        owner = active->Handle();
    else if (TCustomForm* main = Application->MainForm();
             main && main->HandleAllocated() && IsWindowVisible(main->Handle()))
        owner = main->Handle();
    // Without an owner the limit stays the primary screen's full size.
    TRect limit(0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN));
    if (owner)
        GetMonitorArea(owner, true, limit);
    return limit;
}

} // namespace

// The -1 "no picture" index is rejected directly; HintPicture then checks the range and that the
// bitmap is not empty.
TzpSkinData* UsableHintSkin(TzpSkinData* skinData)
{
    if (!skinData || skinData->Empty() || skinData->HintWindow().windowpictureindex == -1)
        return nullptr;
    return HintPicture(*skinData) ? skinData : nullptr;
}

TzpSkinHintWindow::TzpSkinHintWindow(TComponent* owner)
    : THintWindow(owner)
{
}

// Dropping both references ends the free notifications, so neither object notifies a window that
// is gone.
TzpSkinHintWindow::~TzpSkinHintWindow() { Serve(nullptr, nullptr); }

// The component and the skin are looked up at every activation and may be freed before the next
// paint: free notification forgets them.
void TzpSkinHintWindow::Serve(TzpSkinHint* hint, TzpSkinData* skin)
{
    // References are only replaced when they change, so repeated activations with the same
    // component and skin leave the notifications as they are.
    if (m_hint != hint) {
        SetReference(this, m_hint, hint);
    }
    if (m_skin != skin) {
        SetReference(this, m_skin, skin);
    }
    // The generation of the skin's load is recorded so DrawHint can tell that the skin was
    // reloaded after this layout was computed; it is 0 without a skin.
    m_skinGeneration = m_skin ? m_skin->SkinGeneration() : 0;
}

void TzpSkinHintWindow::Notification(TComponent* component, TOperation operation)
{
    THintWindow::Notification(component, operation);
    if (operation != opRemove)
        return;
    // TextFont and PlaceAndShape dereference m_hint, so a window whose component is gone is
    // hidden, and Paint returns early.
    if (component == m_hint) {
        m_hint = nullptr;
        HideHintWindow();
    }
    // Losing the skin only makes DrawHint fall back to the plain look.
    if (component == m_skin)
        m_skin = nullptr;
}

void TzpSkinHintWindow::CreateParams(TCreateParams& params)
{
    THintWindow::CreateParams(params);
    // The border is removed because the frame is part of the painted image; the drop shadow is
    // added only where IsXPOrLater reports support.
    params.style &= ~DWORD(WS_BORDER);
    if (IsXPOrLater())
        params.windowClassStyle |= CS_DROPSHADOW;
}

void TzpSkinHintWindow::WndProc(TMessage& m)
{
    switch (m.Msg) {
    case WM_NCPAINT:
        return; // the frame is the client's own picture
    case WM_ERASEBKGND:
        m.Result = 1; // every pixel is painted
        return;
    default:
        break;
    }
    THintWindow::WndProc(m);
}

// ---- 1. Activation ---------------------------------------------------------------------------

FontSpec TzpSkinHintWindow::TextFont() const
{
    // m_hint must be set here: ActivateHint returns before layout when there is no component, and
    // DrawHint checks it first; the skin's font is used only with a usable skin and UseSkinFont.
    if (m_skin && m_hint->UseSkinFont()) {
        const TzpDataSkinHintWindow& d = m_skin->HintWindow();
        return SkinFontSpec(d.fontname, d.fontheight, d.fontstyle);
    }
    return m_hint->DefaultFont()->Spec();
}

void TzpSkinHintWindow::ActivateHint(const TRect& rect, const std::string& hint)
{
    // The active component is looked up at each activation; without one, the window drops both
    // references and stays hidden.
    TzpSkinHint* hintComponent = FindActiveSkinHint();
    if (!hintComponent) {
        Serve(nullptr, nullptr);
        HideHintWindow();
        return;
    }
    Serve(hintComponent, UsableHintSkin(hintComponent->SkinData()));
    // An image list alone makes the hint titled, even when its index is out of range.
    m_titled = !m_hint->HintTitle().empty() || m_hint->HintImageList();

    // The separator becomes a CR LF pair, the one line break the text drawing takes as one.
    const std::string text = ReplaceAll(hint, m_hint->LineSeparator(), "\r\n");
    // The converted text is kept as the caption, which DrawHint reads back at paint time.
    SetCaption(text);

    // A 1x1 bitmap gives a DC for measuring with the same font that the paint uses.
    Bitmap scratch(1, 1, PixelFormat::Bgr24);
    DC dc(&scratch);
    dc.SetFont(TextFont());
    TzpHintMeasure measure;
    measure.titled = m_titled;
    measure.text = MeasureText(dc, text);
    if (m_titled) {
        if (!m_hint->HintTitle().empty())
            measure.title = MeasureText(dc, m_hint->HintTitle());
        if (HasImage(*m_hint))
            measure.image = {m_hint->HintImageList()->Width(), m_hint->HintImageList()->Height()};
    }
    const Bitmap* picture = m_skin ? HintPicture(*m_skin) : nullptr;
    // The plain look passes no description and an empty picture size, so the layout has no skin
    // parts.
    m_layout = ComputeHintLayout(measure, m_skin ? &m_skin->HintWindow() : nullptr,
        picture ? TSize(picture->Width(), picture->Height()) : TSize());
    // Only rect's top-left is used; width and height come from the layout.
    PlaceAndShape(TRect::FromSize(rect.left, rect.top, m_layout.width, m_layout.height));
}

void TzpSkinHintWindow::PlaceAndShape(TRect r)
{
    const TRect limit = HintLimit();
    // A hint past the right edge flips to the left of the point, e.g. width 200 at left 1800 with
    // limit 1920 moves to 1598; the left edge is not checked afterwards.
    if (r.right > limit.right)
        r.Translate(-(r.Width() + 2), 0);
    if (r.bottom > limit.bottom)
        r.Translate(0, -(r.Height() + 2));
    HWND h = Handle();
    // The window is moved and sized without being shown, so translucency and region are set before
    // it becomes visible.
    SetWindowPos(h, nullptr, r.left, r.top, r.Width(), r.Height(), SWP_NOACTIVATE | SWP_NOZORDER);

    const bool layered = LayeredWindowsAvailable();
    const bool fade = layered && m_hint->AlphaBlend() && m_hint->AlphaBlendAnimation();
    if (layered) {
        const LONG_PTR ex = GetWindowLong(h, GWL_EXSTYLE);
        // WS_EX_LAYERED is toggled only when the AlphaBlend setting differs from the window's
        // current state, and m_translucent records that state.
        if (m_hint->AlphaBlend() && !m_translucent) {
            SetWindowLong(h, GWL_EXSTYLE, ex | WS_EX_LAYERED);
            m_translucent = true;
            m_appliedAlpha = -1; // a window made layered again needs its opacity anew
        } else if (!m_hint->AlphaBlend() && m_translucent) {
            SetWindowLong(h, GWL_EXSTYLE, ex & ~LONG_PTR(WS_EX_LAYERED));
            m_translucent = false;
            m_appliedAlpha = -1;
        }
        // A fading window starts fully transparent, and Fade raises it to the target.
        if (fade)
            SetWindowAlpha(h, 0);
        // With a fade, the target is recorded as applied even though the window is at 0, since
        // Fade ends exactly at that value.
        if (m_hint->AlphaBlend() && m_hint->AlphaBlendValue() != m_appliedAlpha) {
            if (!fade)
                SetWindowAlpha(h, BYTE(m_hint->AlphaBlendValue()));
            m_appliedAlpha = m_hint->AlphaBlendValue();
        }
    }

    const Bitmap* mask = m_skin ? HintMask(*m_skin) : nullptr;
    std::optional<Region> region;
    if (mask) {
        const TzpDataSkinHintWindow& d = m_skin->HintWindow();
        // The region uses the same corner points, client rect and layout parts as the painted
        // frame, so the shape follows the picture.
        region = CreateBandedMaskRegion(d.lefttoppoint, d.righttoppoint, d.leftbottompoint,
            d.rightbottompoint, d.clientrect, m_layout.Q_LT, m_layout.Q_RT, m_layout.Q_LB, m_layout.Q_RB,
            m_layout.D, *mask, m_layout.width, m_layout.height);
    }
    SetWindowRgn(h, std::move(region), false);

    // The window is shown topmost without activation; SWP_NOSIZE keeps the size set by the first
    // call.
    SetWindowPos(h, HWND_TOPMOST, r.left, r.top, 0, 0, SWP_NOACTIVATE | SWP_NOSIZE | SWP_SHOWWINDOW);
    // Painting synchronously before the fade means each opacity step shows finished content.
    Invalidate();
    Update();
    if (fade)
        Fade();
}

void TzpSkinHintWindow::Fade()
{
    // A busy loop on the tick count: the caller waits until the hint is fully there.
    const int target = m_hint->AlphaBlendValue();
    // Ten steps of a tenth of the target, at least 1: target 200 gives step 20 and ten steps,
    // target 5 gives step 1 and five steps, each after more than 3 ms of tick count.
    const int step = std::max(target / 10, 1);
    int alpha = 0;
    DWORD last = GetTickCount();
    while (alpha < target) {
        const DWORD now = GetTickCount();
        // Unsigned DWORD subtraction keeps the elapsed time right when the tick count wraps.
        if (now - last <= 3)
            continue;
        last = now;
        // The last step is capped at the target, e.g. target 25 with step 2 goes 24 and then 25.
        alpha = std::min(alpha + step, target);
        Invalidate();
        Update();
        SetWindowAlpha(Handle(), BYTE(alpha));
    }
}

// ---- 2. Painting -----------------------------------------------------------------------------

void TzpSkinHintWindow::Paint()
{
    // Without a component nothing is drawn; the background erase is suppressed in WndProc.
    if (!m_hint)
        return;
    // The whole window is composed off-screen and copied in one draw.
    Bitmap image;
    DrawHint(image);
    if (HDC dc = Canvas()->Handle())
        dc->DrawBitmap({0, 0}, image);
}

void TzpSkinHintWindow::DrawHint(Bitmap& bitmap)
{
    // At least 1x1, so the bitmap is valid before the window has a size.
    const int32_t w = std::max(Width(), 1), h = std::max(Height(), 1);
    bitmap = Bitmap(w, h, PixelFormat::Bgr24);
    if (!m_hint)
        return;
    TzpSkinHint& hint = *m_hint;
    const std::string text = Caption();
    // A skin loaded since the activation does not fit the layout: the plain look until the next.
    const bool skinCurrent = m_skin && m_skin->SkinGeneration() == m_skinGeneration && UsableHintSkin(m_skin);
    const Bitmap* picture = skinCurrent ? HintPicture(*m_skin) : nullptr;
    DC dc(&bitmap);
    if (picture) {
        const TzpDataSkinHintWindow& d = m_skin->HintWindow();
        ComposeSkinImage(bitmap, *picture, TRect(0, 0, picture->Width(), picture->Height()), d.lefttoppoint,
            d.righttoppoint, d.leftbottompoint, d.rightbottompoint, d.clientrect, m_layout.Q_LT,
            m_layout.Q_RT, m_layout.Q_LB, m_layout.Q_RB, m_layout.D, w, h, true, d.leftstretch, d.topstretch,
            d.rightstretch, d.bottomstretch, d.stretcheffect, d.stretchtype);
        dc.SetTextColor(d.fontcolor);
    } else {
        // The plain look is an info-colored fill with a shadow-colored one-pixel frame.
        dc.FillRect(TRect(0, 0, w, h), clInfoBk);
        dc.FrameRect(TRect(0, 0, w, h), clBtnShadow);
        dc.SetTextColor(clInfoText);
    }
    dc.SetBkMode(TRANSPARENT);
    const FontSpec font = TextFont();
    dc.SetFont(font);
    const TRect D = m_layout.D;
    const TRect inner(2, 2, w - 2, h - 2);

    if (!m_titled) {
        if (picture) {
            const TSize ts = MeasureText(dc, text);
            // The text is centered in D, e.g. D (10,8,110,48) with 60x14 text gives left
            // 10+50-30=30 and top 8+20-7=21.
            const int32_t left = D.left + D.Width() / 2 - ts.cx / 2;
            const int32_t top = D.top + D.Height() / 2 - ts.cy / 2;
            TRect r = TRect::FromSize(left, top, ts.cx, ts.cy);
            dc.DrawText(text, r, 0);
        } else {
            TRect r = inner;
            dc.DrawText(text, r, 0);
        }
        return;
    }

    // With a picture the content starts 5 px inside D; in the plain look it starts 2 px inside the
    // frame.
    const int32_t x0 = picture ? D.left + 5 : 2;
    const int32_t y0 = picture ? D.top : 2;
    int32_t a = 0;
    int32_t x1 = x0;
    const bool hasTitle = !hint.HintTitle().empty();
    if (hasTitle) {
        FontSpec bold = font;
        bold.bold = true;
        dc.SetFont(bold);
        const TSize ts = MeasureText(dc, hint.HintTitle());
        TRect r = TRect::FromSize(x0, y0, ts.cx, ts.cy);
        dc.DrawText(hint.HintTitle(), r, 0);
        dc.SetFont(font);
        // a is the title height plus a 5 px gap, and the image and text below the title are moved
        // down by it.
        a = ts.cy + 5;
    }
    int32_t imageRight = -1;
    if (HasImage(hint)) {
        TCustomImageList& list = *hint.HintImageList();
        int32_t y;
        if (hasTitle) {
            y = picture ? y0 + a : a;
        } else {
            const TRect area = picture ? D : inner;
            // Without a title the image is centered vertically in D or in the inner rect.
            y = area.top + area.Height() / 2 - list.Height() / 2;
        }
        TMemoryCanvas canvas(&bitmap);
        list.Draw(canvas, x0, y, hint.HintImageIndex(), true);
        // Text starts 5 px right of the image.
        imageRight = x0 + list.Width();
        x1 = imageRight + 5;
    }
    if (picture) {
        const TSize ts = MeasureText(dc, text);
        // Below the title when there is one, else centered vertically in D.
        const int32_t top = hasTitle ? y0 + a : D.top + D.Height() / 2 - ts.cy / 2;
        TRect r = TRect::FromSize(x1, top, ts.cx, ts.cy);
        dc.DrawText(text, r, 0);
    } else {
        // Plain look: the text rect starts past the image and below the title, and keeps a 2 px
        // margin on the other sides.
        TRect r(2 + (imageRight >= 0 ? imageRight + 5 : 0), 2 + a, w - 2, h - 2);
        dc.DrawText(text, r, 0);
    }
}

} // namespace zp
