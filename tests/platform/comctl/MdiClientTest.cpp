// The MDI client class: its messages as tables of cases, injected mouse and keys, the plain look
// of active and inactive children, arrangements and scrolling, and a hooked client procedure.
#include "platform/comctl/MdiClient.h"
#include "platform/backends/headless/HeadlessScreen.h"
#include "platform/comctl/ComCtl.h"
#include "platform/comctl/MdiLayout.h"
#include "platform/win/NonClient.h"
#include "platform/win/ScrollBars.h"
#include "platform/win/Windows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace zp::test {
namespace {

// Id handed to the client in CLIENTCREATESTRUCT: the tests expect children to carry kFirstId,
// kFirstId + 1 and so on in creation order, and to be renumbered after a destroy.
constexpr UINT kFirstId = 0xFF00;

// Window menu given to the client through CLIENTCREATESTRUCT or WM_MDISETMENU; it keeps the last
// list of child entries the client sent and counts how often one was sent.
struct MenuRecorder : MdiWindowMenu {
    std::vector<MdiMenuEntry> entries;
    int updates = 0;
    // Each call replaces the whole list, so entries always holds the most recent update.
    void SetMdiChildEntries(const std::vector<MdiMenuEntry>& e) override
    {
        entries = e;
        ++updates;
    }
    // Gives each entry as its text plus " *" when checked, e.g. "&2 B *" for an active second
    // child, so a whole menu can be compared as a list of strings.
    std::vector<std::string> Texts() const
    {
        std::vector<std::string> out;
        for (auto& e : entries)
            out.push_back(e.text + (e.checked ? " *" : ""));
        return out;
    }
};

// One WM_MDIACTIVATE as a child received it, with losing taken from wParam and gaining from
// lParam.
struct Activation {
    HWND to; // the child that got WM_MDIACTIVATE
    HWND losing;
    HWND gaining;
};

// A headless screen, a frame whose procedure records WM_COMMAND ids, and an MDI client filling the
// frame's client area; the child class procedure records every activation a child is told about.
class MdiTest : public ::testing::Test {
protected:
    headless::HeadlessScreen screen;
    HWND frame = nullptr;
    HWND client = nullptr;
    MenuRecorder menu;
    std::vector<Activation> activations;
    std::vector<UINT> frameCommands;

    void SetUp() override
    {
        // The control classes must be registered before a WC_MDICLIENT window can be created
        // below.
        EnsureControlClasses();
        WNDCLASS fc;
        fc.lpszClassName = "MdiTestFrame";
        fc.hbrBackground = clBtnFace;
        // Captures this so that client is read when each message arrives; the frame is created
        // before the client, so any message it gets during its own creation reaches DefFrameProc
        // with a null client.
        fc.lpfnWndProc = [this](HWND h, UINT m, WPARAM w, LPARAM l) -> LRESULT {
            if (m == WM_COMMAND)
                frameCommands.push_back(LOWORD(w));
            // Recorded commands still go on to DefFrameProc, which is the path a window-menu id
            // takes to activate a child.
            return DefFrameProc(h, client, m, w, l);
        };
        RegisterClass(fc);
        WNDCLASS cc;
        cc.lpszClassName = "MdiTestChild";
        cc.hbrBackground = clWindow;
        cc.style = CS_DBLCLKS;
        cc.lpfnWndProc = [this](HWND h, UINT m, WPARAM w, LPARAM l) -> LRESULT {
            // Recorded before forwarding, so activations keeps the order in which children were
            // told, and DefMDIChildProc still sees every message.
            if (m == WM_MDIACTIVATE)
                activations.push_back({h, reinterpret_cast<HWND>(w), reinterpret_cast<HWND>(l)});
            return DefMDIChildProc(h, m, w, l);
        };
        RegisterClass(cc);
        frame = CreateWindowEx(
            0, "MdiTestFrame", "Frame", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, 20, 20, 640, 480, nullptr);
        CLIENTCREATESTRUCT ccs;
        ccs.hWindowMenu = static_cast<MdiWindowMenu*>(&menu);
        ccs.idFirstChild = kFirstId;
        const TRect c = GetClientRect(frame);
        // Created with the frame's client size and control id 1; ccs supplies the window menu and
        // the first child id.
        client = CreateWindowEx(WS_EX_CLIENTEDGE, WC_MDICLIENT, "", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN,
            0, 0, c.Width(), c.Height(), frame, 1, &ccs);
        ShowWindow(frame, SW_SHOW);
        // Drains pending messages so the painting and activation caused by ShowWindow are done
        // before a test looks at pixels or focus.
        ProcessMessages();
    }

