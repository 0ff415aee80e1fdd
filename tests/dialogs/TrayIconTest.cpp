// The tray icon on the headless screen with its virtual notification area: the icon shown and
// hidden with its pixels and tip, clicks told apart from double clicks on the clock, the popup
// menu, the animation through an image list, minimizing a skinned form to the tray and back, and
// what happens where no area is on the screen.

#include "dialogs/zpTrayIcon.h"

#include "dialogs/TrayTip.h"
#include "dialogs/zpDialogs.h"

#include "form/ZephraForm.h"
#include "platform/backends/headless/HeadlessScreen.h"
#include "platform/backends/headless/VirtualNotifyArea.h"
#include "platform/vcl/FormResource.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/HintWindow.h"
#include "platform/vcl/ImgList.h"
#include "platform/vcl/Menus.h"
#include "platform/vcl/Picture.h"
#include "platform/win/Windows.h"
#include "skin/zpSkinData.h"

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace zp {
namespace {

// Between two gestures that must not make a double click.
const uint32_t kApart = GetDoubleClickTime() + 50;

constexpr TColor kRed = RGB(220, 20, 20), kGreen = RGB(20, 200, 40), kBlue = RGB(30, 40, 230);

std::unique_ptr<TBitmap> Solid(TColor color, int size = 16)
{
    auto b = std::make_unique<TBitmap>(size, size, pf24bit);
    b->Canvas()->Brush()->SetColor(color);
    b->Canvas()->FillRect(TRect(0, 0, size, size));
    return b;
}

// A popup menu that records where it was asked to pop up instead of running a menu loop: the
// tray only calls the virtual Popup, as it does for a skinned menu.
class RecordingPopupMenu : public TPopupMenu {
public:
    using TPopupMenu::TPopupMenu;
    void Popup(int x, int y) override { shownAt.push_back({x, y}); }
    std::vector<TPoint> shownAt;
};

class TrayIconTest : public ::testing::Test {
protected:
    ~TrayIconTest() override
    {
        Application->Reset();
        Application->SetShowMainForm(true); // MinimizedOnStart turns it off
    }

    // The program's main form (the tray's owner), shown at (100, 100).
    TForm* MakeMainForm(bool skinned)
    {
        form = Application->CreateForm<TForm>();
        form->SetBounds(100, 100, 400, 300);
        if (skinned) {
            zf = new TzpZephraForm(form);
            auto* skinData = new TzpSkinData(form);
            skinData->SetShowLayeredBorders(false);
            TzpCompressedStoredSkin stored(nullptr);
            stored.LoadFromCompressedFile(std::string(ZP_SKINS_DIR) + "/obsidian.skn");
            skinData->LoadFromStoredSkin(stored);
            zf->SetSkinData(skinData);
        }
        form->Show();
        ProcessMessages();
        return form;
    }
    TzpTrayIcon* MakeTray()
    {
        tray = new TzpTrayIcon(form);
        tray->SetIcon(Solid(kRed).get());
        return tray;
    }
    // The form's TrayIcon property, as a form resource sets it.
    void TakeTray() { TzpZephraForm::StaticClass().FindProperty("TrayIcon")->setComponent(*zf, tray); }
    TColor IconColour(int index = 0)
    {
        const Bitmap picture = area.Picture();
        const int n = area.Count();
        const int x = (n - 1 - index) * headless::VirtualNotifyArea::kIconSize
            + headless::VirtualNotifyArea::kIconSize / 2;
        return picture.GetPixel(x, headless::VirtualNotifyArea::kIconSize / 2);
    }
    // The window system's popup menus shown now.
    static std::vector<HWND> MenuPopups()
    {
        std::vector<HWND> out;
        for (HWND h : EnumTopLevelWindows())
            if (GetClassName(h) == "#32768" && IsWindowVisible(h))
                out.push_back(h);
        return out;
    }
    // Steps played by the idle handler while a menu's own loop waits.
    void Script(std::vector<std::function<void()>> steps)
    {
        auto queue = std::make_shared<std::deque<std::function<void()>>>(steps.begin(), steps.end());
        screen.SetIdleHandler([queue] {
            if (queue->empty())
                return false;
            auto step = queue->front();
            queue->pop_front();
            step();
            return true;
        });
    }
    bool FormShown() const { return IsWindowVisible(form->Handle()) && !IsIconic(form->Handle()); }
    void Pump(uint32_t ms) { PumpFor(ms); }

    headless::HeadlessScreen screen;
    headless::VirtualNotifyArea area;
    TForm* form = nullptr;
    TzpZephraForm* zf = nullptr;
    TzpTrayIcon* tray = nullptr;
};

TEST_F(TrayIconTest, IconShownHiddenWithItsPixelsAndTip)
{
    MakeMainForm(false);
    MakeTray();
    EXPECT_EQ(area.Count(), 0) << "a tray made in code shows nothing until IconVisible is set";
    tray->SetIconVisible(true);
    ASSERT_EQ(area.Count(), 1);
    EXPECT_TRUE(tray->IconShown());
    EXPECT_EQ(area.Icon(0).hwnd, tray->Handle());
    EXPECT_EQ(area.Icon(0).id, TzpTrayIcon::kIconId);
    EXPECT_EQ(area.Icon(0).callbackMessage, 2048u);
    EXPECT_EQ(IconColour(), kRed);

    // A new icon and hint reach the area; a tip longer than 127 characters is cut.
    tray->SetIcon(Solid(kBlue).get());
    EXPECT_EQ(IconColour(), kBlue);
    tray->SetHint(std::string(200, 'h'));
    EXPECT_EQ(area.Icon(0).tip, std::string(127, 'h'));
    tray->SetShowHint(false);
    EXPECT_EQ(area.Icon(0).tip, "");

    // No icon of its own: the program's icon stands in.
    tray->SetIcon(nullptr);
    EXPECT_FALSE(area.Icon(0).icon.IsEmpty());

    tray->SetIconVisible(false);
    EXPECT_EQ(area.Count(), 0);
    EXPECT_FALSE(tray->IconShown());

    // The icon goes with the component.
    tray->SetIconVisible(true);
    ASSERT_EQ(area.Count(), 1);
    delete tray;
    EXPECT_EQ(area.Count(), 0);
    EXPECT_TRUE(NotifyIcons().empty());
}

// The area shows no tip of its own: the pointer resting on the icon shows it near the icon, and a
// press, the pointer leaving and the hide pause each take it away.
TEST_F(TrayIconTest, ThePointerRestingOnTheIconShowsItsTip)
{
    MakeMainForm(false);
    MakeTray();
    tray->SetHint("Zephra in the tray");
    tray->SetIconVisible(true);
    ASSERT_EQ(area.Count(), 1);
    const TRect icon = area.IconRect(0);
    area.MoveOver(0);
    Pump(Application->HintPause - 50);
    EXPECT_FALSE(tray->Tip().Showing()) << "not before the pause";
    Pump(100);
    ASSERT_TRUE(tray->Tip().Showing());
    const TRect r = GetWindowRect(tray->Tip().Window()->Handle());
    // Near the icon (kept on the work area, so above a task bar at the bottom).
    EXPECT_LE(std::abs((r.top + r.bottom) / 2 - (icon.top + icon.bottom) / 2), 80)
        << r.top << " " << icon.top;
    EXPECT_LE(std::abs((r.left + r.right) / 2 - (icon.left + icon.right) / 2), 200)
        << r.left << " " << icon.left;

    NotifyIconMouse(tray->Handle(), TzpTrayIcon::kIconId, NotifyIconAction::Leave, MouseButton::Left, {});
    Pump(10);
    EXPECT_FALSE(tray->Tip().Showing()) << "the pointer left the icon";

    area.MoveOver(0);
    Pump(Application->HintPause + 50);
    ASSERT_TRUE(tray->Tip().Showing());
    area.Press(0);
    EXPECT_FALSE(tray->Tip().Showing()) << "a press";
    area.Release(0);

    area.MoveOver(0);
    Pump(Application->HintPause + 50);
    ASSERT_TRUE(tray->Tip().Showing());
    Pump(Application->HintHidePause + 50);
    EXPECT_FALSE(tray->Tip().Showing()) << "the hide pause";

    tray->SetShowHint(false);
    area.MoveOver(0);
    Pump(Application->HintPause + 50);
    EXPECT_FALSE(tray->Tip().Showing()) << "no tip while ShowHint is off";
}

TEST_F(TrayIconTest, ClickComesAfterTheDoubleClickTimeAndNotWithADoubleClick)
{
    MakeMainForm(false);
    MakeTray();
    tray->SetIconVisible(true);
    int clicks = 0, doubleClicks = 0;
    std::vector<std::string> mouse;
    tray->OnClick = [&](TObject*) { ++clicks; };
    tray->OnDblClick = [&](TObject*) { ++doubleClicks; };
    tray->OnMouseDown = [&](TObject*, TMouseButton b, TShiftState s, int x, int y) {
        mouse.push_back("down " + std::to_string(int(b)) + (s.Contains(ssLeft) ? " L" : "")
            + (s.Contains(ssRight) ? " R" : "") + " " + std::to_string(x) + "," + std::to_string(y));
    };
    tray->OnMouseUp = [&](TObject*, TMouseButton b, TShiftState, int, int) {
        mouse.push_back("up " + std::to_string(int(b)));
    };
    const TRect r = area.IconRect(0);
    const std::string at
        = std::to_string(r.left + r.Width() / 2) + "," + std::to_string(r.top + r.Height() / 2);

    area.Click(0);
    EXPECT_EQ(clicks, 0) << "a click waits for a possible second one";
    Pump(GetDoubleClickTime());
    EXPECT_EQ(clicks, 1);
    Pump(kApart);
    EXPECT_EQ(mouse, (std::vector<std::string> {"down 0 L " + at, "up 0"}));

    area.DoubleClick(0);
    Pump(GetDoubleClickTime() * 2);
    EXPECT_EQ(doubleClicks, 1);
    EXPECT_EQ(clicks, 1) << "a double click reports no click";

    // A press held beyond the double-click time clicks at its release.
    area.Press(0);
    Pump(GetDoubleClickTime() + 100);
    EXPECT_EQ(clicks, 1);
    area.Release(0);
    EXPECT_EQ(clicks, 2);

    // Disabled: nothing is reported.
    tray->SetEnabled(false);
    area.Click(0);
    Pump(GetDoubleClickTime());
    EXPECT_EQ(clicks, 2);
}

TEST_F(TrayIconTest, PopupMenuOnRightButtonAndDefaultItemOnDoubleClick)
{
    MakeMainForm(false);
    MakeTray();
    tray->SetIconVisible(true);
    auto* menu = new RecordingPopupMenu(form);
    auto* open = new TMenuItem(menu);
    open->SetCaption("Open");
    int opened = 0;
    open->OnClick = [&](TObject*) { ++opened; };
    auto* other = new TMenuItem(menu);
    other->SetCaption("Other");
    menu->Items()->Add(other);
    menu->Items()->Add(open);
    open->SetDefault(true);
    tray->SetPopupMenu(menu);
    const TRect r = area.IconRect(0);
    const TPoint centre {r.left + r.Width() / 2, r.top + r.Height() / 2};

    area.Click(0, MouseButton::Right);
    ASSERT_EQ(menu->shownAt.size(), 1u);
    EXPECT_EQ(menu->shownAt[0], centre);
    EXPECT_EQ(menu->PopupComponent(), tray);

    area.Click(0);
    Pump(kApart);
    EXPECT_EQ(menu->shownAt.size(), 1u) << "the left button opens nothing by default";
    tray->SetPopupByLeftButton(true);
    area.Press(0);
    EXPECT_EQ(menu->shownAt.size(), 2u);
    area.Release(0);
    tray->SetPopupByLeftButton(false);

    Pump(kApart);
    area.DoubleClick(0);
    EXPECT_EQ(opened, 1) << "a double click runs the menu's default item";

    menu->SetAutoPopup(false);
    area.Click(0, MouseButton::Right);
    EXPECT_EQ(menu->shownAt.size(), 2u);

    delete menu;
    EXPECT_EQ(tray->PopupMenu(), nullptr);
    area.Click(0, MouseButton::Right); // no menu, nothing to show
}

TEST_F(TrayIconTest, AnimationCyclesThroughTheImageListOnTheClock)
{
    MakeMainForm(false);
    MakeTray();
    auto* images = new TImageList(form);
    for (TColor c : {kRed, kGreen, kBlue})
        images->Add(*Solid(c), nullptr);
    tray->SetIconList(images);
    tray->SetIconVisible(true);
    std::vector<int> cycle;
    tray->OnCycle = [&](TObject*, int next) { cycle.push_back(next); };
    tray->SetAnimateTimerInterval(100);
    tray->SetCycleIcons(true);

    std::vector<TColor> shown {IconColour()};
    std::vector<int> index {tray->IconIndex()};
    for (int i = 0; i < 4; ++i) {
        Pump(100);
        shown.push_back(IconColour());
        index.push_back(tray->IconIndex());
    }
    EXPECT_EQ(index, (std::vector<int> {0, 1, 2, 0, 1}));
    EXPECT_EQ(cycle, (std::vector<int> {1, 2, 0, 1}));
    EXPECT_EQ(shown, (std::vector<TColor> {kRed, kGreen, kBlue, kRed, kGreen}))
        << "the area shows the icon at the index";

    tray->SetCycleIcons(false);
    Pump(300);
    EXPECT_EQ(cycle.size(), 4u);
    // An index past the end is limited to the list.
    tray->SetIconIndex(7);
    EXPECT_EQ(tray->IconIndex(), 2);
    EXPECT_EQ(IconColour(), kBlue);
}

TEST_F(TrayIconTest, SkinnedFormMinimizesToTheTrayAndComesBackOnDoubleClick)
{
    MakeMainForm(true);
    MakeTray();
    int toTray = 0, fromTray = 0;
    zf->OnMinimizeToTray = [&](TObject*) { ++toTray; };
    zf->OnRestoreFromTray = [&](TObject*) { ++fromTray; };
    TakeTray();
    EXPECT_FALSE(tray->MinimizeToTray());
    EXPECT_EQ(area.Count(), 0) << "the form's icon shows only while it is in the tray";
    ASSERT_NE(tray->PopupMenu(), nullptr);
    ASSERT_EQ(tray->PopupMenu()->Items()->Count(), 3);
    EXPECT_EQ(tray->PopupMenu()->Items()->Items(0)->Name(), "TRAY_ZPF_RESTORE");
    EXPECT_EQ(tray->PopupMenu()->Items()->Items(2)->Name(), "TRAY_ZPF_CLOSE");

    const TPoint inside {form->Left() + 200, form->Top() + 150};
    const TColor formPixel = screen.PixelAt(inside);
    ASSERT_NE(formPixel, screen.Options().desktopColor);

    zf->ExecuteCommand(zpcmMinimizeToTray);
    ProcessMessages();
    EXPECT_EQ(toTray, 1);
    EXPECT_FALSE(IsWindowVisible(form->Handle()));
    EXPECT_TRUE(tray->HiddenInTray());
    ASSERT_EQ(area.Count(), 1);
    EXPECT_EQ(screen.PixelAt(inside), screen.Options().desktopColor);

    area.DoubleClick(0);
    Pump(GetDoubleClickTime());
    EXPECT_EQ(fromTray, 1);
    EXPECT_TRUE(FormShown());
    EXPECT_FALSE(Application->Minimized());
    EXPECT_EQ(area.Count(), 0) << "the icon goes back with the form";
    EXPECT_EQ(form->Tag(), 0) << "the restore's mark is cleared when the form hears of it";
    EXPECT_EQ(screen.PixelAt(inside), formPixel);

    // A right click opens the tray's menu by the icon; its first item restores as well. With
    // AlwaysShowInTray the icon stays.
    zf->AlwaysShowInTray = true;
    zf->ExecuteCommand(zpcmMinimizeToTray);
    ProcessMessages();
    EXPECT_FALSE(IsWindowVisible(form->Handle()));
    Pump(kApart);
    TRect menuRect;
    Script({[&] {
                const std::vector<HWND> popups = MenuPopups();
                ASSERT_EQ(popups.size(), 1u);
                menuRect = GetWindowRect(popups[0]);
            },
        [&] {
            TRect item;
            ASSERT_TRUE(GetMenuItemRect(nullptr, tray->PopupMenu()->Handle(), 0, item));
            const TPoint at {item.left + item.Width() / 2, item.top + item.Height() / 2};
            InjectMouseDown(at, MouseButton::Left);
            InjectMouseUp(at, MouseButton::Left);
        }});
    area.Click(0, MouseButton::Right);
    screen.SetIdleHandler(nullptr);
    ProcessMessages();
    const TRect icon = area.IconRect(0);
    EXPECT_LE(menuRect.bottom, icon.bottom) << "the menu opens by the icon, kept on the screen";
    EXPECT_GT(menuRect.right, icon.left - 300);
    EXPECT_TRUE(FormShown());
    EXPECT_EQ(area.Count(), 1);

    // Letting the tray go gives its menu and double click back.
    TzpZephraForm::StaticClass().FindProperty("TrayIcon")->setComponent(*zf, nullptr);
    EXPECT_EQ(tray->PopupMenu(), nullptr);
    EXPECT_FALSE(tray->OnDblClick);
    zf->ExecuteCommand(zpcmMinimizeToTray);
    EXPECT_TRUE(FormShown()) << "without a tray icon the command does nothing";
}

TEST_F(TrayIconTest, PlainProgramMinimizedGoesToTheTray)
{
    MakeMainForm(false);
    MakeTray();
    EXPECT_TRUE(tray->MinimizeToTray());
    tray->OnDblClick = [&](TObject*) { tray->RestoreApplication(); };
    Application->Minimize();
    ProcessMessages();
    EXPECT_FALSE(IsWindowVisible(form->Handle()));
    ASSERT_EQ(area.Count(), 1);
    area.DoubleClick(0);
    ProcessMessages();
    EXPECT_TRUE(FormShown());
    EXPECT_FALSE(Application->Minimized());
}

TEST_F(TrayIconTest, MinimizedOnStartFromAFormResourceStartsWithOnlyTheIcon)
{
    RegisterClass<TzpZephraForm>();
    RegisterDialogs();
    form = Application->CreateForm<TForm>();
    ReadComponentResource(*form, R"(object Form1: TForm
  Left = 100
  Top = 100
  Width = 400
  Height = 300
  object zpZephraForm1: TzpZephraForm
    TrayIcon = zpTrayIcon1
  end
  object zpTrayIcon1: TzpTrayIcon
    Hint = 'Zephra'
    MinimizedOnStart = True
  end
end
)",
        "TrayForm");
    ProcessMessages();
    tray = dynamic_cast<TzpTrayIcon*>(form->FindComponent("zpTrayIcon1"));
    ASSERT_NE(tray, nullptr);
    EXPECT_FALSE(Application->ShowMainForm());
    EXPECT_TRUE(tray->MinimizeToTray());
    ASSERT_EQ(area.Count(), 1);
    EXPECT_EQ(area.Icon(0).tip, "Zephra");
    EXPECT_FALSE(IsWindowVisible(form->Handle()));
    // The skinned form gave the icon its double click: the program comes up.
    area.DoubleClick(0);
    EXPECT_TRUE(FormShown());
    EXPECT_EQ(area.Count(), 0);
}

TEST_F(TrayIconTest, WithoutAnAreaNothingIsHiddenWhereTheUserCannotReachIt)
{
    area.SetPresent(false);
    MakeMainForm(true);
    MakeTray();
    TakeTray();
    tray->SetIconVisible(true);
    EXPECT_TRUE(tray->IconVisible()) << "IconVisible stays settable";
    EXPECT_FALSE(tray->IconShown());
    EXPECT_FALSE(NotifyAreaPresent());

    // Minimize to tray is an ordinary minimize.
    zf->ExecuteCommand(zpcmMinimizeToTray);
    ProcessMessages();
    EXPECT_TRUE(IsIconic(form->Handle()));
    EXPECT_FALSE(tray->HiddenInTray());
    Application->Restore();
    ProcessMessages();
    EXPECT_TRUE(FormShown());

    // An area that comes later shows the icon ("TaskbarCreated").
    area.SetPresent(true);
    EXPECT_TRUE(tray->IconShown());
    ASSERT_EQ(area.Count(), 1);

    // An area that goes while the program hides in it brings the program back.
    zf->ExecuteCommand(zpcmMinimizeToTray);
    ProcessMessages();
    ASSERT_FALSE(IsWindowVisible(form->Handle()));
    area.SetPresent(false);
    ProcessMessages();
    EXPECT_TRUE(FormShown());
    EXPECT_FALSE(tray->HiddenInTray());
    EXPECT_FALSE(Application->Minimized());
}

} // namespace
} // namespace zp
