// The adapter's check box on the headless screen: the check picture of each state from the
// skin's "checkbox" description over the form's background, the caption in the skin's colour,
// clicks and the space key still toggling, and the native look back once the adapter goes.

#include "AdapterFixture.h"

#include "adapter/CheckBoxSubclass.h"
#include "graphics/zpEffects.h"
#include "platform/comctl/Button.h"
#include "platform/stdctrls/CheckBox.h"
#include "skin/SkinControls.h"

namespace zp::test {
namespace {

class CheckBoxSubclassTest : public AdapterFixture {
protected:
    TCheckBox* MakeCheckBox(const char* caption = "Option")
    {
        TCheckBox* c = Make<TCheckBox>(TRect::FromSize(20, 20, 140, 24));
        c->SetCaption(caption);
        c->OnClick = [this](TObject*) { ++clicks; };
        return c;
    }
    TzpaMantler* MakeCheckAdapter(TzpSkinData* skin)
    {
        auto* a = new TzpaMantler(form);
        a->SetAdapterType(zpaUseClasses);
        a->CheckBoxSubclass()->Add("tcheckbox");
        a->SetSkinData(skin);
        a->Loaded();
        ProcessMessages();
        return a;
    }
    const TzpDataSkinCheckRadioControl& Desc()
    {
        return dynamic_cast<const TzpDataSkinCheckRadioControl&>(
            *skinData->SkinControls()[size_t(skinData->FindSkinControl("checkbox"))]);
    }
    // The pixels of the check picture S (brightened when asked) that are not see-through, against
    // what the control shows at the left, centred vertically; the count of those that differ.
    int ImageDifferences(TControl* c, const TRect& S, bool brighten = false, bool atRight = false)
    {
        const auto& d = Desc();
        Bitmap piece(S.Width(), S.Height(), PixelFormat::Bgr24);
        const Bitmap& picture = *skinData->ActivePictures()[size_t(d.pictureindex)];
        for (int y = 0; y < S.Height(); ++y)
            for (int x = 0; x < S.Width(); ++x)
                piece.SetPixel(x, y, picture.GetPixel(S.left + x, S.top + y));
        if (brighten) {
            TzpEffectBmp e(piece);
            e.Brighten(0.5);
            piece = e.Pixels();
        }
        const TColor clear = piece.GetPixel(0, piece.Height() - 1);
        const Bitmap shown = Shot(c);
        const int top = (c->Height() - S.Height()) / 2;
        const int left = atRight ? c->Width() - S.Width() : 0;
        int n = 0;
        for (int y = 0; y < S.Height(); ++y)
            for (int x = 0; x < S.Width(); ++x)
                if (piece.GetPixel(x, y) != clear
                    && shown.GetPixel(left + x, top + y) != piece.GetPixel(x, y))
                    ++n;
        return n;
    }
    int clicks = 0;
};

TEST_F(CheckBoxSubclassTest, EachStateShowsItsPicture)
{
    for (const char* skin : {"classic", "obsidian"}) {
        SCOPED_TRACE(skin);
        TCheckBox* c = MakeCheckBox();
        c->SetAllowGrayed(true);
        TzpaMantler* a = MakeCheckAdapter(Skin(skin));
        const auto& d = Desc();
        ASSERT_FALSE(d.checkimagerect.IsEmpty());
        screen.MoveTo({5, 5});
        PumpFor(100);
        EXPECT_EQ(ImageDifferences(c, d.uncheckimagerect), 0) << "unchecked";
        EXPECT_GT(ImageDifferences(c, d.checkimagerect), 0) << "the pictures differ";

        c->SetChecked(true);
        EXPECT_EQ(ImageDifferences(c, d.checkimagerect), 0) << "checked from code";
        c->SetState(cbGrayed);
        EXPECT_EQ(ImageDifferences(c, d.checkimagerect, true), 0) << "grayed: the checked picture brightened";
        c->SetChecked(true);

        screen.MoveTo(Centre(c));
        PumpFor(100);
        if (!d.activecheckimagerect.IsEmpty()) {
            EXPECT_EQ(ImageDifferences(c, d.activecheckimagerect), 0) << "hot";
        }
        screen.MoveTo({5, 5});
        PumpFor(100);
        EXPECT_EQ(ImageDifferences(c, d.checkimagerect), 0) << "the pointer left";

        c->SetEnabled(false);
        EXPECT_EQ(ImageDifferences(
                      c, d.unenabledcheckimagerect.IsEmpty() ? d.checkimagerect : d.unenabledcheckimagerect),
            0)
            << "disabled";
        delete a;
        delete c;
    }
}

// A click and the space key toggle the box as before, and the picture follows at once.
TEST_F(CheckBoxSubclassTest, ClicksAndSpaceToggleAndThePictureFollows)
{
    TCheckBox* c = MakeCheckBox();
    MakeCheckAdapter(Skin("classic"));
    const auto& d = Desc();
    screen.MoveTo(Centre(c));
    PumpFor(100);
    screen.Click(Centre(c));
    ProcessMessages();
    EXPECT_TRUE(c->Checked());
    EXPECT_EQ(clicks, 1);
    const TRect hotChecked = d.activecheckimagerect.IsEmpty() ? d.checkimagerect : d.activecheckimagerect;
    EXPECT_EQ(ImageDifferences(c, hotChecked), 0);

    screen.MoveTo({5, 5});
    PumpFor(100);
    ASSERT_TRUE(c->Focused());
    screen.KeyPress(VK_SPACE);
    ProcessMessages();
    EXPECT_FALSE(c->Checked());
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(ImageDifferences(c, d.uncheckimagerect), 0);
}

// The caption sits beside the picture in the skin's frame font colour; the disabled box takes
// the disabled colour, and the focused one a dotted frame around the caption.
TEST_F(CheckBoxSubclassTest, TheCaptionTakesTheSkinColours)
{
    TCheckBox* c = MakeCheckBox("Caption text");
    MakeCheckAdapter(Skin("classic"));
    const auto& d = Desc();
    screen.MoveTo({5, 5});
    PumpFor(100);
    const auto countNear = [](const Bitmap& shown, TColor color, int fromX) {
        const TColor k = ColorToRGB(color);
        int n = 0;
        for (int y = 0; y < shown.Height(); ++y)
            for (int x = fromX; x < shown.Width(); ++x) {
                const TColor p = shown.GetPixel(x, y);
                n += std::abs(GetRValue(p) - GetRValue(k)) < 24 && std::abs(GetGValue(p) - GetGValue(k)) < 24
                    && std::abs(GetBValue(p) - GetBValue(k)) < 24;
            }
        return n;
    };
    const int textFrom = d.checkimagerect.Width() + 5;
    ASSERT_NE(ColorToRGB(d.framefontcolor), ColorToRGB(d.unenabledfontcolor));
    const int enabledInk = countNear(Shot(c), d.framefontcolor, textFrom);
    EXPECT_GT(enabledInk, 10);
    c->SetEnabled(false);
    EXPECT_GT(countNear(Shot(c), d.unenabledfontcolor, textFrom), 10);
    EXPECT_LT(countNear(Shot(c), d.framefontcolor, textFrom), enabledInk / 4);
    c->SetEnabled(true);

    const Bitmap unfocused = Shot(c);
    c->SetFocus();
    const Bitmap focused = Shot(c);
    EXPECT_GT(Differences(unfocused, focused, {textFrom - 3, 0, c->Width(), c->Height()}), 10)
        << "focus frame";
    EXPECT_EQ(Differences(unfocused, focused, {0, 0, textFrom - 3, c->Height()}), 0) << "the picture stays";
}

// A switch of skin (relayed to the adapter as a skinned form does) repaints the box from the new
// description.
TEST_F(CheckBoxSubclassTest, ASkinSwitchRepaintsFromTheNewSkin)
{
    TCheckBox* c = MakeCheckBox();
    c->SetChecked(true);
    TzpaMantler* a = MakeCheckAdapter(Skin("classic"));
    screen.MoveTo({5, 5});
    PumpFor(100);
    const Bitmap classic = Shot(c);
    Skin("obsidian");
    a->ChangeSkinData();
    PumpFor(100);
    EXPECT_GT(Differences(classic, Shot(c), {0, 0, c->Width(), c->Height()}), 0);
    EXPECT_EQ(ImageDifferences(c, Desc().checkimagerect), 0);
}

// Freeing the adapter gives the box its own look and behaviour back.
TEST_F(CheckBoxSubclassTest, WithoutTheAdapterTheBoxIsNative)
{
    TCheckBox* c = MakeCheckBox();
    TCheckBox* other = MakeCheckBox("Other");
    other->SetTop(60);
    screen.MoveTo({5, 5});
    PumpFor(100);
    const Bitmap native = Shot(c);
    TzpaMantler* a = MakeCheckAdapter(Skin("obsidian"));
    PumpFor(100);
    ASSERT_GT(Differences(Shot(c), native, {0, 0, c->Width(), c->Height()}), 0) << "skinned";
    delete a;
    PumpFor(100);
    EXPECT_EQ(Differences(Shot(c), native, {0, 0, c->Width(), c->Height()}), 0) << "adapter freed";
    screen.MoveTo(Centre(c));
    screen.Click(Centre(c));
    ProcessMessages();
    EXPECT_TRUE(c->Checked()) << "the click still toggles";
}

// A box whose caption is left-justified shows its picture at the right and its caption before it.
TEST_F(CheckBoxSubclassTest, ALeftJustifiedCaptionPutsTheBoxAtTheRight)
{
    TCheckBox* c = MakeCheckBox("Caption");
    c->SetAlignment(taLeftJustify);
    c->SetChecked(true);
    MakeCheckAdapter(Skin("classic"));
    screen.MoveTo({5, 5});
    PumpFor(100);
    const auto& d = Desc();
    EXPECT_EQ(ImageDifferences(c, d.checkimagerect, false, true), 0) << "at the right";
    EXPECT_GT(ImageDifferences(c, d.checkimagerect), 0) << "not at the left";
    // The caption ends just before the picture.
    const Bitmap shown = Shot(c);
    const Bitmap plain = [&] {
        c->SetCaption("");
        return Shot(c);
    }();
    const int pictureLeft = c->Width() - d.checkimagerect.Width();
    EXPECT_GT(Differences(shown, plain, {pictureLeft - 5 - 12, 0, pictureLeft - 5, c->Height()}), 5);
    EXPECT_EQ(Differences(shown, plain, {0, 0, pictureLeft - 5 - 70, c->Height()}), 0);
}

// The picture of every state, with the fallbacks of a description that leaves rectangles out.
TEST(CheckFamily, StateRectangles)
{
    TzpDataSkinCheckRadioControl full("checkbox");
    full.checkimagerect = {0, 0, 13, 13};
    full.uncheckimagerect = {13, 0, 26, 13};
    full.activecheckimagerect = {26, 0, 39, 13};
    full.activeuncheckimagerect = {39, 0, 52, 13};
    full.unenabledcheckimagerect = {52, 0, 65, 13};
    full.unenableduncheckimagerect = {65, 0, 78, 13};
    TzpDataSkinCheckRadioControl bare("checkbox");
    bare.checkimagerect = full.checkimagerect;
    bare.uncheckimagerect = full.uncheckimagerect;
    struct Case {
        const TzpDataSkinCheckRadioControl* d;
        int state;
        bool mouseIn, enabled;
        TRect expected;
        bool brighten;
    };
    const Case cases[] = {
        {&full, BST_CHECKED, false, true, full.checkimagerect, false},
        {&full, BST_CHECKED, true, true, full.activecheckimagerect, false},
        {&full, BST_CHECKED, true, false, full.unenabledcheckimagerect, false}, // disabled wins over hot
        {&full, BST_UNCHECKED, false, false, full.unenableduncheckimagerect, false},
        {&full, BST_UNCHECKED, true, true, full.activeuncheckimagerect, false},
        {&full, BST_INDETERMINATE, false, true, full.checkimagerect, true},
        {&full, BST_INDETERMINATE, true, true, full.activecheckimagerect, true},
        {&bare, BST_CHECKED, false, false, bare.checkimagerect, false}, // no disabled picture
        {&bare, BST_UNCHECKED, true, false, bare.uncheckimagerect, false},
        {&bare, BST_UNCHECKED, true, true, bare.uncheckimagerect, false}, // no hot picture
    };
    for (const Case& c : cases) {
        bool brighten = !c.brighten;
        EXPECT_EQ(CheckImageRect(*c.d, c.state, c.mouseIn, c.enabled, brighten), c.expected)
            << c.state << " " << c.mouseIn << c.enabled;
        EXPECT_EQ(brighten, c.brighten);
    }
}

} // namespace
} // namespace zp::test