    // Creates a child through WM_MDICREATE and returns its handle, or null if the client refused;
    // with an empty r the position fields are left unset and the client picks the place, which the
    // cascade test relies on.
    HWND NewChild(std::string_view title, TRect r = {}, DWORD style = 0)
    {
        MDICREATESTRUCT mcs;
        mcs.szClass = "MdiTestChild";
        mcs.szTitle = std::string(title);
        if (!r.IsEmpty()) {
            mcs.x = r.left;
            mcs.y = r.top;
            mcs.cx = r.Width();
            mcs.cy = r.Height();
        }
        mcs.style = style;
        return reinterpret_cast<HWND>(SendMessage(client, WM_MDICREATE, 0, reinterpret_cast<LPARAM>(&mcs)));
    }
    // WM_MDIGETACTIVE returns the active child and writes its maximized flag through lParam; the
    // flag is passed on only when the caller asks for it.
    HWND Active(bool* maximized = nullptr)
    {
        BOOL m = 0;
        HWND h
            = reinterpret_cast<HWND>(SendMessage(client, WM_MDIGETACTIVE, 0, reinterpret_cast<LPARAM>(&m)));
        if (maximized)
            *maximized = m != 0;
        return h;
    }
    // Child's window rectangle in the client's coordinates, the units all expected positions are
    // written in.
    TRect InClient(HWND child)
    {
        TRect r = GetWindowRect(child);
        MapWindowRect(nullptr, client, r);
        return r;
    }
    // Screen point 20 pixels right of where the title text starts, halfway down the caption, so a
    // click lands on the caption and not on a button.
    TPoint CaptionPoint(HWND child)
    {
        PlainFrame f = PlainFrameOf(child);
        TRect w = GetWindowRect(child);
        return {w.left + f.text.left + 20, w.top + f.caption.top + f.caption.Height() / 2};
    }
    // Centre of a caption button in screen coordinates; any value other than HTCLOSE or
    // HTMAXBUTTON picks the minimize button.
    TPoint ButtonPoint(HWND child, int which)
    {
        PlainFrame f = PlainFrameOf(child);
        const TRect b = which == HTCLOSE ? f.closeButton : which == HTMAXBUTTON ? f.maxButton : f.minButton;
        TRect w = GetWindowRect(child);
        return {w.left + b.left + b.Width() / 2, w.top + b.top + b.Height() / 2};
    }
    // Samples one pixel two to the left of the title area's right edge, one row below the caption
    // top, where the tests expect the caption background colour.
    TColor CaptionColor(HWND child)
    {
        PlainFrame f = PlainFrameOf(child);
        TRect w = GetWindowRect(child);
        return screen.PixelAt({w.left + f.text.right - 2, w.top + f.caption.top + 1});
    }
};

TEST_F(MdiTest, CreatedChildrenAreNumberedActivatedAndCascaded)
{
    HWND a = NewChild("A");
    HWND b = NewChild("B");
    HWND c = NewChild("C");
    ASSERT_TRUE(a && b && c);
    struct Case {
        HWND h;
        UINT id;
        int step;
    } cases[] = {{a, kFirstId, 0}, {b, kFirstId + 1, 1}, {c, kFirstId + 2, 2}};
    // One cascade step is the caption height plus the frame height; the third child, with step 2,
    // sits at (2 * step, 2 * step).
    const int step = GetSystemMetrics(SM_CYCAPTION) + GetSystemMetrics(SM_CYFRAME);
    for (const Case& k : cases) {
        EXPECT_EQ(GetParent(k.h), client);
        EXPECT_EQ(UINT(GetWindowLong(k.h, GWL_ID)), k.id);
        EXPECT_TRUE(GetWindowLong(k.h, GWL_EXSTYLE) & WS_EX_MDICHILD);
        EXPECT_TRUE(IsWindowVisible(k.h));
        EXPECT_EQ(InClient(k.h).TopLeft(), TPoint(k.step * step, k.step * step));
    }
    EXPECT_EQ(Active(), c);
    EXPECT_EQ(GetTopWindow(client), c);
    EXPECT_EQ(GetFocus(), c);
    // Each new child took over from the one before.
    ASSERT_GE(activations.size(), 5u);
    const Activation& last = activations.back();
    EXPECT_EQ(last.to, c);
    EXPECT_EQ(last.losing, b);
    EXPECT_EQ(last.gaining, c);
    // A bad request creates nothing.
    EXPECT_EQ(SendMessage(client, WM_MDICREATE, 0, 0), 0);
    MDICREATESTRUCT bad;
    bad.szClass = "NoSuchClass";
    EXPECT_EQ(SendMessage(client, WM_MDICREATE, 0, reinterpret_cast<LPARAM>(&bad)), 0);
    EXPECT_EQ(Active(), c);
}

TEST_F(MdiTest, ActivationTellsBothChildrenAndRedrawsTheirCaptions)
{
    HWND a = NewChild("A", TRect(10, 10, 250, 200));
    HWND b = NewChild("B", TRect(200, 100, 450, 300));
    ProcessMessages();
    const TColor activeCaption = ColorToRGB(SystemColor(COLOR_ACTIVECAPTION));
    const TColor inactiveCaption = ColorToRGB(SystemColor(COLOR_INACTIVECAPTION));
    EXPECT_EQ(CaptionColor(b), activeCaption);
    EXPECT_EQ(CaptionColor(a), inactiveCaption);
    activations.clear();
    // Switching from b to a tells b first, then a, and both messages carry the same losing and
    // gaining pair.
    SendMessage(client, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(a));
    ASSERT_EQ(activations.size(), 2u);
    EXPECT_EQ(activations[0].to, b);
    EXPECT_EQ(activations[1].to, a);
    for (const Activation& x : activations) {
        EXPECT_EQ(x.losing, b);
        EXPECT_EQ(x.gaining, a);
    }
    EXPECT_EQ(Active(), a);
    EXPECT_EQ(GetTopWindow(client), a);
    ProcessMessages();
    EXPECT_EQ(CaptionColor(a), activeCaption);
    EXPECT_EQ(CaptionColor(b), inactiveCaption);
    // The client shows the work-space colour around its children.
    TPoint free {600, 420};
    ClientToScreen(client, free);
    ASSERT_TRUE(GetClientRect(client).Contains({600, 420}));
    EXPECT_EQ(screen.PixelAt(free), ColorToRGB(SystemColor(COLOR_APPWORKSPACE)));
    // The active child's caption follows the frame's activation.
    HWND other = CreateWindowEx(0, "MdiTestChild", "Other", WS_POPUP | WS_VISIBLE, 700, 500, 50, 50, nullptr);
    SetActiveWindow(other);
    ProcessMessages();
    EXPECT_EQ(CaptionColor(a), inactiveCaption);
    SetActiveWindow(frame);
    ProcessMessages();
    EXPECT_EQ(CaptionColor(a), activeCaption);
    DestroyWindow(other);

    // Activating the active one again or a stranger changes nothing.
    activations.clear();
    SendMessage(client, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(a));
    SendMessage(client, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(frame));
    SendMessage(client, WM_MDIACTIVATE, 0);
    EXPECT_TRUE(activations.empty());
    EXPECT_EQ(Active(), a);
}

TEST_F(MdiTest, NextAndPreviousVisitEveryChild)
{
    HWND a = NewChild("A");
    HWND b = NewChild("B");
    HWND c = NewChild("C");
    std::vector<HWND> seen;
    // From c, WM_MDINEXT with lParam 0 visits b, then a, then returns to c; a nonzero lParam goes
    // the other way, from c to a and then to b.
    for (int i = 0; i < 3; ++i) {
        SendMessage(client, WM_MDINEXT, 0, 0);
        seen.push_back(Active());
    }
    EXPECT_EQ(seen, (std::vector<HWND> {b, a, c}));
    SendMessage(client, WM_MDINEXT, 0, 1);
    EXPECT_EQ(Active(), a);
    SendMessage(client, WM_MDINEXT, 0, 1);
    EXPECT_EQ(Active(), b);
}

TEST_F(MdiTest, MaximizedStateFollowsTheActiveChild)
{
    HWND a = NewChild("A", TRect(10, 10, 250, 200));
    HWND b = NewChild("B", TRect(60, 60, 300, 250));
    SendMessage(client, WM_MDIMAXIMIZE, reinterpret_cast<WPARAM>(b));
    bool maximized = false;
    EXPECT_EQ(Active(&maximized), b);
    EXPECT_TRUE(maximized);
    EXPECT_TRUE(IsZoomed(b));
    // The maximized child's client area covers the client below its caption.
    TRect bc = GetClientRect(b);
    TPoint origin;
    ClientToScreen(b, origin);
    ScreenToClient(client, origin);
    const TRect cc = GetClientRect(client);
    EXPECT_EQ(origin.x, 0);
    EXPECT_EQ(bc.Width(), cc.Width());
    EXPECT_EQ(origin.y + bc.Height(), cc.bottom);
    SCROLLINFO si;
    si.fMask = SIF_ALL;
    // A maximized child fits the client exactly, so the client shows neither scroll bar.
    EXPECT_FALSE(GetWindowLong(client, GWL_STYLE) & (WS_HSCROLL | WS_VSCROLL));

    // Another child activated takes the maximized state; the first comes back where it was.
    SendMessage(client, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(a));
    EXPECT_EQ(Active(&maximized), a);
    EXPECT_TRUE(maximized);
    EXPECT_TRUE(IsZoomed(a));
    EXPECT_FALSE(IsZoomed(b));
    EXPECT_EQ(InClient(b), TRect(60, 60, 300, 250));

    // A new child comes maximized too.
    HWND c = NewChild("C");
    EXPECT_TRUE(IsZoomed(c));
    EXPECT_FALSE(IsZoomed(a));

    SendMessage(client, WM_MDIRESTORE, reinterpret_cast<WPARAM>(c));
    EXPECT_EQ(Active(&maximized), c);
    EXPECT_FALSE(maximized);
    EXPECT_FALSE(IsZoomed(c));
    // Activating after a restore leaves the others as they are.
    SendMessage(client, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(a));
    EXPECT_FALSE(IsZoomed(a));
}

TEST_F(MdiTest, DestroyingTheActiveChildActivatesTheNextAndRenumbers)
{
    HWND a = NewChild("A");
    HWND b = NewChild("B");
    HWND c = NewChild("C");
    SendMessage(client, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(b));
    EXPECT_EQ(menu.Texts(), (std::vector<std::string> {"&1 A", "&2 B *", "&3 C"}));
    // After the destroy, ids are closed up so the remaining children again run from kFirstId, and
    // the menu numbers follow the new ids.
    SendMessage(client, WM_MDIDESTROY, reinterpret_cast<WPARAM>(b));
    EXPECT_FALSE(IsWindow(b));
    EXPECT_EQ(Active(), c); // next in z-order
    EXPECT_EQ(UINT(GetWindowLong(a, GWL_ID)), kFirstId);
    EXPECT_EQ(UINT(GetWindowLong(c, GWL_ID)), kFirstId + 1);
    EXPECT_EQ(menu.Texts(), (std::vector<std::string> {"&1 A", "&2 C *"}));
    // Destroyed directly, maximized: the next one takes over maximized.
    SendMessage(client, WM_MDIMAXIMIZE, reinterpret_cast<WPARAM>(c));
    // A plain DestroyWindow of the maximized active child also hands activation, still maximized,
    // to the next child.
    DestroyWindow(c);
    bool maximized = false;
    EXPECT_EQ(Active(&maximized), a);
    EXPECT_TRUE(maximized);
    DestroyWindow(a);
    EXPECT_EQ(Active(), nullptr);
    // With the last child gone, the client sends the menu an empty list.
    EXPECT_TRUE(menu.entries.empty());
    // Messages about children that are gone are ignored.
    SendMessage(client, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(a));
    SendMessage(client, WM_MDIMAXIMIZE, reinterpret_cast<WPARAM>(a));
    SendMessage(client, WM_MDIDESTROY, reinterpret_cast<WPARAM>(a));
    SendMessage(client, WM_MDINEXT, 0, 0);
    EXPECT_EQ(Active(), nullptr);
}

TEST_F(MdiTest, WindowMenuListsChildrenAndActivatesThem)
{
    HWND a = NewChild("Alpha");
    NewChild("Beta");
    // Renaming a child updates its menu entry at once.
    SetWindowText(a, "Alpha 2");
    EXPECT_EQ(menu.Texts(), (std::vector<std::string> {"&1 Alpha 2", "&2 Beta *"}));
    EXPECT_EQ(menu.entries[0].id, kFirstId);
    EXPECT_EQ(menu.entries[0].child, a);
    // The frame's WM_COMMAND with a child's id activates it.
    SendMessage(frame, WM_COMMAND, kFirstId, 0);
    EXPECT_EQ(Active(), a);
    EXPECT_EQ(menu.Texts(), (std::vector<std::string> {"&1 Alpha 2 *", "&2 Beta"}));
    // A new window menu gets the list at once; the previous frame menu comes back.
    MenuRecorder other;
    int token = 0;
    // wParam is a frame menu, here any pointer used as a token, and lParam the new window menu;
    // the call returns the previous frame menu, 0 here, and the new menu gets both entries at
    // once.
    EXPECT_EQ(SendMessage(client, WM_MDISETMENU, reinterpret_cast<WPARAM>(&token),
                  reinterpret_cast<LPARAM>(static_cast<MdiWindowMenu*>(&other))),
        0);
    EXPECT_EQ(other.entries.size(), 2u);
    // WM_MDIREFRESHMENU returns the frame menu the client now holds, the token just set.
    EXPECT_EQ(SendMessage(client, WM_MDIREFRESHMENU), reinterpret_cast<LRESULT>(&token));
    EXPECT_EQ(MdiWindowMenuEntries(client).size(), 2u);
}

TEST_F(MdiTest, ArrangementsPlaceTheChildren)
{
    // A client of a known size makes the expected rectangles plain numbers.
    MoveWindow(client, 0, 0, 600 + 4, 400 + 4, true);
    ASSERT_EQ(GetClientRect(client), TRect(0, 0, 600, 400));
    HWND a = NewChild("A");
    HWND b = NewChild("B");
    HWND c = NewChild("C"); // active, top of the z-order
    const int s = GetSystemMetrics(SM_CYCAPTION) + GetSystemMetrics(SM_CYFRAME);
    // Horizontal tiles split the 400 height into 133, 133 and 134 with c, the active one, on top;
    // vertical tiles split the 600 width into thirds from the left in the order c, b, a; the
    // cascade offsets each child by s and gives all three the size (600 - 2s) x (400 - 2s).
    struct Case {
        const char* name;
        UINT msg;
        WPARAM how;
        TRect ra, rb, rc;
    } cases[] = {
        {"tile horizontal", WM_MDITILE, MDITILE_HORIZONTAL, TRect(0, 266, 600, 400), TRect(0, 133, 600, 266),
            TRect(0, 0, 600, 133)},
        {"tile vertical", WM_MDITILE, MDITILE_VERTICAL, TRect(400, 0, 600, 400), TRect(200, 0, 400, 400),
            TRect(0, 0, 200, 400)},
        {"cascade", WM_MDICASCADE, 0, TRect(0, 0, 600 - 2 * s, 400 - 2 * s), TRect(s, s, 600 - s, 400 - s),
            TRect(2 * s, 2 * s, 600, 400)},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // Each arrangement message returns 1 and keeps c active.
        EXPECT_EQ(SendMessage(client, k.msg, k.how), 1);
        EXPECT_EQ(InClient(a), k.ra);
        EXPECT_EQ(InClient(b), k.rb);
        EXPECT_EQ(InClient(c), k.rc);
        EXPECT_EQ(Active(), c);
    }
    // Tiling restores a maximized child first.
    SendMessage(client, WM_MDIMAXIMIZE, reinterpret_cast<WPARAM>(c));
    // c is maximized when the tile is requested, yet it ends restored and placed in the leftmost
    // column.
    SendMessage(client, WM_MDITILE, MDITILE_VERTICAL);
    EXPECT_FALSE(IsZoomed(c));
    EXPECT_EQ(InClient(c), TRect(0, 0, 200, 400));
}

TEST(MdiLayoutTest, TilesCoverTheAreaExactly)
{
    headless::HeadlessScreen screen;
    // Odd dimensions force uneven remainders; since all tiles lie inside the area and none
    // overlap, an area sum equal to the whole also proves there is no gap.
    const TRect area(0, 0, 601, 397);
    for (bool horizontal : {false, true})
        for (int n = 1; n <= 12; ++n) {
            SCOPED_TRACE(testing::Message() << "n=" << n << " horizontal=" << horizontal);
            std::vector<TRect> tiles = mdi::TileRects(area, n, horizontal);
            ASSERT_EQ(int(tiles.size()), n);
            long long sum = 0;
            for (size_t i = 0; i < tiles.size(); ++i) {
                EXPECT_TRUE(area.Contains(tiles[i]));
                EXPECT_FALSE(tiles[i].IsEmpty());
                sum += (long long)tiles[i].Width() * tiles[i].Height();
                for (size_t j = i + 1; j < tiles.size(); ++j)
                    EXPECT_FALSE(tiles[i].Intersects(tiles[j]));
            }
            EXPECT_EQ(sum, (long long)area.Width() * area.Height());
        }
}

TEST_F(MdiTest, MinimizedChildrenLineTheBottomAndHandOnActivation)
{
    HWND a = NewChild("A", TRect(10, 10, 250, 200));
    HWND b = NewChild("B", TRect(60, 60, 300, 250));
    // Minimizing the active child through WM_SYSCOMMAND hands activation to a.
    SendMessage(b, WM_SYSCOMMAND, SC_MINIMIZE, 0);
    EXPECT_TRUE(IsIconic(b));
    EXPECT_EQ(Active(), a);
    const TSize icon = mdi::IconSize();
    const TRect cc = GetClientRect(client);
    // The first icon sits in the bottom left corner at the size mdi::IconSize gives; the second
    // goes directly to its right, at x = icon.cx.
    EXPECT_EQ(InClient(b), TRect::FromSize(0, cc.bottom - icon.cy, icon.cx, icon.cy));
    SendMessage(a, WM_SYSCOMMAND, SC_MINIMIZE, 0);
    EXPECT_EQ(InClient(a), TRect::FromSize(icon.cx, cc.bottom - icon.cy, icon.cx, icon.cy));
    // The window menu restores an icon.
    SendMessage(frame, WM_COMMAND, kFirstId + 1, 0);
    EXPECT_FALSE(IsIconic(b));
    EXPECT_EQ(InClient(b), TRect(60, 60, 300, 250));
    EXPECT_EQ(Active(), b);
    // Icons follow the bottom edge when the client changes size.
    MoveWindow(client, 0, 0, 500, 300, true);
    // After the client shrinks to 500 x 300, a's icon still has its bottom on the client's bottom
    // edge.
    EXPECT_EQ(InClient(a).bottom, GetClientRect(client).bottom);
}

TEST_F(MdiTest, ChildrenOutsideTheClientScrollIntoView)
{
    const TRect cc = GetClientRect(client);
    // The child reaches 150 pixels past the right edge but lies within the height, so only the
    // horizontal bar appears.
    HWND a = NewChild("A", TRect(cc.right - 100, 10, cc.right + 150, 200));
    EXPECT_TRUE(GetWindowLong(client, GWL_STYLE) & WS_HSCROLL);
    EXPECT_FALSE(GetWindowLong(client, GWL_STYLE) & WS_VSCROLL);
    SCROLLINFO si;
    si.fMask = SIF_ALL;
    ASSERT_TRUE(GetScrollInfo(client, SB_HORZ, si));
    EXPECT_EQ(si.nMin, 0);
    // nMax is the last covered pixel, the child's right edge minus one, so the range spans from
    // the client's left edge to the child's right edge.
    EXPECT_EQ(si.nMax, cc.right + 150 - 1);
    EXPECT_EQ(si.nPos, 0);
    const int left = InClient(a).left;
    SendMessage(client, WM_HSCROLL, SB_LINEDOWN, 0);
    // One line step scrolls the children 8 pixels to the left.
    EXPECT_EQ(InClient(a).left, left - 8);
    SendMessage(client, WM_HSCROLL, SB_THUMBTRACK | (40 << 16), 0); // moves nothing while tracking
    EXPECT_EQ(InClient(a).left, left - 8);
    // SB_BOTTOM scrolls until the child's right edge meets the client's; then everything fits and
    // the bar goes away.
    SendMessage(client, WM_HSCROLL, SB_BOTTOM, 0);
    EXPECT_EQ(InClient(a).right, GetClientRect(client).right);
    EXPECT_FALSE(GetWindowLong(client, GWL_STYLE) & WS_HSCROLL);
    // Moved back out on the left, the bar returns with the range reaching there.
    MoveWindow(a, -80, 10, 200, 150, true);
    ASSERT_TRUE(GetScrollInfo(client, SB_HORZ, si));
    EXPECT_EQ(si.nMin, -80);
    SendMessage(client, WM_HSCROLL, SB_TOP, 0);
    EXPECT_EQ(InClient(a).left, 0);
}

TEST_F(MdiTest, ClicksKeysAndCaptionButtons)
{
    HWND a = NewChild("A", TRect(10, 10, 250, 200));
    HWND b = NewChild("B", TRect(300, 10, 550, 200));
    HWND c = NewChild("C", TRect(10, 220, 250, 380));
    // The frame is made the active window before any clicks or keys are injected.
    SetActiveWindow(frame);
    // A click in an inactive child's client area or caption activates it.
    TPoint p {20, 20};
    ClientToScreen(a, p);
    screen.Click(p);
    EXPECT_EQ(Active(), a);
    screen.Click(CaptionPoint(b));
    EXPECT_EQ(Active(), b);

    // Ctrl+F6 goes on to the next child, Ctrl+F4 closes the active one.
    screen.KeyDown(VK_CONTROL);
    screen.KeyPress(VK_F6);
    screen.KeyUp(VK_CONTROL);
    // Only a change away from b is checked; the child reached is the one Ctrl+F4 then closes.
    HWND next = Active();
    EXPECT_NE(next, b);
    screen.KeyDown(VK_CONTROL);
    screen.KeyPress(VK_F4);
    screen.KeyUp(VK_CONTROL);
    EXPECT_FALSE(IsWindow(next));
    EXPECT_NE(Active(), nullptr);

    // Caption buttons: maximize, then restore through the same button.
    HWND h = Active();
    const TRect before = InClient(h);
    screen.Click(ButtonPoint(h, HTMAXBUTTON));
    EXPECT_TRUE(IsZoomed(h));
    // The same button restores, and the child returns exactly to the rectangle it had before.
    screen.Click(ButtonPoint(h, HTMAXBUTTON));
    EXPECT_FALSE(IsZoomed(h));
    EXPECT_EQ(InClient(h), before);
    // A double click on the caption maximizes; the close button closes.
    screen.DoubleClick(CaptionPoint(h));
    EXPECT_TRUE(IsZoomed(h));
    screen.Click(ButtonPoint(h, HTCLOSE));
    EXPECT_FALSE(IsWindow(h));
    (void)c;
}

TEST_F(MdiTest, HookedClientSeesEveryMessageAndGivesItBack)
{
    std::vector<UINT> seen;
    WNDPROC previous;
    // previous is captured by reference and set from SetWindowProc's return value, and the hook
    // passes every message on through CallWindowProc, so the client keeps working while hooked.
    previous = SetWindowProc(client, [&](HWND h, UINT m, WPARAM w, LPARAM l) -> LRESULT {
        seen.push_back(m);
        return CallWindowProc(previous, h, m, w, l);
    });
    HWND a = NewChild("A");
    HWND b = NewChild("B");
    SendMessage(client, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(a));
    EXPECT_EQ(Active(), a);
    EXPECT_NE(std::find(seen.begin(), seen.end(), WM_MDICREATE), seen.end());
    EXPECT_NE(std::find(seen.begin(), seen.end(), WM_MDIACTIVATE), seen.end());
    // Once the old procedure is back, seen stays empty, so the hook is no longer called while the
    // client still handles activation.
    SetWindowProc(client, previous);
    seen.clear();
    SendMessage(client, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(b));
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(Active(), b);
    // Children created while the hook was in place are still in the menu list.
    EXPECT_EQ(menu.entries.size(), 2u);
}

} // namespace
} // namespace zp::test
