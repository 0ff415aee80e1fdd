// Word wrap of the EDIT class: where lines break (a table of cases over a fixed-width measure),
// the incremental index against a full rewrap after random edits, and a wrapped memo's messages,
// keys, resizing and look counting display lines.

#include "ComCtlFixture.h"

#include "platform/comctl/Edit.h"
#include "platform/comctl/EditText.h"
#include "platform/comctl/EditWrap.h"
#include "platform/gdi/Bitmap.h"
#include "platform/gdi/Font.h"

#include <cstring>
#include <random>

namespace zp::test {
namespace {

// Every code point 10 pixels wide, tabs every 80.
EditWrap::Measure Fixed(int limit)
{
    EditWrap::Measure m;
    m.width = [](std::string_view s) {
        int n = 0;
        for (unsigned char c : s)
            n += (c & 0xC0) != 0x80;
        return n * 10;
    };
    m.nextTab = [](int x) { return (x / 80 + 1) * 80; };
    m.limit = limit;
    return m;
}

TEST(EditWrapTest, BreaksAfterBlanksAndInsideTooLongWords)
{
    const struct {
        const char* what;
        const char* text;
        int limit;
        std::vector<size_t> breaks;
    } cases[] = {
        {"fits", "aaa bbb", 70, {}},
        {"break after the space", "aaa bbb ccc", 75, {8}},
        {"blanks hang past the end", "aaaa      bb", 50, {10}},
        {"long word at the width", "abcdefghij", 35, {3, 6, 9}},
        {"long word starts its own line", "ab cdefghij", 45, {3, 7}},
        {"tabs are blanks at their stops", "a\tb\tc", 100, {4}},
        {"empty paragraph", "", 50, {}},
        {"code points, not bytes", "\xE2\x82\xAC\xE2\x82\xAC\xE2\x82\xAC \xE2\x82\xAC\xE2\x82\xAC", 50, {4}},
        {"no width: one character a line", "abc", 0, {1, 2}},
        {"only blanks", "     ", 20, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(EditWrap::Breaks(DecodeUtf8(c.text), Fixed(c.limit)), c.breaks) << c.what;
}

// Display lines as (start, length) pairs, and the line of every position.
std::vector<size_t> Lines(const EditWrap& w, const EditText& t)
{
    std::vector<size_t> out;
    for (size_t l = 0; l < w.DisplayCount(); ++l) {
        out.push_back(w.Start(t, l));
        out.push_back(w.Length(t, l));
    }
    for (size_t p = 0; p <= t.Length(); ++p)
        out.push_back(w.LineOf(t, p));
    return out;
}

TEST(EditWrapTest, IncrementalUpdateMatchesAFullRewrap)
{
    std::mt19937 rng(7);
    const char32_t alphabet[] = U"ab  \n\r\tx\u00e9";
    EditText t;
    t.SetUtf8("some words to start with\r\nand a second paragraph that is long enough to wrap");
    EditWrap w;
    const auto m = Fixed(60);
    w.Rebuild(t, m);
    t.ResetChanges();
    for (int step = 0; step < 400; ++step) {
        const size_t from = rng() % (t.Length() + 1);
        const size_t to = std::min(t.Length(), from + rng() % 4 * (rng() % 3));
        std::u32string text;
        for (size_t n = rng() % 6; n > 0; --n)
            text += alphabet[rng() % (std::size(alphabet) - 1)];
        t.Replace(from, to, text);
        if (step % 5 == 0 && t.CanUndo())
            t.Undo(); // two edits before one update
        const size_t first = w.Update(t, m, t.Changes().firstLine, t.Changes().tailLines);
        t.ResetChanges();
        EditWrap full;
        full.Rebuild(t, m);
        ASSERT_EQ(Lines(w, t), Lines(full, t)) << "step " << step;
        ASSERT_LE(first, full.DisplayCount());
    }
}

class EditWrapWindowTest : public ComCtlTest {
protected:
    // A wrapped memo whose formatting rectangle is width pixels wide.
    HWND Memo(std::string_view text, int width, DWORD style = 0, int y = 10)
    {
        HWND m = Create(WC_EDIT, ES_MULTILINE | ES_AUTOVSCROLL | WS_VSCROLL | style,
            TRect(10, y, 260, y + 100), text, WS_EX_CLIENTEDGE);
        const TRect r(2, 0, 2 + width, 90);
        SendMessage(m, EM_SETRECT, 0, LPARAM(&r));
        return m;
    }
    int Width(HWND m, std::string_view s)
    {
        return reinterpret_cast<const Font*>(SendMessage(m, WM_GETFONT, 0, 0))->TextWidth(s);
    }
    std::string Line(HWND m, WPARAM line)
    {
        char buf[256] = {};
        const WORD cap = sizeof buf - 1;
        std::memcpy(buf, &cap, sizeof cap);
        const LRESULT n = SendMessage(m, EM_GETLINE, line, LPARAM(buf));
        return std::string(buf, size_t(n));
    }
    std::string Text(HWND m) { return GetWindowText(m); }
    void Focus(HWND h)
    {
        SetActiveWindow(parent);
        SetFocus(h);
        ProcessMessages();
    }
    size_t Caret(HWND m)
    {
        DWORD a = 0, b = 0;
        SendMessage(m, EM_GETSEL, WPARAM(&a), LPARAM(&b));
        return b;
    }
};

TEST_F(EditWrapWindowTest, MessagesCountDisplayLines)
{
    const std::string text = "alpha beta gamma\r\n\r\nlongwordlongword delta";
    HWND m = Create(WC_EDIT, ES_MULTILINE, TRect(0, 0, 10, 10));
    const int width = Width(m, "alpha beta") + 2;
    DestroyWindow(m);
    m = Memo(text, width);
    // "alpha beta " | "gamma" | "" | "longwordlo.." broken at the width | ... | "delta"
    EXPECT_EQ(Line(m, 0), "alpha beta ");
    EXPECT_EQ(Line(m, 1), "gamma");
    EXPECT_EQ(Line(m, 2), "");
    EXPECT_EQ(SendMessage(m, EM_LINEINDEX, 1, 0), 11);
    EXPECT_EQ(SendMessage(m, EM_LINEINDEX, 2, 0), 18);
    EXPECT_EQ(SendMessage(m, EM_LINEINDEX, 3, 0), 20);
    EXPECT_EQ(SendMessage(m, EM_LINELENGTH, 11, 0), 5);
    EXPECT_EQ(SendMessage(m, EM_LINEFROMCHAR, 10, 0), 0);
    EXPECT_EQ(SendMessage(m, EM_LINEFROMCHAR, 11, 0), 1) << "a soft break's position starts the next line";
    const size_t count = size_t(SendMessage(m, EM_GETLINECOUNT, 0, 0));
    ASSERT_GE(count, 6u);
    // The long word is cut where it fills the width, and the lines put together give the text back.
    std::string joined;
    for (size_t l = 3; l < count; ++l) {
        const std::string line = Line(m, l);
        EXPECT_LE(Width(m, line.substr(0, line.find_last_not_of(' ') + 1)), width) << line;
        joined += line;
    }
    EXPECT_EQ(joined, "longwordlongword delta");
    EXPECT_EQ(Line(m, count - 1), "delta");
    // The text itself has no soft breaks.
    EXPECT_EQ(Text(m), text);
    // Positions: a display line is a line height under the one before it.
    const LRESULT p0 = SendMessage(m, EM_POSFROMCHAR, 0, 0), p1 = SendMessage(m, EM_POSFROMCHAR, 11, 0);
    EXPECT_EQ(GET_X_LPARAM(p0), GET_X_LPARAM(p1));
    EXPECT_GT(GET_Y_LPARAM(p1), GET_Y_LPARAM(p0));
    EXPECT_EQ(
        LOWORD(SendMessage(m, EM_CHARFROMPOS, 0, MAKELPARAM(GET_X_LPARAM(p1), GET_Y_LPARAM(p1) + 2))), 11);
    EXPECT_EQ(
        HIWORD(SendMessage(m, EM_CHARFROMPOS, 0, MAKELPARAM(GET_X_LPARAM(p1), GET_Y_LPARAM(p1) + 2))), 1);
    // Scrolling goes by display lines.
    EXPECT_EQ(SendMessage(m, EM_LINESCROLL, 0, 2), 1);
    EXPECT_EQ(SendMessage(m, EM_GETFIRSTVISIBLELINE, 0, 0), 2);
}

TEST_F(EditWrapWindowTest, OnlyWithoutSidewaysScrolling)
{
    const std::string text = "one two three four five six seven eight nine ten eleven twelve";
    const struct {
        DWORD style;
        bool wraps;
    } cases[] = {{0, true}, {ES_AUTOHSCROLL, false}, {WS_HSCROLL, false}};
    for (const auto& c : cases) {
        HWND m = Memo(text, 80, c.style);
        EXPECT_EQ(SendMessage(m, EM_GETLINECOUNT, 0, 0) > 1, c.wraps) << c.style;
        DestroyWindow(m);
    }
    // A single-line edit never wraps.
    HWND e = Create(WC_EDIT, 0, TRect(0, 0, 60, 20), text);
    EXPECT_EQ(SendMessage(e, EM_GETLINECOUNT, 0, 0), 1);
}

TEST_F(EditWrapWindowTest, ResizeAndTypingRewrap)
{
    HWND m = Create(WC_EDIT, DWORD(ES_MULTILINE) | WS_VSCROLL, TRect(10, 10, 400, 110),
        "the quick brown fox jumps over the lazy dog\r\nsecond");
    EXPECT_EQ(SendMessage(m, EM_GETLINECOUNT, 0, 0), 2);
    SetWindowPos(m, nullptr, 0, 0, 100, 100, UINT(SWP_NOMOVE) | UINT(SWP_NOZORDER));
    const LRESULT narrow = SendMessage(m, EM_GETLINECOUNT, 0, 0);
    EXPECT_GT(narrow, 3);
    EXPECT_EQ(Text(m), "the quick brown fox jumps over the lazy dog\r\nsecond");
    // Typing at the start of the first paragraph pushes words down; the second follows.
    Focus(m);
    SendMessage(m, EM_SETSEL, 0, 0);
    screen.TypeText("more words here ");
    ProcessMessages();
    EXPECT_GT(SendMessage(m, EM_GETLINECOUNT, 0, 0), narrow);
    const LRESULT second = SendMessage(m, EM_LINEFROMCHAR, WPARAM(Text(m).find("second")), 0);
    EXPECT_EQ(second, SendMessage(m, EM_GETLINECOUNT, 0, 0) - 1);
    // The same text set afresh wraps the same way.
    HWND fresh = Create(WC_EDIT, DWORD(ES_MULTILINE) | WS_VSCROLL, TRect(10, 10, 110, 110), Text(m));
    ASSERT_EQ(SendMessage(fresh, EM_GETLINECOUNT, 0, 0), SendMessage(m, EM_GETLINECOUNT, 0, 0));
    for (WPARAM l = 0; l < WPARAM(SendMessage(m, EM_GETLINECOUNT, 0, 0)); ++l)
        EXPECT_EQ(SendMessage(m, EM_LINEINDEX, l, 0), SendMessage(fresh, EM_LINEINDEX, l, 0)) << l;
    // Wider again: back to two lines.
    SetWindowPos(m, nullptr, 0, 0, 1000, 100, UINT(SWP_NOMOVE) | UINT(SWP_NOZORDER));
    EXPECT_EQ(SendMessage(m, EM_GETLINECOUNT, 0, 0), 2);
}

TEST_F(EditWrapWindowTest, KeysMoveByDisplayLines)
{
    HWND m = Create(WC_EDIT, ES_MULTILINE, TRect(0, 0, 10, 10));
    const int width = Width(m, "aaaa bbbb") + 2;
    DestroyWindow(m);
    m = Memo("aaaa bbbb cccc dddd", width); // "aaaa bbbb " | "cccc dddd"
    ASSERT_EQ(SendMessage(m, EM_GETLINECOUNT, 0, 0), 2);
    Focus(m);
    SendMessage(m, EM_SETSEL, 2, 2);
    screen.KeyPress(VK_DOWN);
    EXPECT_EQ(Caret(m), 12u);
    screen.KeyPress(VK_HOME);
    EXPECT_EQ(Caret(m), 10u);
    screen.KeyPress(VK_END);
    EXPECT_EQ(Caret(m), 19u);
    screen.KeyPress(VK_UP);
    EXPECT_EQ(SendMessage(m, EM_LINEFROMCHAR, Caret(m), 0), 0);
    screen.KeyPress(VK_HOME);
    EXPECT_EQ(Caret(m), 0u);
    screen.KeyPress(VK_END);
    EXPECT_EQ(Caret(m), 9u) << "before the hanging blank, still on the first line";
    EXPECT_EQ(SendMessage(m, EM_LINEFROMCHAR, Caret(m), 0), 0);
    // Backspace across the soft break joins nothing: it takes the space, and the lines rewrap.
    SendMessage(m, EM_SETSEL, 10, 10);
    screen.KeyPress(VK_BACK);
    EXPECT_EQ(Text(m), "aaaa bbbbcccc dddd");
    EXPECT_EQ(SendMessage(m, EM_GETLINECOUNT, 0, 0), 3);
}

TEST_F(EditWrapWindowTest, WrappedLinesArePaintedUnderEachOther)
{
    // One capture for all the counting: each pixel read would capture the screen again.
    Bitmap shot;
    auto darkIn = [&](HWND h, TRect r) {
        int n = 0;
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x) {
                const TPoint p = At(h, {x, y});
                n += (ColorToRGB(shot.GetPixel(p.x, p.y)) & 0xFF) < 0x60;
            }
        return n;
    };
    const std::string text = "MMMM MMMM MMMM";
    HWND probe = Create(WC_EDIT, ES_MULTILINE, TRect(0, 0, 10, 10));
    const int width = Width(probe, "MMMM") + 4;
    DestroyWindow(probe);
    HWND wrapped = Memo(text, width);
    HWND plain = Memo(text, width, ES_AUTOHSCROLL, 150);
    ProcessMessages();
    shot = screen.Capture();
    const int lh = GET_Y_LPARAM(SendMessage(wrapped, EM_POSFROMCHAR, 5, 0));
    ASSERT_GT(lh, 0);
    for (int line = 0; line < 3; ++line) {
        const TRect band(2, line * lh + 1, 2 + width, (line + 1) * lh - 1);
        EXPECT_GT(darkIn(wrapped, band), 10) << "wrapped line " << line;
        EXPECT_EQ(darkIn(plain, band) > 10, line == 0) << "plain line " << line;
    }
    // Nothing is drawn right of the formatting rectangle.
    EXPECT_EQ(darkIn(wrapped, TRect(2 + width + 1, 0, 120, 3 * lh)), 0);
}

} // namespace
} // namespace zp::test
