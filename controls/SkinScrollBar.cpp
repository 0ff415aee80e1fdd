// The skinned scroll bar. Index:
//   1. Properties (each change of the position goes through SetPosition)
//   2. Layout and drawing
//   3. Mouse through the press behaviour, repeat timer, keys and wheel

#include "controls/SkinScrollBar.h"

#include "graphics/Arrow.h"
#include "skin/zpSkinData.h"

namespace zp {

// ---- 1. Properties ---------------------------------------------------------------------------

void TzpSkinScrollBar::DefineClassProperties(TPropertyTable<TzpSkinScrollBar>& p)
{
    using T = TzpSkinScrollBar;
    // The defaults listed here match the member initializers and the constructor. Each of the six
    // events is stored as a handler name in EventNames, and Loaded binds those names to the event
    // members.
    p.String("SkinDataName", &T::SkinDataName, &T::SetSkinDataName, "hscrollbar");
    p.Enumeration("Kind", {"sbHorizontal", "sbVertical"}, &T::Kind, &T::SetKind, sbHorizontal);
    p.Integer("Min", &T::Min, &T::SetMin, 0);
    p.Integer("Max", &T::Max, &T::SetMax, 100);
    p.Integer("PageSize", &T::PageSize, &T::SetPageSize, 0);
    p.Integer("Position", &T::Position, &T::SetPosition, 0);
    p.Integer("SmallChange", &T::SmallChange, &T::SetSmallChange, 1);
    p.Integer("LargeChange", &T::LargeChange, &T::SetLargeChange, 1);
    p.Boolean("CanFocused", &T::CanFocused, &T::SetCanFocused, false);
    p.Boolean("Both", &T::Both, &T::SetBoth, false);
    p.Integer("BothMarkerWidth", &T::BothMarkerWidth, &T::SetBothMarkerWidth, 19);
    p.String("BothSkinDataName", &T::BothSkinDataName, &T::SetBothSkinDataName, "bothhscrollbar");
    p.Integer("DefaultHeight", &T::DefaultHeight, &T::SetDefaultHeight, 19);
    for (const char* e :
        {"OnChange", "OnLastChange", "OnUpButtonClick", "OnDownButtonClick", "OnPageUp", "OnPageDown"})
        p.Event(
            e, [e](const T& c) { return c.EventNames().Get(e); },
            [e](T& c, const std::string& v) { c.EventNames().Set(e, v); });
}

TzpSkinScrollBar::TzpSkinScrollBar(TComponent* owner)
    : TzpSkinCustomControl(owner)
{
    // A new bar is horizontal and 200 by 19. csOpaque marks the control as painting its whole
    // area.
    SetSkinDataName("hscrollbar");
    m_controlStyle = TControlStyle {csOpaque};
    StoreBounds(0, 0, 200, 19);
    SetDefaultHeight(19);
}

TzpSkinScrollBar::~TzpSkinScrollBar() = default;

void TzpSkinScrollBar::Loaded()
{
    TzpSkinCustomControl::Loaded();
    // The binding runs only after the base has finished loading, so the handler names that the
    // property table set while loading take effect here.
    EventNames().Bind(this, "OnChange", OnChange);
    EventNames().Bind(this, "OnLastChange", OnLastChange);
    EventNames().Bind(this, "OnUpButtonClick", OnUpButtonClick);
    EventNames().Bind(this, "OnDownButtonClick", OnDownButtonClick);
    EventNames().Bind(this, "OnPageUp", OnPageUp);
    EventNames().Bind(this, "OnPageDown", OnPageDown);
}

TzpScrollBarParams TzpSkinScrollBar::Params() const
{
    // A snapshot of the range, page, position and Both settings, passed by value to the look
    // functions for clamping, layout and dragging.
    TzpScrollBarParams p;
    p.vertical = m_kind == sbVertical;
    p.min = m_min;
    p.max = m_max;
    p.page = m_page;
    p.position = m_position;
    p.both = m_both;
    p.bothMarkerWidth = m_bothMarkerWidth;
    return p;
}

void TzpSkinScrollBar::Changed(const TNotifyEvent& event)
{
    // Fires the given event only when a handler is assigned. It serves OnChange, OnPageUp,
    // OnPageDown and OnLastChange alike.
    if (event)
        event(this);
}

void TzpSkinScrollBar::SetPosition(int value)
{
    // Only this setter fires OnChange. When the clamped value equals the present position, nothing
    // repaints and no event fires, so pressing the increase button at the end of the range reports
    // nothing.
    value = ClampScrollPosition(Params(), value);
    if (value == m_position)
        return;
    m_position = value;
    Repaint();
    Changed(OnChange);
}

void TzpSkinScrollBar::SetParams(int min, int max, int page, int position)
{
    // The fields are written before Params() is read on the clamp line, so the clamp uses the new
    // range and page. A negative page becomes 0. No OnChange fires.
    m_min = min;
    m_max = max;
    m_page = std::max(0, page);
    m_position = ClampScrollPosition(Params(), position);
    Repaint();
}

void TzpSkinScrollBar::SetMin(int value)
{
    // Only raises the position to the new minimum. The maximum is not checked, and no event fires.
    m_min = value;
    if (m_position < value)
        m_position = value;
    Repaint();
}

void TzpSkinScrollBar::SetMax(int value)
{
    m_max = value;
    // Without a page, the position is capped at the new maximum. With a page, the position moves
    // back so the page fits. Example: min 0, page 10, position 45, max set to 50: 50 < 55, so
    // position = 50 - 0 - 10 + 1 = 41.
    if (m_page <= 0) {
        if (m_position > value)
            m_position = value;
    } else if (value - m_min < m_page + m_position) {
        m_position = value - m_min - m_page + 1;
    }
    // The page adjustment can push the position below the minimum, so it is raised again here.
    if (m_position < m_min)
        m_position = m_min;
    Repaint();
}

void TzpSkinScrollBar::SetPageSize(int value)
{
    // A page that would not fit the range from the present position is refused.
    if (value < 0 || m_position + value > m_max - m_min + 1)
        return;
    // Example: min 0, max 100, position 95. A page of 6 gives 101 and is kept; a page of 7 gives
    // 102 and is refused. The position itself is never moved here.
    m_page = value;
    Repaint();
}

void TzpSkinScrollBar::SetKind(TScrollBarKind value)
{
    if (value == m_kind)
        return;
    m_kind = value;
    // Only at design time, outside loading, does a change of kind also swap the skin name, the
    // orientation of the bounds and the default thickness. At run time or while loading, only the
    // kind changes.
    if (ComponentState().Contains(csDesigning) && !ComponentState().Contains(csLoading)) {
        const bool vertical = value == sbVertical;
        SetSkinDataName(vertical ? "vscrollbar" : "hscrollbar");
        // Example: a 200 by 19 bar made vertical has Width > Height, so its bounds become 19 by
        // 200.
        if (vertical ? Width() > Height() : Height() > Width())
            SetBounds(Left(), Top(), Height(), Width());
        if (vertical) {
            // The default thickness moves to the new cross dimension, and the other default is
            // zeroed.
            SetDefaultWidth(DefaultHeight());
            SetDefaultHeight(0);
        } else {
            SetDefaultHeight(DefaultWidth());
            SetDefaultWidth(0);
        }
    }
    Repaint();
}

void TzpSkinScrollBar::SetCanFocused(bool value)
{
    m_canFocused = value;
    // A focusable bar is also a tab stop. The arrow keys, the wheel and the focused-thumb look
    // depend on this flag.
    SetTabStop(value);
}

void TzpSkinScrollBar::SetBoth(bool value)
{
    if (value == m_both)
        return;
    m_both = value;
    // At run time, turning Both on saves the present skin name and switches to the Both name;
    // turning it off restores the saved name if one exists. At design time the skin name stays as
    // it is.
    if (!ComponentState().Contains(csDesigning)) {
        if (value) {
            m_savedSkinDataName = SkinDataName();
            SetSkinDataName(m_bothSkinDataName);
        } else if (!m_savedSkinDataName.empty()) {
            SetSkinDataName(m_savedSkinDataName);
        }
    }
    LoadSkinDescription();
    // With m_index negative only a repaint follows; otherwise ChangeSkinData runs for the reloaded
    // description.
    if (m_index < 0)
        Repaint();
    else
        ChangeSkinData();
}

void TzpSkinScrollBar::SetBothMarkerWidth(int value)
{
    // A negative width is ignored. A valid one repaints only when m_index is negative.
    if (value < 0)
        return;
    m_bothMarkerWidth = value;
    if (m_index < 0)
        Repaint();
}

// ---- 2. Layout and drawing -------------------------------------------------------------------

const TzpDataSkinScrollBarControl* TzpSkinScrollBar::BarDescription() const
{
    // Null when there is no description or it is of another type; the drawing code then uses the
    // built-in look.
    return dynamic_cast<const TzpDataSkinScrollBarControl*>(Description());
}

TzpScrollBarLayout TzpSkinScrollBar::Layout()
{
    // The description is reloaded first, so hit tests, drags and timer ticks measure against the
    // present skin and size.
    LoadSkinDescription();
    return ComputeScrollBarLayout(Params(), {Width(), Height()}, BarDescription());
}

void TzpSkinScrollBar::DrawDefaultImage(Bitmap& bitmap)
{
    DC dc(&bitmap);
    // The built-in look lays out the parts without a description. The thumb is drawn only while
    // the control is enabled in the tree. It shows pressed while held or while a focusable bar has
    // focus.
    const TzpScrollBarLayout l = ComputeScrollBarLayout(Params(), {Width(), Height()}, nullptr);
    dc.FillRect({0, 0, bitmap.Width(), bitmap.Height()}, clBtnFace);
    const bool vertical = m_kind == sbVertical;
    const bool focusedThumb = m_canFocused && Focused();
    auto draw = [&](int part, const TRect& r, int arrow) {
        const bool pressed
            = m_press.ShowsPressed(part) || (part == kThumb && (m_press.Held() == kThumb || focusedThumb));
        DrawDefaultScrollPart(dc, r, pressed, m_press.Hovered() == part, arrow);
    };
    if (IsEnabledInTree())
        draw(kThumb, l.thumb, 0);
    draw(kIncrease, l.increase, vertical ? zpadDown : zpadRight);
    draw(kDecrease, l.decrease, vertical ? zpadUp : zpadLeft);
}

void TzpSkinScrollBar::DrawSkinImage(Bitmap& bitmap)
{
    const auto* d = BarDescription();
    // Without a description or a picture, the built-in look is drawn instead.
    if (!d || !m_picture) {
        DrawDefaultImage(bitmap);
        return;
    }
    ComposeControlImage(bitmap, m_picture, m_geometry.R);
    DC dc(&bitmap);
    const TzpScrollBarLayout l = ComputeScrollBarLayout(Params(), {Width(), Height()}, d);
    DC from(const_cast<Bitmap*>(m_picture));
    auto button = [&](int part, const TRect& r, const TRect& hot, const TRect& down) {
        if (r.IsEmpty())
            return;
        // The down picture is used while the button shows pressed, the active picture while it is
        // hovered, and otherwise an empty rectangle, so nothing is drawn over the track.
        const TRect S = m_press.ShowsPressed(part) ? down : m_press.Hovered() == part ? hot : TRect();
        // The normal button is part of the composed track.
        if (!S.IsEmpty())
            dc.StretchBlt(r, from, S);
    };
    // A skin without down button pictures uses the active picture for the pressed state.
    button(kIncrease, l.increase, d->activeupbuttonrect,
        d->downupbuttonrect.IsEmpty() ? d->activeupbuttonrect : d->downupbuttonrect);
    button(kDecrease, l.decrease, d->activedownbuttonrect,
        d->downdownbuttonrect.IsEmpty() ? d->activedownbuttonrect : d->downdownbuttonrect);
    if (IsEnabledInTree()) {
        // Empty state rectangles take their neighbours' pictures.
        TzpDataSkinScrollBarControl filled("");
        filled.thumbrect = d->thumbrect;
        filled.activethumbrect = d->activethumbrect.IsEmpty() ? d->thumbrect : d->activethumbrect;
        filled.downthumbrect = d->downthumbrect.IsEmpty() ? filled.activethumbrect : d->downthumbrect;
        filled.glyphrect = d->glyphrect;
        filled.activeglyphrect = d->activeglyphrect.IsEmpty() ? d->glyphrect : d->activeglyphrect;
        filled.downglyphrect = d->downglyphrect.IsEmpty() ? filled.activeglyphrect : d->downglyphrect;
        filled.thumboffset1 = d->thumboffset1;
        filled.thumboffset2 = d->thumboffset2;
        filled.thumbstretcheffect = d->thumbstretcheffect;
        filled.thumbtransparent = d->thumbtransparent;
        filled.thumbtransparentcolor = d->thumbtransparentcolor;
        filled.glyphtransparent = d->glyphtransparent;
        filled.glyphtransparentcolor = d->glyphtransparentcolor;
        const bool pressed = m_press.Held() == kThumb || (m_canFocused && Focused());
        // The argument after the orientation is true when a page is set or when the description
        // has a nonzero thumbminpagesize.
        DrawSkinScrollThumb(dc, *m_picture, filled, l.thumb, m_kind == sbVertical,
            m_page > 0 || d->thumbminpagesize != 0, pressed, m_press.Hovered() == kThumb);
    }
}

// ---- 3. Mouse, repeat, keys ------------------------------------------------------------------

int TzpSkinScrollBar::PartAt(TPoint p)
{
    // The thumb is tested first, and only while enabled in the tree. The track is never returned;
    // the result is -1 there, and WndProc tests l.track itself.
    const TzpScrollBarLayout l = Layout();
    if (!l.thumb.IsEmpty() && l.thumb.Contains(p) && IsEnabledInTree())
        return kThumb;
    if (!l.increase.IsEmpty() && l.increase.Contains(p))
        return kIncrease;
    if (!l.decrease.IsEmpty() && l.decrease.Contains(p))
        return kDecrease;
    return -1;
}

void TzpSkinScrollBar::ApplyHover(const TPressBehavior::Changes& c)
{
    auto isArrow = [](int part) { return part == kIncrease || part == kDecrease; };
    // Leaving a held arrow kills the timer but leaves m_timerRunning set. Re-entering the arrow
    // then restarts the timer directly at the 50 ms interval, skipping the first delay.
    if (c.left != TPressBehavior::kNoItem) {
        // Off a pressed arrow button the repeat pauses.
        if (isArrow(c.left) && m_press.Held() == c.left && m_timerRunning)
            KillTimer(Handle(), kRepeatTimer);
        Repaint();
    }
    if (c.entered != TPressBehavior::kNoItem) {
        if (isArrow(c.entered) && m_press.Held() == c.entered && m_timerRunning)
            SetTimer(Handle(), kRepeatTimer, kRepeatInterval);
        Repaint();
    }
}

void TzpSkinScrollBar::Step(int part)
{
    auto alive = AliveToken();
    switch (part) {
    // An assigned OnUpButtonClick or OnDownButtonClick replaces the step. The bar then leaves the
    // position to the handler.
    case kIncrease:
        if (OnUpButtonClick)
            OnUpButtonClick(this);
        else
            SetPosition(m_position + m_smallChange);
        break;
    case kDecrease:
        if (OnDownButtonClick)
            OnDownButtonClick(this);
        else
            SetPosition(m_position - m_smallChange);
        break;
    default:
        break;
    }
}

void TzpSkinScrollBar::StartRepeat(int mode)
{
    // SetTimer with the same id replaces any running timer. The first tick comes after 500 ms and
    // only switches the timer to the 50 ms interval.
    m_timerMode = mode;
    m_firstDelay = true;
    m_timerRunning = true;
    SetTimer(Handle(), kRepeatTimer, kFirstDelay);
}

void TzpSkinScrollBar::StopRepeat()
{
    // KillTimer is skipped when no handle exists. The mode and the running flag are cleared in
    // every case.
    if (m_timerRunning && HandleAllocated())
        KillTimer(Handle(), kRepeatTimer);
    m_timerRunning = false;
    m_timerMode = 0;
}

void TzpSkinScrollBar::TimerTick()
{
    // Example: holding an arrow steps once at the press. The tick at 500 ms only switches the
    // timer, so the next step comes at about 550 ms and then every 50 ms.
    if (m_firstDelay) {
        m_firstDelay = false;
        SetTimer(Handle(), kRepeatTimer, kRepeatInterval);
        return;
    }
    const TzpScrollBarLayout l = Layout();
    const bool v = m_kind == sbVertical;
    switch (m_timerMode) {
    case 1:
        Step(kDecrease);
        break;
    case 2:
        Step(kIncrease);
        break;
    case 3:
        // The page repeat ends when the thumb reaches the pointer.
        if (Along(m_lastMouse) < (v ? l.thumb.top : l.thumb.left)) {
            SetPosition(m_position - m_largeChange);
            Changed(OnPageUp);
        } else {
            StopRepeat();
        }
        break;
    case 4:
        // The page repeat towards the end continues while the pointer is at or beyond the thumb's
        // far edge. It stops once the thumb has moved past the pointer.
        if (Along(m_lastMouse) >= (v ? l.thumb.bottom : l.thumb.right)) {
            SetPosition(m_position + m_largeChange);
            Changed(OnPageDown);
        } else {
            StopRepeat();
        }
        break;
    default:
        StopRepeat();
        break;
    }
}

void TzpSkinScrollBar::WndProc(TMessage& m)
{
    // The press behaviour is attached on every message. After each call that can run an event
    // handler, the alive token is checked, because a handler may destroy the control.
    AttachPress();
    auto alive = AliveToken();
    switch (m.Msg) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: {
        if (!TakeFocusForPress(m_canFocused))
            return; // the focus was refused: the press is dropped
        // A double click is passed on as a plain button-down, so OnMouseDown and the press logic
        // treat it like a first click.
        TMessage press {WM_LBUTTONDOWN, m.WParam, m.LParam, 0};
        TzpSkinCustomControl::WndProc(press); // OnMouseDown
        if (!*alive)
            return;
        const TPoint p = LParamToPoint(m.LParam);
        m_lastMouse = p;
        const TzpScrollBarLayout l = Layout();
        const int part = PartAt(p);
        if (part >= 0) {
            ApplyHover(m_press.PointerDown(part));
            // A thumb press records the pointer coordinate and the thumb offset as the base of the
            // drag. An arrow press steps once and then starts the repeat.
            if (part == kThumb) {
                m_dragStart = Along(p);
                m_dragStartOffset = l.thumbOffset;
                m_dragging = true;
                Repaint();
            } else {
                Step(part);
                if (*alive)
                    StartRepeat(part == kIncrease ? 2 : 1);
            }
        } else if (l.track.Contains(p)) {
            // A track press holds kTrack, which keeps the capture and suppresses hover. The side
            // of the thumb's near edge the pointer is on chooses the page direction, and the page
            // event fires after the move.
            m_press.PointerDown(kTrack);
            const bool v = m_kind == sbVertical;
            if (Along(p) < (v ? l.thumb.top : l.thumb.left)) {
                SetPosition(m_position - m_largeChange);
                if (*alive)
                    StartRepeat(3);
                if (*alive)
                    Changed(OnPageUp);
            } else {
                SetPosition(m_position + m_largeChange);
                if (*alive)
                    StartRepeat(4);
                if (*alive)
                    Changed(OnPageDown);
            }
        }
        return;
    }
    case WM_MOUSEMOVE: {
        const TPoint p = LParamToPoint(m.LParam);
        m_lastMouse = p;
        if (m_press.Held() != kTrack)
            ApplyHover(m_press.PointerMove(PartAt(p)));
        if (m_dragging) {
            const TzpScrollBarLayout l = Layout();
            // Example: a drag started at x 40 with thumb offset 30 and the pointer now at x 55
            // passes offset 45 to ScrollPositionFromDrag.
            SetPosition(ScrollPositionFromDrag(Params(), l, m_dragStartOffset + Along(p) - m_dragStart));
            if (!*alive)
                return;
        }
        break;
    }
    case WM_LBUTTONUP: {
        TzpSkinCustomControl::WndProc(m); // OnMouseUp
        if (!*alive)
            return;
        const TPoint p = LParamToPoint(m.LParam);
        const int held = m_press.Held();
        // The release stops any page repeat or a held arrow's repeat.
        if (m_timerMode == 3 || m_timerMode == 4 || held == kIncrease || held == kDecrease)
            StopRepeat();
        const bool wasDragging = m_dragging;
        m_dragging = false;
        const auto c = m_press.PointerUp(PartAt(p));
        ApplyHover(c);
        Repaint();
        // OnLastChange fires only when a thumb drag ends, after the hover update and the repaint.
        if (wasDragging && held == kThumb)
            Changed(OnLastChange);
        return;
    }
    case WM_MOUSELEAVE: {
        // Hover is cleared only when nothing is held and no drag is running. Only the page repeat
        // towards the end stops when the pointer leaves.
        if (!m_dragging && m_press.Held() == TPressBehavior::kNoItem)
            ApplyHover(m_press.PointerLeave());
        if (m_timerMode == 4)
            StopRepeat();
        return;
    }
    case WM_CAPTURECHANGED:
        // Repeat and drag end only when the lost capture actually released a held item.
        if (m_press.CaptureLost().released != TPressBehavior::kNoItem) {
            StopRepeat();
            m_dragging = false;
            Repaint();
        }
        break;
    case WM_TIMER:
        if (m.WParam == kRepeatTimer) {
            TimerTick();
            return;
        }
        break;
    case CM_WANTSPECIALKEY:
        // A focusable bar claims the four arrow keys, so they reach its WM_KEYDOWN handling.
        if (m_canFocused && m.WParam >= VK_LEFT && m.WParam <= VK_DOWN) {
            m.Result = 1;
            return;
        }
        break;
    case WM_KEYDOWN: {
        TzpSkinCustomControl::WndProc(m);
        if (!*alive || !m_canFocused)
            return;
        // Left and Up decrease the position by SmallChange; Right and Down increase it.
        if (m.WParam == VK_LEFT || m.WParam == VK_UP)
            SetPosition(m_position - m_smallChange);
        else if (m.WParam == VK_RIGHT || m.WParam == VK_DOWN)
            SetPosition(m_position + m_smallChange);
        return;
    }
    case WM_MOUSEWHEEL:
        // A positive wheel delta decreases the position. The message is consumed even when the bar
        // is not focused.
        if (m_canFocused && Focused())
            SetPosition(GET_WHEEL_DELTA_WPARAM(m.WParam) > 0 ? m_position - m_smallChange
                                                             : m_position + m_smallChange);
        return;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
        TzpSkinCustomControl::WndProc(m);
        if (*alive && m_canFocused)
            Repaint();
        return;
    case CM_ENABLEDCHANGED:
        TzpSkinCustomControl::WndProc(m);
        if (*alive)
            Repaint();
        return;
    case WM_DESTROY:
        // The repeat timer and the press behaviour are released before the base destroys the
        // window.
        StopRepeat();
        m_press.Detach();
        break;
    default:
        break;
    }
    TzpSkinCustomControl::WndProc(m);
}

} // namespace zp
