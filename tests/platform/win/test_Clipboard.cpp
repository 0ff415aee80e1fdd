// The clipboard on the headless screen: text kept in the process, the open/empty/set/close
// protocol, and both text formats naming the same UTF-8 text.

#include "WinTestSupport.h"

#include "platform/win/Clipboard.h"

namespace zp::test {
namespace {

using ClipboardTest = WinTest;

TEST_F(ClipboardTest, TextRoundTripsWholeInEitherFormat)
{
    EXPECT_FALSE(IsClipboardFormatAvailable(CF_TEXT));
    EXPECT_EQ(GetClipboardText(), "");
    std::string big(2'000'000, 'a');
    big += "\xE2\x82\xAC\xF0\x9F\x98\x80";
    big += std::string(1, '\0') + "after a zero byte";
    for (const std::string& text :
        {std::string("plain"), std::string("\xC3\xA9t\xC3\xA9 \xF0\x9F\x98\x80"), big}) {
        ASSERT_TRUE(SetClipboardText(text));
        EXPECT_TRUE(IsClipboardFormatAvailable(CF_TEXT));
        EXPECT_TRUE(IsClipboardFormatAvailable(CF_UNICODETEXT));
        EXPECT_TRUE(GetClipboardText() == text);
        ASSERT_TRUE(OpenClipboard(nullptr));
        EXPECT_TRUE(GetClipboardData(CF_TEXT) == text);
        EXPECT_FALSE(GetClipboardData(2).has_value()); // not a text format
        CloseClipboard();
    }
}

TEST_F(ClipboardTest, DataNeedsTheClipboardOpenAndEmptyingMakesTheOwner)
{
    auto w = Make(WS_POPUP, TRect(0, 0, 10, 10));
    EXPECT_FALSE(SetClipboardData(CF_TEXT, "x")); // not open
    EXPECT_FALSE(GetClipboardData(CF_TEXT).has_value());
    EXPECT_FALSE(EmptyClipboard());
    EXPECT_FALSE(CloseClipboard());

    ASSERT_TRUE(OpenClipboard(w.hwnd));
    EXPECT_FALSE(OpenClipboard(nullptr)); // already open
    EXPECT_FALSE(SetClipboardText("refused while open elsewhere"));
    EXPECT_TRUE(EmptyClipboard());
    EXPECT_EQ(GetClipboardOwner(), w.hwnd);
    EXPECT_FALSE(IsClipboardFormatAvailable(CF_TEXT));
    EXPECT_FALSE(SetClipboardData(7, "not text"));
    EXPECT_TRUE(SetClipboardData(CF_UNICODETEXT, "owned"));
    EXPECT_TRUE(CloseClipboard());
    EXPECT_EQ(GetClipboardText(), "owned");

    DestroyWindow(w.hwnd);
    EXPECT_EQ(GetClipboardOwner(), nullptr);
    EXPECT_EQ(GetClipboardText(), "owned"); // the text outlives its owner
}

} // namespace
} // namespace zp::test
