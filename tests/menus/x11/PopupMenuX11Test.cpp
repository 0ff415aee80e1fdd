// A skinned popup menu on a real X server with real input (xdotool): a right click on a form with
// a TzpSkinPopupMenu opens it beside the pointer, and a click on an item runs its command.

// The framework first: Xlib's macros (None, Bool, KeyPress) would clash with its names.
#include "form/ZephraForm.h"
#include "menus/zpSkinMenus.h"
#include "platform/backends/x11/X11Backend.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/Timer.h"
#include "platform/win/Windows.h"
#include "skin/zpSkinData.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

namespace zp::test {
namespace {

std::string At(TPoint p) { return std::to_string(p.x) + " " + std::to_string(p.y); }

class PopupMenuX11 : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (std::system("command -v xdotool >/dev/null 2>&1") != 0)
            GTEST_SKIP() << "xdotool is not installed";
        ResetWindowSystem();
        backend = std::make_unique<x11::X11Backend>();
        Xdotool("mousemove 5 5");
    }
    void TearDown() override
    {
        Application->Reset();
        ResetWindowSystem();
        backend.reset();
    }
    bool PumpUntil(const std::function<bool()>& done, int timeoutMs = 5000)
    {
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        for (;;) {
            ProcessMessages();
            backend->Sync();
            backend->DispatchEvents();
            ProcessMessages();
            if (done())
                return true;
            if (std::chrono::steady_clock::now() > end)
                return false;
            backend->WaitForInput(10);
        }
    }
    void Xdotool(const std::string& args)
    {
        if (backend)
            backend->Sync();
        const std::string cmd = "xdotool " + args;
        ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
    }

    std::unique_ptr<x11::X11Backend> backend;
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
    ASSERT_TRUE(PumpUntil([&] { return zf->SkinActive() && IsWindowVisible(form->Handle()); }));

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
    ASSERT_TRUE(PumpUntil([&] { return runs == 1; })) << "opened " << opened;
    clicker.SetEnabled(false);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(menu->PopupPoint(), inside);
    EXPECT_FALSE(engine->Visible());
    EXPECT_FALSE(zf->MenuOpen());
}

} // namespace
} // namespace zp::test
