// The skinned up-down. Index:
//   1. Properties
//   2. Description, layout and drawing
//   3. Mouse through the press behaviour, repeat timer

#include "controls/SkinUpDown.h"

#include "skin/zpSkinData.h"

namespace zp {

// ---- 1. Properties ---------------------------------------------------------------------------

void TzpSkinUpDown::DefineClassProperties(TPropertyTable<TzpSkinUpDown>& p)
{
    using T = TzpSkinUpDown;
    // The defaults listed here are the same values the constructor and the member initialisers
    // give: "hupdown", UseSkinSize on, horizontal, Increment 1, range 0 to 100, Position 0.
    p.String("SkinDataName", &T::SkinDataName, &T::SetSkinDataName, "hupdown");
    p.Boolean("UseSkinSize", &T::UseSkinSize, &T::SetUseSkinSize, true);
    p.Enumeration(
        "Orientation", {"udHorizontal", "udVertical"}, &T::Orientation, &T::SetOrientation, udHorizontal);
    p.Integer("Increment", &T::Increment, &T::SetIncrement, 1);
    p.Integer("Min", &T::Min, &T::SetMin, 0);
    p.Integer("Max", &T::Max, &T::SetMax, 100);
    p.Integer("Position", &T::Position, &T::SetPosition, 0);
    // The three events are stored by name in EventNames and only become handlers when Loaded binds
    // them; each lambda captures the string literal's pointer.
    for (const char* e : {"OnChange", "OnUpButtonClick", "OnDownButtonClick"})
        p.Event(
            e, [e](const T& c) { return c.EventNames().Get(e); },
            [e](T& c, const std::string& v) { c.EventNames().Set(e, v); });
}

TzpSkinUpDown::TzpSkinUpDown(TComponent* owner)
    : TzpSkinCustomControl(owner)
{
    SetSkinDataName("hupdown");
    StoreBounds(0, 0, 50, 25);
    // Until a description is loaded, the buttons are the two halves of the 50 × 25 default size,
    // so hit tests and drawing have rectangles from the start.
    m_layout = UpDownHalves(false, {50, 25});
}

TzpSkinUpDown::~TzpSkinUpDown() = default;

void TzpSkinUpDown::Loaded()
{
    TzpSkinCustomControl::Loaded();
    // The names read from the resource are turned into the handler members here, after every
    // property has been read.
    EventNames().Bind(this, "OnChange", OnChange);
    EventNames().Bind(this, "OnUpButtonClick", OnUpButtonClick);
    EventNames().Bind(this, "OnDownButtonClick", OnDownButtonClick);
    // The resource may give Position before the range that holds it.
    if (m_min <= m_max)
        m_position = std::clamp(m_position, m_min, m_max);
}

void TzpSkinUpDown::SetPosition(int value)
{
    // While loading, the value is kept unchecked so the order of properties in the resource does
    // not matter, and no event fires.
    if (ComponentState().Contains(csLoading)) {
        m_position = value;
        return;
    }
    // An out-of-range value is dropped silently. Any accepted value, even one equal to the current
    // position, fires OnChange outside design time.
    if (value > m_max || value < m_min)
        return;
    m_position = value;
    if (!ComponentState().Contains(csDesigning) && OnChange)
        OnChange(this);
}

void TzpSkinUpDown::Step(int64_t delta)
{
    // Wide, so that a step past the ends of the integers is a step out of the range.
    const int64_t v = int64_t(m_position) + delta;
    // Example: Position INT_MAX with delta +1 gives v = 2147483648, above any int Max, so nothing
    // happens instead of wrapping to a negative int.
    if (v >= m_min && v <= m_max)
        SetPosition(int(v));
}

void TzpSkinUpDown::SetMin(int value)
{
    m_min = value;
    // The position follows the new bound directly, without OnChange. Nothing here keeps Min ≤ Max.
    if (m_position < value && !ComponentState().Contains(csLoading))
        m_position = value;
}

void TzpSkinUpDown::SetMax(int value)
{
    m_max = value;
    // Example: Position 50 and SetMax(30) leave Position 30.
    if (m_position > value && !ComponentState().Contains(csLoading))
        m_position = value;
}

void TzpSkinUpDown::SetUseSkinSize(bool value)
{
    if (value == m_useSkinSize)
        return;
    m_useSkinSize = value;
    // While loading, only the flag changes.
    if (ComponentState().Contains(csLoading))
        return;
    ChangeSkinData(); // size, region and layout follow
}

void TzpSkinUpDown::SetOrientation(TUDOrientation value)
{
    // The description is reloaded and the control repainted on every call, even when the
    // orientation is unchanged.
    m_orientation = value;
    // Choosing the orientation at design time chooses the matching description; at run time the
    // name stays as the resource gave it.
    if (ComponentState().Contains(csDesigning) && !ComponentState().Contains(csLoading))
        SetSkinDataName(value == udVertical ? "vupdown" : "hupdown");
    LoadSkinDescription();
    Invalidate();
}

// ---- 2. Description, layout and drawing ------------------------------------------------------

const TzpDataSkinUpDownControl* TzpSkinUpDown::UpDownDescription() const
{
    // Null when there is no description or it is of another type; the drawing and layout code
    // treat null as the built-in look.
    return dynamic_cast<const TzpDataSkinUpDownControl*>(Description());
}

void TzpSkinUpDown::LoadSkinDescription()
{
    TzpSkinCustomControl::LoadSkinDescription();
    const TzpDataSkinUpDownControl* d = UpDownDescription();
    if (!d && m_index >= 0) {
        // A description of another kind is no up-down picture: the built-in look.
        m_index = -1;
        m_geometry = {};
        m_picture = m_mask = nullptr;
    }
    // With a description and UseSkinSize, the button rectangles come from the description.
    // Otherwise they are the halves of the current size, which is why WM_SIZE reloads the
    // description.
    if (d && m_useSkinSize) {
        m_layout.buttons[kUp] = d->upbuttonrect;
        m_layout.buttons[kDown] = d->downbuttonrect;
    } else {
        m_layout = UpDownHalves(m_orientation == udVertical, {Width(), Height()});
    }
}

TzpUpDownLayout TzpSkinUpDown::Layout()
{
    // Reloading on each call keeps hit tests in step with the current size and skin, and refreshes
    // the m_layout that drawing uses.
    LoadSkinDescription();
    return m_layout;
}

void TzpSkinUpDown::AdjustSkinSize(int& width, int& height)
{
    // Without UseSkinSize the base is not asked, so the requested size stays as given.
    if (m_useSkinSize)
        TzpSkinCustomControl::AdjustSkinSize(width, height);
}

void TzpSkinUpDown::UpdateRegion()
{
    if (m_useSkinSize) {
        TzpSkinCustomControl::UpdateRegion();
        return;
    }
    // Any size, no window region: drop one a skinned size left behind.
    if (HandleAllocated())
        SetWindowRgn(Handle(), std::nullopt, true);
}

TzpUpDownButtonState TzpSkinUpDown::StateOf(int button) const
{
    // Pressed wins over hot, so a held button under the pointer draws pressed.
    if (m_press.ShowsPressed(button))
        return TzpUpDownButtonState::Pressed;
    if (m_press.Hovered() == button)
        return TzpUpDownButtonState::Hot;
    return TzpUpDownButtonState::Normal;
}

void TzpSkinUpDown::DrawDefaultImage(Bitmap& bitmap)
{
    DC dc(&bitmap);
    dc.FillRect({0, 0, bitmap.Width(), bitmap.Height()}, clBtnFace);
    const bool vertical = m_orientation == udVertical;
    // The built-in look always uses the halves of the present size, whatever m_layout holds.
    const TzpUpDownLayout l = UpDownHalves(vertical, {Width(), Height()});
    for (int b : {kUp, kDown})
        DrawDefaultUpDownButton(dc, l.buttons[b], StateOf(b), IsEnabledInTree(), UpDownArrow(vertical, b));
}

void TzpSkinUpDown::DrawSkinImage(Bitmap& bitmap)
{
    const TzpDataSkinUpDownControl* d = UpDownDescription();
    if (!d) {
        DrawDefaultImage(bitmap);
        return;
    }
    // The base paints the description's picture; each button is then drawn over it from the same
    // picture. Without a picture only the base's output remains.
    if (m_useSkinSize) {
        TzpSkinCustomControl::DrawSkinImage(bitmap);
        if (!m_picture)
            return;
        DC dc(&bitmap);
        for (int b : {kUp, kDown})
            DrawSkinUpDownButton(dc, *m_picture, *d, m_layout.buttons[b], b, StateOf(b));
        return;
    }
    DC dc(&bitmap);
    dc.FillRect({0, 0, bitmap.Width(), bitmap.Height()}, clBtnFace);
    const int i = SkinData()->FindSkinControl("resizebutton");
    const auto* button = i >= 0
        ? dynamic_cast<const TzpDataSkinButtonControl*>(SkinData()->SkinControls()[size_t(i)].get())
        : nullptr;
    // Without a "resizebutton" each button stays a blank face of the control's colour.
    if (!button)
        return;
    const auto& pictures = SkinData()->ActivePictures();
    const int pi = button->pictureindex;
    // A pictureindex outside the active pictures passes a null picture to DrawResizeUpDownButton.
    const Bitmap* picture = pi >= 0 && size_t(pi) < pictures.size() ? pictures[size_t(pi)].get() : nullptr;
    const bool vertical = m_orientation == udVertical;
    for (int b : {kUp, kDown})
        DrawResizeUpDownButton(dc, picture, *button, m_layout.buttons[b], StateOf(b), IsEnabledInTree(),
            UpDownArrow(vertical, b));
}

// ---- 3. Mouse, repeat ------------------------------------------------------------------------

int TzpSkinUpDown::ButtonAt(TPoint p)
{
    const TzpUpDownLayout l = Layout();
    // The up button is tested first, so a point inside both rectangles counts as up.
    for (int b : {kUp, kDown})
        if (l.buttons[b].Contains(p))
            return b;
    return TPressBehavior::kNoItem;
}

void TzpSkinUpDown::StartTimer(UINT interval)
{
    m_timerRunning = true;
    // SetTimer with an ID already running replaces its interval, which is how TimerTick moves from
    // the first delay to the repeat pace.
    SetTimer(Handle(), kRepeatTimer, interval);
}

void TzpSkinUpDown::StopTimer()
{
    // The flag is cleared even when no handle is left to kill the timer on.
    if (m_timerRunning && HandleAllocated())
        KillTimer(Handle(), kRepeatTimer);
    m_timerRunning = false;
}

void TzpSkinUpDown::ApplyHover(const TPressBehavior::Changes& c)
{
    const int held = m_press.Held();
    if (c.left != TPressBehavior::kNoItem) {
        // Off the held button the repeat pauses...
        if (m_increment != 0 && c.left == held)
            StopTimer();
        Invalidate();
    }
    if (c.entered != TPressBehavior::kNoItem) {
        // ...and comes back sooner than the first delay.
        if (m_increment != 0 && c.entered == held && c.pressed == TPressBehavior::kNoItem)
            StartTimer(kReturnInterval);
        Invalidate();
    }
}

void TzpSkinUpDown::Press(TMessage& m)
{
    auto alive = AliveToken();
    const TPressBehavior::Changes c = m_press.PointerDown(ButtonAt(LParamToPoint(m.LParam)));
    ApplyHover(c);
    if (c.pressed != TPressBehavior::kNoItem) {
        Invalidate();
        if (m_increment != 0) {
            // Any mouse button, and a double-click, presses. Trace: press at 0 ms, the tick at 500
            // ms only sets the 100 ms pace, and steps follow at 600, 700 ms and so on.
            m_direction = c.pressed == kUp ? 2 : 1;
            m_firstTick = true;
            StartTimer(kFirstDelay);
        }
    }
    // The base runs after the press state is updated, so OnMouseDown sees the held button.
    TzpSkinCustomControl::WndProc(m); // OnMouseDown
    (void)alive;
}

void TzpSkinUpDown::Release(TMessage& m)
{
    auto alive = AliveToken();
    const int held = m_press.Held();
    if (held != TPressBehavior::kNoItem) {
        if (m_increment != 0) {
            // The timer stops before PointerUp, so no repeat tick arrives after the release.
            StopTimer();
            m_direction = 0;
        }
        const TPressBehavior::Changes c = m_press.PointerUp(ButtonAt(LParamToPoint(m.LParam)));
        ApplyHover(c);
        Invalidate();
        if (c.clicked) {
            if (held == kUp) {
                // The click step goes through Step and may fire OnChange; the alive check below
                // covers a handler that destroyed the control.
                if (m_increment != 0)
                    Step(m_increment);
                if (*alive && OnUpButtonClick)
                    OnUpButtonClick(this);
            } else {
                // Negating in 64 bits keeps INT_MIN from overflowing.
                if (m_increment != 0)
                    Step(-int64_t(m_increment));
                if (*alive && OnDownButtonClick)
                    OnDownButtonClick(this);
            }
            // After the control is destroyed, the base must not see the message.
            if (!*alive)
                return;
        }
    }
    TzpSkinCustomControl::WndProc(m); // OnMouseUp
}

void TzpSkinUpDown::TimerTick()
{
    // The first tick only changes the pace; no step is taken at the end of the first delay.
    if (m_firstTick) {
        // The first delay is over: steps follow at the repeat pace, from the next tick on.
        m_firstTick = false;
        StartTimer(kRepeatInterval);
        return;
    }
    if (m_direction == 1)
        Step(-int64_t(m_increment));
    else if (m_direction == 2)
        Step(m_increment);
}

void TzpSkinUpDown::WndProc(TMessage& m)
{
    AttachPress();
    switch (m.Msg) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONDBLCLK:
    case WM_MBUTTONDOWN:
    case WM_MBUTTONDBLCLK:
        // Press and Release pass the message to the base themselves, so they return here.
        Press(m);
        return;
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
    case WM_MBUTTONUP:
        Release(m);
        return;
    case WM_MOUSEMOVE:
        ApplyHover(m_press.PointerMove(ButtonAt(LParamToPoint(m.LParam))));
        break;
    case WM_MOUSELEAVE:
        ApplyHover(m_press.PointerLeave());
        break;
    case WM_CAPTURECHANGED:
        // A hold lost to a capture change ends without a click or step.
        if (m_press.CaptureLost().released != TPressBehavior::kNoItem) {
            StopTimer();
            m_direction = 0;
            Invalidate();
        }
        break;
    case WM_TIMER:
        if (m.WParam == kRepeatTimer) {
            // Only the repeat timer reaches TimerTick, after the base has seen it; other timers go
            // only to the base.
            TzpSkinCustomControl::WndProc(m);
            TimerTick();
            return;
        }
        break;
    case WM_SIZE:
        TzpSkinCustomControl::WndProc(m);
        LoadSkinDescription();
        return;
    case CM_ENABLEDCHANGED:
        TzpSkinCustomControl::WndProc(m);
        Invalidate();
        return;
    case WM_DESTROY:
        // The timer is killed while the handle still exists, because KillTimer needs it.
        StopTimer();
        m_direction = 0;
        m_press.Detach();
        break;
    default:
        break;
    }
    TzpSkinCustomControl::WndProc(m);
}

} // namespace zp
