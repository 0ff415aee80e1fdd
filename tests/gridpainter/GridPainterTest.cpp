// The painter "ZPFSkin" on the sample skins, by pixels: each skinned operation group against the
// pictures of its descriptions, the edge cases of the scroll-bar parts, and the fallbacks
// without a skin.

#include "PainterFixture.h"

#include "platform/vcl/GraphicsObjects.h"

#include <cstdlib>

namespace zp::test {
namespace {

using SkinPainterTest = PainterFixture;
// Each TEST_P runs once per sample skin name, and GetParam() hands that name to LoadSkin.
INSTANTIATE_TEST_SUITE_P(SampleSkins, SkinPainterTest, ::testing::Values("obsidian", "glacier", "classic"));

// The nine-part rule copies the corners 1:1 at any size: the target's corners are the source's.
void ExpectCornersOf(const Surface& s, const TRect& target, const Bitmap& picture, const TRect& source)
{
    // Compares the pixels one step in from the top-left, bottom-right and top-right corners of the
    // target with the same spots of the source rectangle.
    EXPECT_EQ(s.At(target.left + 1, target.top + 1), picture.GetPixel(source.left + 1, source.top + 1));
    EXPECT_EQ(
        s.At(target.right - 2, target.bottom - 2), picture.GetPixel(source.right - 2, source.bottom - 2));
    EXPECT_EQ(s.At(target.right - 2, target.top + 1), picture.GetPixel(source.right - 2, source.top + 1));
}

// Text is anti-aliased: its stems come within a few steps of the text colour.
bool HasPixel(const Surface& s, const TRect& r, TColor color)
{
    // Each of the three colour bytes (shifts 0, 8 and 16) may differ by at most 12, so a stem
    // pixel 0x0A0A0A still counts as black.
    auto near = [&](TColor p) {
        for (int shift : {0, 8, 16})
            if (std::abs(int((p >> shift) & 0xFF) - int((color >> shift) & 0xFF)) > 12)
                return false;
        return true;
    };
    // Stops at the first matching pixel, and an empty rectangle gives false.
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x)
            if (near(s.At(x, y)))
                return true;
    return false;
}

TEST_P(SkinPainterTest, HeadersAndButtonsAreComposedForTheirStateWithTheStatesTextColour)
{
    LoadSkin(GetParam());
    const auto& d = Description<TzpDataSkinButtonControl>("resizebutton");
    const Bitmap& picture = PictureOf(d);
    TFont font;
    font.SetName("Tahoma");
    font.SetHeight(-13);
    font.SetStyle({fsBold});
    struct Case {
        TcxButtonState state;
        TRect source;
        TColor text;
    };
    // Each state picks its own source rectangle and font colour from the "resizebutton"
    // description.
    const Case cases[] = {
        {cxbsNormal, d.skinrect, d.fontcolor},
        {cxbsHot, d.activeskinrect, d.activefontcolor},
        {cxbsPressed, d.downskinrect, d.downfontcolor},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.state));
        Surface s(160, 30);
        const TRect cell(5, 2, 145, 27);
        // clRed is passed as the text colour, and the checks below expect the state's font colour
        // from the skin to win over it.
        painter->DrawHeader(*s.canvas, cell, cell.Inflated(-3, -2), 0, cxbAll, c.state, taCenter, vaCenter,
            false, true, "HHHH", font, clRed, clBlue);
        ExpectCornersOf(s, cell, picture, c.source);
        EXPECT_TRUE(HasPixel(s, cell, c.text)); // the caption in the state's colour, not the given one
        EXPECT_FALSE(HasPixel(s, cell, clRed));
        // The pixel at (2, 2) lies left of the cell, which starts at x = 5, so it must keep the
        // surface's kSentinel fill.
        EXPECT_EQ(s.At(2, 2), kSentinel);

        Surface b(100, 30);
        // The whole 100 x 30 surface is the button, so its corners are compared with the same
        // source corners as the header's.
        painter->DrawButton(*b.canvas, TRect(0, 0, 100, 30), "HHH", c.state);
        ExpectCornersOf(b, TRect(0, 0, 100, 30), picture, c.source);
        EXPECT_TRUE(HasPixel(b, TRect(0, 0, 100, 30), c.text));
    }
}

