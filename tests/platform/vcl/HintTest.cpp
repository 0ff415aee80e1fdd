// The application's hints on the headless screen: the pause, the short pause after a hint, the
// hide pause, what hides a hint, ShowHint with ParentShowHint, the "Short|Long" form, OnShowHint,
// placement at the edge of the work area and the plain window's pixels.

#include "VclFixture.h"

#include "platform/vcl/HintWindow.h"
#include "platform/win/MessageQueue.h"

namespace zp::test {
namespace {

// A windowed control that fills itself with its colour.
class TBox : public TCustomControl {
public:
    using TCustomControl::TCustomControl;

protected:
    // Fills the whole client area with the control's Color, so each box paints as a plain solid
    // rectangle.
    void Paint() override
    {
        Canvas()->Brush()->SetColor(Color());
        Canvas()->FillRect(ClientRect());
    }
};

class HintTest : public VclFixture {
protected:
    // Box a has a "Short|Long" hint, b has a plain one, and plain has ShowHint off. Messages are
    // processed so the windows exist before the pointer moves.
    HintTest()
    {
        form = Application->CreateForm<TForm>();
        form->SetBounds(100, 100, 400, 300);
        a = MakeBox(10, 10, "Open|Opens a file");
        b = MakeBox(200, 10, "Save");
        plain = MakeBox(10, 150, "never shown");
        plain->SetShowHint(false);
        form->Show();
        ProcessMessages();
    }

    // Boxes are owned by the form, which frees them; the parent defaults to the form, and ShowHint
    // is switched on.
    TBox* MakeBox(int x, int y, const std::string& hint, TWinControl* parent = nullptr)
    {
        auto* box = new TBox(form);
        box->SetParent(parent ? parent : form);
        box->SetBounds(x, y, 120, 80);
        box->SetColor(clWhite);
        box->SetHint(hint);
        box->SetShowHint(true);
        return box;
    }

    TPoint Centre(TControl* c) const { return c->ClientToScreen({c->Width() / 2, c->Height() / 2}); }
    // This returns false before the application has made any hint window at all.
    bool HintShown() const
    {
        THintWindow* w = Application->HintWindow();
        return w && w->IsHintShowing();
    }
    std::string HintText() const
    {
        return HintShown() ? Application->HintWindow()->Caption() : std::string();
    }
    TRect HintRect() const
    {
        TRect r;
        // The rectangle is in screen coordinates, so it can be compared with ClientToScreen points
        // and the 1280 x 760 work area.
        GetWindowRect(Application->HintWindow()->Handle(), r);
        return r;
    }

