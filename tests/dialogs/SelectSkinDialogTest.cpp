// The skin selection dialog on the headless screen: a program's form skinned with the first of
// three sample skins, and the dialog offering the three. The dialog's modal loop is driven from
// the screen's idle handler: each step runs when the loop waits, with the dialog window shown.

#include "dialogs/zpDialogs.h"

#include "controls/zpSkinBoxCtrls.h"
#include "controls/zpSkinCtrls.h"
#include "form/ZephraForm.h"
#include "form/caption/CaptionObjects.h"
#include "platform/backends/headless/HeadlessScreen.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/UiTree.h"
#include "platform/win/Windows.h"
#include "skin/zpSkinData.h"
#include "tests/dialogs/ModalSteps.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace zp {
namespace {

using Step = std::function<void(TzpSelectSkinDlgForm&)>;

class SelectSkinDialogTest : public ::testing::Test {
protected:
    SelectSkinDialogTest()
    {
        main = Application->CreateForm<TForm>();
        main->SetBounds(40, 40, 360, 260);
        skinList = new TzpCompressedSkinList(main);
        skinList->SetName("SkinList1");
        // The second item has no description: the list shows its name.
        const char* files[] = {"obsidian", "glacier", "classic"};
        const char* descriptions[] = {"Obsidian: dark glass", "", "Classic: plain grey"};
        for (int i = 0; i < 3; ++i) {
            TzpSkinListItem* item = skinList->Skins()->Add();
            item->SetName("zpSkin" + std::to_string(i));
            item->SetDescription(descriptions[i]);
            item->Skin().LoadFromCompressedFile(std::string(ZP_SKINS_DIR) + "/" + files[i] + ".skn");
        }
        skinData = new TzpSkinData(main);
        skinData->SetSkinList(skinList); // loads item 0
        mainFrame = new TzpZephraForm(main);
        mainFrame->SetSkinData(skinData);
        main->Show();
        Settle();
        dialog = new TzpSelectSkinDialog(main);
        dialog->SetSkinList(skinList);
        dialog->SetSkinData(skinData);
        dialog->SetCtrlSkinData(skinData);
    }
    ~SelectSkinDialogTest() override
    {
        screen.SetIdleHandler(nullptr);
        Application->Reset();
    }

    void Settle()
    {
        for (int i = 0; i < 40; ++i) {
            screen.Clock().Advance(10);
            ProcessMessages();
        }
    }

    // Execute(initialIndex) with steps run one by one whenever the dialog's loop waits, each once
    // the display has settled (tests/dialogs/ModalSteps.h).
    bool Run(int initialIndex, std::vector<Step> steps)
    {
        bool result = false;
        {
            test::ModalSteps<TzpSelectSkinDlgForm> driver(
                screen, [&] { return dialog->DlgForm(); }, std::move(steps));
            result = dialog->Execute(initialIndex);
        }
        // The dialog window is gone before Execute returns.
        EXPECT_EQ(dialog->DlgForm(), nullptr);
        for (int i = 0; i < Application->ComponentCount(); ++i)
            EXPECT_EQ(dynamic_cast<TzpSelectSkinDlgForm*>(Application->Components(i)), nullptr);
        return result;
    }

    // The middle of line i of the dialog's list, on the screen.
    static TPoint Line(TzpSelectSkinDlgForm& f, int i)
    {
        TzpListBox* list = f.SkinListBox()->ListBox();
        const TRect r = list->ItemRect(i);
        return list->ClientToScreen({(r.left + r.right) / 2, (r.top + r.bottom) / 2});
    }
    // The middle of the close box of the dialog's skinned frame, on the screen.
    static TPoint CloseBox(TzpSelectSkinDlgForm& f)
    {
        for (auto& object : f.ZephraForm()->ActiveObjects) {
            const auto info = TzpZephraForm::ObjectLayoutInfo(*object);
            if (info.rowButton && info.visible && info.command == zpcmClose) {
                const TRect r = TzpZephraForm::ObjectRectOf(*object);
                return {f.Left() + (r.left + r.right) / 2, f.Top() + (r.top + r.bottom) / 2};
            }
        }
        ADD_FAILURE() << "the dialog's frame shows no close box";
        return {};
    }
    static TPoint Centre(TControl* c) { return c->ClientToScreen({c->Width() / 2, c->Height() / 2}); }
    static void ClickAt(TPoint p)
    {
        InjectMouseDown(p, MouseButton::Left);
        InjectMouseUp(p, MouseButton::Left);
    }
    static void Key(int vk)
    {
        InjectKeyDown(vk);
        InjectKeyUp(vk);
    }
    // The screen's pixels inside r (screen coordinates), as the windows hold them now.
    std::vector<uint32_t> Pixels(const TRect& r) const
    {
        const Bitmap shot = screen.Composite();
        std::vector<uint32_t> out;
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x)
                out.push_back(shot.GetPixel32(x, y));
        return out;
    }

