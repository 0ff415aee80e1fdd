// The edit control's text model: the line index kept through edits anywhere, undo steps, words
// and UTF-8 held whole. The line index is checked against a plain recount after random edits.

#include "platform/comctl/EditText.h"

#include <gtest/gtest.h>

#include <random>

namespace zp::test {
namespace {

// Line starts by counting, the reference for the kept index.
std::vector<size_t> CountLines(const std::u32string& s)
{
    std::vector<size_t> starts {0};
    for (size_t i = 0; i < s.size(); ++i)
        if (s[i] == U'\n')
            starts.push_back(i + 1);
    return starts;
}

TEST(EditTextTest, LineIndexFollowsRandomEditsAnywhere)
{
    const unsigned seed = std::random_device {}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 rng(seed);
    EditText t;
    t.SetUtf8("first\r\nsecond\nthird");
    std::u32string model = U"first\r\nsecond\nthird";
    const std::u32string alphabet = U"ab \n\r\u00e9\U0001F600";
    for (int step = 0; step < 2000; ++step) {
        const size_t from = rng() % (model.size() + 1);
        const size_t to = std::min(model.size(), from + rng() % 6);
        std::u32string ins;
        for (size_t k = rng() % 5; k > 0; --k)
            ins += alphabet[rng() % alphabet.size()];
        t.Replace(from, to, ins);
        model.replace(from, to - from, ins);
        ASSERT_EQ(t.Length(), model.size());
        const auto starts = CountLines(model);
        ASSERT_EQ(t.LineCount(), starts.size()) << "step " << step;
        for (size_t l = 0; l < starts.size(); ++l)
            ASSERT_EQ(t.LineStart(l), starts[l]) << "step " << step << " line " << l;
        for (size_t p = 0; p <= model.size(); p += 1 + rng() % 7) {
            const size_t want
                = size_t(std::upper_bound(starts.begin(), starts.end(), p) - starts.begin()) - 1;
            ASSERT_EQ(t.LineFromChar(p), want) << "step " << step << " pos " << p;
        }
    }
    std::string utf8;
    for (char32_t c : model)
        AppendUtf8(utf8, c);
    EXPECT_EQ(t.Utf8(), utf8);
    EXPECT_EQ(t.Utf8Length(), utf8.size());
}

TEST(EditTextTest, LineLengthLeavesTheBreakOut)
{
    EditText t;
    t.SetUtf8("ab\r\ncde\n\nf");
    const size_t want[] = {2, 3, 0, 1};
    ASSERT_EQ(t.LineCount(), 4u);
    for (size_t l = 0; l < 4; ++l)
        EXPECT_EQ(t.LineLength(l), want[l]) << l;
}

TEST(EditTextTest, UndoIsOneStepThatRedoesWhenRepeated)
{
    EditText t;
    t.SetUtf8("hello");
    EXPECT_FALSE(t.CanUndo());
    t.Select(5, 5);
    for (char32_t c : std::u32string(U" world"))
        t.ReplaceSelection(std::u32string(1, c), true, EditText::Kind::Typing);
    EXPECT_EQ(t.Utf8(), "hello world");
    ASSERT_TRUE(t.Undo()); // the typed run goes as one
    EXPECT_EQ(t.Utf8(), "hello");
    ASSERT_TRUE(t.Undo()); // and comes back
    EXPECT_EQ(t.Utf8(), "hello world");

    // Backspaces in a row are one step too.
    t.Select(11, 11);
    for (int i = 0; i < 3; ++i) {
        t.Select(t.Caret(), t.Caret() - 1);
        t.ReplaceSelection({}, true, EditText::Kind::Deleting);
    }
    EXPECT_EQ(t.Utf8(), "hello wo");
    t.Undo();
    EXPECT_EQ(t.Utf8(), "hello world");

    t.EmptyUndo();
    EXPECT_FALSE(t.Undo());
    // An edit that is not recorded drops the step: its positions would no longer hold.
    t.Replace(0, 0, U"x");
    EXPECT_TRUE(t.CanUndo());
    t.Replace(0, 5, U"bye", false);
    EXPECT_FALSE(t.CanUndo());
}

TEST(EditTextTest, WordsForCtrlArrowsAndDoubleClick)
{
    EditText t;
    t.SetUtf8("one, two\r\nthree");
    EXPECT_EQ(t.WordEnd(0), 3u); // "one" -> ","
    EXPECT_EQ(t.WordEnd(3), 5u); // "," and the blank
    EXPECT_EQ(t.WordEnd(5), 8u); // "two" -> the break
    EXPECT_EQ(t.WordEnd(8), 10u); // over the break
    EXPECT_EQ(t.WordStart(10), 8u);
    EXPECT_EQ(t.WordStart(8), 5u);
    EXPECT_EQ(t.WordStart(5), 3u);
    EXPECT_EQ(t.WordAt(1), std::make_pair(size_t(0), size_t(3)));
    EXPECT_EQ(t.WordAt(6), std::make_pair(size_t(5), size_t(8)));
    EXPECT_EQ(t.WordAt(12), std::make_pair(size_t(10), size_t(15)));
}

TEST(EditTextTest, Utf8HeldWholeAndMalformedBytesMarked)
{
    EditText t;
    const std::string text = "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80z";
    t.SetUtf8(text);
    EXPECT_EQ(t.Length(), 5u);
    EXPECT_EQ(t.Utf8(), text);
    EXPECT_EQ(t.Utf8(1, 3), "\xC3\xA9\xE2\x82\xAC");
    t.SetUtf8("x\xFF\xC3");
    EXPECT_EQ(t.Length(), 3u);
    EXPECT_EQ(t.At(1), char32_t(0xFFFD));
    EXPECT_EQ(t.At(2), char32_t(0xFFFD));
}

} // namespace
} // namespace zp::test