TEST_P(SkinPainterTest, ArrowsTakeTheirPictureCentredOrStretchedOrASmallButton)
{
    LoadSkin(GetParam());
    const auto& d = Description<TzpDataSkinScrollBarControl>("hscrollbar");
    const Bitmap& picture = PictureOf(d);
    // downbuttonrect is relative to skinrect, so it is moved by skinrect's top-left corner into
    // the picture's coordinates.
    const TRect left = d.downbuttonrect.Translated(d.skinrect.TopLeft());
    ASSERT_FALSE(left.IsEmpty());
    {
        // Smaller than the part both ways: copied 1:1, centred, one pixel towards the bar's inside.
        Surface s(left.Width() + 7, left.Height() + 3);
        painter->DrawScrollBarPart(*s.canvas, true, s.bitmap.Bounds(), sbpLineUp, cxbsNormal);
        // For a 15 x 15 part the surface is 22 x 18, so x = 11 - 7 + 1 = 5 and y = 9 - 7 = 2.
        const int x = s.bitmap.Width() / 2 - left.Width() / 2 + 1,
                  y = s.bitmap.Height() / 2 - left.Height() / 2;
        // Every third pixel in each direction is sampled.
        for (int j = 0; j < left.Height(); j += 3)
            for (int i = 0; i < left.Width(); i += 3)
                ASSERT_EQ(s.At(x + i, y + j), picture.GetPixel(left.left + i, left.top + j)) << i << "," << j;
    }
    {
        // 20 wide and as high as the picture: the picture stretched over the part.
        Surface s(20, left.Height());
        painter->DrawScrollBarPart(*s.canvas, true, s.bitmap.Bounds(), sbpLineUp, cxbsNormal);
        // A stretched copy maps the target's first and last pixels onto the part's first and last
        // pixels.
        EXPECT_EQ(s.At(0, 0), picture.GetPixel(left.left, left.top));
        EXPECT_EQ(s.At(19, left.Height() - 1), picture.GetPixel(left.right - 1, left.bottom - 1));
    }
    {
        // 8 long and 17 thick: a "resizebutton" picture with the small arrow in its text colour.
        const auto& rb = Description<TzpDataSkinButtonControl>("resizebutton");
        Surface s(8, 17);
        // With height 17, cy is 8, so the loop checks rows 5 to 11 of column 3.
        painter->DrawScrollBarPart(*s.canvas, true, s.bitmap.Bounds(), sbpLineDown, cxbsNormal);
        EXPECT_EQ(s.At(0, 0), PictureOf(rb).GetPixel(rb.skinrect.left, rb.skinrect.top));
        // The right arrow's widest line: x = cx + 2 - 3 = 3 down rows cy - 3 .. cy + 3.
        for (int y = 8 - 3; y <= 8 + 3; ++y)
            EXPECT_EQ(s.At(3, y), rb.fontcolor) << y;
    }
    {
        // Hot and pressed take their own pictures, which lie in the picture's coordinates.
        Surface s(20, left.Height());
        painter->DrawScrollBarPart(*s.canvas, true, s.bitmap.Bounds(), sbpLineDown, cxbsPressed);
        // When the skin has no pressed picture, the active one is expected instead.
        const TRect down = d.downupbuttonrect.IsEmpty() ? d.activeupbuttonrect : d.downupbuttonrect;
        EXPECT_EQ(s.At(0, 0), picture.GetPixel(down.left, down.top));
    }
}

TEST_P(SkinPainterTest, ThumbAndPageAreasAreCutFromTheBarsPicture)
{
    LoadSkin(GetParam());
    const auto& d = Description<TzpDataSkinScrollBarControl>("vscrollbar");
    const Bitmap& picture = PictureOf(d);
    {
        Surface s(17, 60);
        // A disabled thumb must leave the surface untouched, and the normal thumb is then drawn on
        // the same surface.
        painter->DrawScrollBarPart(*s.canvas, false, s.bitmap.Bounds(), sbpThumbnail, cxbsDisabled);
        EXPECT_TRUE(s.Untouched()); // a disabled thumb is not drawn
        painter->DrawScrollBarPart(*s.canvas, false, s.bitmap.Bounds(), sbpThumbnail, cxbsNormal);
        // The thumb's fixed top end is copied as it is.
        EXPECT_EQ(s.At(3, 1), picture.GetPixel(d.thumbrect.left + 3, d.thumbrect.top + 1));
        // Row 58 is two from the bottom of the 60-pixel part and matches the thumb picture's
        // second-to-last row, so the bottom end is also copied unscaled.
        EXPECT_EQ(s.At(3, 58), picture.GetPixel(d.thumbrect.left + 3, d.thumbrect.bottom - 2));
    }
    {
        // The page area repeats the track piece along the bar (between the corner points).
        Surface s(17, 90);
        painter->DrawScrollBarPart(*s.canvas, false, s.bitmap.Bounds(), sbpPageDown, cxbsNormal);
        // The track piece runs from the top corner point to the bottom corner point. With a length
        // of 30, surface row 70 reads picture row top + 10, which shows the piece repeating from
        // the part's top.
        const int top = d.skinrect.top + d.lefttoppoint.y, length = d.leftbottompoint.y - d.lefttoppoint.y;
        // trackarea is relative to skinrect, like the corner points.
        const int x0 = d.skinrect.left + d.trackarea.left;
        for (int y = 0; y < 90; y += 7)
            EXPECT_EQ(s.At(4, y), picture.GetPixel(x0 + 4, top + y % length)) << y;
    }
}

