/*
 * Builds test skins in memory: pictures with a pattern a test can check pixel by pixel, a grey
 * picture, a half-white mask, a sample description, and the body and compressed package that hold
 * them. MakeBody lays the pieces out in the order a package body is read, and MakePackage
 * compresses that body. SampleParts puts the pieces together into the skin most tests load. Its
 * description's picture names match the files the package tests write beside it.
 */
#include "SkinFixtures.h"

#include "platform/base/Stream.h"

namespace zp::test {

BmpImage MakePicture(int32_t width, int32_t height, uint8_t seed)
{
    BmpImage image;
    image.width = width;
    image.height = height;
    image.bitsPerPixel = 24;
    // Rows lie stride bytes apart, which can be more than width * 3. Every offset below uses
    // stride, and the padding bytes stay zero.
    const int64_t stride = BmpStride(width, 24);
    image.pixels.assign(size_t(stride * height), 0);
    for (int32_t y = 0; y < height; ++y)
        for (int32_t x = 0; x < width; ++x) {
            // Each pixel is three bytes in blue, green, red order, so with seed 1 the pixel (3, 5)
            // gets the bytes 4, 6, 1.
            uint8_t* p = image.pixels.data() + y * stride + x * 3;
            p[0] = uint8_t(x + seed);
            p[1] = uint8_t(y + seed);
            p[2] = seed;
        }
    return image;
}

BmpImage MakeGrey(int32_t width, int32_t height, uint8_t level)
{
    // Filling every byte, padding included, with one level makes blue, green and red equal, which
    // gives grey.
    BmpImage image = MakePicture(width, height, 0);
    std::fill(image.pixels.begin(), image.pixels.end(), level);
    return image;
}

BmpImage MakeMask(int32_t width, int32_t height)
{
    BmpImage image;
    image.width = width;
    image.height = height;
    // Palette index 0 is black and index 1 is white, so a set bit is a white pixel.
    image.bitsPerPixel = 1;
    image.palette = {0x000000, 0xFFFFFF};
    const int64_t stride = BmpStride(width, 1);
    image.pixels.assign(size_t(stride * height), 0);
    // Bits run from the high bit of each byte: pixel x is bit 0x80 >> (x % 8) of byte x / 8. For
    // width 60, columns 0 to 29 are set, so each row starts with the bytes FF, FF, FF, FC and the
    // rest stays 0, which is black.
    for (int32_t y = 0; y < height; ++y)
        for (int32_t x = 0; x < width / 2; ++x)
            image.pixels[size_t(y * stride + x / 8)] |= uint8_t(0x80 >> (x % 8));
    return image;
}

std::string SampleDescription()
{
    // The picture names must match the files WriteSampleSkinFolder saves, because the packer loads
    // pictures by these names. activepicturescount=3 matches the three active pictures of
    // SampleParts. Every line ends in CR LF.
    return "[VERSION]\r\n"
           "ver=1\r\n"
           "skinname=Sample\r\n"
           "skinauthor=Tests\r\n"
           "[PICTURES]\r\n"
           "picture=main.bmp\r\n"
           "mask=mask.bmp\r\n"
           "activepicturescount=3\r\n"
           "0=buttons.bmp\r\n"
           "1=controls.bmp\r\n"
           "2=alpha.bmp\r\n"
           "[FORMINFO]\r\n"
           "lefttoppoint=10,30\r\n"
           "righttoppoint=50,30\r\n"
           "leftbottompoint=10,50\r\n"
           "rightbottompoint=50,50\r\n"
           "clientrect=5,25,55,55\r\n"
           "maskrectarea=0,0,0,0\r\n"
           "stretchtype=stvert\r\n"
           "inactiveeffect=iedarkness\r\n"
           "[SKINCOLORS]\r\n"
           "cbtnface=12632256\r\n"
           "[SKINOBJECTS]\r\n"
           "count=4\r\n"
           "0=caption:caption\r\n"
           "1=close:stdbutton\r\n"
           "2=max:stdbutton\r\n"
           "3=logo:userobject\r\n"
           "[caption]\r\n"
           "skinrect=20,0,40,20\r\n"
           "fontstyle=fsbold,fsitalic\r\n"
           "alignment=taleftjustify\r\n"
           "[close]\r\n"
           "hint=Close\r\n"
           "command=cmclose\r\n"
           "activepictureindex=0\r\n"
           "skinrect=40,2,48,10\r\n"
           "activeskinrect=0,0,8,8\r\n"
           "[max]\r\n"
           "hint=Maximize\r\n"
           "command=cmmaximize\r\n"
           "[logo]\r\n"
           "hint=ignored\r\n"
           "activepictureindex=1\r\n"
           "skinrect=1,1,5,5\r\n"
           "[SKINCONTROLS]\r\n"
           "count=3\r\n"
           "0=button:button\r\n"
           "1=vupdown:updown\r\n"
           "2=edit:edit\r\n"
           "[button]\r\n"
           "pictureindex=1\r\n"
           "skinrect=0,0,20,10\r\n"
           "lefttoppoint=2,2\r\n"
           "activefontcolor=255\r\n"
           "[vupdown]\r\n"
           "clientrect=1,1,5,5\r\n"
           "upbuttonrect=0,0,4,4\r\n";
}

std::vector<uint8_t> MakeBody(const PackageParts& parts)
{
    TMemoryStream out;
    out.WriteInt32(parts.bodyVersion);
    auto flagged = [&](const std::optional<BmpImage>& picture) {
        // A flag byte of 0 means a BMP follows and 1 means the picture is absent, so an absent
        // picture takes exactly one byte.
        out.WriteByte(picture ? 0 : 1);
        if (picture)
            WriteBmp(*picture, out);
    };
    flagged(parts.picture);
    flagged(parts.inactivePicture);
    flagged(parts.mask);
    // Extras are written with the same flag whenever the vector is not empty, whatever bodyVersion
    // holds; only callers that set version 2 fill it.
    for (const BmpImage& extra : parts.version2Extras)
        flagged(extra);
    // The active pictures follow as a 32-bit count and then that many BMPs, with no flag bytes.
    out.WriteInt32(int32_t(parts.active.size()));
    for (const BmpImage& picture : parts.active)
        WriteBmp(picture, out);
    // No length goes before the description: it runs to the end of the body.
    out.WriteBuffer(parts.description.data(), int64_t(parts.description.size()));
    return out.TakeData();
}

std::vector<uint8_t> MakePackage(const PackageParts& parts) { return DeflateSkinPackage(MakeBody(parts)); }

PackageParts SampleParts()
{
    PackageParts parts;
    // The 60 by 60 mask has the main picture's size. No inactive picture is set, so its flag byte
    // reads as absent.
    parts.picture = MakePicture(60, 60, 1);
    parts.mask = MakeMask(60, 60);
    parts.active = {MakePicture(16, 16, 2), MakePicture(24, 12, 3), MakeGrey(8, 8, 128)};
    parts.description = SampleDescription();
    return parts;
}

} // namespace zp::test
