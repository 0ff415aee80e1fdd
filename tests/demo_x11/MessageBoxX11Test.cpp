// The skinned message box over the demonstration on a real X server, answered as a user would
// with xdotool: Enter gives the default button's result, a click on a button gives its own, and
// the "do not show again" check cleared by a click is remembered.

// The framework first: Xlib's macros (None, Bool, KeyPress) would clash with its names.
#include "DemoX11Fixture.h"
#include "controls/zpSkinCtrls.h"
#include "dialogs/zpMessages.h"
#include "skin/zpSkinData.h"

#include <cstdlib>

namespace zp::test {
namespace {

class MessageBoxX11Test : public DemoX11Fixture {
protected:
    void SetUp() override
    {
        DemoX11Fixture::SetUp();
        if (IsSkipped())
            return;
        ShowDemo();
        messages = new TzpSkinMessage(form);
        messages->SetSkinData(form->zpSkinData1);
        messages->SetCtrlSkinData(form->zpSkinData1);
        messages->SetShowAgainFlag(true);
        Xdotool("mousemove 5 5");
        Settle(400);
    }
    TzpMessageForm* Box() const { return messages->MessageForm(); }
    bool BoxShown() const
    {
        return Box() && IsWindowVisible(Box()->Handle()) && Box()->ZephraForm()->SkinActive();
    }
    static TPoint Middle(TControl* c) { return c->ClientToScreen({c->Width() / 2, c->Height() / 2}); }
    void CancelBox()
    {
        if (TzpMessageForm* f = Box())
            f->SetModalResult(mrCancel);
    }
    // The colour the X server shows at screen point p.
    TColor Shown(TPoint p)
    {
        backend->Sync();
        return TColor(backend->CaptureScreen(TRect::FromSize(p.x, p.y, 1, 1)).GetPixel(0, 0));
    }
    static bool Near(TColor a, TColor b)
    {
        for (int c = 0; c < 24; c += 8)
            if (std::abs(int((a >> c) & 0xFF) - int((b >> c) & 0xFF)) > 2)
                return false;
        return true;
    }

    TzpSkinMessage* messages = nullptr;
};

TEST_F(MessageBoxX11Test, EnterAnswersTheDefaultButton)
{
    TColor face = clNone;
    ModalScript script({{[&] { return BoxShown(); },
                           [&] {
                               // The warning's yellow triangle beside the message.
                               face = Shown(Box()->Icon()->ClientToScreen({8, 26}));
                               Xdotool("key Return");
                           }}},
        [&] { CancelBox(); });
    const TModalResult r = messages->ShowMessageBox(
        "Save the changes to the vendors table?", mtWarning, {mbYes, mbNo, mbCancel}, 0);
    EXPECT_TRUE(script.Done());
    EXPECT_EQ(r, mrYes);
    EXPECT_TRUE(Near(face, RGB(250, 200, 30))) << std::hex << face;
    EXPECT_FALSE(messages->ShowAgainFlagValue()) << "the check was left as it started";
}

TEST_F(MessageBoxX11Test, ClicksClearTheCheckAndAnswer)
{
    ModalScript script(
        {{[&] { return BoxShown(); },
             [&] {
                 TzpSkinCheckRadioBox* box = Box()->CheckBox();
                 Xdotool("mousemove " + At(box->ClientToScreen({8, box->Height() / 2})) + " click 1");
             }},
            {[&] { return BoxShown() && !Box()->CheckBox()->Checked(); },
                [&] { Xdotool("mousemove " + At(Middle(Box()->Button(mbNo))) + " click 1"); }}},
        [&] { CancelBox(); });
    const TModalResult r = messages->ShowMessageBox("Keep the old skin?", mtConfirmation, {mbYes, mbNo}, 0);
    EXPECT_TRUE(script.Done());
    EXPECT_EQ(r, mrNo);
    EXPECT_TRUE(messages->ShowAgainFlagValue());
    EXPECT_EQ(Box(), nullptr);
}

TEST_F(MessageBoxX11Test, EscapeAnswersTheCancelButton)
{
    ModalScript script({{[&] { return BoxShown(); }, [&] { Xdotool("key Escape"); }}}, [&] { CancelBox(); });
    const TModalResult r = messages->ShowMessageBox("Retry?", mtError, {mbOK, mbCancel}, 0);
    EXPECT_TRUE(script.Done());
    EXPECT_EQ(r, mrCancel);
}

} // namespace
} // namespace zp::test
