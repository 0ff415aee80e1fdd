// The adapter's status bar on the headless screen: the bar takes its picture's height, its parts
// follow the control's part rectangles with the last reaching to the grip, and the grip shows and
// sizes the form only while the form can be sized by it.

#include "BarFixture.h"

#include "form/ZephraForm.h"
#include "platform/comctl/StatusBar.h"
#include "platform/comctrls/StatusBar.h"

namespace zp::test {
namespace {

class StatusBarSubclassTest : public BarFixture {
protected:
    // Three panels of 80, 120 and 50 pixels on a 30-pixel bar; 30 is the height checked for when
    // the adapter goes.
    TStatusBar* MakeBar()
    {
        auto* bar = new TStatusBar(form);
        bar->SetParent(form);
        bar->SetHeight(30);
        for (int w : {80, 120, 50}) {
            TStatusPanel* p = bar->Panels()->Add();
            p->SetWidth(w);
        }
        ProcessMessages();
        return bar;
    }
    // Each call makes its own skin data owned by the form. The form component is made only when
    // asked for, and the subclass found for the bar is kept for grip checks.
    TzpaMantler* Adapt(TStatusBar* bar, bool formComponent)
    {
        skinData = new TzpSkinData(form);
        skinData->SetShowLayeredBorders(false);
        Load();
        if (formComponent) {
            zf = new TzpZephraForm(form);
            zf->SetSkinData(skinData);
        }
        TzpaMantler* a = MakeListAdapter(TzpaList::StatusBar, "tstatusbar", skinData);
        // The skin change after hooking is when the bar finds its form's component.
        Load();
        subclass = dynamic_cast<TzpaStatusBarSubclass*>(SubclassOf(a, bar));
        EXPECT_NE(subclass, nullptr);
        return a;
    }
    // Pumping after the load delivers the skin change before the caller goes on.
    void Load()
    {
        Skin("obsidian");
        ProcessMessages();
    }
    // Asks the bar's window for part i's rectangle in client coordinates.
    TRect PartRect(TStatusBar* bar, int i)
    {
        TRect r;
        SendMessage(bar->Handle(), SB_GETRECT, WPARAM(i), reinterpret_cast<LPARAM>(&r));
        return r;
    }
    // Rows of column x from top match column px of the panel picture.
    int ColumnMismatches(const Bitmap& shown, int x, int top, int px)
    {
        const auto& panel = Desc<TzpDataSkinLabelControl>("statuspanel");
        const Bitmap& picture = Picture(panel);
        int n = 0;
        // The loop stops at the picture's height or at the shot's bottom, whichever comes first,
        // so rows beyond the bar are never read.
        for (int y = 0; y < panel.skinrect.Height() && top + y < shown.Height(); ++y)
            n += shown.GetPixel(x, top + y) != picture.GetPixel(px, panel.skinrect.top + y);
        return n;
    }
    // Stays null unless Adapt was asked for a form component.
    TzpZephraForm* zf = nullptr;
    TzpaStatusBarSubclass* subclass = nullptr;
};

TEST_F(StatusBarSubclassTest, ThePartsFollowTheControlsPartsAndTheLastReachesTheEnd)
{
    TStatusBar* bar = MakeBar();
    const Bitmap native = Shot(bar);
    Adapt(bar, false);
    const auto& d = Desc<TzpDataSkinPanelControl>("statusbar");
    const auto& panel = Desc<TzpDataSkinLabelControl>("statuspanel");
    // The shot lets the bar paint, which is when it takes its picture's height.
    Shot(bar);
    EXPECT_EQ(bar->Height(), d.skinrect.Height()) << "the bar takes its picture's height";
    // A height set by the program is undone at the next paint, as the message on the next check
    // says.
    bar->SetHeight(40);
    Shot(bar);
    EXPECT_EQ(bar->Height(), d.skinrect.Height()) << "and takes it again at its next paint";
    EXPECT_FALSE(subclass->GripShown()) << "no skinned-form component: no grip";

    const Bitmap shown = Shot(bar);
    EXPECT_EQ(shown.GetPixel(0, 0), Picture(d).GetPixel(d.skinrect.left, d.skinrect.top));
    // Asserted because the loop below reads parts 0 to 2.
    ASSERT_EQ(SendMessage(bar->Handle(), SB_GETPARTS, 0, 0), 3);
    // Each part starts where the one before it ends, the gap between them its own.
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        // Part 0 starts at its own left edge. Later parts are checked at the previous part's right
        // edge, so the column at that edge must already show the panel picture's left column.
        const int left = i == 0 ? PartRect(bar, 0).left : PartRect(bar, i - 1).right;
        EXPECT_EQ(ColumnMismatches(shown, left, PartRect(bar, i).top, panel.skinrect.left), 0);
    }
    // For example, a 400-pixel bar with a left inset of 3 ends its last part at column 396, which
    // shows the picture's right column, while column 397 must not.
    const int lastRight = bar->Width() - d.clientrect.left;
    EXPECT_EQ(ColumnMismatches(shown, lastRight - 1, PartRect(bar, 2).top, panel.skinrect.right - 1), 0)
        << "the last part reaches the bar's width less the left inset";
    EXPECT_GT(ColumnMismatches(shown, lastRight, PartRect(bar, 2).top, panel.skinrect.right - 1), 0)
        << "and no further";

