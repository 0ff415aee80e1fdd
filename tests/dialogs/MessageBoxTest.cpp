// The skinned message box on the headless screen: a program's form skinned with a sample skin and
// a message component drawing its box with the same skin. The box's modal loop is driven from the
// screen's idle handler: each step runs when the loop waits, with the box shown and settled.

#include "dialogs/zpMessages.h"

#include "controls/zpSkinCtrls.h"
#include "dialogs/zpDialogs.h"
#include "form/ZephraForm.h"
#include "form/caption/CaptionObjects.h"
#include "platform/backends/headless/HeadlessScreen.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/UiTree.h"
#include "platform/win/SystemIcons.h"
#include "platform/win/Windows.h"
#include "skin/zpSkinData.h"
#include "tests/dialogs/ModalSteps.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace zp {
namespace {

using Step = std::function<void(TzpMessageForm&)>;

// Fixture with one main form skinned from the obsidian sample skin and one message component that
// draws its box with that same skin data, for the frame and for the controls. Each test calls Run,
// which shows the box and plays its steps through ModalSteps. The steps inject keys and clicks,
// and read pixels from the headless screen's composite.
class MessageBoxTest : public ::testing::Test {
protected:
    // The skin is loaded into skinData before the frame and the message component are given it.
    // The stored skin object is destroyed at the end of the constructor, after LoadFromStoredSkin
    // has read it. The title set here is the caption that an mtCustom box shows.
    MessageBoxTest()
    {
        Application->SetTitle("Message test");
        main = Application->CreateForm<TForm>();
        main->SetBounds(40, 40, 360, 260);
        skinData = new TzpSkinData(main);
        auto stored = std::make_unique<TzpCompressedStoredSkin>(nullptr);
        stored->LoadFromCompressedFile(std::string(ZP_SKINS_DIR) + "/obsidian.skn");
        skinData->LoadFromStoredSkin(*stored);
        mainFrame = new TzpZephraForm(main);
        mainFrame->SetSkinData(skinData);
        main->Show();
        messages = new TzpSkinMessage(main);
        messages->SetSkinData(skinData);
        messages->SetCtrlSkinData(skinData);
    }
    // The idle handler is cleared first, so no step is left that could still fire. The screen
    // member is destroyed only after this body, so Application->Reset still runs with the screen
    // alive.
    ~MessageBoxTest() override
    {
        screen.SetIdleHandler(nullptr);
        Application->Reset();
    }

    // ShowMessageBox with steps run one by one whenever the box's loop waits, each once the
    // display has settled (tests/dialogs/ModalSteps.h).
    TModalResult Run(
        const std::string& text, TMsgDlgType kind, TMsgDlgButtons buttons, std::vector<Step> steps)
    {
        // Stays mrNone only if ShowMessageBox never assigns it.
        TModalResult result = mrNone;
        {
            // The driver lives in this inner scope, so its destructor removes its idle handler as
            // soon as ShowMessageBox returns and before the check below.
            test::ModalSteps<TzpMessageForm> driver(
                screen, [&] { return messages->MessageForm(); }, std::move(steps), "the box");
            // The last argument, 7, is the help context.
            // HelpButtonAsksForTheHelpContextAndStaysOpen expects to receive it in OnHelp.
            result = messages->ShowMessageBox(text, kind, buttons, 7);
        }
        // MessageForm() gives the box only while it exists, so null here means the box was
        // destroyed inside ShowMessageBox rather than left behind.
        EXPECT_EQ(messages->MessageForm(), nullptr) << "the box is gone before ShowMessageBox returns";
        return result;
    }

