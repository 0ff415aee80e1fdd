/*
 * Exercises TStringList through its public calls. It covers splitting text at CR, LF and CR LF,
 * and joining with a chosen break. It also covers name=value lookups, case rules, sorted insertion
 * under each duplicate rule, objects tied to lines, index errors, batching of change notices,
 * comma and delimited text, and UTF-8 loading and saving through streams and files. Each test
 * builds its own list, and the helper Lines copies a list into a vector so a whole list compares
 * in one expectation. File tests use a TempDir whose folder is removed when it goes out of scope.
 */
#include "platform/base/StringList.h"
#include "platform/base/Exceptions.h"
#include "platform/base/Stream.h"
#include "tests/platform/base/TempDir.h"

#include <gtest/gtest.h>

using namespace zp;

namespace {

// Copies the lines by index through Count and operator[], so a list can be compared with a V
// literal in one EXPECT_EQ and printed in full on failure.
std::vector<std::string> Lines(const TStrings& s)
{
    std::vector<std::string> out;
    for (int i = 0; i < s.Count(); ++i)
        out.push_back(s[i]);
    return out;
}

using V = std::vector<std::string>;

} // namespace

TEST(StringList, TextSplitsAtEveryKindOfLineBreak)
{
    // Each case pairs raw text with the lines SetText must produce; the empty input gives no lines
    // at all, not one empty line.
    struct Case {
        const char* text;
        V lines;
    } cases[] = {
        {"", {}}, {"a", {"a"}}, {"a\r\n", {"a"}}, // a break at the end adds no empty line
        {"a\r\nb\r\n", {"a", "b"}}, {"a\nb", {"a", "b"}}, {"a\rb", {"a", "b"}}, {"a\n\nb", {"a", "", "b"}},
        {"a\r\rb", {"a", "", "b"}}, {"a\n\r\nb", {"a", "", "b"}}, // LF then CR LF: two breaks
        {"\r\n", {""}}, {"\n\n", {"", ""}},
        {"  x = 1 \t\r\n", {"  x = 1 \t"}}, // lines are kept byte for byte
    };
    // A fresh list per case keeps lines of an earlier case from leaking into the next.
    for (const Case& c : cases) {
        TStringList s;
        s.SetText(c.text);
        // The input is printed as a quoted string on failure, so the CR and LF bytes show as
        // escapes instead of breaking the output.
        EXPECT_EQ(Lines(s), c.lines) << testing::PrintToString(std::string(c.text));
    }
}

TEST(StringList, TextJoinsWithCrLfAndRoundTrips)
{
    TStringList s;
    s.SetText("[VERSION]\nver=1\n\n;comment\nlast");
    // Every line, the last included, ends with CR LF by default, so the bare last line of the
    // input gains a break too.
    EXPECT_EQ(s.Text(), "[VERSION]\r\nver=1\r\n\r\n;comment\r\nlast\r\n");
    TStringList t;
    // Feeding Text back through SetText must give the same lines, because the trailing break adds
    // no empty line.
    t.SetText(s.Text());
    EXPECT_TRUE(t.Equals(s));

    // Both settings change only how Text joins: with LF and no trailing break, the exact input
    // comes back.
    s.SetLineBreak("\n");
    s.SetTrailingLineBreak(false);
    EXPECT_EQ(s.Text(), "[VERSION]\nver=1\n\n;comment\nlast");
    // An empty list joins to an empty string, not a lone break.
    EXPECT_EQ(TStringList().Text(), "");
}

