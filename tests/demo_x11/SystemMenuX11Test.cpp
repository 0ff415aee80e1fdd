// The demonstration's skinned system menu on a real X server: Alt+Space opens it, the arrows and
// Enter choose Maximize.

// The framework first: Xlib's macros (None, Bool, KeyPress) would clash with its names.
#include "DemoX11Fixture.h"
#include "demo/Unit1.h"
#include "form/FormSeams.h"
#include "form/ZephraForm.h"
#include "menus/zpSkinMenus.h"
#include "platform/win/Windows.h"

#include <gtest/gtest.h>

namespace zp::test {
namespace {

class SystemMenuX11Test : public DemoX11Fixture { };

TEST_F(SystemMenuX11Test, AltSpaceOpensTheMenuAndTheKeysMaximize)
{
    ShowDemo();
    TzpZephraForm* zf = form->zpZephraForm1;
    // The keys go to the window under the pointer: the form's client area, below the grid.
    Xdotool("mousemove " + At(Screen({form->Width() - 40, form->Height() - 30})));
    Settle(200);
    Xdotool("key alt+space");
    auto engine = [&] { return dynamic_cast<TzpSkinMenu*>(zf->SkinMenuIfMade()); };
    ASSERT_TRUE(PumpUntil([&] { return engine() && engine()->Visible(); }));
    TzpSkinPopupWindow* level = engine()->Level(0);
    ASSERT_NE(level, nullptr);
    std::vector<std::string> captions;
    for (int i = 0; i < level->Count(); ++i)
        captions.push_back(level->Item(i)->MenuItem->Caption());
    EXPECT_EQ(captions, (std::vector<std::string> {"Mi&nimize", "Ma&ximize", "-", "&Close"}));
    EXPECT_TRUE(IsWindowVisible(level->Handle()));
    EXPECT_TRUE(PumpUntil([&] { return level->ActiveItem == 0; }));

    Xdotool("key Down");
    EXPECT_TRUE(PumpUntil([&] { return level->ActiveItem == 1; }));
    Xdotool("key Return");
    EXPECT_TRUE(PumpUntil([&] { return zf->ActualWindowState() == wsMaximized; }));
    EXPECT_FALSE(engine()->Visible());
    EXPECT_FALSE(zf->MenuOpen());
}

} // namespace
} // namespace zp::test
