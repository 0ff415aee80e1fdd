// The skinned label: its font and colour from the "stdlabel" description, the fallback font, the
// engraved disabled look, the ellipsis and the one-line height of an empty caption.

#include "ControlsFixture.h"

#include "skin/SkinControls.h"

namespace zp::test {
namespace {

class StdLabelTest : public ControlsFixture {
protected:
    // Creates the label on the fixture's form at 20,20, 100 by 20. The skin is set only after the
    // caption, and ProcessMessages lets size and painting settle before a test reads them. The
    // form owns the label, so tests never delete it.
    TzpSkinStdLabel* MakeLabel(const std::string& caption, TzpSkinData* skin = nullptr)
    {
        auto* l = new TzpSkinStdLabel(form);
        l->SetParent(form);
        l->SetBounds(20, 20, 100, 20);
        l->SetCaption(caption);
        if (skin)
            l->SetSkinData(skin);
        ProcessMessages();
        return l;
    }
    // Stops at the first matching pixel; the colour goes through ColorToRGB so system colours such
    // as clBtnHighlight compare as plain RGB. An empty bitmap gives false.
    static bool Shows(const Bitmap& b, TColor c)
    {
        for (int y = 0; y < b.Height(); ++y)
            for (int x = 0; x < b.Width(); ++x)
                if (b.GetPixel(x, y) == ColorToRGB(c))
                    return true;
        return false;
    }
};

TEST_F(StdLabelTest, EmptyAutoSizedLabelIsOneLineHigh)
{
    auto* l = MakeLabel("Text");
    // Emptying the caption must not collapse the height; it is compared with a fresh label whose
    // caption has both a tall and a descending letter.
    l->SetCaption("");
    auto* one = MakeLabel("Xy");
    EXPECT_GT(l->Height(), 0);
    EXPECT_EQ(l->Height(), one->Height());
}

TEST_F(StdLabelTest, TakesTheDescriptionsFontAndColour)
{
    TzpSkinData* skin = Skin("glacier");
    auto* l = MakeLabel("Skinned text", skin);
    // A negative index would make the cast below read outside the list, so the test stops here.
    ASSERT_GE(l->DescriptionIndex(), 0);
    const auto& d = dynamic_cast<const TzpDataSkinStdLabelControl&>(
        *skin->SkinControls()[size_t(l->DescriptionIndex())]);
    EXPECT_TRUE(Shows(Shot(l), d.fontcolor));
    // Without the skin's colour the label's own colour shows, in the same font (same size).
    const int width = l->Width();
    l->Font()->SetColor(RGB(255, 0, 0));
    l->SetUseSkinColor(false);
    EXPECT_TRUE(Shows(Shot(l), RGB(255, 0, 0)));
    // An unchanged width shows the font stayed the same when only the colour source switched.
    EXPECT_EQ(l->Width(), width);
}

TEST_F(StdLabelTest, WithoutADescriptionTheDefaultFontIsUsed)
{
    TzpSkinData* skin = Skin("glacier");
    auto* l = MakeLabel("Text", nullptr);
    l->SetSkinDataName("no such description");
    // Set before the skin arrives, so the resize done by SetSkinData measures in this 40-pixel
    // font.
    l->DefaultFont()->SetHeight(40);
    l->SetSkinData(skin);
    EXPECT_GE(l->Height(), 40) << "measured in DefaultFont, not in the label's own Font";
}

TEST_F(StdLabelTest, DisabledTextIsDrawnTwiceInHighlightAndShadow)
{
    auto* l = MakeLabel("Disabled");
    form->SetColor(RGB(0, 128, 0)); // neither of the two colours
    l->SetEnabled(false);
    const Bitmap shot = Shot(l);
    EXPECT_TRUE(Shows(shot, clBtnHighlight));
    EXPECT_TRUE(Shows(shot, clBtnShadow));
}

TEST_F(StdLabelTest, EndEllipsisShortensAWideCaption)
{
    auto* l = MakeLabel("A caption much wider than the label itself");
    l->SetAutoSize(false);
    l->SetBounds(20, 20, 80, 20);
    const Bitmap plain = Shot(l);
    l->SetEllipsType(zpetEndEllips);
    const Bitmap shortened = Shot(l);
    // Only the right half, x 40 to 80, may change to make room for the ellipsis.
    EXPECT_GT(Differences(plain, shortened, {40, 0, 80, 20}), 0);
    EXPECT_EQ(Differences(plain, shortened, {0, 0, 20, 20}), 0) << "the start stays";
}

} // namespace
} // namespace zp::test
