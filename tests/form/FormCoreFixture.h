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

    headless::HeadlessScreen screen;
    TForm* form = nullptr;
    TzpZephraForm* zf = nullptr;
    TzpSkinData* skinData = nullptr;
};

} // namespace zp::test
