// Window states and commands of the skinned form with injected input: caption double clicks,
// maximize and restore, minimize slots, roll-up, magnetic snapping.

#include "FormCoreFixture.h"

#include "form/FormSeams.h"

namespace zp::test {
namespace {

class FormCommands : public FormCoreFixture { };

TEST_F(FormCommands, DoubleClickOnTheCaptionMaximizesAndRestores)
{
    MakeForm("obsidian", 500, 400);
    const TRect normal = form->BoundsRect();
    screen.DoubleClick(Screen({60, 14}));
    EXPECT_EQ(zf->ActualWindowState(), wsMaximized);
    EXPECT_EQ(zf->WindowState(), wsMaximized);
    EXPECT_EQ(form->WindowState(), wsNormal) << "the form itself stays normal";
    EXPECT_EQ(form->BoundsRect(), TRect(0, 0, 1280, 760)) << "the work area";
    EXPECT_EQ(zf->RestoreBounds(), normal);
    // A maximized form does not move by its caption.
    screen.Drag(Screen({60, 14}), Screen({160, 64}));
    EXPECT_EQ(form->BoundsRect(), TRect(0, 0, 1280, 760));
    screen.DoubleClick(Screen({60, 14}));
    EXPECT_EQ(zf->ActualWindowState(), wsNormal);
    EXPECT_EQ(form->BoundsRect(), normal);
    EXPECT_TRUE(zf->RestoreBounds().IsEmpty());
}

TEST_F(FormCommands, MaximizeOnFullScreenAndTheOnePixelRule)
{
    headless::ScreenOptions noTaskBar;
    noTaskBar.taskBarHeight = 0;
    screen.~HeadlessScreen();
    new (&screen) headless::HeadlessScreen(noTaskBar);
    MakeForm("classic", 400, 300);
    zf->SetWindowState(wsMaximized);
    // A work area as large as the screen leaves one pixel free for a hidden task bar.
    EXPECT_EQ(form->BoundsRect(), TRect(1, 1, 1279, 799));
    zf->SetWindowState(wsNormal);
    zf->MaximizeOnFullScreen = true;
    zf->SetWindowState(wsMaximized);
    EXPECT_EQ(form->BoundsRect(), TRect(0, 0, 1280, 800));
}

TEST_F(FormCommands, RollUpLeavesTheCaption)
{
    MakeForm("classic", 500, 400);
    form->SetBorderStyle(bsSingle); // not resizable: a caption double click rolls up
    int changes = 0;
    zf->OnChangeRollUpState = [&](TObject*) { ++changes; };
    screen.DoubleClick(Screen({60, 12}));
    EXPECT_TRUE(zf->RollUpState());
    EXPECT_EQ(form->Height(), 27); // "formminheight": the caption and the bottom edge
    EXPECT_EQ(form->Width(), 500);
    EXPECT_EQ(HitAt({60, 12}), HTCAPTION);
    screen.DoubleClick(Screen({60, 12}));
    EXPECT_FALSE(zf->RollUpState());
    EXPECT_EQ(form->Height(), 400);
    EXPECT_EQ(changes, 2);
    // Without biRollUp nothing happens.
    zf->SetBorderIcons({TzpBorderIcon::biSystemMenu});
    zf->ToggleRollUp(true);
    EXPECT_FALSE(zf->RollUpState());
}

TEST_F(FormCommands, MinimizedFormsTakeSlotsAlongTheBottom)
{
    MakeForm("classic", 500, 400); // the main form
    TForm* second = Application->CreateForm<TForm>();
    second->SetBounds(200, 200, 400, 300);
    auto* z2 = new TzpZephraForm(second);
    z2->SetSkinData(skinData);
    second->Show();
    TForm* third = Application->CreateForm<TForm>();
    third->SetBounds(220, 220, 400, 300);
    auto* z3 = new TzpZephraForm(third);
    z3->SetSkinData(skinData);
    third->Show();

    z2->SetWindowState(wsMinimized);
    z3->SetWindowState(wsMinimized);
    EXPECT_EQ(second->BoundsRect(), TRect::FromSize(0, 760 - 27, 200, 27));
    EXPECT_EQ(third->BoundsRect(), TRect::FromSize(200, 760 - 27, 200, 27));
    // A double click on the minimized caption restores it.
    screen.DoubleClick({third->Left() + 60, third->Top() + 12});
    EXPECT_EQ(z3->ActualWindowState(), wsNormal);
    EXPECT_EQ(third->BoundsRect(), TRect::FromSize(220, 220, 400, 300));
}

TEST_F(FormCommands, CaptionButtonsCarryOutTheirCommands)
{
    MakeForm("obsidian", 500, 400);
    const TRect normal = form->BoundsRect();
    ClickButton(zpcmMaximize);
    EXPECT_EQ(zf->ActualWindowState(), wsMaximized);
    EXPECT_EQ(zf->WindowState(), wsMaximized);
    ClickButton(zpcmMaximize);
    EXPECT_EQ(form->BoundsRect(), normal);
    ClickButton(zpcmRollUp);
    EXPECT_TRUE(zf->RollUpState());
    ClickButton(zpcmRollUp);
    EXPECT_EQ(form->BoundsRect(), normal);
    // The minimize button of a form that is not the main form puts it into a bottom slot.
    TForm* second = Application->CreateForm<TForm>();
    second->SetBounds(200, 200, 400, 300);
    auto* z2 = new TzpZephraForm(second);
    z2->SetSkinData(skinData);
    second->Show();
    std::swap(form, second);
    std::swap(zf, z2);
    ClickButton(zpcmMinimize);
    EXPECT_EQ(zf->ActualWindowState(), wsMinimized);
    EXPECT_EQ(form->Top() + form->Height(), 760);
    ClickButton(zpcmClose);
    EXPECT_FALSE(form->Visible());
}

TEST_F(FormCommands, FormLoadedMaximizedIsMaximizedByTheComponent)
{
    TForm* f = Application->CreateForm<TForm>();
    f->SetBounds(100, 100, 400, 300);
    auto* z = new TzpZephraForm(f);
    z->SetWindowState(wsMaximized); // not loading: carried out at once
    EXPECT_EQ(z->ActualWindowState(), wsMaximized);
    EXPECT_EQ(f->WindowState(), wsNormal);
    z->PositionInMonitor = zppScreenCenter;
    f->Show();
    EXPECT_TRUE(z->FirstShow()) << "centring waits for the restore";
    z->SetWindowState(wsNormal);
    EXPECT_FALSE(z->FirstShow());
    EXPECT_EQ(f->BoundsRect(), TRect::FromSize(640 - 200, 400 - 150, 400, 300));
}

TEST_F(FormCommands, CentredOnTheWorkAreaAtTheFirstShow)
{
    TForm* f = Application->CreateForm<TForm>();
    f->SetBounds(10, 10, 400, 300);
    auto* z = new TzpZephraForm(f);
    z->PositionInMonitor = zppDesktopCenter;
    f->Show();
    EXPECT_EQ(f->BoundsRect(), TRect::FromSize(640 - 200, 380 - 150, 400, 300));
    EXPECT_FALSE(z->FirstShow());
    f->Hide();
    f->SetBounds(10, 10, 400, 300);
    f->Show();
    EXPECT_EQ(f->Left(), 10) << "only the first show centres";
}

// A dragged edge sticks to the work area's edge within MagneticSize pixels and lets go once the
// mouse has moved more than MagneticSize pixels past the point where it stuck.
TEST_F(FormCommands, MagneticSnappingSticksAndReleases)
{
    MakeForm("classic", 400, 300);
    zf->Magnetic = true;
    zf->MagneticSize = 5;
    form->SetBounds(40, 200, 400, 300);
    const TPoint grab = Screen({60, 12});
    screen.Press(grab);
    screen.MoveTo(grab + TPoint(-20, 0)); // left edge at 20: free
    EXPECT_EQ(form->Left(), 20);
    screen.MoveTo(grab + TPoint(-36, 0)); // left edge would be at 4: snaps to 0
    EXPECT_EQ(form->Left(), 0);
    screen.MoveTo(grab + TPoint(-39, 0)); // 3 pixels on: still stuck
    EXPECT_EQ(form->Left(), 0);
    screen.MoveTo(grab + TPoint(-28, 0)); // 8 pixels back from the stick point: follows the mouse
    EXPECT_EQ(form->Left(), 8);
    screen.MoveTo(grab + TPoint(0, 0));
    EXPECT_EQ(form->Left(), 40);
    // The bottom edge: the work area ends at 760.
    screen.MoveTo(grab + TPoint(0, 257)); // bottom at 757: snaps to 760
    EXPECT_EQ(form->Top() + form->Height(), 760);
    screen.Release(grab + TPoint(0, 257));
    zf->Magnetic = false;
    screen.Drag(Screen({60, 12}), Screen({60 - 1, 12}));
    EXPECT_EQ(form->Top() + form->Height(), 760);
}

// The form reaches the menus and the tray through their interfaces: a right click on the caption
// opens the system menu where the pointer is, the tray command goes to the tray.
TEST_F(FormCommands, MenusAndTrayAreReachedThroughTheirHosts)
{
    struct Hosts : TzpMenuHost, TzpTrayHost {
        std::vector<TPoint> popups;
        int closes = 0, trays = 0;
        void PopupSystemMenu(TzpZephraForm&, TPoint at) override { popups.push_back(at); }
        void CloseMenus(TzpZephraForm&) override { ++closes; }
        bool TakeShortCut(TzpZephraForm&, TWMKey&) override { return false; }
        void MinimizeToTray(TzpZephraForm&) override { ++trays; }
        void RestoreFromTray(TzpZephraForm&) override { }
    } hosts;
    MakeForm("obsidian", 500, 400);
    zf->SetMenuHost(&hosts);
    zf->SetTrayHost(&hosts);
    screen.Click(Screen({60, 14}), MouseButton::Right);
    ASSERT_EQ(hosts.popups.size(), 1u);
    EXPECT_EQ(hosts.popups[0], Screen({60, 14}));
    EXPECT_TRUE(zf->MenuOpen());
    screen.Click(Screen({250, 200})); // a press in the form closes the menus
    EXPECT_EQ(hosts.closes, 1);
    EXPECT_FALSE(zf->MenuOpen());
    zf->ExecuteCommand(zpcmMinimizeToTray);
    EXPECT_EQ(hosts.trays, 1);
    zf->SetMenuHost(nullptr);
    zf->SetTrayHost(nullptr);
}

} // namespace
} // namespace zp::test