    TForm* form = nullptr;
    TBox* a = nullptr;
    TBox* b = nullptr;
    TBox* plain = nullptr;
};

TEST_F(HintTest, ShowsAfterThePauseBelowThePointerAndHidesAfterTheHidePause)
{
    const TPoint p = Centre(a);
    screen.MoveTo(p);
    // The delay before a hint is shown lies between 499 and 501 pump units: 499 is not enough, and
    // 2 more is.
    PumpFor(499);
    EXPECT_FALSE(HintShown());
    PumpFor(2);
    ASSERT_TRUE(HintShown());
    EXPECT_EQ(HintText(), "Open"); // the short part of "Short|Long"
    // The hint's top-left corner is at the pointer's x, moved down by the cursor-height margin.
    EXPECT_EQ(HintRect().TopLeft(), p + TPoint(0, GetCursorHeightMargin()));

    // The hint is still shown 2498 units after it appeared and gone 5 later, so it hides about
    // 2500 units after showing.
    PumpFor(2499 - 1);
    EXPECT_TRUE(HintShown());
    PumpFor(5);
    EXPECT_FALSE(HintShown());
    // Resting on the same control does not bring it back.
    screen.MoveTo(p + TPoint(3, 3));
    PumpFor(1000);
    EXPECT_FALSE(HintShown());
}

TEST_F(HintTest, LeavingClickingOrTypingHidesIt)
{
    struct Case {
        const char* name;
        std::function<void()> act;
    };
    const Case cases[] = {
        {"move onto a control without hints", [this] { screen.MoveTo(Centre(plain)); }},
        {"move onto the bare form",
            [this] {
                screen.MoveTo(form->ClientToScreen({300, 200}));
            }},
        {"click", [this] { screen.Click(Centre(a)); }},
        {"right click", [this] { screen.Click(Centre(a), MouseButton::Right); }},
        {"key",
            [this] {
                a->SetFocus();
                screen.KeyPress(VK_DOWN);
            }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        screen.MoveTo(Centre(b));
        PumpFor(600);
        screen.MoveTo(Centre(a));
        // Going from b to a with 600 units each makes sure a's hint is up before the action runs.
        PumpFor(600);
        ASSERT_TRUE(HintShown());
        c.act();
        EXPECT_FALSE(HintShown());
        // What hid it also forgot the control: the next hint waits the full pause.
        screen.MoveTo(Centre(b));
        PumpFor(100);
        EXPECT_FALSE(HintShown());
        PumpFor(450);
        EXPECT_TRUE(HintShown());
        // Moving onto plain, which shows no hints, resets the state before the next case.
        screen.MoveTo(Centre(plain));
    }
}

TEST_F(HintTest, TheNextControlRightAfterAHintWaitsOnlyTheShortPause)
{
    screen.MoveTo(Centre(a));
    PumpFor(600);
    ASSERT_EQ(HintText(), "Open");
    screen.MoveTo(Centre(b));
    EXPECT_FALSE(HintShown()); // the old hint goes at once
    // Going straight from a shown hint to b waits only about 50 units (49 is not enough, 51 is),
    // not the full pause.
    PumpFor(49);
    EXPECT_FALSE(HintShown());
    PumpFor(2);
    EXPECT_EQ(HintText(), "Save");
}

TEST_F(HintTest, ParentShowHintTakesTheParentsSettingAndItsText)
{
    auto* group = MakeBox(10, 150, "Group hint");
    group->SetBounds(150, 120, 220, 150);
    auto* own = MakeBox(5, 5, "Own hint", group);
    own->SetBounds(5, 5, 60, 40);
    own->SetParentShowHint(true);
    auto* bare = MakeBox(80, 5, "", group);
    bare->SetBounds(80, 5, 60, 40);
    bare->SetParentShowHint(true);
    auto* off = MakeBox(5, 60, "Switched off", group);
    off->SetBounds(5, 60, 60, 40);
    off->SetShowHint(false);
    ProcessMessages();

    // own keeps its own text, bare takes the group's text because its own is empty, off shows
    // nothing, and the group shows its own hint.
    const std::pair<TControl*, std::string> cases[]
        = {{own, "Own hint"}, {bare, "Group hint"}, {off, ""}, {group, "Group hint"}};
    for (const auto& [control, text] : cases) {
        SCOPED_TRACE(text);
        group->SetShowHint(true);
        // The detour over plain forces the full pause each time, so the short pause after a hint
        // cannot take effect.
        screen.MoveTo(Centre(plain));
        PumpFor(10);
        screen.MoveTo(Centre(control));
        PumpFor(600);
        EXPECT_EQ(HintText(), text);
        // With the parent's ShowHint off, a child that follows it shows nothing.
        group->SetShowHint(false);
        screen.MoveTo(Centre(plain));
        PumpFor(10);
        screen.MoveTo(Centre(control));
        PumpFor(600);
        // off has ShowHint false in both passes, so it is left out of this check.
        EXPECT_FALSE(HintShown() && control != off) << "with the parent's ShowHint off";
    }
}

TEST_F(HintTest, OnShowHintChangesTheTextOrRefusesTheHint)
{
    TControl* seen = nullptr;
    bool refuse = false;
    Application->OnShowHint = [&](std::string& text, bool& canShow, THintInfo& info) {
        seen = info.HintControl;
        // HideTimeout comes into the handler already set from HintHidePause.
        EXPECT_EQ(info.HideTimeout, Application->HintHidePause);
        text = "<" + text + ">";
        canShow = !refuse;
    };
    screen.MoveTo(Centre(a));
    PumpFor(600);
    EXPECT_EQ(seen, a);
    EXPECT_EQ(HintText(), "<Open>");
    refuse = true;
    screen.MoveTo(Centre(b));
    PumpFor(600);
    EXPECT_EQ(seen, b);
    // The handler still runs for b (seen is b), but canShow set to false keeps the hint hidden.
    EXPECT_FALSE(HintShown());
}

TEST_F(HintTest, AppplicationShowHintOffShowsNothing)
{
    Application->SetShowHint(false);
    screen.MoveTo(Centre(a));
    PumpFor(600);
    EXPECT_FALSE(HintShown());
    Application->SetShowHint(true);
    screen.MoveTo(Centre(b));
    PumpFor(600);
    EXPECT_EQ(HintText(), "Save");
}

TEST_F(HintTest, StaysOnTheWorkAreaAtTheScreenEdge)
{
    // The default screen: 1280 x 800, work area 1280 x 760.
    form->SetBounds(1280 - 300, 760 - 200, 300, 200);
    a->SetBounds(150, 60, 120, 60);
    a->SetHint("A hint that is rather long for the edge of the screen");
    ProcessMessages();
    // A point 2 pixels inside a's bottom-right corner puts the long hint past both edges of the
    // work area, so it must be moved back in; the width check shows it was moved, not shrunk.
    const TPoint p = a->ClientToScreen({a->Width() - 2, a->Height() - 2});
    screen.MoveTo(p);
    PumpFor(600);
    ASSERT_TRUE(HintShown());
    const TRect r = HintRect();
    EXPECT_LE(r.right, 1280);
    EXPECT_LE(r.bottom, 760);
    EXPECT_GT(r.Width(), 100);
}

TEST_F(HintTest, ThePlainWindowIsABorderedInfoColouredBoxWithTheText)
{
    screen.MoveTo(Centre(b));
    PumpFor(600);
    ASSERT_TRUE(HintShown());
    const TRect r = HintRect();
    const Bitmap shot = screen.Capture();
    // A one-pixel border, the info colour inside, and text in the info text colour.
    EXPECT_EQ(shot.GetPixel(r.left, r.top + r.Height() / 2), ColorToRGB(SystemColor(COLOR_WINDOWFRAME)));
    // r.right - 2 and r.bottom - 2 lie just inside the one-pixel border, because right and bottom
    // are exclusive.
    EXPECT_EQ(shot.GetPixel(r.right - 2, r.bottom - 2), ColorToRGB(clInfoBk));
    int text = 0;
    // The loop counts pixels inside the border that differ from the info colour; more than 20
    // means text was drawn.
    for (int y = r.top + 1; y < r.bottom - 1; ++y)
        for (int x = r.left + 1; x < r.right - 1; ++x)
            text += shot.GetPixel(x, y) != ColorToRGB(clInfoBk);
    EXPECT_GT(text, 20);
    // The pointer goes through the hint to what lies below it: moving onto it keeps it.
    screen.MoveTo({r.left + 3, r.top + 3});
    // Hit testing passes through the hint window, so the pointer lands on the box below and the
    // hint stays.
    EXPECT_NE(WindowFromPoint({r.left + 3, r.top + 3}), Application->HintWindow()->Handle());
    EXPECT_TRUE(HintShown());
}

TEST_F(HintTest, TheHintWindowClassIsTheApplications)
{
    class TMarkedHint : public THintWindow {
    public:
        using THintWindow::THintWindow;
        void ActivateHint(const TRect& rect, const std::string& hint) override
        {
            THintWindow::ActivateHint(rect, "[" + hint + "]");
        }
    };
    // The application uses this factory when it makes its hint window; TMarkedHint wraps every
    // hint in brackets.
    Application->HintWindowClass = [] { return std::make_unique<TMarkedHint>(nullptr); };
    screen.MoveTo(Centre(a));
    PumpFor(600);
    EXPECT_EQ(HintText(), "[Open]");
    // A window made before the change stays until ShowHint is switched off and on.
    screen.MoveTo(Centre(plain));
    Application->HintWindowClass = nullptr;
    screen.MoveTo(Centre(b));
    PumpFor(600);
    // The factory was cleared, but the window already made stays in use, so the brackets remain.
    EXPECT_EQ(HintText(), "[Save]");
    Application->SetShowHint(false);
    // Turning ShowHint off and on drops the old window, so the next one comes from the default
    // class.
    Application->SetShowHint(true);
    screen.MoveTo(Centre(plain));
    screen.MoveTo(Centre(a));
    PumpFor(600);
    EXPECT_EQ(HintText(), "Open");
}

TEST_F(HintTest, AControlFreedWhileItsHintIsPendingOrShownTakesTheHintAlong)
{
    screen.MoveTo(Centre(a));
    PumpFor(100);
    // a is freed while its pause is still running (after 100 units), so nothing may appear once
    // the pause would have ended.
    delete a;
    // The fixture field is cleared so that it does not point at the freed box.
    a = nullptr;
    PumpFor(600);
    EXPECT_FALSE(HintShown());
    screen.MoveTo(Centre(b));
    PumpFor(600);
    ASSERT_TRUE(HintShown());
    delete b;
    b = nullptr;
    EXPECT_FALSE(HintShown());
    // Freeing the control while its hint is shown also clears the application's HintControl.
    EXPECT_EQ(Application->HintControl(), nullptr);
}

} // namespace
} // namespace zp::test