    headless::HeadlessScreen screen;
    TForm* main = nullptr;
    TzpCompressedSkinList* skinList = nullptr;
    TzpSkinData* skinData = nullptr;
    TzpZephraForm* mainFrame = nullptr;
    TzpSelectSkinDialog* dialog = nullptr;
};

TEST_F(SelectSkinDialogTest, StartsWithItsDocumentedSettings)
{
    TzpSelectSkinDialog fresh(nullptr);
    EXPECT_EQ(fresh.SkinList(), nullptr);
    EXPECT_EQ(fresh.SkinData(), nullptr);
    EXPECT_EQ(fresh.CtrlSkinData(), nullptr);
    EXPECT_FALSE(fresh.AlphaBlend());
    EXPECT_EQ(fresh.AlphaBlendValue(), 200);
    EXPECT_FALSE(fresh.AlphaBlendAnimation());
    EXPECT_EQ(fresh.DefaultFont()->Name(), "Tahoma");
    EXPECT_EQ(fresh.DefaultFont()->Height(), 13);
    EXPECT_TRUE(fresh.DefaultFont()->Style().Empty());
    EXPECT_EQ(fresh.Title(), "Select skin");
    EXPECT_EQ(fresh.SelectedSkinIndex(), -1);
    EXPECT_EQ(fresh.DlgForm(), nullptr);
}

TEST_F(SelectSkinDialogTest, IsReadFromAFormResourceAndForgetsComponentsThatGo)
{
    RegisterDialogs();
    RegisterClass<TzpSkinData>();
    RegisterClass<TzpCompressedSkinList>();
    auto* form = Application->CreateForm<TForm>();
    form->ReadResource(R"(object Form2: TForm
  object List2: TzpCompressedSkinList
  end
  object Data2: TzpSkinData
  end
  object Dialog2: TzpSelectSkinDialog
    SkinList = List2
    SkinData = Data2
    CtrlSkinData = Data2
    AlphaBlend = True
    AlphaBlendValue = 120
    AlphaBlendAnimation = True
    DefaultFont.Name = 'Arial'
    DefaultFont.Height = 14
    Title = 'Pick one'
  end
end
)",
        "DialogResource");
    auto* d = dynamic_cast<TzpSelectSkinDialog*>(form->FindComponent("Dialog2"));
    ASSERT_NE(d, nullptr);
    auto* data = dynamic_cast<TzpSkinData*>(form->FindComponent("Data2"));
    EXPECT_EQ(d->SkinList(), form->FindComponent("List2"));
    EXPECT_EQ(d->SkinData(), data);
    EXPECT_EQ(d->CtrlSkinData(), data);
    EXPECT_TRUE(d->AlphaBlend());
    EXPECT_EQ(d->AlphaBlendValue(), 120);
    EXPECT_TRUE(d->AlphaBlendAnimation());
    EXPECT_EQ(d->DefaultFont()->Name(), "Arial");
    EXPECT_EQ(d->DefaultFont()->Height(), 14);
    EXPECT_EQ(d->Title(), "Pick one");

    // Assigning the font copies it.
    TFont font;
    font.SetName("Verdana");
    d->SetDefaultFont(font);
    font.SetName("Courier New");
    EXPECT_EQ(d->DefaultFont()->Name(), "Verdana");

    delete data;
    EXPECT_EQ(d->SkinData(), nullptr);
    EXPECT_EQ(d->CtrlSkinData(), nullptr);
    delete form->FindComponent("List2");
    EXPECT_EQ(d->SkinList(), nullptr);
    // Without a skin list nothing is shown.
    bool shown = false;
    screen.SetIdleHandler([&] { return shown = true, false; });
    EXPECT_FALSE(d->Execute(0));
    EXPECT_FALSE(shown);
    EXPECT_EQ(d->SelectedSkinIndex(), -1);
}

