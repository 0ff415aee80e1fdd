// The BUTTON control: check states and their messages, the mouse with capture, Space and the
// radio group's arrows, notifications, owner drawing, the plain look, and a hooked procedure.

#include "ComCtlFixture.h"

#include "platform/comctl/Button.h"
#include "platform/gdi/Bitmap.h"

namespace zp::test {
namespace {

// Adds button helpers to the shared control fixture: creating a button, reading its state and
// check through messages, counting clicks, and measuring colours on screen.
class ButtonClassTest : public ComCtlTest {
protected:
    // The defaults give a 100 by 20 button at (10,10) with id 100; extra is ORed into the type, so
    // styles such as WS_GROUP or BS_NOTIFY travel with it.
    HWND Button(DWORD type, TRect r = TRect(10, 10, 110, 30), std::string_view text = "Button", int id = 100,
        DWORD extra = 0)
    {
        return Create(WC_BUTTON, type | extra, r, text, 0, id);
    }
    // The result packs the check value with flags such as BST_PUSHED, BST_FOCUS and BST_HOT, so
    // callers mask what they test.
    UINT State(HWND b) { return UINT(SendMessage(b, BM_GETSTATE, 0, 0)); }
    UINT Check(HWND b) { return UINT(SendMessage(b, BM_GETCHECK, 0, 0)); }
    // Counts BN_CLICKED codes among all WM_COMMAND notes since the last clear, from any button.
    size_t Clicks() const
    {
        size_t n = 0;
        for (WORD c : Codes())
            n += c == BN_CLICKED;
        return n;
    }
    // Pixels of a control's client rectangle r near the colour (text is smoothed).
    int CountColour(HWND c, TRect r, TColor colour, int tolerance = 60)
    {
        // One capture of the whole screen is taken first; each client point is then mapped to
        // screen coordinates to read it.
        const Bitmap shot = screen.Capture();
        const uint32_t want = uint32_t(ColorToRGB(colour));
        int n = 0;
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x) {
                const TPoint p = At(c, TPoint(x, y));
                const uint32_t got = uint32_t(shot.GetPixel(p.x, p.y));
                // The distance is the sum of the absolute differences of three 8-bit channels, so
                // the default 60 allows, for example, a 20-step shift in each.
                int d = 0;
                for (int k = 0; k < 24; k += 8)
                    d += std::abs(int((got >> k) & 0xFF) - int((want >> k) & 0xFF));
                n += d <= tolerance;
            }
        return n;
    }
};

TEST_F(ButtonClassTest, CheckMessagesByType)
{
    const struct {
        const char* what;
        DWORD type;
        WPARAM set;
        UINT want;
        LRESULT dlgCode;
    } cases[] = {
        {"push button has no check", BS_PUSHBUTTON, BST_CHECKED, BST_UNCHECKED,
            DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON},
        {"default push button", BS_DEFPUSHBUTTON, BST_CHECKED, BST_UNCHECKED,
            DLGC_BUTTON | DLGC_DEFPUSHBUTTON},
        {"check box", BS_CHECKBOX, BST_CHECKED, BST_CHECKED, DLGC_BUTTON},
        {"two states: indeterminate clamps to checked", BS_AUTOCHECKBOX, BST_INDETERMINATE, BST_CHECKED,
            DLGC_BUTTON},
        {"three states", BS_3STATE, BST_INDETERMINATE, BST_INDETERMINATE, DLGC_BUTTON},
        {"a bad value clamps", BS_AUTO3STATE, 77, BST_INDETERMINATE, DLGC_BUTTON},
        {"radio button", BS_RADIOBUTTON, BST_CHECKED, BST_CHECKED, DLGC_BUTTON | DLGC_RADIOBUTTON},
        {"group box", BS_GROUPBOX, BST_CHECKED, BST_UNCHECKED, DLGC_STATIC},
        {"owner draw", BS_OWNERDRAW, BST_CHECKED, BST_UNCHECKED, DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON},
    };
    // Each type goes through the same round: set the check, read it back two ways, ask the dialog
    // code, then push and release.
    for (auto& c : cases) {
        HWND b = Button(c.type);
        SendMessage(b, BM_SETCHECK, c.set, 0);
        EXPECT_EQ(Check(b), c.want) << c.what;
        // The low two bits of the state carry the check value.
        EXPECT_EQ(State(b) & 3u, c.want) << c.what;
        EXPECT_EQ(SendMessage(b, WM_GETDLGCODE, 0, 0), c.dlgCode) << c.what;
        // BM_SETSTATE toggles only the pushed flag, whatever the type.
        SendMessage(b, BM_SETSTATE, 1, 0);
        EXPECT_TRUE(State(b) & BST_PUSHED) << c.what;
        SendMessage(b, BM_SETSTATE, 0, 0);
        EXPECT_FALSE(State(b) & BST_PUSHED) << c.what;
        DestroyWindow(b);
    }
    HWND b = Button(BS_PUSHBUTTON);
    SendMessage(b, BM_SETSTYLE, BS_AUTOCHECKBOX, 1); // the type changes, the window styles stay
    EXPECT_EQ(GetWindowLong(b, GWL_STYLE) & BS_TYPEMASK, LONG_PTR(BS_AUTOCHECKBOX));
    EXPECT_TRUE(GetWindowLong(b, GWL_STYLE) & WS_CHILD);
    HANDLE img = reinterpret_cast<HANDLE>(0x1234);
    // BM_SETIMAGE returns the previous image, null on a fresh button, and BM_GETIMAGE hands back
    // the stored one.
    EXPECT_EQ(SendMessage(b, BM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(img)), 0);
    EXPECT_EQ(SendMessage(b, BM_GETIMAGE, IMAGE_BITMAP, 0), reinterpret_cast<LRESULT>(img));
    EXPECT_EQ(SendMessage(b, BM_SETIMAGE, 9, 0), 0); // no such kind
}

TEST_F(ButtonClassTest, ClickOnlyWhenReleasedInside)
{
    HWND b = Button(BS_AUTOCHECKBOX);
    // 'in' lies inside the 100-wide button; 'out' lies 50 pixels past its right edge.
    const TPoint in = At(b, TPoint(50, 10)), out = At(b, TPoint(150, 10));
    // Pressing captures the mouse and takes the focus, so the button keeps seeing the pointer
    // after it leaves.
    screen.Press(in);
    EXPECT_EQ(GetCapture(), b);
    EXPECT_EQ(GetFocus(), b);
    EXPECT_TRUE(State(b) & BST_PUSHED);
    screen.MoveTo(out);
    EXPECT_FALSE(State(b) & BST_PUSHED); // off the button: drawn raised
    screen.MoveTo(in);
    EXPECT_TRUE(State(b) & BST_PUSHED);
    // Releasing inside while captured gives one click, flips the auto check box to checked and
    // ends the capture.
    screen.Release(in);
    EXPECT_EQ(Clicks(), 1u);
    EXPECT_EQ(Check(b), BST_CHECKED);
    EXPECT_EQ(GetCapture(), nullptr);

    // The second press is let go outside: the pushed look goes, no click comes, and the check
    // stays.
    screen.Press(in);
    screen.Release(out); // let go outside: no click
    EXPECT_EQ(Clicks(), 1u);
    EXPECT_EQ(Check(b), BST_CHECKED);
    EXPECT_FALSE(State(b) & BST_PUSHED);

    // An auto three-state box steps unchecked, checked, indeterminate, then back to unchecked, one
    // step per click.
    HWND three = Button(BS_AUTO3STATE, TRect(10, 40, 110, 60));
    std::vector<UINT> seen;
    for (int i = 0; i < 3; ++i) {
        screen.Click(At(three, TPoint(5, 10)));
        seen.push_back(Check(three));
    }
    EXPECT_EQ(seen, std::vector<UINT>({BST_CHECKED, BST_INDETERMINATE, BST_UNCHECKED}));

    // A manual check box still sends a click but leaves its check to the parent; clicks total 1 +
    // 3 + 1 = 5.
    HWND manual = Button(BS_CHECKBOX, TRect(10, 70, 110, 90));
    screen.Click(At(manual, TPoint(5, 10)));
    EXPECT_EQ(Check(manual), BST_UNCHECKED); // the parent decides
    EXPECT_EQ(Clicks(), 5u);
}

TEST_F(ButtonClassTest, AutoRadioGroupAndArrows)
{
    // A group runs in z-order (top first) from a WS_GROUP sibling to the next; a new window goes
    // on top, so the last made is first.
    HWND other = Button(BS_AUTORADIOBUTTON, TRect(10, 80, 110, 100), "Other", 4, WS_GROUP);
    HWND r3 = Button(BS_AUTORADIOBUTTON, TRect(10, 50, 110, 70), "Three", 3);
    HWND r2 = Button(BS_AUTORADIOBUTTON, TRect(10, 30, 110, 50), "Two", 2);
    // r1 is made last with WS_GROUP, so it sits on top and opens the group r1, r2, r3, which ends
    // at 'other' and its own WS_GROUP.
    HWND r1 = Button(BS_AUTORADIOBUTTON, TRect(10, 10, 110, 30), "One", 1, WS_GROUP);
    // 'other' is checked first to show that clicks in r1's group leave it alone.
    SendMessage(other, BM_SETCHECK, BST_CHECKED, 0);
    screen.Click(At(r1, TPoint(5, 10)));
    // Clicking r2 unchecks r1, which is in the same group.
    screen.Click(At(r2, TPoint(5, 10)));
    EXPECT_EQ(Check(r1), BST_UNCHECKED);
    EXPECT_EQ(Check(r2), BST_CHECKED);
    EXPECT_EQ(Check(other), BST_CHECKED); // another group
    EXPECT_TRUE(GetWindowLong(r2, GWL_STYLE) & WS_TABSTOP); // the checked one is the tab stop
    EXPECT_FALSE(GetWindowLong(r1, GWL_STYLE) & WS_TABSTOP);

    // Clearing the notes leaves only those the arrow key causes.
    notes.clear();
    // Down moves the focus to the next radio in the group and checks it, sending one BN_CLICKED
    // with r3's id 3.
    screen.KeyPress(VK_DOWN);
    EXPECT_EQ(GetFocus(), r3);
    EXPECT_EQ(Check(r3), BST_CHECKED);
    EXPECT_EQ(Check(r2), BST_UNCHECKED);
    ASSERT_EQ(Codes(), std::vector<WORD>({BN_CLICKED}));
    for (auto& n : notes)
        if (n.msg == WM_COMMAND) {
            EXPECT_EQ(n.Id(), 3);
        }
    // Right from the last radio wraps to the first; Up from the first wraps back to the last,
    // never leaving for 'other'.
    screen.KeyPress(VK_RIGHT); // round to the first
    EXPECT_EQ(GetFocus(), r1);
    screen.KeyPress(VK_UP);
    EXPECT_EQ(GetFocus(), r3);
    EXPECT_EQ(Check(other), BST_CHECKED);
}

TEST_F(ButtonClassTest, SpaceAndNotifications)
{
    // Only b has BS_NOTIFY, so only b sends focus and double-click codes.
    HWND b = Button(BS_PUSHBUTTON, TRect(10, 10, 110, 30), "Go", 100, BS_NOTIFY);
    HWND plain = Button(BS_PUSHBUTTON, TRect(10, 40, 110, 60), "Plain", 101);
    SetFocus(b);
    // Space down only pushes the button; the click waits for key up.
    screen.KeyDown(VK_SPACE);
    EXPECT_TRUE(State(b) & BST_PUSHED);
    EXPECT_TRUE(State(b) & BST_FOCUS);
    EXPECT_EQ(Clicks(), 0u);
    screen.KeyUp(VK_SPACE);
    EXPECT_EQ(Clicks(), 1u);

    // Losing the focus while Space is held drops the pushed state, so the later key up clicks
    // nothing.
    screen.KeyDown(VK_SPACE);
    SetFocus(plain); // the focus leaves while Space is down: no click
    screen.KeyUp(VK_SPACE);
    EXPECT_EQ(Clicks(), 1u);
    EXPECT_FALSE(State(b) & BST_PUSHED);

    notes.clear();
    // The double click on b yields the focus, the click and the double-click codes, in that order.
    screen.DoubleClick(At(b, TPoint(20, 10)));
    EXPECT_EQ(Codes(), std::vector<WORD>({BN_SETFOCUS, BN_CLICKED, BN_DBLCLK}));
    notes.clear();
    // Without BS_NOTIFY the second press counts as another click; the BN_KILLFOCUS comes from b,
    // which has BS_NOTIFY and loses the focus.
    screen.DoubleClick(At(plain, TPoint(20, 10))); // without BS_NOTIFY: two clicks
    EXPECT_EQ(Codes(), std::vector<WORD>({BN_KILLFOCUS, BN_CLICKED, BN_CLICKED}));

    // The double click left the pointer over 'plain', so it is hot; y 100 lies below its 20-pixel
    // height and clears that.
    EXPECT_TRUE(State(plain) & BST_HOT); // the pointer is over it
    screen.MoveTo(At(plain, TPoint(30, 100)));
    EXPECT_FALSE(State(plain) & BST_HOT);
    screen.MoveTo(At(plain, TPoint(30, 5)));
    EXPECT_TRUE(State(plain) & BST_HOT);

    EnableWindow(plain, false);
    SendMessage(plain, BM_CLICK, 0, 0);
    // b is already enabled; the BM_CLICK after the clear sends exactly one BN_CLICKED.
    EnableWindow(b, true);
    notes.clear();
    SendMessage(b, BM_CLICK, 0, 0);
    EXPECT_EQ(Codes(), std::vector<WORD>({BN_CLICKED}));
}

TEST_F(ButtonClassTest, OwnerDrawAsksTheParent)
{
    std::vector<DRAWITEMSTRUCT> draws;
    // The parent records each WM_DRAWITEM and fills the item rectangle red while selected, lime
    // otherwise.
    answer = [&](UINT m, WPARAM, LPARAM l) -> std::optional<LRESULT> {
        if (m != WM_DRAWITEM)
            return std::nullopt;
        auto* dis = reinterpret_cast<DRAWITEMSTRUCT*>(l);
        draws.push_back(*dis);
        dis->hDC->FillRect(dis->rcItem, (dis->itemState & ODS_SELECTED) ? clRed : clLime);
        return 1;
    };
    // The shown button is painted through the parent as it is created, so lime is on screen before
    // any input.
    HWND b = Button(BS_OWNERDRAW, TRect(10, 10, 110, 30), "", 7);
    EXPECT_EQ(Pixel(b, TPoint(50, 10)), ColorToRGB(clLime));
    ASSERT_FALSE(draws.empty());
    EXPECT_EQ(draws.back().CtlType, UINT(ODT_BUTTON));
    EXPECT_EQ(draws.back().CtlID, 7u);
    EXPECT_EQ(draws.back().hwndItem, b);
    // rcItem is the client rectangle: 100 by 20 from the origin.
    EXPECT_EQ(draws.back().rcItem, TRect(0, 0, 100, 20));
    // Pressing selects and focuses the button, and the redraw the parent gets paints red.
    screen.Press(At(b, TPoint(50, 10)));
    EXPECT_EQ(Pixel(b, TPoint(50, 10)), ColorToRGB(clRed));
    EXPECT_TRUE(draws.back().itemState & ODS_SELECTED);
    EXPECT_TRUE(draws.back().itemState & ODS_FOCUS);
    screen.Release(At(b, TPoint(50, 10)));
}

TEST_F(ButtonClassTest, PlainLookOfEachKind)
{
    HWND push = Button(BS_PUSHBUTTON, TRect(10, 10, 110, 35), "");
    HWND def = Button(BS_DEFPUSHBUTTON, TRect(120, 10, 220, 35), "");
    HWND check = Button(BS_AUTOCHECKBOX, TRect(10, 50, 110, 70), "");
    HWND radio = Button(BS_AUTORADIOBUTTON, TRect(120, 50, 220, 70), "", 101, WS_GROUP);
    HWND group = Button(BS_GROUPBOX, TRect(10, 100, 210, 200), "");
    // Paints the pending updates before any pixel is read.
    ProcessMessages();

    // Push buttons: a raised face, the default one inside a dark outline; pressed: sunken.
    EXPECT_EQ(Pixel(push, TPoint(50, 12)), ColorToRGB(clBtnFace));
    // The point (1,1) lies in the highlight edge of the raised face.
    EXPECT_EQ(Pixel(push, TPoint(1, 1)), ColorToRGB(clBtnHighlight));
    // The default button's outermost pixel is the window-frame outline.
    EXPECT_EQ(Pixel(def, TPoint(0, 0)), ColorToRGB(SystemColor(COLOR_WINDOWFRAME)));
    // Pushing redraws the corner in the shadow colour: the sunken look.
    SendMessage(push, BM_SETSTATE, 1, 0);
    EXPECT_EQ(Pixel(push, TPoint(0, 0)), ColorToRGB(clBtnShadow));

    // Check box and radio button: the box on the left, white inside, a mark when checked.
    const TPoint markCheck(5, 3 + 7), dotRadio(6, 3 + 5);
    // markCheck and dotRadio lie inside the box and the dot; unchecked they show the window
    // colour, checked the text colour.
    EXPECT_EQ(Pixel(check, markCheck), ColorToRGB(clWindow));
    EXPECT_EQ(Pixel(radio, dotRadio), ColorToRGB(clWindow));
    SendMessage(check, BM_SETCHECK, BST_CHECKED, 0);
    SendMessage(radio, BM_SETCHECK, BST_CHECKED, 0);
    EXPECT_EQ(Pixel(check, markCheck), ColorToRGB(clWindowText));
    EXPECT_EQ(Pixel(radio, dotRadio), ColorToRGB(clWindowText));
    SendMessage(check, BM_SETCHECK, BST_UNCHECKED, 0);
    // With BS_LEFTTEXT the box sits at the right: white near x 93, plain face at x 7.
    SendMessage(check, BM_SETSTYLE, BS_AUTOCHECKBOX | BS_LEFTTEXT, 1); // the box moves right
    EXPECT_EQ(Pixel(check, TPoint(100 - 7, 10)), ColorToRGB(clWindow));
    EXPECT_EQ(Pixel(check, TPoint(7, 10)), ColorToRGB(clBtnFace));

    // Group box: an etched frame below the middle of the text line.
    EXPECT_EQ(Pixel(group, TPoint(0, 50)), ColorToRGB(clBtnShadow));
    // The etched frame is a shadow line with a highlight line just inside it; the inside shows the
    // face.
    EXPECT_EQ(Pixel(group, TPoint(1, 50)), ColorToRGB(clBtnHighlight));
    EXPECT_EQ(Pixel(group, TPoint(50, 50)), ColorToRGB(clBtnFace));
}

TEST_F(ButtonClassTest, ImagesShowInPlaceOfTheText)
{
    // A bitmap is copied; an icon (32-bit) is blended by its alpha: opaque left half, clear right.
    Bitmap bitmap(16, 16, PixelFormat::Bgr24);
    Bitmap icon(16, 16, PixelFormat::Bgra32);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            bitmap.SetPixel(x, y, clRed);
            icon.SetPixel32(x, y, x < 8 ? 0xFF0000FFu : 0u); // opaque blue, then nothing
        }
    HWND b = Button(BS_PUSHBUTTON | BS_BITMAP, TRect(10, 10, 110, 50));
    SendMessage(b, BM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(&bitmap));
    // The middle of the button lies inside the image, so the bitmap's red shows there.
    EXPECT_EQ(screen.PixelAt(At(b, {50, 20})), ColorToRGB(clRed));
    // No text ink appears anywhere in the button while the image is shown.
    EXPECT_EQ(CountColour(b, TRect(0, 0, 100, 40), clBtnText, 30), 0) << "no text beside the image";
    HWND i = Button(BS_PUSHBUTTON | BS_ICON, TRect(10, 60, 110, 100));
    SendMessage(i, BM_SETIMAGE, IMAGE_ICON, reinterpret_cast<LPARAM>(&icon));
    // The image sits in the middle of the 100-wide button: x 45 falls in its opaque left half, x
    // 55 in the clear right half where the face shows.
    EXPECT_EQ(screen.PixelAt(At(i, {45, 20})), ColorToRGB(clBlue));
    EXPECT_EQ(screen.PixelAt(At(i, {55, 20})), ColorToRGB(clBtnFace));
    // Disabled: the shape in the shadow colour.
    EnableWindow(b, false);
    EXPECT_EQ(screen.PixelAt(At(b, {50, 20})), ColorToRGB(clBtnShadow));
    // Without BS_BITMAP the image is kept but the text shows.
    HWND t = Button(BS_PUSHBUTTON, TRect(10, 110, 110, 150), "Text");
    SendMessage(t, BM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(&bitmap));
    // No red appears: without BS_BITMAP the stored bitmap is not drawn.
    EXPECT_EQ(CountColour(t, TRect(0, 0, 100, 40), clRed, 30), 0);
    EXPECT_GT(CountColour(t, TRect(0, 0, 100, 40), clBtnText), 0);
}