TEST_P(SkinPainterTest, CheckAndRadioMarksAreCutWithTheirBottomLeftPixelTransparent)
{
    LoadSkin(GetParam());
    struct Case {
        const char* description;
        TcxButtonState state;
        TcxCheckBoxState check;
        // A pointer to member picks which image rectangle of the description each case is checked
        // against.
        TRect TzpDataSkinCheckRadioControl::*rect;
    };
    const Case cases[] = {
        {"checkbox", cxbsNormal, cbsChecked, &TzpDataSkinCheckRadioControl::checkimagerect},
        {"checkbox", cxbsNormal, cbsUnchecked, &TzpDataSkinCheckRadioControl::uncheckimagerect},
        {"checkbox", cxbsHot, cbsChecked, &TzpDataSkinCheckRadioControl::activecheckimagerect},
        {"checkbox", cxbsPressed, cbsUnchecked, &TzpDataSkinCheckRadioControl::activeuncheckimagerect},
        {"checkbox", cxbsNormal, cbsGrayed, &TzpDataSkinCheckRadioControl::grayedcheckimagerect},
        {"radiobox", cxbsNormal, cbsChecked, &TzpDataSkinCheckRadioControl::checkimagerect},
        {"radiobox", cxbsHot, cbsUnchecked, &TzpDataSkinCheckRadioControl::activeuncheckimagerect},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(
            std::string(c.description) + " " + std::to_string(c.state) + " " + std::to_string(c.check));
        const auto& d = Description<TzpDataSkinCheckRadioControl>(c.description);
        const Bitmap& picture = PictureOf(d);
        TRect q = d.*c.rect;
        // A skin without a grayed image is expected to draw the checked one.
        if (c.check == cbsGrayed && q.IsEmpty())
            q = d.checkimagerect;
        Surface s(q.Width() + 4, q.Height() + 4);
        // The mark is drawn two pixels in, so a kSentinel border surrounds it.
        const TRect at(2, 2, 2 + q.Width(), 2 + q.Height());
        if (std::string(c.description) == "radiobox")
            painter->DrawRadioButton(*s.canvas, 2, 2, c.state, c.check == cbsChecked);
        else
            painter->DrawCheckButton(*s.canvas, at, c.state, c.check);
        // The image's bottom-left pixel is the key: every picture pixel of that colour must leave
        // the sentinel showing through.
        const TColor key = picture.GetPixel(q.left, q.bottom - 1);
        for (int y = 0; y < q.Height(); ++y)
            for (int x = 0; x < q.Width(); ++x) {
                const TColor p = picture.GetPixel(q.left + x, q.top + y);
                ASSERT_EQ(s.At(2 + x, 2 + y), p == key ? kSentinel : p) << x << "," << y;
            }
        // Disabled and default states have no picture of their own: nothing is drawn.
        Surface none(q.Width() + 4, q.Height() + 4);
        // DrawCheckButton is used here for both descriptions, with the disabled state.
        painter->DrawCheckButton(*none.canvas, at, cxbsDisabled, c.check);
        EXPECT_TRUE(none.Untouched());
    }
    // The painter reports the width of the checkbox's checked image as its check-button width.
    EXPECT_EQ(painter->CheckButtonSize().cx,
        Description<TzpDataSkinCheckRadioControl>("checkbox").checkimagerect.Width());
}