TEST_F(SelectSkinDialogTest, BuildsItsWindowAsLaidOut)
{
    dialog->DefaultFont()->SetName("Arial");
    dialog->DefaultFont()->SetHeight(14);
    bool checked = false;
    Run(1, {[&](TzpSelectSkinDlgForm& f) {
        checked = true;
        EXPECT_EQ(f.Caption(), "Select skin");
        EXPECT_EQ(f.Owner(), Application);
        EXPECT_EQ(f.BorderStyle(), bsSingle);
        EXPECT_TRUE(f.FormState().Contains(fsModal));
        EXPECT_FALSE(IsWindowEnabled(main->Handle())) << "the program waits for the dialog";
        // Its own frame: the program's skin, no caption buttons.
        EXPECT_EQ(f.ZephraForm()->SkinData(), skinData);
        EXPECT_EQ(f.ZephraForm()->MenusSkinData(), skinData);
        EXPECT_TRUE(f.ZephraForm()->BorderIcons().Empty());
        EXPECT_TRUE(f.ZephraForm()->SkinActive());
        // The client area: at least 420 x 240, more when the skinned frame needs it.
        EXPECT_EQ(f.ClientWidth(), std::max(420, f.ZephraForm()->GetMinWidth()));
        EXPECT_EQ(f.ClientHeight(), std::max(240, f.ZephraForm()->GetMinHeight()));
        // Centred on the screen.
        EXPECT_NEAR(f.Left() + f.Width() / 2, 640, 1);

        // Lines: descriptions, and the name where the description is empty.
        TzpSkinListBox* list = f.SkinListBox();
        ASSERT_EQ(list->Items()->Count(), 3);
        EXPECT_EQ(list->Items()->Get(0), "Obsidian: dark glass");
        EXPECT_EQ(list->Items()->Get(1), "zpSkin1");
        EXPECT_EQ(list->Items()->Get(2), "Classic: plain grey");
        EXPECT_EQ(list->ItemIndex(), 1);
        EXPECT_EQ(list->BoundsRect(), TRect::FromSize(10, 10, 170, 170));
        EXPECT_TRUE(list->ListBox()->Focused());
        EXPECT_EQ(list->SkinData(), skinData);
        EXPECT_EQ(list->DefaultFont()->Name(), "Arial");

        // The preview: a disabled child window with its own frame, the chosen skin and a button.
        TForm* preview = f.PreviewForm();
        EXPECT_EQ(preview->Parent(), &f);
        EXPECT_TRUE(GetWindowLong(preview->Handle(), GWL_STYLE) & WS_CHILD);
        // 220 x 170 at 190, 10, or as large as its skinned frame needs.
        EXPECT_EQ(preview->Left(), 190);
        EXPECT_EQ(preview->Top(), 10);
        EXPECT_EQ(preview->Width(), std::max(220, f.PreviewZephraForm()->GetMinWidth()));
        EXPECT_EQ(preview->Height(), std::max(170, f.PreviewZephraForm()->GetMinHeight()));
        EXPECT_TRUE(preview->Visible());
        EXPECT_FALSE(preview->Enabled());
        EXPECT_EQ(preview->Caption(), "Preview");
        EXPECT_TRUE(f.PreviewZephraForm()->PreviewMode);
        EXPECT_FALSE(f.PreviewZephraForm()->BorderIcons().Contains(TzpBorderIcon::biSystemMenu));
        EXPECT_EQ(f.PreviewZephraForm()->SkinData(), f.PreviewSkinData());
        EXPECT_EQ(f.PreviewSkinData()->SkinIndex(), 1);
        EXPECT_EQ(f.PreviewSkinData()->VersionInfo().skinname, "Glacier");
        EXPECT_TRUE(f.PreviewZephraForm()->SkinActive());
        EXPECT_EQ(f.PreviewButton()->Parent(), preview);
        EXPECT_EQ(f.PreviewButton()->Caption(), "Button");
        EXPECT_EQ(f.PreviewButton()->SkinData(), f.PreviewSkinData());
        EXPECT_GE(f.PreviewButton()->DescriptionIndex(), 0);

        // OK and Cancel.
        EXPECT_EQ(f.OKButton()->Caption(), "OK");
        EXPECT_TRUE(f.OKButton()->Default());
        EXPECT_EQ(f.OKButton()->ModalResult(), mrOk);
        EXPECT_EQ(f.OKButton()->Left(), 260);
        EXPECT_EQ(f.OKButton()->Top(), 200);
        EXPECT_EQ(f.CancelButton()->Caption(), "Cancel");
        EXPECT_TRUE(f.CancelButton()->Cancel());
        EXPECT_EQ(f.CancelButton()->ModalResult(), mrCancel);
        EXPECT_EQ(f.CancelButton()->Left(), 340);
        EXPECT_EQ(f.CancelButton()->SkinData(), skinData);
        EXPECT_EQ(f.CancelButton()->DefaultFont()->Name(), "Arial");
        Key(VK_ESCAPE);
    }});
    EXPECT_TRUE(checked);
}