TEST_F(ButtonClassTest, ColoursAndTextFromTheParent)
{
    const TColor pink = RGB(0xFF, 0x80, 0xC0), blue = RGB(0, 0, 0xFF);
    std::vector<UINT> asked;
    // The parent answers every WM_CTLCOLOR* with a pink brush and sets blue text in the DC passed
    // in wParam.
    answer = [&](UINT m, WPARAM w, LPARAM) -> std::optional<LRESULT> {
        if (m < WM_CTLCOLORMSGBOX || m > WM_CTLCOLORSTATIC)
            return std::nullopt;
        asked.push_back(m);
        reinterpret_cast<HDC>(w)->SetTextColor(blue);
        return BrushResult(pink);
    };
    HWND check = Button(BS_CHECKBOX, TRect(10, 10, 110, 30), "Mmmm");
    HWND push = Button(BS_PUSHBUTTON, TRect(10, 40, 110, 65), "Mmmm");
    HWND group = Button(BS_GROUPBOX, TRect(10, 70, 110, 120), "Mmmm");
    ProcessMessages();
    // Both the static and the button kind of colour request must have reached the parent from
    // these buttons.
    EXPECT_NE(std::find(asked.begin(), asked.end(), UINT(WM_CTLCOLORSTATIC)), asked.end());
    EXPECT_NE(std::find(asked.begin(), asked.end(), UINT(WM_CTLCOLORBTN)), asked.end());
    EXPECT_EQ(Pixel(check, TPoint(90, 2)), pink); // check boxes ask as statics: the brush fills
    // From x 17 on lies the text, past the box, so blue ink there comes from the DC's text colour.
    EXPECT_GT(CountColour(check, TRect(17, 0, 100, 20), blue), 10); // the text in the DC's colour
    EXPECT_GT(CountColour(push, TRect(3, 3, 97, 22), blue), 10);
    // The inside of the group box is filled with the parent's pink brush.
    EXPECT_EQ(Pixel(group, TPoint(50, 30)), pink);

    // "&" underlines the next letter; "&&" is a plain ampersand.
    answer = {};
    HWND a = Button(BS_PUSHBUTTON, TRect(10, 130, 110, 155), "&Mmmm");
    HWND b = Button(BS_PUSHBUTTON, TRect(120, 130, 220, 155), "Mmmm");
    ProcessMessages();
    const int ink = CountColour(a, TRect(3, 3, 97, 22), clBtnText);
    // The underline below the first letter adds ink, more than two pixels beyond the plain
    // caption.
    EXPECT_GT(ink, CountColour(b, TRect(3, 3, 97, 22), clBtnText) + 2);
    // Disabled: grey embossed text, no plain ink.
    EnableWindow(b, false);
    ProcessMessages();
    // Disabled, the text has no ink in the text colour and is drawn in the shadow colour instead.
    EXPECT_EQ(CountColour(b, TRect(3, 3, 97, 22), clBtnText), 0);
    EXPECT_GT(CountColour(b, TRect(3, 3, 97, 22), clBtnShadow), 10);
}

