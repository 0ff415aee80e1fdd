#pragma once
// A headless screen with a skinned form (a TzpZephraForm with one of the sample skins, or none)
// whose popup engine comes from the registered skinned menus, and helpers to build menus and find
// their items on the screen.

#include "form/ZephraForm.h"
#include "menus/zpSkinMenus.h"
#include "platform/backends/headless/HeadlessScreen.h"
#include "platform/vcl/Forms.h"
#include "platform/win/Windows.h"
#include "skin/zpSkinData.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace zp::test {

class MenusFixture : public ::testing::Test {
protected:
    explicit MenusFixture(headless::ScreenOptions options = {})
        : screen(options)
    {
    }
    ~MenusFixture() override { Application->Reset(); }

    // A form at (100, 100) with a skinned-form component and the named sample skin (empty: a
    // skin data with nothing loaded), shown and active, with an empty TzpSkinPopupMenu.
    void MakeForm(const std::string& skin = "obsidian")
    {
        form = Application->CreateForm<TForm>();
        form->SetBounds(100, 100, 500, 400);
        zf = new TzpZephraForm(form);
        skinData = new TzpSkinData(form);
        skinData->SetShowLayeredBorders(false);
        if (!skin.empty()) {
            auto stored = std::make_unique<TzpCompressedStoredSkin>(nullptr);
            stored->LoadFromCompressedFile(std::string(ZP_SKINS_DIR) + "/" + skin + ".skn");
            skinData->LoadFromStoredSkin(*stored);
        }
        zf->SetSkinData(skinData);
        menu = new TzpSkinPopupMenu(form);
        form->Show();
        ProcessMessages();
    }

    TMenuItem* Add(TMenuItem* parent, const std::string& caption, std::function<void()> onClick = {})
    {
        auto* item = new TMenuItem(form);
        item->SetCaption(caption);
        if (onClick)
            item->OnClick = [onClick](TObject*) { onClick(); };
        parent->Add(item);
        return item;
    }
    TMenuItem* Add(const std::string& caption, std::function<void()> onClick = {})
    {
        return Add(menu->Items(), caption, std::move(onClick));
    }

    TzpSkinMenu* Engine() { return dynamic_cast<TzpSkinMenu*>(zf->SkinMenu()); }
    TzpSkinPopupWindow* Level(int i) { return Engine()->Level(i); }
    // Opens the menu's items at a screen point as the popup menu does, without waiting.
    void Open(TPoint at, TzpSkinData* skin = nullptr)
    {
        zf->EnterMenuMode();
        Engine()->Popup(
            nullptr, skin ? skin : skinData, false, menu->Items(), TRect(at.x, at.y, at.x, at.y), 0);
        ProcessMessages();
    }
    TRect WindowRect(TzpSkinPopupWindow* w) { return GetWindowRect(w->Handle()); }
    // The middle of an item of an open level, on the screen.
    TPoint ItemCentre(int level, int item)
    {
        TzpSkinPopupWindow* w = Level(level);
        const TRect r = w->Item(item)->ObjectRect;
        return w->ClientToScreen({(r.left + r.right) / 2, (r.top + r.bottom) / 2});
    }
    // What an item of an open level shows, as a bitmap of its size.
    Bitmap ItemShot(int level, int item)
    {
        TzpSkinPopupWindow* w = Level(level);
        const TRect r = w->Item(item)->ObjectRect;
        const TPoint o = w->ClientToScreen(r.TopLeft());
        const Bitmap all = screen.Capture();
        Bitmap out(r.Width(), r.Height(), PixelFormat::Bgr24);
        for (int y = 0; y < r.Height(); ++y)
            for (int x = 0; x < r.Width(); ++x)
                out.SetPixel(x, y, all.GetPixel(o.x + x, o.y + y));
        return out;
    }
    static int Differences(const Bitmap& a, const Bitmap& b, TRect r)
    {
        int n = 0;
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x)
                if (a.GetPixel(x, y) != b.GetPixel(x, y))
                    ++n;
        return n;
    }

    headless::HeadlessScreen screen;
    TzpSkinMenusRegistration registration;
    TForm* form = nullptr;
    TzpZephraForm* zf = nullptr;
    TzpSkinData* skinData = nullptr;
    TzpSkinPopupMenu* menu = nullptr;
};

} // namespace zp::test
