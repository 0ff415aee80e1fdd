// The package format: stored form, body, pictures, bounds and the packer.

#include "SkinFixtures.h"

#include "platform/base/Paths.h"
#include "platform/base/Stream.h"
#include "platform/gdi/Bitmap.h"
#include "skin/zpSkinData.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace zp {
namespace {

using test::MakeBody;
using test::MakePackage;
using test::SampleParts;

TEST(SkinPackage, EmptyStoredFormIsEightBytes)
{
    TzpCompressedStoredSkin skin(nullptr);
    TMemoryStream out;
    // An empty skin stores a 32-bit header version of 3 and a 32-bit length of 0, both low byte
    // first, with no package bytes after them.
    skin.SaveToStreamWithHeader(out);
    EXPECT_EQ(out.Data(), (std::vector<uint8_t> {3, 0, 0, 0, 0, 0, 0, 0}));
    // Loading the empty form over a three-byte package clears that package, so a load replaces
    // what was there rather than keeping it.
    skin.SetPackage({1, 2, 3});
    out.SetPosition(0);
    skin.LoadFromStreamWithHeader(out);
    EXPECT_TRUE(skin.IsEmpty());
}

TEST(SkinPackage, StoredFormHeaderRules)
{
    const std::vector<uint8_t> zlib = MakePackage(SampleParts());
    // A zlib stream whose first byte is 0x78 uses deflate with a 32 KB window.
    EXPECT_EQ(zlib[0], 0x78);
    EXPECT_EQ(zlib[1], 0xDA); // best compression
    TMemoryStream stored;
    // WriteStoredSkinPackage puts the header version and the length before the zlib bytes, so the
    // loaded package must equal those bytes exactly.
    WriteStoredSkinPackage(stored, zlib);

    TzpCompressedStoredSkin skin(nullptr);
    skin.LoadFromStreamWithHeader(stored);
    EXPECT_EQ(skin.Package(), zlib);

    // A newer header version leaves the package empty without an error.
    std::vector<uint8_t> newer = stored.Data();
    // Byte 0 is the low byte of the header version, so this sets the version to 4.
    newer[0] = 4;
    TMemoryStream newerStream(newer);
    skin.LoadFromStreamWithHeader(newerStream);
    EXPECT_TRUE(skin.IsEmpty());

    // A length beyond the bytes that follow is refused before any copy.
    std::vector<uint8_t> lying = stored.Data();
    // Bytes 4 to 7 hold the length, here 0x7FFFFFFF (2147483647 bytes), far more than the stream
    // holds.
    lying[4] = 0xFF, lying[5] = 0xFF, lying[6] = 0xFF, lying[7] = 0x7F;
    TMemoryStream lyingStream(lying);
    EXPECT_THROW(skin.LoadFromStreamWithHeader(lyingStream), EReadError);

    // A ".skn" file is byte for byte the stored form.
    const std::string path = ::testing::TempDir() + "/stored_rules.skn";
    stored.SaveToFile(path);
    skin.LoadFromCompressedFile(path);
    EXPECT_EQ(skin.Package(), zlib);
    TMemoryStream again;
    skin.SaveToStreamWithHeader(again);
    // Saving again must reproduce the file's bytes, so reading and writing the stored form lose
    // nothing.
    EXPECT_EQ(again.Data(), ReadFileBytes(path));
}

TEST(SkinPackage, AbsentPicturesAreFlagBytesOnly)
{
    test::PackageParts parts;
    parts.picture = test::MakePicture(4, 4, 9);
    parts.description = "[VERSION]\r\n";
    const std::vector<uint8_t> body = MakeBody(parts);
    // This is the size of the BMP that MakeBody wrote after the main picture's flag.
    const size_t bmpSize = WriteBmp(*parts.picture).size();
    // version, flag 0 + BMP, flag 1, flag 1, N = 0, text.
    ASSERT_EQ(body.size(), 4 + 1 + bmpSize + 1 + 1 + 4 + parts.description.size());
    // Offset 4 + 1 + bmpSize is the inactive picture's flag and the next byte is the mask's flag.
    // Both read 1, meaning absent.
    EXPECT_EQ(body[4 + 1 + bmpSize], 1);
    EXPECT_EQ(body[4 + 1 + bmpSize + 1], 1);
    TzpSkinPackageBody read = ReadSkinPackageBody(body, "t");
    EXPECT_TRUE(read.picture);
    EXPECT_FALSE(read.inactivePicture);
    EXPECT_FALSE(read.maskPicture);
    EXPECT_TRUE(read.activePictures.empty());
    EXPECT_EQ(read.description, parts.description);
}

TEST(SkinPackage, Version2BodyLoadsTheSameSkin)
{
    test::PackageParts v3 = SampleParts();
    test::PackageParts v2 = v3;
    v2.bodyVersion = 2;
    // The two extra pictures sit after the mask and before the active count. The reader must step
    // over them for the two skins to match.
    v2.version2Extras = {test::MakePicture(5, 5, 40), test::MakePicture(3, 7, 41)};
    TzpSkin a = ReadSkinPackage(MakePackage(v3), "v3");
    TzpSkin b = ReadSkinPackage(MakePackage(v2), "v2");
    EXPECT_EQ(a.Picture, b.Picture);
    EXPECT_EQ(a.MaskPicture, b.MaskPicture);
    ASSERT_EQ(b.ActivePictures.size(), 3u);
    for (size_t i = 0; i < 3; ++i)
        EXPECT_EQ(*a.ActivePictures[i], *b.ActivePictures[i]);
    EXPECT_EQ(b.SkinControls.size(), a.SkinControls.size());
    // The skin keeps its body version even though its pictures and controls match the version 3
    // skin.
    EXPECT_EQ(b.BodyVersion, 2);
}

TEST(SkinPackage, PicturesDecodeInBodyOrder)
{
    TzpSkin skin = ReadSkinPackage(MakePackage(SampleParts()), "sample");
    EXPECT_EQ(skin.Picture.Width(), 60);
    EXPECT_EQ(skin.Picture.GetPixel(3, 5), RGB(1, 6, 4)); // (B, G, R) = (x + 1, y + 1, 1)
    EXPECT_TRUE(skin.InactivePicture.IsEmpty());
    EXPECT_EQ(skin.MaskPicture.Format(), PixelFormat::Mono1);
    ASSERT_EQ(skin.ActivePictures.size(), 3u);
    // Index 1 is the 24 by 12 picture of SampleParts, so the active pictures keep their body
    // order.
    EXPECT_EQ(skin.ActivePictures[1]->Width(), 24);
    EXPECT_EQ(skin.ActivePictures[1]->Height(), 12);
}

TEST(SkinPackage, DamagedInputRaisesClearErrors)
{
    // Every case is read under the name "pkg", and each error message must contain both the case's
    // fragment and that name.
    const std::vector<uint8_t> good = MakePackage(SampleParts());
    struct Case {
        const char* name;
        std::vector<uint8_t> zlib;
        const char* fragment;
    };
    std::vector<Case> cases;
    {
        std::vector<uint8_t> z = good;
        // Half the stream leaves the inflater short of data.
        z.resize(z.size() / 2);
        cases.push_back({"truncated stream", z, "ends too early"});
    }
    {
        std::vector<uint8_t> z = good;
        // Flipping two bytes in the middle damages the deflate data. For this case only the name
        // is checked, not the wording.
        z[z.size() / 2] ^= 0x55;
        z[z.size() / 2 + 1] ^= 0xAA;
        cases.push_back({"corrupted stream", z, "pkg"});
    }
    {
        std::vector<uint8_t> z = good;
        // zlib ends with a four-byte Adler-32 checksum of the inflated data, so changing its last
        // byte makes the check fail after all the data has inflated.
        z.back() ^= 0x01; // the closing checksum
        cases.push_back({"wrong checksum", z, "incorrect data check"});
    }
    {
        std::vector<uint8_t> z = good;
        // A zlib header read as a 16-bit number must be a multiple of 31, and flipping the low bit
        // of the second byte breaks that.
        z[1] ^= 0x01;
        cases.push_back({"wrong header", z, "incorrect header check"});
    }
    {
        std::vector<uint8_t> z = good;
        // With two of the four checksum bytes left, the stream reports ending early rather than a
        // wrong check.
        z.resize(z.size() - 2); // the stream is whole, its checksum is not
        cases.push_back({"cut checksum", z, "ends too early"});
    }
    {
        test::PackageParts p = SampleParts();
        // Version 4 is newer than the 3 that MakeBody writes by default, and the message must name
        // it.
        p.bodyVersion = 4;
        cases.push_back({"body version 4", MakePackage(p), "body version 4"});
    }
    {
        // Version 3, three flag bytes of 1 so that no picture is present, then an active count of
        // 0x7FFFFFFF with nothing after it. No remaining bytes could hold that many pictures.
        std::vector<uint8_t> body = {3, 0, 0, 0, 1, 1, 1, 0xFF, 0xFF, 0xFF, 0x7F};
        cases.push_back({"absurd picture count", DeflateSkinPackage(body), "active pictures cannot fit"});
    }
    {
        // Version 3, flag 0 for the main picture, then only the two BMP signature letters.
        std::vector<uint8_t> body = {3, 0, 0, 0, 0, 'B', 'M'};
        cases.push_back({"truncated picture", DeflateSkinPackage(body), "pkg"});
    }
    {
        // Only two of the four version bytes.
        std::vector<uint8_t> body = {3, 0};
        cases.push_back({"truncated version", DeflateSkinPackage(body), "ends too early"});
    }
    // ADD_FAILURE records a case that read without any error, and the loop goes on to the other
    // cases.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            ReadSkinPackage(c.zlib, "pkg");
            ADD_FAILURE() << "no error";
        } catch (const Exception& e) {
            EXPECT_NE(std::string(e.what()).find(c.fragment), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find("pkg"), std::string::npos) << e.what();
        }
    }
}