TEST_F(ButtonClassTest, FocusRectangleAroundTheText)
{
    // The dotted rectangle inverts the face: dark dots on the light face.
    HWND push = Button(BS_PUSHBUTTON, TRect(10, 10, 110, 35), "");
    HWND check = Button(BS_CHECKBOX, TRect(10, 50, 110, 70), "Mm");
    // 'face' is the push button inside its edges; 'beside' lies to the right of the short 'Mm'
    // caption.
    const TRect face(3, 3, 97, 22), beside(40, 0, 100, 20); // the check box's text is short
    EXPECT_EQ(CountColour(push, face, clBlack), 0);
    SetFocus(push);
    // Focusing draws the dotted rectangle, giving over 40 dark pixels on the face.
    EXPECT_GT(CountColour(push, face, clBlack), 40);
    const int checkBefore = CountColour(check, TRect(14, 0, 100, 20), clBlack);
    // Moving the focus erases the push button's rectangle and draws one around the check box's
    // text.
    SetFocus(check);
    EXPECT_EQ(CountColour(push, face, clBlack), 0);
    EXPECT_GT(CountColour(check, TRect(14, 0, 100, 20), clBlack), checkBefore + 10);
    EXPECT_EQ(CountColour(check, beside, clBlack), 0); // around the text, not the whole room
}

