// The skinned edit on a real X server with real input (xdotool): typing, selecting with the
// mouse and the keys, copying to and pasting from another X client through the CLIPBOARD
// selection (xclip).

// The framework first: Xlib's macros (None, Bool, KeyPress) would clash with its names.
#include "DemoX11Fixture.h"
#include "controls/zpSkinBoxCtrls.h"
#include "skin/zpSkinData.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace zp::test {
namespace {

class EditX11Test : public DemoX11Fixture {
protected:
    void SetUp() override
    {
        DemoX11Fixture::SetUp();
        if (IsSkipped())
            return;
        if (std::system("command -v xclip >/dev/null 2>&1") != 0)
            GTEST_SKIP() << "xclip is not installed";
        ShowDemo();
        edit = new TzpSkinEdit(form);
        edit->SetParent(form);
        edit->SetBounds(20, 60, 220, 20);
        edit->SetSkinData(form->zpSkinData1);
        edit->BringToFront();
        Settle(300);
    }
    TPoint ScreenOf(TPoint client) const { return edit->ClientToScreen(client); }
    static std::string ReadFile(const std::string& path)
    {
        std::ifstream in(path);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

    TzpSkinEdit* edit = nullptr;
};

TEST_F(EditX11Test, TypesSelectsCopiesAndPastesWithOtherPrograms)
{
    const TPoint inside = ScreenOf({10, edit->ClientHeight() / 2});
    Xdotool("mousemove " + At(inside) + " click 1");
    ASSERT_TRUE(PumpUntil([&] { return edit->Focused(); }));
    Xdotool("type --delay 20 'hello x11'");
    ASSERT_TRUE(PumpUntil([&] { return edit->Text() == "hello x11"; })) << edit->Text();

    // Selecting with the keys: Shift+Home takes the whole line.
    Xdotool("key shift+Home");
    ASSERT_TRUE(PumpUntil([&] { return edit->SelLength() == 9; })) << edit->SelLength();

    // Copied, another program reads it from the CLIPBOARD selection (we serve it meanwhile).
    Xdotool("key ctrl+c");
    Settle(100);
    const std::string out = "/tmp/zp-edit-x11-" + std::to_string(getpid()) + ".txt";
    std::remove(out.c_str());
    ASSERT_EQ(std::system(("(xclip -selection clipboard -o > " + out + ".part && mv " + out + ".part " + out
                  + ") >/dev/null 2>&1 &")
                              .c_str()),
        0);
    EXPECT_TRUE(PumpUntil([&] { return ReadFile(out) == "hello x11"; }, 5000)) << ReadFile(out);
    std::remove(out.c_str());

    // Selecting with the mouse: a drag over the start of the text.
    Xdotool("key End");
    Drag(ScreenOf({3, edit->ClientHeight() / 2}), ScreenOf({30, edit->ClientHeight() / 2}));
    EXPECT_TRUE(PumpUntil([&] { return edit->SelStart() == 0 && edit->SelLength() > 0; }))
        << edit->SelStart() << " " << edit->SelLength();

    // Another program owns the clipboard: its text is pasted at the end.
    ASSERT_EQ(
        std::system("printf 'from xclip \\342\\234\\223' | xclip -selection clipboard -i >/dev/null 2>&1"),
        0);
    Settle(200);
    Xdotool("key End");
    Xdotool("key ctrl+v");
    EXPECT_TRUE(PumpUntil([&] { return edit->Text() == "hello x11from xclip \u2713"; }, 5000))
        << edit->Text();
}

} // namespace
} // namespace zp::test
