// The framework's bars over their window classes: TProgressBar, TTrackBar, TUpDown and
// TStatusBar read from a form resource, their properties pushed to and read back from the
// windows, and their events from the user's input.

#include "platform/backends/headless/HeadlessScreen.h"
#include "platform/comctl/ProgressBar.h"
#include "platform/comctl/StatusBar.h"
#include "platform/comctl/TrackBar.h"
#include "platform/comctl/UpDown.h"
#include "platform/comctrls/ComCtrls.h"
#include "platform/comctrls/ProgressBar.h"
#include "platform/comctrls/StatusBar.h"
#include "platform/comctrls/TrackBar.h"
#include "platform/comctrls/UpDown.h"
#include "platform/stdctrls/Edit.h"
#include "platform/vcl/FormResource.h"
#include "platform/vcl/Forms.h"
#include "platform/win/Windows.h"

#include <gtest/gtest.h>

#include <cstring>

namespace zp::test {
namespace {

// Resource text read by TBarsForm; the handler names it gives to OnChange, OnClick, OnChanging and
// OnDrawPanel must match those the form registers, and the numbers are the ones the tests expect
// back from the windows.
constexpr const char* kBars = R"(object Bars: TBarsForm
  Left = 100
  Top = 100
  Caption = 'Bars'
  ClientHeight = 240
  ClientWidth = 400
  object Progress: TProgressBar
    Left = 8
    Top = 8
    Width = 200
    Height = 16
    Max = 50
    Position = 20
    Step = 5
    Smooth = True
  end
  object Track: TTrackBar
    Left = 8
    Top = 32
    Width = 200
    Height = 45
    Max = 20
    Position = 4
    Frequency = 5
    PageSize = 4
    TickMarks = tmBoth
    SelStart = 2
    SelEnd = 6
    OnChange = TrackChange
  end
  object Count: TEdit
    Left = 8
    Top = 90
    Width = 80
    Height = 21
  end
  object Spin: TUpDown
    Left = 100
    Top = 90
    Width = 17
    Height = 21
    Associate = Count
    Min = -5
    Max = 5000
    Position = 1200
    Increment = 10
    OnClick = SpinClick
    OnChanging = SpinChanging
  end
  object Status: TStatusBar
    Panels = <
      item
        Text = 'Ready'
        Width = 100
      end
      item
        Alignment = taRightJustify
        Bevel = pbRaised
        Text = 'Ln 1'
        Width = 80
      end
      item
        Style = psOwnerDraw
      end>
    OnDrawPanel = StatusDrawPanel
  end
end
)";

// Test form: it registers named handlers, reads kBars, then keeps typed pointers to the five
// components and records what its events saw.
class TBarsForm : public TForm {
    ZP_CLASS(TBarsForm, TForm)
public:
    explicit TBarsForm(TComponent* owner)
        : TForm(owner)
    {
        // Handlers are added before ReadResource, so the event names in the resource are already
        // registered when it is read.
        Handlers().Add<TNotifyEvent>("TrackChange", [this](TObject*) { ++trackChanges; });
        Handlers().Add<TUDClickEvent>("SpinClick", [this](TObject*, TUDBtnType b) { clicks.push_back(b); });
        // The refusal is driven by allowSpin, which a test flips to check that a refused change
        // leaves Position alone.
        Handlers().Add<TUDChangingEvent>(
            "SpinChanging", [this](TObject*, bool& allow) { allow = allowSpin; });
        // Records which panel was drawn and fills it red; the first test checks the panel list is
        // {2} and reads the red back from the screen.
        Handlers().Add<TDrawPanelEvent>(
            "StatusDrawPanel", [this](TStatusBar* bar, TStatusPanel* panel, const TRect& r) {
                drawnPanels.push_back(panel->Index());
                bar->Canvas()->Brush()->SetColor(clRed);
                bar->Canvas()->FillRect(r);
            });
        ReadResource(kBars, "Bars");
        // Unchecked casts: each name must match an object in kBars, or the pointer is null or of
        // the wrong type.
        progress = static_cast<TProgressBar*>(FindComponent("Progress"));
        track = static_cast<TTrackBar*>(FindComponent("Track"));
        count = static_cast<TEdit*>(FindComponent("Count"));
        spin = static_cast<TUpDown*>(FindComponent("Spin"));
        status = static_cast<TStatusBar*>(FindComponent("Status"));
    }
    TProgressBar* progress = nullptr;
    TTrackBar* track = nullptr;
    TEdit* count = nullptr;
    TUpDown* spin = nullptr;
    TStatusBar* status = nullptr;
    int trackChanges = 0;
    std::vector<TUDBtnType> clicks;
    bool allowSpin = true;
    std::vector<int> drawnPanels;
};

class BarsTest : public ::testing::Test {
protected:
    // The common control classes are registered before any form makes its windows; Reset drops the
    // forms a test created before the next test runs.
    BarsTest() { RegisterCommonControls(); }
    ~BarsTest() override { Application->Reset(); }
    // Converts a point in the control's client area to screen coordinates, which the headless
    // screen's clicks, drags and pixel reads use.
    static TPoint Screen(TWinControl* c, TPoint p)
    {
        ClientToScreen(c->Handle(), p);
        return p;
    }
    headless::HeadlessScreen screen;
};

TEST_F(BarsTest, ResourceBarsReachTheirWindowsAndWriteBack)
{
    RegisterClass<TBarsForm>();
    auto* form = Application->CreateForm<TBarsForm>();
    form->Show();
    ProcessMessages();
    // Progress bar.
    HWND p = form->progress->Handle();
    // With wParam 0 the range query returns the high limit, Max = 50.
    EXPECT_EQ(SendMessage(p, PBM_GETRANGE, 0, 0), 50);
    EXPECT_EQ(SendMessage(p, PBM_GETPOS, 0, 0), 20);
    EXPECT_TRUE(GetWindowLong(p, GWL_STYLE) & PBS_SMOOTH);
    // From 20 by Step 5 gives 25; StepBy(100) would give 125, which is clamped to Max 50.
    form->progress->StepIt();
    EXPECT_EQ(form->progress->Position(), 25);
    form->progress->StepBy(100);
    EXPECT_EQ(form->progress->Position(), 50);
    // Track bar.
    HWND t = form->track->Handle();
    EXPECT_EQ(SendMessage(t, TBM_GETRANGEMAX, 0, 0), 20);
    EXPECT_EQ(SendMessage(t, TBM_GETPOS, 0, 0), 4);
    // Frequency 5 over 0..20 puts ticks at 0, 5, 10, 15 and 20, five in all.
    EXPECT_EQ(SendMessage(t, TBM_GETNUMTICS, 0, 0), 5); // every 5 between 0 and 20
    EXPECT_EQ(SendMessage(t, TBM_GETSELEND, 0, 0), 6);
    EXPECT_TRUE(GetWindowLong(t, GWL_STYLE) & TBS_BOTH);
    EXPECT_EQ(form->trackChanges, 0); // loading fires nothing
    // Up-down: beside its associate, which shows the number.
    HWND u = form->spin->Handle();
    EXPECT_EQ(reinterpret_cast<HWND>(SendMessage(u, UDM_GETBUDDY, 0, 0)), form->count->Handle());
    // Position 1200 appears in the associate with a thousands separator.
    EXPECT_EQ(form->count->Text(), "1,200");
    // The resource's Left of 100 is not kept: the up-down sits at the edit's right edge, 8 + 80.
    EXPECT_EQ(form->spin->Left(), form->count->Left() + form->count->Width());
    // Status bar: at the bottom, three parts, the last to the edge.
    HWND s = form->status->Handle();
    EXPECT_EQ(form->status->Align(), alBottom);
    EXPECT_EQ(form->status->Top() + form->status->Height(), form->ClientHeight());
    int rights[3] = {};
    // Part right edges add up the widths: 100, then 100 + 80 = 180; the width-less last part is
    // -1, reaching the bar's edge.
    EXPECT_EQ(SendMessage(s, SB_GETPARTS, 3, reinterpret_cast<LPARAM>(rights)), 3);
    EXPECT_EQ(rights[0], 100);
    EXPECT_EQ(rights[1], 180);
    EXPECT_EQ(rights[2], -1);
    char text[32] = {};
    const LRESULT r = SendMessage(s, SB_GETTEXT, 1, reinterpret_cast<LPARAM>(text));
    // taRightJustify appears as two leading tabs in the part text, and pbRaised appears as
    // SBT_POPOUT in the high word of the result.
    EXPECT_STREQ(text, "\t\tLn 1");
    EXPECT_EQ(HIWORD(uintptr_t(r)), SBT_POPOUT);
    EXPECT_EQ(form->drawnPanels, std::vector<int> {2});
    TRect part;
    SendMessage(s, SB_GETRECT, 2, reinterpret_cast<LPARAM>(&part));
    EXPECT_EQ(screen.PixelAt(Screen(form->status, {part.left + 4, part.top + 4})), ColorToRGB(clRed));

    // Written back, the values the windows hold now.
    const std::string written = WriteComponentResource(*form);
    // Position is written as 50, the value after StepBy, not the 20 read in; Align is left out
    // because alBottom is the status bar's default.
    EXPECT_NE(written.find("Position = 50"), std::string::npos) << written;
    EXPECT_NE(written.find("Text = 'Ln 1'"), std::string::npos) << written;
    EXPECT_NE(written.find("Associate = Count"), std::string::npos) << written;
    EXPECT_EQ(written.find("Align = alBottom"), std::string::npos) << written; // the default
}

TEST_F(BarsTest, EventsFollowTheUsersInput)
{
    RegisterClass<TBarsForm>();
    auto* form = Application->CreateForm<TBarsForm>();
    form->Show();
    // The track bar: a key moves it and fires OnChange; code does too, an unchanged value not.
    form->track->SetFocus();
    // The right arrow moves the thumb from 4 to 5 and fires OnChange once.
    screen.KeyPress(VK_RIGHT);
    EXPECT_EQ(form->track->Position(), 5);
    EXPECT_EQ(form->trackChanges, 1);
    // The second call sets the same value, so only the first counts: total 2.
    form->track->SetPosition(9);
    form->track->SetPosition(9);
    EXPECT_EQ(form->trackChanges, 2);
    TRect thumb;
    SendMessage(form->track->Handle(), TBM_GETTHUMBRECT, 0, reinterpret_cast<LPARAM>(&thumb));
    const TPoint c(thumb.left + thumb.Width() / 2, thumb.top + thumb.Height() / 2);
    // Drags the thumb's centre 60 pixels right; the resulting position depends on the bar's pixel
    // scale, so only the direction and at least one more change are checked.
    screen.Drag(Screen(form->track, c), Screen(form->track, c.Translated(60, 0)));
    EXPECT_GT(form->track->Position(), 9);
    EXPECT_GE(form->trackChanges, 3);
    // The up-down: each arrow fires OnClick with its button; OnChanging can refuse.
    const int w = form->spin->Width(), h = form->spin->Height();
    // Near the top is the up arrow: 1200 + Increment 10 = 1210. Near the bottom steps back to
    // 1200, giving btNext then btPrev.
    screen.Click(Screen(form->spin, {w / 2, 2}));
    EXPECT_EQ(form->spin->Position(), 1210);
    EXPECT_EQ(form->count->Text(), "1,210");
    screen.Click(Screen(form->spin, {w / 2, h - 2}));
    EXPECT_EQ(form->clicks, (std::vector<TUDBtnType> {btNext, btPrev}));
    // With the change refused, the position stays 1200 and no OnClick is recorded either.
    form->allowSpin = false;
    screen.Click(Screen(form->spin, {w / 2, 2}));
    EXPECT_EQ(form->spin->Position(), 1200);
    EXPECT_EQ(form->clicks.size(), 2u);
    // The associate's arrow keys step it too.
    form->allowSpin = true;
    form->count->SetFocus();
    // The arrow key in the associate steps the up-down: 1200 to 1210.
    screen.KeyPress(VK_UP);
    EXPECT_EQ(form->spin->Position(), 1210);
    // The status bar's panels follow the collection; simple mode shows its own text.
    form->status->Panels()->Items(0)->SetText("Saved");
    char text[32] = {};
    SendMessage(form->status->Handle(), SB_GETTEXT, 0, reinterpret_cast<LPARAM>(text));
    EXPECT_STREQ(text, "Saved");
    // Widening panel 0 to 150 moves panel 1's right edge to 150 + 80 = 230.
    form->status->Panels()->Items(0)->SetWidth(150);
    int rights[3] = {};
    SendMessage(form->status->Handle(), SB_GETPARTS, 3, reinterpret_cast<LPARAM>(rights));
    EXPECT_EQ(rights[1], 230);
    form->status->SetSimpleText("Busy");
    form->status->SetSimplePanel(true);
    EXPECT_EQ(SendMessage(form->status->Handle(), SB_ISSIMPLE, 0, 0), 1);
    // Freeing the associate lets the up-down go on alone.
    delete form->count;
    form->count = nullptr;
    EXPECT_EQ(form->spin->Associate(), nullptr);
    screen.Click(Screen(form->spin, {w / 2, 2}));
    EXPECT_EQ(form->spin->Position(), 1220);
}

TEST_F(BarsTest, PropertiesWithoutAWindowAreKeptAndClamped)
{
    // Without a window handle, the values are held in the objects: Position 40 is clamped to Max
    // 30.
    TProgressBar progress(nullptr);
    progress.SetMax(30);
    progress.SetPosition(40);
    EXPECT_EQ(progress.Position(), 30);
    progress.SetStep(7);
    progress.StepIt(); // past the end: starts over
    EXPECT_EQ(progress.Position(), 7);
    TTrackBar track(nullptr);
    int changes = 0;
    track.OnChange = [&](TObject*) { ++changes; };
    // 50 is clamped to 10, and OnChange fires once for the change.
    track.SetPosition(50);
    EXPECT_EQ(track.Position(), 10);
    EXPECT_EQ(changes, 1);
    TUpDown spin(nullptr);
    // -3 falls below the up-down's minimum and is clamped to 0.
    spin.SetPosition(-3);
    EXPECT_EQ(spin.Position(), 0);
}

} // namespace
} // namespace zp::test
