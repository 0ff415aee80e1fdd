// The EDIT class: its messages (set, get, notify, bad values), the keyboard and the mouse through
// injected input, the clipboard, scrolling, a few looks by pixels, and a hooked procedure.

#include "ComCtlFixture.h"

#include "platform/comctl/Edit.h"
#include "platform/gdi/Bitmap.h"
#include "platform/gdi/DC.h"
#include "platform/win/Clipboard.h"

namespace zp::test {
namespace {

// Each helper builds on the fixture's Create, screen and notes, so a test can make an edit, focus
// it and drive it by injected input or by messages.
class EditTest : public ComCtlTest {
protected:
    // A single-line edit, 200 x 21 by default, with the client-edge frame; WM_PRINT tests rely on
    // that frame putting the client area at an offset inside the window.
    HWND Edit(DWORD style = ES_AUTOHSCROLL, std::string_view text = {}, TRect r = TRect(10, 10, 210, 31))
    {
        return Create(WC_EDIT, style, r, text, WS_EX_CLIENTEDGE);
    }
    HWND Memo(std::string_view text = {}, DWORD style = 0)
    {
        // A multi-line edit 240 x 100 at (10, 40) that keeps Return for itself and scrolls
        // vertically; extra styles are added to these.
        return Edit(ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN | WS_VSCROLL | style, text,
            TRect(10, 40, 250, 140));
    }
    void Focus(HWND h)
    {
        // Activating the parent first lets SetFocus take effect, and pumping messages delivers the
        // focus notices before the test reads them.
        SetActiveWindow(parent);
        SetFocus(h);
        ProcessMessages();
    }
    std::pair<DWORD, DWORD> Sel(HWND h)
    {
        DWORD a = 0, b = 0;
        // EM_GETSEL fills both words through the pointers; the first is the selection's start and
        // the second its end, in characters.
        SendMessage(h, EM_GETSEL, WPARAM(&a), LPARAM(&b));
        return {a, b};
    }
    void Chord(int modifier, int vk)
    {
        screen.KeyDown(modifier);
        screen.KeyPress(vk);
        screen.KeyUp(modifier);
    }
    // The client point at the middle of the line's height, x pixels in.
    TPoint LinePoint(HWND h, size_t line, int x)
    {
        const LRESULT p = SendMessage(h, EM_POSFROMCHAR, SendMessage(h, EM_LINEINDEX, line, 0), 0);
        // The fixed 6 pixels below the line's top put the point inside the line's height, so
        // clicks and drags land on that line and not the one above.
        return At(h, {x, GET_Y_LPARAM(p) + 6});
    }
};

TEST_F(EditTest, MessagesSetGetAndClamp)
{
    // Worked indices: "one" is 0..3, its break 3..5, "two words" 5..14, a break to 16, the empty
    // line's break 16..18, and the last line starts at 18. Its final character takes three bytes,
    // so the text is 26 bytes but ends at index 24.
    HWND m = Memo("one\r\ntwo words\r\n\r\nlast \xE2\x82\xAC");
    const struct {
        const char* what;
        UINT msg;
        WPARAM w;
        LPARAM l;
        LRESULT want;
    } cases[] = {
        {"line count", EM_GETLINECOUNT, 0, 0, 4},
        {"line index", EM_LINEINDEX, 1, 0, 5},
        {"line index past the end", EM_LINEINDEX, 9, 0, -1},
        {"line of a char", EM_LINEFROMCHAR, 6, 0, 1},
        {"line of a char past the end", EM_LINEFROMCHAR, 999, 0, 3},
        {"line length of the empty line", EM_LINELENGTH, 16, 0, 0},
        {"line length counts characters", EM_LINELENGTH, 18, 0, 6},
        {"first visible line", EM_GETFIRSTVISIBLELINE, 0, 0, 0},
        {"limit before any", EM_GETLIMITTEXT, 0, 0, LRESULT(kEditDefaultLimit)},
        {"text length in bytes", WM_GETTEXTLENGTH, 0, 0, 26},
        {"not modified by its program", EM_GETMODIFY, 0, 0, 0},
        {"no undo after WM_SETTEXT", EM_CANUNDO, 0, 0, 0},
        {"multi-line wants all keys", WM_GETDLGCODE, 0, 0,
            DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS | DLGC_WANTALLKEYS},
        {"position past the end", EM_POSFROMCHAR, 999, 0, -1},
    };
    // Each case names itself in the failure message, so one bad answer does not hide the others.
    for (auto& k : cases)
        EXPECT_EQ(SendMessage(m, k.msg, k.w, k.l), k.want) << k.what;

    // Selection: clamped, the caret at the second index, -1 for the end.
    SendMessage(m, EM_SETSEL, 2, 999);
    // The end 999 is clamped to 24, the last character index, not the byte length 26.
    EXPECT_EQ(Sel(m), std::make_pair(DWORD(2), DWORD(24)));
    SendMessage(m, EM_SETSEL, 0, -1);
    EXPECT_EQ(SendMessage(m, EM_GETSEL, 0, 0), MAKELRESULT(0, 24));
    // The start and end come back ordered, 3 then 7, whichever way round they were given.
    SendMessage(m, EM_SETSEL, 7, 3);
    EXPECT_EQ(Sel(m), std::make_pair(DWORD(3), DWORD(7)));
    // Indices 3..7 cover the first line break and "tw", so the break disappears and the two lines
    // join. A wParam of 1 keeps the change undoable, which is why EM_CANUNDO answers 1 below.
    SendMessage(m, EM_REPLACESEL, 1, LPARAM("\xC3\xA9"));
    EXPECT_EQ(GetWindowText(m), "one\xC3\xA9o words\r\n\r\nlast \xE2\x82\xAC");
    EXPECT_EQ(SendMessage(m, EM_GETMODIFY, 0, 0), 1);
    EXPECT_EQ(SendMessage(m, EM_CANUNDO, 0, 0), 1);
    SendMessage(m, EM_UNDO, 0, 0);
    EXPECT_EQ(GetWindowText(m), "one\r\ntwo words\r\n\r\nlast \xE2\x82\xAC");

    // EM_GETLINE: the buffer's first word is its size; a character is never cut in two.
    char buffer[16] = {};
    *reinterpret_cast<WORD*>(buffer) = 7;
    // With room for 7 bytes, "last " takes 5 and the last character would need 3 more, so only 5
    // are copied; with 16 the full 8 bytes come back.
    EXPECT_EQ(SendMessage(m, EM_GETLINE, 3, LPARAM(buffer)), 5);
    EXPECT_EQ(std::string(buffer, 5), "last ");
    *reinterpret_cast<WORD*>(buffer) = 16;
    EXPECT_EQ(SendMessage(m, EM_GETLINE, 3, LPARAM(buffer)), 8);
    // A line past the end copies nothing and answers 0.
    EXPECT_EQ(SendMessage(m, EM_GETLINE, 9, LPARAM(buffer)), 0);
    char small[4];
    // Four bytes of room leave one for the terminator, so three characters are copied.
    EXPECT_EQ(SendMessage(m, WM_GETTEXT, sizeof small, LPARAM(small)), 3);
    EXPECT_STREQ(small, "one");

    // Margins and the formatting rectangle.
    SendMessage(m, EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN, MAKELPARAM(5, 7));
    EXPECT_EQ(SendMessage(m, EM_GETMARGINS, 0, 0), MAKELRESULT(5, 7));
    TRect r;
    SendMessage(m, EM_GETRECT, 0, LPARAM(&r));
    EXPECT_EQ(r.left, 5);
    // The right margin is measured in from the client's right edge, so the rectangle ends 7 pixels
    // short of it.
    EXPECT_EQ(r.right, GetClientRect(m).right - 7);
    const TRect set(20, 4, 100, 60);
    SendMessage(m, EM_SETRECT, 0, LPARAM(&set));
    SendMessage(m, EM_GETRECT, 0, LPARAM(&r));
    EXPECT_EQ(r, set);

    // Position and character agree both ways.
    const LRESULT p = SendMessage(m, EM_POSFROMCHAR, 7, 0);
    const LRESULT c = SendMessage(m, EM_CHARFROMPOS, 0, MAKELPARAM(GET_X_LPARAM(p) + 1, GET_Y_LPARAM(p) + 2));
    EXPECT_EQ(LOWORD(uintptr_t(c)), 7);
    EXPECT_EQ(HIWORD(uintptr_t(c)), 1);
}

TEST_F(EditTest, TabsStopEveryEightAverageCharacters)
{
    HWND m = Memo("a\tb\r\nabcdefghijklmnopqrstuvwxyz\tc");
    const int tab = 8 * reinterpret_cast<HFONT>(SendMessage(m, WM_GETFONT, 0, 0))->Metrics().aveCharWidth;
    auto x = [&](int index) { return GET_X_LPARAM(SendMessage(m, EM_POSFROMCHAR, WPARAM(index), 0)); };
    // Character 2 is the one after the tab, which starts at the first stop, one tab width from the
    // line's left.
    EXPECT_EQ(x(2) - x(0), tab);
    const int afterLong = x(31) - x(4); // the second tab stop past a long run of letters
    // Stops fall on whole tab widths, so the distance is a multiple of the tab width, and it is
    // more than the distance to the previous character because the tab itself takes space.
    EXPECT_EQ(afterLong % tab, 0);
    EXPECT_GT(afterLong, x(30) - x(4));
    // A click on the far half of a tab's space lands after it.
    const LRESULT c = SendMessage(
        m, EM_CHARFROMPOS, 0, MAKELPARAM(x(2) - 1, GET_Y_LPARAM(SendMessage(m, EM_POSFROMCHAR, 0, 0)) + 2));
    // The point is one pixel left of character 2, inside the tab's far half, so the answer rounds
    // forward to 2.
    EXPECT_EQ(LOWORD(uintptr_t(c)), 2);
}

TEST_F(EditTest, TabStopsSetInDialogUnits)
{
    HWND m = Memo("a\tb\tc\td");
    const int ave = reinterpret_cast<HFONT>(SendMessage(m, WM_GETFONT, 0, 0))->Metrics().aveCharWidth;
    auto x = [&](int index) { return GET_X_LPARAM(SendMessage(m, EM_POSFROMCHAR, WPARAM(index), 0)); };
    auto set = [&](std::vector<int> stops) {
        return SendMessage(m, EM_SETTABSTOPS, stops.size(), reinterpret_cast<LPARAM>(stops.data()));
    };
    const int left = x(0);
    // One value: a stop every that many quarters of an average character.
    EXPECT_EQ(set({16}), 1);
    EXPECT_EQ(x(2) - left, 4 * ave);
    EXPECT_EQ(x(4) - left, 8 * ave);
    // Several: at each, then every 32 past the last.
    EXPECT_EQ(set({12, 40}), 1);
    EXPECT_EQ(x(2) - left, 3 * ave);
    EXPECT_EQ(x(4) - left, 10 * ave);
    EXPECT_EQ(x(6) - left, 16 * ave);
    // Out of order: refused, the stops stay.
    EXPECT_EQ(set({40, 12}), 0);
    EXPECT_EQ(x(2) - left, 3 * ave);
    // None: back to every eight characters. A single-line edit has no tab stops to set.
    EXPECT_EQ(SendMessage(m, EM_SETTABSTOPS, 0, 0), 1);
    EXPECT_EQ(x(2) - left, 8 * ave);
    int one = 16;
    // A single-line edit has no tab stops to set, so it refuses even a valid list with 0.
    EXPECT_EQ(SendMessage(Edit(), EM_SETTABSTOPS, 1, reinterpret_cast<LPARAM>(&one)), 0);
}

TEST_F(EditTest, PrintsIntoAGivenDC)
{
    HWND e = Edit(ES_AUTOHSCROLL, "WWWW");
    const TRect inWindow = GetClientRectInWindow(e);
    for (UINT msg : {UINT(WM_PRINTCLIENT), UINT(WM_PRINT)}) {
        Bitmap bmp(220, 40, PixelFormat::Bgra32);
        DC dc(&bmp);
        // The lime fill marks every pixel the edit does not paint, so untouched areas can be told
        // from drawn ones.
        dc.FillRect(TRect(0, 0, 220, 40), clLime);
        SendMessage(e, msg, reinterpret_cast<WPARAM>(&dc), 0x4 /* PRF_CLIENT */);
        // WM_PRINTCLIENT draws the client at the DC's origin, while WM_PRINT places it where it
        // lies within the window, past the frame.
        const TPoint origin = msg == WM_PRINT ? inWindow.TopLeft() : TPoint(0, 0);
        // The background of the client area and the text's ink, where the client lies in the DC.
        EXPECT_EQ(bmp.GetPixel(origin.x + 150, origin.y + 5), ColorToRGB(clWindow)) << msg;
        int ink = 0;
        for (int y = 0; y < 15; ++y)
            for (int x = 0; x < 40; ++x) {
                const uint32_t c = uint32_t(bmp.GetPixel(origin.x + x, origin.y + y));
                ink += (c & 0xFF) < 0x60 && ((c >> 8) & 0xFF) < 0x60
                    && ((c >> 16) & 0xFF) < 0x60; // dark text
            }
        EXPECT_GT(ink, 5) << msg;
        if (msg == WM_PRINT) {
            // Only PRF_CLIENT was asked for, so the frame's corner keeps the lime fill.
            EXPECT_EQ(bmp.GetPixel(0, 0), ColorToRGB(clLime)) << "the frame is not asked for";
        }
    }
}

TEST_F(EditTest, NotificationsOfChangesFocusAndLimit)
{
    HWND e = Edit();
    HWND m = Memo();
    notes.clear();
    SetWindowText(e, "abc");
    SetWindowText(m, "abc");
    // A single-line edit reports text set by its program, a multi-line one does not.
    EXPECT_EQ(Codes(), (std::vector<WORD> {EN_UPDATE, EN_CHANGE}));

    notes.clear();
    Focus(e);
    screen.TypeText("x");
    Focus(m);
    // The codes come from both edits in order: the first gains focus and changes by the typed "x",
    // then loses focus to the second.
    EXPECT_EQ(Codes(), (std::vector<WORD> {EN_SETFOCUS, EN_UPDATE, EN_CHANGE, EN_KILLFOCUS, EN_SETFOCUS}));

    SendMessage(e, EM_LIMITTEXT, 5, 0);
    EXPECT_EQ(SendMessage(e, EM_GETLIMITTEXT, 0, 0), 5);
    SendMessage(e, EM_SETSEL, 4, 4);
    notes.clear();
    SendMessage(e, EM_REPLACESEL, 0, LPARAM("12345"));
    // The text was "xabc", 4 of the 5 allowed, so only "1" of the inserted "12345" fits.
    EXPECT_EQ(GetWindowText(e), "xabc1"); // cut to the limit (the caret was at the start)
    EXPECT_EQ(Codes().front(), EN_MAXTEXT);
    notes.clear();
    SendMessage(e, WM_CHAR, 'z', 0);
    // At the limit a typed character is refused, and the only notice is EN_MAXTEXT.
    EXPECT_EQ(Codes(), (std::vector<WORD> {EN_MAXTEXT}));
    EXPECT_EQ(GetWindowText(e), "xabc1");
    SendMessage(e, EM_LIMITTEXT, 0, 0);
    // A limit of 0 means the largest limit, not an empty one.
    EXPECT_EQ(size_t(SendMessage(e, EM_GETLIMITTEXT, 0, 0)), kEditMaxLimit);
}

TEST_F(EditTest, KeyboardMovesSelectsAndEdits)
{
    HWND e = Edit();
    Focus(e);
    screen.TypeText("hello big world");
    EXPECT_EQ(GetWindowText(e), "hello big world");
    EXPECT_EQ(Sel(e), std::make_pair(DWORD(15), DWORD(15)));

    screen.KeyDown(VK_CONTROL);
    // From the end, 15, Ctrl+Left goes to 10, the start of "world"; with Shift held it then
    // selects back to 6.
    screen.KeyPress(VK_LEFT); // to "world"
    screen.KeyDown(VK_SHIFT);
    screen.KeyPress(VK_LEFT); // select "big "
    screen.KeyUp(VK_SHIFT);
    screen.KeyUp(VK_CONTROL);
    EXPECT_EQ(Sel(e), std::make_pair(DWORD(6), DWORD(10)));
    screen.KeyPress(VK_BACK);
    EXPECT_EQ(GetWindowText(e), "hello world");
    // Backspace left the caret at 6, so Shift+Home selects 0..6 with the anchor at 6.
    Chord(VK_SHIFT, VK_HOME);
    EXPECT_EQ(Sel(e), std::make_pair(DWORD(0), DWORD(6)));
    screen.KeyPress(VK_END);
    // Two Shift+Left from 11 select "ld", 9..11, which Delete removes.
    Chord(VK_SHIFT, VK_LEFT);
    Chord(VK_SHIFT, VK_LEFT);
    screen.KeyPress(VK_DELETE);
    EXPECT_EQ(GetWindowText(e), "hello wor");
    Chord(VK_CONTROL, 'Z');
    EXPECT_EQ(GetWindowText(e), "hello world");
    Chord(VK_CONTROL, 'A');
    EXPECT_EQ(Sel(e), std::make_pair(DWORD(0), DWORD(11)));
    // Left with a selection collapses it to its start instead of moving one character further.
    screen.KeyPress(VK_LEFT); // collapses to the start
    EXPECT_EQ(Sel(e), std::make_pair(DWORD(0), DWORD(0)));

    // Styles that filter what is typed.
    const struct {
        DWORD style;
        const char* typed;
        const char* want;
    } filters[] = {
        {ES_NUMBER, "a1b2", "12"},
        {ES_UPPERCASE, "Mixed \xC3\xA9", "MIXED \xC3\x89"},
        {ES_LOWERCASE, "MiXeD", "mixed"},
        {ES_READONLY, "nothing", ""},
    };
    for (auto& f : filters) {
        HWND x = Edit(ES_AUTOHSCROLL | f.style);
        Focus(x);
        screen.TypeText(f.typed);
        EXPECT_EQ(GetWindowText(x), f.want) << f.typed;
        DestroyWindow(x);
    }
}

TEST_F(EditTest, MemoKeysWorkAcrossLines)
{
    HWND m = Memo();
    Focus(m);
    screen.TypeText("first");
    screen.KeyPress(VK_RETURN);
    screen.TypeText("second line");
    EXPECT_EQ(GetWindowText(m), "first\r\nsecond line");
    EXPECT_EQ(SendMessage(m, EM_GETLINECOUNT, 0, 0), 2);
    screen.KeyPress(VK_UP);
    // A wParam of -1 asks for the line holding the caret.
    EXPECT_EQ(SendMessage(m, EM_LINEFROMCHAR, WPARAM(-1), 0), 0);
    screen.KeyPress(VK_END);
    screen.KeyPress(VK_RIGHT); // over the break in one step
    EXPECT_EQ(Sel(m), std::make_pair(DWORD(7), DWORD(7)));
    screen.KeyPress(VK_BACK); // the break goes as a whole
    EXPECT_EQ(GetWindowText(m), "firstsecond line");
    Chord(VK_CONTROL, VK_END);
    // The joined text is 16 characters, so Ctrl+End puts the caret at 16.
    EXPECT_EQ(Sel(m).second, 16u);
}

TEST_F(EditTest, ClipboardByKeysAndMessages)
{
    HWND e = Edit(ES_AUTOHSCROLL, "copy \xF0\x9F\x98\x80 me");
    Focus(e);
    // Indices count characters, so 5..6 selects the whole four-byte character and the clipboard
    // gets all four bytes.
    SendMessage(e, EM_SETSEL, 5, 6);
    Chord(VK_CONTROL, 'C');
    EXPECT_EQ(GetClipboardText(), "\xF0\x9F\x98\x80");
    screen.KeyPress(VK_END);
    Chord(VK_CONTROL, 'V');
    EXPECT_EQ(GetWindowText(e), "copy \xF0\x9F\x98\x80 me\xF0\x9F\x98\x80");
    SendMessage(e, EM_SETSEL, 0, 5);
    Chord(VK_SHIFT, VK_DELETE); // cut
    EXPECT_EQ(GetClipboardText(), "copy ");
    EXPECT_EQ(GetWindowText(e), "\xF0\x9F\x98\x80 me\xF0\x9F\x98\x80");
    // After the cut the caret sits at 0, so the paste puts "copy " back at the start.
    Chord(VK_SHIFT, VK_INSERT); // paste
    EXPECT_EQ(GetWindowText(e), "copy \xF0\x9F\x98\x80 me\xF0\x9F\x98\x80");
    SendMessage(e, EM_SETSEL, 0, 4);
    SendMessage(e, WM_CLEAR, 0, 0);
    EXPECT_EQ(GetWindowText(e), " \xF0\x9F\x98\x80 me\xF0\x9F\x98\x80");
    // WM_UNDO reverses the WM_CLEAR just done, restoring the 4 removed characters.
    SendMessage(e, WM_UNDO, 0, 0);
    EXPECT_EQ(GetWindowText(e), "copy \xF0\x9F\x98\x80 me\xF0\x9F\x98\x80");

    // A single-line edit pastes the first line; a password is never copied out.
    SetClipboardText("line one\r\nline two");
    SetWindowText(e, "");
    SendMessage(e, WM_PASTE, 0, 0);
    // Of the two-line clipboard text, the single-line edit takes only up to the first break.
    EXPECT_EQ(GetWindowText(e), "line one");
    SendMessage(e, EM_SETPASSWORDCHAR, '*', 0);
    SendMessage(e, EM_SETSEL, 0, -1);
    SendMessage(e, WM_COPY, 0, 0);
    SendMessage(e, WM_CUT, 0, 0);
    // With a password character set, copy and cut do nothing: the clipboard keeps its earlier text
    // and the edit keeps its own.
    EXPECT_EQ(GetClipboardText(), "line one\r\nline two");
    EXPECT_EQ(GetWindowText(e), "line one");
    EXPECT_TRUE(GetWindowLong(e, GWL_STYLE) & ES_PASSWORD);
}

TEST_F(EditTest, MouseClickDragDoubleClickShiftClick)
{
    HWND m = Memo("alpha beta gamma\r\nsecond line here");
    const int xBeta = GET_X_LPARAM(SendMessage(m, EM_POSFROMCHAR, 6, 0));
    const int xGamma = GET_X_LPARAM(SendMessage(m, EM_POSFROMCHAR, 11, 0));
    screen.Click(LinePoint(m, 0, xBeta));
    EXPECT_EQ(GetFocus(), m);
    EXPECT_EQ(Sel(m), std::make_pair(DWORD(6), DWORD(6)));
    // Waiting past the double-click time makes the drag's press a fresh click, not a second one.
    PumpFor(GetDoubleClickTime() + 1); // the next press is not a double click
    screen.Drag(LinePoint(m, 0, xBeta), LinePoint(m, 1, 1));
    EXPECT_EQ(Sel(m), std::make_pair(DWORD(6), DWORD(18)));
    EXPECT_EQ(GetCapture(), nullptr);
    PumpFor(GetDoubleClickTime() + 1);
    screen.Click(LinePoint(m, 0, xBeta));
    screen.KeyDown(VK_SHIFT);
    screen.Click(LinePoint(m, 0, xGamma));
    screen.KeyUp(VK_SHIFT);
    // Shift+click extends from the anchor at 6 to the clicked character 11.
    EXPECT_EQ(Sel(m), std::make_pair(DWORD(6), DWORD(11)));
    screen.DoubleClick(LinePoint(m, 1, 3));
    // A double click selects the word under the point along with its trailing blank, 18..25.
    EXPECT_EQ(Sel(m), std::make_pair(DWORD(18), DWORD(25))); // "second " with its blank
}

TEST_F(EditTest, ScrollBarsAndLineScrollKeepInStep)
{
    // Each line ends in a break, so there are 101 lines, 0..100, and the scroll range's maximum is
    // 100.
    std::string text;
    for (int i = 0; i < 100; ++i)
        text += "line " + std::to_string(i) + "\r\n";
    HWND m = Memo(text);
    SCROLLINFO si;
    si.fMask = SIF_ALL;
    ASSERT_TRUE(GetScrollInfo(m, SB_VERT, si));
    EXPECT_EQ(si.nMax, 100);
    const int page = int(si.nPage);
    EXPECT_GT(page, 3);

    const struct {
        int code;
        int want;
    } steps[] = {
        {SB_LINEDOWN, 1},
        {SB_PAGEDOWN, page},
        {SB_LINEUP, page - 1},
        {SB_BOTTOM, 101 - page},
        {SB_LINEDOWN, 101 - page}, // no further than the last page
        {SB_TOP, 0},
        {SB_LINEUP, 0},
    };
    for (auto& s : steps) {
        notes.clear();
        SendMessage(m, WM_VSCROLL, WPARAM(s.code), 0);
        EXPECT_EQ(SendMessage(m, EM_GETFIRSTVISIBLELINE, 0, 0), s.want) << s.code;
        EXPECT_EQ(GetScrollPos(m, SB_VERT), s.want) << s.code;
    }
    SendMessage(m, WM_VSCROLL, SB_LINEDOWN, 0);
    EXPECT_EQ(Codes(), (std::vector<WORD> {EN_VSCROLL}));

    // The loop ended at 0 and the SB_LINEDOWN above moved to 1, so 10 more gives 11.
    EXPECT_EQ(SendMessage(m, EM_LINESCROLL, 0, 10), 1);
    EXPECT_EQ(SendMessage(m, EM_GETFIRSTVISIBLELINE, 0, 0), 11);
    SendMessage(m, EM_LINESCROLL, 0, -1000);
    EXPECT_EQ(SendMessage(m, EM_GETFIRSTVISIBLELINE, 0, 0), 0);
    // Amounts far out of range are clamped, not added up into an overflow.
    SendMessage(m, EM_LINESCROLL, WPARAM(INTPTR_MAX), INTPTR_MAX);
    // Unlike the scroll bar, EM_LINESCROLL can bring the last line, 100, to the top.
    EXPECT_EQ(SendMessage(m, EM_GETFIRSTVISIBLELINE, 0, 0), 100);
    SendMessage(m, EM_LINESCROLL, WPARAM(INTPTR_MIN), INTPTR_MIN);
    EXPECT_EQ(SendMessage(m, EM_GETFIRSTVISIBLELINE, 0, 0), 0);

    // The caret keeps itself in view: typing at the end scrolls there.
    Focus(m);
    Chord(VK_CONTROL, VK_END);
    // Ctrl+End moves the caret to the last line, and the view scrolls so that line is on the last
    // page, with the scroll bar following.
    EXPECT_EQ(SendMessage(m, EM_GETFIRSTVISIBLELINE, 0, 0), 101 - page);
    EXPECT_EQ(GetScrollPos(m, SB_VERT), 101 - page);
    SendMessage(m, EM_SETSEL, 0, 0);
    SendMessage(m, EM_SCROLLCARET, 0, 0);
    EXPECT_EQ(SendMessage(m, EM_GETFIRSTVISIBLELINE, 0, 0), 0);
}

TEST_F(EditTest, PlainLookTextSelectionCaretAndReadOnly)
{
    HWND e = Edit(ES_AUTOHSCROLL, "MMMM");
    auto darkIn = [&](HWND h, TRect r) {
        int n = 0;
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x)
                n += (ColorToRGB(Pixel(h, {x, y})) & 0xFF) < 0x60;
        return n;
    };
    const TRect text(1, 1, 40, 16);
    EXPECT_EQ(Pixel(e, {150, 8}), ColorToRGB(clWindow));
    EXPECT_GT(darkIn(e, text), 10);