TEST_F(SelectSkinDialogTest, WithoutSkinDataTheClientAreaIs420By240)
{
    dialog->SetSkinData(nullptr);
    Run(0, {[&](TzpSelectSkinDlgForm& f) {
        EXPECT_EQ(f.ClientWidth(), 420);
        EXPECT_EQ(f.ClientHeight(), 240);
        EXPECT_FALSE(f.ZephraForm()->SkinActive());
        Key(VK_ESCAPE);
    }});
}

// Cancel, Escape and the close box give false and -1 after a click on another line, and the
// program keeps its skin.
TEST_F(SelectSkinDialogTest, CancellingLeavesTheProgramsSkin)
{
    struct Case {
        const char* what;
        Step close;
    };
    const Case cases[] = {
        {"Cancel button", [](TzpSelectSkinDlgForm& f) { ClickAt(Centre(f.CancelButton())); }},
        {"Escape", [](TzpSelectSkinDlgForm&) { Key(VK_ESCAPE); }},
        {"the close box", [](TzpSelectSkinDlgForm& f) { ClickAt(CloseBox(f)); }},
    };
    const uint64_t generation = skinData->SkinGeneration();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(Run(0, {[](TzpSelectSkinDlgForm& f) { ClickAt(Line(f, 2)); }, c.close}));
        EXPECT_EQ(dialog->SelectedSkinIndex(), -1);
        EXPECT_EQ(skinData->SkinIndex(), 0);
        EXPECT_EQ(skinData->SkinGeneration(), generation) << "the program's skin was reloaded";
        EXPECT_TRUE(IsWindowEnabled(main->Handle()));
    }
}

