// The skinned control base: sizing kinds, the built-in size without a skin, the separate
// painting of border bands and centre, the morph both the button and the check box run, and the
// cache of composed faces.

#include "ControlsFixture.h"

#include "controls/looks/FaceCache.h"
#include "platform/stdctrls/Label.h"
#include "platform/stdctrls/Panel.h"
#include "platform/win/Painting.h"
#include "skin/SkinControls.h"

namespace zp::test {
namespace {

class SkinControlTest : public ControlsFixture { };

TEST_F(SkinControlTest, SizingKindsForceTheirDimensions)
{
    TzpSkinData* skin = Skin("glacier");
    struct Case {
        const char* description;
        bool widthFree, heightFree;
    };
    const Case cases[] = {{"panel", true, true}, {"button", true, false}, {"vscrollbar", false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.description);
        auto* control = Make<TzpSkinCustomControl>(TRect::FromSize(10, 10, 170, 140));
        control->SetSkinDataName(c.description);
        control->SetSkinData(skin);
        const TRect R = skin->SkinControls()[size_t(skin->FindSkinControl(c.description))]->skinrect;
        EXPECT_EQ(control->Width(), c.widthFree ? 170 : R.Width());
        EXPECT_EQ(control->Height(), c.heightFree ? 140 : R.Height());
        delete control;
    }
}

TEST_F(SkinControlTest, DefaultSizeAppliesOnlyWithoutASkin)
{
    auto* control = Make<TzpSkinCustomControl>(TRect::FromSize(10, 10, 170, 140));
    control->SetDefaultHeight(30);
    EXPECT_EQ(control->Height(), 30);
    control->SetDefaultWidth(0);
    EXPECT_EQ(control->Width(), 170) << "DefaultWidth 0 leaves the width";
    EXPECT_EQ(Pixel(control, {20, 10}), ColorToRGB(clBtnFace)) << "the built-in look";
}

TEST_F(SkinControlTest, SeparateBordersPaintTheSamePicture)
{
    TzpSkinData* skin = Skin("obsidian");
    auto* whole = Make<TzpSkinCustomControl>(TRect::FromSize(10, 10, 170, 130));
    auto* apart = Make<TzpSkinCustomControl>(TRect::FromSize(200, 10, 170, 130));
    for (auto* c : {whole, apart}) {
        c->SetSkinDataName("panel");
        c->SetSkinData(skin);
    }
    apart->SetSeparateBorders(true);
    ASSERT_EQ(apart->SizingKind(), 1);
    EXPECT_EQ(Differences(Shot(whole), Shot(apart), {0, 0, 170, 130}), 0);
    // Without the centre only the bands are drawn.
    apart->SetPaintClient(false);
    EXPECT_EQ(Differences(Shot(whole), Shot(apart), {0, 0, 170, 3}), 0);
}

// The button and the framed check box run one morph: five steps of 0.2 to the hot look while the
// mouse is over them, and back when it leaves, ending on the normal picture.
TEST_F(SkinControlTest, ButtonAndCheckBoxMorphTheSameWay)
{
    TzpSkinData* skin = Skin("obsidian");
    skin->ShowButtonGlowFrames = false; // the glow lies over the button
    auto* button = Make<TzpSkinButton>(TRect::FromSize(20, 20, 120, 23), skin);
    auto* box = Make<TzpSkinCheckRadioBox>(TRect::FromSize(20, 80, 150, 20), skin);
    box->SetFlat(false);
    box->SetCaption("Option");
    for (TzpSkinCustomControl* c : std::initializer_list<TzpSkinCustomControl*> {button, box}) {
        SCOPED_TRACE(c->ClassName());
        c->SetTabStop(false); // hover alone drives the morph
        ProcessMessages();
        const Bitmap normal = Shot(c);
        screen.MoveTo(Centre(c));
        std::vector<double> seen;
        for (int i = 0; i < 6; ++i) {
            PumpFor(TzpSkinCustomControl::kMorphInterval);
            seen.push_back(c->MorphProgress());
        }
        EXPECT_NEAR(seen[0], 0.2, 1e-9);
        EXPECT_NEAR(seen[2], 0.6, 1e-9);
        EXPECT_EQ(seen[5], 1.0);
        const Bitmap hot = Shot(c);
        EXPECT_GT(Differences(hot, normal, {0, 0, c->Width(), c->Height()}), 0) << "the hot look differs";
        screen.MoveTo({5, 5});
        PumpFor(TzpSkinCustomControl::kMorphInterval);
        EXPECT_NEAR(c->MorphProgress(), 0.8, 1e-9);
        EXPECT_GT(Differences(Shot(c), hot, {0, 0, c->Width(), c->Height()}), 0) << "a blend on the way back";
        PumpFor(200);
        EXPECT_EQ(c->MorphProgress(), 0.0);
        EXPECT_EQ(Differences(Shot(c), normal, {0, 0, c->Width(), c->Height()}), 0);
    }
}

// A control shows the image of its last paint again while nothing changed; a whole redraw after a
// change around it (the parent disabled, its colour or a control behind it changed) paints anew.
TEST_F(SkinControlTest, AWholeRedrawShowsWhatChangedAroundTheControl)
{
    TzpSkinData* skin = Skin("obsidian");
    skin->ShowButtonGlowFrames = false;
    auto* panel = new TPanel(form);
    panel->SetParent(form);
    panel->SetBounds(10, 10, 200, 60);
    auto* button = new TzpSkinButton(form);
    button->SetParent(panel);
    button->SetBounds(10, 10, 120, 23);
    button->SetCaption("Button");
    button->SetSkinData(skin);
    auto* behind = new TLabel(form);
    behind->SetParent(form);
    behind->SetTransparent(false);
    behind->SetColor(clRed);
    behind->SetBounds(20, 100, 200, 30);
    auto* box = Make<TzpSkinCheckRadioBox>(TRect::FromSize(20, 105, 150, 20), skin);
    box->SetCaption("x");
    auto wholeRedraw = [&] {
        RedrawWindow(form->Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
        ProcessMessages();
    };
    wholeRedraw();
    const Bitmap enabled = Shot(button);
    const TPoint free {140, 10}; // right of the caption: the box's background
    EXPECT_EQ(Pixel(box, free), TColor(clRed));

    panel->SetEnabled(false);
    wholeRedraw();
    EXPECT_GT(Differences(Shot(button), enabled, {0, 0, 120, 23}), 0) << "the disabled look";
    behind->SetColor(clBlue);
    wholeRedraw();
    EXPECT_EQ(Pixel(box, free), TColor(clBlue));
    behind->SetBounds(400, 400, 10, 10); // now the form's own colour lies behind the box
    form->SetColor(clLime);
    wholeRedraw();
    EXPECT_EQ(Pixel(box, free), TColor(clLime));
    panel->SetEnabled(true);
    wholeRedraw();
    EXPECT_EQ(Differences(Shot(button), enabled, {0, 0, 120, 23}), 0);
}

// Faces are found again only by everything they follow from, go with their skin, and the cache
// stays under its budget, dropping the faces used longest ago.
TEST(FaceCache, FindsByKeyDropsBySkinAndStaysInBudget)
{
    TzpFaceCache cache;
    Bitmap picture(8, 8, PixelFormat::Bgr24);
    Bitmap face(100, 20, PixelFormat::Bgra32);
    face.Fill(RGB(10, 20, 30));
    const TzpFaceKey key {7, &picture, TRect(0, 0, 8, 8), {}, 100, 20, PixelFormat::Bgra32};
    cache.Store(key, face);
    ASSERT_NE(cache.Find(key), nullptr);
    EXPECT_EQ(cache.Find(key)->GetPixel(50, 10), RGB(10, 20, 30));
    auto other = [&](auto change) {
        TzpFaceKey k = key;
        change(k);
        return cache.Find(k);
    };
    EXPECT_EQ(other([](TzpFaceKey& k) { k.generation = 8; }), nullptr) << "another skin";
    EXPECT_EQ(other([](TzpFaceKey& k) { k.S.right = 7; }), nullptr) << "another state rectangle";
    EXPECT_EQ(other([](TzpFaceKey& k) { k.width = 101; }), nullptr) << "another size";
    EXPECT_EQ(other([](TzpFaceKey& k) { k.format = PixelFormat::Bgr24; }), nullptr) << "another format";
    EXPECT_EQ(other([](TzpFaceKey& k) { k.geometry.centreStretch = true; }), nullptr) << "another geometry";

    TzpFaceKey kept = key;
    kept.generation = 9;
    cache.Store(kept, face);
    cache.DropGeneration(7);
    EXPECT_EQ(cache.Find(key), nullptr);
    EXPECT_NE(cache.Find(kept), nullptr);

    // Faces of 1 MB each: far more than the budget holds.
    const Bitmap big(512, 512, PixelFormat::Bgra32);
    for (int i = 0; i < 64; ++i) {
        TzpFaceKey k = key;
        k.width = 512 + i;
        cache.Store(k, big);
        ASSERT_NE(cache.Find(kept), nullptr) << "the face in use stays";
        EXPECT_LE(cache.Bytes(), TzpFaceCache::kMaxBytes);
    }
    TzpFaceKey first = key;
    first.width = 512;
    EXPECT_EQ(cache.Find(first), nullptr) << "the oldest went";
}

} // namespace
} // namespace zp::test
