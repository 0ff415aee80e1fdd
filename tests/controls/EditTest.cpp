// The skinned edit on the headless screen: geometry with and without the sample skin, typing and
// selecting, the read-only guard, Enter and Escape handed to the form, the end and image
// buttons, colours following the mouse, the context menu and its commands, long and non-ASCII
// text, the form resource and the automation tree.

#include "ControlsFixture.h"

#include "controls/PopupMenuFactory.h"
#include "platform/comctl/Edit.h"
#include "platform/comctl/EditText.h"
#include "platform/stdctrls/Button.h"
#include "platform/vcl/Graphics.h"
#include "platform/vcl/UiTree.h"
#include "platform/win/Clipboard.h"
#include "platform/win/Input.h"
#include "skin/SkinControls.h"

#include <random>

namespace zp::test {
namespace {

// Menus the edit asks the factory for; they record where they were to pop up instead of
// showing, so a test can look at the items and click them.
struct RecordedPopup : TPopupMenu {
    using TPopupMenu::TPopupMenu;
    void Popup(int x, int y) override { at.push_back({x, y}); }
    static inline std::vector<TPoint> at;
};

class EditTest : public ControlsFixture {
protected:
    ~EditTest() override { ResetPopupMenuFactory(); }

    TzpSkinEdit* Edit(TRect bounds, TzpSkinData* skin = nullptr)
    {
        auto* e = Make<TzpSkinEdit>(bounds, skin);
        ProcessMessages();
        return e;
    }
    // Pixels darker than mid-grey in the edit's text area: the text shown.
    int DarkPixels(TzpSkinEdit* e)
    {
        const Bitmap shot = Shot(e);
        const TRect area = e->Layout().client;
        int n = 0;
        for (int y = area.top; y < area.bottom; ++y)
            for (int x = area.left; x < area.right; ++x) {
                const TColor c = shot.GetPixel(x, y);
                if ((c & 0xFF) + ((c >> 8) & 0xFF) + ((c >> 16) & 0xFF) < 3 * 100)
                    ++n;
            }
        return n;
    }
    // The window point p of the edit on the screen (the frame included).
    TPoint WindowPt(TzpSkinEdit* e, TPoint p)
    {
        const TRect w = GetWindowRect(e->Handle());
        return {w.left + p.x, w.top + p.y};
    }
    void Focus(TzpSkinEdit* e)
    {
        e->SetFocus();
        ProcessMessages();
    }
    void UseRecordedMenus()
    {
        RecordedPopup::at.clear();
        SetPopupMenuFactory([](TControl&) { return std::make_unique<RecordedPopup>(nullptr); });
    }
};

// ---- geometry ----------------------------------------------------------------------------------

TEST_F(EditTest, SizeAndTextAreaFollowTheDescriptionOrTheBuiltInLook)
{
    TzpSkinData* skin = Skin("glacier");
    auto* d = dynamic_cast<const TzpDataSkinEditControl*>(
        skin->SkinControls()[size_t(skin->FindSkinControl("edit"))].get());
    ASSERT_NE(d, nullptr);
    const TRect S = d->skinrect, C = d->clientrect;

    // With the description and the skin's font any requested height becomes the picture's.
    auto* skinned = Edit(TRect::FromSize(10, 10, 150, 60), skin);
    EXPECT_EQ(skinned->Height(), S.Height());
    skinned->SetBounds(10, 10, 150, 5);
    EXPECT_EQ(skinned->Height(), S.Height());
    EXPECT_EQ(skinned->Layout().client, TRect(C.left, C.top, 150 - (S.Width() - C.right), C.bottom));
    EXPECT_EQ(GetClientRect(skinned->Handle()).Width(), 150 - (S.Width() - C.right) - C.left);

    // Without a skin the height is the text's height + 6, whatever is asked, unless aligned.
    auto* plain = Edit(TRect::FromSize(10, 60, 100, 50));
    const int text = plain->Font()->Handle()->Metrics().height;
    EXPECT_EQ(plain->Height(), text + 6);
    EXPECT_EQ(plain->Layout().client, TRect(2, 2, 98, text + 4));
    plain->SetAlign(alClient);
    ProcessMessages();
    EXPECT_EQ(plain->Height(), form->ClientHeight()) << "aligned to the client it takes the height given";

    // Without a skin and with the end button: the button is a square at the right end.
    auto* button = Edit(TRect::FromSize(10, 100, 100, 20));
    button->SetButtonMode(true);
    ProcessMessages();
    const int H = button->Height();
    EXPECT_EQ(button->Layout().button, TRect(100 - H, 0, 100, H));
    EXPECT_EQ(button->Layout().client, TRect(2, 2, 98 - H, H - 2));
    EXPECT_EQ(GetClientRect(button->Handle()).Width(), 96 - H);

    // A description of another kind, or none of that name: the built-in look and sizes.
    plain->SetVisible(false); // aligned to the client it covers the others
    skinned->SetSkinDataName("button");
    skinned->ChangeSkinData();
    ProcessMessages();
    EXPECT_EQ(skinned->Description(), nullptr);
    EXPECT_EQ(skinned->Height(), text + 6);
    ProcessMessages();
    EXPECT_EQ(screen.PixelAt(WindowPt(skinned, {0, 5})), ColorToRGB(clBtnShadow))
        << "the built-in frame's outer ring";
}

TEST_F(EditTest, SkinChangeKeepsTheTextAndFocusAndTakesTheNewLook)
{
    auto* e = Edit(TRect::FromSize(10, 10, 150, 20), Skin("glacier"));
    Focus(e);
    screen.TypeText("kept");
    const Bitmap glacier = Shot(e);
    Skin("obsidian");
    e->ChangeSkinData();
    ProcessMessages();
    EXPECT_EQ(e->Text(), "kept");
    EXPECT_TRUE(e->Focused());
    ASSERT_NE(e->Description(), nullptr);
    EXPECT_EQ(e->Height(), e->Description()->skinrect.Height());
    EXPECT_GT(Differences(glacier, Shot(e), TRect(0, 0, e->Width(), 2)), 0) << "the new frame";
    // The skin data going leaves the built-in look at the next change, the text still there.
    delete skinData;
    skinData = nullptr;
    EXPECT_EQ(e->SkinData(), nullptr);
    e->ChangeSkinData();
    ProcessMessages();
    EXPECT_EQ(e->Description(), nullptr);
    EXPECT_EQ(e->Text(), "kept");
    ProcessMessages();
    EXPECT_EQ(screen.PixelAt(WindowPt(e, {0, 5})), ColorToRGB(clBtnShadow));
}

// ---- typing and selecting ----------------------------------------------------------------------

TEST_F(EditTest, TypedTextShowsOverTheSkinAndSelectsByMouseAndKeys)
{
    for (const char* skinName : {"glacier", ""}) {
        SCOPED_TRACE(skinName);
        auto* e = Edit(
            TRect::FromSize(10, 10 + (*skinName ? 0 : 40), 200, 20), *skinName ? Skin(skinName) : nullptr);
        EXPECT_EQ(DarkPixels(e), 0);
        screen.Click(Centre(e));
        const Bitmap empty = Shot(e);
        screen.TypeText("Hello world");
        ProcessMessages();
        EXPECT_EQ(e->Text(), "Hello world");
        EXPECT_GT(DarkPixels(e), 20) << "the text is drawn";
        // Beyond the text the background is what it was (the skin's, not the platform's white).
        const Bitmap typed = Shot(e);
        const TRect client = e->Layout().client;
        EXPECT_EQ(
            Differences(empty, typed, TRect(client.right - 40, client.top, client.right - 2, client.bottom)),
            0);

        // Shift+Home selects back to the start; a drag selects part of the text.
        screen.KeyDown(VK_SHIFT);
        screen.KeyPress(VK_HOME);
        screen.KeyUp(VK_SHIFT);
        ProcessMessages();
        EXPECT_EQ(e->SelStart(), 0);
        EXPECT_EQ(e->SelLength(), 11);
        const TPoint from = e->ClientToScreen({3, e->Layout().client.Height() / 2});
        screen.Drag(from, from + TPoint {25, 0});
        ProcessMessages();
        EXPECT_EQ(e->SelStart(), 0);
        EXPECT_GT(e->SelLength(), 0);
        EXPECT_LT(e->SelLength(), 11);
        // Backspace takes the selection away.
        screen.KeyPress(VK_BACK);
        ProcessMessages();
        EXPECT_LT(e->Text().size(), 11u);
        e->SetVisible(false);
    }
}

TEST_F(EditTest, LongAndNonAsciiTextIsKeptWhole)
{
    auto* e = Edit(TRect::FromSize(10, 10, 200, 20), Skin("glacier"));
    Focus(e);
    // Scripts, combining marks, characters outside the basic plane, right-to-left text.
    const std::string mixed = "Grüße 中文 𝄞 e\u0301 שלום 🙂 Ωμέγα";
    screen.TypeText(mixed);
    ProcessMessages();
    EXPECT_EQ(e->Text(), mixed);
    EXPECT_GT(DarkPixels(e), 20);

    // 100,000 characters pasted, each drawn from a seeded mix of scripts: every one arrives.
    std::mt19937 random(20261213);
    std::printf("seed 20261213\n");
    const char32_t alphabet[] = {U'a', U'Z', U'é', U'ß', U'Ж', U'中', U'ع', U'🙂', U'𝄞', U' ', U'\u0301'};
    std::string big;
    for (int i = 0; i < 100000; ++i)
        AppendUtf8(big, alphabet[random() % std::size(alphabet)]);
    ASSERT_TRUE(SetClipboardText(big + "\r\nsecond line"));
    e->SelectAll();
    SendMessage(e->Handle(), WM_PASTE, 0, 0);
    ProcessMessages();
    EXPECT_EQ(e->Text(), big) << "one line: the text up to the first break";
    EXPECT_EQ(e->TextLength(), 100000);
    // Typing at the end of it still works and shows.
    screen.KeyPress(VK_END);
    screen.TypeText("!");
    ProcessMessages();
    EXPECT_EQ(e->TextLength(), 100001);
    EXPECT_GT(DarkPixels(e), 20);
}

// ---- guards and keys ---------------------------------------------------------------------------

TEST_F(EditTest, ReadOnlyRefusesEveryChangeButCopies)
{
    UseRecordedMenus();
    auto* e = Edit(TRect::FromSize(10, 10, 200, 20), Skin("glacier"));
    e->SetText("fixed text");
    e->SetReadOnly(true);
    Focus(e);
    SetClipboardText("pasted");
    e->SelectAll();
    screen.KeyPress(VK_DELETE);
    screen.TypeText("x");
    screen.KeyPress(VK_BACK);
    for (int key : {'X', 'V', 'Z'}) {
        screen.KeyDown(VK_CONTROL);
        screen.KeyPress(key);
        screen.KeyUp(VK_CONTROL);
    }
    ProcessMessages();
    EXPECT_EQ(e->Text(), "fixed text");
    EXPECT_EQ(GetClipboardText(), "pasted") << "Ctrl+X cut nothing";

    // The menu's Cut, Paste and Delete are off, and do nothing when clicked anyway.
    TPopupMenu* menu = e->BuildContextMenu();
    TMenuItem* items = menu->Items();
    EXPECT_FALSE(items->Items(TzpCustomEdit::ciCut)->Enabled());
    EXPECT_FALSE(items->Items(TzpCustomEdit::ciPaste)->Enabled());
    EXPECT_FALSE(items->Items(TzpCustomEdit::ciDelete)->Enabled());
    EXPECT_TRUE(items->Items(TzpCustomEdit::ciCopy)->Enabled());
    for (int i : {TzpCustomEdit::ciCut, TzpCustomEdit::ciPaste, TzpCustomEdit::ciDelete})
        items->Items(i)->Click();
    ProcessMessages();
    EXPECT_EQ(e->Text(), "fixed text");

    // Ctrl+C still copies.
    screen.KeyDown(VK_CONTROL);
    screen.KeyPress('C');
    screen.KeyUp(VK_CONTROL);
    ProcessMessages();
    EXPECT_EQ(GetClipboardText(), "fixed text");
}

TEST_F(EditTest, EnterAndEscapeGoToTheFormNotIntoTheText)
{
    auto* e = Edit(TRect::FromSize(10, 10, 200, 20), Skin("glacier"));
    auto* ok = new TButton(form);
    ok->SetParent(form);
    ok->SetBounds(10, 50, 75, 25);
    ok->SetDefault(true);
    auto* cancel = new TButton(form);
    cancel->SetParent(form);
    cancel->SetBounds(100, 50, 75, 25);
    cancel->SetCancel(true);
    std::string log;
    ok->OnClick = [&](TObject*) { log += "ok "; };
    cancel->OnClick = [&](TObject*) { log += "cancel "; };
    e->OnKeyPress = [&](TObject*, uint32_t& key) { log += std::to_string(key) + " "; };
    e->SetText("line");
    Focus(e);
    screen.KeyPress(VK_END);
    screen.KeyPress(VK_RETURN);
    ProcessMessages();
    EXPECT_EQ(log, "13 ok ");
    screen.KeyPress(VK_ESCAPE);
    ProcessMessages();
    EXPECT_EQ(log, "13 ok 27 cancel ");
    EXPECT_EQ(e->Text(), "line") << "no line break, nothing else typed";

    // OnKeyPress may take the key: then the form does not see it.
    e->OnKeyPress = [&](TObject*, uint32_t& key) { key = 0; };
    screen.KeyPress(VK_RETURN);
    ProcessMessages();
    EXPECT_EQ(log, "13 ok 27 cancel ");
}

// ---- buttons and colours -----------------------------------------------------------------------

TEST_F(EditTest, EndButtonClicksOnlyForAPressAndReleaseOnIt)
{
    for (const char* skinName : {"glacier", ""}) {
        SCOPED_TRACE(skinName);
        auto* e = Edit(TRect::FromSize(10, 10, 150, 20));
        e->SetButtonMode(true);
        if (*skinName) {
            e->SetSkinDataName("buttonedit");
            e->SetSkinData(Skin(skinName));
        }
        ProcessMessages();
        int clicks = 0;
        e->OnButtonClick = [&](TObject*) { ++clicks; };
        const TRect b = e->Layout().button;
        ASSERT_FALSE(b.IsEmpty());
        const TPoint onButton = WindowPt(e, {b.left + b.Width() / 2, b.top + b.Height() / 2});
        const Bitmap normal = Shot(e);
        screen.MoveTo(onButton);
        ProcessMessages();
        EXPECT_TRUE(e->ButtonHot());
        screen.Press(onButton);
        ProcessMessages();
        EXPECT_TRUE(e->ButtonPressed());
        EXPECT_GT(Differences(normal, Shot(e), b), 0) << "the pressed button shows";
        screen.Release(onButton);
        ProcessMessages();
        EXPECT_EQ(clicks, 1);
        EXPECT_TRUE(e->Focused()) << "the button's click gives the edit the focus";

        // Pressed on the text, released on the button: no click.
        screen.Press(e->ClientToScreen({3, 3}));
        screen.Release(onButton);
        ProcessMessages();
        EXPECT_EQ(clicks, 1);
        // Pressed on the button, released off the edit: no click, and the button is normal again
        // once the mouse has gone.
        screen.Press(onButton);
        screen.Release({5, 5});
        screen.MoveTo({5, 5});
        ProcessMessages();
        EXPECT_EQ(clicks, 1);
        EXPECT_FALSE(e->MouseIn());
        EXPECT_FALSE(e->ButtonPressed());
        EXPECT_FALSE(e->ButtonHot());
        e->SetVisible(false);
    }
}

TEST_F(EditTest, ImageButtonsShowHotAndClickOnRelease)
{
    auto* images = new TImageList(form);
    images->SetWidth(10);
    images->SetHeight(10);
    for (TColor c : {clRed, clLime, clBlue})
        AddSolidImage(*images, c, 10);
    auto* e = Edit(TRect::FromSize(10, 10, 150, 20), Skin("glacier"));
    e->SetImages(images);
    e->SetLeftImageIndex(0);
    e->SetLeftImageHotIndex(1);
    e->SetLeftImageDownIndex(2);
    e->SetRightImageIndex(0);
    ProcessMessages();
    int clicks = 0;
    e->OnLeftButtonClick = [&](TObject*) { ++clicks; };
    const TRect left = e->LeftImageRect();
    ASSERT_FALSE(left.IsEmpty());
    const TPoint mid {left.left + 5, left.top + left.Height() / 2};
    EXPECT_EQ(Pixel(e, mid), ColorToRGB(clRed));
    screen.MoveTo(e->ClientToScreen(mid));
    EXPECT_EQ(Pixel(e, mid), ColorToRGB(clLime)) << "hot image";
    screen.Press(e->ClientToScreen(mid));
    EXPECT_EQ(Pixel(e, mid), ColorToRGB(clBlue)) << "pressed image";
    // Released elsewhere: no click.
    screen.Release(e->ClientToScreen({60, 5}));
    ProcessMessages();
    EXPECT_EQ(clicks, 0);
    screen.Click(e->ClientToScreen(mid));
    ProcessMessages();
    EXPECT_EQ(clicks, 1);
    // The text starts after the image.
    e->SetText("W");
    const LRESULT pos = SendMessage(e->Handle(), EM_POSFROMCHAR, 0, 0);
    EXPECT_GE(int(int16_t(LOWORD(uintptr_t(pos)))), left.right);
    EXPECT_EQ(Pixel(e, {e->RightImageRect().left + 5, mid.y}), ColorToRGB(clRed));
}

TEST_F(EditTest, FrameFollowsTheMouseAndTheFocus)
{
    auto* other = Edit(TRect::FromSize(10, 60, 150, 20));
    auto* e = Edit(TRect::FromSize(10, 10, 150, 20), Skin("glacier"));
    int enters = 0, leaves = 0;
    e->OnMouseEnter = [&](TObject*) { ++enters; };
    e->OnMouseLeave = [&](TObject*) { ++leaves; };
    screen.MoveTo({5, 5});
    const Bitmap normal = Shot(e);
    screen.MoveTo(e->ClientToScreen({20, 5}));
    const Bitmap hot = Shot(e);
    EXPECT_TRUE(e->MouseIn());
    EXPECT_GT(Differences(normal, hot, TRect(0, 0, e->Width(), e->Height())), 0) << "the active frame";
    // Over the frame and back to the text is still inside.
    screen.MoveTo(WindowPt(e, {1, 1}));
    screen.MoveTo(e->ClientToScreen({30, 5}));
    ProcessMessages();
    EXPECT_EQ(enters, 1);
    EXPECT_EQ(leaves, 0);
    screen.MoveTo({5, 5});
    ProcessMessages();
    EXPECT_EQ(leaves, 1);
    EXPECT_FALSE(e->MouseIn());
    EXPECT_EQ(Differences(normal, Shot(e), TRect(0, 0, e->Width(), e->Height())), 0);
    // The focus shows the active frame too, until it goes elsewhere.
    Focus(e);
    EXPECT_GT(Differences(normal, Shot(e), TRect(0, 0, e->Width(), 2)), 0);
    Focus(other);
    EXPECT_EQ(Differences(normal, Shot(e), TRect(0, 0, e->Width(), 2)), 0);
}

// ---- context menu ------------------------------------------------------------------------------

TEST_F(EditTest, ContextMenuOffersTheCommandsTheStateAllows)
{
    UseRecordedMenus();
    auto* e = Edit(TRect::FromSize(10, 10, 200, 20), Skin("glacier"));
    Focus(e);
    auto enabled = [&] {
        std::string s;
        TMenuItem* items = e->ContextMenu()->Items();
        for (int i = 0; i < items->Count(); ++i)
            s += items->Items(i)->Caption() == "-" ? "" : std::string(items->Items(i)->Enabled() ? "1" : "0");
        return s;
    };
    // Opened from the keyboard: at the middle of the edit, from the factory's menu.
    screen.KeyPress(VK_APPS);
    ProcessMessages();
    ASSERT_NE(e->ContextMenu(), nullptr);
    ASSERT_NE(dynamic_cast<RecordedPopup*>(e->ContextMenu()), nullptr);
    ASSERT_EQ(RecordedPopup::at.size(), 1u);
    EXPECT_EQ(RecordedPopup::at[0], (e->ClientToScreen({0, 0}) + TPoint {e->Width() / 2, e->Height() / 2}));
    EXPECT_EQ(e->ContextMenu()->PopupComponent(), e);
    std::vector<std::string> captions;
    for (int i = 0; i < e->ContextMenu()->Items()->Count(); ++i)
        captions.push_back(e->ContextMenu()->Items()->Items(i)->Caption());
    EXPECT_EQ(captions,
        (std::vector<std::string> {"Undo", "-", "Cut", "Copy", "Paste", "Delete", "-", "Select All"}));
    OpenClipboard(nullptr);
    EmptyClipboard();
    CloseClipboard();
    // Empty text, nothing on the clipboard: nothing to do, not even Select All.
    e->BuildContextMenu();
    EXPECT_EQ(enabled(), "000000");

    // Typed text, part of it selected, text on the clipboard.
    screen.TypeText("abcdef");
    SendMessage(e->Handle(), EM_SETSEL, 1, 3);
    SetClipboardText("XY");
    e->BuildContextMenu();
    EXPECT_EQ(enabled(), "111111");
    TMenuItem* items = e->ContextMenu()->Items();
    items->Items(TzpCustomEdit::ciCut)->Click();
    EXPECT_EQ(e->Text(), "adef");
    EXPECT_EQ(GetClipboardText(), "bc");
    e->BuildContextMenu()->Items()->Items(TzpCustomEdit::ciPaste)->Click();
    EXPECT_EQ(e->Text(), "abcdef");
    e->BuildContextMenu()->Items()->Items(TzpCustomEdit::ciUndo)->Click();
    EXPECT_EQ(e->Text(), "adef");
    e->BuildContextMenu()->Items()->Items(TzpCustomEdit::ciSelectAll)->Click();
    EXPECT_EQ(e->SelLength(), 4);
    e->BuildContextMenu();
    EXPECT_EQ(enabled(), "111110") << "all selected: Select All is off";
    e->ContextMenu()->Items()->Items(TzpCustomEdit::ciCopy)->Click();
    EXPECT_EQ(GetClipboardText(), "adef");
    e->ContextMenu()->Items()->Items(TzpCustomEdit::ciDelete)->Click();
    EXPECT_EQ(e->Text(), "");

    // A right click pops it up where the mouse is.
    const TPoint at = e->ClientToScreen({30, 5});
    screen.Click(at, MouseButton::Right);
    ProcessMessages();
    ASSERT_EQ(RecordedPopup::at.size(), 2u);
    EXPECT_EQ(RecordedPopup::at[1], at);
}

TEST_F(EditTest, WithoutAFactoryTheMenuIsThePlainOne)
{
    auto* e = Edit(TRect::FromSize(10, 10, 200, 20));
    e->SetText("plain menu");
    TPopupMenu* menu = e->BuildContextMenu();
    EXPECT_EQ(typeid(*menu), typeid(TPopupMenu));
    menu->Items()->Items(TzpCustomEdit::ciSelectAll)->Click();
    EXPECT_EQ(e->SelLength(), 10);
    // A factory that gives nothing leaves the plain menu too.
    SetPopupMenuFactory([](TControl&) { return std::unique_ptr<TPopupMenu>(); });
    EXPECT_EQ(typeid(*e->BuildContextMenu()), typeid(TPopupMenu));
}

// ---- form resource and automation tree ---------------------------------------------------------

constexpr std::string_view kResource = R"(object Form1: TForm
  Left = 100
  Top = 100
  Width = 400
  Height = 300
  object Images1: TImageList
    Width = 12
    Height = 12
  end
  object Edit1: TzpSkinEdit
    Left = 8
    Top = 8
    Width = 160
    Text = 'from the resource'
    SkinDataName = 'buttonedit'
    UseSkinFont = False
    DefaultColor = clYellow
    DefaultWidth = 170
    DefaultHeight = 30
    DefaultFont.Name = 'Arial'
    Alignment = taRightJustify
    ButtonMode = True
    Images = Images1
    ButtonImageIndex = 1
    LeftImageIndex = 0
    LeftImageHotIndex = 1
    LeftImageDownIndex = 2
    RightImageIndex = 3
    RightImageHotIndex = 4
    RightImageDownIndex = 5
    ReadOnly = True
  end
end
)";

TEST_F(EditTest, EveryPropertyIsReadFromAFormResource)
{
    RegisterSkinControls();
    TForm* f = Application->CreateForm<TForm>();
    f->ReadResource(kResource, "EditResource");
    auto* e = dynamic_cast<TzpSkinEdit*>(f->FindComponent("Edit1"));
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->Text(), "from the resource");
    EXPECT_EQ(e->SkinDataName(), "buttonedit");
    EXPECT_FALSE(e->UseSkinFont());
    EXPECT_EQ(e->DefaultColor(), clYellow);
    EXPECT_EQ(e->DefaultWidth(), 170);
    EXPECT_EQ(e->DefaultHeight(), 30);
    EXPECT_EQ(e->DefaultFont()->Name(), "Arial");
    EXPECT_EQ(e->Alignment(), taRightJustify);
    EXPECT_TRUE(e->ButtonMode());
    EXPECT_EQ(e->Images(), f->FindComponent("Images1"));
    EXPECT_EQ(e->ButtonImageIndex(), 1);
    EXPECT_EQ(e->LeftImageIndex(), 0);
    EXPECT_EQ(e->LeftImageHotIndex(), 1);
    EXPECT_EQ(e->LeftImageDownIndex(), 2);
    EXPECT_EQ(e->RightImageIndex(), 3);
    EXPECT_EQ(e->RightImageHotIndex(), 4);
    EXPECT_EQ(e->RightImageDownIndex(), 5);
    EXPECT_TRUE(e->ReadOnly());
    // The image list going clears the reference.
    delete f->FindComponent("Images1");
    EXPECT_EQ(e->Images(), nullptr);
}

TEST_F(EditTest, AutomationTreeShowsTextSelectionAndReadOnly)
{
    RegisterSkinControls();
    auto* e = Edit(TRect::FromSize(10, 10, 200, 20), Skin("glacier"));
    e->SetName("Edit1");
    e->SetText("Tree \"text\"");
    e->SetReadOnly(true);
    SendMessage(e->Handle(), EM_SETSEL, 1, 4);
    const std::string tree = UiTreeJson();
    for (const char* expected :
        {"\"text\": \"Tree \\\"text\\\"\"", "\"selStart\": 1", "\"selLength\": 3", "\"readOnly\": true"})
        EXPECT_NE(tree.find(expected), std::string::npos) << expected << "\n" << tree;
}

} // namespace
} // namespace zp::test
