// The skinned status bar: the grip's hit test and strokes with and without a skin, a drag on the
// grip sizing the form, the grip hidden while the skinned form is maximized, and the skin data
// passed on to the bar's parts.

#include "ControlsFixture.h"

#include "form/ZephraForm.h"
#include "skin/SkinControls.h"

namespace zp::test {
namespace {

class StatusBarTest : public ControlsFixture {
protected:
    TzpSkinStatusBar* MakeBar(TWinControl* parent, TzpSkinData* skin = nullptr)
    {
        auto* bar = new TzpSkinStatusBar(parent);
        bar->SetParent(parent);
        if (skin)
            bar->SetSkinData(skin);
        bar->SetSizeGrip(true);
        ProcessMessages();
        return bar;
    }
    LRESULT HitAt(TzpSkinStatusBar* bar, TPoint clientPt)
    {
        return SendMessage(bar->Handle(), WM_NCHITTEST, 0, PointToLParam(bar->ClientToScreen(clientPt)));
    }
};

TEST_F(StatusBarTest, GripAnswersTheSizingCornerOnlyInsideIt)
{
    int top = 0;
    for (const char* skinName : {"", "obsidian", "classic"}) {
        SCOPED_TRACE(skinName);
        TzpSkinData* skin = *skinName ? Skin(skinName) : nullptr;
        // Two bars, one without its grip, one above the other.
        auto* plain = MakeBar(form, skin);
        plain->SetSizeGrip(false);
        plain->SetAlign(alNone);
        plain->SetBounds(0, top, 300, 21);
        auto* bar = MakeBar(form, skin);
        bar->SetAlign(alNone);
        bar->SetBounds(0, top + 30, 300, 21);
        top += 60;
        const int w = bar->Width(), h = bar->Height();
        // The description's grip picture in the bottom-right corner, else strokes in a square.
        const auto* d = skin ? dynamic_cast<const TzpDataSkinPanelControl*>(
                            skin->SkinControls()[size_t(skin->FindSkinControl("statusbar"))].get())
                             : nullptr;
        const TRect gripper = d ? d->gripperrect : TRect();
        const TRect grip = bar->GripRect();
        if (!gripper.IsEmpty())
            EXPECT_EQ(grip, TRect(w - gripper.Width(), h - gripper.Height(), w, h));
        else
            EXPECT_EQ(grip, TRect(w - h + 2, 0, w, h - 2));
        EXPECT_EQ(HitAt(bar, {grip.left + 2, grip.top + 2}), LRESULT(HTBOTTOMRIGHT));
        EXPECT_EQ(HitAt(bar, {grip.right - 1, grip.bottom - 1}), LRESULT(HTBOTTOMRIGHT));
        if (grip.bottom < h) {
            EXPECT_EQ(HitAt(bar, {grip.left, grip.bottom}), LRESULT(HTBOTTOMRIGHT)) << "edges included";
        }
        EXPECT_EQ(HitAt(bar, {grip.left - 1, grip.top + 2}), LRESULT(HTCLIENT));
        EXPECT_EQ(HitAt(bar, {w / 2, h / 2}), LRESULT(HTCLIENT));
        EXPECT_EQ(HitAt(plain, {grip.left + 2, grip.top + 2}), LRESULT(HTCLIENT)) << "no grip, no sizing";

        // The grip is drawn in its rectangle and nowhere else.
        const Bitmap with = Shot(bar), without = Shot(plain);
        EXPECT_GT(Differences(with, without, grip), 0);
        EXPECT_EQ(Differences(with, without, {0, 0, grip.left, h}), 0);
        if (!skin) {
            // The first stroke of each pair in the shadow colour, the second beside it.
            const TRect inner = grip.Inflated(-2, -2);
            EXPECT_EQ(Pixel(bar, {inner.left + 4, inner.bottom}), ColorToRGB(clBtnShadow));
            EXPECT_EQ(Pixel(bar, {inner.left + 5, inner.bottom}), ColorToRGB(clBtnFace));
        }
        bar->SetSizeGrip(false);
        EXPECT_TRUE(bar->GripRect().IsEmpty());
        EXPECT_EQ(HitAt(bar, {grip.left + 2, grip.top + 2}), LRESULT(HTCLIENT));
    }
}

TEST_F(StatusBarTest, DraggingTheGripSizesTheForm)
{
    auto* bar = MakeBar(form, Skin("glacier"));
    auto* part = new TzpSkinPanel(form);
    part->SetParent(bar);
    part->SetAlign(alClient);
    const TRect before = form->BoundsRect();
    const TRect grip = bar->GripRect();
    const TPoint from = bar->ClientToScreen({grip.left + 3, grip.top + 3});
    screen.Press(from);
    screen.MoveTo(from + TPoint(30, 20));
    screen.MoveTo(from + TPoint(60, 40));
    screen.Release(from + TPoint(60, 40));
    ProcessMessages();
    EXPECT_EQ(form->BoundsRect(), TRect(before.left, before.top, before.right + 60, before.bottom + 40));
    EXPECT_EQ(bar->Width(), form->ClientWidth()) << "the bar follows the form";

    // A press on the bar's parts is a plain client click: the form keeps its size.
    int clicks = 0;
    part->OnClick = [&](TObject*) { ++clicks; };
    screen.Click(bar->ClientToScreen({10, 10}));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(form->Width(), before.Width() + 60);
}

TEST_F(StatusBarTest, MaximizedSkinnedFormHidesTheGrip)
{
    TForm* skinned = Application->CreateForm<TForm>();
    skinned->SetBounds(50, 50, 400, 300);
    auto* zf = new TzpZephraForm(skinned);
    TzpSkinData* skin = Skin("obsidian");
    zf->SetSkinData(skin);
    skinned->Show();
    auto* bar = MakeBar(skinned, skin);
    zf->SetStatusBar(bar);
    auto* part = new TzpSkinPanel(skinned);
    part->SetParent(bar);
    part->SetAlign(alClient);
    ProcessMessages();
    ASSERT_TRUE(bar->GripInUse());
    EXPECT_EQ(part->Width(), bar->GripRect().left) << "the grip's corner is kept free";

    zf->SetWindowState(wsMaximized);
    ProcessMessages();
    EXPECT_FALSE(bar->GripInUse());
    EXPECT_EQ(part->Width(), bar->Width()) << "the grip's width goes back to the parts";
    EXPECT_EQ(HitAt(bar, {bar->Width() - 5, 5}), LRESULT(HTCLIENT));

    zf->SetWindowState(wsNormal);
    ProcessMessages();
    EXPECT_TRUE(bar->GripInUse());
    EXPECT_EQ(part->Width(), bar->GripRect().left);

    // The form forgets a status bar that goes.
    delete bar;
    EXPECT_EQ(zf->StatusBar(), nullptr);
}

// Regression: the sample skins' "statusbar" has no caption rectangle and the bar showed no text.
TEST_F(StatusBarTest, TheBarShowsItsTextBesideTheGrip)
{
    for (const char* name : {"", "obsidian", "classic"}) {
        SCOPED_TRACE(name);
        TzpSkinData* skin = *name ? Skin(name) : nullptr;
        auto* bar = MakeBar(form, skin);
        const Bitmap empty = Shot(bar);
        bar->SetCaption("Ready to go");
        const Bitmap shown = Shot(bar);
        const TRect grip = bar->GripRect();
        ASSERT_FALSE(grip.IsEmpty());
        EXPECT_GT(Differences(empty, shown, {0, 0, grip.left, bar->Height()}), 20) << "the text";
        EXPECT_EQ(Differences(empty, shown, {grip.left, 0, bar->Width(), bar->Height()}), 0)
            << "the grip's corner stays clear";
        delete bar;
    }
}

TEST_F(StatusBarTest, SkinDataReachesTheBarsParts)
{
    auto* bar = MakeBar(form);
    auto* part = new TzpSkinPanel(form);
    part->SetParent(bar);
    TzpSkinData* skin = Skin("classic");
    bar->SetSkinData(skin);
    EXPECT_EQ(part->SkinData(), skin);
}

} // namespace
} // namespace zp::test
