// The caption buttons' glow on screens that blend layered windows and on screens that cannot
// (an X display without a compositing manager), with every sample skin, and a screen that starts
// or stops blending while the form is open.
//
// Guards against issue 24: without blending, a hovered caption button was covered by an opaque
// white window where its glow should be.

#include "FormCoreFixture.h"

#include "form/caption/CaptionObjects.h"
#include "graphics/LayerWindow.h"
#include "platform/vcl/Timer.h"
#include "platform/win/MessageQueue.h"
#include "platform/win/Window.h"
#include "platform/win/WindowShape.h"

#include <sstream>

namespace zp::test {
namespace {

class CaptionGlowBlend : public FormCoreFixture {
protected:
    // The skinned caption buttons a user can hover (the system-menu icon is no button).
    std::vector<TzpSkinStdButtonObject*> Buttons() const
    {
        std::vector<TzpSkinStdButtonObject*> out;
        for (auto& object : zf->ActiveObjects) {
            auto* button = dynamic_cast<TzpSkinStdButtonObject*>(object.get());
            if (button && TzpZephraForm::ObjectLayoutInfo(*button).visible && !button->IsIconButton())
                out.push_back(button);
        }
        return out;
    }
    TPoint Centre(const TzpActiveSkinObject& object) const
    {
        const TRect r = object.ObjectRect;
        return Screen({(r.left + r.right) / 2, (r.top + r.bottom) / 2});
    }
    TPoint InClient() const { return Screen({form->Width() / 2, form->Height() / 2}); }
    // Hovers the button and lets its hot look (and any morph) settle.
    void Hover(const TzpActiveSkinObject& object)
    {
        screen.MoveTo(InClient());
        PumpFor(100);
        screen.MoveTo(Centre(object));
        PumpFor(400);
    }
    // The shown top-level windows other than the form and its layered border.
    std::vector<std::string> OtherShownWindows() const
    {
        std::vector<std::string> out;
        for (HWND h : EnumTopLevelWindows())
            if (IsWindowVisible(h) && h != Handle() && GetClassName(h) != "TzpFormLayerWindow")
                out.push_back(GetClassName(h));
        return out;
    }
    size_t LayerWindowCount() const
    {
        size_t n = 0;
        for (HWND h : EnumTopLevelWindows())
            n += GetClassName(h) == "TzpLayerWindow";
        return n;
    }
    // The screen shows the form's own pixels over the whole button: nothing covers it.
    ::testing::AssertionResult ScreenShowsTheForm(const TRect& objectRect)
    {
        const Bitmap shot = screen.Capture();
        WindowPresentation p;
        if (!GetWindowPresentation(Handle(), p) || !p.pixels)
            return ::testing::AssertionFailure() << "no presentation of the form";
        for (int y = objectRect.top; y < objectRect.bottom; ++y)
            for (int x = objectRect.left; x < objectRect.right; ++x) {
                const TPoint s = Screen({x, y});
                const uint32_t want = p.pixels->GetPixel32(x, y) & 0xFFFFFF;
                const uint32_t got = shot.GetPixel32(s.x, s.y) & 0xFFFFFF;
                if (want != got && (!p.region || p.region->Contains({x, y}))) {
                    std::ostringstream what;
                    what << "at window point " << x << ", " << y << std::hex << " the screen shows " << got
                         << ", the form " << want;
                    return ::testing::AssertionFailure() << what.str();
                }
            }
        return ::testing::AssertionSuccess();
    }
    Bitmap ButtonPixels(const TRect& objectRect)
    {
        const Bitmap shot = screen.Capture();
        const TPoint o = Screen(objectRect.TopLeft());
        Bitmap out(objectRect.Width(), objectRect.Height(), PixelFormat::Bgra32);
        for (int y = 0; y < objectRect.Height(); ++y)
            for (int x = 0; x < objectRect.Width(); ++x)
                out.SetPixel32(x, y, shot.GetPixel32(o.x + x, o.y + y));
        return out;
    }
    // The skin draws the button hot differently from normal (the classic system-menu gem does not).
    static bool HasDistinctHotLook(const TzpSkinStdButtonObject& button)
    {
        const Bitmap* picture = button.ActivePicture;
        const TRect& normal = button.SkinRect;
        const TRect& hot = button.ActiveSkinRect;
        if (!picture || hot.IsEmpty() || hot.Width() != normal.Width() || hot.Height() != normal.Height())
            return !hot.IsEmpty();
        for (int y = 0; y < hot.Height(); ++y)
            for (int x = 0; x < hot.Width(); ++x)
                if (picture->GetPixel32(hot.left + x, hot.top + y)
                    != picture->GetPixel32(normal.left + x, normal.top + y))
                    return true;
        return false;
    }
    static bool SamePixels(const Bitmap& a, const Bitmap& b)
    {
        for (int y = 0; y < a.Height(); ++y)
            for (int x = 0; x < a.Width(); ++x)
                if ((a.GetPixel32(x, y) & 0xFFFFFF) != (b.GetPixel32(x, y) & 0xFFFFFF))
                    return false;
        return true;
    }
};

const char* const kSkins[] = {"obsidian", "glacier", "classic"};

TEST_F(CaptionGlowBlend, WithoutBlendingEveryButtonShowsItsHotLookAndNoOtherWindow)
{
    screen.SetBlendsLayeredWindows(false);
    size_t withGlow = 0;
    for (const char* skin : kSkins) {
        SCOPED_TRACE(skin);
        MakeForm(skin, 500, 400, /*layeredBorders=*/true);
        PumpFor(500);
        ASSERT_FALSE(Buttons().empty());
        for (TzpSkinStdButtonObject* button : Buttons()) {
            SCOPED_TRACE(button->IDName);
            const TRect r = button->ObjectRect;
            screen.MoveTo(InClient());
            PumpFor(400);
            const Bitmap normal = ButtonPixels(r);
            Hover(*button);
            ASSERT_TRUE(button->Active && button->MouseIn);
            withGlow += button->GlowLayerPictureIndex != -1;
            EXPECT_EQ(OtherShownWindows(), std::vector<std::string> {});
            EXPECT_EQ(LayerWindowCount(), 0u);
            EXPECT_FALSE(zf->GlowLayerManager()->IsVisible());
            EXPECT_TRUE(ScreenShowsTheForm(r));
            if (HasDistinctHotLook(*button)) {
                EXPECT_FALSE(SamePixels(ButtonPixels(r), normal)) << "the hot look shows";
            }
        }
        Application->Reset();
    }
    EXPECT_GT(withGlow, 0u) << "some sample buttons have a glow to leave out";
}

TEST_F(CaptionGlowBlend, WithBlendingTheGlowWindowAppearsBesideTheButton)
{
    size_t glows = 0;
    for (const char* skin : kSkins) {
        SCOPED_TRACE(skin);
        MakeForm(skin);
        PumpFor(500);
        for (TzpSkinStdButtonObject* button : Buttons()) {
            if (button->GlowLayerPictureIndex == -1 || !skinData->ShowCaptionButtonGlowFrames)
                continue;
            SCOPED_TRACE(button->IDName);
            Hover(*button);
            TzpLayerManager* glow = zf->GlowLayerManager();
            ASSERT_TRUE(glow->IsVisible());
            ASSERT_NE(glow->LayerWindow(), nullptr);
            EXPECT_TRUE(IsWindowVisible(glow->LayerWindow()->Handle()));
            EXPECT_EQ(OtherShownWindows(), std::vector<std::string> {"TzpLayerWindow"});
            ++glows;
        }
        Application->Reset();
    }
    EXPECT_GT(glows, 0u);
}

TEST_F(CaptionGlowBlend, BlendingThatStopsAndStartsWhileTheFormIsOpenIsFollowed)
{
    MakeForm("obsidian");
    PumpFor(500);
    std::vector<TzpSkinStdButtonObject*> glowing;
    for (TzpSkinStdButtonObject* button : Buttons())
        if (button->GlowLayerPictureIndex != -1)
            glowing.push_back(button);
    ASSERT_GE(glowing.size(), 2u);
    TzpLayerManager* glow = zf->GlowLayerManager();

    Hover(*glowing[0]);
    ASSERT_TRUE(glow->IsVisible());

    // Stops with the glow shown: the glow goes, the button stays hot.
    screen.SetBlendsLayeredWindows(false);
    ProcessMessages();
    EXPECT_FALSE(glow->IsVisible());
    EXPECT_EQ(LayerWindowCount(), 0u);
    EXPECT_TRUE(glowing[0]->Active);
    EXPECT_TRUE(ScreenShowsTheForm(glowing[0]->ObjectRect));
    // Moving between buttons shows no glow either.
    screen.MoveTo(Centre(*glowing[1]));
    PumpFor(100);
    EXPECT_TRUE(glowing[1]->Active);
    EXPECT_EQ(LayerWindowCount(), 0u);

    // Starts again: the next hover shows the glow.
    screen.SetBlendsLayeredWindows(true);
    EXPECT_EQ(LayerWindowCount(), 0u) << "nothing appears before the next hover";
    Hover(*glowing[0]);
    EXPECT_TRUE(glow->IsVisible());
    EXPECT_EQ(LayerWindowCount(), 1u);
    EXPECT_EQ(glow->CurrentAlpha(), glowing[0]->GlowLayerAlphaBlendValue);
}

// The layered border follows the screen as the glows do: a full border that carries the caption
// gives it back to the form when blending stops, and takes it again when blending starts.
TEST_F(CaptionGlowBlend, LayeredBorderFollowsTheScreensBlending)
{
    MakeForm("glacier", 500, 400, true);
    PumpFor(500);
    ASSERT_TRUE(zf->BorderShown());
    screen.SetBlendsLayeredWindows(false);
    PumpFor(500);
    EXPECT_FALSE(zf->BorderShown());
    EXPECT_EQ(HitAt({60, 12}), HTCAPTION) << "the form's own caption again";
    screen.SetBlendsLayeredWindows(true);
    PumpFor(500);
    EXPECT_TRUE(zf->BorderShown());
    EXPECT_EQ(HitAt({60, 12}), HTCLIENT) << "the border carries the caption";
}

} // namespace
} // namespace zp::test