TEST(SkinPackage, InflatedSizeIsBounded)
{
    // 8 MB of zeros compresses to a few KB; refusing it must not take the 8 MB.
    std::vector<uint8_t> zeros(8 << 20, 0);
    // Zeros compress to a small stream, so only the size limit passed to InflateSkinPackage can
    // stop the inflation.
    const std::vector<uint8_t> bomb = DeflateSkinPackage(zeros);
    // The third argument is the largest inflated size allowed. A limit of 1 << 20 bytes is below
    // the 8 << 20 bytes of zeros and is refused, while a limit exactly equal to the size is
    // accepted.
    EXPECT_THROW(InflateSkinPackage(bomb, "bomb", 1 << 20), EZDecompressionError);
    EXPECT_EQ(InflateSkinPackage(bomb, "bomb", 8 << 20).size(), zeros.size());
}

// Writes the sample skin as a description file with its pictures beside it.
std::string WriteSampleSkinFolder(const std::string& name)
{
    // Each caller passes its own folder name because PackerBuildsTheSameSkin deletes a picture
    // from its folder.
    const std::string dir = ::testing::TempDir() + "/" + name;
    std::filesystem::create_directories(dir);
    const test::PackageParts parts = SampleParts();
    auto save = [&](const std::string& file, const BmpImage& image) {
        TMemoryStream s;
        WriteBmp(image, s);
        s.SaveToFile(dir + "/" + file);
    };
    save("main.bmp", *parts.picture);
    save("mask.bmp", *parts.mask);
    save("buttons.bmp", parts.active[0]);
    save("controls.bmp", parts.active[1]);
    save("alpha.bmp", parts.active[2]);
    // Binary mode keeps the description's CR LF line ends as written.
    std::ofstream(dir + "/skin.ini", std::ios::binary) << parts.description;
    return dir;
}

