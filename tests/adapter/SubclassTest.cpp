// The subclass base: named states, the base handlers, painting what lies under a control.

#include "AdapterFixture.h"

#include "adapter/ParentImage.h"
#include "gridpainter/PainterSkinData.h"
#include "platform/vcl/Canvas.h"

namespace zp::test {
namespace {

class SubclassTest : public AdapterFixture { };

TEST_F(SubclassTest, StatesReadAsWrittenAndOnlyExactlyTrueIsTrue)
{
    StubSubclass s;
    EXPECT_EQ(s.GetState("focused"), "");
    EXPECT_FALSE(s.GetBoolState("focused"));
    s.SetState("pressed", "true");
    EXPECT_FALSE(s.GetBoolState("pressed")) << "another case is not True";
    s.SetBoolState("pressed", true);
    EXPECT_EQ(s.GetState("pressed"), "True");
    EXPECT_EQ(s.GetState("Pressed"), "") << "names compare exactly";
    // "pressed" takes one place, so s0 to s29 fill the other 30, s29 is the last name kept, and
    // later names such as s35 are dropped.
    for (int i = 0; i < 40; ++i)
        s.SetState("s" + std::to_string(i), "x"); // more names than the table holds
    EXPECT_EQ(s.GetState("s29"), "x");
    EXPECT_EQ(s.GetState("s35"), "") << "the table holds 31 names";
    // Writes past the end of the table leave the names already in it as they were.
    EXPECT_TRUE(s.GetBoolState("pressed"));
}

TEST_F(SubclassTest, TextPropertiesAreReadByName)
{
    TButton* button = Make<TButton>(TRect::FromSize(10, 10, 80, 24));
    button->SetCaption("&Apply");
    button->SetHint("Applies it");
    StubSubclass s;
    s.SetControl(button);
    EXPECT_EQ(s.GetCaption(), "&Apply");
    EXPECT_EQ(s.GetTextProperty("Hint"), "Applies it");
    EXPECT_EQ(s.GetTextProperty("NoSuchProperty"), "");
    EXPECT_EQ(s.GetTextProperty("Width"), "") << "not a string";
}

// While the skin is active, the control's own focus-cue repaint never runs; without a skin the
// message reaches the control again.
TEST_F(SubclassTest, UpdateUiStateStopsAtTheSubclassWhileSkinned)
{
    TButton* button = Make<TButton>(TRect::FromSize(10, 10, 80, 24));
    int reached = 0;
    // The wrapper counts each WM_UPDATEUISTATE that reaches the control's own window procedure,
    // then passes every message on.
    button->SetWindowProc([&reached, previous = button->WindowProc()](TMessage& m) {
        reached += m.Msg == WM_UPDATEUISTATE;
        previous(m);
    });
    TzpaMantler* a = MakeAdapter({"tbutton"}, Skin("classic"));
    SendMessage(button->Handle(), WM_UPDATEUISTATE, 0, 0);
    EXPECT_EQ(reached, 0);
    a->SetSkinData(nullptr);
    SendMessage(button->Handle(), WM_UPDATEUISTATE, 0, 0);
    EXPECT_EQ(reached, 1);
    // With no skin, WM_SKINNED_PAINT returns 0. With the skin set again, it returns
    // kSkinnedPaintDone.
    EXPECT_EQ(SendMessage(button->Handle(), WM_SKINNED_PAINT, 0, 0), 0) << "no skin: not a skinned control";
    a->SetSkinData(skinData);
    EXPECT_EQ(SendMessage(button->Handle(), WM_SKINNED_PAINT, 0, 0), kSkinnedPaintDone);
}

TEST_F(SubclassTest, TheParentImageIsTheParentsBackgroundAndTheGraphicControlsBelow)
{
    // Form green, label red and the fill RGB(1,2,3) all differ, so an unpainted pixel keeps the
    // fill.
    form->SetColor(RGB(10, 200, 30));
    TLabel* below = Make<TLabel>(TRect::FromSize(10, 10, 40, 20));
    below->SetTransparent(false);
    below->SetColor(RGB(200, 10, 10));
    below->SetCaption("");
    // The label covers form x 10 to 50 and y 10 to 30. In the button's coordinates that is x 0 to
    // 20 and y 0 to 20, so (5,5) lies on the label, while (25,5) and (50,25) lie on the form.
    TButton* button = Make<TButton>(TRect::FromSize(30, 10, 60, 30));

    Bitmap image(60, 30, PixelFormat::Bgr24);
    image.Fill(RGB(1, 2, 3));
    {
        TMemoryCanvas canvas(&image);
        DrawParentImage(button, canvas);
    }
    EXPECT_EQ(image.GetPixel(50, 25), RGB(10, 200, 30)) << "the form's background";
    EXPECT_EQ(image.GetPixel(5, 5), RGB(200, 10, 10)) << "the label under the button's left part";
    EXPECT_EQ(image.GetPixel(25, 5), RGB(10, 200, 30)) << "right of the label";

    TButton* orphan = new TButton(form);
    image.Fill(RGB(1, 2, 3));
    {
        TMemoryCanvas canvas(&image);
        DrawParentImage(orphan, canvas);
    }
    EXPECT_EQ(image.GetPixel(5, 5), RGB(1, 2, 3)) << "no parent: nothing painted";
}

// The memo frame: the description's border bands resized to the control, its corners exact.
TEST_F(SubclassTest, TheMemoFrameTakesTheCornersOfTheDescription)
{
    // While scroll lives, the Scroll member slot holds StubSubclass's class, so the list box named
    // below is hooked with the stub.
    MemberSlot scroll(TzpaMember::Scroll, &StubSubclass::Class());
    TListBox* list = Make<TListBox>(TRect::FromSize(10, 10, 150, 90));
    auto* a = new TzpaMantler(form);
    a->SetAdapterType(zpaUseClasses);
    a->ScrollSubclass()->Add("tlistbox");
    a->SetSkinData(Skin("obsidian"));
    a->Loaded();
    TzpaSubclass* s = SubclassOf(a, list);
    ASSERT_NE(s, nullptr);
    const auto& d = dynamic_cast<const TzpDataSkinMemoControl&>(
        *skinData->SkinControls()[size_t(skinData->FindSkinControl("memo"))]);
    const Bitmap& picture = *skinData->ActivePictures()[size_t(d.pictureindex)];
    // The image is the list box's 150 by 90 size, so its corners are (0,0) and (149,89).
    Bitmap image(150, 90, PixelFormat::Bgr24);
    image.Fill(RGB(1, 2, 3));
    {
        TMemoryCanvas canvas(&image);
        s->PaintMemoFrame(canvas);
    }
    const TRect& R = d.skinrect;
    EXPECT_EQ(image.GetPixel(0, 0), picture.GetPixel(R.left, R.top));
    EXPECT_EQ(image.GetPixel(149, 0), picture.GetPixel(R.right - 1, R.top));
    EXPECT_EQ(image.GetPixel(0, 89), picture.GetPixel(R.left, R.bottom - 1));
    EXPECT_EQ(image.GetPixel(149, 89), picture.GetPixel(R.right - 1, R.bottom - 1));
    EXPECT_EQ(image.GetPixel(75, 45), RGB(1, 2, 3)) << "the inside is the control's own";
}

// The adapter points the grid painter at its skin when it collects the form.
TEST_F(SubclassTest, TheGridPainterFollowsTheAdaptersSkin)
{
    // No names are listed, so no control is adapted. Collecting the form alone sets the painter's
    // skin.
    MakeAdapter({}, Skin("glacier"));
    EXPECT_EQ(PainterSkinData(), skinData);
}

TEST_F(SubclassTest, AutoAddNamesFillsTheListsFromTheFormAtDesignTime)
{
    TMemo* memo = Make<TMemo>(TRect::FromSize(10, 10, 80, 60));
    memo->SetName("Notes");
    TButton* button = Make<TButton>(TRect::FromSize(10, 80, 80, 24));
    button->SetName("Ok");
    TLabel* label = Make<TLabel>(TRect::FromSize(10, 110, 80, 20));
    label->SetName("Title");
    auto* a = new TzpaMantler(form);
    a->LabelSubclass()->Add("kept");
    // While not designing, the call adds no names.
    a->SetAutoAddNames(true);
    EXPECT_EQ(a->ButtonSubclass()->Count(), 0) << "only while designing";
    a->SetDesigning(true);
    a->SetAutoAddNames(true);
    EXPECT_TRUE(a->AutoAddNames());
    EXPECT_EQ(a->ScrollSubclass()->Text(), "Notes\r\n");
    EXPECT_EQ(a->ButtonSubclass()->Text(), "Ok\r\n");
    // Each named control's name joins the list for its kind. A name already in a list stays first,
    // and every line ends in CR LF.
    EXPECT_EQ(a->LabelSubclass()->Text(), "kept\r\nTitle\r\n");
}

} // namespace
} // namespace zp::test
