// The adapter's radio button on the headless screen: the "radiobox" pictures follow the check
// as the user moves it between the buttons of a parent, and the buttons are native again once the
// adapter goes.

#include "AdapterFixture.h"

#include "platform/stdctrls/RadioButton.h"
#include "skin/SkinControls.h"

namespace zp::test {
namespace {

class RadioButtonSubclassTest : public AdapterFixture {
protected:
    TRadioButton* MakeRadio(int top, const char* caption)
    {
        TRadioButton* r = Make<TRadioButton>(TRect::FromSize(20, top, 140, 24));
        r->SetCaption(caption);
        return r;
    }
    TzpaMantler* MakeRadioAdapter(TzpSkinData* skin)
    {
        auto* a = new TzpaMantler(form);
        a->SetAdapterType(zpaUseClasses);
        a->RadioButtonSubclass()->Add("tradiobutton");
        a->SetSkinData(skin);
        a->Loaded();
        ProcessMessages();
        return a;
    }
    // The pixels of the picture S that are not see-through, against what r shows.
    int ImageDifferences(TControl* r, const TRect& S)
    {
        const auto& d = dynamic_cast<const TzpDataSkinCheckRadioControl&>(
            *skinData->SkinControls()[size_t(skinData->FindSkinControl("radiobox"))]);
        const Bitmap& picture = *skinData->ActivePictures()[size_t(d.pictureindex)];
        const TColor clear = picture.GetPixel(S.left, S.bottom - 1);
        const Bitmap shown = Shot(r);
        const int top = (r->Height() - S.Height()) / 2;
        int n = 0;
        for (int y = 0; y < S.Height(); ++y)
            for (int x = 0; x < S.Width(); ++x) {
                const TColor p = picture.GetPixel(S.left + x, S.top + y);
                n += p != clear && shown.GetPixel(x, top + y) != p;
            }
        return n;
    }
    const TzpDataSkinCheckRadioControl& Desc()
    {
        return dynamic_cast<const TzpDataSkinCheckRadioControl&>(
            *skinData->SkinControls()[size_t(skinData->FindSkinControl("radiobox"))]);
    }
};

TEST_F(RadioButtonSubclassTest, TheCheckMovesBetweenButtonsAndThePicturesFollow)
{
    TRadioButton* one = MakeRadio(20, "One");
    TRadioButton* two = MakeRadio(50, "Two");
    one->SetChecked(true);
    TzpaMantler* a = MakeRadioAdapter(Skin("glacier"));
    screen.MoveTo({5, 5});
    PumpFor(100);
    const auto& d = Desc();
    ASSERT_GT(ImageDifferences(one, d.uncheckimagerect), 0) << "the sample skin tells them apart";
    EXPECT_EQ(ImageDifferences(one, d.checkimagerect), 0);
    EXPECT_EQ(ImageDifferences(two, d.uncheckimagerect), 0);

    screen.Click(Centre(two));
    PumpFor(50);
    screen.MoveTo({5, 5});
    PumpFor(100);
    EXPECT_TRUE(two->Checked());
    EXPECT_FALSE(one->Checked());
    EXPECT_EQ(ImageDifferences(two, d.checkimagerect), 0) << "clicked";
    EXPECT_EQ(ImageDifferences(one, d.uncheckimagerect), 0) << "unchecked by its neighbour";

    // An arrow key moves the check (and the focus) to the other button.
    screen.KeyPress(VK_UP);
    ProcessMessages();
    EXPECT_TRUE(one->Checked());
    EXPECT_EQ(ImageDifferences(one, d.checkimagerect), 0) << "reached with the arrow";
    EXPECT_EQ(ImageDifferences(two, d.uncheckimagerect), 0);

    const Bitmap skinned = Shot(one);
    delete a;
    PumpFor(100);
    EXPECT_GT(Differences(skinned, Shot(one), {0, 0, one->Width(), one->Height()}), 0) << "native again";
    PumpFor(1000); // not a double click
    screen.MoveTo(Centre(two));
    screen.Click(Centre(two));
    EXPECT_TRUE(two->Checked()) << "and still working";
}

} // namespace
} // namespace zp::test
