/*
 * Checks the text helpers the rest of the code relies on. These are integer parsing with strict
 * rejection, number formatting, ASCII-only trimming and letter case, 1-based searching,
 * replacement flags, path splitting, and conversion between the 8-bit Western code page and UTF-8.
 * Each test calls the free functions directly and compares exact results, down to error messages.
 */
#include "platform/base/Strings.h"
#include "platform/base/CodePage.h"
#include "platform/base/Exceptions.h"
#include "platform/base/Paths.h"

#include <gtest/gtest.h>

using namespace zp;

TEST(Strings, StrToIntAcceptsDecimalAndHex)
{
    struct Case {
        const char* text;
        int32_t value;
    } cases[] = {
        {"0", 0},
        {"42", 42},
        {"+7", 7},
        {"-16777201", -16777201},
        {"  12", 12}, // leading blanks are skipped
        {"2147483647", INT32_MAX},
        {"-2147483648", INT32_MIN},
        {"007", 7},
        {"$1F", 31},
        {"0x1f", 31},
        {"0XFF", 255},
        {"-$10", -16},
        {"$FFFFFFFF", -1}, // hexadecimal wraps into the signed range
        {"$000000000001", 1},
    };
    // Each case goes through both TryStrToInt and StrToInt, so the two must agree on every
    // accepted form.
    for (const Case& c : cases) {
        int32_t v = 0;
        EXPECT_TRUE(TryStrToInt(c.text, v)) << c.text;
        EXPECT_EQ(v, c.value) << c.text;
        EXPECT_EQ(StrToInt(c.text), c.value) << c.text;
    }
}

TEST(Strings, StrToIntRefusesWhatIsNotAnInteger)
{
    // Refused are: a trailing blank, a sign or prefix without digits, decimals and exponents, one
    // past either end of the 32-bit range, and '$100000000', which needs 33 bits.
    const char* bad[] = {"", " ", "-", "+", "$", "0x", "12 ", "1.5", "1e3", "abc", "2147483648",
        "-2147483649", "$100000000", "99999999999999999999", "--1", "0x-1", "true"};
    for (const char* text : bad) {
        // StrToIntDef hands back the default instead of throwing.
        EXPECT_EQ(StrToIntDef(text, -99), -99) << text;
        try {
            StrToInt(text);
            ADD_FAILURE() << "accepted " << text;
        } catch (const EConvertError& e) {
            // The message quotes the input as given, so an empty input shows as ''.
            EXPECT_EQ(e.Message(), std::string("'") + text + "' is not a valid integer value");
        }
    }
    // INT64_MIN parses although its magnitude has no positive 64-bit counterpart; one above
    // INT64_MAX throws.
    EXPECT_EQ(StrToInt64("-9223372036854775808"), INT64_MIN);
    EXPECT_THROW(StrToInt64("9223372036854775808"), EConvertError);
}

TEST(Strings, NumbersToText)
{
    EXPECT_EQ(IntToStr(-12), "-12");
    EXPECT_EQ(IntToStr(INT64_MIN), "-9223372036854775808");
    // IntToHex pads with zeros up to the width but never cuts: 0x12345 needs five digits and gets
    // them though 2 was asked.
    EXPECT_EQ(IntToHex(255, 4), "00FF");
    EXPECT_EQ(IntToHex(0x12345, 2), "12345");
}

TEST(Strings, TrimAndCaseTouchOnlyAscii)
{
    // Control characters are trimmed along with blanks, from both ends; the blanks inside stay.
    EXPECT_EQ(Trim(" \t\r\n key = v \x01"), "key = v");
    EXPECT_EQ(TrimLeft("  a  "), "a  ");
    EXPECT_EQ(TrimRight("  a  "), "  a");
    EXPECT_EQ(Trim("   "), "");
    // "Größe": the UTF-8 bytes above 127 pass through unchanged.
    EXPECT_EQ(UpperCase("Gr\xC3\xB6\xC3\x9F"
                        "e"),
        "GR\xC3\xB6\xC3\x9F"
        "E");
    EXPECT_EQ(LowerCase("[FORMINFO]"), "[forminfo]");
    EXPECT_TRUE(SameText("StretchType", "STRETCHTYPE"));
    EXPECT_FALSE(SameText("abc", "abcd"));
    // Letter case is folded before comparing, so 'apple' sorts before 'Banana' although 'a'
    // follows 'B' in byte order.
    EXPECT_LT(CompareText("apple", "Banana"), 0);
    EXPECT_GT(CompareText("b", "A"), 0);
    EXPECT_EQ(CompareText("Tahoma", "tahoma"), 0);
    // When one text is a prefix of the other, the shorter sorts first.
    EXPECT_LT(CompareText("ab", "abc"), 0);
    EXPECT_GT(CompareStr("a", "B"), 0) << "byte order: lower-case letters sort after upper-case";
    EXPECT_TRUE(StartsText("TZP", "TzpSkinButton"));
    EXPECT_TRUE(EndsText(".BMP", "frame.bmp"));
    EXPECT_TRUE(ContainsText("fsBold,fsItalic", "FSITALIC"));
}

