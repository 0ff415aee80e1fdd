#pragma once
// A gallery page on the headless screen, made as `--page N` makes it, and the places on it that
// the page tests click: the menu bar's items and the items of an open skinned popup.

#include "demo/GalleryPages.h"
#include "form/ZephraForm.h"
#include "form/menubar/SkinMainMenuBar.h"
#include "menus/zpSkinMenus.h"
#include "platform/backends/headless/HeadlessScreen.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/Menus.h"

#include <gtest/gtest.h>

#include <string>

namespace zp {

// Form is the page's form class, with a skinned form zpZephraForm1 and a menu bar zpMainMenuBar1.
template<class Form> class GalleryPageFixture : public ::testing::Test {
protected:
    ~GalleryPageFixture() override
    {
        screen.SetIdleHandler(nullptr);
        Application->Reset();
    }

    void StartPage(int page, int skin)
    {
        form = dynamic_cast<Form*>(CreateGalleryPage(page, skin));
        ASSERT_NE(form, nullptr);
        form->Show();
        Settle();
    }
    // Timers and fades run their course.
    void Settle()
    {
        for (int i = 0; i < 40; ++i) {
            screen.Clock().Advance(10);
            ProcessMessages();
        }
    }
    TzpSkinMenu* Engine() { return dynamic_cast<TzpSkinMenu*>(form->zpZephraForm1->SkinMenuIfMade()); }
    // The middle of an item of an open popup level, on the screen.
    TPoint PopupItemCentre(int level, const std::string& caption)
    {
        TzpSkinPopupWindow* w = Engine() ? Engine()->Level(level) : nullptr;
        for (int i = 0; w && i < w->Count(); ++i)
            if (w->Item(i)->MenuItem && w->Item(i)->MenuItem->Caption() == caption) {
                const TRect r = w->Item(i)->ObjectRect;
                return w->ClientToScreen({(r.left + r.right) / 2, (r.top + r.bottom) / 2});
            }
        ADD_FAILURE() << "no open item " << caption;
        return {};
    }
    // The middle of a top-level item of the menu bar, on the screen.
    TPoint BarItemCentre(const std::string& caption)
    {
        TzpSkinMainMenuBar* bar = form->zpMainMenuBar1;
        for (int i = 0; i < bar->ItemCount(); ++i)
            if (bar->Item(i)->MenuItem && bar->Item(i)->MenuItem->Caption() == caption) {
                const TRect r = bar->Item(i)->ObjectRect;
                return bar->ClientToScreen({(r.left + r.right) / 2, (r.top + r.bottom) / 2});
            }
        ADD_FAILURE() << "no bar item " << caption;
        return {};
    }

    headless::HeadlessScreen screen;
    Form* form = nullptr;
};

} // namespace zp
