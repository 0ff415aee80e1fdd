// The EDIT window class: the window procedure over the text model (EditText) and its view
// (EditView). Index:
//   state            what each window keeps
//   changes          selection moves and text edits, with their repaint, scrolling and notices
//   clipboard        cut, copy, paste, clear
//   keyboard, mouse  the user's input
//   scrolling        scroll bars, EM_LINESCROLL, the wheel
//   procedure        the messages
#include "platform/comctl/ClassRegistry.h"
#include "platform/comctl/ComCtl.h"
#include "platform/comctl/Edit.h"
#include "platform/comctl/EditContextMenu.h"
#include "platform/comctl/EditText.h"
#include "platform/comctl/EditView.h"
#include "platform/comctl/PrintClient.h"
#include "platform/gdi/DC.h"
#include "platform/win/Activation.h"
#include "platform/win/Clipboard.h"
#include "platform/win/Constants.h"
#include "platform/win/DefWindowProc.h"
#include "platform/win/Input.h"
#include "platform/win/MessageQueue.h"
#include "platform/win/Messages.h"
#include "platform/win/Painting.h"
#include "platform/win/ScrollBars.h"
#include "platform/win/Timers.h"
#include "platform/win/Window.h"

#include <algorithm>
#include <cstring>

namespace zp::comctl {

namespace {

// --- state ------------------------------------------------------------------------------------

constexpr UINT_PTR kCaretTimer = 0xED17;
// Each timer tick flips the caret's phase, so the caret is shown and hidden for 530 ms each.
constexpr UINT kCaretBlinkMs = 530;

// Kept per window as class data, created on WM_NCCREATE. The text holds the characters, selection
// and undo, while the view holds layout, scrolling and display settings over that text.
struct EditState {
    EditText text;
    EditView view;
    size_t limit = kEditDefaultLimit;
    bool modified = false;
    bool focused = false;
    bool caretOn = false; // the blink's phase
    bool selecting = false; // the left button is held
    // The value is in document pixels (xOffset included), so a horizontal scroll does not move the
    // remembered column. It is set by the first vertical move and cleared by any other caret move
    // or edit.
    int goalX = -1; // the column kept through Up and Down, in pixels
};

// Null before WM_NCCREATE has stored the state.
EditState* StateOf(HWND h) { return WindowClassData<EditState>(h); }
DWORD StyleOf(HWND h) { return DWORD(GetWindowLong(h, GWL_STYLE)); }
// GetKeyState sets the sign bit while the key is down.
bool Shift() { return GetKeyState(VK_SHIFT) < 0; }
bool Ctrl() { return GetKeyState(VK_CONTROL) < 0; }

// No erase is asked for, because painting fills the background itself.
void InvalidateAll(HWND h) { InvalidateRect(h, nullptr, false); }

// A single-line edit repaints the whole client. Callers may pass the two lines in either order.
void InvalidateLines(HWND h, EditState& s, size_t first, size_t last)
{
    if (!s.view.Multiline()) {
        InvalidateAll(h);
        return;
    }
    if (first > last)
        std::swap(first, last);
    const TRect r = s.view.LinesRect(first, last);
    if (!r.IsEmpty())
        InvalidateRect(h, &r, false);
}

// The vertical range counts lines, capped so that it fits an int; the page is the number of
// visible lines. The horizontal maximum leaves a quarter width past the widest line seen, or
// reaches the current offset plus a width if that is farther: with widestSeen 500, width 200 and
// xOffset 0, nMax is max(550, 200) = 550.
void UpdateScrollBars(HWND h, EditState& s)
{
    const DWORD style = StyleOf(h);
    if ((style & WS_VSCROLL) && s.view.Multiline()) {
        SCROLLINFO si;
        // The bar stays (disabled) while there is nothing to scroll, as the system's edit keeps it.
        si.fMask = SIF_RANGE | SIF_PAGE | SIF_POS | SIF_DISABLENOSCROLL;
        si.nMin = 0;
        si.nMax = int(std::min<size_t>(s.view.LineCount(s.text), 0x7FFFFFFF) - 1);
        si.nPage = UINT(s.view.VisibleLines());
        si.nPos = int(s.view.topLine);
        SetScrollInfo(h, SB_VERT, si, true);
    }
    if (style & WS_HSCROLL) {
        const int width = s.view.FormatRect().Width();
        SCROLLINFO si;
        si.fMask = SIF_RANGE | SIF_PAGE | SIF_POS | SIF_DISABLENOSCROLL;
        si.nMin = 0;
        si.nMax = std::max(s.view.widestSeen + width / 4, s.view.xOffset + width);
        si.nPage = UINT(std::max(0, width));
        si.nPos = s.view.xOffset;
        SetScrollInfo(h, SB_HORZ, si, true);
    }
}

// After a setting the lines depend on changed: rewraps when needed, keeps the view inside the
// text and repaints.
void Relayout(HWND h, EditState& s)
{
    // When Layout reports that nothing changed, the scroll position, bars and picture stay as they
    // are.
    if (!s.view.Layout(s.text))
        return;
    s.view.ClampTop(s.text);
    UpdateScrollBars(h, s);
    InvalidateAll(h);
}

// Every selection move or edit shows the caret at once and restarts the blink period, so the caret
// never sits in its hidden phase while the user types.
void RestartCaret(HWND h, EditState& s)
{
    if (!s.focused)
        return;
    s.caretOn = true;
    SetTimer(h, kCaretTimer, kCaretBlinkMs);
    const TRect r = s.view.CaretRect(s.text);
    InvalidateRect(h, &r, false);
}

// --- changes ----------------------------------------------------------------------------------

// Moves the selection; repaints what changed and scrolls the caret into view when asked.
void SetSelection(HWND h, EditState& s, size_t anchor, size_t caret, bool scroll = true)
{
    EditText& t = s.text;
    // The old caret rectangle and selection are captured before Select, because afterwards they
    // would describe the new selection.
    const TRect oldCaret = s.view.CaretRect(t);
    const size_t oldFrom = t.SelStart(), oldTo = t.SelEnd();
    t.Select(anchor, caret);
    t.BreakTyping();
    // When the caret scrolled into view, every line moved, so a full repaint replaces the per-line
    // invalidation.
    if (scroll && s.view.ScrollToChar(t, t.Caret())) {
        InvalidateAll(h);
        UpdateScrollBars(h, s);
    } else {
        InvalidateRect(h, &oldCaret, false);
        if (oldFrom != oldTo)
            InvalidateLines(h, s, s.view.LineOf(t, oldFrom), s.view.LineOf(t, oldTo));
        InvalidateLines(h, s, s.view.LineOf(t, t.SelStart()), s.view.LineOf(t, t.SelEnd()));
    }
    RestartCaret(h, s);
}

// After the text changed: repaint the lines touched (all below when lines came or went),
// follow the caret, keep the scroll bars in step, tell the parent.
void AfterEdit(HWND h, EditState& s, bool notify = true)
{
    EditText& t = s.text;
    // The damage is read before TextChanged and ResetChanges, and the line count is taken before
    // the view relays out. Together these tell whether lines were added or lost, including by
    // rewrapping.
    EditText::Damage damage = t.Changes();
    const size_t linesBefore = s.view.LineCount(t);
    const size_t firstLine = s.view.TextChanged(t);
    t.ResetChanges();
    damage.linesChanged = damage.linesChanged || s.view.LineCount(t) != linesBefore;
    s.view.ClampTop(t);
    const bool scrolled = s.view.ScrollToChar(t, t.Caret());
    // A scroll or a single-line edit repaints everything. Added or lost lines repaint from the
    // first changed line to the client's bottom. Otherwise only the caret's paragraph is
    // repainted.
    if (scrolled || !s.view.Multiline())
        InvalidateAll(h);
    else if (damage.linesChanged) {
        TRect r = s.view.LinesRect(firstLine, firstLine);
        r.bottom = GetClientRect(h).bottom;
        InvalidateRect(h, &r, false);
    } else {
        // A rewrapped paragraph may have moved words on any of its lines.
        const size_t para = t.LineFromChar(t.Caret());
        InvalidateLines(h, s, firstLine, s.view.LineOf(t, t.LineStart(para) + t.LineLength(para)));
    }
    if (scrolled || damage.linesChanged || (StyleOf(h) & WS_HSCROLL))
        UpdateScrollBars(h, s);
    RestartCaret(h, s);
    if (notify) {
        NotifyParent(h, EN_UPDATE);
        NotifyParent(h, EN_CHANGE);
    }
}

// Letter case of the basic Latin, Latin-1, Greek and Cyrillic letters, without a locale (other
// letters keep their case).
char32_t ToUpper(char32_t c)
{
    // Each listed lowercase block sits a fixed offset above its capitals: 0x20 for most blocks (a
    // at 0x61 becomes A at 0x41) and 0x50 for the last one. Excluded code points keep their value.
    if ((c >= U'a' && c <= U'z') || (c >= 0xE0 && c <= 0xFE && c != 0xF7)
        || (c >= 0x3B1 && c <= 0x3C9 && c != 0x3C2) || (c >= 0x430 && c <= 0x44F))
        return c - 0x20;
    if (c >= 0x450 && c <= 0x45F)
        return c - 0x50;
    return c;
}

char32_t ToLower(char32_t c)
{
    if ((c >= U'A' && c <= U'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7)
        || (c >= 0x391 && c <= 0x3A9 && c != 0x3A2) || (c >= 0x410 && c <= 0x42F))
        return c + 0x20;
    if (c >= 0x400 && c <= 0x40F)
        return c + 0x50;
    return c;
}

std::u32string Converted(HWND h, std::u32string text)
{
    const DWORD style = StyleOf(h);
    // ES_UPPERCASE wins when both case styles are set.
    if (style & (ES_UPPERCASE | ES_LOWERCASE))
        for (char32_t& c : text)
            c = (style & ES_UPPERCASE) ? ToUpper(c) : ToLower(c);
    return text;
}

// Replaces the selection with text within the limit (EN_MAXTEXT when it had to be cut short).
// False when nothing changed.
bool ReplaceSelection(HWND h, EditState& s, std::u32string text, EditText::Kind kind, bool canUndo = true)
{
    EditText& t = s.text;
    text = Converted(h, std::move(text));
    // The room is the limit minus the characters that survive the replacement. With limit 10,
    // length 8 and 3 selected, 5 are kept, leaving room for 5; typing 7 characters keeps 5 and
    // sends EN_MAXTEXT.
    const size_t kept = t.Length() - (t.SelEnd() - t.SelStart());
    const size_t room = kept >= s.limit ? 0 : s.limit - kept;
    if (text.size() > room) {
        text.resize(room);
        NotifyParent(h, EN_MAXTEXT);
        if (text.empty() && !t.HasSelection())
            return false;
    }
    // Empty text with a selection still deletes the selection.
    if (text.empty() && !t.HasSelection())
        return false;
    t.ReplaceSelection(text, canUndo, kind);
    s.modified = true;
    s.goalX = -1;
    AfterEdit(h, s);
    return true;
}

bool ReadOnly(HWND h) { return (StyleOf(h) & ES_READONLY) != 0; }

// --- clipboard --------------------------------------------------------------------------------

void Copy(HWND h, EditState& s)
{
    // A password is never handed out.
    if (!s.text.HasSelection() || s.view.passwordChar)
        return;
    if (!OpenClipboard(h))
        return;
    EmptyClipboard();
    // The selection goes to the clipboard as UTF-8 from Utf8, under CF_UNICODETEXT.
    SetClipboardData(CF_UNICODETEXT, s.text.Utf8(s.text.SelStart(), s.text.SelEnd()));
    CloseClipboard();
}

void Clear(HWND h, EditState& s)
{
    if (!ReadOnly(h) && s.text.HasSelection())
        ReplaceSelection(h, s, {}, EditText::Kind::Other);
}

void Cut(HWND h, EditState& s)
{
    // With a password character set, Cut neither copies nor deletes.
    if (s.view.passwordChar)
        return;
    Copy(h, s);
    Clear(h, s);
}

void Paste(HWND h, EditState& s)
{
    if (ReadOnly(h) || !IsClipboardFormatAvailable(CF_UNICODETEXT))
        return;
    // Clipboard text passes through Converted and the limit in ReplaceSelection, like typed text.
    std::u32string text = DecodeUtf8(GetClipboardText());
    // One line only: a single-line edit takes the text up to the first break.
    if (!s.view.Multiline())
        if (const size_t br = text.find_first_of(U"\r\n"); br != std::u32string::npos)
            text.resize(br);
    ReplaceSelection(h, s, std::move(text), EditText::Kind::Other);
}

// --- keyboard ---------------------------------------------------------------------------------

// One character left or right; a "\r\n" break is one step.
size_t StepLeft(const EditText& t, size_t pos)
{
    // Example: in "a\r\nb", position 3 steps back to 1, skipping both characters of the break.
    if (pos == 0)
        return 0;
    --pos;
    if (pos > 0 && t.At(pos) == U'\n' && t.At(pos - 1) == U'\r')
        --pos;
    return pos;
}

size_t StepRight(const EditText& t, size_t pos)
{
    if (pos >= t.Length())
        return t.Length();
    // Example: in "a\r\nb", position 1 steps to 3.
    if (t.At(pos) == U'\r' && pos + 1 < t.Length() && t.At(pos + 1) == U'\n')
        return pos + 2;
    return pos + 1;
}

// Works on view lines, so in a wrapped paragraph this is the end of the visual line, not of the
// paragraph.
size_t LineEnd(const EditView& v, const EditText& t, size_t line)
{
    return v.LineStart(t, line) + v.LineLength(t, line);
}

// A move of the caret; Shift keeps the anchor.
void MoveCaret(HWND h, EditState& s, size_t to, bool keepGoal = false)
{
    if (!keepGoal)
        s.goalX = -1;
    // Without Shift, the anchor follows the caret and the selection collapses.
    SetSelection(h, s, Shift() ? s.text.Anchor() : to, to);
}

bool OnKeyDown(HWND h, EditState& s, int vk)
{
    EditText& t = s.text;
    EditView& v = s.view;
    const bool shift = Shift(), ctrl = Ctrl();
    switch (vk) {
    case VK_LEFT:
        // Left or Right without modifiers on a selection collapses it to its near edge instead of
        // stepping.
        if (!shift && !ctrl && t.HasSelection())
            MoveCaret(h, s, t.SelStart());
        else
            MoveCaret(h, s, ctrl ? t.WordStart(t.Caret()) : StepLeft(t, t.Caret()));
        return true;
    case VK_RIGHT:
        if (!shift && !ctrl && t.HasSelection())
            MoveCaret(h, s, t.SelEnd());
        else
            MoveCaret(h, s, ctrl ? t.WordEnd(t.Caret()) : StepRight(t, t.Caret()));
        return true;
    case VK_UP:
    case VK_DOWN:
    case VK_PRIOR:
    case VK_NEXT: {
        // In a single-line edit, Up and Down act as Left and Right. Page keys are not handled and
        // go to DefWindowProc.
        if (!v.Multiline()) {
            if (vk == VK_UP || vk == VK_DOWN)
                return OnKeyDown(h, s, vk == VK_UP ? VK_LEFT : VK_RIGHT);
            return false;
        }
        const size_t line = v.LineOf(t, t.Caret());
        const long step = (vk == VK_UP || vk == VK_DOWN) ? 1 : v.VisibleLines();
        const long target = std::clamp<long>(
            long(line) + ((vk == VK_UP || vk == VK_PRIOR) ? -step : step), 0, long(v.LineCount(t)) - 1);
        // The column is measured only on the first vertical move. Later Up/Down keep it, so the
        // caret returns to its column after passing a shorter line.
        if (s.goalX < 0)
            s.goalX = v.PosFromChar(t, t.Caret()).x + v.xOffset;
        MoveCaret(h, s, v.CharFromX(t, size_t(target), s.goalX - v.xOffset), true);
        return true;
    }
    case VK_HOME:
        MoveCaret(h, s, ctrl ? 0 : v.LineStart(t, v.LineOf(t, t.Caret())));
        return true;
    case VK_END: {
        if (ctrl) {
            MoveCaret(h, s, t.Length());
            return true;
        }
        const size_t line = v.LineOf(t, t.Caret());
        size_t end = LineEnd(v, t, line);
        // At a soft break the line's end is the next line's start: the caret stops before the
        // blank the line hangs out instead, so that it stays on the line.
        if (v.SoftEnd(line) && end > v.LineStart(t, line)
            && (t.At(end - 1) == U' ' || t.At(end - 1) == U'\t'))
            --end;
        MoveCaret(h, s, end);
        return true;
    }
    case VK_DELETE:
        // Shift+Delete cuts. Plain Delete with no selection selects the next character, a "\r\n"
        // counting as one, and deletes it; at the end of the text nothing happens.
        if (shift) {
            Cut(h, s);
        } else if (!ReadOnly(h)) {
            if (!t.HasSelection()) {
                if (t.Caret() >= t.Length())
                    return true;
                t.Select(t.Caret(), StepRight(t, t.Caret()));
            }
            ReplaceSelection(h, s, {}, EditText::Kind::Deleting);
        }
        return true;
    case VK_INSERT:
        // Ctrl+Insert copies and Shift+Insert pastes; the key counts as handled either way.
        if (ctrl)
            Copy(h, s);
        else if (shift)
            Paste(h, s);
        return true;
    default:
        return false;
    }
}

void OnChar(HWND h, EditState& s, uint32_t ch)
{
    EditText& t = s.text;
    switch (ch) {
    // Ctrl with a letter arrives as that letter's position in the alphabet (A is 1, C is 3, V is
    // 22, X is 24, Z is 26).
    case 1: // Ctrl+A
        SetSelection(h, s, 0, t.Length());
        return;
    case 3: // Ctrl+C
        Copy(h, s);
        return;
    case 22: // Ctrl+V
        Paste(h, s);
        return;
    case 24: // Ctrl+X
        Cut(h, s);
        return;
    case 26: // Ctrl+Z
        // Going through WM_UNDO applies the same read-only check and repaint as an undo sent from
        // outside.
        SendMessage(h, WM_UNDO, 0, 0);
        return;
    case 8: // Backspace
        if (ReadOnly(h))
            return;
        if (!t.HasSelection()) {
            if (t.Caret() == 0)
                return;
            t.Select(t.Caret(), StepLeft(t, t.Caret()));
        }
        ReplaceSelection(h, s, {}, EditText::Kind::Deleting);
        return;
    case '\r':
    case '\n':
        if (s.view.Multiline() && !ReadOnly(h))
            ReplaceSelection(h, s, U"\r\n", EditText::Kind::Typing);
        return;
    case '\t':
        if (s.view.Multiline() && !ReadOnly(h))
            ReplaceSelection(h, s, U"\t", EditText::Kind::Typing);
        return;
    default:
        break;
    }
    // Other control characters, DEL and values past the last Unicode code point are dropped, as is
    // any typing into a read-only edit.
    if (ch < 0x20 || ch == 0x7F || ch > 0x10FFFF || ReadOnly(h))
        return;
    // ES_NUMBER lets only ASCII digits through on this path.
    if ((StyleOf(h) & ES_NUMBER) && (ch < '0' || ch > '9'))
        return;
    ReplaceSelection(h, s, std::u32string(1, char32_t(ch)), EditText::Kind::Typing);
}

// --- mouse ------------------------------------------------------------------------------------

void OnButtonDown(HWND h, EditState& s, LPARAM lParam, WPARAM keys, bool doubleClick)
{
    // SetFocus runs other windows' focus handlers, so the window is checked to still exist before
    // its state is used.
    if (GetFocus() != h)
        SetFocus(h);
    if (!IsWindow(h))
        return;
    const size_t pos = s.view.CharFromPoint(s.text, LParamToPoint(lParam));
    s.goalX = -1;
    if (doubleClick) {
        const auto word = s.text.WordAt(pos);
        SetSelection(h, s, word.first, word.second);
        return;
    }
    // Shift+click extends the selection from the old anchor. The capture keeps WM_MOUSEMOVE coming
    // while the drag leaves the window.
    SetSelection(h, s, (keys & MK_SHIFT) ? s.text.Anchor() : pos, pos);
    s.selecting = true;
    SetCapture(h);
}

// --- scrolling --------------------------------------------------------------------------------

void ScrollTo(HWND h, EditState& s, long topLine, int xOffset, WORD notice)
{
    const size_t count = s.view.LineCount(s.text);
    // The top line is clamped to the last line, not the last page. The parent's notice goes out
    // before the view changes, and nothing happens when the position is unchanged.
    topLine = std::clamp<long>(topLine, 0, long(count) - 1);
    xOffset = std::max(0, xOffset);
    if (size_t(topLine) == s.view.topLine && xOffset == s.view.xOffset)
        return;
    if (notice)
        NotifyParent(h, notice);
    s.view.topLine = size_t(topLine);
    s.view.xOffset = xOffset;
    InvalidateAll(h);
    UpdateScrollBars(h, s);
}

// Turns a scroll-bar code into a target position. Thumb codes read the tracking position and keep
// pos if that fails. Clamping is left to the callers.
long ScrollTarget(HWND h, int bar, int code, long pos, long line, long page, long last)
{
    switch (code) {
    case SB_LINEUP:
        return pos - line;
    case SB_LINEDOWN:
        return pos + line;
    case SB_PAGEUP:
        return pos - page;
    case SB_PAGEDOWN:
        return pos + page;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: {
        SCROLLINFO si;
        si.fMask = SIF_TRACKPOS;
        return GetScrollInfo(h, bar, si) ? si.nTrackPos : pos;
    }
    case SB_TOP:
        return 0;
    case SB_BOTTOM:
        return last;
    default:
        return pos;
    }
}

void OnVScroll(HWND h, EditState& s, int code)
{
    if (!s.view.Multiline())
        return;
    const long visible = s.view.VisibleLines();
    const long last = std::max(0L, long(s.view.LineCount(s.text)) - visible);
    // A page moves one line less than the visible count, so one line stays in view. last is the
    // top line that shows the final page.
    long target = ScrollTarget(h, SB_VERT, code, long(s.view.topLine), 1, std::max(1L, visible - 1), last);
    // Line and page steps stop at the last page but never pull back a view already scrolled
    // further, for example by the thumb or EM_LINESCROLL.
    if (code != SB_THUMBTRACK && code != SB_THUMBPOSITION)
        target = std::min(target, std::max(last, long(s.view.topLine)));
    ScrollTo(h, s, target, s.view.xOffset, EN_VSCROLL);
}

void OnHScroll(HWND h, EditState& s, int code)
{
    // A line step is one average character width, and a page is the width less one character.
    // SB_BOTTOM goes to half a width before the widest line seen: widestSeen 800 and width 300
    // give 650.
    const int ave = std::max(1, s.view.GetFont()->Metrics().aveCharWidth);
    const int width = s.view.FormatRect().Width();
    const long target = ScrollTarget(h, SB_HORZ, code, s.view.xOffset, ave, std::max(ave, width - ave),
        std::max(0, s.view.widestSeen - width / 2));
    ScrollTo(h, s, long(s.view.topLine), int(target), EN_HSCROLL);
}

// --- painting ---------------------------------------------------------------------------------

void Paint(HWND h, EditState& s, HDC dc)
{
    const bool disabled = !IsWindowEnabled(h);
    // A disabled or read-only edit asks for static colours; only a disabled one greys its text.
    const bool staticLook = disabled || ReadOnly(h);
    dc->SetTextColor(disabled ? clGrayText : clWindowText);
    dc->SetBkColor(staticLook ? clBtnFace : clWindow);
    EditView::PaintState ps;
    ps.background = AskParentColors(
        h, dc, staticLook ? WM_CTLCOLORSTATIC : WM_CTLCOLOREDIT, staticLook ? clBtnFace : clWindow);
    ps.text = dc->TextColor();
    // The selection stays drawn after focus leaves only with ES_NOHIDESEL.
    ps.showSelection = s.focused || (StyleOf(h) & ES_NOHIDESEL);
    ps.caretVisible = s.focused && s.caretOn;
    ps.grayed = disabled;
    s.view.Paint(*dc, s.text, ps);
}

// --- messages ---------------------------------------------------------------------------------

size_t Clamped(WPARAM index, size_t length) { return std::min<size_t>(size_t(index), length); }

// Copies at most capacity bytes of utf8, not cutting a character in two.
size_t CopyUtf8(const std::string& utf8, char* out, size_t capacity)
{
    size_t n = std::min(utf8.size(), capacity);
    // Steps back over continuation bytes (10xxxxxx) so the copy ends before a character's first
    // byte. For "aé" (61 C3 A9) with capacity 2, byte 2 is a continuation byte, so only 1 byte is
    // copied.
    while (n > 0 && n < utf8.size() && (static_cast<unsigned char>(utf8[n]) & 0xC0) == 0x80)
        --n;
    std::memcpy(out, utf8.data(), n);
    return n;
}

// Keeps only the low 16 bits of each half, so a negative coordinate comes out as its low word.
LRESULT Pack16(long lo, long hi) { return MAKELRESULT(int(lo & 0xFFFF), int(hi & 0xFFFF)); }

LRESULT OnEditMessage(HWND h, EditState& s, UINT msg, WPARAM wParam, LPARAM lParam)
{
    EditText& t = s.text;
    EditView& v = s.view;
    switch (msg) {
    case EM_GETSEL: {
        if (auto* start = reinterpret_cast<DWORD*>(wParam))
            *start = DWORD(t.SelStart());
        if (auto* end = reinterpret_cast<DWORD*>(lParam))
            *end = DWORD(t.SelEnd());
        // Past 16 bits the packed result is -1, while the DWORD outputs still receive the full
        // positions.
        if (t.SelEnd() > 0xFFFF)
            return -1;
        return MAKELRESULT(int(t.SelStart()), int(t.SelEnd()));
    }
    case EM_SETSEL: {
        const long start = long(intptr_t(wParam)), end = long(lParam);
        // A start of -1 removes the selection and leaves the caret. A multi-line edit does not
        // scroll to the caret on EM_SETSEL.
        if (start == -1) { // deselect, the caret stays
            SetSelection(h, s, t.Caret(), t.Caret(), !v.Multiline());
            return 0;
        }
        const size_t n = t.Length();
        // Any other negative value means the end of the text, so (0, -1) selects everything.
        const size_t a = start < 0 ? n : std::min<size_t>(size_t(start), n);
        const size_t c = end < 0 ? n : std::min<size_t>(size_t(end), n);
        SetSelection(h, s, a, c, !v.Multiline());
        return 0;
    }
    case EM_REPLACESEL:
        ReplaceSelection(h, s, DecodeUtf8(lParam ? reinterpret_cast<const char*>(lParam) : ""),
            EditText::Kind::Other, wParam != 0);
        return 0;
    case EM_LIMITTEXT:
        // A limit of 0 means the largest limit.
        s.limit = wParam == 0 ? kEditMaxLimit : size_t(wParam);
        return 0;
    case EM_GETLIMITTEXT:
        return LRESULT(s.limit);
    case EM_GETLINECOUNT:
        return LRESULT(v.LineCount(t));
    case EM_LINEINDEX: {
        const long line = long(intptr_t(wParam));
        // A negative line means the caret's line; a line past the last gives -1.
        const size_t l = line < 0 ? v.LineOf(t, t.Caret()) : size_t(line);
        return l < v.LineCount(t) ? LRESULT(v.LineStart(t, l)) : -1;
    }
    case EM_LINELENGTH: {
        const long index = long(intptr_t(wParam));
        // Example: in the line "hello world" with 3..7 selected, the result is 3 + (11 - 7) = 7.
        if (index < 0) { // the unselected characters on the lines the selection touches
            const size_t first = v.LineOf(t, t.SelStart()), last = v.LineOf(t, t.SelEnd());
            return LRESULT((t.SelStart() - v.LineStart(t, first))
                + (LineEnd(v, t, last) - std::min(t.SelEnd(), LineEnd(v, t, last))));
        }
        // A non-negative wParam is a character index, not a line number; the result is the length
        // of the line holding it.
        return LRESULT(v.LineLength(t, v.LineOf(t, Clamped(wParam, t.Length()))));
    }
    case EM_LINEFROMCHAR: {
        const long index = long(intptr_t(wParam));
        return LRESULT(v.LineOf(t, index < 0 ? t.SelStart() : Clamped(wParam, t.Length())));
    }
    case EM_GETLINE: {
        auto* buffer = reinterpret_cast<char*>(lParam);
        const size_t line = v.Multiline() ? size_t(wParam) : 0;
        if (!buffer || line >= v.LineCount(t))
            return 0;
        WORD capacity = 0;
        std::memcpy(&capacity, buffer, sizeof capacity);
        const size_t start = v.LineStart(t, line);
        return LRESULT(CopyUtf8(t.Utf8(start, start + v.LineLength(t, line)), buffer, capacity));
    }
    case EM_GETFIRSTVISIBLELINE:
        if (v.Multiline())
            return LRESULT(v.topLine);
        // A single-line edit answers the first character shown at the format rectangle's left.
        return LRESULT(v.CharFromX(t, 0, v.FormatRect().left));
    case EM_LINESCROLL:
        if (!v.Multiline())
            return 0;
        {
            // Any amount is taken, and clamped before it is added, so that nothing overflows.
            const long lines = long(std::clamp<intptr_t>(lParam, -(1 << 30), 1 << 30));
            // Columns are converted with the font's average character width, at least 1 pixel.
            const long columns = long(std::clamp<intptr_t>(intptr_t(wParam), -(1 << 20), 1 << 20));
            const long x = long(v.xOffset) + columns * std::max(1, v.GetFont()->Metrics().aveCharWidth);
            ScrollTo(h, s, long(v.topLine) + lines, int(std::clamp<long>(x, 0, 1 << 30)), 0);
            return 1;
        }
    case EM_SCROLL: {
        if (!v.Multiline())
            return 0;
        const size_t before = v.topLine;
        OnVScroll(h, s, int(wParam));
        // The low word is the number of lines actually moved, possibly negative; the high word is
        // 1.
        return MAKELRESULT(int(long(v.topLine) - long(before)), 1);
    }
    case EM_SCROLLCARET:
        if (v.ScrollToChar(t, t.Caret())) {
            InvalidateAll(h);
            UpdateScrollBars(h, s);
        }
        return 1;
    case EM_GETMODIFY:
        return s.modified;
    case EM_SETMODIFY:
        s.modified = wParam != 0;
        return 0;
    case EM_SETREADONLY: {
        const DWORD style = StyleOf(h);
        // The style bit is changed, and the view gets a fresh copy of the style so that layout and
        // painting see it.
        SetWindowLong(h, GWL_STYLE, LONG_PTR(wParam ? (style | ES_READONLY) : (style & ~DWORD(ES_READONLY))));
        v.style = StyleOf(h);
        Relayout(h, s);
        InvalidateAll(h);
        return 1;
    }
    case EM_CANUNDO:
        return t.CanUndo();
    case EM_UNDO:
        return SendMessage(h, WM_UNDO, 0, 0);
    case EM_EMPTYUNDOBUFFER:
        t.EmptyUndo();
        return 0;
    case EM_SETPASSWORDCHAR: {
        // A character of 0 also clears ES_PASSWORD. widestSeen is reset because masked text has
        // other widths.
        v.passwordChar = char32_t(wParam);
        const DWORD style = StyleOf(h);
        SetWindowLong(h, GWL_STYLE, LONG_PTR(wParam ? (style | ES_PASSWORD) : (style & ~DWORD(ES_PASSWORD))));
        v.style = StyleOf(h);
        v.widestSeen = 0;
        Relayout(h, s);
        InvalidateAll(h);
        return 0;
    }
    case EM_GETPASSWORDCHAR:
        return LRESULT(v.passwordChar);
    case EM_GETRECT:
        if (auto* r = reinterpret_cast<TRect*>(lParam))
            *r = v.FormatRect();
        return 0;
    case EM_SETRECT:
    case EM_SETRECTNP: {
        const auto* r = reinterpret_cast<const TRect*>(lParam);
        // A null rectangle passes an empty one. EM_SETRECTNP adds no repaint of its own beyond
        // what Relayout does.
        v.SetFormatRect(r ? *r : TRect());
        Relayout(h, s);
        if (msg == EM_SETRECT)
            InvalidateAll(h);
        return 0;
    }
    case EM_SETTABSTOPS: {
        if (!v.Multiline())
            return 0;
        const auto* stops = reinterpret_cast<const int*>(lParam);
        std::vector<int> list;
        // At most 1024 stops are read, and a count of 0 gives an empty list.
        if (stops && wParam > 0)
            list.assign(stops, stops + std::min<WPARAM>(wParam, 1024));
        // Stops out of order or negative make no sense: refused, the old ones stay.
        for (size_t i = 0; i < list.size(); ++i)
            if (list[i] < 0 || (i > 0 && list[i] <= list[i - 1]))
                return 0;
        v.SetTabStops(std::move(list));
        v.widestSeen = 0;
        Relayout(h, s);
        InvalidateAll(h);
        return 1;
    }
    case EM_SETMARGINS: {
        const int ave = v.GetFont()->Metrics().aveCharWidth;
        // EC_USEFONTINFO means half the average character width, at least 1 pixel.
        auto margin = [&](WORD value) { return value == EC_USEFONTINFO ? std::max(1, ave / 2) : int(value); };
        if (wParam & EC_LEFTMARGIN)
            v.leftMargin = margin(LOWORD(uintptr_t(lParam)));
        if (wParam & EC_RIGHTMARGIN)
            v.rightMargin = margin(HIWORD(uintptr_t(lParam)));
        Relayout(h, s);
        InvalidateAll(h);
        return 0;
    }
    case EM_GETMARGINS:
        return MAKELRESULT(v.leftMargin, v.rightMargin);
    case EM_POSFROMCHAR: {
        // An index at or past the end gives -1.
        if (size_t(wParam) >= t.Length())
            return -1;
        const TPoint p = v.PosFromChar(t, size_t(wParam));
        return Pack16(p.x, p.y);
    }
    case EM_CHARFROMPOS: {
        const TPoint p {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
        const size_t pos = v.CharFromPoint(t, p);
        // Both the character index and its line are cut to 16 bits.
        return Pack16(long(pos), long(v.LineOf(t, pos)));
    }
    default:
        return DefWindowProc(h, msg, wParam, lParam);
    }
}

LRESULT EditProc(HWND h, UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (msg == WM_NCCREATE) {
        auto state = std::make_shared<EditState>();
        const auto* cs = reinterpret_cast<const CREATESTRUCT*>(lParam);
        DWORD style = cs ? cs->style : StyleOf(h);
        // A single-line edit never shows scroll bars of its own; a password wants one line.
        if (style & ES_PASSWORD)
            style &= ~DWORD(ES_MULTILINE);
        state->view.style = style;
        if (style & ES_PASSWORD)
            state->view.passwordChar = U'*';
        if (cs)
            state->text.SetUtf8(cs->name);
        state->text.ResetChanges();
        SetWindowClassData(h, state);
        return DefWindowProc(h, msg, wParam, lParam);
    }
    EditState* sp = StateOf(h);
    // Messages that arrive before WM_NCCREATE, or for a window without state, get default
    // handling.
    if (!sp)
        return DefWindowProc(h, msg, wParam, lParam);
    EditState& s = *sp;
    EditText& t = s.text;
    switch (msg) {
    case WM_CREATE:
        // The client rectangle is known by WM_CREATE, so this is the first real layout.
        s.view.SetClient(GetClientRect(h));
        s.view.Layout(t);
        UpdateScrollBars(h, s);
        return 0;
    case WM_SIZE:
        s.view.SetClient(GetClientRect(h));
        s.view.Layout(t);
        s.view.ClampTop(t);
        UpdateScrollBars(h, s);
        InvalidateAll(h);
        return 0;
    case WM_STYLECHANGED:
        s.view.style = StyleOf(h);
        Relayout(h, s);
        InvalidateAll(h);
        return DefWindowProc(h, msg, wParam, lParam);
    case WM_ERASEBKGND:
        return 1; // the paint fills the background itself
    case WM_PAINT:
    case WM_PRINTCLIENT:
        PaintClient(h, wParam, [&](HDC dc, const TRect&) { Paint(h, s, dc); });
        return 0;
    case WM_PRINT:
        PrintClient(h, reinterpret_cast<HDC>(wParam), lParam, [&](HDC dc, const TRect&) { Paint(h, s, dc); });
        return 0;
    case WM_ENABLE:
        InvalidateAll(h);
        return 0;
    case WM_GETDLGCODE:
        // A multi-line edit also asks for every key, so a dialog hands it Enter and Tab.
        return DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS
            | (s.view.Multiline() ? LRESULT(DLGC_WANTALLKEYS) : LRESULT(0));
    case WM_SETTEXT: {
        // New text resets the modified flag, scrolling, widest line and goal column. Only a
        // single-line edit sends EN_UPDATE and EN_CHANGE for it.
        t.SetUtf8(lParam ? reinterpret_cast<const char*>(lParam) : "");
        s.modified = false;
        s.view.topLine = 0;
        s.view.xOffset = 0;
        s.view.widestSeen = 0;
        s.goalX = -1;
        // A multi-line edit does not report text set by its program.
        AfterEdit(h, s, !s.view.Multiline());
        InvalidateAll(h);
        return 1;
    }
    case WM_GETTEXT: {
        auto* buffer = reinterpret_cast<char*>(lParam);
        if (!buffer || wParam == 0)
            return 0;
        // One byte is kept for the NUL. The result counts the bytes copied, without the NUL.
        const size_t n = CopyUtf8(t.Utf8(), buffer, size_t(wParam) - 1);
        buffer[n] = '\0';
        return LRESULT(n);
    }
    case WM_GETTEXTLENGTH:
        // The length is in UTF-8 bytes, matching what WM_GETTEXT copies.
        return LRESULT(t.Utf8Length());
    case WM_SETFONT: {
        const auto* font = reinterpret_cast<HFONT>(wParam);
        // The view keeps a shared font made from the handle. Layout and bars update at once, but
        // the repaint waits for lParam.
        s.view.SetFont(KeepFont(font));
        s.view.Layout(t);
        s.view.ClampTop(t);
        UpdateScrollBars(h, s);
        if (lParam)
            InvalidateAll(h);
        return 0;
    }
    case WM_GETFONT:
        return reinterpret_cast<LRESULT>(s.view.GetFont().get());
    case WM_SETFOCUS:
        s.focused = true;
        RestartCaret(h, s);
        InvalidateAll(h);
        NotifyParent(h, EN_SETFOCUS);
        return 0;
    case WM_KILLFOCUS:
        s.focused = false;
        s.caretOn = false;
        KillTimer(h, kCaretTimer);
        InvalidateAll(h);
        NotifyParent(h, EN_KILLFOCUS);
        return 0;
    case WM_TIMER:
        if (wParam == kCaretTimer) {
            // The phase flips on each tick and is forced off when the window has no focus.
            s.caretOn = !s.caretOn && s.focused;
            const TRect r = s.view.CaretRect(t);
            InvalidateRect(h, &r, false);
            return 0;
        }
        return DefWindowProc(h, msg, wParam, lParam);
    case WM_KEYDOWN:
        if (OnKeyDown(h, s, int(wParam)))
            return 0;
        return DefWindowProc(h, msg, wParam, lParam);
    case WM_CHAR:
        OnChar(h, s, uint32_t(wParam));
        return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        OnButtonDown(h, s, lParam, wParam, msg == WM_LBUTTONDBLCLK);
        return 0;
    case WM_MOUSEMOVE:
        // A drag extends the selection only while the button press that started it still holds the
        // capture.
        if (s.selecting && GetCapture() == h) {
            const size_t pos = s.view.CharFromPoint(t, LParamToPoint(lParam));
            SetSelection(h, s, t.Anchor(), pos);
        }
        return 0;
    case WM_LBUTTONUP:
        if (s.selecting) {
            s.selecting = false;
            if (GetCapture() == h)
                ReleaseCapture();
        }
        return 0;
    case WM_CAPTURECHANGED:
        s.selecting = false;
        // Losing the capture in any way ends the drag.
        return 0;
    case WM_MOUSEWHEEL:
        if (s.view.Multiline()) {
            const int delta = int(int16_t(HIWORD(wParam)));
            // Each 40 units of wheel delta scroll one line, so a notch of 120 moves 3 lines; a
            // positive delta scrolls up.
            ScrollTo(h, s, long(s.view.topLine) - delta / 40, s.view.xOffset, EN_VSCROLL);
            return 0;
        }
        return DefWindowProc(h, msg, wParam, lParam);
    case WM_VSCROLL:
        OnVScroll(h, s, LOWORD(wParam));
        return 0;
    case WM_HSCROLL:
        OnHScroll(h, s, LOWORD(wParam));
        return 0;
    case WM_CUT:
        Cut(h, s);
        return 0;
    case WM_COPY:
        Copy(h, s);
        return 0;
    case WM_PASTE:
        Paste(h, s);
        return 0;
    case WM_CLEAR:
        Clear(h, s);
        return 0;
    case WM_UNDO:
        // Undo is refused on a read-only edit. A successful undo marks the text modified and
        // notifies like any other edit.
        if (ReadOnly(h) || !t.Undo())
            return 0;
        s.modified = true;
        AfterEdit(h, s);
        return 1;
    case WM_CONTEXTMENU:
        ShowEditContextMenu(h, LParamToPoint(lParam));
        return 0;
    case WM_DESTROY:
        KillTimer(h, kCaretTimer);
        return DefWindowProc(h, msg, wParam, lParam);
    default:
        // Any message in the EM_ range from EM_GETSEL to EM_CHARFROMPOS goes to OnEditMessage;
        // values it does not handle reach DefWindowProc there.
        if (msg >= EM_GETSEL && msg <= EM_CHARFROMPOS)
            return OnEditMessage(h, s, msg, wParam, lParam);
        return DefWindowProc(h, msg, wParam, lParam);
    }
}

} // namespace

void RegisterEditClass()
{
    WNDCLASS wc;
    // CS_DBLCLKS is what makes WM_LBUTTONDBLCLK arrive, which selects a word.
    wc.style = CS_DBLCLKS;
    wc.lpfnWndProc = EditProc;
    wc.lpszClassName = std::string(WC_EDIT);
    RegisterClass(wc);
}

} // namespace zp::comctl