TEST(Strings, PosAndStringReplace)
{
    // Positions are 1-based with 0 for not found; '=' is the fourth byte of 'key=value'.
    EXPECT_EQ(Pos("=", "key=value"), 4u);
    EXPECT_EQ(Pos("x", "key=value"), 0u);
    // An empty search text is reported as not found.
    EXPECT_EQ(Pos("", "abc"), 0u);
    // The third argument is the 1-based start: from 3 the next 'a' in 'banana' is at 4, and a
    // start past the end finds nothing.
    EXPECT_EQ(Pos("a", "banana", 3), 4u);
    EXPECT_EQ(Pos("a", "banana", 7), 0u);

    // Flags of 0 replace only the first match.
    EXPECT_EQ(StringReplace("a-b-c", "-", "+", 0), "a+b-c");
    EXPECT_EQ(StringReplace("a-b-c", "-", "+", rfReplaceAll), "a+b+c");
    EXPECT_EQ(StringReplace("Tab TAB tab", "tab", "x", rfReplaceAll | rfIgnoreCase), "x x x");
    // Scanning resumes after each inserted text, so 'aaa' gives three 'aa' and the loop ends.
    EXPECT_EQ(StringReplace("aaa", "a", "aa", rfReplaceAll), "aaaaaa") << "replacements are not rescanned";
    // An empty pattern leaves the text untouched.
    EXPECT_EQ(StringReplace("abc", "", "x", rfReplaceAll), "abc");
}

TEST(Paths, SplitNames)
{
    EXPECT_EQ(ExtractFileName("/skins/blue/skin.ini"), "skin.ini");
    EXPECT_EQ(ExtractFilePath("/skins/blue/skin.ini"), "/skins/blue/");
    EXPECT_EQ(ExtractFilePath("skin.ini"), "");
    // A backslash also counts as a path delimiter.
    EXPECT_EQ(ExtractFileName("pictures\\frame.bmp"), "frame.bmp");
    // A dot in a folder name is no extension: the file part 'c' has none.
    EXPECT_EQ(ExtractFileExt("/a.b/c"), "");
    // Only the text from the last dot counts as the extension.
    EXPECT_EQ(ExtractFileExt("x.tar.gz"), ".gz");
    EXPECT_EQ(ChangeFileExt("/a/skin.ini", ".skn"), "/a/skin.skn");
    EXPECT_EQ(IncludeTrailingPathDelimiter("/a"), "/a/");
    EXPECT_EQ(IncludeTrailingPathDelimiter("/a/"), "/a/");
}

TEST(CodePage, WesternTextToUtf8AndBack)
{
    // "Müller – 5€" in the 8-bit code page: ü = FC, en dash = 96, euro = 80.
    std::string ansi = "M\xFCller \x96 5\x80";
    // ü, the en dash and the euro sign become 2, 3 and 3 UTF-8 bytes.
    std::string utf8 = AnsiToUtf8(ansi);
    EXPECT_EQ(utf8, "M\xC3\xBCller \xE2\x80\x93 5\xE2\x82\xAC");
    EXPECT_TRUE(IsValidUtf8(utf8));
    EXPECT_EQ(Utf8ToAnsi(utf8), ansi);
    // Every byte survives the round trip, the undefined ones included.
    std::string all;
    // All 256 byte values go both ways unchanged, the undefined ones included, so the conversion
    // loses no byte.
    for (int b = 0; b < 256; ++b)
        all += char(b);
    EXPECT_EQ(Utf8ToAnsi(AnsiToUtf8(all)), all);

    // A character outside the code page becomes a single '?', though it took three UTF-8 bytes.
    EXPECT_EQ(Utf8ToAnsi("\xE4\xB8\xAD!"), "?!") << "a character the code page lacks";
    // Each string breaks the UTF-8 rules, and whatever the conversion makes of it may hold only
    // '?' characters.
    const char* invalid[] = {"\xC3", "\x80", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xE2\x82"};
    for (const char* s : invalid) {
        EXPECT_FALSE(IsValidUtf8(s)) << testing::PrintToString(std::string(s));
        // find_first_not_of yields npos only when every output byte is '?', which an empty result
        // also satisfies.
        EXPECT_EQ(Utf8ToAnsi(s).find_first_not_of('?'), std::string::npos);
    }
}