TEST(StringList, NameValuePairs)
{
    TStringList s;
    // Six lines: a plain pair, a line without '=', a value that holds '=', an empty name, an empty
    // value, and a value wrapped in blanks.
    s.SetText("MI_CLOSECAPTION=&Close\nnovalue\nA=1=2\n=orphan\nempty=\nB= spaced ");
    EXPECT_EQ(s.Names(0), "MI_CLOSECAPTION");
    EXPECT_EQ(s.ValueFromIndex(0), "&Close");
    EXPECT_EQ(s.Names(1), "") << "a line without '=' has no name";
    EXPECT_EQ(s.ValueFromIndex(1), "");
    EXPECT_EQ(s.Values("a"), "1=2") << "split at the first '='; names without letter case";
    // An empty name is a real key, so '=orphan' is found by it.
    EXPECT_EQ(s.Values(""), "orphan");
    EXPECT_EQ(s.Values("novalue"), "") << "a line without '=' is never found by name";
    // 'empty=' still counts as a named line, at index 4, though its value is empty.
    EXPECT_EQ(s.IndexOfName("empty"), 4);
    EXPECT_EQ(s.Values("B"), " spaced ") << "values are not trimmed";
    EXPECT_EQ(s.IndexOfName("missing"), -1);

    // The name is matched without letter case and the whole line is rewritten, so the stored name
    // takes the spelling passed here.
    s.SetValue("mi_closecaption", "Shut");
    EXPECT_EQ(s[0], "mi_closecaption=Shut");
    // An unknown name appends a new pair after the last line.
    s.SetValue("C", "3");
    EXPECT_EQ(s[s.Count() - 1], "C=3");
    s.SetValue("A", "");
    EXPECT_EQ(s.IndexOfName("A"), -1) << "an empty value deletes the pair";
    // SetValueFromIndex keeps the line's current name and replaces only what follows the
    // separator.
    s.SetValueFromIndex(0, "Close");
    EXPECT_EQ(s[0], "mi_closecaption=Close");

    // The separator is set before SetText, and later lookups split at ':' while still ignoring
    // letter case.
    s.SetNameValueSeparator(':');
    s.SetText("button:stdbutton");
    EXPECT_EQ(s.Values("BUTTON"), "stdbutton");
}

TEST(StringList, CaseSensitivityAndSorting)
{
    TStringList s;
    s.SetText("tbutton\nTEdit\ntlabel");
    EXPECT_EQ(s.IndexOf("TBUTTON"), 0);
    // Turning case sensitivity on after loading changes IndexOf at once; an exact spelling still
    // matches.
    s.SetCaseSensitive(true);
    EXPECT_EQ(s.IndexOf("TBUTTON"), -1);
    EXPECT_EQ(s.IndexOf("TEdit"), 1);

    TStringList sorted;
    sorted.SetText("pear\nApple\nbanana\napple");
    // Turning Sorted on reorders the lines already there; 'Apple' stays ahead of 'apple' because
    // they compare equal and the sort keeps their order.
    sorted.SetSorted(true);
    EXPECT_EQ(Lines(sorted), (V {"Apple", "apple", "banana", "pear"})) << "stable, without letter case";
    // Add on a sorted list returns where the line landed: 'Cherry' follows Apple, apple and
    // banana, so it lands at 3.
    EXPECT_EQ(sorted.Add("Cherry"), 3);
    // The default duplicate rule ignores a match that differs only in case, so nothing is inserted
    // and Count stays 5.
    EXPECT_EQ(sorted.Add("BANANA"), 2) << "dupIgnore returns the existing line";
    EXPECT_EQ(sorted.Count(), 5);
    // Find reports failure but still sets index to where the text would be inserted, here after
    // all five lines.
    int index = -1;
    EXPECT_FALSE(sorted.Find("zzz", index));
    EXPECT_EQ(index, 5);
    EXPECT_EQ(sorted.IndexOf("CHERRY"), 3);
    // Insert at a chosen index could break the order, so a sorted list refuses it.
    EXPECT_THROW(sorted.Insert(0, "x"), EListError);
    sorted.SetDuplicates(dupError);
    EXPECT_THROW(sorted.Add("pear"), EListError);
    // With dupAccept a second 'pear' is kept, giving six lines.
    sorted.SetDuplicates(dupAccept);
    sorted.Add("pear");
    EXPECT_EQ(sorted.Count(), 6);

    // The copy keeps the Sorted flag, so its Add still inserts in order: 'aardvark' goes first.
    TStringList copy(sorted);
    EXPECT_TRUE(copy.Sorted());
    EXPECT_EQ(copy.Add("aardvark"), 0);
}

