// The TOOLBAR window class:
//   - buttons (TB_ADDBUTTONS ... TB_SETBUTTONINFO), their states and the image lists;
//   - size: TB_AUTOSIZE fits the bar to its parent's width and the height of its rows, at the
//     top (CCS_TOP) or bottom of the parent unless CCS_NORESIZE / CCS_NOPARENTALIGN;
//   - mouse: a press holds a button down with the capture and a release over it clicks it
//     (check buttons toggle, a check group keeps one checked, WM_COMMAND with the button's
//     command to the parent); a flat bar tracks the hot button; a drop-down button (or its arrow
//     part with TBSTYLE_EX_DRAWDDARROWS) shows pressed while the parent handles TBN_DROPDOWN.
//
// Mouse states (held: the button pressed with the capture; hot: the flat bar's button under the
// mouse; dropped: the button whose drop-down the parent is showing):
//   press on a plain or check button     held := it, TBSTATE_PRESSED, capture
//   move while held                      TBSTATE_PRESSED follows whether the mouse is over it
//   release while held                   held := -1; over it: click
//   capture lost while held              held := -1, not pressed, no click
//   press on a drop-down (part)          dropped := it, TBN_DROPDOWN; dropped := -1 on return
//   move, nothing held (flat bar)        hot := the enabled button under the mouse, or -1
#include "platform/comctl/ClassRegistry.h"
#include "platform/comctl/PrintClient.h"
#include "platform/comctl/ToolBarState.h"
#include "platform/win/Windows.h"

#include <algorithm>
#include <cstring>

