// The up-down window class: the UDM_* messages, the buddy (placement, the number in its text, its
// arrow keys), stepping by the mouse with repeat and acceleration, the notices to the parent and
// the plain look of the two halves.
//
// Halves: a vertical control's first half is the upper one (the up arrow), a horizontal one's the
// left one (the left arrow, which steps down). For painting the first half is the first size / 2
// rows (columns) and the second the rest; for hit testing the second half is the last size / 2,
// so the middle row of an odd size belongs to neither.
#include "platform/comctl/ClassRegistry.h"
#include "platform/comctl/PrintClient.h"
#include "platform/comctl/UpDown.h"
#include "platform/gdi/DC.h"
#include "platform/win/DrawControls.h"
#include "platform/win/Windows.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zp::comctl {

namespace {

// Id of the repeat timer; WM_TIMER passes timers with any other id on to DefWindowProc.
constexpr UINT_PTR kRepeatTimer = 0x5544;
// The delay before the first repeat. After that, each WM_TIMER re-arms the timer with kRepeatMs.
constexpr UINT kFirstRepeatMs = 500;
constexpr UINT kRepeatMs = 100;
// UDM_SETACCEL refuses a table longer than this and answers 0.
constexpr WPARAM kMaxAccels = 64;

// Which half of the control is meant. kNone also covers a point outside the client area and the
// middle row or column of an odd size.
enum Half { kNone = 0, kFirst = 1, kSecond = 2 };

// Per-window state. It is created at WM_NCCREATE and reached through the class data. pressed and
// hot hold Half values.
struct State {
    int lower = 100; // the system's range for a new control: up steps towards 0
    int upper = 0;
    int pos = 0;
    int base = 10;
    // Each entry is {seconds held, increment}. CurrentIncrement takes the last entry whose seconds
    // have passed, so the entries are read in table order.
    std::vector<UDACCEL> accels {{0, 1}, {2, 5}, {5, 20}};
    HWND buddy = nullptr;
    WNDPROC buddyPrevious; // the buddy's procedure before ours, while hooked for arrow keys
    // The half held down by the mouse, or kNone. EndPress resets it.
    int pressed = kNone;
    // The half under the pointer, drawn in the hot colour.
    int hot = kNone;
    bool pressedShown = false; // the pointer is over the pressed half
    // Tick count at the press. CurrentIncrement measures the time held from it.
    uint32_t pressStart = 0;
    bool keyStepping = false; // an arrow key went down; SB_ENDSCROLL follows at its release
};

State* StateOf(HWND hwnd) { return WindowClassData<State>(hwnd); }
DWORD Style(HWND hwnd) { return DWORD(GetWindowLong(hwnd, GWL_STYLE)); }
bool Vertical(HWND hwnd) { return !(Style(hwnd) & UDS_HORZ); }
void Redraw(HWND hwnd) { InvalidateRect(hwnd, nullptr, false); }

int Lowest(const State& s) { return std::min(s.lower, s.upper); }
int Highest(const State& s) { return std::max(s.lower, s.upper); }
// Works in long long so that strtoll results and pos + delta clamp without overflow. For example,
// with the default lower 100 and upper 0 the range is 0..100, so 150 becomes 100 and -3 becomes 0.
int Clamp(const State& s, long long v) { return int(std::clamp<long long>(v, Lowest(s), Highest(s))); }

// Height 15 gives mid = top + 7: the first half covers rows top..top+6 and the second half the
// remaining 8 rows.
TRect PaintHalf(HWND hwnd, int half)
{
    const TRect c = GetClientRect(hwnd);
    if (Vertical(hwnd)) {
        const int mid = c.top + c.Height() / 2;
        return half == kFirst ? TRect(c.left, c.top, c.right, mid) : TRect(c.left, mid, c.right, c.bottom);
    }
    const int mid = c.left + c.Width() / 2;
    return half == kFirst ? TRect(c.left, c.top, mid, c.bottom) : TRect(mid, c.top, c.right, c.bottom);
}

// With height 15, h = 7: y < top+7 is the first half and y >= top+8 the second, so row top+7 is
// kNone. Points outside the client area (possible while captured) are kNone too.
int HitHalf(HWND hwnd, TPoint p)
{
    const TRect c = GetClientRect(hwnd);
    if (!c.Contains(p))
        return kNone;
    if (Vertical(hwnd)) {
        const int h = c.Height() / 2;
        return p.y < c.top + h ? kFirst : p.y >= c.bottom - h ? kSecond : kNone;
    }
    const int w = c.Width() / 2;
    return p.x < c.left + w ? kFirst : p.x >= c.right - w ? kSecond : kNone;
}

// --- the buddy's text ---------------------------------------------------------------------------

std::string FormatPos(HWND hwnd, const State& s)
{
    // Negative positions are shown as their unsigned value.
    if (s.base == 16) {
        char buffer[16];
        std::snprintf(buffer, sizeof buffer, "0x%X", unsigned(s.pos));
        return buffer;
    }
    // The magnitude is taken in long long so that negating INT_MIN cannot overflow.
    const std::string digits = std::to_string(s.pos < 0 ? -(long long)s.pos : (long long)s.pos);
    const bool separate = !(Style(hwnd) & UDS_NOTHOUSANDS);
    std::string out = s.pos < 0 ? "-" : "";
    // A comma goes before digit i when the number of digits left is a multiple of 3. For "1234567"
    // this happens at i=1 (6 left) and i=4 (3 left), giving "1,234,567".
    for (size_t i = 0; i < digits.size(); ++i) {
        if (separate && i > 0 && (digits.size() - i) % 3 == 0)
            out += ',';
        out += digits[i];
    }
    return out;
}

// The number in the buddy's text, or nothing when the text is no number.
std::optional<long long> ParseBuddy(HWND buddy, int base)
{
    // Commas and spaces are dropped so that text written with thousands separators reads back as
    // the same number.
    std::string text;
    for (char c : GetWindowText(buddy))
        if (c != ',' && c != ' ')
            text += c;
    if (text.empty())
        return std::nullopt;
    errno = 0;
    char* end = nullptr;
    // With base 16, strtoll also accepts the "0x" prefix that FormatPos writes, so hex text reads
    // back.
    const long long v = std::strtoll(text.c_str(), &end, base == 16 ? 16 : 10);
    // ERANGE means the number overflowed, end at the start means there were no digits, and
    // anything left after the number is also rejected.
    if (errno != 0 || end == text.c_str() || *end != '\0')
        return std::nullopt;
    return v;
}

// Writes only with UDS_SETBUDDYINT and a live buddy; otherwise the buddy's text is left alone.
void WriteBuddy(HWND hwnd, const State& s)
{
    if (s.buddy && IsWindow(s.buddy) && (Style(hwnd) & UDS_SETBUDDYINT))
        SetWindowText(s.buddy, FormatPos(hwnd, s));
}

// Takes the number from the buddy (UDS_SETBUDDYINT); false when its text is no number.
bool ReadBuddy(HWND hwnd, State& s)
{
    // Nothing to read counts as success: the stored position stands.
    if (!s.buddy || !IsWindow(s.buddy) || !(Style(hwnd) & UDS_SETBUDDYINT))
        return true;
    const auto v = ParseBuddy(s.buddy, s.base);
    if (!v)
        return false;
    // A number outside the range moves the position to the nearest end.
    s.pos = Clamp(s, *v);
    return true;
}

// --- stepping -----------------------------------------------------------------------------------

void Notify(HWND hwnd, int code, int pos)
{
    // The scroll code goes in the low word and the position in the high word. Nothing is sent
    // without a parent.
    if (HWND parent = GetParent(hwnd))
        SendMessage(parent, Vertical(hwnd) ? WM_VSCROLL : WM_HSCROLL, MAKEWPARAM(code, pos),
            reinterpret_cast<LPARAM>(hwnd));
}

// One step up (towards the upper limit) or down by increment: asked of the parent first.
void Step(HWND hwnd, State& s, bool up, int increment)
{
    // Reads the buddy first so a number typed there is the base of the step. If the text is no
    // number, the old position is used.
    ReadBuddy(hwnd, s);
    // With lower 100 and upper 0, towardsUpper is -1, so an up step by 1 proposes delta -1 and
    // moves position 50 to 49.
    const int towardsUpper = s.upper >= s.lower ? 1 : -1;
    NMUPDOWN nm;
    nm.hdr.code = UDN_DELTAPOS;
    nm.iPos = s.pos;
    nm.iDelta = (up ? 1 : -1) * towardsUpper * increment;
    // A non-zero answer cancels the step. The IsWindow check also stops here if the parent
    // destroyed the control during the notice.
    if (SendNotify(hwnd, nm.hdr) != 0 || !IsWindow(hwnd))
        return;
    // Uses the delta as the parent left it, summed in long long so it cannot overflow.
    long long next = (long long)s.pos + nm.iDelta;
    // For range 0..10, position 9 and delta 5, next is 14: it becomes 10, or 0 with UDS_WRAP.
    if (next > Highest(s))
        next = (Style(hwnd) & UDS_WRAP) ? Lowest(s) : Highest(s);
    else if (next < Lowest(s))
        next = (Style(hwnd) & UDS_WRAP) ? Highest(s) : Lowest(s);
    // The buddy is rewritten only on a change, but SB_THUMBPOSITION is sent for every step, even
    // one held at an end.
    if (int(next) != s.pos) {
        s.pos = int(next);
        WriteBuddy(hwnd, s);
    }
    if (IsWindow(hwnd))
        Notify(hwnd, SB_THUMBPOSITION, s.pos);
}

// The first half steps up on a vertical control, down on a horizontal one.
bool HalfStepsUp(HWND hwnd, int half) { return (half == kFirst) == Vertical(hwnd); }

// The unsigned subtraction keeps the elapsed time right across a tick-count wrap. With the default
// table held 3 s, {0,1} and {2,5} qualify but {5,20} does not, so the increment is 5. Before any
// entry's time has passed, the first entry's increment applies.
int CurrentIncrement(const State& s)
{
    const uint32_t seconds = (GetTickCount() - s.pressStart) / 1000;
    int increment = s.accels.empty() ? 1 : int(s.accels.front().nInc);
    for (const UDACCEL& a : s.accels)
        if (a.nSec <= seconds)
            increment = int(a.nInc);
    return increment;
}

// pressed is cleared before ReleaseCapture, so the WM_CAPTURECHANGED that release causes re-enters
// here and returns at once. SB_ENDSCROLL is sent once per press.
void EndPress(HWND hwnd, State& s)
{
    if (s.pressed == kNone)
        return;
    s.pressed = kNone;
    s.pressedShown = false;
    KillTimer(hwnd, kRepeatTimer);
    if (GetCapture() == hwnd)
        ReleaseCapture();
    Redraw(hwnd);
    if (IsWindow(hwnd))
        Notify(hwnd, SB_ENDSCROLL, s.pos);
}

// --- buddy --------------------------------------------------------------------------------------

void Unhook(State& s)
{
    // Restores the buddy's procedure only if hooked and the buddy still exists. The saved
    // procedure is forgotten either way.
    if (s.buddy && s.buddyPrevious && IsWindow(s.buddy))
        SetWindowProc(s.buddy, s.buddyPrevious);
    s.buddyPrevious = nullptr;
}

// Returns true when vk is this control's up or down key, which tells the hook to swallow it. A
// disabled control returns false so the buddy keeps its keys. Key steps always use the first table
// entry's increment, with no acceleration. keyStepping makes a key-up send SB_ENDSCROLL only after
// a key-down this control stepped on.
bool ArrowKeyStep(HWND updown, WPARAM vk, bool down)
{
    State* s = StateOf(updown);
    if (!s || !IsWindowEnabled(updown))
        return false;
    const bool vertical = Vertical(updown);
    const bool up = vertical ? vk == VK_UP : vk == VK_RIGHT;
    const bool dn = vertical ? vk == VK_DOWN : vk == VK_LEFT;
    if (!up && !dn)
        return false;
    if (down) {
        s->keyStepping = true;
        Step(updown, *s, up, s->accels.empty() ? 1 : int(s->accels.front().nInc));
    } else if (s->keyStepping) {
        s->keyStepping = false;
        Notify(updown, SB_ENDSCROLL, s->pos);
    }
    return true;
}

void Place(HWND hwnd, const State& s)
{
    const DWORD style = Style(hwnd);
    // Places only with an align style and only when the buddy is a sibling.
    if (!s.buddy || !(style & (UDS_ALIGNRIGHT | UDS_ALIGNLEFT)) || GetParent(hwnd) != GetParent(s.buddy))
        return;
    TRect b = GetWindowRect(s.buddy);
    // Converts the buddy's screen rectangle to its parent's client coordinates, the ones
    // MoveWindow uses for children.
    MapWindowRect(nullptr, GetParent(s.buddy), b);
    // Takes the control's current width, or the scroll bar width when it has none, and never more
    // than the buddy's width.
    int width = GetWindowRect(hwnd).Width();
    if (width <= 0)
        width = GetSystemMetrics(SM_CXVSCROLL);
    width = std::min(width, b.Width());
    // Example: a buddy spanning 10..110 and width 16 with UDS_ALIGNRIGHT leave the buddy at 10..94
    // and the control at 94..110, both at the buddy's height.
    if (style & UDS_ALIGNRIGHT) {
        MoveWindow(s.buddy, b.left, b.top, b.Width() - width, b.Height());
        MoveWindow(hwnd, b.right - width, b.top, width, b.Height());
    } else {
        MoveWindow(s.buddy, b.left + width, b.top, b.Width() - width, b.Height());
        MoveWindow(hwnd, b.left, b.top, width, b.Height());
    }
}

// The old buddy is unhooked first. A handle that is no window counts as no buddy. The answer is
// the previous buddy in every case.
HWND SetBuddy(HWND hwnd, State& s, HWND buddy)
{
    HWND previous = s.buddy;
    Unhook(s);
    s.buddy = buddy && IsWindow(buddy) ? buddy : nullptr;
    if (!s.buddy)
        return previous;
    Place(hwnd, s);
    WriteBuddy(hwnd, s);
    if (Style(hwnd) & UDS_ARROWKEYS) {
        // Up and Down typed into the buddy step the control; everything else is the buddy's.
        s.buddyPrevious = GetWindowProc(s.buddy);
        WNDPROC previousProc = s.buddyPrevious;
        SetWindowProc(s.buddy, [hwnd, previousProc](HWND h, UINT m, WPARAM w, LPARAM l) -> LRESULT {
            // If the control is gone, the buddy's keys pass through to its own procedure.
            if ((m == WM_KEYDOWN || m == WM_KEYUP) && IsWindow(hwnd)
                && ArrowKeyStep(hwnd, w, m == WM_KEYDOWN))
                return 0;
            return CallWindowProc(previousProc, h, m, w, l);
        });
    }
    return previous;
}

// --- painting -----------------------------------------------------------------------------------

void PaintHalfFace(HWND hwnd, const State& s, HDC dc, int half)
{
    TRect r = PaintHalf(hwnd, half);
    if (r.IsEmpty())
        return;
    // The sunken look appears only while the pointer is over the pressed half. Dragging off the
    // half raises it again.
    const bool pressed = s.pressed == half && s.pressedShown;
    dc->FillRect(r, clBtnFace);
    TRect inner = r;
    DrawEdge(dc, inner, pressed ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT | BF_ADJUST);
    UINT direction = 0;
    if (Vertical(hwnd))
        direction = half == kFirst ? DFCS_SCROLLUP : DFCS_SCROLLDOWN;
    else
        direction = half == kFirst ? DFCS_SCROLLLEFT : DFCS_SCROLLRIGHT;
    // Grey when disabled. The hot colour shows only on a hot half that is not shown pressed.
    const TColor color = !IsWindowEnabled(hwnd) ? TColor(clGrayText)
        : s.hot == half && !pressed             ? SystemColor(COLOR_HOTLIGHT)
                                                : TColor(clBtnText);
    // A pressed glyph moves one pixel down and right, with the sunken edge.
    if (pressed)
        inner.Translate(1, 1);
    // The glyph is a third of the inner rectangle's shorter side, at least 1. For example, inner
    // 14x9 gives 3.
    const int size = std::max(1, std::min(inner.Width(), inner.Height()) / 3);
    DrawArrowGlyph(dc, inner, direction, size, color);
}

void Paint(HWND hwnd, const State& s, HDC dc)
{
    PaintHalfFace(hwnd, s, dc, kFirst);
    PaintHalfFace(hwnd, s, dc, kSecond);
}

LRESULT UpDownProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (msg == WM_NCCREATE) {
        // The state exists from WM_NCCREATE on. Messages arriving with no state go to
        // DefWindowProc.
        SetWindowClassData(hwnd, std::make_shared<State>());
        return DefWindowProc(hwnd, msg, wParam, lParam);
    }
    State* sp = StateOf(hwnd);
    if (!sp)
        return DefWindowProc(hwnd, msg, wParam, lParam);
    State& s = *sp;
    switch (msg) {
    // The buddy is chosen only when the control has a parent.
    case WM_CREATE:
        // UDS_AUTOBUDDY: the sibling created just before, the next window down in z-order.
        if ((Style(hwnd) & UDS_AUTOBUDDY) && GetParent(hwnd))
            SetBuddy(hwnd, s, GetWindow(hwnd, GW_HWNDNEXT));
        return 0;
    case UDM_SETRANGE:
        // 16-bit form: the low word is upper and the high word lower, each sign-extended. For
        // example, MAKELPARAM(10, -5) gives upper 10 and lower -5. The position is clamped to the
        // new range.
        s.upper = int16_t(LOWORD(uintptr_t(lParam)));
        s.lower = int16_t(HIWORD(uintptr_t(lParam)));
        s.pos = Clamp(s, s.pos);
        return 0;
    case UDM_GETRANGE:
        // Answers in the same word layout that UDM_SETRANGE takes.
        return MAKELRESULT(s.upper, s.lower);
    case UDM_SETRANGE32:
        // The 32-bit form swaps the order: lower in wParam, upper in lParam.
        s.lower = int(wParam);
        s.upper = int(lParam);
        s.pos = Clamp(s, s.pos);
        return 0;
    case UDM_GETRANGE32:
        // Either pointer may be null, and that value is then skipped.
        if (auto* lower = reinterpret_cast<int*>(wParam))
            *lower = s.lower;
        if (auto* upper = reinterpret_cast<int*>(lParam))
            *upper = s.upper;
        return 0;
    case UDM_SETPOS:
    case UDM_SETPOS32: {
        const int previous = s.pos;
        // UDM_SETPOS takes the low word sign-extended. The new value is clamped, written to the
        // buddy, and the previous position is answered.
        s.pos = Clamp(s, msg == UDM_SETPOS ? int16_t(LOWORD(uintptr_t(lParam))) : int(lParam));
        WriteBuddy(hwnd, s);
        return previous;
    }
    case UDM_GETPOS: {
        const bool ok = ReadBuddy(hwnd, s);
        // The high word is 1 when the buddy's text is no number. The position is then left as it
        // was.
        return MAKELRESULT(s.pos, ok ? 0 : 1);
    }
    case UDM_GETPOS32: {
        const bool ok = ReadBuddy(hwnd, s);
        // The error flag is written only when lParam points somewhere.
        if (auto* error = reinterpret_cast<int*>(lParam))
            *error = ok ? 0 : 1;
        return s.pos;
    }
    case UDM_SETBUDDY:
        return reinterpret_cast<LRESULT>(SetBuddy(hwnd, s, reinterpret_cast<HWND>(wParam)));
    case UDM_GETBUDDY:
        return reinterpret_cast<LRESULT>(s.buddy && IsWindow(s.buddy) ? s.buddy : nullptr);
    case UDM_SETACCEL: {
        const auto* accels = reinterpret_cast<const UDACCEL*>(lParam);
        // Takes a count of 1..64 with a non-null table, and replaces the whole table. Anything
        // else answers 0 and leaves the table unchanged.
        if (!accels || wParam == 0 || wParam > kMaxAccels)
            return 0;
        s.accels.assign(accels, accels + wParam);
        return 1;
    }
    case UDM_GETACCEL: {
        // Copies at most wParam entries but answers the full count, so a null lParam just asks for
        // the count.
        if (auto* out = reinterpret_cast<UDACCEL*>(lParam))
            std::copy_n(s.accels.begin(), std::min<size_t>(wParam, s.accels.size()), out);
        return LRESULT(s.accels.size());
    }
    case UDM_SETBASE: {
        // Any base other than 10 or 16 is refused with 0. A new base rewrites the buddy's text in
        // that base.
        if (wParam != 10 && wParam != 16)
            return 0;
        const int previous = s.base;
        s.base = int(wParam);
        WriteBuddy(hwnd, s);
        return previous;
    }
    case UDM_GETBASE:
        return s.base;
    case WM_PAINT:
    case WM_PRINTCLIENT:
        PaintClient(hwnd, wParam, [&](HDC dc, const TRect&) { Paint(hwnd, s, dc); });
        return 0;
    case WM_PRINT:
        PrintClient(
            hwnd, reinterpret_cast<HDC>(wParam), lParam, [&](HDC dc, const TRect&) { Paint(hwnd, s, dc); });
        return 0;
    case WM_ERASEBKGND:
        return 1; // the halves cover the client area
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: {
        const int half = HitHalf(hwnd, LParamToPoint(lParam));
        // Ignores presses outside both halves and a second button message while a press is already
        // running.
        if (half == kNone || s.pressed != kNone)
            return 0;
        if (s.buddy && IsWindow(s.buddy) && IsWindowEnabled(s.buddy))
            SetFocus(s.buddy);
        // Capture keeps the moves and the release coming here after the pointer leaves the
        // control.
        SetCapture(hwnd);
        s.pressed = half;
        s.pressedShown = true;
        s.pressStart = GetTickCount();
        Redraw(hwnd);
        Step(hwnd, s, HalfStepsUp(hwnd, half), CurrentIncrement(s));
        // The timer starts only if the first step left the control alive and the press still
        // running. A parent taking the capture during the notices ends the press through
        // WM_CAPTURECHANGED.
        if (IsWindow(hwnd) && s.pressed != kNone)
            SetTimer(hwnd, kRepeatTimer, kFirstRepeatMs);
        return 0;
    }
    case WM_TIMER:
        if (wParam != kRepeatTimer)
            return DefWindowProc(hwnd, msg, wParam, lParam);
        // A timer message that arrives after the press ended only stops the timer.
        if (s.pressed == kNone) {
            KillTimer(hwnd, kRepeatTimer);
            return 0;
        }
        // Re-arming at 100 ms turns the 500 ms first delay into the repeat rate.
        SetTimer(hwnd, kRepeatTimer, kRepeatMs);
        if (s.pressedShown) // no steps while the pointer is off the pressed half
            Step(hwnd, s, HalfStepsUp(hwnd, s.pressed), CurrentIncrement(s));
        return 0;
    case WM_MOUSEMOVE: {
        const int half = HitHalf(hwnd, LParamToPoint(lParam));
        // Redraws only when the hot half or the pressed look changes.
        const bool shown = s.pressed != kNone && half == s.pressed;
        if (half != s.hot || shown != s.pressedShown) {
            s.hot = half;
            s.pressedShown = shown;
            Redraw(hwnd);
        }
        // Asked on each move so that WM_MOUSELEAVE arrives to clear the hot half.
        TRACKMOUSEEVENT tme;
        tme.dwFlags = TME_LEAVE;
        tme.hwndTrack = hwnd;
        TrackMouseEvent(&tme);
        return 0;
    }
    case WM_MOUSELEAVE:
        if (s.hot != kNone) {
            s.hot = kNone;
            Redraw(hwnd);
        }
        return 0;
    case WM_LBUTTONUP:
    // Losing the capture ends a press just as the button's release does.
    case WM_CAPTURECHANGED:
        EndPress(hwnd, s);
        return 0;
    case WM_KEYDOWN:
    case WM_KEYUP:
        // Arrow keys typed while the control itself has focus, with UDS_ARROWKEYS, step the same
        // way as keys typed in the buddy.
        if (Style(hwnd) & UDS_ARROWKEYS)
            ArrowKeyStep(hwnd, wParam, msg == WM_KEYDOWN);
        return 0;
    case WM_GETDLGCODE:
        // Asks the dialog manager to leave the arrow keys to the control.
        return DLGC_WANTARROWS;
    case WM_ENABLE:
        Redraw(hwnd);
        return 0;
    case WM_NCDESTROY:
        // The buddy's own procedure is restored before the state goes with the window.
        Unhook(s);
        return DefWindowProc(hwnd, msg, wParam, lParam);
    default:
        return DefWindowProc(hwnd, msg, wParam, lParam);
    }
}

} // namespace

void RegisterUpDownClass()
{
    WNDCLASS wc;
    // With CS_DBLCLKS a fast second click arrives as WM_LBUTTONDBLCLK, which is handled as a
    // further press.
    wc.style = CS_DBLCLKS;
    wc.lpfnWndProc = UpDownProc;
    wc.lpszClassName = std::string(WC_UPDOWN);
    RegisterClass(wc);
}

} // namespace zp::comctl
