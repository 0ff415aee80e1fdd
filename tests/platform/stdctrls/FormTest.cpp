// A form read from a resource, driven by injected input: clicks, typing, default and cancel
// buttons, modal results, closing and freeing.

#include "FormFixture.h"

#include "platform/vcl/FormResource.h"

namespace zp::test {
namespace {

// The resource test compares WriteComponentResource output with this exact string, so any change
// to property order, indentation or the trailing newline makes that test fail. OnClick =
// OkButtonClick and OnChange = NameEditChange refer to handler names the constructor registers.
constexpr const char* kDialog = R"(object Dialog: TDialogForm
  Left = 200
  Top = 150
  BorderStyle = bsDialog
  Caption = 'Login'
  ClientHeight = 120
  ClientWidth = 260
  object NameLabel: TLabel
    Left = 8
    Top = 12
    Width = 34
    Height = 13
    Caption = '&Name:'
    FocusControl = NameEdit
  end
  object NameEdit: TEdit
    Left = 64
    Top = 8
    Width = 180
    Height = 21
    TabOrder = 0
    OnChange = NameEditChange
  end
  object OkButton: TButton
    Left = 88
    Top = 80
    Width = 75
    Height = 25
    OnClick = OkButtonClick
    TabOrder = 1
    Caption = 'OK'
    Default = True
    ModalResult = 1
  end
  object CancelButton: TButton
    Left = 172
    Top = 80
    Width = 75
    Height = 25
    TabOrder = 2
    Caption = 'Cancel'
    Cancel = True
    ModalResult = 2
  end
end
)";

class TDialogForm : public TForm {
    ZP_CLASS(TDialogForm, TForm)
public:
    explicit TDialogForm(TComponent* owner)
        : TForm(owner)
    {
        // Handlers are added by name before ReadResource, because the resource's event properties
        // name them and are read during that call.
        Handlers().Add<TNotifyEvent>("OkButtonClick", [this](TObject*) { ++okClicks; });
        Handlers().Add<TNotifyEvent>("NameEditChange", [this](TObject*) { ++changes; });
        ReadResource(kDialog, "Dialog");
        // FindComponent looks the controls up by their resource names. The static_casts rely on
        // each name having the class the resource declares. A field stays null if its name is
        // absent, which the first test asserts against.
        edit = static_cast<TEdit*>(FindComponent("NameEdit"));
        ok = static_cast<TButton*>(FindComponent("OkButton"));
        cancel = static_cast<TButton*>(FindComponent("CancelButton"));
        label = static_cast<TLabel*>(FindComponent("NameLabel"));
    }
    TEdit* edit = nullptr;
    TButton* ok = nullptr;
    TButton* cancel = nullptr;
    TLabel* label = nullptr;
    // okClicks counts OkButtonClick calls and changes counts NameEditChange calls. The tests
    // compare both against exact numbers of keystrokes and clicks.
    int okClicks = 0;
    int changes = 0;
};

using FormTest = FormFixture;

TEST_F(FormTest, ResourceBuildsTheFormWithItsControls)
{
    auto* form = Application->CreateForm<TDialogForm>();
    ASSERT_TRUE(form->edit && form->ok && form->cancel && form->label);
    EXPECT_EQ(form->ClientWidth(), 260);
    EXPECT_EQ(form->ClientHeight(), 120);
    // Four controls: the label, the edit and the two buttons, all placed directly on the form.
    EXPECT_EQ(form->ControlCount(), 4);
    EXPECT_EQ(form->ok->Parent(), form);
    EXPECT_EQ(form->label->FocusControl(), form->edit);
    EXPECT_EQ(form->edit->TabOrder(), 0);
    EXPECT_EQ(form->cancel->TabOrder(), 2);
    EXPECT_GT(form->label->Width(), 0); // sized to its caption
    EXPECT_FALSE(form->Visible());
    // Writing it back gives the same text.
    EXPECT_EQ(WriteComponentResource(*form), kDialog);
}

TEST_F(FormTest, ClickTypeAndDialogKeys)
{
    auto* form = Application->CreateForm<TDialogForm>();
    form->Show();
    screen.Capture();
    ASSERT_TRUE(form->Active());
    // The first control in tab order has the focus.
    EXPECT_TRUE(form->edit->Focused());
    // Screen here is the framework's global object, not the fixture's headless screen member.
    EXPECT_EQ(Screen->ActiveControl(), form->edit);

    screen.TypeText("Bob 7");
    EXPECT_EQ(form->edit->Text(), "Bob 7");
    // OnChange fires once per typed character, and "Bob 7" has five.
    EXPECT_EQ(form->changes, 5);
    screen.KeyPress(VK_BACK);
    screen.KeyPress(VK_LEFT);
    screen.TypeText("x");
    // Trace: Backspace turns "Bob 7" into "Bob ", Left puts the caret before the space, and "x" is
    // inserted there, giving "Bobx ".
    EXPECT_EQ(form->edit->Text(), "Bobx ");

    screen.Click(Centre(form->ok));
    EXPECT_EQ(form->okClicks, 1);
    EXPECT_EQ(form->ModalResult(), mrOk); // handed over by the button
    // The mouse click also moves the focus to the button.
    EXPECT_TRUE(form->ok->Focused());

    // Enter presses the default button, also from the edit; Escape the cancel button.
    form->SetModalResult(mrNone);
    form->edit->SetFocus();
    // Enter from the edit reaches the Default button, counted as the second OK click. The modal
    // result was cleared just before so the click's mrOk does not linger.
    screen.KeyPress(VK_RETURN);
    EXPECT_EQ(form->okClicks, 2);
    screen.KeyPress(VK_ESCAPE);
    EXPECT_EQ(form->ModalResult(), mrCancel);
    // Escape presses the Cancel button, which has no OnClick handler, so okClicks stays at 2.
    EXPECT_EQ(form->okClicks, 2);
    // Tab walks the tab order.
    form->edit->SetFocus();
    screen.KeyPress(VK_TAB);
    EXPECT_TRUE(form->ok->Focused());
    screen.KeyPress(VK_TAB);
    EXPECT_TRUE(form->cancel->Focused());
    // Space clicks the focused button.
    screen.KeyDown(VK_SHIFT);
    // Shift+Tab walks the tab order backwards, from Cancel to OK.
    screen.KeyPress(VK_TAB);
    screen.KeyUp(VK_SHIFT);
    EXPECT_TRUE(form->ok->Focused());
    screen.KeyPress(VK_SPACE);
    EXPECT_EQ(form->okClicks, 3);
}

TEST_F(FormTest, ShowModalReturnsTheButtonsModalResult)
{
    // Each case drives one ShowModal run. A zero key means a mouse click on OK; otherwise that key
    // is pressed and released.
    struct Case {
        const char* what;
        int key; // 0: click OK
        TModalResult expected;
    };
    const Case cases[] = {{"click OK", 0, mrOk}, {"Enter", VK_RETURN, mrOk}, {"Escape", VK_ESCAPE, mrCancel}};
    auto* main = Application->CreateForm<TForm>();
    main->Show();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto* dialog = new TDialogForm(Application);
        bool acted = false;
        // The idle handler runs inside ShowModal's loop. The acted flag makes it inject input on
        // the first call only, returning true just then and false afterwards.
        screen.SetIdleHandler([&] {
            if (acted)
                return false;
            acted = true;
            // While the dialog is modal the main form's window is disabled. The check after
            // ShowModal returns shows it is enabled again.
            EXPECT_FALSE(IsWindowEnabled(main->Handle())); // the other forms wait
            if (c.key)
                InjectKeyDown(c.key), InjectKeyUp(c.key);
            else {
                InjectMouseDown(Centre(dialog->ok), MouseButton::Left);
                InjectMouseUp(Centre(dialog->ok), MouseButton::Left);
            }
            return true;
        });
        // ShowModal returns the ModalResult of the pressed button: OK carries 1 (mrOk) and Cancel
        // carries 2 (mrCancel) in the resource.
        EXPECT_EQ(dialog->ShowModal(), c.expected);
        screen.SetIdleHandler(nullptr);
        EXPECT_FALSE(dialog->Visible());
        EXPECT_TRUE(IsWindowEnabled(main->Handle()));
        // Each case builds and deletes its own dialog, so the handlers and modal result start
        // fresh every round.
        delete dialog;
    }
}

