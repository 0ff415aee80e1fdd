// The framework's buttons over the BUTTON class: check boxes, radio buttons and radio groups
// driven by injected input, their state read back from the window, and a form resource with them.

#include "FormFixture.h"

#include "platform/comctl/Button.h"
#include "platform/comctl/Static.h"
#include "platform/vcl/FormResource.h"

namespace zp::test {
namespace {

// Form text read by TChoicesForm: a radio group of three lines in two columns starting on Medium
// (ItemIndex 1) and a checked check box, each naming a handler by a string that must already be
// registered when the text is read.
constexpr const char* kChoices = R"(object Choices: TChoicesForm
  Left = 100
  Top = 100
  Caption = 'Choices'
  ClientHeight = 200
  ClientWidth = 300
  object Sizes: TRadioGroup
    Left = 8
    Top = 8
    Width = 280
    Height = 90
    Caption = 'Size'
    Columns = 2
    ItemIndex = 1
    Items = (
      'Small'
      'Medium'
      'Large')
    OnClick = SizesClick
  end
  object Wrap: TCheckBox
    Left = 8
    Top = 110
    Width = 120
    Height = 17
    Caption = 'Wrap'
    Checked = True
    OnClick = WrapClick
  end
end
)";

// A form built from kChoices whose handlers count the clicks each control raises, so the tests can
// tell a user's click from loading.
class TChoicesForm : public TForm {
    ZP_CLASS(TChoicesForm, TForm)
public:
    explicit TChoicesForm(TComponent* owner)
        : TForm(owner)
    {
        // Handlers are added before ReadResource, since the resource refers to SizesClick and
        // WrapClick only by name.
        Handlers().Add<TNotifyEvent>("SizesClick", [this](TObject*) { ++sizeClicks; });
        Handlers().Add<TNotifyEvent>("WrapClick", [this](TObject*) { ++wrapClicks; });
        ReadResource(kChoices, "Choices");
        // The casts take for granted that the resource created Sizes as a TRadioGroup and Wrap as
        // a TCheckBox, found by the names kChoices gives them.
        sizes = static_cast<TRadioGroup*>(FindComponent("Sizes"));
        wrap = static_cast<TCheckBox*>(FindComponent("Wrap"));
    }
    TRadioGroup* sizes = nullptr;
    TCheckBox* wrap = nullptr;
    int sizeClicks = 0;
    int wrapClicks = 0;
};

using ButtonsTest = FormFixture;

TEST_F(ButtonsTest, ResourceRadioGroupAndCheckBoxWorkAndWriteBack)
{
    RegisterClass<TChoicesForm>();
    auto* form = Application->CreateForm<TChoicesForm>();
    form->Show();
    TRadioGroup* g = form->sizes;
    ASSERT_EQ(g->Items()->Count(), 3);
    EXPECT_EQ(g->ItemIndex(), 1);
    EXPECT_TRUE(g->Buttons(1)->Checked());
    EXPECT_EQ(SendMessage(g->Buttons(1)->Handle(), BM_GETCHECK, 0, 0), LRESULT(BST_CHECKED));
    // Three items in two columns put items 0 and 1 in the first column and item 2 alone in the
    // second, so its Left is the larger.
    EXPECT_GT(g->Buttons(2)->Left(), g->Buttons(0)->Left()); // two columns, filled column by column
    EXPECT_EQ(form->sizeClicks, 0); // loading fires nothing
    EXPECT_TRUE(form->wrap->Checked());
    EXPECT_EQ(form->wrapClicks, 0);

    screen.Click(Centre(g->Buttons(0)));
    EXPECT_EQ(g->ItemIndex(), 0);
    EXPECT_FALSE(g->Buttons(1)->Checked());
    EXPECT_EQ(form->sizeClicks, 1);
    screen.Click(Centre(g->Buttons(0))); // already chosen: no change, no event
    EXPECT_EQ(form->sizeClicks, 1);

    // The arrows move within the group and choose.
    screen.KeyPress(VK_DOWN);
    // Either neighbour may take the focus, so both are accepted; what is checked is that the
    // choice left item 0 and raised one more click, from 1 to 2.
    EXPECT_TRUE(g->Buttons(1)->Focused() || g->Buttons(2)->Focused());
    EXPECT_NE(g->ItemIndex(), 0);
    EXPECT_EQ(form->sizeClicks, 2);

    // Out-of-range indexes are not rejected: 99 becomes 2, the last of three items, and a negative
    // value becomes -1, with no button checked.
    g->SetItemIndex(99); // clamped to the last line
    EXPECT_EQ(g->ItemIndex(), 2);
    g->SetItemIndex(-5);
    EXPECT_EQ(g->ItemIndex(), -1);
    EXPECT_FALSE(g->Buttons(2)->Checked());
    g->SetItemIndex(1);

    screen.Click(Centre(form->wrap));
    EXPECT_FALSE(form->wrap->Checked());
    EXPECT_EQ(form->wrapClicks, 1);

    // Wrap was unchecked by the click above; it is checked again so the written text must contain
    // Checked = True.
    form->wrap->SetChecked(true);
    // The form is written back in the resource's text format; each expected fragment carries the
    // four-space indentation of a child's property.
    const std::string written = WriteComponentResource(*form);
    for (const char* line : {"    Columns = 2\n", "    ItemIndex = 1\n",
             "    Items = (\n      'Small'\n      'Medium'\n      'Large')\n", "    Checked = True\n"})
        EXPECT_NE(written.find(line), std::string::npos) << line;
    EXPECT_EQ(written.find("TRadioButton"), std::string::npos); // the group's own buttons are not written
}

// Clicks on a box that allows grayed go to grayed, then checked, then unchecked, and a BM_SETCHECK
// sent from outside shows in Checked, so the state is read from the window.
TEST_F(ButtonsTest, CheckBoxStateIsTheWindows)
{
    auto* form = Application->CreateForm<TForm>();
    form->SetBounds(100, 100, 300, 200);
    auto* box = new TCheckBox(form);
    box->SetParent(form);
    box->SetBounds(10, 10, 120, 17);
    box->SetCaption("Box");
    box->SetAllowGrayed(true);
    int clicks = 0;
    box->OnClick = [&](TObject*) { ++clicks; };
    form->Show();

    std::vector<TCheckBoxState> seen;
    for (int i = 0; i < 3; ++i) {
        screen.Click(Centre(box));
        screen.Clock().Advance(1000); // no double clicks
        seen.push_back(box->State());
    }
    // Each click raises OnClick once, three in all, whatever state it leads to.
    EXPECT_EQ(seen, std::vector<TCheckBoxState>({cbGrayed, cbChecked, cbUnchecked}));
    EXPECT_EQ(clicks, 3);

    // Someone else (a skin's hook) checks the window: the control reads it.
    SendMessage(box->Handle(), BM_SETCHECK, BST_CHECKED, 0);
    EXPECT_TRUE(box->Checked());
    // A new window keeps the state.
    box->SetAlignment(taLeftJustify);
    // taLeftJustify shows in the new window as BS_LEFTTEXT, and Checked, read from that window, is
    // still true.
    EXPECT_TRUE(GetWindowLong(box->Handle(), GWL_STYLE) & BS_LEFTTEXT);
    EXPECT_TRUE(box->Checked());

    box->SetFocus();
    screen.KeyPress(VK_SPACE);
    EXPECT_EQ(box->State(), cbUnchecked);
}

// Three radio buttons share the form as parent; a click on one clears the one checked before, in
// the window's BM_GETCHECK as well.
TEST_F(ButtonsTest, RadioButtonsOfOneParentExcludeEachOther)
{
    auto* form = Application->CreateForm<TForm>();
    form->SetBounds(100, 100, 300, 200);
    TRadioButton* r[3];
    int clicks[3] = {};
    for (int i = 0; i < 3; ++i) {
        r[i] = new TRadioButton(form);
        r[i]->SetParent(form);
        r[i]->SetBounds(10, 10 + 25 * i, 120, 17);
        r[i]->OnClick = [&clicks, i](TObject*) { ++clicks[i]; };
    }
    r[0]->SetChecked(true);
    form->Show();
    screen.Click(Centre(r[2]));
    EXPECT_FALSE(r[0]->Checked());
    EXPECT_TRUE(r[2]->Checked());
    // SetChecked(true) on r[0] before Show already raised its OnClick once; being cleared by the
    // click on r[2] does not add to r[0]'s count.
    EXPECT_EQ(clicks[0], 1); // from the code above
    EXPECT_EQ(clicks[2], 1);
    EXPECT_EQ(SendMessage(r[0]->Handle(), BM_GETCHECK, 0, 0), LRESULT(BST_UNCHECKED));
}

TEST_F(ButtonsTest, DefaultButtonLooksDefaultAndAcceleratorClicks)
{
    auto* form = Application->CreateForm<TForm>();
    form->SetBounds(100, 100, 300, 200);
    auto* ok = new TButton(form);
    ok->SetParent(form);
    ok->SetBounds(10, 10, 75, 25);
    ok->SetCaption("&OK");
    ok->SetDefault(true);
    auto* other = new TButton(form);
    other->SetParent(form);
    other->SetBounds(100, 10, 75, 25);
    int clicks = 0;
    ok->OnClick = [&](TObject*) { ++clicks; };
    form->Show();
    other->SetFocus();
    // With the focus on another button, ok's style is plain BS_PUSHBUTTON although Default is set;
    // once the focus moves to a check box it is BS_DEFPUSHBUTTON again.
    EXPECT_EQ(
        GetWindowLong(ok->Handle(), GWL_STYLE) & BS_TYPEMASK, LONG_PTR(BS_PUSHBUTTON)); // focus on a button
    auto* box = new TCheckBox(form);
    box->SetParent(form);
    box->SetBounds(10, 50, 75, 17);
    box->SetFocus();
    EXPECT_EQ(GetWindowLong(ok->Handle(), GWL_STYLE) & BS_TYPEMASK, LONG_PTR(BS_DEFPUSHBUTTON));
    // CM_DIALOGCHAR with 'o' matches the &O of ok's caption: Perform returns 1, OnClick fires and
    // the focus moves to ok.
    EXPECT_EQ(form->Perform(CM_DIALOGCHAR, 'o', 0), 1);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(ok->Focused());
}

TEST_F(ButtonsTest, SpeedButtonsOfAGroupStayDownOneAtATime)
{
    auto* form = Application->CreateForm<TForm>();
    form->SetBounds(100, 100, 300, 200);
    TSpeedButton* b[3];
    int clicks = 0;
    for (int i = 0; i < 3; ++i) {
        b[i] = new TSpeedButton(form);
        b[i]->SetParent(form);
        b[i]->SetBounds(10 + 30 * i, 10, 25, 25);
        // b[0] and b[1] share GroupIndex 1, so at most one of them is down; b[2] with 0 never
        // stays down.
        b[i]->SetGroupIndex(i < 2 ? 1 : 0); // the third is a plain button
        b[i]->OnClick = [&](TObject*) { ++clicks; };
    }
    form->Show();
    auto click = [&](TSpeedButton* x) {
        screen.Click(Centre(x));
        screen.Clock().Advance(1000);
    };
    click(b[0]);
    EXPECT_TRUE(b[0]->Down());
    click(b[1]);
    EXPECT_FALSE(b[0]->Down());
    EXPECT_TRUE(b[1]->Down());
    click(b[1]); // without AllowAllUp the down one stays down
    EXPECT_TRUE(b[1]->Down());
    // Set on b[0] but taking effect for the whole group, so the next click on b[1] can raise it.
    b[0]->SetAllowAllUp(true); // shared by the group
    click(b[1]);
    EXPECT_FALSE(b[1]->Down());
    click(b[2]);
    EXPECT_FALSE(b[2]->Down());
    // Every one of the five clicks counts, even those that left Down unchanged.
    EXPECT_EQ(clicks, 5);

    // Held: drawn pushed in while over it; let go outside: no click.
    screen.Press(Centre(b[2]));
    EXPECT_TRUE(b[2]->Pressed());
    // The top-left pixel while drawn pushed in, kept to compare once the pointer leaves with the
    // button still held.
    const TColor inside = screen.PixelAt(b[2]->ClientToScreen({0, 0}));
    screen.MoveTo(Centre(b[2]) + TPoint {100, 0});
    EXPECT_FALSE(b[2]->Pressed());
    EXPECT_NE(screen.PixelAt(b[2]->ClientToScreen({0, 0})), inside);
    screen.Release(Centre(b[2]) + TPoint {100, 0});
    EXPECT_EQ(clicks, 5);

    // Flat: no edge until the mouse is over it.
    b[2]->SetFlat(true);
    screen.MoveTo(TPoint(5, 5));
    EXPECT_EQ(screen.PixelAt(b[2]->ClientToScreen({0, 0})), ColorToRGB(clBtnFace));
    screen.MoveTo(Centre(b[2]));
    EXPECT_TRUE(b[2]->Hot());
    // Flat and hot, the edge's top-left pixel takes the highlight colour, where away from the
    // pointer it was the face colour.
    EXPECT_EQ(screen.PixelAt(b[2]->ClientToScreen({0, 0})), ColorToRGB(clBtnHighlight));
}

TEST_F(ButtonsTest, StaticTextStandsOnTheStaticClass)
{
    auto* form = Application->CreateForm<TForm>();
    form->SetBounds(100, 100, 300, 200);
    auto* text = new TStaticText(form);
    text->SetParent(form);
    text->SetBounds(10, 10, 120, 20);
    text->SetCaption("&Hello");
    text->SetColor(clYellow);
    int clicks = 0;
    text->OnClick = [&](TObject*) { ++clicks; };
    form->Show();
    // The window's class name is TStaticText, and its Color fills the client area, here a pixel
    // near the right end of its 120-pixel width.
    EXPECT_EQ(GetClassName(text->Handle()), "TStaticText");
    EXPECT_EQ(screen.PixelAt(text->ClientToScreen({115, 10})), ColorToRGB(clYellow)); // its Color
    text->SetAlignment(taCenter);
    text->SetBorderStyle(sbsSunken);
    EXPECT_EQ(GetWindowLong(text->Handle(), GWL_STYLE) & SS_TYPEMASK, LONG_PTR(SS_CENTER));
    EXPECT_TRUE(GetWindowLong(text->Handle(), GWL_EXSTYLE) & WS_EX_STATICEDGE);
    screen.Click(Centre(text));
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonsTest, BitBtnDrawsItsGlyphAndTakesItsKind)
{
    auto* form = Application->CreateForm<TForm>();
    form->SetBounds(100, 100, 300, 200);
    auto* b = new TBitBtn(form);
    b->SetParent(form);
    b->SetBounds(10, 10, 100, 30);
    b->SetKind(bkOK);
    EXPECT_EQ(b->Caption(), "OK");
    EXPECT_EQ(b->ModalResult(), mrOk);
    EXPECT_TRUE(b->Default());
    b->Glyph()->SetSize(8, 8);
    TCanvas* c = b->Glyph()->Canvas();
    c->Brush()->SetColor(clRed);
    c->FillRect(TRect(0, 0, 8, 8));
    c->SetPixel(0, 7, clFuchsia); // the transparent colour
    form->Show();
    EXPECT_EQ(GetWindowLong(b->Handle(), GWL_STYLE) & BS_TYPEMASK, LONG_PTR(BS_OWNERDRAW));
    int red = 0, fuchsia = 0;
    for (int x = 0; x < 100; ++x) {
        const TColor p = screen.PixelAt(b->ClientToScreen({x, 14}));
        red += p == ColorToRGB(clRed);
        fuchsia += p == ColorToRGB(clFuchsia);
    }
    // Row 14 of the 30-pixel-high button crosses the glyph, so exactly its 8-pixel width shows
    // red.
    EXPECT_EQ(red, 8);
    EXPECT_EQ(fuchsia, 0);
    screen.Click(Centre(b));
    // The click, with ModalResult mrOk taken from the kind, sets the form's ModalResult.
    EXPECT_EQ(form->ModalResult(), mrOk);
}

TEST_F(ButtonsTest, BitBtnKindsDrawTheirPictureUntilAGlyphIsGiven)
{
    auto* form = Application->CreateForm<TForm>();
    form->SetBounds(100, 100, 300, 200);
    form->Show();
    // Pixels of a colour on the button.
    auto count = [&](TBitBtn* b, TColor colour) {
        int n = 0;
        for (int y = 0; y < b->Height(); ++y)
            for (int x = 0; x < b->Width(); ++x)
                n += screen.PixelAt(b->ClientToScreen({x, y})) == ColorToRGB(colour);
        return n;
    };
    struct Case {
        TBitBtnKind kind;
        TColor colour;
    };
    // Each kind must show more than 10 pixels of its picture's colour; two kinds share green and
    // two share red.
    const Case cases[]
        = {{bkOK, clGreen}, {bkCancel, clRed}, {bkHelp, clNavy}, {bkAll, clGreen}, {bkNo, clRed}};
    int top = 10;
    for (const Case& c : cases) {
        auto* b = new TBitBtn(form);
        b->SetParent(form);
        b->SetBounds(10, top, 100, 26);
        top += 30;
        b->SetKind(c.kind);
        EXPECT_GT(count(b, c.colour), 10) << b->Caption();
    }
    auto* custom = new TBitBtn(form);
    custom->SetParent(form);
    custom->SetBounds(150, 10, 100, 26);
    custom->SetCaption("Plain");
    EXPECT_EQ(count(custom, clGreen) + count(custom, clRed), 0) << "bkCustom has no picture";
    // A glyph of its own replaces the kind's picture; disabled, the picture turns grey.
    custom->SetKind(bkOK);
    EXPECT_GT(count(custom, clGreen), 10);
    custom->SetEnabled(false);
    // Disabled, no pure green remains on the button; it is enabled again before its own glyph is
    // given.
    EXPECT_EQ(count(custom, clGreen), 0);
    custom->SetEnabled(true);
    custom->Glyph()->SetSize(4, 4);
    custom->Glyph()->Canvas()->Brush()->SetColor(clBlue);
    custom->Glyph()->Canvas()->FillRect(TRect(0, 0, 4, 4));
    custom->Glyph()->Canvas()->SetPixel(0, 3, clFuchsia);
    EXPECT_EQ(count(custom, clGreen), 0);
    // The 4x4 blue glyph has 16 pixels; the fuchsia one at its bottom-left is left out, giving 15.
    EXPECT_EQ(count(custom, clBlue), 15);
}

} // namespace
} // namespace zp::test
