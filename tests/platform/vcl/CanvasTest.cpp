// Canvases, fonts and bitmaps: drawing reaches the pixels, BMP streams round-trip, fonts map to
// the graphics layer.

#include "VclFixture.h"

#include "platform/base/Stream.h"
#include "platform/vcl/Graphics.h"
#include "platform/vcl/ImgList.h"

namespace zp::test {
namespace {

TEST(CanvasTest, DrawsThroughToPixels)
{
    TBitmap bmp(40, 30, pf24bit);
    TCanvas* c = bmp.Canvas();
    c->Brush()->SetColor(clWhite);
    c->FillRect({0, 0, 40, 30});
    c->Brush()->SetColor(clRed);
    c->FillRect({5, 5, 10, 10});
    c->Brush()->SetColor(clBlue);
    c->FrameRect({20, 5, 30, 15});
    c->Pen()->SetColor(clLime);
    c->MoveTo(0, 25);
    c->LineTo(10, 25);
    c->SetPixel(39, 29, clYellow);
    EXPECT_EQ(c->Pixels(7, 7), clRed);
    // FrameRect colours only the one-pixel border of {20, 5, 30, 15}, so column x = 20 is blue
    // while x = 25 keeps the white fill.
    EXPECT_EQ(c->Pixels(20, 10), clBlue); // frame edge
    EXPECT_EQ(c->Pixels(25, 10), clWhite); // inside the frame
    EXPECT_EQ(c->Pixels(9, 25), clLime);
    // LineTo draws from the pen position up to, but not including, (10, 25), then leaves the pen
    // there, as PenPos confirms below.
    EXPECT_EQ(c->Pixels(10, 25), clWhite); // the end point is not drawn
    EXPECT_EQ(c->Pixels(39, 29), clYellow);
    EXPECT_EQ(c->PenPos(), TPoint(10, 25));
    // A clear brush fills nothing; text keeps its background then.
    c->Brush()->SetStyle(bsClear);
    // With bsClear this fill changes nothing, so the red square at (7, 7) survives.
    c->FillRect({0, 0, 40, 30});
    EXPECT_EQ(c->Pixels(7, 7), clRed);
    c->Font()->SetColor(clBlack);
    c->TextOut(12, 14, "W");
    bool dark = false; // glyph edges are smoothed: look for ink rather than pure black
    for (int y = 14; y < 30; ++y)
        for (int x = 12; x < 24; ++x)
            dark |= GetGValue(c->Pixels(x, y)) < 100;
    EXPECT_TRUE(dark);
    EXPECT_GT(c->TextWidth("WWW"), c->TextWidth("W"));
    EXPECT_GT(c->TextHeight("W"), 0);
}

TEST(CanvasTest, DrawCopiesBitmapsPlainStretchedAndTransparent)
{
    TBitmap src(4, 4, pf24bit);
    src.Canvas()->Brush()->SetColor(clGreen);
    src.Canvas()->FillRect({0, 0, 4, 4});
    src.Canvas()->SetPixel(1, 1, clFuchsia);
    TBitmap dst(20, 20, pf24bit);
    TCanvas* c = dst.Canvas();
    c->Brush()->SetColor(clWhite);
    c->FillRect({0, 0, 20, 20});
    c->Draw(0, 0, src);
    // The 4 × 4 source is stretched into the 8 × 8 rect at (10, 10), a factor of 2: target (12,
    // 12) maps back to source (1, 1) and target (17, 17) to source (3, 3).
    c->StretchDraw({10, 10, 18, 18}, src);
    EXPECT_EQ(c->Pixels(1, 1), clFuchsia);
    EXPECT_EQ(c->Pixels(12, 12), clFuchsia); // pixel (1, 1) doubled
    EXPECT_EQ(c->Pixels(17, 17), clGreen);
    src.SetTransparent(true);
    src.SetTransparentColor(clFuchsia);
    // The brush is still white, so this clears the top-left 10 × 10 before the transparent draw.
    c->FillRect({0, 0, 10, 10});
    c->Draw(4, 4, src);
    // Source (1, 1) holds the transparent colour and lands on (5, 5), so that pixel is not copied.
    EXPECT_EQ(c->Pixels(5, 5), clWhite); // left out
    EXPECT_EQ(c->Pixels(4, 4), clGreen);
    // tmAuto takes the bottom-left pixel.
    src.SetTransparentMode(tmAuto);
    // The bottom-left pixel of the 4 × 4 source is (0, 3), which the fill left green.
    EXPECT_EQ(src.TransparentColor(), clGreen);
}

TEST(CanvasTest, BitmapBmpRoundTripKeepsPixelsAndFormat)
{
    for (TPixelFormat format : {pf1bit, pf24bit, pf32bit}) {
        SCOPED_TRACE(int(format));
        TBitmap a(7, 5, format);
        for (int y = 0; y < 5; ++y)
            for (int x = 0; x < 7; ++x)
                a.Canvas()->SetPixel(x, y, (x + y) % 2 ? clWhite : clBlack);
        if (format == pf24bit)
            a.Canvas()->SetPixel(3, 2, RGB(10, 200, 30));
        TMemoryStream stream;
        a.SaveToStream(stream);
        // The byte written after the picture must still be the next one read, so LoadFromStream
        // has to consume exactly the bytes SaveToStream wrote.
        stream.WriteByte(0x5A); // what follows the picture stays for the next reader
        stream.SetPosition(0);
        TBitmap b;
        b.LoadFromStream(stream);
        EXPECT_EQ(stream.ReadByte(), 0x5A);
        EXPECT_EQ(b.PixelFormat(), format);
        EXPECT_EQ(b.Image(), a.Image());
    }
    // Damaged data names the problem and leaves the bitmap as it was.
    TBitmap keep(3, 3, pf24bit);
    // A BMP signature followed by too few bytes to hold a header.
    std::vector<uint8_t> junk {'B', 'M', 1, 2, 3};
    TSpanStream bad(junk);
    EXPECT_THROW(keep.LoadFromStream(bad), EInvalidGraphic);
    EXPECT_EQ(keep.Width(), 3);
}

TEST(CanvasTest, FontMapsToTheGraphicsLayer)
{
    struct Case {
        int size;
        int height;
    };
    // Each expected height is minus the size times 4/3, rounded: size 10 gives 13.33, so -13. Size
    // must then read back the value that was set.
    for (Case c : {Case {8, -11}, Case {9, -12}, Case {10, -13}, Case {12, -16}}) {
        TFont f;
        f.SetSize(c.size);
        EXPECT_EQ(f.Height(), c.height);
        EXPECT_EQ(f.Size(), c.size);
    }
    TFont f;
    int changes = 0;
    f.OnChange = [&](TObject*) { ++changes; };
    f.SetName("Arial");
    f.SetStyle({fsBold, fsUnderline});
    f.SetColor(clRed);
    f.SetColor(clRed); // no change
    // The name, the style and the first colour change each fire OnChange; setting the same colour
    // again does not.
    EXPECT_EQ(changes, 3);
    EXPECT_EQ(f.Spec().name, "Arial");
    EXPECT_TRUE(f.Spec().bold && f.Spec().underline && !f.Spec().italic);
    TFont g;
    g.Assign(f);
    EXPECT_TRUE(g == f);
}

TEST(CanvasTest, ImageListDrawsWithItsMask)
{
    TImageList list(nullptr);
    list.SetWidth(4);
    list.SetHeight(4);
    TBitmap strip(8, 4, pf24bit);
    strip.Canvas()->Brush()->SetColor(clRed);
    strip.Canvas()->FillRect({0, 0, 4, 4});
    strip.Canvas()->Brush()->SetColor(clBlue);
    strip.Canvas()->FillRect({4, 0, 8, 4});
    strip.Canvas()->SetPixel(0, 0, clFuchsia);
    // The 8 × 4 strip splits into two 4 × 4 images. AddMasked returns the index of the first one
    // added, and Count becomes 2.
    EXPECT_EQ(list.AddMasked(strip, clFuchsia), 0);
    EXPECT_EQ(list.Count(), 2);
    TBitmap target(10, 10, pf24bit);
    target.Canvas()->Brush()->SetColor(clWhite);
    target.Canvas()->FillRect({0, 0, 10, 10});
    list.Draw(*target.Canvas(), 2, 2, 0);
    list.Draw(*target.Canvas(), 6, 6, 1);
    list.Draw(*target.Canvas(), 0, 0, 7); // a bad index draws nothing
    // Image 0's pixel (0, 0) was the mask colour, so drawn at (2, 2) it leaves the white
    // background showing.
    EXPECT_EQ(target.Canvas()->Pixels(2, 2), clWhite); // masked out
    EXPECT_EQ(target.Canvas()->Pixels(3, 3), clRed);
    EXPECT_EQ(target.Canvas()->Pixels(7, 7), clBlue);
    EXPECT_EQ(target.Canvas()->Pixels(1, 1), clWhite);
}

} // namespace
} // namespace zp::test
