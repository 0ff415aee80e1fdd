// The status bar class: parts and texts, simple mode, its place along the parent's edge, the
// plain look with owner-drawn parts, the size grip sizing the top-level window, and a hooked
// procedure.

#include "ComCtlFixture.h"

#include "platform/comctl/StatusBar.h"

#include <cstring>

namespace zp::test {
namespace {

class StatusBarTest : public ComCtlTest {
protected:
    LRESULT Send(HWND h, UINT msg, WPARAM w = 0, LPARAM l = 0) { return SendMessage(h, msg, w, l); }
    LRESULT SetText(HWND h, WPARAM part, const char* text)
    {
        return Send(h, SB_SETTEXT, part, reinterpret_cast<LPARAM>(text));
    }
    std::string Text(HWND h, WPARAM part)
    {
        std::string out(LOWORD(uintptr_t(Send(h, SB_GETTEXTLENGTH, part))) + 1, '\0');
        Send(h, SB_GETTEXT, part, reinterpret_cast<LPARAM>(out.data()));
        out.resize(std::strlen(out.c_str()));
        return out;
    }
    TRect Rect(HWND h, WPARAM part)
    {
        TRect r;
        EXPECT_TRUE(Send(h, SB_GETRECT, part, reinterpret_cast<LPARAM>(&r)));
        return r;
    }
    HWND Bar(DWORD style = 0) { return Create(WC_STATUSBAR, style, TRect(0, 0, 10, 10)); }
};

TEST_F(StatusBarTest, PartsAndTextsAnswerAsTheSystemDoes)
{
    HWND bar = Bar();
    EXPECT_EQ(Send(bar, SB_GETPARTS, 0, 0), 1);
    const int rights[] = {100, 250, -1};
    EXPECT_EQ(Send(bar, SB_SETPARTS, 3, reinterpret_cast<LPARAM>(rights)), 1);
    int got[4] = {};
    EXPECT_EQ(Send(bar, SB_GETPARTS, 2, reinterpret_cast<LPARAM>(got)), 3);
    EXPECT_EQ(got[1], 250);
    EXPECT_EQ(got[2], 0); // only as many as asked for
    // Bad part lists are refused and change nothing.
    EXPECT_EQ(Send(bar, SB_SETPARTS, 0, reinterpret_cast<LPARAM>(rights)), 0);
    EXPECT_EQ(Send(bar, SB_SETPARTS, 257, reinterpret_cast<LPARAM>(rights)), 0);
    EXPECT_EQ(Send(bar, SB_SETPARTS, 2, 0), 0);
    EXPECT_EQ(Send(bar, SB_GETPARTS, 0, 0), 3);
    // Rectangles: each part from the previous one's right edge plus the gap; -1 reaches the edge.
    int borders[3] = {};
    EXPECT_EQ(Send(bar, SB_GETBORDERS, 0, reinterpret_cast<LPARAM>(borders)), 1);
    EXPECT_EQ(Rect(bar, 0).right, 100);
    EXPECT_EQ(Rect(bar, 1).left, 100 + borders[2]);
    EXPECT_EQ(Rect(bar, 2).right, GetClientRect(bar).right);
    TRect r;
    EXPECT_EQ(Send(bar, SB_GETRECT, 3, reinterpret_cast<LPARAM>(&r)), 0);

    struct Case {
        const char* what;
        WPARAM part;
        const char* text;
        LRESULT result;
        WORD type;
    };
    const std::string longText(70000, 'x');
    const Case cases[] = {
        {"plain", 0, "Ready", 1, 0},
        {"without borders", 1 | SBT_NOBORDERS, "Ln 1", 1, SBT_NOBORDERS},
        {"popped out, UTF-8", 2 | SBT_POPOUT, "Grüße \xE2\x9C\x93", 1, SBT_POPOUT},
        {"no such part", 5, "lost", 0, 0},
        {"the simple text", SB_SIMPLEID, "Loading...", 1, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SetText(bar, c.part, c.text), c.result) << c.what;
        if (!c.result)
            continue;
        const WPARAM part = c.part & 0xFF;
        EXPECT_EQ(Text(bar, part), c.text) << c.what;
        EXPECT_EQ(HIWORD(uintptr_t(Send(bar, SB_GETTEXTLENGTH, part))), c.type) << c.what;
    }
    // A long text is kept whole.
    SetText(bar, 0, longText.c_str());
    std::string back(longText.size() + 1, '\0');
    Send(bar, SB_GETTEXT, 0, reinterpret_cast<LPARAM>(back.data()));
    EXPECT_EQ(back.c_str(), longText);
    // An owner-drawn part keeps a value.
    SetText(bar, 1 | SBT_OWNERDRAW, reinterpret_cast<const char*>(0x1234));
    EXPECT_EQ(Send(bar, SB_GETTEXT, 1, 0), 0x1234);
    // Simple mode has its own text and one part across the bar.
    EXPECT_EQ(Send(bar, SB_ISSIMPLE), 0);
    Send(bar, SB_SIMPLE, 1);
    EXPECT_EQ(Send(bar, SB_ISSIMPLE), 1);
    EXPECT_EQ(Rect(bar, 0).right, GetClientRect(bar).right);
    EXPECT_EQ(Text(bar, 2), "Grüße \xE2\x9C\x93");
}

TEST_F(StatusBarTest, PlacesItselfAlongTheParentsEdge)
{
    HWND bottom = Bar();
    HWND top = Bar(CCS_TOP);
    HWND fixed = Create(WC_STATUSBAR, CCS_NORESIZE, TRect(20, 30, 120, 50));
    TRect b = GetWindowRect(bottom), t = GetWindowRect(top), p = GetWindowRect(parent);
    EXPECT_EQ(b.Width(), 400);
    EXPECT_EQ(b.bottom, p.bottom);
    EXPECT_GT(b.Height(), 10);
    EXPECT_EQ(t.top, p.top);
    EXPECT_EQ(t.Width(), 400);
    EXPECT_EQ(GetWindowRect(fixed), TRect(20, 30, 120, 50).Translated(p.left, p.top));
    // The parent grows and forwards its WM_SIZE; a minimum height applies from then on.
    const int height = b.Height();
    SetWindowPos(parent, nullptr, 0, 0, 500, 350, SWP_NOMOVE | SWP_NOZORDER);
    Send(bottom, SB_SETMINHEIGHT, 40);
    Send(bottom, WM_SIZE, 0, 0);
    b = GetWindowRect(bottom);
    p = GetWindowRect(parent);
    EXPECT_EQ(b.Width(), 500);
    EXPECT_EQ(b.bottom, p.bottom);
    EXPECT_GT(b.Height(), height);
    EXPECT_GE(GetClientRect(bottom).Height(), 40);
    EXPECT_LE(GetClientRect(bottom).Height(), 40 + 10);
}

TEST_F(StatusBarTest, PaintsPartsTextsAndOwnerDrawnParts)
{
    HWND bar = Bar();
    const int rights[] = {120, 240, -1};
    Send(bar, SB_SETPARTS, 3, reinterpret_cast<LPARAM>(rights));
    SetText(bar, 0, "WWWW");
    SetText(bar, 1 | SBT_NOBORDERS, "");
    SetText(bar, 2 | SBT_OWNERDRAW, reinterpret_cast<const char*>(42));
    std::vector<DRAWITEMSTRUCT> drawn;
    answer = [&](UINT m, WPARAM, LPARAM l) -> std::optional<LRESULT> {
        if (m != WM_DRAWITEM)
            return std::nullopt;
        const auto* dis = reinterpret_cast<const DRAWITEMSTRUCT*>(l);
        drawn.push_back(*dis);
        dis->hDC->FillRect(dis->rcItem, clRed);
        return 1;
    };
    UpdateWindow(parent);
    const TRect r0 = Rect(bar, 0), r1 = Rect(bar, 1), r2 = Rect(bar, 2);
    // A sunken part: shadow at its top-left; the part without borders shows none.
    EXPECT_EQ(Pixel(bar, r0.TopLeft()), ColorToRGB(clBtnShadow));
    EXPECT_EQ(Pixel(bar, r1.TopLeft()), ColorToRGB(clBtnFace));
    // The text, left-aligned in the first part.
    auto inked = [&](int from, int to) {
        int n = 0;
        for (int y = r0.top + 2; y < r0.bottom - 2; ++y)
            for (int x = from; x < to; ++x)
                n += Pixel(bar, {x, y}) != ColorToRGB(clBtnFace);
        return n;
    };
    EXPECT_GT(inked(r0.left + 2, r0.left + 40), 20);
    EXPECT_EQ(inked(r0.left + 60, r0.right - 2), 0);
    // The owner-drawn part: WM_DRAWITEM with its index and value, inside its border.
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].itemID, 2u);
    EXPECT_EQ(drawn[0].itemData, 42u);
    EXPECT_EQ(drawn[0].hwndItem, bar);
    EXPECT_EQ(drawn[0].rcItem, r2.Inflated(-1, -1));
    EXPECT_EQ(Pixel(bar, {r2.left + 5, r2.top + 5}), ColorToRGB(clRed));
}

