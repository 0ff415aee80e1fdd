// The demonstration's main form on the headless screen: read from its compiled-in resource with
// the three sample skins, the first skin in force after start, F2 stepping through the skins.

#include "adapter/zpaAdapter.h"
#include "controls/zpSkinBoxCtrls.h"
#include "controls/zpSkinCtrls.h"
#include "demo/Unit1.h"
#include "dialogs/zpDialogs.h"
#include "form/ZephraForm.h"
#include "platform/backends/headless/HeadlessScreen.h"
#include "platform/stdctrls/Label.h"
#include "platform/vcl/Forms.h"
#include "platform/win/Windows.h"
#include "skin/zpSkinData.h"

#include <gtest/gtest.h>

#include <functional>

namespace zp {
namespace {

class DemoFormTest : public ::testing::Test {
protected:
    ~DemoFormTest() override { Application->Reset(); }

    // Creates and shows the form as the program does, lets the fade-in run and activates it.
    void Start()
    {
        Application->CreateForm<TForm1>(&form);
        form->Show();
        Settle();
        screen.Click(ClientPoint());
    }
    void Settle()
    {
        for (int i = 0; i < 40; ++i) {
            screen.Clock().Advance(10);
            ProcessMessages();
        }
    }
    TPoint ClientPoint() const
    {
        return form->ClientToScreen({form->ClientWidth() / 2, form->ClientHeight() / 2});
    }
    // The screen's pixels where the form is.
    std::vector<uint32_t> FormPixels()
    {
        Bitmap shot = screen.Capture();
        const TRect r = form->BoundsRect();
        std::vector<uint32_t> out;
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x)
                out.push_back(shot.GetPixel32(x, y));
        return out;
    }
    std::string SkinName() const { return form->zpSkinData1->VersionInfo().skinname; }
    // Clicks at, where the button opens the skin selection dialog, and runs the two steps while
    // the dialog shows, each once the display has settled; then lets the form settle.
    void RunDialog(std::function<void(TzpSelectSkinDlgForm&)> first,
        std::function<void(TzpSelectSkinDlgForm&)> second, TPoint at)
    {
        std::function<void(TzpSelectSkinDlgForm&)> steps[] = {std::move(first), std::move(second)};
        size_t next = 0;
        int wait = 40;
        bool opened = false;
        screen.SetIdleHandler([&] {
            TzpSelectSkinDlgForm* f = form->zpSelectSkinDialog1->DlgForm();
            if (!f || !f->Visible())
                return false;
            opened = true;
            if (wait > 0) {
                --wait;
                screen.Clock().Advance(10);
                PostMessage(f->Handle(), WM_NULL, 0, 0);
            } else if (next < 2) {
                steps[next++](*f);
                wait = 40;
            } else {
                ADD_FAILURE() << "the dialog did not close";
                f->SetModalResult(mrCancel);
                PostMessage(f->Handle(), WM_NULL, 0, 0);
            }
            return true;
        });
        screen.Click(at);
        screen.SetIdleHandler(nullptr);
        EXPECT_TRUE(opened) << "no dialog";
        EXPECT_EQ(form->zpSelectSkinDialog1->DlgForm(), nullptr);
        Settle();
    }

    headless::HeadlessScreen screen;
    TForm1* form = nullptr;
};

TEST_F(DemoFormTest, ReadsItsComponentsAndTheThreeSkinsFromItsResource)
{
    Application->CreateForm<TForm1>(&form);
    ASSERT_NE(form->zpZephraForm1, nullptr);
    ASSERT_NE(form->zpSkinData1, nullptr);
    ASSERT_NE(form->zpCompressedSkinList1, nullptr);
    EXPECT_EQ(form->Caption(), "Zephra demonstration: Mantler + grid");
    EXPECT_EQ(form->zpZephraForm1->SkinData(), form->zpSkinData1);
    EXPECT_EQ(form->zpZephraForm1->PositionInMonitor, zppDesktopCenter);
    EXPECT_EQ(form->zpZephraForm1->BorderIcons(),
        (TzpBorderIcons {TzpBorderIcon::biSystemMenu, TzpBorderIcon::biMinimize, TzpBorderIcon::biMaximize}));
    EXPECT_EQ(form->zpZephraForm1->DefCaptionFont()->Name(), "Arial");
    EXPECT_EQ(form->zpSkinData1->SkinList(), form->zpCompressedSkinList1);
    EXPECT_TRUE(form->zpSkinData1->AnimationForAllWindows);
    EXPECT_TRUE(form->zpSkinData1->ShowLayeredBorders());

    auto* skins = form->zpCompressedSkinList1->Skins();
    ASSERT_EQ(skins->Count(), 3);
    const char* files[] = {"obsidian.skn", "glacier.skn", "classic.skn"};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(skins->Items(i)->Name(), "zpSkin" + std::to_string(i));
        EXPECT_EQ(skins->Items(i)->CompressedFileName(), files[i]);
        EXPECT_FALSE(skins->Items(i)->Description().empty());
        EXPECT_FALSE(skins->Items(i)->Skin().IsEmpty());
    }
    // Item 0 was loaded while the resource was read, before the creation handler.
    EXPECT_EQ(form->zpSkinData1->SkinIndex(), 0);
    EXPECT_FALSE(form->zpSkinData1->Empty());
    EXPECT_EQ(SkinName(), "Obsidian");
}