namespace zp::comctl {

namespace {

// Returns the ToolBarState attached in WM_NCCREATE, or null when the window has none. Code that
// sends a message or notification calls it again afterwards, because the receiver may have
// destroyed the bar.
ToolBarState* State(HWND hwnd) { return WindowClassData<ToolBarState>(hwnd); }

// Computes no geometry itself. It only flags the layout as stale and queues a repaint of the whole
// client area without erasing.
void Relayout(HWND hwnd, ToolBarState& s)
{
    s.layoutStale = true;
    InvalidateRect(hwnd, nullptr, false);
}

void InvalidateButton(HWND hwnd, ToolBarState& s, int i)
{
    // Out-of-range indexes are ignored, so callers can pass -1 for "no hot button" or "nothing
    // dropped" without checking first.
    if (!s.Valid(i))
        return;
    const TRect r = Layout(hwnd, s).rects[size_t(i)];
    // A button whose rectangle is empty gets no invalidation, since there is nothing to repaint.
    if (!r.IsEmpty())
        InvalidateRect(hwnd, &r, false);
}

// A button from a TBBUTTON; the caption is a string of TB_ADDSTRING (a small index) or text.
ToolButton FromTBButton(const ToolBarState& s, const TBBUTTON& tb)
{
    ToolButton b;
    b.image = tb.iBitmap;
    b.command = tb.idCommand;
    b.state = tb.fsState;
    b.style = tb.fsStyle;
    b.data = tb.dwData;
    // Values from 0 to 0xFFFF are taken as indexes into the TB_ADDSTRING strings. With three
    // strings, iString 2 gives strings[2] and iString 5 gives no text. Larger positive values are
    // read as pointers to UTF-8 text, and negative values give no text.
    if (tb.iString >= 0 && tb.iString < 0x10000) {
        if (size_t(tb.iString) < s.strings.size())
            b.text = s.strings[size_t(tb.iString)];
    } else if (tb.iString != -1 && tb.iString > 0) {
        b.text = reinterpret_cast<const char*>(tb.iString);
    }
    return b;
}

void ToTBButton(const ToolButton& b, TBBUTTON& tb)
{
    tb.iBitmap = b.image;
    tb.idCommand = b.command;
    tb.fsState = b.state;
    tb.fsStyle = b.style;
    tb.dwData = b.data;
    // The caption pointer refers to the button's own std::string buffer. An empty caption is
    // reported as -1.
    tb.iString = b.text.empty() ? -1 : reinterpret_cast<LONG_PTR>(b.text.c_str());
}

// Copies text into a buffer of size bytes, NUL-terminated, cut at a character boundary.
int CopyText(const std::string& text, char* out, int size)
{
    if (!out || size <= 0)
        return 0;
    // Leaves one byte for the NUL. When the text is cut, n steps back off UTF-8 continuation
    // bytes. For example, "h\xC3\xA9llo" in a 3-byte buffer starts at n=2, which is the
    // continuation byte 0xA9, so n drops to 1 and only "h" is copied. The result is the byte
    // count, not counting the NUL.
    size_t n = std::min(text.size(), size_t(size - 1));
    while (n > 0 && n < text.size() && (uint8_t(text[n]) & 0xC0) == 0x80)
        --n;
    std::memcpy(out, text.data(), n);
    out[n] = '\0';
    return int(n);
}

// The buttons of the check group holding i (a run of BTNS_GROUP buttons).
void UncheckGroup(HWND hwnd, ToolBarState& s, int i)
{
    // A group is a run of adjacent buttons that have BTNS_GROUP and are not separators. Each walk
    // below stops at the first button outside the run, and button i itself is never touched.
    auto inGroup = [&](int k) {
        return s.Valid(k) && (s.buttons[size_t(k)].style & BTNS_GROUP) && !s.buttons[size_t(k)].Separator();
    };
    for (int dir : {-1, 1})
        for (int k = i + dir; inGroup(k); k += dir)
            if (s.buttons[size_t(k)].state & TBSTATE_CHECKED) {
                s.buttons[size_t(k)].state &= BYTE(~TBSTATE_CHECKED);
                InvalidateButton(hwnd, s, k);
            }
}

bool SetChecked(HWND hwnd, ToolBarState& s, int i, bool checked)
{
    ToolButton& b = s.buttons[size_t(i)];
    // Checking a member of a check group first unchecks its neighbours, so at most one button of
    // the run stays checked.
    if (checked && (b.style & BTNS_CHECKGROUP) == BTNS_CHECKGROUP)
        UncheckGroup(hwnd, s, i);
    const BYTE before = b.state;
    b.state = checked ? BYTE(b.state | TBSTATE_CHECKED) : BYTE(b.state & ~TBSTATE_CHECKED);
    if (b.state != before)
        InvalidateButton(hwnd, s, i);
    // Always reports success, so TB_CHECKBUTTON answers 1 for any command it finds.
    return true;
}

void SetState(HWND hwnd, ToolBarState& s, int i, BYTE state)
{
    ToolButton& b = s.buttons[size_t(i)];
    // Hiding, showing or wrapping a button moves the buttons after it, so those changes need a
    // full relayout. Any other flag only repaints this one button.
    const bool relayout = ((b.state ^ state) & (TBSTATE_HIDDEN | TBSTATE_WRAP)) != 0;
    b.state = state;
    // A button that becomes disabled stops being hot.
    if (!b.Enabled() && s.hot == i)
        s.hot = -1;
    if (relayout)
        Relayout(hwnd, s);
    else
        InvalidateButton(hwnd, s, i);
}

void AutoSize(HWND hwnd, ToolBarState& s)
{
    s.layoutStale = true;
    // With CCS_NORESIZE the window keeps its size. The stale layout is simply rebuilt inside it.
    if (s.style & CCS_NORESIZE) {
        InvalidateRect(hwnd, nullptr, false);
        return;
    }
    const TRect w = GetWindowRect(hwnd);
    // The non-client height is added back to every height set below, so that the client area
    // matches the rows.
    const int frame = w.Height() - GetClientRect(hwnd).Height();
    HWND parent = GetParent(hwnd);
    // With CCS_NOPARENTALIGN only the height changes; position and width stay as they are.
    if (s.style & CCS_NOPARENTALIGN) {
        SetWindowPos(hwnd, nullptr, 0, 0, w.Width(), BarHeight(hwnd, s) + frame,
            SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        return;
    }
    // Without a parent, the bar's own size stands in for the parent's client area.
    const TRect pc = parent ? GetClientRect(parent) : TRect(0, 0, w.Width(), w.Height());
    // The width first: the rows of a wrapable bar follow it.
    TRect r = w;
    if (parent)
        MapWindowRect(nullptr, parent, r);
    // First pass: stretch to the parent's width at the current top, keeping the old height.
    // BarHeight is read only after this, so a wrapable bar counts its rows for the new width.
    SetWindowPos(hwnd, nullptr, 0, r.top, pc.Width(), w.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
    const int height = BarHeight(hwnd, s) + frame;
    const DWORD align = s.style & 0x3;
    // The low two style bits choose the vertical place. CCS_BOTTOM puts the bar against the
    // parent's client bottom (a client height of 400 and a bar height of 28 give y=372).
    // CCS_NOMOVEY keeps the current top. Anything else puts the bar at the top.
    const int y = align == CCS_BOTTOM ? pc.bottom - height : align == CCS_NOMOVEY ? r.top : 0;
    SetWindowPos(hwnd, nullptr, 0, y, pc.Width(), height, SWP_NOZORDER | SWP_NOACTIVATE);
}

void SetHot(HWND hwnd, ToolBarState& s, int i, DWORD reason)
{
    // Setting the same hot item again sends no notification.
    if (i == s.hot)
        return;
    NMTBHOTITEM nm;
    nm.hdr.code = TBN_HOTITEMCHANGE;
    nm.idOld = s.Valid(s.hot) ? s.buttons[size_t(s.hot)].command : 0;
    nm.idNew = s.Valid(i) ? s.buttons[size_t(i)].command : 0;
    // Button identity travels as command identifiers, with 0 for none. Clearing the hot item adds
    // HICF_LEAVING to the reason.
    nm.dwFlags = reason | (i < 0 ? DWORD(HICF_LEAVING) : 0u);
    if (SendNotify(hwnd, nm.hdr))
        return; // the parent keeps the hot item as it is
    ToolBarState* sp = State(hwnd);
    if (!sp)
        return;
    // Repaints the old and the new hot button. An index out of range becomes -1.
    InvalidateButton(hwnd, *sp, sp->hot);
    sp->hot = sp->Valid(i) ? i : -1;
    InvalidateButton(hwnd, *sp, sp->hot);
}

void Click(HWND hwnd, ToolBarState& s, int i)
{
    ToolButton& b = s.buttons[size_t(i)];
    if (b.style & BTNS_CHECK) {
        // A plain check button toggles. A check-group button always ends up checked, so clicking
        // the checked one leaves it checked.
        const bool group = (b.style & BTNS_CHECKGROUP) == BTNS_CHECKGROUP;
        SetChecked(hwnd, s, i, group || !(b.state & TBSTATE_CHECKED));
    }
    const int command = b.command;
    // The click reaches the parent as WM_COMMAND: the command in the low word of wParam, 0 in the
    // high word, and the bar's handle in lParam.
    if (HWND parent = GetParent(hwnd))
        SendMessage(parent, WM_COMMAND, MAKEWPARAM(command, 0), reinterpret_cast<LPARAM>(hwnd));
}

void BeginHold(HWND hwnd, ToolBarState& s, int i)
{
    // The caller must pass a valid, enabled button. The capture ensures the release arrives even
    // when it happens outside the bar.
    s.held = i;
    s.buttons[size_t(i)].state |= TBSTATE_PRESSED;
    InvalidateButton(hwnd, s, i);
    SetCapture(hwnd);
}

void DropDown(HWND hwnd, ToolBarState& s, int i)
{
    // Marks the button as dropped before the notification, and UpdateWindow paints it
    // synchronously before the parent takes over.
    s.dropped = i;
    InvalidateButton(hwnd, s, i);
    UpdateWindow(hwnd); // the arrow shows pressed while the parent's menu runs
    NMTOOLBAR nm;
    nm.hdr.code = TBN_DROPDOWN;
    nm.iItem = s.buttons[size_t(i)].command;
    ToTBButton(s.buttons[size_t(i)], nm.tbButton);
    nm.rcButton = Layout(hwnd, s).rects[size_t(i)];
    // The command is kept so that the button can be found again. The parent may insert or delete
    // buttons while handling TBN_DROPDOWN, which can move indexes.
    const int command = nm.iItem;
    const LRESULT answer = SendNotify(hwnd, nm.hdr);
    ToolBarState* sp = State(hwnd); // the parent may have destroyed the bar or its buttons
    if (!sp)
        return;
    InvalidateButton(hwnd, *sp, sp->dropped);
    sp->dropped = -1;
    const int now = sp->IndexOf(command);
    // With TBDDRET_TREATPRESSED, and only while the left mouse button is still down, the drop-down
    // button then becomes held like a plain press. Its release over the button clicks it.
    if (answer == TBDDRET_TREATPRESSED && now >= 0 && GetKeyState(VK_LBUTTON) < 0)
        BeginHold(hwnd, *sp, now);
}

void OnButtonDown(HWND hwnd, ToolBarState& s, TPoint p)
{
    const int i = ButtonAt(hwnd, s, p);
    // Presses on a separator, on a disabled button or outside every button do nothing.
    if (i < 0 || s.buttons[size_t(i)].Separator() || !s.buttons[size_t(i)].Enabled())
        return;
    const ToolButton& b = s.buttons[size_t(i)];
    // The whole button acts as the drop-down part when it has BTNS_WHOLEDROPDOWN, or BTNS_DROPDOWN
    // with SplitArrow false. Otherwise only a press inside ArrowRect drops down, and a press on
    // the rest of the button holds it.
    const bool whole = (b.style & BTNS_WHOLEDROPDOWN) || ((b.style & BTNS_DROPDOWN) && !s.SplitArrow(b));
    if (whole || ArrowRect(s, Layout(hwnd, s), i).Contains(p)) {
        DropDown(hwnd, s, i);
        return;
    }
    BeginHold(hwnd, s, i);
}

void OnMouseMove(HWND hwnd, ToolBarState& s, TPoint p)
{
    // While a button is held, hot tracking stops. Only the held button's pressed look follows the
    // mouse as it leaves and re-enters the button's rectangle.
    if (s.held >= 0) {
        ToolButton& b = s.buttons[size_t(s.held)];
        const bool over = Layout(hwnd, s).rects[size_t(s.held)].Contains(p);
        const BYTE state = over ? BYTE(b.state | TBSTATE_PRESSED) : BYTE(b.state & ~TBSTATE_PRESSED);
        if (state != b.state) {
            b.state = state;
            InvalidateButton(hwnd, s, s.held);
        }
        return;
    }
    // Hot tracking happens only on a flat bar, and only while no window holds the capture.
    if (!s.Flat() || GetCapture())
        return;
    int i = ButtonAt(hwnd, s, p);
    if (i >= 0 && (s.buttons[size_t(i)].Separator() || !s.buttons[size_t(i)].Enabled()))
        i = -1;
    // Leave tracking is requested once. WM_MOUSELEAVE resets trackingLeave, so the next move over
    // a button asks again.
    if (i >= 0 && !s.trackingLeave) {
        TRACKMOUSEEVENT tme;
        tme.dwFlags = TME_LEAVE;
        tme.hwndTrack = hwnd;
        s.trackingLeave = TrackMouseEvent(&tme) != 0;
    }
    SetHot(hwnd, s, i, HICF_MOUSE);
}

void OnButtonUp(HWND hwnd, ToolBarState& s, TPoint p)
{
    const int i = s.held;
    if (i < 0)
        return;
    // held is cleared before ReleaseCapture. The resulting WM_CAPTURECHANGED therefore finds
    // nothing held and does not cancel this release.
    s.held = -1;
    if (GetCapture() == hwnd)
        ReleaseCapture();
    ToolBarState* sp = State(hwnd);
    if (!sp || !sp->Valid(i))
        return;
    ToolButton& b = sp->buttons[size_t(i)];
    // A click needs the release inside the held button's rectangle while the button is still
    // enabled. Releasing elsewhere only lifts the pressed look.
    const bool over = Layout(hwnd, *sp).rects[size_t(i)].Contains(p) && b.Enabled();
    b.state &= BYTE(~TBSTATE_PRESSED);
    InvalidateButton(hwnd, *sp, i);
    if (over)
        Click(hwnd, *sp, i);
}

// TB_HITTEST: the index of the button under p; a separator's index negated; -1 elsewhere.
LRESULT HitTest(HWND hwnd, ToolBarState& s, TPoint p)
{
    const int i = ButtonAt(hwnd, s, p);
    if (i < 0)
        return -1;
    // A separator at index 3, for example, answers -3.
    return s.buttons[size_t(i)].Separator() ? -i : i;
}

// Accepts this platform's size or the 32-byte compact size.
bool ValidInfoSize(UINT size) { return size == sizeof(TBBUTTONINFO) || size == kTBBUTTONINFOSize32; }

// The button a TBBUTTONINFO message names: by command, or by index with TBIF_BYINDEX.
int InfoTarget(const ToolBarState& s, WPARAM wParam, const TBBUTTONINFO& info)
{
    // With TBIF_BYINDEX, wParam is an index that must be in range. Otherwise wParam is a command,
    // and -1 is answered when no button has it.
    if (info.dwMask & TBIF_BYINDEX)
        return s.Valid(int(wParam)) ? int(wParam) : -1;
    return s.IndexOf(int(wParam));
}

LRESULT GetButtonInfo(const ToolBarState& s, WPARAM wParam, TBBUTTONINFO* info)
{
    // Answers the button's index, or -1 for a bad structure or target. Only the fields named in
    // dwMask are written.
    if (!info || !ValidInfoSize(info->cbSize))
        return -1;
    const int i = InfoTarget(s, wParam, *info);
    if (i < 0)
        return -1;
    const ToolButton& b = s.buttons[size_t(i)];
    const DWORD m = info->dwMask;
    if (m & TBIF_COMMAND)
        info->idCommand = b.command;
    if (m & TBIF_IMAGE)
        info->iImage = b.image;
    if (m & TBIF_STATE)
        info->fsState = b.state;
    if (m & TBIF_STYLE)
        info->fsStyle = b.style;
    if (m & TBIF_LPARAM)
        info->lParam = b.data;
    if (m & TBIF_SIZE)
        info->cx = WORD(b.cx);
    // The text is cut to cchText bytes at a character boundary. A null buffer or a zero size
    // copies nothing.
    if (m & TBIF_TEXT)
        CopyText(b.text, info->pszText, info->cchText);
    return i;
}

LRESULT SetButtonInfo(HWND hwnd, ToolBarState& s, WPARAM wParam, const TBBUTTONINFO* info)
{
    if (!info || !ValidInfoSize(info->cbSize))
        return 0;
    const int i = InfoTarget(s, wParam, *info);
    if (i < 0)
        return 0;
    ToolButton& b = s.buttons[size_t(i)];
    const DWORD m = info->dwMask;
    if (m & TBIF_COMMAND)
        b.command = info->idCommand;
    if (m & TBIF_IMAGE)
        b.image = info->iImage;
    // State changes go through SetState, so hiding or wrapping relays out and disabling clears the
    // hot item.
    if (m & TBIF_STATE)
        SetState(hwnd, s, i, info->fsState);
    if (m & TBIF_STYLE)
        b.style = info->fsStyle;
    if (m & TBIF_LPARAM)
        b.data = info->lParam;
    if (m & TBIF_SIZE)
        b.cx = info->cx;
    // TBIF_TEXT with a null pszText keeps the old caption. A new caption makes pointers earlier
    // handed out by TB_GETBUTTON stale.
    if ((m & TBIF_TEXT) && info->pszText)
        b.text = info->pszText;
    // Style, size, text and image can change a button's width or look, so they rebuild the layout.
    // Command and lParam do not.
    if (m & (TBIF_STYLE | TBIF_SIZE | TBIF_TEXT | TBIF_IMAGE))
        Relayout(hwnd, s);
    return 1;
}

bool Insert(HWND hwnd, ToolBarState& s, int at, const TBBUTTON* tb, size_t count)
{
    if (!tb)
        return false;
    // An index that is negative or past the end appends the buttons.
    at = (at < 0 || at > int(s.buttons.size())) ? int(s.buttons.size()) : at;
    std::vector<ToolButton> added;
    added.reserve(count);
    for (size_t k = 0; k < count; ++k)
        added.push_back(FromTBButton(s, tb[k]));
    s.buttons.insert(s.buttons.begin() + at, added.begin(), added.end());
    // Indexes after the insertion moved.
    for (int* index : {&s.hot, &s.held, &s.dropped})
        if (*index >= at)
            *index += int(count);
    Relayout(hwnd, s);
    return true;
}

bool Delete(HWND hwnd, ToolBarState& s, int i)
{
    if (!s.Valid(i))
        return false;
    // Deleting the held button clears held before ReleaseCapture, so WM_CAPTURECHANGED does not
    // touch the erased button.
    if (s.held == i && GetCapture() == hwnd) {
        s.held = -1;
        ReleaseCapture();
    }
    s.buttons.erase(s.buttons.begin() + i);
    // An index naming the deleted button becomes -1, and later indexes move down by one. For
    // example, hot 5 with button 2 deleted becomes 4.
    for (int* index : {&s.hot, &s.held, &s.dropped})
        if (*index == i)
            *index = -1;
        else if (*index > i)
            --*index;
    Relayout(hwnd, s);
    return true;
}

// TB_ADDSTRING: NUL-separated strings ending with an empty one.
LRESULT AddStrings(ToolBarState& s, const char* p)
{
    if (!p)
        return -1;
    // Answers the index of the first string added. With two strings present, "a\0bc\0\0" adds
    // strings 2 and 3 and answers 2. An empty list adds nothing and answers the current count.
    const LRESULT first = LRESULT(s.strings.size());
    while (*p) {
        s.strings.emplace_back(p);
        p += s.strings.back().size() + 1;
    }
    return first;
}

// A by-command state change (TB_CHECKBUTTON ...): set or clear flag.
LRESULT ChangeState(HWND hwnd, ToolBarState& s, WPARAM command, BYTE flag, bool on)
{
    const int i = s.IndexOf(int(command));
    if (i < 0)
        return 0;
    // Checking goes through SetChecked so that check groups keep a single checked button.
    if (flag == TBSTATE_CHECKED)
        return SetChecked(hwnd, s, i, on);
    const BYTE state = s.buttons[size_t(i)].state;
    SetState(hwnd, s, i, on ? BYTE(state | flag) : BYTE(state & ~flag));
    return 1;
}

LRESULT IsState(const ToolBarState& s, WPARAM command, BYTE flag)
{
    const int i = s.IndexOf(int(command));
    // -1 for an unknown command, otherwise 1 or 0.
    if (i < 0)
        return -1;
    return (s.buttons[size_t(i)].state & flag) ? 1 : 0;
}

HIMAGELIST SwapList(HWND hwnd, ToolBarState& s, HIMAGELIST& slot, LPARAM lParam)
{
    // The previous list is handed back to the caller and never destroyed here.
    const HIMAGELIST previous = slot;
    slot = reinterpret_cast<HIMAGELIST>(lParam);
    Relayout(hwnd, s);
    return previous;
}

} // namespace

LRESULT ToolBarProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (msg == WM_NCCREATE) {
        // The state is created and attached before any other message. Messages arriving while no
        // state is attached fall through to DefWindowProc.
        auto s = std::make_shared<ToolBarState>();
        s->style = reinterpret_cast<const CREATESTRUCT*>(lParam)->style;
        SetWindowClassData(hwnd, s);
        return DefWindowProc(hwnd, msg, wParam, lParam);
    }
    ToolBarState* sp = State(hwnd);
    if (!sp)
        return DefWindowProc(hwnd, msg, wParam, lParam);
    ToolBarState& s = *sp;
    // Many messages read wParam as an index or as a command, depending on the message.
    const int index = int(wParam);

    switch (msg) {
    case WM_CREATE:
        AutoSize(hwnd, s);
        return 0;
    case WM_SIZE:
        Relayout(hwnd, s);
        return 0;
    case WM_STYLECHANGED:
        // Only changes to GWL_STYLE are taken over. Extended window styles are ignored.
        if (wParam == WPARAM(GWL_STYLE)) {
            s.style = reinterpret_cast<const STYLESTRUCT*>(lParam)->styleNew;
            Relayout(hwnd, s);
        }
        return 0;
    case WM_PAINT:
    case WM_PRINTCLIENT:
        PaintClient(hwnd, wParam, [&](HDC dc, const TRect& area) { PaintToolBar(hwnd, s, dc, area); });
        return 0;
    case WM_PRINT:
        PrintClient(hwnd, reinterpret_cast<HDC>(wParam), lParam,
            [&](HDC dc, const TRect& client) { PaintToolBar(hwnd, s, dc, client); });
        return 0;
    case WM_ERASEBKGND:
        return 1; // the background is painted with the buttons
    case WM_ENABLE:
        InvalidateRect(hwnd, nullptr, false);
        return 0;
    case WM_SETFONT:
        s.font = KeepFont(reinterpret_cast<HFONT>(wParam));
        Relayout(hwnd, s);
        return 0;
    case WM_GETFONT:
        return reinterpret_cast<LRESULT>(s.font.get());
    case WM_LBUTTONDOWN:
    // A double click counts as a second press, so quick repeated clicks each click the button.
    case WM_LBUTTONDBLCLK:
        OnButtonDown(hwnd, s, LParamToPoint(lParam));
        return 0;
    case WM_MOUSEMOVE:
        OnMouseMove(hwnd, s, LParamToPoint(lParam));
        return 0;
    case WM_LBUTTONUP:
        OnButtonUp(hwnd, s, LParamToPoint(lParam));
        return 0;
    case WM_CAPTURECHANGED:
        // Losing the capture to another window, or to none, cancels the hold without clicking. A
        // change that gives the capture back to the bar itself is ignored.
        if (s.held >= 0 && reinterpret_cast<HWND>(lParam) != hwnd) {
            if (s.Valid(s.held)) {
                s.buttons[size_t(s.held)].state &= BYTE(~TBSTATE_PRESSED);
                InvalidateButton(hwnd, s, s.held);
            }
            s.held = -1;
        }
        return 0;
    case WM_MOUSELEAVE:
        // The leave tracking has ended and must be requested again on the next move. The hot item
        // is cleared unless a button is held.
        s.trackingLeave = false;
        if (s.held < 0)
            SetHot(hwnd, s, -1, HICF_MOUSE);
        return 0;

    // --- buttons ---
    case TB_BUTTONSTRUCTSIZE:
        return 0; // both the platform's and the compact size name the same structure here
    case TB_ADDBUTTONSA:
    case TB_ADDBUTTONSW:
        return Insert(
            hwnd, s, -1, reinterpret_cast<const TBBUTTON*>(lParam), std::min<WPARAM>(wParam, 0x10000));
    case TB_INSERTBUTTONA:
    case TB_INSERTBUTTONW:
        return Insert(hwnd, s, index, reinterpret_cast<const TBBUTTON*>(lParam), 1);
    case TB_DELETEBUTTON:
        return Delete(hwnd, s, index);
    case TB_BUTTONCOUNT:
        return LRESULT(s.buttons.size());
    case TB_GETBUTTON: {
        auto* out = reinterpret_cast<TBBUTTON*>(lParam);
        if (!out || !s.Valid(index))
            return 0;
        ToTBButton(s.buttons[size_t(index)], *out);
        return 1;
    }
    case TB_COMMANDTOINDEX:
        // Answers the index of the button with this command, or -1.
        return s.IndexOf(index);
    case TB_SETCMDID:
        if (!s.Valid(index))
            return 0;
        s.buttons[size_t(index)].command = int(lParam);
        return 1;
    case TB_GETBUTTONINFOA:
    case TB_GETBUTTONINFOW:
        return GetButtonInfo(s, wParam, reinterpret_cast<TBBUTTONINFO*>(lParam));
    case TB_SETBUTTONINFOA:
    case TB_SETBUTTONINFOW:
        return SetButtonInfo(hwnd, s, wParam, reinterpret_cast<const TBBUTTONINFO*>(lParam));
    case TB_GETBUTTONTEXTA:
    case TB_GETBUTTONTEXTW: {
        const int i = s.IndexOf(index);
        if (i < 0)
            return -1;
        const std::string& text = s.buttons[size_t(i)].text;
        if (char* out = reinterpret_cast<char*>(lParam)) {
            // The whole caption and its NUL are copied with no size check, so the buffer must hold
            // the text length plus one byte. A null lParam just answers that length, which does
            // not count the NUL.
            std::memcpy(out, text.c_str(), text.size() + 1);
        }
        return LRESULT(text.size());
    }
    case TB_ADDSTRINGA:
    case TB_ADDSTRINGW:
        return AddStrings(s, reinterpret_cast<const char*>(lParam));

    // --- states ---
    case TB_SETSTATE: {
        const int i = s.IndexOf(index);
        if (i < 0)
            return 0;
        // Only the low byte of lParam's low word becomes the new state.
        SetState(hwnd, s, i, BYTE(LOWORD(lParam)));
        return 1;
    }
    case TB_GETSTATE: {
        const int i = s.IndexOf(index);
        return i < 0 ? -1 : s.buttons[size_t(i)].state;
    }
    case TB_CHECKBUTTON:
        return ChangeState(hwnd, s, wParam, TBSTATE_CHECKED, LOWORD(lParam) != 0);
    case TB_ENABLEBUTTON:
        return ChangeState(hwnd, s, wParam, TBSTATE_ENABLED, LOWORD(lParam) != 0);
    case TB_PRESSBUTTON:
        return ChangeState(hwnd, s, wParam, TBSTATE_PRESSED, LOWORD(lParam) != 0);
    case TB_HIDEBUTTON:
        return ChangeState(hwnd, s, wParam, TBSTATE_HIDDEN, LOWORD(lParam) != 0);
    case TB_INDETERMINATE:
        return ChangeState(hwnd, s, wParam, TBSTATE_INDETERMINATE, LOWORD(lParam) != 0);
    case TB_ISBUTTONCHECKED:
        return IsState(s, wParam, TBSTATE_CHECKED);
    case TB_ISBUTTONENABLED:
        return IsState(s, wParam, TBSTATE_ENABLED);
    case TB_ISBUTTONPRESSED:
        return IsState(s, wParam, TBSTATE_PRESSED);
    case TB_ISBUTTONHIDDEN:
        return IsState(s, wParam, TBSTATE_HIDDEN);
    case TB_ISBUTTONINDETERMINATE:
        return IsState(s, wParam, TBSTATE_INDETERMINATE);

    // --- images and sizes ---
    case TB_SETIMAGELIST:
        return reinterpret_cast<LRESULT>(SwapList(hwnd, s, s.images, lParam));
    case TB_GETIMAGELIST:
        return reinterpret_cast<LRESULT>(s.images);
    case TB_SETDISABLEDIMAGELIST:
        return reinterpret_cast<LRESULT>(SwapList(hwnd, s, s.disabledImages, lParam));
    case TB_GETDISABLEDIMAGELIST:
        return reinterpret_cast<LRESULT>(s.disabledImages);
    case TB_SETHOTIMAGELIST:
        return reinterpret_cast<LRESULT>(SwapList(hwnd, s, s.hotImages, lParam));
    case TB_GETHOTIMAGELIST:
        return reinterpret_cast<LRESULT>(s.hotImages);
    case TB_SETBUTTONSIZE:
        s.buttonSize
            = TSize(std::clamp(int(LOWORD(lParam)), 0, 0x7FFF), std::clamp(int(HIWORD(lParam)), 0, 0x7FFF));
        Relayout(hwnd, s);
        return 1;
    case TB_GETBUTTONSIZE: {
        const TSize b = Layout(hwnd, s).button;
        return MAKELRESULT(b.cx, b.cy);
    }
    case TB_SETBITMAPSIZE: {
        const int cx = LOWORD(lParam), cy = HIWORD(lParam);
        // A zero width or height is refused, and the old bitmap size stays.
        if (cx <= 0 || cy <= 0)
            return 0;
        s.bitmapSize = TSize(cx, cy);
        Relayout(hwnd, s);
        return 1;
    }
    case TB_AUTOSIZE:
        AutoSize(hwnd, s);
        return 0;
    case TB_GETROWS:
        // Reports at least one row, even for an empty bar.
        return std::max(1, Layout(hwnd, s).rows);
    case TB_SETROWS:
        return 0; // rows follow the width and TBSTATE_WRAP
    case TB_GETMAXSIZE: {
        auto* out = reinterpret_cast<TSize*>(lParam);
        if (!out)
            return 0;
        *out = Layout(hwnd, s).extent;
        return 1;
    }
    case TB_SETSTYLE:
        SetWindowLong(hwnd, GWL_STYLE, LONG(lParam)); // WM_STYLECHANGED keeps s.style in step
        s.style = DWORD(lParam);
        Relayout(hwnd, s);
        return 0;
    case TB_GETSTYLE:
        return LRESULT(s.style);
    case TB_SETEXTENDEDSTYLE: {
        // The extended style is replaced whole, not through a mask, and the previous value is
        // answered.
        const DWORD previous = s.exStyle;
        s.exStyle = DWORD(lParam);
        Relayout(hwnd, s);
        return LRESULT(previous);
    }
    case TB_GETEXTENDEDSTYLE:
        return LRESULT(s.exStyle);

    // --- geometry ---
    case TB_GETITEMRECT:
    case TB_GETRECT: {
        auto* out = reinterpret_cast<TRect*>(lParam);
        // TB_GETRECT names the button by command and TB_GETITEMRECT by index. The rectangle is
        // written even for a hidden button, but that case answers 0.
        const int i = msg == TB_GETRECT ? s.IndexOf(index) : (s.Valid(index) ? index : -1);
        if (!out || i < 0)
            return 0;
        *out = Layout(hwnd, s).rects[size_t(i)];
        return s.buttons[size_t(i)].Hidden() ? 0 : 1;
    }
    case TB_GETITEMDROPDOWNRECT: {
        auto* out = reinterpret_cast<TRect*>(lParam);
        if (!out || !s.Valid(index))
            return 0;
        *out = ArrowRect(s, Layout(hwnd, s), index);
        // Answers 0 when ArrowRect is empty for the button.
        return out->IsEmpty() ? 0 : 1;
    }
    case TB_HITTEST: {
        const auto* p = reinterpret_cast<const TPoint*>(lParam);
        return p ? HitTest(hwnd, s, *p) : -1;
    }
    case TB_GETHOTITEM:
        return s.hot;
    case TB_SETHOTITEM: {
        const int previous = s.hot;
        // An invalid index, a separator or a disabled button clears the hot item instead. The
        // previous hot index is answered even when the parent vetoes the change.
        const bool ok
            = s.Valid(index) && !s.buttons[size_t(index)].Separator() && s.buttons[size_t(index)].Enabled();
        SetHot(hwnd, s, ok ? index : -1, HICF_OTHER);
        return previous;
    }
    default:
        return DefWindowProc(hwnd, msg, wParam, lParam);
    }
}

void RegisterToolBarClass()
{
    WNDCLASS wc;
    // CS_DBLCLKS makes quick second presses arrive as WM_LBUTTONDBLCLK, which the procedure
    // handles as ordinary presses.
    wc.style = CS_DBLCLKS;
    wc.lpfnWndProc = ToolBarProc;
    // The client is painted in the button face colour by default, although WM_ERASEBKGND never
    // erases it.
    wc.hbrBackground = clBtnFace;
    wc.lpszClassName = std::string(WC_TOOLBAR);
    RegisterClass(wc);
}

} // namespace zp::comctl