// An error raised while a modal dialog handles a message is reported, and the dialog goes on:
// before, it left the modal loop with the dialog still shown and the other forms disabled.
TEST_F(FormTest, AnErrorInsideAModalLoopIsReportedAndTheLoopGoesOn)
{
    auto* main = Application->CreateForm<TForm>();
    main->Show();
    auto* dialog = new TDialogForm(Application);
    // With Cancel's modal result cleared, its throwing click cannot end the loop; only the later
    // OK click does.
    dialog->cancel->SetModalResult(mrNone);
    dialog->cancel->OnClick = [](TObject*) { throw EReadError("skin.skn: damaged"); };
    std::vector<std::string> reported;
    Application->OnException = [&](TObject*, const std::exception& e) { reported.push_back(e.what()); };
    int step = 0;
    screen.SetIdleHandler([&] {
        // Step 0 clicks Cancel, whose handler throws. Step 1 clicks OK, which ends the loop with
        // mrOk. Any later idle call injects nothing and returns false.
        const TButton* target = step == 0 ? dialog->cancel : step == 1 ? dialog->ok : nullptr;
        if (!target)
            return false;
        ++step;
        InjectMouseDown(Centre(target), MouseButton::Left);
        InjectMouseUp(Centre(target), MouseButton::Left);
        return true;
    });
    // Getting mrOk shows the loop went on past the exception and handled the second click.
    EXPECT_EQ(dialog->ShowModal(), mrOk);
    screen.SetIdleHandler(nullptr);
    Application->OnException = nullptr;
    EXPECT_EQ(reported, std::vector<std::string> {"skin.skn: damaged"});
    EXPECT_TRUE(IsWindowEnabled(main->Handle()));
    delete dialog;
}