TEST_F(SelectSkinDialogTest, ConfirmingGivesTheLineChosen)
{
    struct Case {
        const char* what;
        int initial;
        std::vector<Step> steps;
        int expected;
    };
    const Case cases[] = {
        {"double click on the third line", 0, {[](TzpSelectSkinDlgForm& f) {
             ClickAt(Line(f, 2));
             ClickAt(Line(f, 2));
         }},
            2},
        {"click on the second line, then OK", 0,
            {[](TzpSelectSkinDlgForm& f) { ClickAt(Line(f, 1)); },
                [](TzpSelectSkinDlgForm& f) { ClickAt(Centre(f.OKButton())); }},
            1},
        {"Enter on the start line", 2, {[](TzpSelectSkinDlgForm&) { Key(VK_RETURN); }}, 2},
        {"down arrow, then Enter", 0,
            {[](TzpSelectSkinDlgForm&) { Key(VK_DOWN); }, [](TzpSelectSkinDlgForm&) { Key(VK_RETURN); }}, 1},
        // A start index outside the list selects nothing, the preview stays without skin, and
        // confirming it chooses nothing.
        {"OK with a start index past the end", 7, {[](TzpSelectSkinDlgForm& f) {
             EXPECT_EQ(f.SkinListBox()->ItemIndex(), -1);
             EXPECT_TRUE(f.PreviewSkinData()->Empty());
             EXPECT_FALSE(f.PreviewZephraForm()->SkinActive());
             ClickAt(Centre(f.OKButton()));
         }},
            -1},
        {"OK with the start index -1", -1, {[](TzpSelectSkinDlgForm& f) { ClickAt(Centre(f.OKButton())); }},
            -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_TRUE(Run(c.initial, c.steps));
        EXPECT_EQ(dialog->SelectedSkinIndex(), c.expected);
        EXPECT_EQ(skinData->SkinIndex(), 0) << "applying the choice is the caller's business";
    }
}

// A click on a line loads that skin into the preview only: the preview's frame and button
// change, the program's form, the dialog's own frame and its buttons stay as they were.
TEST_F(SelectSkinDialogTest, AListClickChangesOnlyThePreview)
{
    const TRect mainArea = main->BoundsRect();
    std::vector<uint32_t> mainBefore, previewBefore, okBefore, captionBefore;
    TRect dialogRect, previewRect, okRect;
    Run(0,
        {[&](TzpSelectSkinDlgForm& f) {
             mainBefore = Pixels(mainArea);
             dialogRect = f.BoundsRect();
             previewRect = f.PreviewForm()->BoundsRect();
             previewRect.Translate(f.ClientOrigin().x, f.ClientOrigin().y);
             okRect = f.OKButton()->BoundsRect();
             okRect.Translate(f.ClientOrigin().x, f.ClientOrigin().y);
             previewBefore = Pixels(previewRect);
             okBefore = Pixels(okRect);
             captionBefore = Pixels(TRect::FromSize(dialogRect.left, dialogRect.top, dialogRect.Width(), 12));
             EXPECT_EQ(f.PreviewSkinData()->VersionInfo().skinname, "Obsidian");
             ClickAt(Line(f, 2));
         },
            [&](TzpSelectSkinDlgForm& f) {
                EXPECT_EQ(f.PreviewSkinData()->SkinIndex(), 2);
                EXPECT_EQ(f.PreviewSkinData()->VersionInfo().skinname, "Classic");
                EXPECT_TRUE(f.PreviewZephraForm()->SkinActive());
                EXPECT_NE(Pixels(previewRect), previewBefore) << "the preview did not repaint";
                EXPECT_EQ(Pixels(okRect), okBefore) << "the dialog's own button changed";
                EXPECT_EQ(Pixels(TRect::FromSize(dialogRect.left, dialogRect.top, dialogRect.Width(), 12)),
                    captionBefore)
                    << "the dialog's own frame changed";
                EXPECT_EQ(skinData->SkinIndex(), 0);
                EXPECT_EQ(skinData->VersionInfo().skinname, "Obsidian");
                // The automation tree shows the dialog, its list and the preview's skin.
                const std::string tree = UiTreeJson();
                EXPECT_NE(tree.find("\"caption\": \"Select skin\""), std::string::npos) << tree;
                EXPECT_NE(tree.find("\"name\": \"SkinListBox\""), std::string::npos) << tree;
                EXPECT_NE(tree.find("\"itemIndex\": 2"), std::string::npos) << tree;
                const size_t preview = tree.find("\"name\": \"PreviewForm\"");
                ASSERT_NE(preview, std::string::npos) << tree;
                EXPECT_EQ(tree.find("\"skin\": {\"index\": 2, \"name\": \"Classic\"}", preview),
                    tree.find("\"skin\"", preview))
                    << "the preview's node shows the preview skin: " << tree;
                EXPECT_EQ(Pixels(mainArea), mainBefore) << "the program's form changed";
                ClickAt(Centre(f.CancelButton()));
            }});
}

// A damaged package in the list is told of and changes nothing: not the preview, not the line
// selected, not the choice.
TEST_F(SelectSkinDialogTest, ADamagedPackageIsReportedAndTheDialogStaysAsItWas)
{
    TzpSkinListItem* bad = skinList->Skins()->Add();
    bad->SetDescription("Damaged");
    bad->Skin().SetPackage({0x78, 0x9C, 0x01, 0x02, 0x03, 0x04, 0x05});
    std::vector<std::string> reported;
    Application->OnException = [&](TObject*, const std::exception& e) { reported.push_back(e.what()); };

    EXPECT_TRUE(Run(2,
        {[](TzpSelectSkinDlgForm& f) { ClickAt(Line(f, 3)); },
            [&](TzpSelectSkinDlgForm& f) {
                EXPECT_EQ(reported.size(), 1u);
                EXPECT_EQ(f.SkinListBox()->ItemIndex(), 2);
                EXPECT_EQ(f.PreviewSkinData()->SkinIndex(), 2);
                EXPECT_EQ(f.PreviewSkinData()->VersionInfo().skinname, "Classic");
                EXPECT_TRUE(f.PreviewZephraForm()->SkinActive());
                ClickAt(Centre(f.OKButton()));
            }}));
    EXPECT_EQ(dialog->SelectedSkinIndex(), 2);

    // Starting on it: the preview stays without skin, and OK chooses nothing.
    EXPECT_TRUE(Run(3, {[](TzpSelectSkinDlgForm& f) {
        EXPECT_EQ(f.SkinListBox()->ItemIndex(), -1);
        EXPECT_TRUE(f.PreviewSkinData()->Empty());
        ClickAt(Centre(f.OKButton()));
    }}));
    EXPECT_EQ(reported.size(), 2u);
    EXPECT_EQ(dialog->SelectedSkinIndex(), -1);
    EXPECT_EQ(skinData->SkinIndex(), 0);
}

// Each stored skin fits the preview's 220 pixels: the preview keeps its size and place inside
// the dialog's client area, and its caption buttons stay inside it, clear of the caption's left
// corner. Guards against sample skins whose minimum width widened the preview past the dialog's
// right edge, cutting off the caption buttons.
TEST_F(SelectSkinDialogTest, EachStoredSkinsPreviewStaysInsideTheClientArea)
{
    for (int i = 0; i < skinList->Skins()->Count(); ++i) {
        SCOPED_TRACE(i);
        Run(i, {[&](TzpSelectSkinDlgForm& f) {
            ASSERT_TRUE(f.PreviewZephraForm()->SkinActive());
            TForm* preview = f.PreviewForm();
            EXPECT_EQ(preview->BoundsRect(), TRect::FromSize(190, 10, 220, 170));
            const TRect client(0, 0, f.ClientWidth(), f.ClientHeight());
            EXPECT_TRUE(client.Contains(preview->BoundsRect())) << "the dialog cuts the preview off";
            const int leftCorner = f.PreviewSkinData()->FormInfo().lefttoppoint.x;
            int shown = 0;
            for (auto& object : f.PreviewZephraForm()->ActiveObjects) {
                const auto info = TzpZephraForm::ObjectLayoutInfo(*object);
                if (!info.rowButton || !info.visible || info.command == zpcmSysMenu)
                    continue;
                ++shown;
                const TRect r = TzpZephraForm::ObjectRectOf(*object);
                EXPECT_GE(r.left, leftCorner) << "a caption button runs into the left corner";
                EXPECT_LE(r.right, preview->Width());
            }
            EXPECT_GE(shown, 1) << "the preview shows no caption buttons";
            Key(VK_ESCAPE);
        }});
    }
}

TEST_F(SelectSkinDialogTest, TextsComeFromTheControlSkinsTextTable)
{
    auto* strings = new TzpResourceStrData(main);
    TStringList lines;
    lines.Assign(strings->ResStrings());
    for (int i = 0; i < lines.Count(); ++i) {
        const std::string name = lines.Get(i).substr(0, lines.Get(i).find('='));
        if (name == "MSG_BTN_OK")
            lines.Put(i, "MSG_BTN_OK=Fine");
        if (name == "MSG_PREVIEWSKIN")
            lines.Put(i, "MSG_PREVIEWSKIN=Sample");
    }
    strings->SetResStrings(lines);
    skinData->SetResourceStrData(strings);
    Run(0, {[&](TzpSelectSkinDlgForm& f) {
        EXPECT_EQ(f.OKButton()->Caption(), "Fine");
        EXPECT_EQ(f.PreviewForm()->Caption(), "Sample");
        EXPECT_EQ(f.CancelButton()->Caption(), "Cancel");
        EXPECT_EQ(f.PreviewSkinData()->ResourceStrData(), strings);
        Key(VK_ESCAPE);
    }});
}

} // namespace
} // namespace zp
