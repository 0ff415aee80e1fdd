// A skinned popup menu on a real X server with real input (xdotool): a right click on a form with
// a TzpSkinPopupMenu opens it beside the pointer, and a click on an item runs its command.

// The framework first: Xlib's macros (None, Bool, KeyPress) would clash with its names.
#include "form/ZephraForm.h"
#include "menus/zpSkinMenus.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/Timer.h"
#include "platform/win/Windows.h"
#include "skin/zpSkinData.h"
#include "tests/platform/x11/X11FormTest.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

namespace zp::test {
namespace {

class PopupMenuX11 : public X11FormTest {
protected:
    TzpSkinMenusRegistration registration;
};

TEST_F(PopupMenuX11, ARightClickOpensThePopupAndAClickRunsItsCommand)
{
    TForm* form = Application->CreateForm<TForm>();
    form->SetBounds(120, 120, 420, 300);
    auto* zf = new TzpZephraForm(form);
    auto* skin = new TzpSkinData(form);
    skin->SetShowLayeredBorders(false);
    auto stored = std::make_unique<TzpCompressedStoredSkin>(nullptr);
    stored->LoadFromCompressedFile(std::string(ZP_SKINS_DIR) + "/obsidian.skn");
    skin->LoadFromStoredSkin(*stored);
    zf->SetSkinData(skin);
    auto* menu = new TzpSkinPopupMenu(form);
    int opened = 0, runs = 0;
    for (const char* caption : {"Copy", "Paste", "Delete"}) {
        auto* item = new TMenuItem(form);
        item->SetCaption(caption);
        if (std::string(caption) == "Paste")
            item->OnClick = [&](TObject*) { ++runs; };
        menu->Items()->Add(item);
    }
    form->SetPopupMenu(menu);
    form->Show();
    ASSERT_TRUE(PumpUntil([&] { return zf->SkinActive() && IsWindowVisible(form->Handle()); }, 5000));

    // The popup waits in its own loop: the click on its item comes from a timer inside it.
    auto* engine = dynamic_cast<TzpSkinMenu*>(zf->SkinMenu());
    ASSERT_NE(engine, nullptr);
    TTimer clicker(nullptr);
    clicker.SetInterval(100);
    TPoint where;
    bool clicked = false;
    clicker.OnTimer = [&](TObject*) {
        if (clicked || !engine->Visible() || !engine->Level(0))
            return;
        TzpSkinPopupWindow* level = engine->Level(0);
        ++opened;
        const TRect r = level->Item(1)->ObjectRect;
        where = level->ClientToScreen({(r.left + r.right) / 2, (r.top + r.bottom) / 2});
        clicked = true;
        // Real input: move over the item (it highlights), then click.
        std::system(("xdotool mousemove " + At(where) + " sleep 0.2 click 1").c_str());
    };
    clicker.SetEnabled(true);
    const TPoint inside(form->Left() + 200, form->Top() + 150);
    Xdotool("mousemove " + At(inside) + " click 3");
    ASSERT_TRUE(PumpUntil([&] { return runs == 1; }, 5000)) << "opened " << opened;
    clicker.SetEnabled(false);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(menu->PopupPoint(), inside);
    EXPECT_FALSE(engine->Visible());
    EXPECT_FALSE(zf->MenuOpen());
}

} // namespace
} // namespace zp::test
