// The STATIC control: text placement by style, shapes and etched lines, SS_NOTIFY's clicks,
// owner drawing, the parent's colours, and a hooked procedure.

#include "ComCtlFixture.h"

#include "platform/comctl/Static.h"
#include "platform/gdi/Bitmap.h"

namespace zp::test {
namespace {

// Tests the STATIC class by rendering controls and inspecting screen pixels. Ink finds the box of
// pixels that differ clearly from the button face colour. Tests compare that box, or single
// pixels, against where each style should draw. Mouse input checks the STN_ notification codes
// gathered by the fixture's Codes(). Each test also sets the parent's answer to check colour and
// owner-draw requests.
class StaticClassTest : public ComCtlTest {
protected:
    // The columns and rows of a control's client area that hold pixels far from the face colour:
    // the bounds of what was drawn on it.
    TRect Ink(HWND c)
    {
        // Reads back the whole screen once, then maps each client point to screen coordinates with
        // At.
        const Bitmap shot = screen.Capture();
        const TRect client = GetClientRect(c);
        const uint32_t face = uint32_t(ColorToRGB(clBtnFace));
        // Starts inside-out, with left and top at the far edge and right and bottom at 0, so a
        // control with nothing drawn gives an empty rectangle.
        TRect ink(client.right, client.bottom, 0, 0);
        for (int y = 0; y < client.bottom; ++y)
            for (int x = 0; x < client.right; ++x) {
                const TPoint p = At(c, TPoint(x, y));
                const uint32_t got = uint32_t(shot.GetPixel(p.x, p.y));
                int d = 0;
                // Sums the absolute differences of the three low bytes, one per colour channel. A
                // pixel off by 41 in each channel scores 123 and counts as ink; one off by 40
                // scores exactly 120 and does not.
                for (int k = 0; k < 24; k += 8)
                    d += std::abs(int((got >> k) & 0xFF) - int((face >> k) & 0xFF));
                if (d > 120) {
                    ink.left = std::min(ink.left, x);
                    ink.top = std::min(ink.top, y);
                    // Right and bottom are one past the last inked pixel, so the result is a
                    // half-open rectangle.
                    ink.right = std::max(ink.right, x + 1);
                    ink.bottom = std::max(ink.bottom, y + 1);
                }
            }
        return ink;
    }
};

TEST_F(StaticClassTest, TextIsPlacedAndWrappedByStyle)
{
    const struct {
        const char* what;
        DWORD style;
        const char* text;
        bool nearLeft, nearRight, twoLines;
    } cases[] = {
        {"left", SS_LEFT, "Mm", true, false, false},
        {"centre", SS_CENTER, "Mm", false, false, false},
        {"right", SS_RIGHT, "Mm", false, true, false},
        {"left wraps at word breaks", SS_LEFT, "Mmmm mmmm mmmm mmmm", true, false, true},
        {"no word wrap: cut at the edge", SS_LEFTNOWORDWRAP, "Mmmm mmmm mmmm mmmm", true, true, false},
        {"simple: one line", SS_SIMPLE, "Mmmm mmmm mmmm mmmm", true, true, false},
    };
    for (auto& c : cases) {
        // The client area is 80 x 40. Text counts as near an edge when ink comes within 4 pixels
        // of it, and as two lines when ink goes below row 20.
        HWND s = Create(WC_STATIC, c.style, TRect(10, 10, 90, 50), c.text);
        const TRect ink = Ink(s);
        ASSERT_FALSE(ink.IsEmpty()) << c.what;
        EXPECT_EQ(ink.left < 4, c.nearLeft) << c.what;
        EXPECT_EQ(ink.right > 76, c.nearRight) << c.what;
        EXPECT_EQ(ink.bottom > 20, c.twoLines) << c.what;
        if (c.style == SS_CENTER) {
            // The midpoint of the ink must fall within 3 pixels of 40, half the 80-pixel width.
            EXPECT_NEAR((ink.left + ink.right) / 2, 40, 3) << c.what;
        }
        DestroyWindow(s);
    }
}

TEST_F(StaticClassTest, PrefixUnderlinesUnlessNoPrefix)
{
    HWND plain = Create(WC_STATIC, SS_LEFT, TRect(10, 10, 90, 30), "Mm");
    HWND prefix = Create(WC_STATIC, SS_LEFT, TRect(10, 40, 90, 60), "&Mm");
    HWND noPrefix = Create(WC_STATIC, SS_LEFT | SS_NOPREFIX, TRect(10, 70, 90, 90), "&Mm");
    const TRect a = Ink(plain), b = Ink(prefix), c = Ink(noPrefix);
    EXPECT_NEAR(b.Width(), a.Width(), 1); // the ampersand is not drawn...
    // The underline under the M reaches lower than the plain text does.
    EXPECT_GT(b.bottom, a.bottom); // ...the underline is
    EXPECT_GT(c.Width(), a.Width()); // SS_NOPREFIX shows the ampersand
}

TEST_F(StaticClassTest, ShapesAndEtchedLines)
{
    const struct {
        const char* what;
        DWORD style;
        TPoint at;
        TColor want;
    } cases[] = {
        {"black rectangle", SS_BLACKRECT, {20, 10}, cl3DDkShadow},
        {"grey rectangle", SS_GRAYRECT, {20, 10}, clBtnShadow},
        {"white rectangle", SS_WHITERECT, {20, 10}, clBtnHighlight},
        {"black frame: edge", SS_BLACKFRAME, {0, 10}, cl3DDkShadow},
        {"black frame: inside", SS_BLACKFRAME, {20, 10}, clBtnFace},
        {"etched line: top", SS_ETCHEDHORZ, {20, 0}, clBtnShadow},
        {"etched line: below it", SS_ETCHEDHORZ, {20, 1}, clBtnHighlight},
        {"etched line: nothing further", SS_ETCHEDHORZ, {20, 10}, clBtnFace},
        {"etched vertical", SS_ETCHEDVERT, {0, 10}, clBtnShadow},
        {"etched frame: bottom", SS_ETCHEDFRAME, {20, 19}, clBtnHighlight},
    };
    for (auto& c : cases) {
        // Each shape is drawn in an 80 x 20 client area, so row 19 in the etched-frame row is the
        // bottom edge.
        HWND s = Create(WC_STATIC, c.style, TRect(10, 10, 90, 30));
        EXPECT_EQ(Pixel(s, c.at), ColorToRGB(c.want)) << c.what;
        DestroyWindow(s);
    }
    HWND sunken = Create(WC_STATIC, SS_SUNKEN, TRect(10, 10, 90, 30));
    EXPECT_TRUE(GetWindowLong(sunken, GWL_EXSTYLE) & WS_EX_STATICEDGE);
    // SS_SUNKEN adds WS_EX_STATICEDGE, which takes one pixel from each side of the 80 x 20 window.
    EXPECT_EQ(GetClientRect(sunken), TRect(0, 0, 78, 18));
    // Screen point (10, 10) is the window's top-left corner, which the sunken edge draws in
    // shadow.
    EXPECT_EQ(screen.PixelAt(TPoint(10, 10)), ColorToRGB(clBtnShadow));
}

TEST_F(StaticClassTest, NotifyClicksOnlyWithSsNotify)
{
    // The last two arguments give the controls their IDs, 1 and 2.
    HWND quiet = Create(WC_STATIC, SS_LEFT, TRect(10, 10, 90, 30), "Quiet", 0, 1);
    HWND loud = Create(WC_STATIC, SS_LEFT | SS_NOTIFY, TRect(10, 40, 90, 60), "Loud", 0, 2);
    screen.DoubleClick(At(quiet, TPoint(5, 5)));
    EXPECT_TRUE(Codes().empty()); // the mouse went through to the parent
    screen.DoubleClick(At(loud, TPoint(5, 5)));
    // One double click on the SS_NOTIFY control gives both a click and a double click.
    EXPECT_EQ(Codes(), std::vector<WORD>({STN_CLICKED, STN_DBLCLK}));
    EnableWindow(loud, false);
    EnableWindow(loud, true);
    // Codes() keeps what came before, so disabling and enabling add STN_DISABLE and STN_ENABLE
    // after the two mouse codes.
    EXPECT_EQ(Codes(), std::vector<WORD>({STN_CLICKED, STN_DBLCLK, STN_DISABLE, STN_ENABLE}));
    EXPECT_EQ(SendMessage(loud, WM_GETDLGCODE, 0, 0), LRESULT(DLGC_STATIC));
}

TEST_F(StaticClassTest, ColoursOwnerDrawAndText)
{
    const TColor pink = RGB(0xFF, 0x80, 0xC0);
    std::vector<DRAWITEMSTRUCT> draws;
    answer = [&](UINT m, WPARAM, LPARAM l) -> std::optional<LRESULT> {
        if (m == WM_CTLCOLORSTATIC)
            return BrushResult(pink);
        if (m == WM_DRAWITEM) {
            auto* dis = reinterpret_cast<DRAWITEMSTRUCT*>(l);
            draws.push_back(*dis);
            dis->hDC->FillRect(dis->rcItem, clLime);
            return 1;
        }
        return std::nullopt;
    };
    HWND text = Create(WC_STATIC, SS_LEFT, TRect(10, 10, 90, 30), "M");
    // Point (70, 10) is right of the short text, where only the background brush from
    // WM_CTLCOLORSTATIC is drawn.
    EXPECT_EQ(Pixel(text, TPoint(70, 10)), pink);
    HWND owner = Create(WC_STATIC, SS_OWNERDRAW, TRect(10, 40, 90, 60), "", 0, 9);
    // The parent's WM_DRAWITEM answer fills rcItem with lime, and that colour reaches the
    // control's client area.
    EXPECT_EQ(Pixel(owner, TPoint(40, 10)), ColorToRGB(clLime));
    ASSERT_FALSE(draws.empty());
    EXPECT_EQ(draws.back().CtlType, UINT(ODT_STATIC));
    // CtlID is the ID of 9 passed to Create.
    EXPECT_EQ(draws.back().CtlID, 9u);

    // Any length and any UTF-8 is held as given.
    std::string big;
    // Each repetition holds multi-byte UTF-8 characters, so the text runs well past 20000 bytes.
    for (int i = 0; i < 20000; ++i)
        big += "Grüße 世界 ";
    SetWindowText(text, big);
    EXPECT_EQ(GetWindowText(text), big);
}

TEST_F(StaticClassTest, ImagesAtTheCornerOrCentred)
{
    Bitmap image(10, 10, PixelFormat::Bgr24);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x)
            image.SetPixel(x, y, clGreen);
    HWND corner = Create(WC_STATIC, SS_BITMAP, TRect(10, 10, 60, 60));
    // The result 0 means the control had no image before this one.
    EXPECT_EQ(SendMessage(corner, STM_SETIMAGE, 0 /* a bitmap */, reinterpret_cast<LPARAM>(&image)), 0);
    EXPECT_EQ(Ink(corner), TRect(0, 0, 10, 10));
    HWND centred = Create(WC_STATIC, SS_ICON | SS_CENTERIMAGE, TRect(70, 10, 120, 60));
    SendMessage(centred, STM_SETICON, reinterpret_cast<WPARAM>(&image), 0);
    // The 10 x 10 image is centred in 50 x 50, so (50 - 10) / 2 = 20 gives 20..30 on both axes.
    EXPECT_EQ(Ink(centred), TRect(20, 20, 30, 30));
    // Taken away again: nothing is drawn.
    SendMessage(corner, STM_SETIMAGE, 0 /* a bitmap */, 0);
    EXPECT_TRUE(Ink(corner).IsEmpty());
}

TEST_F(StaticClassTest, HookedProcedureSeesMessagesAndGivesThemBack)
{
    HWND s = Create(WC_STATIC, SS_LEFT | SS_NOTIFY, TRect(10, 10, 90, 30), "Hook");
    std::vector<UINT> seen;
    WNDPROC previous;
    previous = SetWindowProc(s, [&](HWND h, UINT m, WPARAM w, LPARAM l) {
        seen.push_back(m);
        return CallWindowProc(previous, h, m, w, l);
    });
    screen.Click(At(s, TPoint(5, 5)));
    EXPECT_EQ(Codes(), std::vector<WORD>({STN_CLICKED}));
    // The hook saw the button press and passed it on, because the click still produced
    // STN_CLICKED.
    EXPECT_NE(std::find(seen.begin(), seen.end(), UINT(WM_LBUTTONDOWN)), seen.end());
    SetWindowProc(s, previous);
    seen.clear();
    // Moving the clock by 1000 keeps the next click from pairing with the first into a double
    // click.
    screen.Clock().Advance(1000); // not a double click
    screen.Click(At(s, TPoint(5, 5)));
    EXPECT_TRUE(seen.empty());
    // The restored procedure handles the click without the hook, and the new STN_CLICKED is added
    // after the first.
    EXPECT_EQ(Codes(), std::vector<WORD>({STN_CLICKED, STN_CLICKED}));
}

} // namespace
} // namespace zp::test