    // A full key press: down, then up, of one virtual key.
    static void Key(int vk)
    {
        InjectKeyDown(vk);
        InjectKeyUp(vk);
    }
    // The middle of the control's client area, in screen coordinates, which is what the injected
    // mouse events take.
    static TPoint Centre(TControl* c) { return c->ClientToScreen({c->Width() / 2, c->Height() / 2}); }
    static void ClickAt(TPoint p)
    {
        InjectMouseDown(p, MouseButton::Left);
        InjectMouseUp(p, MouseButton::Left);
    }
    // Reads the composited screen at a point given in the control's client coordinates. A point
    // outside the control, such as x = -3, reads whatever lies beside it.
    TColor At(TControl* c, TPoint p) const
    {
        return screen.Composite().GetPixel(c->ClientToScreen(p).x, c->ClientToScreen(p).y);
    }

    // Declared first, so it is constructed before the constructor body makes any form.
    headless::HeadlessScreen screen;
    // The components below are created with main as their owner; the fixture never deletes them
    // itself.
    TForm* main = nullptr;
    TzpSkinData* skinData = nullptr;
    TzpZephraForm* mainFrame = nullptr;
    TzpSkinMessage* messages = nullptr;
};

TEST_F(MessageBoxTest, StartsWithItsDocumentedSettings)
{
    // A component with no owner, built outside the fixture's forms, to read its default property
    // values.
    TzpSkinMessage fresh(nullptr);
    EXPECT_FALSE(fresh.ShowAgainFlag());
    EXPECT_FALSE(fresh.ShowAgainFlagValue());
    EXPECT_FALSE(fresh.AlphaBlend());
    EXPECT_FALSE(fresh.AlphaBlendAnimation());
    EXPECT_EQ(fresh.AlphaBlendValue(), 200);
    EXPECT_EQ(fresh.SkinData(), nullptr);
    EXPECT_EQ(fresh.CtrlSkinData(), nullptr);
    EXPECT_EQ(fresh.ButtonSkinDataName(), "button");
    EXPECT_EQ(fresh.MessageLabelSkinDataName(), "stdlabel");
    // Both fonts share the same defaults.
    for (TFont* f : {fresh.DefaultFont(), fresh.DefaultButtonFont()}) {
        EXPECT_EQ(f->Name(), "Tahoma");
        EXPECT_EQ(f->Height(), 13);
        EXPECT_TRUE(f->Style().Empty());
    }
    EXPECT_TRUE(fresh.UseSkinFont());
}

TEST_F(MessageBoxTest, EachKindShowsItsCaptionAndIcon)
{
    struct Case {
        TMsgDlgType kind;
        const char* caption;
        int icon;
        TPoint probe; // a pixel of the icon's face
        TColor face;
        const char* iconName; // in the automation tree
    };
    // For each kind: the caption, the icon id, a pixel on the icon's face with its expected
    // colour, and the icon's name in the automation tree. mtCustom takes the application title as
    // its caption and has icon id 0. Its probe must match none of the other faces.
    const Case cases[] = {
        {mtWarning, "Warning", IDI_EXCLAMATION, {8, 26}, RGB(250, 200, 30), "exclamation"},
        {mtError, "Error", IDI_HAND, {16, 5}, RGB(214, 48, 40), "hand"},
        {mtInformation, "Information", IDI_ASTERISK, {6, 16}, RGB(44, 104, 206), "asterisk"},
        {mtConfirmation, "Confirm", IDI_QUESTION, {6, 16}, RGB(44, 104, 206), "question"},
        {mtCustom, "Message test", 0, {6, 16}, clNone, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        // The step captures c by reference. That is sound because Run returns before the loop
        // moves on to the next case.
        const TModalResult r = Run("Something happened.", c.kind, {mbOK}, {[&](TzpMessageForm& f) {
            EXPECT_EQ(f.Caption(), c.caption);
            EXPECT_EQ(f.Icon()->Name(), "Image");
            EXPECT_EQ(f.Icon()->IconId(), c.icon);
            EXPECT_EQ(f.Icon()->BoundsRect().Width(), 32);
            // clNone marks the case with no icon: the probe is checked against every known face
            // instead.
            if (c.face != clNone)
                EXPECT_EQ(At(f.Icon(), c.probe), c.face);
            else // no icon
                for (TColor face : {RGB(250, 200, 30), RGB(214, 48, 40), RGB(44, 104, 206)})
                    EXPECT_NE(At(f.Icon(), c.probe), face);
            EXPECT_EQ(f.MessageLabel()->Caption(), "Something happened.");
            EXPECT_EQ(f.MessageLabel()->Left(), 50);
            // The automation tree must list the box's class, its caption, the label named Message,
            // the OK button and the icon's name. For mtCustom that name is the empty string.
            const std::string tree = UiTreeJson();
            for (const std::string& expected : {std::string("\"class\": \"TzpMessageForm\""),
                     "\"caption\": \"" + std::string(c.caption) + "\"", std::string("\"name\": \"Message\""),
                     std::string("\"name\": \"OK\""), std::string("\"icon\": \"") + c.iconName + "\""})
                EXPECT_NE(tree.find(expected), std::string::npos) << expected << "\n" << tree;
            // Enter answers with OK, the default of a box holding OK alone.
            Key(VK_RETURN);
        }});
        EXPECT_EQ(r, mrOk);
    }
}

TEST_F(MessageBoxTest, ButtonsRowRolesAndKeys)
{
    struct Case {
        const char* name;
        TMsgDlgButtons set;
        std::vector<const char*> order;
        const char* defaultName; // "" none
        const char* cancelName;
        TModalResult onEnter, onEscape; // mrNone: the key leaves the box open
    };
    // The button set is given in any order; order lists the names left to right as shown. An empty
    // name means no button has that role. mrNone means that key leaves the box open.
    const Case cases[] = {
        {"Yes No Cancel", {mbCancel, mbNo, mbYes}, {"Yes", "No", "Cancel"}, "Yes", "Cancel", mrYes, mrCancel},
        {"Abort Retry Ignore", {mbAbort, mbRetry, mbIgnore}, {"Abort", "Retry", "Ignore"}, "Retry", "",
            mrRetry, mrNone},
        {"OK alone", {mbOK}, {"OK"}, "OK", "OK", mrOk, mrOk},
        {"Yes No", {mbYes, mbNo}, {"Yes", "No"}, "Yes", "No", mrYes, mrNo},
        {"to all", {mbYesToAll, mbNoToAll, mbAll}, {"All", "NoToAll", "YesToAll"}, "", "", mrNone, mrNone},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case runs twice, once closing with Enter and once with Escape, so a new box is
        // shown for each key.
        for (int key : {VK_RETURN, VK_ESCAPE}) {
            const TModalResult expected = key == VK_RETURN ? c.onEnter : c.onEscape;
            // The step captures key and c by reference. Both stay alive because Run finishes
            // within this iteration.
            std::vector<Step> steps {[&](TzpMessageForm& f) {
                std::vector<TzpSkinButton*> shown;
                for (int i = 0; i < f.ControlCount(); ++i)
                    if (auto* b = dynamic_cast<TzpSkinButton*>(f.Controls(i)))
                        shown.push_back(b);
                // Sorting by Left compares what is seen, whatever the order of the children.
                std::sort(shown.begin(), shown.end(), [](auto* a, auto* b) { return a->Left() < b->Left(); });
                ASSERT_EQ(shown.size(), c.order.size());
                // Each button is 70 wide with a 10 gap, so n buttons span n*80-10. For three
                // buttons that is 230, and the first starts at (ClientWidth-230)/2.
                const int row = int(shown.size()) * 80 - 10;
                EXPECT_EQ(shown.front()->Left(), (f.ClientWidth() - row) / 2) << "centred";
                for (size_t i = 0; i < shown.size(); ++i) {
                    EXPECT_EQ(shown[i]->Name(), c.order[i]);
                    EXPECT_EQ(shown[i]->Width(), 70);
                    EXPECT_EQ(shown[i]->Left(), shown.front()->Left() + int(i) * 80);
                    // Every button's bottom edge sits 10 pixels above the bottom of the client
                    // area.
                    EXPECT_EQ(shown[i]->Top() + shown[i]->Height(), f.ClientHeight() - 10);
                    EXPECT_EQ(shown[i]->Default(), c.defaultName == std::string(shown[i]->Name()));
                    EXPECT_EQ(shown[i]->Cancel(), c.cancelName == std::string(shown[i]->Name()));
                }
                Key(key);
            }};
            // When the key should leave the box open, a second step closes it by clicking the
            // first button found among the children, after the display has settled.
            if (expected == mrNone) // still open: close it with its first button
                steps.push_back([](TzpMessageForm& f) {
                    for (int i = 0; i < f.ControlCount(); ++i)
                        if (auto* b = dynamic_cast<TzpSkinButton*>(f.Controls(i))) {
                            ClickAt(Centre(b));
                            return;
                        }
                });
            const TModalResult r = Run("Go on?", mtConfirmation, c.set, steps);
            // With no expected answer, only Escape cancelling the box, or Enter giving mrCancel,
            // counts as a failure.
            if (expected != mrNone)
                EXPECT_EQ(r, expected) << (key == VK_RETURN ? "Enter" : "Escape");
            else
                EXPECT_NE(r, mrCancel) << (key == VK_RETURN ? "Enter" : "Escape") << " closed the box";
        }
    }
}

TEST_F(MessageBoxTest, AClickAnswersWithItsButton)
{
    // Retry is this set's default, but the click on Ignore decides the answer.
    const TModalResult r = Run("Retry?", mtError, {mbAbort, mbRetry, mbIgnore},
        {[](TzpMessageForm& f) { ClickAt(Centre(f.Button(mbIgnore))); }});
    EXPECT_EQ(r, mrIgnore);
}

TEST_F(MessageBoxTest, ShowAgainCheckIsRemembered)
{
    // The check box shows the opposite of ShowAgainFlagValue: false shows it checked. After the
    // box closes, the value is the opposite of the box's last state.
    messages->SetShowAgainFlag(true);
    messages->SetShowAgainFlagValue(false);
    // Closed with the box left checked: the value stays false.
    Run("Tip", mtInformation, {mbOK}, {[](TzpMessageForm& f) {
        ASSERT_NE(f.CheckBox(), nullptr);
        EXPECT_EQ(f.CheckBox()->Name(), "checkbox");
        EXPECT_TRUE(f.CheckBox()->Checked()) << "starts checked while the value is false";
        EXPECT_EQ(f.CheckBox()->Caption(), "Do not display this message again");
        Key(VK_RETURN);
    }});
    EXPECT_FALSE(messages->ShowAgainFlagValue());
    // Cleared by a click: the value becomes true, and the next box starts cleared.
    Run("Tip", mtInformation, {mbOK},
        {[](TzpMessageForm& f) {
             // A click near the box's left edge, halfway down, clears it. The next step runs after
             // the display settles and sees the new state.
             ClickAt(f.CheckBox()->ClientToScreen({8, f.CheckBox()->Height() / 2}));
         },
            [](TzpMessageForm& f) {
                EXPECT_FALSE(f.CheckBox()->Checked());
                ClickAt(Centre(f.Button(mbOK)));
            }});
    EXPECT_TRUE(messages->ShowAgainFlagValue());
    // Escape leaves the value as the cleared box set it.
    Run("Tip", mtInformation, {mbOK}, {[](TzpMessageForm& f) {
        EXPECT_FALSE(f.CheckBox()->Checked());
        Key(VK_ESCAPE);
    }});
    EXPECT_TRUE(messages->ShowAgainFlagValue());
    // Without the flag there is no box and the value is left alone.
    messages->SetShowAgainFlag(false);
    // With the flag off, the box has no check box, and closing it leaves the stored value
    // untouched.
    Run("Tip", mtInformation, {mbOK}, {[](TzpMessageForm& f) {
        EXPECT_EQ(f.CheckBox(), nullptr);
        Key(VK_RETURN);
    }});
    EXPECT_TRUE(messages->ShowAgainFlagValue());
}

TEST_F(MessageBoxTest, SizeFollowsTheMessageAndTheSkinsLimits)
{
    // A short message: the skin's minimum width is more than the box needs.
    Run("Hi", mtWarning, {mbOK}, {[](TzpMessageForm& f) {
        // "Hi" needs less than the skin's minimum width, so the box is held at that minimum.
        EXPECT_EQ(f.Width(), f.ZephraForm()->GetMinWidth());
        // Client height is the button's height plus the label's height plus 50 of margins.
        EXPECT_EQ(f.ClientHeight(), f.Button(mbOK)->Height() + f.MessageLabel()->Height() + 50);
        Key(VK_RETURN);
    }});
    // A long one: the label's right edge plus 40.
    const std::string text(50, 'W');
    Run(text, mtWarning, {mbOK}, {[](TzpMessageForm& f) {
        const TzpSkinStdLabel* label = f.MessageLabel();
        EXPECT_GT(label->Width(), 400);
        EXPECT_EQ(f.ClientWidth(), label->Left() + label->Width() + 40);
        Key(VK_RETURN);
    }});
}

// Regression: the label drew every message as one line, line breaks shown as spaces, and a long
// message widened the box past the screen.
TEST_F(MessageBoxTest, LinesOfTheMessageStackAndLongLinesWrapWithinTheBox)
{
    // Reference sizes taken from separate boxes: the height of one line, and the width of the
    // longest line shown on its own.
    int lineHeight = 0, longestAlone = 0;
    Run("Hi", mtWarning, {mbOK}, {[&](TzpMessageForm& f) {
        lineHeight = f.MessageLabel()->Height();
        Key(VK_RETURN);
    }});
    const std::string longest = "the longest line, in the middle";
    Run(longest, mtWarning, {mbOK}, {[&](TzpMessageForm& f) {
        longestAlone = f.MessageLabel()->Width();
        Key(VK_RETURN);
    }});
    ASSERT_GT(lineHeight, 0);
    // Both CR LF and a bare LF must break a line.
    for (const std::string breakText : {"\r\n", "\n"}) {
        SCOPED_TRACE(breakText == "\n" ? "LF" : "CR LF");
        Run("First" + breakText + longest + breakText + "Third", mtWarning, {mbOK}, {[&](TzpMessageForm& f) {
            const TzpSkinStdLabel* label = f.MessageLabel();
            // Three stacked lines, and a width set by the longest line alone.
            EXPECT_EQ(label->Height(), 3 * lineHeight);
            EXPECT_EQ(label->Width(), longestAlone);
            EXPECT_GE(f.ClientWidth(), label->Left() + label->Width() + 40);
            // The third line shows: text-coloured pixels in its band.
            const TColor face = At(&f, {label->Left() + label->Width() + 10, label->Top() + 5});
            int ink = 0;
            // Counts pixels in the third line's band that differ from the background. More than 10
            // means that line was drawn.
            for (int y = label->Top() + 2 * lineHeight; y < label->Top() + 3 * lineHeight; ++y)
                for (int x = label->Left(); x < label->Left() + label->Width(); ++x)
                    ink += At(&f, {x, y}) != face;
            EXPECT_GT(ink, 10);
            Key(VK_RETURN);
        }});
    }
    // One line of 300 words: wrapped within the screen, the buttons below its last line.
    std::string words;
    // 300 words of 5 characters, 1500 in one line, are far wider than any screen, so the label
    // must wrap.
    for (int i = 0; i < 300; ++i)
        words += "word ";
    Run(words, mtWarning, {mbOK}, {[&](TzpMessageForm& f) {
        const TzpSkinStdLabel* label = f.MessageLabel();
        // The box's width stays within GetMaxWidth, and the wrapped label grows taller than three
        // lines.
        EXPECT_LE(f.Width(), f.ZephraForm()->GetMaxWidth()); // the monitor's width at most
        EXPECT_GT(label->Height(), 3 * lineHeight);
        // The OK button starts no higher than the label's last line.
        EXPECT_GE(f.Button(mbOK)->Top(), label->Top() + label->Height());
        Key(VK_RETURN);
    }});
}

TEST_F(MessageBoxTest, WithoutControlSkinBuiltInTextsAndHeights)
{
    // Without any skin: the plain frame, the built-in texts and looks.
    messages->SetCtrlSkinData(nullptr);
    messages->SetSkinData(nullptr);
    Run("Plain", mtConfirmation, {mbYes, mbNo}, {[](TzpMessageForm& f) {
        EXPECT_EQ(f.Caption(), "Confirm");
        EXPECT_EQ(f.Button(mbYes)->Caption(), "&Yes");
        EXPECT_EQ(f.Button(mbYes)->Height(), 25);
        EXPECT_EQ(f.Button(mbYes)->DescriptionIndex(), -1);
        Key(VK_ESCAPE);
    }});
    // With it: the skin's texts and its button's height.
    messages->SetSkinData(skinData);
    messages->SetCtrlSkinData(skinData);
    // The expected button height is the height of the skin's "button" control rectangle.
    const int i = skinData->FindSkinControl("button");
    ASSERT_GE(i, 0);
    const int skinHeight = skinData->SkinControls()[size_t(i)]->skinrect.Height();
    // A text table of the program's own, lacking most keys.
    auto* table = new TzpResourceStrData(main);
    TStringList lines;
    lines.Add("MSG_CAP_CONFIRM=Sure?");
    lines.Add("MSG_BTN_YES=&Oui");
    table->SetResStrings(lines);
    skinData->SetResourceStrData(table);
    Run("Skinned", mtConfirmation, {mbYes, mbNo}, {[&](TzpMessageForm& f) {
        EXPECT_EQ(f.Caption(), "Sure?");
        EXPECT_EQ(f.Button(mbYes)->Caption(), "&Oui");
        EXPECT_EQ(f.Button(mbNo)->Caption(), "") << "a key the table lacks gives an empty text";
        EXPECT_EQ(f.Button(mbYes)->Height(), skinHeight);
        Key(VK_ESCAPE);
    }});
    // The check box's text alone falls back to the built-in one.
    messages->SetShowAgainFlag(true);
    Run("Skinned", mtConfirmation, {mbOK}, {[&](TzpMessageForm& f) {
        EXPECT_EQ(f.CheckBox()->Caption(), "Do not display this message again");
        Key(VK_ESCAPE);
    }});
}

TEST_F(MessageBoxTest, ABoxWithoutButtonsClosesFromKeyboardOrFrame)
{
    // With no buttons, Escape still closes the box, answering mrCancel.
    EXPECT_EQ(
        Run("Nothing to press", mtInformation, {}, {[](TzpMessageForm&) { Key(VK_ESCAPE); }}), mrCancel);
    // The frame's close box.
    const TModalResult r = Run("Nothing to press", mtInformation, {}, {[](TzpMessageForm& f) {
        // Looks for a visible row button on the frame that runs zpcmClose. Its rectangle is
        // relative to the form, so the form's Left and Top are added to give a screen point.
        for (auto& object : f.ZephraForm()->ActiveObjects) {
            const auto info = TzpZephraForm::ObjectLayoutInfo(*object);
            if (info.rowButton && info.visible && info.command == zpcmClose) {
                const TRect r = TzpZephraForm::ObjectRectOf(*object);
                ClickAt({f.Left() + (r.left + r.right) / 2, f.Top() + (r.top + r.bottom) / 2});
                return;
            }
        }
        // If no close box is found, the box stays open; the driver then reports it and cancels it,
        // so the run still ends.
        ADD_FAILURE() << "the box's frame shows no close box";
    }});
    EXPECT_EQ(r, mrCancel);
}

TEST_F(MessageBoxTest, HelpButtonAsksForTheHelpContextAndStaysOpen)
{
    int asked = -1;
    // OnHelp records the context it is given; -1 means it was never called.
    messages->OnHelp = [&](TObject*, int context) { asked = context; };
    // The first step clicks Help. The second step checks that the box is still shown, then clicks
    // OK to close it.
    const TModalResult r = Run("Help?", mtInformation, {mbOK, mbHelp},
        {[](TzpMessageForm& f) { ClickAt(Centre(f.Button(mbHelp))); },
            [](TzpMessageForm& f) {
                EXPECT_TRUE(f.Visible());
                ClickAt(Centre(f.Button(mbOK)));
            }});
    EXPECT_EQ(asked, 7);
    EXPECT_EQ(r, mrOk);
}

TEST_F(MessageBoxTest, IsReadFromAFormResourceAndForgetsComponentsThatGo)
{
    // Both class names used in the resource text are registered before the text is read.
    RegisterDialogs();
    RegisterClass<TzpSkinData>();
    auto* form = Application->CreateForm<TForm>();
    // The resource sets every published property away from its default, and links both skin
    // references to a data component in the same form.
    form->ReadResource(R"(object Form2: TForm
  object Data2: TzpSkinData
  end
  object Message2: TzpSkinMessage
    ShowAgainFlag = True
    ShowAgainFlagValue = True
    AlphaBlend = True
    AlphaBlendAnimation = True
    AlphaBlendValue = 150
    SkinData = Data2
    CtrlSkinData = Data2
    ButtonSkinDataName = 'resizebutton'
    MessageLabelSkinDataName = 'label'
    DefaultFont.Name = 'Arial'
    DefaultButtonFont.Height = 15
    UseSkinFont = False
  end
end
)",
        "MessageResource");
    auto* m = dynamic_cast<TzpSkinMessage*>(form->FindComponent("Message2"));
    ASSERT_NE(m, nullptr);
    EXPECT_TRUE(m->ShowAgainFlag());
    EXPECT_TRUE(m->ShowAgainFlagValue());
    EXPECT_TRUE(m->AlphaBlend());
    EXPECT_TRUE(m->AlphaBlendAnimation());
    EXPECT_EQ(m->AlphaBlendValue(), 150);
    EXPECT_EQ(m->ButtonSkinDataName(), "resizebutton");
    EXPECT_EQ(m->MessageLabelSkinDataName(), "label");
    EXPECT_EQ(m->DefaultFont()->Name(), "Arial");
    EXPECT_EQ(m->DefaultButtonFont()->Height(), 15);
    EXPECT_FALSE(m->UseSkinFont());
    auto* data = dynamic_cast<TzpSkinData*>(form->FindComponent("Data2"));
    EXPECT_EQ(m->SkinData(), data);
    EXPECT_EQ(m->CtrlSkinData(), data);
    // Deleting the data component clears both references to it in the message component, leaving
    // no dangling pointer.
    delete data;
    EXPECT_EQ(m->SkinData(), nullptr);
    EXPECT_EQ(m->CtrlSkinData(), nullptr);
}

// Regression: the check box filled what lies behind it with the form's colour, a light grey
// box on a dark skin, instead of the skin's client background.
TEST_F(MessageBoxTest, CheckBoxShowsTheSkinsBackground)
{
    // The check box only exists while the flag is set.
    messages->SetShowAgainFlag(true);
    Run("Tip", mtInformation, {mbOK}, {[&](TzpMessageForm& f) {
        TzpSkinCheckRadioBox* box = f.CheckBox();
        const int y = box->Height() / 2;
        // The pixel behind the box is sampled at its top row, near the right edge, away from the
        // caption. It must not be the plain button face colour, and it must match the form 3
        // pixels left of the box.
        const TColor behind = At(box, {box->Width() - 2, 1});
        EXPECT_NE(behind, TColor(ColorToRGB(clBtnFace)));
        EXPECT_EQ(behind, At(box, {-3, 1})) << "the same as the form beside the box";
        // The same comparison is repeated at half the box's height.
        EXPECT_EQ(At(box, {box->Width() - 2, y}), At(box, {-3, y}));
        Key(VK_RETURN);
    }});
}

} // namespace
} // namespace zp
