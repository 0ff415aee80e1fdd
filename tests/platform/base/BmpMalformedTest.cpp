// Every file of tests/malformed/bmp is damaged in one way (make_corpus.py there says how); the
// reader must refuse each with EInvalidGraphic and a message that names the file, through both
// entry points, and never crash or throw anything else.

#include "platform/base/Bmp.h"
#include "platform/base/Exceptions.h"
#include "platform/base/Stream.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>

using namespace zp;

namespace {

std::vector<std::filesystem::path> CorpusFiles()
{
    std::vector<std::filesystem::path> out;
    for (const auto& entry : std::filesystem::directory_iterator(ZP_SOURCE_DIR "/tests/malformed/bmp"))
        if (entry.path().extension() == ".bmp")
            out.push_back(entry.path());
    std::sort(out.begin(), out.end());
    return out;
}

// The problem named for a few of the files, so that a check cannot quietly catch the wrong fault.
const std::map<std::string, std::string> kExpectedProblem = {
    {"bad_magic.bmp", "bad signature"},
    {"empty.bmp", "truncated file header"},
    {"colour_table_overrun.bmp", "colour table runs past the pixel data"},
    {"colour_table_past_end.bmp", "colour table runs past the end"},
    {"clrused_too_large.bmp", "colour table of 17 entries is too large for 4 bits per pixel"},
    {"offset_inside_headers.bmp", "lies inside the headers"},
    {"offset_past_end.bmp", "lies past the end"},
    {"huge_dimensions.bmp", "dimensions 100000 x 100000 are too large"},
    {"huge_pixel_count.bmp", "dimensions 32768 x 32768 are too large"},
    {"zero_height.bmp", "invalid height 0"},
    {"negative_width.bmp", "invalid width -5"},
    {"file_size_too_small.bmp", "file size field 20 is smaller"},
    {"file_size_past_end.bmp", "runs past the end of the data"},
    {"pixel_data_truncated.bmp", "pixel data truncated"},
    {"rle8.bmp", "run-length compressed bitmaps are not supported"},
    {"bit_depth_7.bmp", "unsupported bit depth 7"},
    {"image_size_too_small.bmp", "image size field 4 is smaller"},
};

} // namespace

TEST(BmpMalformed, EveryCorpusFileRaisesInvalidGraphic)
{
    std::vector<std::filesystem::path> files = CorpusFiles();
    ASSERT_FALSE(files.empty()) << "corpus folder not found";
    for (const auto& path : files) {
        std::string name = path.filename().string();
        SCOPED_TRACE(name);
        std::vector<uint8_t> bytes = ReadFileBytes(path.string());
        std::string message;
        try {
            ReadBmp(bytes, name);
            ADD_FAILURE() << "accepted";
        } catch (const EInvalidGraphic& e) {
            message = e.what();
        } catch (const std::exception& e) {
            ADD_FAILURE() << "wrong exception: " << e.what();
        }
        EXPECT_EQ(message.rfind(name + ": ", 0), 0u) << message;
        if (auto it = kExpectedProblem.find(name); it != kExpectedProblem.end()) {
            EXPECT_NE(message.find(it->second), std::string::npos) << message;
        }

        // The same inside a stream, behind other data, as a picture sits in a package.
        TMemoryStream s;
        s.WriteBuffer("pkg", 3);
        s.WriteBuffer(bytes);
        s.SetPosition(3);
        try {
            ReadBmp(s, name);
            ADD_FAILURE() << "stream reader accepted";
        } catch (const EInvalidGraphic& e) {
            EXPECT_EQ(std::string(e.what()), message) << "both readers name the same problem";
        } catch (const std::exception& e) {
            ADD_FAILURE() << "wrong exception from the stream reader: " << e.what();
        }
    }
}
