#pragma once
// The display lines of a word-wrapped edit: where each paragraph (a line of the text, up to its
// hard break) is broken to fit the formatting width, and the mapping between display lines and
// paragraphs.
//
// Cost: an edit rewraps only the paragraphs it touched. The display-line counts of the
// paragraphs sit in a Fenwick tree, so finding the paragraph of a display line and the first
// display line of a paragraph cost log(paragraphs); only an edit that adds or removes hard breaks
// rebuilds the tree (linear in paragraphs, no measuring).

#include "platform/comctl/EditText.h"

#include <cstddef>
#include <functional>
#include <string_view>
#include <vector>

namespace zp {

class EditWrap {
public:
    // How a paragraph is measured: the width of a piece of text without tabs, where a tab at x
    // (pixels from the line's left) moves the text to, and the width a line may take.
    struct Measure {
        std::function<int(std::string_view)> width;
        std::function<int(int)> nextTab;
        int limit = 0;
    };

    // The starts (offsets from the paragraph's start) of the display lines after the first.
    // Lines break after a run of blanks (spaces, tabs), which hang past the width; a word wider
    // than the line is broken at the width, at least one character a line.
    static std::vector<size_t> Breaks(std::u32string_view paragraph, const Measure& m);

    // Wraps every paragraph.
    void Rebuild(const EditText& t, const Measure& m);
    // Rewraps after an edit: the paragraphs before firstPara and the last tailParas ones are
    // unchanged. Returns the first display line that changed.
    size_t Update(const EditText& t, const Measure& m, size_t firstPara, size_t tailParas);

    size_t ParagraphCount() const { return m_breaks.size(); }
    size_t DisplayCount() const { return m_total; }
    size_t FirstDisplayLine(size_t para) const { return Prefix(para); }
    struct Place {
        size_t para = 0;
        size_t sub = 0; // the display line within the paragraph
    };
    Place PlaceOf(size_t displayLine) const; // clamped to the last line
    // The display line start and length (characters) and the display line of a character; a
    // position at a soft break belongs to the line it starts.
    size_t Start(const EditText& t, size_t displayLine) const;
    size_t Length(const EditText& t, size_t displayLine) const;
    size_t LineOf(const EditText& t, size_t pos) const;
    // True when the display line ends at a soft break (not at a hard one or the text's end).
    bool SoftEnd(size_t displayLine) const;

private:
    std::vector<size_t> Wrap(const EditText& t, const Measure& m, size_t para) const;
    void BuildTree();
    void Add(size_t para, long delta);
    size_t Prefix(size_t para) const; // display lines of the paragraphs before para

    std::vector<std::vector<size_t>> m_breaks; // per paragraph
    std::vector<size_t> m_tree; // Fenwick tree (1-based) of 1 + breaks per paragraph
    size_t m_total = 0;
};

} // namespace zp
