// A combo box on a real X server with the real mouse: dropped down by its button, an item chosen
// from its list (a popup window of its own), the list gone afterwards.

// The framework first: Xlib's macros (KeyPress, None) would clash with its names.
#include "platform/comctl/ComboBox.h"
#include "platform/comctl/ListBox.h"
#include "platform/stdctrls/StdCtrls.h"
#include "platform/vcl/Forms.h"

#include "X11TestSupport.h"

namespace zp::test {
namespace {

class X11ComboBoxTest : public X11Test {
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
    static std::string Arg(TPoint p) { return std::to_string(p.x) + " " + std::to_string(p.y); }
};

TEST_F(X11ComboBoxTest, DroppedDownWithTheMouseAndAnItemChosen)
{
    if (!HaveXdotool())
        GTEST_SKIP() << "xdotool is not installed";
    auto* form = Application->CreateForm<TForm>();
    form->SetBounds(150, 120, 300, 200);
    auto* combo = new TComboBox(form);
    combo->SetParent(form);
    combo->SetBounds(20, 20, 180, 21);
    combo->SetStyle(csDropDownList);
    for (const char* s : {"alpha", "beta", "gamma", "delta", "epsilon"})
        combo->Items()->Add(s);
    combo->SetItemIndex(0);
    std::vector<std::string> selected;
    combo->OnSelect = [&](TObject*) { selected.push_back(combo->Text()); };
    form->Show();
    ASSERT_TRUE(PumpUntil([&] { return form->Active(); }));

    COMBOBOXINFO info;
    ASSERT_TRUE(GetComboBoxInfo(combo->Handle(), &info));
    TPoint button {
        (info.rcButton.left + info.rcButton.right) / 2, (info.rcButton.top + info.rcButton.bottom) / 2};
    ClientToScreen(combo->Handle(), button);
    Xdotool("mousemove " + Arg(button) + " click 1");
    ASSERT_TRUE(PumpUntil([&] { return combo->DroppedDown(); }));
    ASSERT_TRUE(PumpUntil([&] { return XGeometry(info.hwndList).Width() > 0; }));
    const TRect list = GetWindowRect(info.hwndList);
    EXPECT_EQ(list.top, GetWindowRect(combo->Handle()).bottom);

    // The fourth row, moved onto first (hot tracking) and clicked.
    const int ih = int(SendMessage(info.hwndList, LB_GETITEMHEIGHT, 0, 0));
    TPoint row {20, 3 * ih + ih / 2};
    ClientToScreen(info.hwndList, row);
    Xdotool("mousemove " + Arg(row));
    ASSERT_TRUE(PumpUntil([&] { return SendMessage(info.hwndList, LB_GETCURSEL, 0, 0) == 3; }));
    Xdotool("click 1");
    ASSERT_TRUE(PumpUntil([&] { return !combo->DroppedDown(); }));
    EXPECT_EQ(combo->ItemIndex(), 3);
    EXPECT_EQ(combo->Text(), "delta");
    EXPECT_EQ(selected, (std::vector<std::string> {"delta"}));
    EXPECT_FALSE(IsWindowVisible(info.hwndList));

    // Dropped again and closed by a click outside: the choice stays.
    Xdotool("mousemove " + Arg(button) + " click 1");
    ASSERT_TRUE(PumpUntil([&] { return combo->DroppedDown(); }));
    TPoint outside = form->ClientToScreen({250, 150});
    Xdotool("mousemove " + Arg(outside) + " click 1");
    ASSERT_TRUE(PumpUntil([&] { return !combo->DroppedDown(); }));
    EXPECT_EQ(combo->ItemIndex(), 3);
}

} // namespace
} // namespace zp::test
