// What the items show, by pixels: check marks, radio dots and shortcut texts, on a sample skin and
// in the plain look; the frame of the skin's popup window.

#include "MenusFixture.h"

namespace zp::test {
namespace {

class PopupLook : public MenusFixture, public ::testing::WithParamInterface<const char*> {
protected:
    PopupLook() { MakeForm(GetParam()); }
};

TEST_P(PopupLook, CheckedRadioAndShortcutItemsAreDrawn)
{
    Add("Item");
    Add("Item")->SetChecked(true);
    TMenuItem* radio = Add("Item");
    radio->SetRadioItem(true);
    radio->SetChecked(true);
    Add("Item")->SetShortCut(ShortCut('S', TShiftState {ssCtrl}));
    Add("Filler"); // the highlight sits here, away from the items compared
    Open({200, 150});
    screen.MoveTo(ItemCentre(0, 4));
    const Bitmap plain = ItemShot(0, 0), check = ItemShot(0, 1), dot = ItemShot(0, 2), keys = ItemShot(0, 3);
    const int w = plain.Width(), h = plain.Height();
    const TRect glyph(0, 0, 28, h), rest(28, 0, w, h);
    EXPECT_GT(Differences(plain, check, glyph), 6) << "a check mark";
    EXPECT_EQ(Differences(plain, check, rest), 0);
    EXPECT_GT(Differences(plain, dot, glyph), 6) << "a radio dot";
    EXPECT_GT(Differences(check, dot, glyph), 4) << "the dot is not the check mark";
    EXPECT_GT(Differences(plain, keys, TRect(w / 2, 0, w, h)), 20) << "the shortcut text at the right";
    EXPECT_EQ(Differences(plain, keys, glyph), 0);
}

INSTANTIATE_TEST_SUITE_P(Skins, PopupLook, ::testing::Values("obsidian", "glacier", ""),
    [](const auto& info) { return std::string(*info.param ? info.param : "plain"); });

TEST_F(MenusFixture, TheSkinFramesThePopupAndAWindowCommandShowsItsSign)
{
    MakeForm("obsidian");
    Add("Close")->SetName("ZPF_CLOSE");
    Add("Close");
    Add("Filler");
    Open({200, 150});
    screen.MoveTo(ItemCentre(0, 2));
    TzpSkinPopupWindow* w = Level(0);
    ASSERT_NE(w->Frame, nullptr);
    ASSERT_NE(w->ItemDesc, nullptr);
    // The frame's picture shows around the items: the corner is not the item background.
    const TRect r = WindowRect(w);
    const TColor corner = screen.PixelAt({r.left + 1, r.top + 1});
    const TColor inside = screen.PixelAt(ItemCentre(0, 2));
    EXPECT_NE(corner, inside);
    const Bitmap sign = ItemShot(0, 0), none = ItemShot(0, 1);
    EXPECT_GT(Differences(sign, none, TRect(0, 0, 28, sign.Height())), 10) << "the close cross";
}

} // namespace
} // namespace zp::test
