#pragma once
// The text of an edit control as a value apart from the window: the characters, the line
// index, the selection and the undo step.
//
// Cost: typing or deleting at one place costs the same whatever the length of the text. The
// characters sit in a gap buffer (code points) whose gap follows the edits; the line starts
// sit in a second gap structure split at the line being edited: starts before the split are
// absolute, starts after it are kept as distances from the end of the text, so an edit changes
// none of them. Moving to another place moves both gaps by the distance between the places.
//
// Lines end at "\n"; a "\r" right before it belongs to the break. Undo is one step, as the
// system's edit has it: undoing swaps the step with its inverse, so undoing twice redoes. Typing
// in a row (inserts that continue the previous insert, deletes that continue the previous delete)
// is one step.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace zp {

class EditText {
public:
    // --- characters ---------------------------------------------------------------------------
    size_t Length() const { return m_chars.size() - GapSize(); }
    char32_t At(size_t pos) const { return pos < m_gapStart ? m_chars[pos] : m_chars[pos + GapSize()]; }
    std::u32string Text(size_t from, size_t to) const;
    std::string Utf8(size_t from, size_t to) const;
    std::string Utf8() const { return Utf8(0, Length()); }
    size_t Utf8Length() const { return m_utf8Bytes; } // bytes of Utf8(), kept up to date
    // Replaces everything, empties the undo step and the selection.
    void SetUtf8(std::string_view utf8);

    // --- lines ----------------------------------------------------------------------------------
    size_t LineCount() const { return m_before.size() + m_after.size(); }
    size_t LineStart(size_t line) const;
    // Characters of the line without its break.
    size_t LineLength(size_t line) const;
    size_t LineFromChar(size_t pos) const;

    // --- selection ------------------------------------------------------------------------------
    // The caret is the moving end; the anchor stays where the selection began.
    size_t Anchor() const { return m_anchor; }
    size_t Caret() const { return m_caret; }
    size_t SelStart() const { return std::min(m_anchor, m_caret); }
    size_t SelEnd() const { return std::max(m_anchor, m_caret); }
    bool HasSelection() const { return m_anchor != m_caret; }
    void Select(size_t anchor, size_t caret); // clamped to the text

    // --- editing ----------------------------------------------------------------------------
    enum class Kind { Other, Typing, Deleting };
    // Replaces [from, to) by text (clamped), records the undo step (when canUndo; otherwise there
    // is no undo step afterwards) and puts the caret after the new text.
    void Replace(
        size_t from, size_t to, std::u32string_view text, bool canUndo = true, Kind kind = Kind::Other);
    void ReplaceSelection(std::u32string_view text, bool canUndo = true, Kind kind = Kind::Other)
    {
        Replace(SelStart(), SelEnd(), text, canUndo, kind);
    }
    bool CanUndo() const { return m_undo.valid; }
    // Swaps the text with the undo step; the step becomes its inverse. False when there is none.
    bool Undo();
    void EmptyUndo() { m_undo = {}; }
    // Ends the run of typing, so that the next insert starts a step of its own.
    void BreakTyping() { m_undo.kind = Kind::Other; }

    // Words: a run of letters and digits, a run of other non-blank characters, or blanks.
    size_t WordStart(size_t pos) const; // the start of the word before pos (Ctrl+Left)
    size_t WordEnd(size_t pos) const; // the start of the next word after pos (Ctrl+Right)
    // The word holding pos, as [first, second) (a double click).
    std::pair<size_t, size_t> WordAt(size_t pos) const;

    // Changes to the text since the last Changed reset, as the smallest line range touched:
    // [firstLine, LineCount() - tailLines) and whether the number of lines changed.
    struct Damage {
        size_t firstLine = 0;
        size_t tailLines = 0; // lines at the end that no change touched
        bool linesChanged = false;
        bool any = false;
    };
    const Damage& Changes() const { return m_damage; }
    void ResetChanges() { m_damage = {}; }

private:
    size_t GapSize() const { return m_gapEnd - m_gapStart; }
    void MoveGap(size_t pos);
    void MoveLineSplit(size_t line); // lines [0, line] absolute, the rest from the end
    void RawReplace(size_t from, size_t to, std::u32string_view text);

    std::vector<char32_t> m_chars; // [0, gapStart) text, [gapStart, gapEnd) gap, rest text
    size_t m_gapStart = 0;
    size_t m_gapEnd = 0;
    std::vector<size_t> m_before {0}; // line starts, absolute, ascending
    std::vector<size_t> m_after; // Length() - start of the later lines, the nearest last
    size_t m_anchor = 0;
    size_t m_caret = 0;
    size_t m_utf8Bytes = 0;

    struct UndoStep {
        bool valid = false;
        size_t pos = 0; // where the step's text starts now
        size_t insertedLength = 0; // characters put in by the edit, to take out on undo
        std::u32string removed; // characters the edit took out, to put back on undo
        Kind kind = Kind::Other;
    };
    UndoStep m_undo;
    Damage m_damage;
};

// UTF-8 to code points and back. Malformed bytes become U+FFFD each, so nothing is lost silently
// and nothing reads past the text.
std::u32string DecodeUtf8(std::string_view utf8);
void AppendUtf8(std::string& out, char32_t cp);
inline size_t Utf8Size(char32_t cp) { return cp < 0x80 ? 1 : cp < 0x800 ? 2 : cp < 0x10000 ? 3 : 4; }

} // namespace zp
