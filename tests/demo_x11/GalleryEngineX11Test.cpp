// The gallery's second form on a real X server, driven with real input (xdotool): a right click
// on its page opens the skinned popup as a mapped X window and a click on an item runs its
// command; a click on the menu bar opens that item's menu, and a click in it runs the command.

// The framework first: Xlib's macros (None, Bool, KeyPress) would clash with its names.
#include "DemoX11Fixture.h"
#include "demo/GalleryEngineForm.h"
#include "demo/GalleryPages.h"
#include "form/menubar/SkinMainMenuBar.h"
#include "menus/zpSkinMenus.h"
#include "platform/vcl/Menus.h"

#include <X11/Xlib.h>

namespace zp::test {
namespace {

class GalleryEngineX11Test : public DemoX11Fixture {
protected:
    void SetUp() override
    {
        DemoX11Fixture::SetUp();
        if (IsSkipped())
            return;
        engine = dynamic_cast<TGalleryEngineForm*>(CreateGalleryPage(5, 0));
        ASSERT_NE(engine, nullptr);
        engine->Show();
        ASSERT_TRUE(PumpUntil(
            [&] { return engine->zpZephraForm1->SkinActive() && IsWindowVisible(engine->Handle()); }));
        Settle(500);
    }
    TzpSkinMenu* Menus() { return dynamic_cast<TzpSkinMenu*>(engine->zpZephraForm1->SkinMenuIfMade()); }
    bool PopupShown() { return Menus() && Menus()->Visible() && Menus()->Level(0); }
    // The middle of the open item with that caption, on the screen.
    TPoint PopupItem(const std::string& caption)
    {
        TzpSkinPopupWindow* w = Menus()->Level(0);
        for (int i = 0; i < w->Count(); ++i)
            if (w->Item(i)->MenuItem && w->Item(i)->MenuItem->Caption() == caption) {
                const TRect r = w->Item(i)->ObjectRect;
                return w->ClientToScreen({(r.left + r.right) / 2, (r.top + r.bottom) / 2});
            }
        ADD_FAILURE() << "no open item " << caption;
        return {};
    }
    // Whether the X server shows the window (asked on a connection of the test's own).
    bool MappedOnServer(HWND hwnd)
    {
        Display* dpy = XOpenDisplay(nullptr);
        if (!dpy)
            return false;
        XWindowAttributes wa {};
        const bool viewable = XGetWindowAttributes(dpy, ::Window(backend->XWindowOf(hwnd)), &wa)
            && wa.map_state == IsViewable;
        XCloseDisplay(dpy);
        return viewable;
    }

    TGalleryEngineForm* engine = nullptr;
};

TEST_F(GalleryEngineX11Test, ARightClickOpensThePopupAndAClickOnAnItemRunsIt)
{
    TControl* label = dynamic_cast<TControl*>(engine->FindComponent("Label3"));
    ASSERT_NE(label, nullptr);
    bool mapped = false;
    // The popup holds the thread in its own loop until an item runs: the steps act from a timer.
    ModalScript script({{[&] { return PopupShown(); },
                           [&] {
                               mapped = MappedOnServer(Menus()->Level(0)->Handle());
                               Xdotool("mousemove " + At(PopupItem("&Copy")) + " sleep 0.2 click 1");
                           }}},
        [&] {
            if (Menus())
                Menus()->CloseAll();
        });
    Xdotool("mousemove " + At(label->ClientToScreen({label->Width() - 40, 6})) + " sleep 0.1 click 3");
    EXPECT_TRUE(PumpUntil([&] { return engine->StatusText() == "Command: Copy"; }, 8000))
        << engine->StatusText();
    EXPECT_TRUE(script.Done());
    EXPECT_TRUE(mapped) << "the popup was not a mapped X window";
    EXPECT_TRUE(PumpUntil([&] { return !PopupShown(); }));
}

TEST_F(GalleryEngineX11Test, AClickOnTheMenuBarOpensItsMenuAndAnItemRunsIt)
{
    TzpSkinMainMenuBar* bar = engine->zpMainMenuBar1;
    TPoint file {};
    for (int i = 0; i < bar->ItemCount(); ++i)
        if (bar->Item(i)->MenuItem && bar->Item(i)->MenuItem->Caption() == "&File") {
            const TRect r = bar->Item(i)->ObjectRect;
            file = bar->ClientToScreen({(r.left + r.right) / 2, (r.top + r.bottom) / 2});
        }
    Xdotool("mousemove " + At(file) + " sleep 0.1 click 1");
    ASSERT_TRUE(PumpUntil([&] { return PopupShown(); }));
    TzpSkinPopupWindow* level = Menus()->Level(0);
    EXPECT_TRUE(PumpUntil([&] { return MappedOnServer(level->Handle()); }));
    EXPECT_EQ(level->Item(0)->MenuItem->Caption(), "&New");
    // Below the bar item.
    EXPECT_GE(GetWindowRect(level->Handle()).top, file.y);
    Xdotool("mousemove " + At(PopupItem("&Open...")) + " sleep 0.2 click 1");
    EXPECT_TRUE(PumpUntil([&] { return engine->StatusText() == "Command: Open"; })) << engine->StatusText();
    EXPECT_TRUE(PumpUntil([&] { return !PopupShown(); }));
}

} // namespace
} // namespace zp::test
