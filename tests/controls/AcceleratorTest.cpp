// Accelerators from injected keys: Alt+letter reaches the "&" letter of the form's engine
// controls wherever the focus is; a plain letter does when the focused control takes no
// characters, and types into an edit otherwise.

#include "ControlsFixture.h"

#include "platform/stdctrls/Edit.h"

namespace zp::test {
namespace {

class AcceleratorTest : public ControlsFixture {
protected:
    AcceleratorTest()
    {
        box = Make<TzpSkinCheckRadioBox>(TRect::FromSize(20, 20, 150, 25));
        box->SetCaption("&Option");
        button = Make<TzpSkinButton>(TRect::FromSize(20, 60, 120, 23));
        button->SetCaption("&Apply");
        button->OnClick = [this](TObject*) { ++clicks; };
        edit = new TEdit(form);
        edit->SetParent(form);
        edit->SetBounds(20, 100, 150, 21);
        ProcessMessages();
    }
    void AltKey(int vk)
    {
        screen.KeyDown(VK_MENU);
        screen.KeyPress(vk);
        screen.KeyUp(VK_MENU);
    }
    TzpSkinCheckRadioBox* box = nullptr;
    TzpSkinButton* button = nullptr;
    TEdit* edit = nullptr;
    int clicks = 0;
};

TEST_F(AcceleratorTest, AltLetterTogglesTheCheckBoxAndClicksTheButton)
{
    edit->SetFocus();
    AltKey('O');
    EXPECT_TRUE(box->Checked());
    EXPECT_TRUE(box->Focused());
    AltKey('A');
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(button->Focused());
    EXPECT_TRUE(box->Checked());
    // A letter no caption marks, and a disabled control's letter, do nothing.
    AltKey('Z');
    button->SetEnabled(false);
    AltKey('A');
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(box->Checked());
    EXPECT_EQ(edit->Text(), "");
}

TEST_F(AcceleratorTest, PlainLetterIsAnAcceleratorUnlessTheFocusedControlTakesCharacters)
{
    button->SetFocus();
    screen.KeyPress('O');
    EXPECT_TRUE(box->Checked()) << "a button takes no characters";
    screen.KeyPress('A');
    EXPECT_EQ(clicks, 1);
    edit->SetFocus();
    screen.KeyPress('A');
    screen.KeyPress('O');
    EXPECT_EQ(edit->Text(), "ao");
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(box->Checked());
    EXPECT_TRUE(edit->Focused());
}

} // namespace
} // namespace zp::test