TEST_F(StatusBarTest, TheGripSizesTheTopLevelWindow)
{
    HWND form = CreateWindowEx(
        0, "ComCtlTestParent", "Form", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 50, 50, 300, 200, nullptr);
    HWND bar
        = CreateWindowEx(0, WC_STATUSBAR, "", WS_CHILD | WS_VISIBLE | SBARS_SIZEGRIP, 0, 0, 10, 10, form, 1);
    HWND plain = CreateWindowEx(
        0, WC_STATUSBAR, "", WS_CHILD | WS_VISIBLE | SBARS_SIZEGRIP, 0, 0, 10, 10, parent, 1);
    UpdateWindow(form);
    const TRect b = GetWindowRect(bar);
    const TPoint grip(b.right - 3, b.bottom - 3);
    EXPECT_EQ(Send(bar, WM_NCHITTEST, 0, PointToLParam(grip)), HTBOTTOMRIGHT);
    EXPECT_EQ(Send(bar, WM_NCHITTEST, 0, PointToLParam({b.left + 30, b.bottom - 3})), HTCLIENT);
    // The parent of the fixture cannot be sized: no grip answer there.
    const TRect pb = GetWindowRect(plain);
    EXPECT_EQ(Send(plain, WM_NCHITTEST, 0, PointToLParam({pb.right - 3, pb.bottom - 3})), HTCLIENT);
    // Dragging the grip sizes the form; the bar follows its new bottom edge.
    const TRect before = GetWindowRect(form);
    screen.Drag(grip, grip.Translated(40, 30));
    const TRect after = GetWindowRect(form);
    EXPECT_EQ(after.Width(), before.Width() + 40);
    EXPECT_EQ(after.Height(), before.Height() + 30);
    Send(bar, WM_SIZE, 0, 0); // as the form's procedure forwards it
    TRect client = GetClientRect(form);
    TRect placed = GetWindowRect(bar);
    MapWindowRect(nullptr, form, placed);
    EXPECT_EQ(placed.bottom, client.bottom);
    EXPECT_EQ(placed.Width(), client.Width());
    // A maximized form shows no grip.
    ShowWindow(form, SW_MAXIMIZE);
    Send(bar, WM_SIZE, 0, 0);
    const TRect m = GetWindowRect(bar);
    EXPECT_EQ(Send(bar, WM_NCHITTEST, 0, PointToLParam({m.right - 3, m.bottom - 3})), HTCLIENT);
}

TEST_F(StatusBarTest, AHookedProcedureSeesMessagesAndGivesThemBack)
{
    HWND bar = Bar();
    WNDPROC previous = GetWindowProc(bar);
    int seen = 0;
    SetWindowProc(bar, [&](HWND h, UINT m, WPARAM w, LPARAM l) -> LRESULT {
        if (m == SB_SETTEXT) {
            ++seen;
            return 0; // swallowed
        }
        return CallWindowProc(previous, h, m, w, l);
    });
    EXPECT_EQ(SetText(bar, 0, "hidden"), 0);
    EXPECT_EQ(seen, 1);
    EXPECT_EQ(Text(bar, 0), "");
    SetWindowProc(bar, previous);
    EXPECT_EQ(SetText(bar, 0, "shown"), 1);
    EXPECT_EQ(Text(bar, 0), "shown");
}

} // namespace
} // namespace zp::test
