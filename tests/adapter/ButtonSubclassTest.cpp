// The adapter's push button on the headless screen: each state shows its rectangle of the
// skin's "resizebutton", and the button is plain and working again once the adapter goes.

#include "AdapterFixture.h"

#include "adapter/ButtonFamily.h"
#include "controls/looks/SkinPart.h"
#include "platform/base/Bmp.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace zp::test {
namespace {

class ButtonSubclassTest : public AdapterFixture {
protected:
    TButton* MakeButton(const char* caption = "")
    {
        TButton* b = Make<TButton>(TRect::FromSize(20, 20, 100, 30));
        b->SetCaption(caption);
        b->OnClick = [this](TObject*) { ++clicks; };
        return b;
    }
    const TzpDataSkinButtonControl& Desc(const char* name = "resizebutton")
    {
        return dynamic_cast<const TzpDataSkinButtonControl&>(
            *skinData->SkinControls()[size_t(skinData->FindSkinControl(name))]);
    }
    const Bitmap& Picture(const TzpDataSkinButtonControl& d)
    {
        return *skinData->ActivePictures()[size_t(d.pictureindex)];
    }
    Bitmap Expected(const TRect& S, int w, int h)
    {
        const auto& d = Desc();
        Bitmap out(w, h, PixelFormat::Bgr24);
        ComposeStateImage(PartGeometryOf(d), false, w, h, S, Picture(d), out);
        return out;
    }
    // The frame ring outside the client rectangle, where neither caption nor focus frame go.
    static int RingDifferences(const Bitmap& a, const Bitmap& b, int inset)
    {
        int n = 0;
        for (int y = 0; y < a.Height(); ++y)
            for (int x = 0; x < a.Width(); ++x) {
                const bool ring = x < inset || y < inset || x >= a.Width() - inset || y >= a.Height() - inset;
                if (ring && a.GetPixel(x, y) != b.GetPixel(x, y))
                    ++n;
            }
        return n;
    }
    // The corners of the shown face are the state rectangle's corners, pixel for pixel.
    void ExpectCorners(const Bitmap& shown, const TRect& S)
    {
        const auto& d = Desc();
        const Bitmap& picture = Picture(d);
        const int cw = std::min(3, d.lefttoppoint.x), ch = std::min(3, d.lefttoppoint.y);
        for (int y = 0; y < ch; ++y)
            for (int x = 0; x < cw; ++x) {
                EXPECT_EQ(shown.GetPixel(x, y), picture.GetPixel(S.left + x, S.top + y)) << x << "," << y;
                EXPECT_EQ(shown.GetPixel(shown.Width() - 1 - x, shown.Height() - 1 - y),
                    picture.GetPixel(S.right - 1 - x, S.bottom - 1 - y))
                    << "from the bottom right " << x << "," << y;
            }
    }
    int clicks = 0;
};

TEST_F(ButtonSubclassTest, EachStateShowsItsRectangle)
{
    for (const char* skin : {"classic", "obsidian", "glacier"}) {
        SCOPED_TRACE(skin);
        TButton* other = MakeButton();
        other->SetLeft(200);
        TButton* b = MakeButton();
        TzpaMantler* a = MakeAdapter({"tbutton"}, Skin(skin));
        const auto& d = Desc();
        const int w = b->Width(), h = b->Height();
        const int ring = d.clientrect.left;
        ASSERT_GT(RingDifferences(Expected(d.skinrect, w, h), Expected(d.downskinrect, w, h), ring), 0)
            << "the sample skin tells its states apart at the frame";

        screen.MoveTo({5, 5});
        PumpFor(100);
        EXPECT_EQ(Differences(Shot(b), Expected(d.skinrect, w, h), {0, 0, w, h}), 0) << "normal";
        ExpectCorners(Shot(b), d.skinrect);

        screen.MoveTo(Centre(b));
        PumpFor(100);
        EXPECT_EQ(Differences(Shot(b), Expected(d.activeskinrect, w, h), {0, 0, w, h}), 0) << "hot";

        screen.MoveTo({5, 5});
        PumpFor(100);
        b->SetEnabled(false);
        EXPECT_EQ(Differences(Shot(b), Expected(d.disabledskinrect, w, h), {0, 0, w, h}), 0) << "disabled";
        b->SetEnabled(true);

        // The pointer came back from outside the form: the manager's timer sees it first.
        screen.MoveTo(Centre(b));
        PumpFor(50);
        screen.Press(Centre(b));
        EXPECT_EQ(RingDifferences(Shot(b), Expected(d.downskinrect, w, h), ring), 0) << "pressed";
        ExpectCorners(Shot(b), d.downskinrect);
        screen.Release(Centre(b));
        EXPECT_EQ(clicks, 1);
        EXPECT_EQ(RingDifferences(Shot(b), Expected(d.focusedskinrect, w, h), ring), 0)
            << "focused wins over hot";

        // Space held on the focused button shows it pressed until released.
        screen.KeyDown(VK_SPACE);
        ProcessMessages();
        EXPECT_EQ(RingDifferences(Shot(b), Expected(d.downskinrect, w, h), ring), 0) << "space held";
        screen.KeyUp(VK_SPACE);
        ProcessMessages();
        EXPECT_EQ(clicks, 2);
        EXPECT_EQ(RingDifferences(Shot(b), Expected(d.focusedskinrect, w, h), ring), 0) << "space released";

        delete a;
        delete b;
        delete other;
        clicks = 0;
    }
}

#ifdef ZP_ZPSKIN
// What `zpskin compose` draws for the description at the size and state, or an empty bitmap.
Bitmap ZpskinCompose(const std::string& skin, const char* control, int w, int h, const char* state)
{
    const std::filesystem::path out
        = std::filesystem::temp_directory_path() / ("zp-adapter-compose-" + skin + "-" + state + ".bmp");
    const std::string command = std::string("\"") + ZP_ZPSKIN + "\" compose \"" + ZP_SKINS_DIR + "/" + skin
        + ".skn\" " + control + " " + std::to_string(w) + "x" + std::to_string(h) + " --state " + state
        + " -o \"" + out.string() + "\"";
    if (std::system(command.c_str()) != 0)
        return Bitmap();
    std::ifstream in(out, std::ios::binary);
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::filesystem::remove(out);
    return Bitmap::FromBmpImage(ReadBmp(bytes, out.string()));
}

// The packer composes a description the way a control of it is drawn: the skinned button's
// corners are those of `zpskin compose` at the same size, state by state.
TEST_F(ButtonSubclassTest, CornersAreThoseZpskinComposes)
{
    for (const char* skin : {"classic", "obsidian", "glacier"}) {
        SCOPED_TRACE(skin);
        TButton* b = MakeButton();
        TzpaMantler* a = MakeAdapter({"tbutton"}, Skin(skin));
        const int w = b->Width(), h = b->Height();
        const int c = std::min({3, Desc().lefttoppoint.x, Desc().lefttoppoint.y});
        const auto expectCorners = [&](const char* state) {
            SCOPED_TRACE(state);
            const Bitmap composed = ZpskinCompose(skin, "resizebutton", w, h, state);
            ASSERT_EQ(composed.Width(), w);
            ASSERT_EQ(composed.Height(), h);
            const Bitmap shown = Shot(b);
            for (int y = 0; y < c; ++y)
                for (int x = 0; x < c; ++x)
                    for (const TPoint p : {TPoint {x, y}, TPoint {w - 1 - x, y}, TPoint {x, h - 1 - y},
                             TPoint {w - 1 - x, h - 1 - y}})
                        EXPECT_EQ(shown.GetPixel(p.x, p.y), composed.GetPixel(p.x, p.y)) << p.x << "," << p.y;
        };
        screen.MoveTo({5, 5});
        PumpFor(100);
        expectCorners("normal");
        b->SetEnabled(false);
        expectCorners("disabled");
        b->SetEnabled(true);
        screen.MoveTo(Centre(b));
        PumpFor(100); // the hot look comes through the tracking timer
        expectCorners("active");
        screen.Press(Centre(b));
        expectCorners("down");
        screen.Release(Centre(b));
        delete a;
        delete b;
    }
}
#endif

// The caption lies over the face in the font colour of the state (anti-aliased: its pixels that
// differ from the bare face come near that colour).
TEST_F(ButtonSubclassTest, TheCaptionIsDrawnInTheStateColour)
{
    TButton* b = MakeButton("Apply");
    MakeAdapter({"tbutton"}, Skin("classic"));
    screen.MoveTo({5, 5});
    PumpFor(100);
    const auto& d = Desc();
    const auto nearText = [&](const Bitmap& shown, const TRect& S, TColor color) {
        const Bitmap bare = Expected(S, b->Width(), b->Height());
        const TColor c = ColorToRGB(color);
        int near = 0;
        for (int y = 0; y < shown.Height(); ++y)
            for (int x = 0; x < shown.Width(); ++x) {
                const TColor p = shown.GetPixel(x, y);
                if (p == bare.GetPixel(x, y))
                    continue;
                near += std::abs(GetRValue(p) - GetRValue(c)) < 40
                    && std::abs(GetGValue(p) - GetGValue(c)) < 40
                    && std::abs(GetBValue(p) - GetBValue(c)) < 40;
            }
        return near;
    };
    EXPECT_GT(nearText(Shot(b), d.skinrect, d.fontcolor), 10);
    b->SetEnabled(false);
    EXPECT_GT(nearText(Shot(b), d.disabledskinrect, d.disabledfontcolor), 10);
    EXPECT_EQ(nearText(Shot(b), d.disabledskinrect, d.fontcolor), 0) << "not in the enabled colour";
}

// Freeing the adapter gives the button its own look and its own behaviour back; so does an
// adapter without a skin.
TEST_F(ButtonSubclassTest, WithoutTheAdapterOrWithoutASkinTheButtonIsNative)
{
    TButton* b = MakeButton("Native");
    TButton* other = MakeButton("Other");
    other->SetLeft(200);
    screen.MoveTo({5, 5});
    PumpFor(100);
    const Bitmap native = Shot(b);

    TzpaMantler* plain = MakeAdapter({"tbutton"});
    EXPECT_NE(SubclassOf(plain, b), nullptr) << "hooked all the same";
    PumpFor(100);
    EXPECT_EQ(Differences(Shot(b), native, {0, 0, b->Width(), b->Height()}), 0) << "no skin";
    delete plain;

    TzpaMantler* a = MakeAdapter({"tbutton"}, Skin("obsidian"));
    PumpFor(100);
    ASSERT_GT(Differences(Shot(b), native, {0, 0, b->Width(), b->Height()}), 0) << "skinned";
    screen.Click(Centre(b));
    EXPECT_EQ(clicks, 1);
    other->SetFocus();
    screen.MoveTo({5, 5});
    PumpFor(100);
    delete a;
    PumpFor(100);
    EXPECT_EQ(Differences(Shot(b), native, {0, 0, b->Width(), b->Height()}), 0) << "adapter freed";
    screen.Click(Centre(b));
    EXPECT_EQ(clicks, 2) << "the click still fires OnClick";
}

// A click that frees its own button (Release, as the framework asks): the adapter lets go of it
// cleanly once the click has unwound.
TEST_F(ButtonSubclassTest, AButtonFreedByItsOwnClick)
{
    TButton* b = MakeButton("Close");
    TzpaMantler* a = MakeAdapter({"tbutton"}, Skin("classic"));
    bool gone = false;
    b->OnClick = [&gone, b](TObject*) {
        gone = true;
        b->Release();
    };
    screen.MoveTo(Centre(b));
    PumpFor(50);
    screen.Click(Centre(b));
    PumpFor(50);
    EXPECT_TRUE(gone);
    EXPECT_TRUE(a->Manager()->Subclasses().empty());
    EXPECT_EQ(a->Manager()->Hooks().Find(b), nullptr);
}

// With ButtonUseSkinSize a description that sizes only the width fixes the button's height;
// one with a right-bottom point leaves it.
TEST_F(ButtonSubclassTest, UseSkinSizeTakesTheHeightOfAWidthOnlyDescription)
{
    struct Case {
        const char* description;
        bool takesHeight;
    };
    for (const Case& c : {Case {"button", true}, Case {"resizebutton", false}}) {
        SCOPED_TRACE(c.description);
        TButton* b = MakeButton();
        auto* a = new TzpaMantler(form);
        a->SetAdapterType(zpaUseClasses);
        a->ButtonSubclass()->Add("tbutton");
        a->SetButtonSkinDataName(c.description);
        a->SetButtonUseSkinSize(true);
        a->SetSkinData(Skin("classic"));
        a->Loaded();
        ProcessMessages();
        const auto& d = Desc(c.description);
        EXPECT_EQ(d.rightbottompoint == TPoint(0, 0), c.takesHeight);
        EXPECT_EQ(b->Height(), c.takesHeight ? d.skinrect.Height() : 30);
        delete a;
        delete b;
    }
}

TEST(ButtonFamily, GlyphFrameFollowsTheState)
{
    struct Case {
        int count;
        bool pressed, mouseIn, enabled;
        int frame;
    };
    const Case cases[] = {
        {4, false, true, true, 4}, // hot
        {4, true, true, true, 3}, // pressed with the mouse in
        {3, true, true, true, 3}, {3, false, true, true, 1}, // no hot frame in a strip of three
        {4, true, false, true, 1}, // pressed but the mouse left
        {4, false, false, false, 2}, // disabled
        {1, false, false, false, 1}, // a single frame serves every state
    };
    for (const Case& c : cases)
        EXPECT_EQ(GlyphFrameIndex(c.count, c.pressed, c.mouseIn, c.enabled), c.frame)
            << c.count << " " << c.pressed << c.mouseIn << c.enabled;
}

} // namespace
} // namespace zp::test
