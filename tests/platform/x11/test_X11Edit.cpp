// An edit and a memo on a real X server with real keys and mouse (xdotool): typing, selecting
// by keys and by dragging, and the clipboard to and from another program (xclip).

// The framework first: Xlib's macros (KeyPress, None) would clash with its names.
#include "platform/comctl/Edit.h"
#include "platform/stdctrls/StdCtrls.h"
#include "platform/vcl/FormResource.h"
#include "platform/vcl/Forms.h"

#include "XclipProcess.h"

namespace zp::test {
namespace {

constexpr const char* kNotesForm = R"(object NotesForm: TNotesForm
  Left = 140
  Top = 120
  BorderStyle = bsSingle
  Caption = 'Notes'
  ClientHeight = 170
  ClientWidth = 300
  object TitleEdit: TEdit
    Left = 8
    Top = 8
    Width = 284
    Height = 21
    TabOrder = 0
  end
  object BodyMemo: TMemo
    Left = 8
    Top = 40
    Width = 284
    Height = 120
    ScrollBars = ssVertical
    TabOrder = 1
  end
end
)";

class TNotesForm : public TForm {
    ZP_CLASS(TNotesForm, TForm)
public:
    explicit TNotesForm(TComponent* owner)
        : TForm(owner)
    {
        ReadResource(kNotesForm, "NotesForm");
        edit = static_cast<TEdit*>(FindComponent("TitleEdit"));
        memo = static_cast<TMemo*>(FindComponent("BodyMemo"));
    }
    TEdit* edit = nullptr;
    TMemo* memo = nullptr;
};

class X11EditTest : public X11Test {
protected:
    void SetUp() override
    {
        RegisterStdControls();
        X11Test::SetUp();
        if (!HaveXdotool())
            GTEST_SKIP() << "xdotool is not installed";
        form = Application->CreateForm<TNotesForm>();
        form->Show();
        ASSERT_TRUE(PumpUntil([&] { return form->Active(); }));
    }
    void TearDown() override
    {
        Application->Reset();
        X11Test::TearDown();
    }
    // The screen point at the left edge of a character's cell, which is nearest to the boundary
    // before it.
    static std::string AtChar(TCustomEdit* c, int index)
    {
        const LRESULT p = SendMessage(c->Handle(), EM_POSFROMCHAR, WPARAM(index), 0);
        TPoint pt = p == -1 ? TPoint {4, 6} : TPoint {GET_X_LPARAM(p), GET_Y_LPARAM(p) + 5};
        ClientToScreen(c->Handle(), pt);
        return std::to_string(pt.x) + " " + std::to_string(pt.y);
    }
    std::pair<int, int> Sel(TCustomEdit* c) { return {c->SelStart(), c->SelStart() + c->SelLength()}; }

    TNotesForm* form = nullptr;
};

TEST_F(X11EditTest, TypingSelectingAndCopyingInAnEdit)
{
    TEdit* e = form->edit;
    Xdotool("mousemove " + AtChar(e, 0) + " click 1");
    ASSERT_TRUE(PumpUntil([&] { return e->Focused(); }));
    Xdotool("type --delay 15 'hello big world'");
    ASSERT_TRUE(PumpUntil([&] { return e->Text() == "hello big world"; })) << e->Text();

    // Ctrl+Left twice, then Shift+Ctrl+Right selects "big ".
    Xdotool("key --delay 15 ctrl+Left ctrl+Left shift+ctrl+Right");
    ASSERT_TRUE(PumpUntil([&] { return Sel(e) == std::make_pair(6, 10); }))
        << Sel(e).first << " " << Sel(e).second;
    Xdotool("key ctrl+c");
    if (HaveXclip()) {
        const std::string copied
            = XclipGet([this](const std::function<bool()>& done) { return PumpUntil(done, 8000); });
        EXPECT_EQ(copied, "big ");
    }

    // A drag selects from the press to the release.
    Xdotool("mousemove " + AtChar(e, 0) + " mousedown 1 mousemove " + AtChar(e, 3) + " sleep 0.1 mousemove "
        + AtChar(e, 5) + " mouseup 1");
    ASSERT_TRUE(PumpUntil([&] { return Sel(e) == std::make_pair(0, 5); }))
        << Sel(e).first << " " << Sel(e).second;
    Xdotool("key BackSpace");
    ASSERT_TRUE(PumpUntil([&] { return e->Text() == " big world"; })) << e->Text();
}

TEST_F(X11EditTest, TypingAndPastingInAMemo)
{
    if (!HaveXclip())
        GTEST_SKIP() << "xclip is not installed";
    TMemo* m = form->memo;
    Xdotool("mousemove " + AtChar(m, 0) + " click 1");
    ASSERT_TRUE(PumpUntil([&] { return m->Focused(); }));
    Xdotool("type --delay 15 'first line'");
    Xdotool("key Return");
    Xdotool("type --delay 15 'second'");
    ASSERT_TRUE(PumpUntil([&] { return m->Lines()->Count() == 2 && m->Lines()->Get(1) == "second"; }))
        << m->Text();

    XclipSet("pasted \xC3\xA9\xE2\x82\xAC\r\nnext");
    // The selection is xclip's once its background process holds it.
    ASSERT_TRUE(PumpUntil([] { return GetClipboardText() == "pasted \xC3\xA9\xE2\x82\xAC\r\nnext"; }, 5000));
    Xdotool("key ctrl+Home ctrl+v");
    ASSERT_TRUE(PumpUntil([&] { return m->Lines()->Count() == 3; })) << m->Text();
    EXPECT_EQ(m->Text(), "pasted \xC3\xA9\xE2\x82\xAC\r\nnextfirst line\r\nsecond");

    // Shift+Down selects a whole line; Shift+Delete cuts it to the clipboard.
    Xdotool("key ctrl+Home shift+Down shift+Delete");
    ASSERT_TRUE(PumpUntil([&] { return m->Lines()->Count() == 2; })) << m->Text();
    const std::string cut
        = XclipGet([this](const std::function<bool()>& done) { return PumpUntil(done, 8000); });
    EXPECT_EQ(cut, "pasted \xC3\xA9\xE2\x82\xAC\r\n");
}

} // namespace
} // namespace zp::test
