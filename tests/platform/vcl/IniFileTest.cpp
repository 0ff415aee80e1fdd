// In-memory ini text as skin descriptions use it.

#include "platform/vcl/IniFile.h"
#include "platform/base/StringList.h"

#include <gtest/gtest.h>

using namespace zp;

namespace {

// The lines end in CR LF. There is a key before any section, padded names and values, a comment, a
// blank line, a line with no '=', a key that repeats, and a second header that differs from
// FormInfo only in case and spaces.
const char* const kText = "preamble=ignored\r\n"
                          "[VERSION]\r\n"
                          "  skinname = Blue Steel  \r\n"
                          "; a comment=1\r\n"
                          "\r\n"
                          "ver=1\r\n"
                          "[FormInfo]\r\n"
                          "clientrect=4,24,100,80\r\n"
                          "LeftStretch=1\r\n"
                          "topstretch=2\r\n"
                          "morphing=true\r\n"
                          "lonely line\r\n"
                          "empty=\r\n"
                          "dup=first\r\n"
                          "dup=second\r\n"
                          "hex=$10\r\n"
                          "[ forminfo ]\r\n"
                          "later=yes\r\n"
                          "dup=third\r\n";

} // namespace

TEST(MemIniFile, ReadsAsDescriptionsExpect)
{
    TMemIniFile ini;
    ini.SetText(kText);
    // Each case gives a section, a key and the expected value; "?" is the fallback ReadString
    // returns when nothing is found.
    struct Case {
        const char *section, *key, *expected;
    } cases[] = {
        {"version", "SKINNAME", "Blue Steel"}, // names without letter case, values trimmed
        {"VERSION", "ver", "1"},
        {"FORMINFO", "clientrect", "4,24,100,80"},
        {"forminfo", "dup", "first"}, // the first of equal keys
        {"forminfo", "later", "yes"}, // a repeated section joins the first
        {"forminfo", "empty", ""},
        {"forminfo", "lonely line", "?"}, // a line without "=" is never found
        {"forminfo", "preamble", "?"},
        {"VERSION", "; a comment", "?"},
        {"nosection", "x", "?"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.section) + "/" + c.key);
        EXPECT_EQ(ini.ReadString(c.section, c.key, "?"), c.expected);
    }
    // A key with an empty value still exists, but a line without '=' is not a key.
    EXPECT_TRUE(ini.ValueExists("forminfo", "EMPTY"));
    EXPECT_FALSE(ini.ValueExists("forminfo", "lonely line"));
    // A value starting with $ is read as hex, so $10 is 16.
    EXPECT_EQ(ini.ReadInteger("forminfo", "hex", 0), 16);
    EXPECT_EQ(ini.ReadInteger("forminfo", "morphing", -1), -1); // not a number: the fallback
    EXPECT_TRUE(ini.ReadBool("forminfo", "leftstretch", false));
    EXPECT_FALSE(ini.ReadBool("forminfo", "topstretch", false)); // only exactly 1 is true
    EXPECT_FALSE(ini.ReadBool("forminfo", "morphing", false));
    EXPECT_TRUE(ini.SectionExists("Version"));

    TStringList keys;
    ini.ReadSection("forminfo", keys);
    // The keys keep their first spelling and file order; dup appears once, and later, from the
    // second FormInfo header, comes last.
    EXPECT_EQ(keys.CommaText(), "clientrect,LeftStretch,topstretch,morphing,empty,dup,hex,later");
    TStringList sections;
    ini.ReadSections(sections);
    // Sections keep the spelling of their first header, and the key before any header makes no
    // section.
    EXPECT_EQ(sections.CommaText(), "VERSION,FormInfo");
    TStringList values;
    ini.ReadSectionValues("version", values);
    // VERSION holds only skinname and ver; the comment line and the blank line are not counted.
    EXPECT_EQ(values.Count(), 2);
    EXPECT_EQ(values[0], "skinname=Blue Steel");
}

TEST(MemIniFile, WritesEraseAndRoundTrip)
{
    TMemIniFile ini;
    ini.SetText(kText);
    // WriteString changes the first of the equal keys, the one ReadString finds.
    ini.WriteString("FORMINFO", "DUP", "changed");
    EXPECT_EQ(ini.ReadString("forminfo", "dup", ""), "changed");
    ini.DeleteKey("forminfo", "dup");
    // DeleteKey removes only that first entry, so the next dup in order, "second", is found next.
    EXPECT_EQ(ini.ReadString("forminfo", "dup", ""), "second"); // the next one comes forward
    ini.WriteInteger("button", "skinrect", -5);
    // Writing to a missing section creates it, and WriteBool true is stored as "1".
    ini.WriteBool("button", "morphing", true);
    EXPECT_EQ(ini.ReadString("Button", "skinrect", ""), "-5");
    EXPECT_EQ(ini.ReadString("Button", "morphing", ""), "1");
    ini.EraseSection("version");
    EXPECT_FALSE(ini.SectionExists("VERSION"));
    EXPECT_EQ(ini.ReadString("VERSION", "ver", "gone"), "gone");

    TStringList text;
    // Writing out and reading back must give the same lines. With VERSION erased, the first line
    // is [FormInfo], and the line without '=' is kept.
    ini.GetStrings(text);
    TMemIniFile again;
    again.SetStrings(text);
    TStringList text2;
    again.GetStrings(text2);
    EXPECT_TRUE(text.Equals(text2));
    EXPECT_EQ(text[0], "[FormInfo]");
    EXPECT_NE(text.IndexOf("lonely line"), -1);
}
