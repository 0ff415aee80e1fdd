/*
 * Sets up painter tests. Each Surface owns a bitmap pre-filled with kSentinel and a memory canvas
 * that draws into it, so a test can tell painted pixels from untouched ones. PainterFixture
 * registers the painter and looks it up by name when it is constructed. LoadSkin must run before
 * Description or PictureOf, because both read skinData. LoadSkin also hands the loaded skin to the
 * painter, and the destructor takes it back before skinData is destroyed with the fixture.
 */
#pragma once
// The painter "ZPFSkin" drawing into a bitmap filled with a sentinel colour, with one of the
// sample skins as PainterSkinData (or none).

#include "gridpainter/ComposeButtonPart.h"
#include "gridpainter/zpaDevExSkin.h"
#include "platform/grid/PaintersManager.h"
#include "platform/vcl/Canvas.h"
#include "skin/CompressedStoredSkin.h"
#include "skin/SkinControls.h"
#include "skin/SkinData.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace zp::test {

constexpr TColor kSentinel = 0x123456;

struct Surface {
    Bitmap bitmap;
    std::unique_ptr<TMemoryCanvas> canvas;
    Surface(int w, int h)
        : bitmap(w, h, PixelFormat::Bgra32)
    {
        // The fill happens before the canvas exists, so every pixel that Untouched later finds
        // differing from kSentinel was drawn through the canvas.
        bitmap.Fill(kSentinel);
        canvas = std::make_unique<TMemoryCanvas>(&bitmap);
    }
    TColor At(int x, int y) const { return bitmap.GetPixel(x, y); }
    bool Untouched() const
    {
        for (int y = 0; y < bitmap.Height(); ++y)
            for (int x = 0; x < bitmap.Width(); ++x)
                if (At(x, y) != kSentinel)
                    return false;
        return true;
    }
};

class PainterFixture : public ::testing::TestWithParam<const char*> {
protected:
    PainterFixture()
    {
        RegisterZpfSkinPainter();
        painter = dynamic_cast<TcxzpaLookAndFeelPainter*>(
            TcxLookAndFeelPaintersManager::Instance().GetPainter("ZPFSkin"));
    }
    ~PainterFixture() override { SetPainterSkinData(nullptr); }

    void LoadSkin(const std::string& name)
    {
        skinData = std::make_unique<TzpSkinData>(nullptr);
        TzpCompressedStoredSkin stored(nullptr);
        stored.LoadFromCompressedFile(std::string(ZP_SKINS_DIR) + "/" + name + ".skn");
        skinData->LoadFromStoredSkin(stored);
        SetPainterSkinData(skinData.get());
    }
    template<class D> const D& Description(const char* name)
    {
        // The cast yields null when the named control is absent or is not of type D, and the
        // failure message carries the name.
        auto* d = dynamic_cast<const D*>(skinData->SkinControl(name));
        EXPECT_NE(d, nullptr) << name;
        return *d;
    }
    const Bitmap& PictureOf(const TzpDataSkinControl& d)
    {
        return *DescriptionPicture(*skinData, d.pictureindex);
    }

    TcxzpaLookAndFeelPainter* painter = nullptr;
    std::unique_ptr<TzpSkinData> skinData;
};

} // namespace zp::test