    // A part's text shows inside that part only.
    bar->Panels()->Items(1)->SetText("Ready");
    const Bitmap withText = Shot(bar);
    // Part 1 spans from part 0's right edge to its own right edge over the bar's full height. The
    // text must change more than 10 pixels there and none outside it.
    const TRect part1 {PartRect(bar, 0).right, 0, PartRect(bar, 1).right, bar->Height()};
    EXPECT_GT(Differences(withText, shown, part1), 10);
    EXPECT_TRUE(Same(withText, shown, {0, 0, part1.left, bar->Height()}));
    EXPECT_TRUE(Same(withText, shown, {part1.right, 0, bar->Width(), bar->Height()}));
    EXPECT_FALSE(Same(withText, native, {0, 0, bar->Width(), bar->Height()}));
}

TEST_F(StatusBarSubclassTest, SimpleModeShowsOnePartWithTheSimpleText)
{
    TStatusBar* bar = MakeBar();
    Adapt(bar, false);
    bar->SetSimplePanel(true);
    const auto& d = Desc<TzpDataSkinPanelControl>("statusbar");
    const auto& panel = Desc<TzpDataSkinLabelControl>("statuspanel");
    const Bitmap plain = Shot(bar);
    // In simple mode the bar shows one panel, from clientrect.left in from each side, starting at
    // clientrect.top.
    EXPECT_EQ(ColumnMismatches(plain, d.clientrect.left, d.clientrect.top, panel.skinrect.left), 0);
    EXPECT_EQ(ColumnMismatches(
                  plain, bar->Width() - d.clientrect.left - 1, d.clientrect.top, panel.skinrect.right - 1),
        0);
    bar->SetSimpleText("Saving");
    EXPECT_GT(Differences(Shot(bar), plain, {0, 0, bar->Width(), bar->Height()}), 10);
}

// The grip follows the form: shown for a sizeable or borderless form that is not maximized.
TEST_F(StatusBarSubclassTest, TheGripFollowsTheForm)
{
    TStatusBar* bar = MakeBar();
    TzpaMantler* a = Adapt(bar, true);
    const auto& d = Desc<TzpDataSkinPanelControl>("statusbar");
    ASSERT_FALSE(d.gripperrect.IsEmpty());
    ASSERT_TRUE(d.grippertransparent);
    // The grip picture shows 2 pixels in from the bottom-right corner, seen through its key colour.
    const auto gripShows = [&] {
        const Bitmap shown = Shot(bar);
        const Bitmap& picture = Picture(d);
        const TRect g = d.gripperrect;
        // For example, a 400 by 30 bar with a 12 by 12 grip puts the grip's top-left at (386,16),
        // leaving 2 pixels to the right and below.
        const int x0 = bar->Width() - g.Width() - 2, y0 = bar->Height() - g.Height() - 2;
        int drawn = 0;
        for (int y = 0; y < g.Height(); ++y)
            for (int x = 0; x < g.Width(); ++x) {
                const TColor p = picture.GetPixel(g.left + x, g.top + y);
                // Key-colour pixels are skipped because they let the bar show through.
                if (p == d.grippertransparentcolor)
                    continue;
                if (shown.GetPixel(x0 + x, y0 + y) != p)
                    return false;
                ++drawn;
            }
        // A grip made only of key colour would compare nothing, so at least one drawn pixel is
        // required.
        return drawn > 0;
    };
    struct Case {
        TFormBorderStyle border;
        bool maximized;
        bool grip;
    };
    // Only sizeable and borderless forms show the grip, and only when not maximized. Single,
    // dialog and tool-window borders never show it.
    for (const Case& c : {Case {bsSizeable, false, true}, Case {bsNone, false, true},
             Case {bsSingle, false, false}, Case {bsDialog, false, false}, Case {bsToolWindow, false, false},
             Case {bsSizeable, true, false}}) {
        SCOPED_TRACE(std::to_string(int(c.border)) + (c.maximized ? " maximized" : ""));
        form->SetBorderStyle(c.border);
        zf->SetWindowState(c.maximized ? wsMaximized : wsNormal);
        ProcessMessages();
        // Invalidating makes the next shot repaint with the grip state the new border chose.
        bar->Invalidate();
        EXPECT_EQ(subclass->GripShown(), c.grip);
        EXPECT_EQ(gripShows(), c.grip);
        // Each case ends with the form back at normal, so the next case starts unmaximized.
        zf->SetWindowState(wsNormal);
        ProcessMessages();
    }
    // The last case left a sizeable form at normal, which shows the grip, so only the bar's own
    // setting can hide it here.
    bar->SetSizeGrip(false);
    ProcessMessages();
    auto* s = dynamic_cast<TzpaStatusBarSubclass*>(SubclassOf(a, bar));
    ASSERT_NE(s, nullptr);
    EXPECT_FALSE(s->GripShown()) << "the bar's own grip switched off";
}

TEST_F(StatusBarSubclassTest, WithoutTheAdapterTheBarIsNative)
{
    TStatusBar* bar = MakeBar();
    bar->Panels()->Items(0)->SetText("Native");
    const Bitmap native = Shot(bar);
    TzpaMantler* a = Adapt(bar, false);
    // Hit-tests a point 3 pixels in from the bar's bottom-right corner, packing the screen
    // coordinates into lParam.
    const auto hit = [&] {
        const TPoint corner = bar->ClientToScreen({bar->Width() - 3, bar->Height() - 3});
        return SendMessage(bar->Handle(), WM_NCHITTEST, 0, MAKELPARAM(corner.x, corner.y));
    };
    EXPECT_EQ(hit(), HTCLIENT) << "no grip shown (no skinned-form component): the corner does not size";
    // Only rows common to both shots are compared, since the adapted bar's height can differ from
    // the native one.
    EXPECT_FALSE(Same(Shot(bar), native, {0, 0, bar->Width(), std::min(bar->Height(), native.Height())}));
    delete a;
    EXPECT_EQ(bar->Height(), 30) << "its own height back";
    PumpFor(50);
    EXPECT_TRUE(Same(Shot(bar), native, {0, 0, bar->Width(), bar->Height()})) << "native again";
    EXPECT_EQ(hit(), HTBOTTOMRIGHT) << "its own grip sizes the form again";
    bar->Panels()->Items(0)->SetText("Changed");
    EXPECT_FALSE(Same(Shot(bar), native, {0, 0, bar->Width(), bar->Height()}))
        << "and it still shows its text";
}

} // namespace
} // namespace zp::test