TEST_F(DemoFormTest, CarriesTheControlAdapterWithTheDefaultClassLists)
{
    Application->CreateForm<TForm1>(&form);
    TzpaMantler* a = form->zpaMantler1;
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->AdapterType(), zpaUseClasses);
    EXPECT_TRUE(a->AutoAddClasses());
    EXPECT_EQ(a->SkinData(), form->zpSkinData1);
    ASSERT_NE(a->Manager(), nullptr); // loaded: made at run time
    EXPECT_EQ(a->ButtonSkinDataName(), "resizebutton");
    EXPECT_EQ(a->SpeedButtonSkinDataName(), "resizebutton");
    EXPECT_EQ(a->PanelSkinDataName(), "panel");
    EXPECT_EQ(a->CoolBarSkinDataName(), "panel");
    EXPECT_EQ(a->ToolBarSkinDataName(), "resizetoolpanel");
    EXPECT_EQ(a->VScrollSkinDataName(), "vscrollbar");
    EXPECT_EQ(a->HScrollSkinDataName(), "hscrollbar");
    // The stored lists are exactly the default ones.
    TzpaMantler defaults(nullptr);
    defaults.SetAdapterType(zpaUseClasses);
    defaults.FillDefaultClassLists();
    for (int i = 0; i < kListCount; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(a->List(TzpaList(i))->Text(), defaults.List(TzpaList(i))->Text());
        EXPECT_GT(a->List(TzpaList(i))->Count(), 0);
    }
}

TEST_F(DemoFormTest, StartsSkinnedAndCentredOnTheDesktop)
{
    Start();
    EXPECT_TRUE(form->zpZephraForm1->SkinActive());
    // zppDesktopCenter: the middle of the screen's work area (1280 x 760).
    const TRect r = form->BoundsRect();
    EXPECT_NEAR((r.left + r.right) / 2, 640, 1);
    EXPECT_NEAR((r.top + r.bottom) / 2, 380, 1);
    // The fade-in is over: the window is opaque again.
    EXPECT_FALSE(GetWindowLong(form->Handle(), GWL_EXSTYLE) & WS_EX_LAYERED);
    EXPECT_EQ(form->VendorsTableName(), VendorsTableFile(Application->ExeName()));
    // The adapter collected the form when its window came: the grid's labels (under the grid's
    // site, out of sight) take the skin's text colour from the start.
    for (const char* name : {"Label1", "Label2"}) {
        auto* label = dynamic_cast<TLabel*>(form->FindComponent(name));
        ASSERT_NE(label, nullptr) << name;
        EXPECT_TRUE(label->Transparent()) << name;
        EXPECT_EQ(label->Font()->Color(), form->zpSkinData1->SkinColors().cbtntext) << name;
    }
}

TEST_F(DemoFormTest, F2StepsThroughTheSkinsAndRepaintsTheFrame)
{
    Start();
    const char* expected[] = {"Glacier", "Classic", "Obsidian"};
    auto previous = FormPixels();
    for (int step = 0; step < 3; ++step) {
        SCOPED_TRACE(expected[step]);
        screen.KeyPress(VK_F2);
        Settle();
        EXPECT_EQ(form->zpSkinData1->SkinIndex(), (step + 1) % 3);
        EXPECT_EQ(SkinName(), expected[step]);
        EXPECT_TRUE(form->zpZephraForm1->SkinActive());
        const auto now = FormPixels();
        EXPECT_NE(now, previous) << "the frame did not repaint";
        previous = now;
    }
}

