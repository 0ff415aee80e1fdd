#pragma once
// A headless screen with a plain form to put the engine's controls on, and the sample skins.

#include "controls/zpSkinBoxCtrls.h"
#include "controls/zpSkinCtrls.h"
#include "platform/backends/headless/HeadlessScreen.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/ImgList.h"
#include "platform/vcl/Picture.h"
#include "platform/win/MessageQueue.h"
#include "skin/zpSkinData.h"

#include <gtest/gtest.h>

#include <string>

namespace zp::test {

class ControlsFixture : public ::testing::Test {
protected:
    ControlsFixture()
    {
        form = Application->CreateForm<TForm>();
        form->SetBounds(100, 100, 420, 320);
        form->Show();
        ProcessMessages();
    }
    ~ControlsFixture() override { Application->Reset(); }

    // A skin data on the form holding the named sample skin.
    TzpSkinData* Skin(const std::string& name)
    {
        if (!skinData)
            skinData = new TzpSkinData(form);
        auto stored = std::make_unique<TzpCompressedStoredSkin>(nullptr);
        stored->LoadFromCompressedFile(std::string(ZP_SKINS_DIR) + "/" + name + ".skn");
        skinData->LoadFromStoredSkin(*stored);
        return skinData;
    }

    template<class T> T* Make(TRect bounds, TzpSkinData* skin = nullptr)
    {
        auto* c = new T(form);
        c->SetParent(form);
        c->SetBounds(bounds.left, bounds.top, bounds.Width(), bounds.Height());
        if (skin)
            c->SetSkinData(skin);
        ProcessMessages();
        return c;
    }

    // Adds a size x size image of one colour to images.
    static void AddSolidImage(TCustomImageList& images, TColor color, int size)
    {
        TBitmap b;
        b.SetSize(size, size);
        b.Canvas()->Brush()->SetColor(color);
        b.Canvas()->FillRect(TRect(0, 0, size, size));
        images.Add(b, nullptr);
    }

    TPoint ScreenPt(TControl* c, TPoint p) const { return c->ClientToScreen(p); }
    TPoint Centre(TControl* c) const { return ScreenPt(c, {c->Width() / 2, c->Height() / 2}); }
    TColor Pixel(TControl* c, TPoint p)
    {
        ProcessMessages();
        return screen.PixelAt(ScreenPt(c, p));
    }
    // What the control shows on the screen, as a bitmap of its size.
    Bitmap Shot(TControl* c)
    {
        ProcessMessages();
        const Bitmap all = screen.Capture();
        Bitmap out(c->Width(), c->Height(), PixelFormat::Bgr24);
        const TPoint o = ScreenPt(c, {0, 0});
        for (int y = 0; y < c->Height(); ++y)
            for (int x = 0; x < c->Width(); ++x)
                out.SetPixel(x, y, all.GetPixel(o.x + x, o.y + y));
        return out;
    }
    // Pixels of a that differ from b inside r (both of the same size).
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
    TForm* form = nullptr;
    TzpSkinData* skinData = nullptr;
};

} // namespace zp::test
