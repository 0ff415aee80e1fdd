// The skinned tool bar. Index:
//   1. Properties and what the buttons are told
//   2. The children's area and centring
//   3. The arrows' layout and scrolling
//   4. Messages: the arrows in the non-client area, timers
//   5. Painting

#include "controls/SkinToolBar.h"

#include "controls/ToolBarButton.h"
#include "platform/vcl/ComponentReference.h"
#include "platform/vcl/ImgList.h"
#include "skin/zpSkinData.h"

#include <algorithm>

namespace zp {

// ---- 1. Properties ---------------------------------------------------------------------------

void TzpSkinToolBar::DefineClassProperties(TPropertyTable<TzpSkinToolBar>& p)
{
    using T = TzpSkinToolBar;
    // Defaults give a "toolpanel" look, no scrolling, a 50 ms timer and buttons centred
    // vertically.
    p.String("SkinDataName", &T::SkinDataName, &T::SetSkinDataName, "toolpanel");
    p.Enumeration("BorderStyle", {"bvFrame", "bvRaised", "bvLowered", "bvNone"}, &T::BorderStyle,
        &T::SetBorderStyle, TzpSkinBorderStyle::bvNone);
    p.Boolean("CanScroll", &T::CanScroll, &T::SetCanScroll, false);
    p.Boolean("HotScroll", &T::HotScroll, &T::SetHotScroll, false);
    p.Integer("ScrollOffset", &T::ScrollOffset, &T::SetScrollOffset, 0);
    p.Integer("ScrollTimerInterval", &T::ScrollTimerInterval, &T::SetScrollTimerInterval, 50);
    p.Boolean("AdjustControls", &T::AdjustControls, &T::SetAdjustControls, true);
    p.Integer("WidthWithCaptions", &T::WidthWithCaptions, &T::SetWidthWithCaptions, 0);
    p.Integer("WidthWithoutCaptions", &T::WidthWithoutCaptions, &T::SetWidthWithoutCaptions, 0);
    p.Boolean("AutoShowHideCaptions", &T::AutoShowHideCaptions, &T::SetAutoShowHideCaptions, false);
    p.Boolean("ShowCaptions", &T::ShowCaptions, &T::SetShowCaptions, false);
    p.Boolean("Flat", &T::Flat, &T::SetFlat, false);
    p.Reference<TCustomImageList>("Images", &T::Images, &T::SetImages);
    p.Reference<TCustomImageList>("HotImages", &T::HotImages, &T::SetHotImages);
    p.Reference<TCustomImageList>("DisabledImages", &T::DisabledImages, &T::SetDisabledImages);
}

TzpSkinToolBar::TzpSkinToolBar(TComponent* owner)
    : TzpSkinPanel(owner)
{
    SetSkinDataName("toolpanel");
    StoreBounds(0, 0, 150, 25);
    // The bar keeps no default height.
    SetDefaultHeight(0);
    SetBorderStyle(TzpSkinBorderStyle::bvNone);
    SetSeparateBorders(false);
}

TzpSkinToolBar::~TzpSkinToolBar()
{
    // The same list may sit in more than one slot; each slot drops its notification.
    for (TCustomImageList* list : {m_images, m_hotImages, m_disabledImages})
        if (list)
            list->RemoveFreeNotification(this);
}

// Only TzpToolBarButton children are visited; other controls on the bar are skipped.
template<class F> void TzpSkinToolBar::ForEachButton(F f)
{
    for (int i = 0; i < ControlCount(); ++i)
        if (auto* button = dynamic_cast<TzpToolBarButton*>(Controls(i)))
            f(*button);
}

void TzpSkinToolBar::Notification(TComponent* component, TOperation operation)
{
    TzpSkinPanel::Notification(component, operation);
    if (operation != opRemove)
        return;
    // Every slot holding the removed list is cleared, so a list used both as Images and HotImages
    // leaves neither dangling.
    for (TCustomImageList** list : {&m_images, &m_hotImages, &m_disabledImages})
        if (*list == component)
            *list = nullptr;
}

void TzpSkinToolBar::SetCanScroll(bool value)
{
    if (value == m_canScroll)
        return;
    m_canScroll = value;
    if (!ComponentState().Contains(csLoading))
        Layout();
}

// Zero is accepted and makes ScrollPage step by the whole client width.
void TzpSkinToolBar::SetScrollOffset(int value)
{
    // A negative page is refused: the previous one stays.
    if (value >= 0)
        m_scrollOffset = value;
}

void TzpSkinToolBar::SetScrollTimerInterval(int value)
{
    // A zero or negative interval is refused and the old one kept.
    if (value > 0)
        m_scrollTimerInterval = value;
}

void TzpSkinToolBar::SetAdjustControls(bool value)
{
    // Turning it on re-centres at once; turning it off leaves children where they are.
    m_adjustControls = value;
    if (value && !ComponentState().Contains(csLoading))
        CentreChildren();
}

void TzpSkinToolBar::SetShowCaptions(bool value)
{
    if (value == m_showCaptions)
        return;
    m_showCaptions = value;
    // Buttons are told only while AutoShowHideCaptions is set.
    if (m_autoShowHideCaptions)
        ForEachButton([value](TzpToolBarButton& b) { b.SetBarShowCaption(value); });
    // The width switches only when both widths are set. For example, 120 and 60 give 120 with
    // captions shown.
    if (m_widthWithCaptions != 0 && m_widthWithoutCaptions != 0)
        SetWidth(value ? m_widthWithCaptions : m_widthWithoutCaptions);
}

void TzpSkinToolBar::SetFlat(bool value)
{
    // No equality check, so every call re-tells every button.
    m_flat = value;
    ForEachButton([value](TzpToolBarButton& b) { b.SetBarFlat(value); });
}

namespace {

void SetList(TComponent* self, TCustomImageList*& field, TCustomImageList* value)
{
    SetReference(self, field, value);
}

} // namespace

void TzpSkinToolBar::SetImages(TCustomImageList* value)
{
    // Only Images notifies the buttons of list changes; hot and disabled lists are stored without
    // that link.
    SetList(this, m_images, value);
    FollowImageList(
        m_imagesLink, value, [this] { ForEachButton([](TzpToolBarButton& b) { b.BarImagesChanged(); }); });
}

void TzpSkinToolBar::SetHotImages(TCustomImageList* value) { SetList(this, m_hotImages, value); }

void TzpSkinToolBar::SetDisabledImages(TCustomImageList* value) { SetList(this, m_disabledImages, value); }

void TzpSkinToolBar::SetSkinData(TzpSkinData* value)
{
    TzpSkinPanel::SetSkinData(value);
    ForEachButton([value](TzpToolBarButton& b) { b.SetBarSkinData(value); });
}

void TzpSkinToolBar::SetSkinDataName(const std::string& value)
{
    TzpSkinPanel::SetSkinDataName(value);
    // The renaming runs only for a design-time change, not while the form loads, so stored button
    // names survive loading.
    if (!ComponentState().Contains(csDesigning) || ComponentState().Contains(csLoading))
        return;
    // At design time the buttons follow the bar's kind.
    ForEachButton([&value](TzpToolBarButton& b) {
        std::string name;
        // The bar's kind wins over the button's own kind. For example, a menu button with
        // TrackButtonMode on a "bigtoolpanel" gets "bigtoolmenutrackbutton".
        if (value == "resizetoolpanel")
            name = "resizetoolbutton";
        else if (value == "panel")
            name = "resizebutton";
        else if (b.IsMenuButton() && b.TrackButtonMode())
            name = value == "bigtoolpanel" ? "bigtoolmenutrackbutton" : "toolmenutrackbutton";
        else if (b.IsMenuButton())
            name = value == "bigtoolpanel" ? "bigtoolmenubutton" : "toolmenubutton";
        else
            name = value == "bigtoolpanel" ? "bigtoolbutton" : "toolbutton";
        b.SetBarSkinDataName(name);
    });
}

// ---- 2. The children's area and centring -----------------------------------------------------

void TzpSkinToolBar::AdjustClientRect(TRect& rect)
{
    TzpSkinPanel::AdjustClientRect(rect);
    // Without arrows the panel's own area stands.
    if (!m_arrowsShown)
        return;
    const TRect client = ClientRect();
    int top = 1, bottom = client.Height() - 1;
    LoadSkinDescription();
    // Only a custom description outside design time widens the band to the full client height, or
    // to TargetClient's rows.
    if (CustomDescription() && !ComponentState().Contains(csDesigning)) {
        top = 0;
        bottom = client.Height();
        if (!(BorderStyle() == TzpSkinBorderStyle::bvNone && SizingKind() == 1)) {
            const TRect D = TargetClient();
            top = D.top;
            bottom = D.bottom;
        }
    }
    // The area spans the whole row, shifted left by the scroll position. For example, with
    // position 40, end 300 and client width 200, the result runs from -40 to 260.
    rect = {-m_position, top, -m_position + std::max(m_end, client.Width()), std::max(top, bottom)};
}

TRect TzpSkinToolBar::ControlsArea()
{
    TRect r = ClientRect();
    AdjustClientRect(r);
    return r;
}

void TzpSkinToolBar::CentreChildren()
{
    if (!m_adjustControls)
        return;
    // Aligned and skinned children are left alone.
    const TRect C = ControlsArea();
    for (int i = 0; i < ControlCount(); ++i) {
        TControl* c = Controls(i);
        // Skinned children centre themselves when their bounds are set.
        if (dynamic_cast<TzpSkinControl*>(c) || c->Align() != alNone)
            continue;
        // For example, an area from 2 to 22 and a child 10 high give a top of 2 + 10 - 5 = 7.
        const int top = C.top + C.Height() / 2 - c->Height() / 2;
        if (top != c->Top())
            c->SetBounds(c->Left(), top, c->Width(), c->Height());
    }
}

void TzpSkinToolBar::SetBounds(int left, int top, int width, int height)
{
    // Read before the base call so the growth can be measured.
    const int oldWidth = Width();
    TzpSkinPanel::SetBounds(left, top, width, height);
    // Moves made by MoveRow or Layout end here, which stops recursion.
    if (m_inLayout)
        return;
    // Re-setting a skinned child's unchanged bounds lets it centre itself again.
    if (m_adjustControls)
        for (int i = 0; i < ControlCount(); ++i)
            if (auto* skinned = dynamic_cast<TzpSkinControl*>(Controls(i)))
                skinned->SetBounds(skinned->Left(), skinned->Top(), skinned->Width(), skinned->Height());
    if (m_canScroll) {
        // Only a widening counts. For example, 200 to 260 gives 60, while a shrink or a first
        // sizing from 0 gives 0.
        m_growth = oldWidth != 0 && Width() > oldWidth ? Width() - oldWidth : 0;
        Layout();
    }
    CentreChildren();
}

void TzpSkinToolBar::AlignControls(TControl* control, TRect& rect)
{
    TzpSkinPanel::AlignControls(control, rect);
    if (m_inLayout)
        return;
    Layout();
    CentreChildren();
}

// ---- 3. The arrows' layout and scrolling -----------------------------------------------------

void TzpSkinToolBar::MoveRow(int dx)
{
    if (dx == 0)
        return;
    const bool wasInLayout = m_inLayout;
    m_inLayout = true; // the children's moves must not lay the row out again half-way
    for (int i = 0; i < ControlCount(); ++i) {
        TControl* c = Controls(i);
        c->SetBounds(c->Left() + dx, c->Top(), c->Width(), c->Height());
    }
    m_inLayout = wasInLayout;
    Invalidate();
}

void TzpSkinToolBar::SetArrowsShown(bool shown)
{
    if (shown == m_arrowsShown)
        return;
    m_arrowsShown = shown;
    if (!shown) {
        // Hiding the arrows also ends any scroll and clears their hot and pressed looks.
        StopScroll();
        m_hot[0] = m_hot[1] = m_pressed[0] = m_pressed[1] = false;
    }
    // The non-client area changes size; the window and its focused child stay.
    if (HandleAllocated())
        SetWindowPos(Handle(), nullptr, 0, 0, 0, 0,
            SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    Invalidate();
}

void TzpSkinToolBar::UpdateScroll() { Layout(); }

void TzpSkinToolBar::Layout()
{
    if (!m_canScroll || Width() == 0 || m_inLayout || ComponentState().Contains(csLoading))
        return;
    m_inLayout = true;
    // a ends as the rightmost visible child edge in current client coordinates, which are already
    // shifted left by m_position.
    int a = 0;
    for (int i = 0; i < ControlCount(); ++i) {
        TControl* c = Controls(i);
        if (c->Visible())
            a = std::max(a, c->Left() + c->Width());
    }
    int W = ClientRect().Width();
    // The row overflows when its unscrolled extent a + m_position exceeds the client width.
    if (a > 0 && W < a + m_position) {
        if (!m_arrowsShown) {
            SetArrowsShown(true);
            // Showing the arrows shrinks the client area, so W is read again.
            W = ClientRect().Width();
        }
        // b is the row's last pixel column in unscrolled coordinates.
        const int b = m_position + a - 1;
        if (m_position > 0 && a < W && m_growth > 0) {
            // Widened: the row comes back right by what the bar grew, at most to its start.
            m_growth = std::min(m_growth, m_position);
            m_end = b;
            m_position -= m_growth;
            MoveRow(m_growth);
        } else if (m_growth == 0 && b < m_end && m_position > 0 && a < W) {
            // The row became shorter: its end stays at the right edge.
            m_end = b;
            const int shift = W - a;
            // For example, with position 100, a 150 and W 180, the row moves right by 30 and
            // position becomes 70.
            m_position = m_position + a - W;
            MoveRow(shift);
        } else {
            m_end = b;
            m_growth = 0;
        }
        m_notedWidth = W;
        m_lastPosition = m_position;
    } else {
        // The row returns to its unscrolled place before the arrows go.
        if (m_position > 0)
            MoveRow(m_position);
        m_position = m_end = m_growth = m_notedWidth = 0;
        SetArrowsShown(false);
    }
    m_inLayout = false;
}

void TzpSkinToolBar::ScrollPage(bool right)
{
    // A ScrollOffset of 0 means one page is the client width.
    const int step = m_scrollOffset > 0 ? m_scrollOffset : ClientRect().Width();
    const int old = m_position;
    // The right limit puts the row's end at the right edge. For example, with end 399 and noted
    // width 200, the position stops at 200.
    int position = right ? std::min(old + step, m_end - m_notedWidth + 1) : std::max(0, old - step);
    position = std::max(0, position);
    // At either limit the step changes nothing, and the repeating timer ends.
    if (position == old) {
        StopScroll();
        return;
    }
    m_position = position;
    MoveRow(old - position);
    // Layout re-checks whether arrows are still needed after the move.
    Layout();
}

void TzpSkinToolBar::StartScroll(Direction direction)
{
    m_direction = direction;
    // Without a window no timer starts, but the direction is still stored.
    if (HandleAllocated())
        SetTimer(Handle(), kScrollTimer, UINT(m_scrollTimerInterval));
}

void TzpSkinToolBar::StopScroll()
{
    if (HandleAllocated())
        KillTimer(Handle(), kScrollTimer);
    m_direction = None;
}

// ---- 4. Messages -----------------------------------------------------------------------------

bool TzpSkinToolBar::HandleArrowMessage(TMessage& m)
{
    const int hit = int(m.WParam);
    const bool onArrow = hit == kHitLeftArrow || hit == kHitRightArrow;
    // Only hit codes of the arrows make onArrow true; arrow 0 is left and 1 is right.
    const int arrow = hit == kHitRightArrow ? 1 : 0;
    const Direction direction = arrow == 1 ? Right : Left;
    switch (m.Msg) {
    case WM_NCHITTEST: {
        if (ComponentState().Contains(csDesigning))
            return false;
        if (!m_tracking) {
            m_tracking = true;
            // Once per hover, a timer starts polling whether the cursor has left the window.
            SetTimer(Handle(), kLeaveTimer, kLeaveInterval);
        }
        if (!m_arrowsShown)
            return false;
        // The point is made relative to the window, whose non-client strips are the arrows.
        const TPoint p = LParamToPoint(m.LParam) - GetWindowRect(Handle()).TopLeft();
        if (p.x < kArrowWidth) {
            m.Result = kHitLeftArrow;
            return true;
        }
        if (p.x >= Width() - kArrowWidth) {
            m.Result = kHitRightArrow;
            return true;
        }
        return false;
    }
    case WM_NCMOUSEMOVE:
        // A move over an arrow that is already hot does nothing more.
        if (!onArrow || m_hot[arrow])
            return false;
        m_hot[arrow] = true;
        m_hot[1 - arrow] = false;
        PaintArrows();
        // With HotScroll, hovering alone starts the repeating scroll.
        if (m_hotScroll)
            StartScroll(direction);
        m.Result = 0;
        return true;
    case WM_NCLBUTTONDOWN:
    case WM_NCLBUTTONDBLCLK:
        if (!onArrow)
            return false;
        m_pressed[arrow] = true;
        PaintArrows();
        StartScroll(direction);
        m.Result = 0;
        return true;
    case WM_NCLBUTTONUP:
        if (!onArrow)
            return false;
        m_pressed[arrow] = false;
        PaintArrows();
        // The timer stops while m_direction stays set, and the release still scrolls one page.
        if (HandleAllocated())
            KillTimer(Handle(), kScrollTimer);
        ScrollPage(direction == Right);
        m.Result = 0;
        return true;
    case WM_MOUSEMOVE:
        if (m_hot[0] || m_hot[1]) {
            StopScroll();
            m_hot[0] = m_hot[1] = false;
            PaintArrows();
        }
        return false;
    case WM_TIMER:
        if (m.WParam == kScrollTimer) {
            // A tick with no direction only stops the timer.
            if (m_direction == None)
                StopScroll();
            else
                ScrollPage(m_direction == Right);
            return true;
        }
        if (m.WParam == kLeaveTimer) {
            // The hot looks are cleared only once the cursor is over another window.
            if (WindowFromPoint(GetCursorPos()) != Handle()) {
                KillTimer(Handle(), kLeaveTimer);
                m_tracking = false;
                if (m_hot[0] || m_hot[1]) {
                    StopScroll();
                    m_hot[0] = m_hot[1] = false;
                    PaintArrows();
                }
            }
            return true;
        }
        return false;
    default:
        return false;
    }
}

void TzpSkinToolBar::WndProc(TMessage& m)
{
    switch (m.Msg) {
    case WM_NCCALCSIZE:
        LoadSkinDescription();
        TzpSkinPanel::WndProc(m);
        // Each end of the client area gives up kArrowWidth; std::max keeps the width from going
        // negative.
        if (m_arrowsShown && m.LParam) {
            auto* r = reinterpret_cast<TRect*>(m.LParam);
            r->left += kArrowWidth;
            r->right = std::max(r->left, r->right - kArrowWidth);
        }
        return;
    case WM_NCPAINT:
        // The frame is only the arrows.
        PaintArrows();
        m.Result = 0;
        return;
    case WM_SETCURSOR: {
        // Arrow hits are passed on as HTCLIENT, so the base handling sets the cursor as it would
        // for the client.
        const int hit = LOWORD(m.LParam);
        if (hit == kHitLeftArrow || hit == kHitRightArrow)
            m.LParam = MAKELPARAM(HTCLIENT, HIWORD(m.LParam));
        break;
    }
    case WM_DESTROY:
        // Both timers die with the window, and the tracking state is reset to match.
        KillTimer(Handle(), kScrollTimer);
        KillTimer(Handle(), kLeaveTimer);
        m_tracking = false;
        m_direction = None;
        break;
    default:
        // Without CanScroll the arrow messages are never looked at.
        if (m_canScroll && HandleArrowMessage(m))
            return;
        break;
    }
    TzpSkinPanel::WndProc(m);
}

// ---- 5. Painting -----------------------------------------------------------------------------

void TzpSkinToolBar::PaintArrows()
{
    if (!m_arrowsShown || !HandleAllocated())
        return;
    auto dc = GetWindowDC(Handle());
    if (!dc)
        return;
    const TzpDataSkinButtonControl* d = nullptr;
    const Bitmap* picture = nullptr;
    if (HasSkin()) {
        // The arrows take the "resizebutton" description's look; the picture is used only if its
        // index is within the active pictures.
        const int i = SkinData()->FindSkinControl("resizebutton");
        if (i >= 0)
            d = dynamic_cast<const TzpDataSkinButtonControl*>(SkinData()->SkinControls()[size_t(i)].get());
        const auto& pictures = SkinData()->ActivePictures();
        if (d && d->pictureindex >= 0 && size_t(d->pictureindex) < pictures.size())
            picture = pictures[size_t(d->pictureindex)].get();
    }
    // Window coordinates: the left arrow is the first kArrowWidth columns and the right arrow the
    // last.
    const TRect arrows[2] = {{0, 0, kArrowWidth, Height()}, {Width() - kArrowWidth, 0, Width(), Height()}};
    for (int i = 0; i < 2; ++i) {
        // A hot arrow looks pressed while held down, or always when HotScroll is on.
        const bool pressedLook = m_hot[i] && (m_pressed[i] || m_hotScroll);
        DrawToolBarArrow(*dc, arrows[i], d, picture, m_hot[i], pressedLook, i == 0);
    }
}

void TzpSkinToolBar::DrawSkinImage(Bitmap& bitmap)
{
    const TzpPartGeometry& g = m_geometry;
    // Any other geometry kind, or no picture, falls back to the panel's own drawing.
    if (!m_arrowsShown || g.kind != 2 || !m_picture) {
        TzpSkinPanel::DrawSkinImage(bitmap);
        return;
    }
    // The bar's ends lie under the arrows: only its middle fills the client area.
    const TRect middle {g.R.left + g.P_LT.x, g.R.top, g.R.left + g.P_RT.x, g.R.bottom};
    if (middle.IsEmpty())
        return;
    // The middle strip is copied out first so it can be stretched or tiled alone.
    Bitmap part(middle.Width(), middle.Height(), PixelFormat::Bgr24);
    {
        DC to(&part);
        DC from(const_cast<Bitmap*>(m_picture));
        to.BitBlt({0, 0, part.Width(), part.Height()}, from, middle.TopLeft());
    }
    DC dc(&bitmap);
    // Tiling steps by the part's width. For example, a 30-wide part on a 100-wide bitmap is drawn
    // at 0, 30, 60 and 90, and the last copy runs past the edge.
    if (g.centreStretch)
        dc.StretchDrawBitmap({0, 0, bitmap.Width(), bitmap.Height()}, part);
    else
        for (int x = 0; x < bitmap.Width(); x += part.Width())
            dc.StretchDrawBitmap(TRect::FromSize(x, 0, part.Width(), bitmap.Height()), part);
}

} // namespace zp
