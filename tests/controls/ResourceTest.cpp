// The controls' published properties read from a form resource, as a form's designer writes them.

#include "ControlsFixture.h"

#include "skin/SkinControls.h"

namespace zp::test {
namespace {

// Check1, Bar1 and Label1 give only Left and Top, so only Button1's width is checked. In List1,
// ItemIndex comes before Items, and the test expects the selection to survive that order. Bar1
// sets Both but no SkinDataName.
constexpr std::string_view kResource = R"(object Form1: TForm
  Left = 100
  Top = 100
  Width = 400
  Height = 300
  object Button1: TzpSkinButton
    Left = 8
    Top = 8
    Width = 120
    Height = 25
    SkinDataName = 'resizebutton'
    Caption = '&Apply'
    CheckedMode = True
    RepeatMode = True
    RepeatInterval = 60
    UseSkinSize = False
    Margin = 2
    Spacing = 6
    Layout = blGlyphTop
    NumGlyphs = 3
    Default = True
    ModalResult = 1
    DefaultFont.Name = 'Arial'
    DefaultFont.Height = 14
    UseSkinFont = False
  end
  object Check1: TzpSkinCheckRadioBox
    Left = 8
    Top = 40
    Caption = 'Grayed'
    AllowGrayed = True
    State = cbGrayed
    Flat = False
    GroupIndex = 3
    CanFocused = False
  end
  object Bar1: TzpSkinScrollBar
    Left = 8
    Top = 70
    Kind = sbVertical
    Min = 10
    Max = 90
    Position = 40
    SmallChange = 5
    LargeChange = 20
    Both = True
  end
  object List1: TzpSkinListBox
    Left = 200
    Top = 8
    ItemIndex = 2
    DefaultItemHeight = 18
    UseSkinItemHeight = False
    Items = (
      'one'
      'two'
      'three')
  end
  object Label1: TzpSkinStdLabel
    Left = 8
    Top = 200
    Caption = 'Text'
    EllipsType = zpetPathEllips
    UseSkinColor = False
  end
end
)";

TEST(ControlsResource, EveryPublishedPropertyIsRead)
{
    // FormsGo's destructor resets Application when the test's scope ends, including after a failed
    // ASSERT returns early. It is declared after the screen, so it runs before the screen goes.
    headless::HeadlessScreen screen;
    struct FormsGo {
        ~FormsGo() { Application->Reset(); }
    } formsGo;
    // Registration comes before ReadResource, which meets the TzpSkin class names written in
    // kResource.
    RegisterSkinControls();
    TForm* form = Application->CreateForm<TForm>();
    form->ReadResource(kResource, "ControlsResource");
    auto* button = dynamic_cast<TzpSkinButton*>(form->FindComponent("Button1"));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->SkinDataName(), "resizebutton");
    EXPECT_EQ(button->Caption(), "&Apply");
    EXPECT_TRUE(button->CheckedMode());
    // The resource sets CheckedMode but no GroupIndex, and the button is expected to end with -1.
    EXPECT_EQ(button->GroupIndex(), -1) << "CheckedMode sets GroupIndex -1";
    EXPECT_TRUE(button->RepeatMode());
    EXPECT_EQ(button->RepeatInterval(), 60);
    EXPECT_FALSE(button->UseSkinSize());
    EXPECT_EQ(button->Margin(), 2);
    EXPECT_EQ(button->Spacing(), 6);
    EXPECT_EQ(button->Layout(), blGlyphTop);
    EXPECT_EQ(button->NumGlyphs(), 3);
    EXPECT_TRUE(button->Default());
    // The resource writes ModalResult as the number 1, which is compared with mrOk.
    EXPECT_EQ(button->ModalResult(), mrOk);
    EXPECT_EQ(button->DefaultFont()->Name(), "Arial");
    EXPECT_FALSE(button->UseSkinFont());
    // UseSkinSize = False in the resource, so the width of 120 read from it stays.
    EXPECT_EQ(button->Width(), 120);

    auto* check = dynamic_cast<TzpSkinCheckRadioBox*>(form->FindComponent("Check1"));
    ASSERT_NE(check, nullptr);
    EXPECT_EQ(check->State(), cbGrayed);
    EXPECT_TRUE(check->AllowGrayed());
    EXPECT_FALSE(check->Flat());
    EXPECT_EQ(check->GroupIndex(), 3);
    EXPECT_FALSE(check->CanFocused());

    auto* bar = dynamic_cast<TzpSkinScrollBar*>(form->FindComponent("Bar1"));
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->Kind(), sbVertical);
    EXPECT_EQ(bar->Min(), 10);
    EXPECT_EQ(bar->Max(), 90);
    EXPECT_EQ(bar->Position(), 40);
    EXPECT_EQ(bar->SmallChange(), 5);
    EXPECT_EQ(bar->LargeChange(), 20);
    EXPECT_TRUE(bar->Both());
    // Bar1 names no description: with Both = True the bar is expected to take "bothhscrollbar".
    EXPECT_EQ(bar->SkinDataName(), "bothhscrollbar") << "a pair's bar takes the pair's description";

    auto* list = dynamic_cast<TzpSkinListBox*>(form->FindComponent("List1"));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->Items()->Count(), 3);
    // Three items are expected after the read, and the index 2 given before them still selects the
    // third.
    EXPECT_EQ(list->ItemIndex(), 2) << "ItemIndex read before the items still selects";
    // UseSkinItemHeight = False, so DefaultItemHeight 18 decides the item height.
    EXPECT_EQ(list->ItemHeight(), 18);

    auto* label = dynamic_cast<TzpSkinStdLabel*>(form->FindComponent("Label1"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->EllipsType(), zpetPathEllips);
    EXPECT_FALSE(label->UseSkinColor());
    // The resource does not set Transparent, and the label is expected to be transparent anyway.
    EXPECT_TRUE(label->Transparent());
}

} // namespace
} // namespace zp::test
