// The hints of a skinned form's caption buttons through the hint component: shown at the pointer
// after the pause, the restore text on a maximized form, hidden on leaving and on a press.

#include "tests/form/FormCoreFixture.h"

#include "menus/zpSkinHint.h"
#include "platform/win/MessageQueue.h"

namespace zp::test {
namespace {

class CaptionHintTest : public FormCoreFixture {
protected:
    void SetUp() override
    {
        MakeForm("obsidian");
        hint = new TzpSkinHint(form);
        hint->SetSkinData(skinData);
        zf->ShowObjectHint = true;
        zf->SetSkinHint(hint);
        ProcessMessages();
    }
    TPoint ButtonCentre(TzpStdCommand command)
    {
        const TRect r = ButtonRect(command);
        return Screen({(r.left + r.right) / 2, (r.top + r.bottom) / 2});
    }
    bool Shown() const { return hint->HintWindow()->IsHintShowing(); }

    TzpSkinHint* hint = nullptr;
};

TEST_F(CaptionHintTest, AButtonsHintAppearsAfterThePauseAndGoesOnLeaving)
{
    screen.MoveTo(ButtonCentre(zpcmClose));
    PumpFor(499);
    EXPECT_FALSE(Shown());
    PumpFor(2);
    ASSERT_TRUE(Shown());
    EXPECT_EQ(hint->HintWindow()->Caption(), "Close");
    EXPECT_EQ(hint->HintWindow()->UsableSkin(), skinData);
    // Onto the minimize button: the old hint goes, the new one waits its pause.
    screen.MoveTo(ButtonCentre(zpcmMinimize));
    EXPECT_FALSE(Shown());
    PumpFor(501);
    EXPECT_EQ(hint->HintWindow()->Caption(), "Minimize");
    screen.MoveTo(Screen({form->Width() / 2, form->Height() / 2}));
    EXPECT_FALSE(Shown());
    PumpFor(1000);
    EXPECT_FALSE(Shown());
}

TEST_F(CaptionHintTest, APressHidesItAndAMaximizedFormsButtonReadsRestore)
{
    screen.MoveTo(ButtonCentre(zpcmMaximize));
    PumpFor(501);
    ASSERT_TRUE(Shown());
    EXPECT_EQ(hint->HintWindow()->Caption(), "Maximize");
    screen.Click(ButtonCentre(zpcmMaximize));
    EXPECT_FALSE(Shown());
    ASSERT_EQ(zf->WindowState(), wsMaximized);
    screen.MoveTo(Screen({form->Width() / 2, form->Height() / 2}));
    screen.MoveTo(ButtonCentre(zpcmMaximize));
    PumpFor(501);
    ASSERT_TRUE(Shown());
    EXPECT_EQ(hint->HintWindow()->Caption(), "Restore");
}

TEST_F(CaptionHintTest, WithoutShowObjectHintOrOnceTheComponentIsFreedNothingShows)
{
    zf->ShowObjectHint = false;
    screen.MoveTo(ButtonCentre(zpcmClose));
    PumpFor(600);
    EXPECT_FALSE(Shown());
    zf->ShowObjectHint = true;
    delete hint;
    hint = nullptr;
    EXPECT_EQ(zf->SkinHint(), nullptr);
    screen.MoveTo(ButtonCentre(zpcmMinimize));
    PumpFor(600); // would reach a freed component if the reference stayed
}

} // namespace
} // namespace zp::test
