#pragma once
// A headless screen with a form that carries a TzpZephraForm and one of the sample skins.

#include "form/ZephraForm.h"
#include "platform/backends/headless/HeadlessScreen.h"
#include "platform/vcl/Forms.h"
#include "skin/zpSkinData.h"

#include <gtest/gtest.h>

#include <string>

namespace zp::test {

class FormCoreFixture : public ::testing::Test {
protected:
    ~FormCoreFixture() override { Application->Reset(); }

    // A form at (100, 100) of the given size, skinned with the named sample skin (empty: no
    // skin, the plain frame), shown. The layered border stays off unless asked for.
    TForm* MakeForm(const std::string& skin, int width = 500, int height = 400, bool layeredBorders = false)
    {
        TForm* f = Application->CreateForm<TForm>();
        f->SetBounds(100, 100, width, height);
        zf = new TzpZephraForm(f);
        if (!skin.empty()) {
            skinData = new TzpSkinData(f);
            skinData->SetShowLayeredBorders(layeredBorders);
            LoadSkin(skin);
            zf->SetSkinData(skinData);
        }
        f->Show();
        form = f;
        return f;
    }

    void LoadSkin(const std::string& name)
    {
        auto* stored = new TzpCompressedStoredSkin(nullptr);
        std::unique_ptr<TzpCompressedStoredSkin> holder(stored);
        stored->LoadFromCompressedFile(std::string(ZP_SKINS_DIR) + "/" + name + ".skn");
        skinData->LoadFromStoredSkin(*stored);
    }

    HWND Handle() const { return form->Handle(); }
    // A point in window coordinates of the form, on the screen.
    TPoint Screen(TPoint p) const { return {form->Left() + p.x, form->Top() + p.y}; }
    LRESULT HitAt(TPoint windowPt)
    {
        return SendMessage(Handle(), WM_NCHITTEST, 0, PointToLParam(Screen(windowPt)));
    }
    // The place (window coordinates) of the visible caption button that carries command.
    TRect ButtonRect(TzpStdCommand command) const
    {
        for (auto& object : zf->ActiveObjects) {
            const auto info = TzpZephraForm::ObjectLayoutInfo(*object);
            if (info.rowButton && info.command == command && info.visible)
                return TzpZephraForm::ObjectRectOf(*object);
        }
        ADD_FAILURE() << "no visible caption button with command " << int(command);
        return {};
    }
    // A click in the middle of that button, as a user makes it.
    void ClickButton(TzpStdCommand command)
    {
        const TRect r = ButtonRect(command);
        screen.Click(Screen({(r.left + r.right) / 2, (r.top + r.bottom) / 2}));
    }

    headless::HeadlessScreen screen;
    TForm* form = nullptr;
    TzpZephraForm* zf = nullptr;
    TzpSkinData* skinData = nullptr;
};

} // namespace zp::test