TEST(StringList, IndexErrorsObjectsAndEditing)
{
    TStringList s;
    int a = 1, b = 2;
    s.AddObject("one", &a);
    s.AddObject("two", &b);
    // A line inserted without an object has a null object, and the two lines after it shift up by
    // one.
    s.Insert(0, "zero");
    EXPECT_EQ(s.GetObject(1), &a);
    EXPECT_EQ(s.GetObject(0), nullptr);
    EXPECT_EQ(s.IndexOfObject(&b), 2);
    s.Exchange(0, 2);
    EXPECT_EQ(Lines(s), (V {"two", "one", "zero"}));
    EXPECT_EQ(s.GetObject(0), &b) << "objects travel with their lines";
    s.Move(0, 2);
    EXPECT_EQ(Lines(s), (V {"one", "zero", "two"}));
    s.Delete(1);
    EXPECT_EQ(Lines(s), (V {"one", "two"}));

    // With two lines, index 2 is just past the end; the message carries the bad index.
    try {
        s.Get(2);
        ADD_FAILURE();
    } catch (const EListError& e) {
        EXPECT_EQ(e.Message(), "List index out of bounds (2)");
    }
    EXPECT_THROW(s.Delete(-1), EListError);
    // Insert accepts 0 to Count, so 3 is one too far with two lines; Put accepts only existing
    // indices.
    EXPECT_THROW(s.Insert(3, "x"), EListError);
    EXPECT_THROW(s.Put(5, "x"), EListError);
}

TEST(StringList, OnChangeFiresOncePerOutermostUpdate)
{
    TStringList s;
    int changes = 0;
    // The handler counts calls; each stand-alone edit fires it once.
    s.OnChange = [&] { ++changes; };
    s.Add("a");
    EXPECT_EQ(changes, 1);
    // SetText replaces every line yet counts as a single change.
    s.SetText("x\ny\nz");
    EXPECT_EQ(changes, 2);
    // Updates nest: edits inside fire nothing until the outermost EndUpdate, which fires once for
    // both edits, so the count goes from 2 to 3.
    s.BeginUpdate();
    s.Add("1");
    s.BeginUpdate();
    s.Delete(0);
    s.EndUpdate();
    EXPECT_EQ(changes, 2);
    s.EndUpdate();
    EXPECT_EQ(changes, 3);
}

TEST(StringList, CommaAndDelimitedText)
{
    TStringList s;
    s.Add("plain");
    s.Add("with space");
    s.Add("say \"hi\"");
    s.Add("");
    s.Add("a,b");
    // Items holding a blank, a quote or a comma are quoted with inner quotes doubled, and the
    // empty item becomes nothing between two commas.
    EXPECT_EQ(s.CommaText(), "plain,\"with space\",\"say \"\"hi\"\"\",,\"a,b\"");
    TStringList t;
    // Reading the comma text back must rebuild the same five lines, the empty one included.
    t.SetCommaText(s.CommaText());
    EXPECT_TRUE(t.Equals(s));

    // Without strict mode a blank also splits, blanks around items are dropped, and the final
    // comma yields one empty item.
    t.SetCommaText("one two,  three , \"four five\",");
    EXPECT_EQ(Lines(t), (V {"one", "two", "three", "four five", ""}))
        << "blanks separate, a final comma adds ''";
    // A quoted empty string gives one empty line, and CommaText quotes it again so it is not read
    // back as no lines.
    t.SetCommaText("\"\"");
    EXPECT_EQ(Lines(t), (V {""}));
    EXPECT_EQ(t.CommaText(), "\"\"");

    t.SetDelimiter(';');
    // Strict mode splits only at ';', so blanks inside items survive and the quoted 'd;e' stays
    // one item.
    t.SetStrictDelimiter(true);
    t.SetDelimitedText("a b; c;;\"d;e\"");
    EXPECT_EQ(Lines(t), (V {"a b", " c", "", "d;e"}));
}

TEST(StringList, StreamsAndFilesUseUtf8AndSkipTheBom)
{
    TMemoryStream m;
    // The four bytes ahead of the text check that loading starts at the stream's position, not at
    // its start.
    m.WriteBuffer("junk", 4);
    std::string text = "\xEF\xBB\xBF[VERSION]\r\nskinname=Bl\xC3\xBC\r\n";
    m.WriteBuffer(text.data(), int64_t(text.size()));
    m.SetPosition(4);
    TStringList s;
    s.LoadFromStream(m);
    EXPECT_EQ(Lines(s), (V {"[VERSION]", "skinname=Bl\xC3\xBC"})) << "read from the position, BOM dropped";

    test::TempDir dir;
    std::string path = dir.File("skin.ini");
    s.SaveToFile(path);
    EXPECT_EQ(ReadFileBytes(path).size(), 26u) << "no BOM is written";
    TStringList t;
    t.LoadFromFile(path);
    EXPECT_TRUE(t.Equals(s));
    // A file that is not there raises EFOpenError instead of yielding an empty list.
    EXPECT_THROW(t.LoadFromFile(dir.File("missing.ini")), EFOpenError);
}
