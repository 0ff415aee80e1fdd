// A form built only from a form resource, on a real X server with real input: it opens, takes
// clicks and keys, and closes.

// The framework first: Xlib's macros (KeyPress, None) would clash with its names.
#include "platform/stdctrls/StdCtrls.h"
#include "platform/vcl/FormResource.h"
#include "platform/vcl/Forms.h"

#include "X11TestSupport.h"

namespace zp::test {
namespace {

constexpr const char* kNoteForm = R"(object NoteForm: TNoteForm
  Left = 120
  Top = 100
  BorderStyle = bsSingle
  Caption = 'Note'
  ClientHeight = 90
  ClientWidth = 240
  object NoteEdit: TEdit
    Left = 8
    Top = 8
    Width = 224
    Height = 21
    TabOrder = 0
  end
  object SaveButton: TButton
    Left = 8
    Top = 52
    Width = 75
    Height = 25
    OnClick = SaveButtonClick
    TabOrder = 1
    Caption = 'Save'
  end
end
)";

class TNoteForm : public TForm {
    ZP_CLASS(TNoteForm, TForm)
public:
    explicit TNoteForm(TComponent* owner)
        : TForm(owner)
    {
        Handlers().Add<TNotifyEvent>("SaveButtonClick", [this](TObject*) { saved = edit->Text(); });
        ReadResource(kNoteForm, "NoteForm");
        edit = static_cast<TEdit*>(FindComponent("NoteEdit"));
        save = static_cast<TButton*>(FindComponent("SaveButton"));
    }
    TEdit* edit = nullptr;
    TButton* save = nullptr;
    std::string saved;
};

class X11FormTest : public X11Test {
protected:
    void SetUp() override
    {
        RegisterStdControls();
        X11Test::SetUp();
    }
    void TearDown() override
    {
        Application->Reset(); // the forms go before the window system and the display
        X11Test::TearDown();
    }
    static std::string At(const TControl* c)
    {
        TPoint p = c->ClientToScreen({c->Width() / 2, c->Height() / 2});
        return std::to_string(p.x) + " " + std::to_string(p.y);
    }
};

TEST_F(X11FormTest, ResourceFormOpensTakesClicksAndKeysAndCloses)
{
    if (!HaveXdotool())
        GTEST_SKIP() << "xdotool is not installed";
    auto* form = Application->CreateForm<TNoteForm>();
    form->Show();
    ASSERT_TRUE(PumpUntil([&] { return form->Active(); }));

    Xdotool("mousemove " + At(form->edit) + " click 1");
    ASSERT_TRUE(PumpUntil([&] { return form->edit->Focused(); }));
    Xdotool("type --delay 20 hello");
    ASSERT_TRUE(PumpUntil([&] { return form->edit->Text() == "hello"; })) << form->edit->Text();

    Xdotool("mousemove " + At(form->save) + " click 1");
    ASSERT_TRUE(PumpUntil([&] { return form->saved == "hello"; }));

    // The close box of the plain frame closes the form: find it by the frame's own hit test.
    const HWND hwnd = form->Handle();
    TRect wr;
    GetWindowRect(hwnd, wr);
    TRect closeBox;
    for (int y = wr.top; y < wr.top + 40; ++y)
        for (int x = wr.right - 60; x < wr.right; ++x)
            if (SendMessage(hwnd, WM_NCHITTEST, 0, MAKELPARAM(x, y)) == HTCLOSE)
                closeBox.Unite({x, y, x + 1, y + 1});
    ASSERT_FALSE(closeBox.IsEmpty());
    const TPoint closeAt {closeBox.left + closeBox.Width() / 2, closeBox.top + closeBox.Height() / 2};
    bool closed = false;
    form->OnClose = [&](TObject*, TCloseAction&) { closed = true; };
    Xdotool("mousemove " + std::to_string(closeAt.x) + " " + std::to_string(closeAt.y) + " click 1");
    // Closing the main form ends the application (the loop's WM_QUIT is the application's own).
    ASSERT_TRUE(PumpUntil([&] { return closed; }));
}

} // namespace
} // namespace zp::test