// A form placed on another form is a child window of it, with its own frame, moving with it.
TEST_F(FormTest, AFormPlacedOnAnotherIsItsChildWindow)
{
    auto* main = Application->CreateForm<TForm>();
    main->SetBounds(100, 100, 400, 300);
    main->Show();
    // Owner and parent are set separately: main owns the inner form, and SetParent makes it a
    // child window.
    auto* inner = new TForm(main);
    inner->SetBorderStyle(bsSingle);
    inner->SetParent(main);
    inner->SetBounds(20, 30, 150, 100);
    inner->Show();
    ProcessMessages();
    const HWND h = inner->Handle();
    EXPECT_TRUE(GetWindowLong(h, GWL_STYLE) & WS_CHILD);
    EXPECT_FALSE(GetWindowLong(h, GWL_STYLE) & WS_POPUP);
    EXPECT_EQ(GetParent(h), main->Handle());
    // The client area is narrower than the 150-pixel bounds because the bsSingle frame stays.
    EXPECT_LT(inner->ClientWidth(), 150) << "it keeps its frame";
    // The inner client origin is main's client origin, plus the left offset 20, plus one side of
    // the frame. (150 - ClientWidth) / 2 takes the left and right frame widths as equal.
    EXPECT_EQ(inner->ClientToScreen({0, 0}).x,
        main->ClientToScreen({0, 0}).x + 20 + (150 - inner->ClientWidth()) / 2);
    // Changing its border keeps it a child.
    inner->SetBorderStyle(bsSizeable);
    EXPECT_TRUE(GetWindowLong(h, GWL_STYLE) & WS_CHILD);
    // Moving main 100 pixels right moves the child with it, so it stays 20 pixels from main's
    // client origin.
    main->SetBounds(200, 100, 400, 300);
    EXPECT_EQ(GetWindowRect(h).left, main->ClientToScreen({0, 0}).x + 20);
}