TEST(SkinPackage, PackerBuildsTheSameSkin)
{
    const std::string dir = WriteSampleSkinFolder("packer");
    TzpCompressedStoredSkin stored(nullptr);
    stored.LoadFromDescriptionFile(dir + "/skin.ini");
    ASSERT_FALSE(stored.IsEmpty());
    // The packer compresses at the best level, just as DeflateSkinPackage does.
    EXPECT_EQ(stored.Package()[1], 0xDA);
    TzpSkin packed = ReadSkinPackage(stored.Package(), "packed");
    TzpSkin made = ReadSkinPackage(MakePackage(SampleParts()), "made");
    EXPECT_EQ(packed.Picture, made.Picture);
    EXPECT_EQ(packed.MaskPicture, made.MaskPicture);
    ASSERT_EQ(packed.ActivePictures.size(), 3u);
    EXPECT_EQ(*packed.ActivePictures[2], *made.ActivePictures[2]);
    EXPECT_EQ(packed.SkinObjects.size(), made.SkinObjects.size());
    EXPECT_EQ(packed.FormInfo.maskrectarea, made.FormInfo.maskrectarea);

    // A description without its five sections leaves the package as it was.
    const std::vector<uint8_t> before = stored.Package();
    // Written with only two section headers, fewer than the five the packer needs.
    std::ofstream(dir + "/partial.ini") << "[VERSION]\n[PICTURES]\n";
    stored.LoadFromDescriptionFile(dir + "/partial.ini");
    EXPECT_EQ(stored.Package(), before);

    // A missing picture raises and leaves the package empty.
    std::filesystem::remove(dir + "/controls.bmp");
    EXPECT_THROW(stored.LoadFromDescriptionFile(dir + "/skin.ini"), EFOpenError);
    EXPECT_TRUE(stored.IsEmpty());
}

