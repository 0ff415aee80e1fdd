// The clipboard on a real X server, against xclip as the other program: text we set is read by
// it, text it sets is read by us, UTF-8 and large texts whole.

#include "XclipProcess.h"

namespace zp::test {
namespace {

class X11ClipboardTest : public X11Test {
protected:
    void SetUp() override
    {
        X11Test::SetUp();
        if (!HaveXclip())
            GTEST_SKIP() << "xclip is not installed";
    }
    std::string ReadWithXclip()
    {
        return XclipGet([this](const std::function<bool()>& done) { return PumpUntil(done, 8000); });
    }
};

// Sizes below one request, and far above it (sent in INCR steps).
TEST_F(X11ClipboardTest, TextSetByUsIsReadByAnotherProgram)
{
    std::string big;
    for (int i = 0; big.size() < 3'000'000; ++i)
        big += "line " + std::to_string(i) + " \xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80\n";
    for (const std::string& text :
        {std::string("plain"), std::string("Gr\xC3\xBC\xC3\x9F\x65 \xE2\x82\xAC \xF0\x9F\x98\x80"), big}) {
        ASSERT_TRUE(SetClipboardText(text));
        EXPECT_TRUE(IsClipboardFormatAvailable(CF_UNICODETEXT));
        const std::string read = ReadWithXclip();
        EXPECT_EQ(read.size(), text.size());
        EXPECT_TRUE(read == text);
        // While we own it the text is answered from the process.
        EXPECT_EQ(GetClipboardText(), text);
    }
}

TEST_F(X11ClipboardTest, TextSetByAnotherProgramIsReadByUs)
{
    std::string big(1'500'000, 'x');
    for (size_t i = 0; i < big.size(); i += 1000)
        big.replace(i, 3, "\xE2\x82\xAC");
    for (const std::string& text : {std::string("from xclip \xC3\xA9\xF0\x9F\x98\x80"), big}) {
        XclipSet(text);
        // xclip takes the selection from its background process, a moment after it returns.
        std::string read;
        PumpUntil([&] { return (read = GetClipboardText()) == text; }, 5000);
        EXPECT_EQ(read.size(), text.size());
        EXPECT_TRUE(read == text);
    }
    // Another program took the selection from us: our own text is gone.
    SetClipboardText("ours");
    XclipSet("theirs");
    EXPECT_TRUE(PumpUntil([] { return GetClipboardText() == "theirs"; }, 5000));
}

} // namespace
} // namespace zp::test
