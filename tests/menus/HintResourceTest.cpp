// The hint component's published properties and the references to it read from a form resource.

#include "controls/zpSkinCtrls.h"
#include "form/ZephraForm.h"
#include "menus/zpSkinHint.h"
#include "platform/backends/headless/HeadlessScreen.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/ImgList.h"

#include <gtest/gtest.h>

namespace zp::test {
namespace {

// This is the form text that is read below. Skin1 names Hint1 before Hint1 is declared, and
// Button1 names Images1, so the checks show that such references resolve once the whole resource
// is read.
constexpr std::string_view kResource = R"(object Form1: TForm
  Left = 100
  Top = 100
  Width = 400
  Height = 300
  object Skin1: TzpZephraForm
    SkinHint = Hint1
    ShowObjectHint = True
  end
  object Hint1: TzpSkinHint
    LineSeparator = '~'
    AlphaBlend = True
    AlphaBlendValue = 180
    AlphaBlendAnimation = True
    UseSkinFont = False
    DefaultFont.Name = 'Arial'
    DefaultFont.Height = 15
  end
  object Images1: TImageList
  end
  object Button1: TzpSkinButton
    Left = 8
    Top = 8
    Hint = 'Stores it'
    ShowHint = True
    HintTitle = 'Save'
    HintImageIndex = 2
    HintImageList = Images1
  end
end
)";

TEST(HintResource, TheComponentAndTheReferencesToItAreRead)
{
    headless::HeadlessScreen screen;
    // Its destructor resets the application on every exit from the test, including a failed
    // ASSERT, so the forms created here do not outlive it.
    struct FormsGo {
        ~FormsGo() { Application->Reset(); }
    } formsGo;
    RegisterSkinControls();
    RegisterSkinHints();
    RegisterClass<TzpZephraForm>();
    TForm* form = Application->CreateForm<TForm>();
    form->ReadResource(kResource, "HintResource");
    auto* hint = dynamic_cast<TzpSkinHint*>(form->FindComponent("Hint1"));
    ASSERT_NE(hint, nullptr);
    // Active is not set in the resource, yet it is expected to read true.
    EXPECT_TRUE(hint->Active());
    EXPECT_EQ(hint->LineSeparator(), "~");
    EXPECT_TRUE(hint->AlphaBlend());
    EXPECT_EQ(hint->AlphaBlendValue(), 180);
    EXPECT_TRUE(hint->AlphaBlendAnimation());
    EXPECT_FALSE(hint->UseSkinFont());
    EXPECT_EQ(hint->DefaultFont()->Name(), "Arial");
    EXPECT_EQ(hint->DefaultFont()->Height(), 15);

    auto* zf = dynamic_cast<TzpZephraForm*>(form->FindComponent("Skin1"));
    ASSERT_NE(zf, nullptr);
    EXPECT_EQ(zf->SkinHint(), hint);
    EXPECT_EQ(zf->SkinHintComponent(), hint);
    // A component that is no hint component is refused.
    zf->SetSkinHintComponent(form->FindComponent("Images1"));
    // Refusing the image list also drops the previous reference, so Hint1 is no longer the form's
    // hint.
    EXPECT_EQ(zf->SkinHint(), nullptr);

    auto* button = dynamic_cast<TzpSkinButton*>(form->FindComponent("Button1"));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->HintTitle(), "Save");
    EXPECT_EQ(button->HintImageIndex(), 2);
    EXPECT_EQ(button->HintImageList(), form->FindComponent("Images1"));
    // Freeing the image list must clear the button's reference to it, and the next line checks
    // that.
    delete form->FindComponent("Images1");
    EXPECT_EQ(button->HintImageList(), nullptr);
}

} // namespace
} // namespace zp::test