// The fuzz targets' seeds are meant to reach deep into the readers: each must load whole, with
// the description kind it was written for, or the fuzzer starts from error paths only.
TEST(SkinPackage, FuzzSeedsLoad)
{
    // Every file in the corpus folder counts as a seed, and any file that fails to load fails the
    // test.
    const std::filesystem::path folder = std::filesystem::path(ZP_SOURCE_DIR) / "fuzz/corpus/skin_package";
    int seeds = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        SCOPED_TRACE(entry.path().filename().string());
        std::ifstream in(entry.path(), std::ios::binary);
        const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
        TzpSkin skin;
        ASSERT_NO_THROW(skin = ReadSkinPackage(bytes, entry.path().string()));
        EXPECT_FALSE(skin.Picture.IsEmpty());
        const std::string name = entry.path().stem().string();
        // The file name's prefix states which kind of description the seed was written for, and
        // such a seed must yield exactly one of that kind.
        if (name.starts_with("control_")) {
            EXPECT_EQ(skin.SkinControls.size(), 1u);
        } else if (name.starts_with("object_")) {
            EXPECT_EQ(skin.SkinObjects.size(), 1u);
        }
        ++seeds;
    }
    // Requiring at least 40 seeds means an emptied or moved corpus folder fails instead of passing
    // with nothing checked.
    EXPECT_GE(seeds, 40);
}

TEST(SkinPackage, FileNameSettersLoadOnlyAtDesignTime)
{
    const std::string dir = WriteSampleSkinFolder("setters");
    TComponent owner(nullptr);
    auto* stored = new TzpCompressedStoredSkin(&owner);
    // While the owner is not in design mode, SetFileName only records the name.
    stored->SetFileName(dir + "/skin.ini");
    EXPECT_TRUE(stored->IsEmpty()); // run time: only the string
    EXPECT_EQ(stored->FileName(), dir + "/skin.ini");
    owner.SetDesigning(true);
    // In design mode the same call loads the description and keeps only the file name, without its
    // folder.
    stored->SetFileName(dir + "/skin.ini");
    EXPECT_FALSE(stored->IsEmpty());
    EXPECT_EQ(stored->FileName(), "skin.ini");
}

} // namespace
} // namespace zp
