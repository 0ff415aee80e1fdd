// The value formats of the description text.

#include "skin/SkinValues.h"
#include "platform/base/Exceptions.h"

#include <gtest/gtest.h>

namespace zp {
namespace {

TEST(SkinValues, RectanglesKeepOnlyDigits)
{
    // Coordinates are never negative: a minus sign is dropped, as is any other non-digit.
    EXPECT_EQ(ParseSkinRect("-3,4,10,20"), TRect(3, 4, 10, 20));
    // Spaces and letters inside a field are dropped as well: "3a" reads as 3 and "4px" as 4.
    EXPECT_EQ(ParseSkinRect(" 1 , 2 ,3a,4px"), TRect(1, 2, 3, 4));
    EXPECT_EQ(ParseSkinPoint("-5,7"), TPoint(5, 7));
    // A fifth field is not part of a valid value and is ignored.
    EXPECT_EQ(ParseSkinRect("1,2,3,4,5"), TRect(1, 2, 3, 4));
}

TEST(SkinValues, MalformedPointsAndRectanglesRaiseConversionErrors)
{
    // Each case states whether the text is read as a rectangle or a point, and gives the exact
    // message. A field that is missing, or empty once its non-digits are dropped, is quoted as ''.
    // For example, "1,2,3" lacks a fourth field and "a,b" loses every character. A number beyond
    // 32 bits, such as 99999999999, is quoted in full.
    struct Case {
        const char* text;
        bool rect;
        const char* message;
    } cases[] = {
        {"", true, "'' is not a valid integer value"},
        {"1,2,3", true, "'' is not a valid integer value"},
        {"1,,3,4", true, "'' is not a valid integer value"},
        {"a,b", false, "'' is not a valid integer value"},
        {"99999999999,1", false, "'99999999999' is not a valid integer value"},
        {"7", false, "'' is not a valid integer value"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            if (c.rect)
                ParseSkinRect(c.text);
            else
                ParseSkinPoint(c.text);
            ADD_FAILURE() << "no error";
        } catch (const EConvertError& e) {
            // The message is compared whole, so its wording is part of what this test fixes.
            EXPECT_STREQ(e.what(), c.message);
        }
    }
}

TEST(SkinValues, IntegersBooleansAndKeywords)
{
    EXPECT_EQ(ParseSkinInteger("-16777201", 0), -16777201);
    // Both the $ prefix and the 0x prefix read as hexadecimal, so 10 in either form is 16.
    EXPECT_EQ(ParseSkinInteger("$10", 0), 16);
    EXPECT_EQ(ParseSkinInteger("0x10", 0), 16);
    // Text that is not wholly a number, like empty text, gives back the fallback passed as the
    // second argument.
    EXPECT_EQ(ParseSkinInteger("12a", 7), 7);
    EXPECT_EQ(ParseSkinInteger("", 7), 7);
    // Only the integer 1 is true.
    EXPECT_TRUE(ParseSkinBoolean("1"));
    EXPECT_FALSE(ParseSkinBoolean("true"));
    EXPECT_FALSE(ParseSkinBoolean("2"));
    // Keywords are matched with letter case; unknown ones take the format's fallback.
    EXPECT_EQ(ParseSkinStretchType("stfull"), zpstFull);
    // Upper-case "STFULL" is unknown, so the stretch type's fallback, zpstHorz, comes back. Each
    // keyword format has its own fallback, as the lines below show.
    EXPECT_EQ(ParseSkinStretchType("STFULL"), zpstHorz);
    EXPECT_EQ(ParseSkinStretchType("stvert"), zpstVert);
    EXPECT_EQ(ParseSkinAlignment("tacenter"), zptaCenter);
    EXPECT_EQ(ParseSkinAlignment("taleftjustify"), zptaLeftJustify);
    EXPECT_EQ(ParseSkinAlignment("Tacenter"), zptaRightJustify);
    EXPECT_EQ(ParseSkinMorphKind("mkpush"), zpmkPush);
    EXPECT_EQ(ParseSkinMorphKind("push"), zpmkDefault);
    EXPECT_EQ(ParseSkinInactiveEffect("ieinvert"), zpieInvert);
    EXPECT_EQ(ParseSkinInactiveEffect(""), zpieGrayscale);
    EXPECT_EQ(ParseSkinCommand("cmrollup"), zpcmRollUp);
    EXPECT_EQ(ParseSkinCommand("close"), zpcmMinimizeToTray);
    // Styles are found anywhere in the text.
    EXPECT_EQ(ParseSkinFontStyle("[fsunderline fsbold]"), (TzpFontStyles {zpfsBold, zpfsUnderline}));
    // Style names are matched with letter case too, so "FSBOLD" gives the empty set.
    EXPECT_EQ(ParseSkinFontStyle("FSBOLD"), TzpFontStyles {});
}

TEST(SkinValues, WrittenFormsReadBack)
{
    const TzpFontStyles styles {zpfsStrikeOut, zpfsItalic};
    // The text lists styles in a fixed order, not the order the set was built in, separated by
    // commas without spaces.
    EXPECT_EQ(SkinFontStyleText(styles), "fsitalic,fsstrikeout");
    EXPECT_EQ(ParseSkinFontStyle(SkinFontStyleText(styles)), styles);
    EXPECT_EQ(SkinFontStyleText({}), "");
    EXPECT_EQ(SkinRectText({1, 2, 3, 4}), "1,2,3,4");
    // Each loop runs from 0 through the last value of its enumeration, so every value must read
    // back from its written keyword.
    for (int i = 0; i <= zpcmMinimizeToTray; ++i)
        EXPECT_EQ(ParseSkinCommand(SkinCommandText(TzpStdCommand(i))), TzpStdCommand(i));
    for (int i = 0; i <= zpmkPush; ++i)
        EXPECT_EQ(ParseSkinMorphKind(SkinMorphKindText(TzpMorphKind(i))), TzpMorphKind(i));
    for (int i = 0; i <= zpieInvert; ++i)
        EXPECT_EQ(
            ParseSkinInactiveEffect(SkinInactiveEffectText(TzpInactiveEffect(i))), TzpInactiveEffect(i));
    for (auto a : {zptaLeftJustify, zptaRightJustify, zptaCenter})
        EXPECT_EQ(ParseSkinAlignment(SkinAlignmentText(a)), a);
    for (auto s : {zpstFull, zpstHorz, zpstVert})
        EXPECT_EQ(ParseSkinStretchType(SkinStretchTypeText(s)), s);
}

} // namespace
} // namespace zp
