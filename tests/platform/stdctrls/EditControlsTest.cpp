// The edit family over the EDIT class: TEdit's properties reach the window and come back from
// it, TMemo's lines stay in step with the window both ways, TSpinEdit steps and clamps, and all
// of them stream from a form resource.

#include "FormFixture.h"

#include "platform/comctl/Edit.h"
#include "platform/vcl/FormResource.h"
#include "platform/win/Clipboard.h"

namespace zp::test {
namespace {

constexpr const char* kEditForm = R"(object EditForm: TEditForm
  Left = 100
  Top = 100
  BorderStyle = bsSingle
  Caption = 'Edits'
  ClientHeight = 220
  ClientWidth = 300
  object NameEdit: TEdit
    Left = 8
    Top = 8
    Width = 180
    Height = 21
    TabOrder = 0
    CharCase = ecUpperCase
    MaxLength = 8
    OnChange = NameEditChange
  end
  object NotesMemo: TMemo
    Left = 8
    Top = 36
    Width = 200
    Height = 100
    TabOrder = 1
    Lines = (
      'first'
      'second')
    ScrollBars = ssVertical
  end
  object CountSpin: TSpinEdit
    Left = 8
    Top = 150
    Width = 80
    Height = 21
    TabOrder = 2
    Increment = 5
    MaxValue = 20
    Value = 10
  end
  object OkButton: TButton
    Left = 200
    Top = 180
    Width = 75
    Height = 25
    TabOrder = 3
    Caption = 'OK'
    Default = True
    ModalResult = 1
  end
end
)";

class TEditForm : public TForm {
    ZP_CLASS(TEditForm, TForm)
public:
    explicit TEditForm(TComponent* owner)
        : TForm(owner)
    {
        Handlers().Add<TNotifyEvent>("NameEditChange", [this](TObject*) { ++changes; });
        ReadResource(kEditForm, "EditForm");
        edit = static_cast<TEdit*>(FindComponent("NameEdit"));
        memo = static_cast<TMemo*>(FindComponent("NotesMemo"));
        spin = static_cast<TSpinEdit*>(FindComponent("CountSpin"));
    }
    TEdit* edit = nullptr;
    TMemo* memo = nullptr;
    TSpinEdit* spin = nullptr;
    int changes = 0;
};

class EditControlsTest : public FormFixture {
protected:
    TEditForm* Show()
    {
        auto* form = Application->CreateForm<TEditForm>();
        form->Show();
        screen.Capture();
        return form;
    }
    void Chord(int modifier, int vk)
    {
        screen.KeyDown(modifier);
        screen.KeyPress(vk);
        screen.KeyUp(modifier);
    }
};

TEST_F(EditControlsTest, ResourceStreamsAndWritesBack)
{
    auto* form = Application->CreateForm<TEditForm>();
    ASSERT_TRUE(form->edit && form->memo && form->spin);
    EXPECT_EQ(form->edit->CharCase(), ecUpperCase);
    EXPECT_EQ(form->edit->MaxLength(), 8);
    EXPECT_EQ(form->memo->Lines()->Count(), 2);
    EXPECT_EQ(form->memo->ScrollBars(), ssVertical);
    EXPECT_EQ(form->spin->Value(), 10);
    EXPECT_EQ(WriteComponentResource(*form), kEditForm);
}

TEST_F(EditControlsTest, EditPropertiesReachTheWindowAndComeBack)
{
    auto* form = Show();
    TEdit* e = form->edit;
    HWND h = e->Handle();
    EXPECT_EQ(GetClassName(h), e->ClassName()); // a framework class over the EDIT procedure
    EXPECT_EQ(SendMessage(h, EM_GETLIMITTEXT, 0, 0), 8);
    EXPECT_TRUE(GetWindowLong(h, GWL_STYLE) & ES_UPPERCASE);
    ASSERT_TRUE(e->Focused());

    screen.TypeText("abc def ghij");
    EXPECT_EQ(e->Text(), "ABC DEF "); // upper case, cut at MaxLength
    EXPECT_EQ(form->changes, 8);
    e->SetSelStart(4);
    e->SetSelLength(3);
    EXPECT_EQ(e->SelText(), "DEF");
    e->SetSelText("XY");
    EXPECT_EQ(e->Text(), "ABC XY ");
    EXPECT_TRUE(e->Modified());
    EXPECT_FALSE(e->CanUndo()); // replaced by the program: nothing to undo
    screen.KeyPress(VK_BACK);
    EXPECT_TRUE(e->CanUndo());
    e->Undo();
    EXPECT_EQ(e->Text(), "ABC XY ");
    e->SetText("ABC DEF ");

    e->SelectAll();
    e->CopyToClipboard();
    EXPECT_EQ(GetClipboardText(), "ABC DEF ");
    e->SetReadOnly(true);
    screen.TypeText("q");
    EXPECT_EQ(e->Text(), "ABC DEF ");
    e->SetReadOnly(false);

    e->SetPasswordChar("\xE2\x97\x8F"); // a black circle
    EXPECT_EQ(SendMessage(h, EM_GETPASSWORDCHAR, 0, 0), 0x25CF);
    e->SetPasswordChar("");
    EXPECT_EQ(SendMessage(h, EM_GETPASSWORDCHAR, 0, 0), 0);

    // Text set by the program reaches the window and fires OnChange once.
    const int before = form->changes;
    e->SetText("NEW");
    EXPECT_EQ(GetWindowText(h), "NEW");
    EXPECT_EQ(form->changes, before + 1);

    // A drag in the framework's edit selects through the window class.
    const LRESULT p1 = SendMessage(h, EM_POSFROMCHAR, 1, 0);
    screen.Drag(e->ClientToScreen({GET_X_LPARAM(p1) + 1, 6}), e->ClientToScreen({e->Width() - 6, 6}));
    EXPECT_EQ(e->SelStart(), 1);
    EXPECT_EQ(e->SelLength(), 2);

    // AutoSelect: entering by Tab selects the whole text.
    form->memo->SetFocus();
    form->edit->SetFocus();
    EXPECT_EQ(e->SelStart(), 0);
    EXPECT_EQ(e->SelLength(), 3);
}

TEST_F(EditControlsTest, MemoLinesStayInStepBothWays)
{
    auto* form = Show();
    TMemo* m = form->memo;
    HWND h = m->Handle();
    EXPECT_TRUE(GetWindowLong(h, GWL_STYLE) & ES_MULTILINE);
    EXPECT_TRUE(GetWindowLong(h, GWL_STYLE) & WS_VSCROLL);
    EXPECT_EQ(GetWindowText(h), "first\r\nsecond\r\n");

    m->Lines()->Add("third \xE2\x82\xAC");
    m->Lines()->Delete(0);
    EXPECT_EQ(GetWindowText(h), "second\r\nthird \xE2\x82\xAC\r\n");
    EXPECT_EQ(SendMessage(h, EM_GETLINECOUNT, 0, 0), 3);

    // Typed into the window: the list follows. A click gives the focus and places the caret.
    screen.Click(m->ClientToScreen({3, 5}));
    ASSERT_TRUE(m->Focused());
    EXPECT_EQ(m->SelStart(), 0);
    screen.TypeText("new");
    screen.KeyPress(VK_RETURN);
    ASSERT_EQ(m->Lines()->Count(), 3);
    EXPECT_EQ(m->Lines()->Get(0), "new");
    EXPECT_EQ(m->Lines()->Get(1), "second");
    EXPECT_EQ(m->CaretPos(), TPoint(0, 1));
    EXPECT_THROW(m->Lines()->Get(7), EListError);

    // Enter goes to the form (the default button) when the memo does not want returns.
    m->SetWantReturns(false);
    form->SetModalResult(mrNone);
    screen.KeyPress(VK_RETURN);
    EXPECT_EQ(form->ModalResult(), mrOk);
    EXPECT_EQ(m->Lines()->Count(), 3);

    m->Lines()->BeginUpdate();
    m->Lines()->Clear();
    for (int i = 0; i < 50; ++i)
        m->Lines()->Add("line " + std::to_string(i));
    m->Lines()->EndUpdate();
    EXPECT_EQ(SendMessage(h, EM_GETLINECOUNT, 0, 0), 51);
    EXPECT_EQ(m->Lines()->Get(49), "line 49");
}

TEST_F(EditControlsTest, SpinEditStepsAndClamps)
{
    auto* form = Show();
    TSpinEdit* s = form->spin;
    s->SetFocus();
    screen.KeyPress(VK_UP);
    EXPECT_EQ(s->Value(), 15);
    screen.KeyPress(VK_UP);
    screen.KeyPress(VK_UP);
    EXPECT_EQ(s->Value(), 20); // MaxValue
    screen.KeyPress(VK_DOWN);
    EXPECT_EQ(s->Text(), "15");

    // The button pair: the upper half steps up, the lower down.
    TSpinButton* b = s->Button();
    EXPECT_GT(b->Left(), s->Width() / 2);
    screen.Click(b->ClientToScreen({b->Width() / 2, 2}));
    EXPECT_EQ(s->Value(), 20);
    screen.Click(b->ClientToScreen({b->Width() / 2, b->Height() - 3}));
    EXPECT_EQ(s->Value(), 15);

    // Only digits and a minus are typed; a value out of range comes back in range on leaving.
    s->SelectAll();
    screen.TypeText("9x9");
    EXPECT_EQ(s->Text(), "99");
    form->edit->SetFocus();
    EXPECT_EQ(s->Text(), "20");
    s->SetValue(-5);
    EXPECT_EQ(s->Value(), 0); // MinValue
}

TEST_F(EditControlsTest, MemoWordWrapSwitchesSidewaysScrollingAndKeepsTheText)
{
    auto* form = Show();
    TMemo* m = form->memo;
    EXPECT_TRUE(m->WordWrap()) << "wrapped by default";
    const std::string text = "a line long enough to wrap inside a memo two hundred pixels wide, twice over";
    m->SetText(text);
    HWND h = m->Handle();
    EXPECT_FALSE(GetWindowLong(h, GWL_STYLE) & ES_AUTOHSCROLL);
    const LRESULT wrapped = SendMessage(h, EM_GETLINECOUNT, 0, 0);
    EXPECT_GT(wrapped, 1);
    SendMessage(h, EM_SETSEL, 5, 9);
    m->SetModified(true);

    // Off: the window is made again, scrolls sideways, and keeps text, selection and modified flag.
    m->SetWordWrap(false);
    EXPECT_NE(m->Handle(), nullptr);
    h = m->Handle();
    EXPECT_TRUE(GetWindowLong(h, GWL_STYLE) & ES_AUTOHSCROLL);
    EXPECT_EQ(SendMessage(h, EM_GETLINECOUNT, 0, 0), 1);
    EXPECT_EQ(GetWindowText(h), text);
    EXPECT_EQ(m->SelStart(), 5);
    EXPECT_EQ(m->SelLength(), 4);
    EXPECT_TRUE(m->Modified());

    m->SetWordWrap(true);
    EXPECT_EQ(SendMessage(m->Handle(), EM_GETLINECOUNT, 0, 0), wrapped);
    EXPECT_EQ(m->SelStart(), 5);
    EXPECT_TRUE(m->Modified());
}

} // namespace
} // namespace zp::test