TEST_P(SkinPainterTest, DefaultColoursComeFromTheSkinsColourSet)
{
    LoadSkin(GetParam());
    const TzpSkinColors& c = skinData->SkinColors();
    // Each pair holds a painter answer and the member of the skin's colour set it must equal.
    const std::pair<TColor, TColor> cases[] = {
        {painter->DefaultContentColor(), c.cwindow},
        {painter->DefaultContentTextColor(), c.cwindowtext},
        {painter->DefaultGridLineColor(), c.cbtnshadow},
        {painter->DefaultHeaderColor(), c.cbtnface},
        {painter->DefaultHeaderTextColor(), c.cbtntext},
        {painter->DefaultSelectionColor(), c.chighlight},
        {painter->DefaultSelectionTextColor(), c.chighlighttext},
        {painter->DefaultFilterBoxTextColor(), c.cbtnhighlight},
        {painter->DefaultSizeGripAreaColor(), c.cbtnface},
        {painter->FooterSeparatorColor(), c.cbtnhighlight},
        {painter->ButtonColor(cxbsHot), c.cbtnface},
        {painter->ButtonSymbolColor(cxbsPressed), c.cbtntext},
        {painter->FrameColor(cxbsHot), c.cbtnshadow},
    };
    // The index is printed so a failing pair can be found.
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(cases[i].first, cases[i].second) << i;
    // A description the skin lacks is composed as "resizebutton".
    Bitmap a(40, 20, PixelFormat::Bgra32), b(40, 20, PixelFormat::Bgra32);
    // The return values must match, and the next line compares the pixel bytes as well.
    EXPECT_EQ(ComposeButtonPart(*skinData, "nosuchbutton", a, cxbsHot),
        ComposeButtonPart(*skinData, "resizebutton", b, cxbsHot));
    EXPECT_TRUE(std::equal(a.Bits().begin(), a.Bits().end(), b.Bits().begin()));
}

TEST(SkinPainterFallback, WithoutASkinThePainterAnswersAsTheStandardOneOrInSystemColours)
{
    RegisterZpfSkinPainter();
    auto& manager = TcxLookAndFeelPaintersManager::Instance();
    // The dynamic_cast gives null if the painter registered under "zpfskin" is not a
    // TcxzpaLookAndFeelPainter.
    auto* painter = dynamic_cast<TcxzpaLookAndFeelPainter*>(manager.GetPainter("zpfskin"));
    ASSERT_NE(painter, nullptr);
    EXPECT_EQ(painter->LookAndFeelStyle(), 5);
    // With no skin data, the grid-line, header and check-size answers come from the lfStandard
    // painter, and the rest come from system colours, with hot and normal frames differing.
    SetPainterSkinData(nullptr);
    const TcxCustomLookAndFeelPainter& standard = manager.GetPainter(lfStandard);
    EXPECT_EQ(painter->DefaultGridLineColor(), standard.DefaultGridLineColor());
    EXPECT_EQ(painter->DefaultHeaderColor(), standard.DefaultHeaderColor());
    EXPECT_EQ(painter->DefaultSelectionColor(), clHighlight);
    EXPECT_EQ(painter->ButtonSymbolColor(cxbsPressed), clHighlightText);
    EXPECT_EQ(painter->FrameColor(cxbsNormal), clBtnShadow);
    EXPECT_EQ(painter->FrameColor(cxbsHot), clHighlight);
    EXPECT_EQ(painter->CheckButtonSize().cx, standard.CheckButtonSize().cx);

    // An empty skin data counts as none.
    TzpSkinData empty(nullptr);
    // Skin data built from nullptr is set but must still report no skin.
    SetPainterSkinData(&empty);
    EXPECT_FALSE(PainterHasSkin());
    Surface s(17, 40);
    painter->DrawScrollBarPart(*s.canvas, false, TRect(0, 0, 17, 17), sbpLineUp, cxbsNormal);
    // The arrow of the base painter is drawn in clBtnText, one row above the centre of the 17 x 17
    // part.
    EXPECT_EQ(s.At(8, 8 - 1), ColorToRGB(clBtnText)); // the base's arrow
    painter->DrawScrollBarPart(*s.canvas, false, TRect(0, 17, 17, 40), sbpPageUp, cxbsNormal);
    // Neighbouring pixels of the page area differ, which is how the checkered fill is detected.
    EXPECT_NE(s.At(3, 20), s.At(4, 20)); // checkered
    Surface check(17, 17);
    painter->DrawCheckButton(*check.canvas, TRect(2, 2, 15, 15), cxbsNormal, cbsChecked);
    // Unlike a disabled check with a skin, a checked button with no skin is still drawn.
    EXPECT_FALSE(check.Untouched());
}

TEST(SkinPainterFallback, AFreedSkinDataIsForgotten)
{
    auto skin = std::make_unique<TzpSkinData>(nullptr);
    SetPainterSkinData(skin.get());
    EXPECT_EQ(PainterSkinData(), skin.get());
    // Destroying the skin data must clear the pointer the painter holds, so PainterSkinData
    // returns null afterwards.
    skin.reset();
    EXPECT_EQ(PainterSkinData(), nullptr);
    EXPECT_FALSE(PainterHasSkin());
}

} // namespace
} // namespace zp::test