TEST_F(DemoFormTest, ChangeSkinButtonIsReadFromTheResource)
{
    Start();
    TzpSkinButton* b = form->zpSkinButton1;
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->Caption(), "Change skin...");
    EXPECT_EQ(b->SkinData(), form->zpSkinData1);
    EXPECT_EQ(b->SkinDataName(), "button");
    EXPECT_EQ(b->DefaultFont()->Name(), "Arial");
    EXPECT_EQ(b->DefaultFont()->Height(), 14);
    EXPECT_EQ(b->RepeatInterval(), 100);
    EXPECT_EQ(b->ImageIndex(), -1);
    EXPECT_EQ(b->Anchors(), (TAnchors {akLeft, akBottom}));
    EXPECT_EQ(b->Left(), 8);
    EXPECT_EQ(b->Width(), 145);
    EXPECT_GE(b->DescriptionIndex(), 0) << "the skin's button description is in use";
    EXPECT_EQ(b->Height(), 23) << "the sample skins' button is 23 pixels high";

    TzpSelectSkinDialog* d = form->zpSelectSkinDialog1;
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->SkinList(), form->zpCompressedSkinList1);
    EXPECT_EQ(d->SkinData(), form->zpSkinData1);
    EXPECT_EQ(d->CtrlSkinData(), form->zpSkinData1);
    EXPECT_EQ(d->DefaultFont()->Name(), "Arial");
    EXPECT_EQ(d->DefaultFont()->Height(), 14);
    EXPECT_EQ(d->Title(), "Select skin");
    EXPECT_EQ(d->AlphaBlendValue(), 200);
    EXPECT_FALSE(d->AlphaBlend());
}

// "Change skin..." opens the dialog at the skin in force; a line clicked and OK switch the
// program to that skin, Cancel leaves it.
TEST_F(DemoFormTest, ChangeSkinRunsTheSkinDialog)
{
    Start();
    TzpSkinButton* b = form->zpSkinButton1;
    const TPoint button = b->ClientToScreen({b->Width() / 2, b->Height() / 2});
    struct Case {
        const char* what;
        int line;
        bool confirm;
        const char* skin;
    };
    const Case cases[] = {{"Classic, OK", 2, true, "Classic"}, {"Glacier, Cancel", 1, false, "Classic"},
        {"Glacier, OK", 1, true, "Glacier"}, {"the skin in force, OK", 1, true, "Glacier"}};
    int shownAt = -1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int before = form->zpSkinData1->SkinIndex();
        const auto pixels = FormPixels();
        RunDialog(
            [&](TzpSelectSkinDlgForm& f) {
                shownAt = f.SkinListBox()->ItemIndex();
                EXPECT_EQ(f.Caption(), "Select skin");
                EXPECT_EQ(f.SkinListBox()->Items()->Count(), 3);
                EXPECT_EQ(f.PreviewSkinData()->SkinIndex(), before);
                TzpListBox* list = f.SkinListBox()->ListBox();
                const TRect r = list->ItemRect(c.line);
                const TPoint p = list->ClientToScreen({(r.left + r.right) / 2, (r.top + r.bottom) / 2});
                InjectMouseDown(p, MouseButton::Left);
                InjectMouseUp(p, MouseButton::Left);
            },
            [&](TzpSelectSkinDlgForm& f) {
                EXPECT_EQ(form->zpSkinData1->SkinIndex(), before) << "only the preview changes";
                TzpSkinButton* close = c.confirm ? f.OKButton() : f.CancelButton();
                const TPoint p = close->ClientToScreen({close->Width() / 2, close->Height() / 2});
                InjectMouseDown(p, MouseButton::Left);
                InjectMouseUp(p, MouseButton::Left);
            },
            button);
        EXPECT_EQ(shownAt, before) << "the dialog starts at the skin in force";
        EXPECT_EQ(SkinName(), c.skin);
        EXPECT_TRUE(form->zpZephraForm1->SkinActive());
        EXPECT_GE(b->DescriptionIndex(), 0);
        if (form->zpSkinData1->SkinIndex() != before)
            EXPECT_NE(FormPixels(), pixels) << "the form did not repaint";
        else
            EXPECT_EQ(FormPixels(), pixels) << "the form changed without a new skin";
    }
}

// Guards against the form creeping and shrinking with every round through the skins: entering
// the full layered border of "Glacier" moves the form inside its border, and leaving it must put
// the border's margins back.
TEST_F(DemoFormTest, ARoundThroughTheSkinsKeepsTheFormWhereItWas)
{
    Start();
    const TRect startBounds = form->BoundsRect();
    const auto startPixels = FormPixels();
    for (int step = 0; step < 3; ++step) {
        screen.KeyPress(VK_F2);
        Settle();
    }
    ASSERT_EQ(form->zpSkinData1->SkinIndex(), 0);
    EXPECT_EQ(form->BoundsRect(), startBounds);
    EXPECT_TRUE(FormPixels() == startPixels);
}

TEST(VendorsTableFile, OneSeparatorBeforeTheFileName)
{
    struct Case {
        const char* exe;
        const char* table;
    } cases[] = {
        {"/opt/zephra/bin/zephra-demo", "/opt/zephra/bin/vendors.dbf"},
        {"/zephra-demo", "/vendors.dbf"}, // the root folder already ends with "/"
        {"zephra-demo", "vendors.dbf"}, // no folder: the current one
    };
    for (const Case& c : cases)
        EXPECT_EQ(VendorsTableFile(c.exe), c.table) << c.exe;
}

} // namespace
} // namespace zp
