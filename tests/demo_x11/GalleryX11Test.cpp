// The gallery on a real X server, skinned by the adapter, driven with real input (xdotool): a
// button and a check box clicked, an edit typed into, a list box scrolled by its skinned bar, a memo
// typed into and scrolled by keys and the wheel.

#include "demo/GalleryForm.h"
#include "tests/demo_x11/DemoX11Fixture.h"

#include "adapter/zpaAdapter.h"
#include "platform/comctl/Edit.h"
#include "platform/comctrls/PageControl.h"
#include "platform/stdctrls/Button.h"
#include "platform/stdctrls/CheckBox.h"
#include "platform/stdctrls/Edit.h"
#include "platform/stdctrls/ListBox.h"
#include "platform/stdctrls/Memo.h"

namespace zp::test {
namespace {

class GalleryX11Test : public DemoX11Fixture {
protected:
    void ShowGallery(int page)
    {
        Application->CreateForm<TGalleryForm>(&gallery);
        gallery->ShowPage(page);
        gallery->Show();
        ASSERT_TRUE(PumpUntil(
            [&] { return gallery->zpZephraForm1->SkinActive() && IsWindowVisible(gallery->Handle()); }));
        ASSERT_NE(gallery->Adapter(), nullptr);
        Settle(500);
    }
    template<class T> T* Find(const char* name) { return dynamic_cast<T*>(gallery->FindComponent(name)); }
    static TPoint Centre(TControl* c) { return c->ClientToScreen({c->Width() / 2, c->Height() / 2}); }
    void ClickAt(TPoint p) { Xdotool("mousemove " + At(p) + " sleep 0.1 click 1"); }

    TGalleryForm* gallery = nullptr;
};

TEST_F(GalleryX11Test, SkinnedButtonAndCheckBoxAnswerRealClicks)
{
    ShowGallery(0);
    auto* button = Find<TButton>("Button1");
    auto* check = Find<TCheckBox>("CheckBox2");
    ASSERT_TRUE(button && check);
    ASSERT_NE(gallery->Adapter()->Manager()->FindSubclass(button), nullptr);
    int clicks = 0;
    button->OnClick = [&](TObject*) { ++clicks; };
    ClickAt(Centre(button));
    EXPECT_TRUE(PumpUntil([&] { return clicks == 1; }));
    EXPECT_FALSE(check->Checked());
    ClickAt(Centre(check));
    EXPECT_TRUE(PumpUntil([&] { return check->Checked(); }));
}

TEST_F(GalleryX11Test, SkinnedEditTakesTypedText)
{
    ShowGallery(1);
    auto* edit = Find<TEdit>("Edit1");
    ASSERT_NE(edit, nullptr);
    ClickAt(Centre(edit));
    ASSERT_TRUE(PumpUntil([&] { return edit->Focused(); }));
    Xdotool("key End");
    Xdotool("type --delay 30 ' typed'");
    EXPECT_TRUE(PumpUntil([&] { return edit->Text() == "Focused edit typed"; })) << edit->Text();
}

TEST_F(GalleryX11Test, SkinnedListBoxScrollsByItsBar)
{
    ShowGallery(2);
    auto* list = Find<TListBox>("ListBox1");
    ASSERT_NE(list, nullptr);
    const int top = list->TopIndex();
    // The down arrow of the vertical bar, at the bottom of the list's right edge.
    const TRect r = GetWindowRect(list->Handle());
    ClickAt({r.right - 8, r.bottom - 8});
    EXPECT_TRUE(PumpUntil([&] { return list->TopIndex() > top; })) << list->TopIndex();
    // The wheel scrolls it too.
    const int afterArrow = list->TopIndex();
    Xdotool("mousemove " + At(Centre(list)) + " click 5 click 5");
    EXPECT_TRUE(PumpUntil([&] { return list->TopIndex() > afterArrow; })) << list->TopIndex();
}

TEST_F(GalleryX11Test, SkinnedMemoTakesTypingAndScrolls)
{
    ShowGallery(1);
    auto* memo = Find<TMemo>("Memo1");
    ASSERT_NE(memo, nullptr);
    ASSERT_NE(gallery->Adapter()->Manager()->FindSubclass(memo), nullptr);
    const auto firstLine = [&] { return int(SendMessage(memo->Handle(), EM_GETFIRSTVISIBLELINE, 0, 0)); };
    const int shown = firstLine();
    ClickAt(Centre(memo));
    ASSERT_TRUE(PumpUntil([&] { return memo->Focused(); }));
    // To the end by keys: the memo scrolls down to its last line, and typing goes there.
    Xdotool("key ctrl+End");
    EXPECT_TRUE(PumpUntil([&] { return firstLine() > shown; })) << firstLine();
    Xdotool("type --delay 30 ' typed'");
    const auto endsTyped = [&] {
        const std::string text = memo->Text();
        return text.size() > 6 && text.compare(text.size() - 6, 6, " typed") == 0;
    };
    EXPECT_TRUE(PumpUntil(endsTyped));
    // The wheel scrolls it back up.
    const int atEnd = firstLine();
    Xdotool("mousemove " + At(Centre(memo)) + " click 4 click 4");
    EXPECT_TRUE(PumpUntil([&] { return firstLine() < atEnd; })) << firstLine();
}

} // namespace
} // namespace zp::test