    // Selected text shows in the highlight colour only while focused.
    SendMessage(e, EM_SETSEL, 0, -1);
    EXPECT_EQ(Pixel(e, {2, 3}), ColorToRGB(clWindow));
    Focus(e);
    // The same pixel changes from the window colour to the highlight only once the edit has focus.
    EXPECT_EQ(Pixel(e, {2, 3}), ColorToRGB(clHighlight));

    // The caret blinks on its timer while focused.
    SendMessage(e, EM_SETSEL, 4, 4);
    // All "M"s are the same width, so character 3's start plus its width gives the caret's place
    // after the fourth letter, index 4.
    const int caretX = GET_X_LPARAM(SendMessage(e, EM_POSFROMCHAR, 3, 0))
        + (GET_X_LPARAM(SendMessage(e, EM_POSFROMCHAR, 3, 0))
            - GET_X_LPARAM(SendMessage(e, EM_POSFROMCHAR, 2, 0)));
    const TColor on = Pixel(e, {caretX, 8});
    // After 600 ms of pumping, the caret has blinked off and the pixel shows the background.
    PumpFor(600);
    const TColor off = Pixel(e, {caretX, 8});
    EXPECT_NE(on, off);
    EXPECT_EQ(off, ColorToRGB(clWindow));

    // Read-only: the static colour message and its face.
    SendMessage(e, EM_SETREADONLY, 1, 0);
    notes.clear();
    EXPECT_EQ(Pixel(e, {150, 8}), ColorToRGB(clBtnFace));
    EXPECT_GT(Count(WM_CTLCOLORSTATIC), 0u);
    // The parent answers WM_CTLCOLORSTATIC with a green brush, and the repaint must use it instead
    // of the face colour.
    answer = [](UINT m, WPARAM, LPARAM) -> std::optional<LRESULT> {
        return m == WM_CTLCOLORSTATIC ? std::optional<LRESULT>(BrushResult(TColor(0x00FF00))) : std::nullopt;
    };
    InvalidateRect(e, nullptr, true);
    EXPECT_EQ(Pixel(e, {150, 8}), TColor(0x00FF00));
}

TEST_F(EditTest, HookedProcedureSeesEverythingAndGivesBack)
{
    HWND e = Edit();
    std::vector<UINT> seen;
    WNDPROC previous;
    // The hook records each message and passes it on, so the edit behaves the same while it is
    // watched.
    previous = SetWindowProc(e, [&](HWND h, UINT m, WPARAM w, LPARAM l) {
        seen.push_back(m);
        return CallWindowProc(previous, h, m, w, l);
    });
    Focus(e);
    screen.TypeText("ab");
    SendMessage(e, EM_SETSEL, 0, 1);
    EXPECT_EQ(GetWindowText(e), "ab");
    for (UINT m : {UINT(WM_SETFOCUS), UINT(WM_CHAR), UINT(EM_SETSEL), UINT(WM_GETTEXT), UINT(WM_PAINT)})
        EXPECT_NE(std::find(seen.begin(), seen.end(), m), seen.end()) << m;
    // Putting the previous procedure back removes the hook: nothing more is recorded.
    SetWindowProc(e, previous);
    seen.clear();
    screen.TypeText("c");
    EXPECT_TRUE(seen.empty());
    // The selection 0..1 from above is still set, so typing "c" replaces "a".
    EXPECT_EQ(GetWindowText(e), "cb");
}

} // namespace
} // namespace zp::test