TEST_F(ButtonClassTest, HookedProcedureSeesMessagesAndGivesThemBack)
{
    HWND b = Button(BS_AUTOCHECKBOX);
    std::vector<UINT> seen;
    // previous is declared before the lambda captures it by reference, so the hook can pass each
    // message on once it is set.
    WNDPROC previous;
    // SetWindowProc returns the old procedure; the hook records each message and forwards it, so
    // the button still behaves as before.
    previous = SetWindowProc(b, [&](HWND h, UINT m, WPARAM w, LPARAM l) {
        seen.push_back(m);
        return CallWindowProc(previous, h, m, w, l);
    });
    screen.Click(At(b, TPoint(5, 10)));
    EXPECT_EQ(Check(b), BST_CHECKED);
    for (UINT m : {UINT(WM_LBUTTONDOWN), UINT(WM_LBUTTONUP), UINT(WM_PAINT)})
        EXPECT_NE(std::find(seen.begin(), seen.end(), m), seen.end()) << m;
    // Restoring the old procedure removes the hook: the next click bypasses it, clears the check,
    // and brings the clicks to two.
    SetWindowProc(b, previous);
    seen.clear();
    screen.Click(At(b, TPoint(5, 10)));
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(Check(b), BST_UNCHECKED);
    EXPECT_EQ(Clicks(), 2u);
}

} // namespace
} // namespace zp::test
