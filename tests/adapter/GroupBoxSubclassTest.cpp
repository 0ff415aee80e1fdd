// The adapter's group box on the headless screen: the parent shows through inside the skin's
// "panel" frame (taken again when the parent's background changes), the radio buttons inside are
// skinned with it, and the box is native again once the adapter goes.

#include "AdapterFixture.h"

#include "adapter/RadioButtonSubclass.h"
#include "platform/stdctrls/GroupBox.h"
#include "platform/stdctrls/RadioButton.h"
#include "skin/SkinControls.h"

namespace zp::test {
namespace {

class GroupBoxSubclassTest : public AdapterFixture {
protected:
    TzpaMantler* MakeGroupAdapter(TzpSkinData* skin)
    {
        auto* a = new TzpaMantler(form);
        a->SetAdapterType(zpaUseClasses);
        a->GroupBoxSubclass()->Add("tgroupbox");
        a->SetSkinData(skin);
        a->Loaded();
        ProcessMessages();
        return a;
    }
    const TzpDataSkinPanelControl& Panel()
    {
        return dynamic_cast<const TzpDataSkinPanelControl&>(
            *skinData->SkinControls()[size_t(skinData->FindSkinControl("panel"))]);
    }
};

TEST_F(GroupBoxSubclassTest, TheFrameIsTheSkinsAndTheParentShowsThrough)
{
    form->SetColor(RGB(200, 220, 240));
    auto* box = Make<TGroupBox>(TRect::FromSize(20, 20, 220, 140));
    box->SetCaption("Group");
    auto* radio = Make<TRadioButton>(TRect::FromSize(10, 30, 100, 24), box);
    radio->SetCaption("Inside");
    screen.MoveTo({5, 5});
    PumpFor(100);
    const Bitmap native = Shot(box);

    TzpaMantler* a = MakeGroupAdapter(Skin("obsidian"));
    PumpFor(100);
    TzpaSubclass* inner = SubclassOf(a, radio);
    ASSERT_NE(inner, nullptr) << "the radio button inside is skinned with the box";
    EXPECT_EQ(&inner->ClassRef(), &TzpaRadioButtonSubclass::Class());

    const auto& d = Panel();
    const Bitmap& picture = *skinData->ActivePictures()[size_t(d.pictureindex)];
    const Bitmap shown = Shot(box);
    const int w = box->Width(), h = box->Height();
    EXPECT_EQ(shown.GetPixel(0, h - 1), picture.GetPixel(d.skinrect.left, d.skinrect.bottom - 1)) << "corner";
    EXPECT_EQ(shown.GetPixel(w - 1, h - 1), picture.GetPixel(d.skinrect.right - 1, d.skinrect.bottom - 1));
    EXPECT_EQ(shown.GetPixel(w / 2, h - 20), TColor(RGB(200, 220, 240))) << "the form shows through";
    EXPECT_EQ(shown.GetPixel(w - 6, 2), TColor(RGB(200, 220, 240))) << "above the frame";

    // The cached picture of the parent is taken again when the parent says it changed.
    form->SetColor(RGB(240, 200, 200));
    SendMessage(box->Handle(), WM_PARENT_BG_CHANGED, 0, 0);
    EXPECT_EQ(Shot(box).GetPixel(w / 2, h - 20), TColor(RGB(240, 200, 200)));
    form->SetColor(RGB(200, 220, 240));
    SendMessage(box->Handle(), WM_PARENT_BG_CHANGED, 0, 0);

    delete a;
    PumpFor(100);
    EXPECT_EQ(Differences(Shot(box), native, {0, 0, w, h}), 0) << "native again";
}

// The caption breaks the frame's top edge and takes the skin's label colour.
TEST_F(GroupBoxSubclassTest, TheCaptionIsDrawnOverTheTopEdge)
{
    auto* plain = Make<TGroupBox>(TRect::FromSize(20, 20, 220, 100));
    auto* captioned = Make<TGroupBox>(TRect::FromSize(20, 140, 220, 100));
    captioned->SetCaption("WWWWWW");
    MakeGroupAdapter(Skin("classic"));
    PumpFor(100);
    const Bitmap a = Shot(plain), b = Shot(captioned);
    const int captionRows = 12;
    EXPECT_GT(Differences(a, b, {8, 0, 60, captionRows}), 20) << "the caption is there";
    EXPECT_EQ(Differences(a, b, {0, 20, plain->Width(), plain->Height() - 20}), 0) << "the rest is alike";
}

} // namespace
} // namespace zp::test