TEST_F(FormTest, CloseHidesOrFreesAsOnCloseSays)
{
    // Created first so it becomes the application's main form, leaving the dialog as a secondary
    // form.
    auto* main = Application->CreateForm<TForm>();
    (void)main;
    auto* form = Application->CreateForm<TDialogForm>();
    form->Show();
    form->Close();
    EXPECT_FALSE(form->Visible());
    // Close with no OnClose handler hides the form but keeps its window handle.
    EXPECT_TRUE(form->HandleAllocated());

    bool refuse = true;
    form->OnCloseQuery = [&](TObject*, bool& canClose) { canClose = !refuse; };
    form->Show();
    form->Close();
    // OnCloseQuery setting canClose to false leaves the form shown.
    EXPECT_TRUE(form->Visible());

    refuse = false;
    form->OnClose = [](TObject*, TCloseAction& action) { action = caFree; };
    int destroyed = 0;
    form->OnDestroy = [&](TObject*) { ++destroyed; };
    // The count is taken while the form still exists, so the later check proves it left
    // Application's components.
    const int before = Application->ComponentCount();
    HWND hwnd = form->Handle();
    // Closed by the frame's close box: freed once the click has been handled.
    TRect r = GetWindowRect(hwnd);
    // The close button rectangle is relative to the window's top-left corner, so its centre is
    // offset from r.TopLeft().
    PlainFrame frame = PlainFrameOf(hwnd);
    screen.Click(r.TopLeft()
        + TPoint((frame.closeButton.left + frame.closeButton.right) / 2,
            (frame.closeButton.top + frame.closeButton.bottom) / 2));
    // By the time Click returns, caFree has freed the form: OnDestroy ran once and the window no
    // longer exists.
    EXPECT_EQ(destroyed, 1);
    EXPECT_FALSE(IsWindow(hwnd));
    EXPECT_EQ(Application->ComponentCount(), before - 1);
}

TEST_F(FormTest, ClosingTheMainFormEndsRun)
{
    auto* form = Application->CreateForm<TDialogForm>();
    // The first form made through CreateForm becomes MainForm.
    EXPECT_EQ(Application->MainForm(), form);
    int step = 0;
    // Step 1 types, step 2 posts WM_CLOSE to the main form, and later calls return false. Run
    // returns once the main form has closed.
    screen.SetIdleHandler([&] {
        ++step;
        if (step == 1)
            screen.TypeText("hi"); // keys reach the edit through the application's loop
        else if (step == 2)
            PostMessage(form->Handle(), WM_CLOSE);
        else
            return false;
        return true;
    });
    Application->Run();
    screen.SetIdleHandler(nullptr);
    EXPECT_TRUE(Application->Terminated());
    EXPECT_EQ(form->edit->Text(), "hi");
}

TEST_F(FormTest, AButtonFreedByItsOwnClickHandler)
{
    auto* form = Application->CreateForm<TForm>();
    form->SetBounds(100, 100, 300, 200);
    auto* button = new TButton(form);
    button->SetParent(form);
    button->SetBounds(10, 10, 80, 30);
    int clicks = 0;
    // Regression: the button's handlers ran on after the click freed it.
    button->OnClick = [&](TObject*) {
        ++clicks;
        // Release is used inside the button's own handler. The ControlCount check right after
        // Click shows the button is gone by then.
        button->Release();
    };
    auto* other = new TButton(form);
    other->SetParent(form);
    other->SetBounds(100, 10, 80, 30);
    other->OnClick = [&](TObject*) {
        // The other button deletes itself directly in its handler. Nulling the captured pointer
        // lets the test see that the handler ran.
        delete other;
        other = nullptr;
    };
    form->Show();
    const TPoint where = Centre(button);
    screen.Click(where);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(form->ControlCount(), 1);
    EXPECT_EQ(form->FindComponent(""), nullptr);
    screen.Click(Centre(other));
    EXPECT_EQ(other, nullptr);
    EXPECT_EQ(form->ControlCount(), 0);
    // The freed button's old spot now hits only the form, so clicks stays at 1.
    screen.Click(where); // nothing there any more
    EXPECT_EQ(clicks, 1);
}

} // namespace

} // namespace zp::test
