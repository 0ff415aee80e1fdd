#pragma once
// Where the text of an edit control stands in its window: the formatting rectangle, the
// scroll position, and the mapping between characters and points that painting, the caret, the
// mouse and EM_POSFROMCHAR / EM_CHARFROMPOS share. Only the lines in view are measured.
//
// A single-line edit shows the whole text as one line (breaks in it included); a multi-line edit
// shows the text's lines one under the other, and without ES_AUTOHSCROLL (and no horizontal
// bar) wraps them at the formatting width: "lines" here are then display lines. Horizontal
// positions are pixels; the vertical position is the first visible line.

#include "platform/base/Color.h"
#include "platform/base/Geometry.h"
#include "platform/comctl/EditText.h"
#include "platform/comctl/EditWrap.h"
#include "platform/gdi/Font.h"
#include "platform/win/Types.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zp {

class DC;

class EditView {
public:
    EditView();

    // --- settings -------------------------------------------------------------------------------
    DWORD style = 0; // ES_* (and WS_*) of the window
    char32_t passwordChar = 0; // shown for every character when not 0
    int leftMargin = 1;
    int rightMargin = 1;
    void SetFont(std::shared_ptr<const Font> font);
    const std::shared_ptr<const Font>& GetFont() const { return m_font; }
    int LineHeight() const;

    // The client rectangle (WM_SIZE) and an explicit formatting rectangle (EM_SETRECT; empty
    // goes back to the client less the margins).
    void SetClient(const TRect& client) { m_client = client; }
    void SetFormatRect(const TRect& r) { m_explicitRect = r; }
    // Tab stops in dialog units (4 per average character width): none, every 32; one value, every
    // that many; more, at each of them (ascending) and then every 32 past the last.
    void SetTabStops(std::vector<int> stops)
    {
        m_tabStops = std::move(stops);
        m_layoutStale = true;
    }
    TRect FormatRect() const;
    bool Multiline() const;
    bool WordWrap() const;

    // --- wrapping -------------------------------------------------------------------------------
    // Rewraps the whole text when what the wrap depends on changed (width, font, tabs, style);
    // true when it did. Call after changing any setting.
    bool Layout(const EditText& t);
    // Follows the text's pending changes (before they are reset), rewrapping only the paragraphs
    // they touched. Returns the first line that changed.
    size_t TextChanged(const EditText& t);
    // True when the line ends at a soft break.
    bool SoftEnd(size_t line) const { return m_wrapped && m_wrap.SoftEnd(line); }

    // --- scrolling ------------------------------------------------------------------------------
    size_t topLine = 0; // multi-line only
    int xOffset = 0; // pixels scrolled off at the left
    int VisibleLines() const;
    // The widest line measured so far: the horizontal extent without measuring every line.
    int widestSeen = 0;

    // --- lines and positions -----------------------------------------------------------------
    size_t LineCount(const EditText& t) const;
    size_t LineStart(const EditText& t, size_t line) const;
    size_t LineLength(const EditText& t, size_t line) const;
    size_t LineOf(const EditText& t, size_t pos) const;
    // What a line shows (the password character in place of each character).
    std::string Shown(const EditText& t, size_t line, size_t from, size_t to) const;
    // Pixels from the line's left to the given column; tabs stop every eight average characters.
    int ColumnX(const EditText& t, size_t line, size_t column) const;
    // Client x of the left of the line's text (alignment and scrolling applied).
    int LineLeft(const EditText& t, size_t line) const;
    int LineTop(size_t line) const;
    TPoint PosFromChar(const EditText& t, size_t pos) const; // top-left of the character cell
    size_t CharFromPoint(const EditText& t, TPoint p) const; // the nearest boundary
    size_t CharFromX(const EditText& t, size_t line, int x) const;

    // Scrolls so that pos is in view; true when the position changed.
    bool ScrollToChar(const EditText& t, size_t pos);
    // Keeps the first line inside the text (after lines went away).
    void ClampTop(const EditText& t);

    // --- painting -------------------------------------------------------------------------------
    struct PaintState {
        TColor text = clWindowText;
        std::optional<TColor> background; // nothing: leave the background as it is
        bool showSelection = false;
        bool caretVisible = false;
        bool grayed = false;
    };
    void Paint(DC& dc, const EditText& t, const PaintState& ps) const;
    TRect CaretRect(const EditText& t) const;
    // The client rectangle of the lines [first, last] (clipped to the formatting rectangle).
    TRect LinesRect(size_t first, size_t last) const;

private:
    int TabWidth() const;
    // Where a tab at x (pixels from the line's left) moves the text to.
    int NextTabStop(int x) const;
    // Width of shown text starting at a line's left, tabs expanded.
    int ShownWidth(std::string_view shown) const;
    // Draws shown text with its left at p, tabs expanded.
    void DrawShown(DC& dc, TPoint p, std::string_view shown) const;

    EditWrap::Measure WrapMeasure() const;

    std::shared_ptr<const Font> m_font;
    EditWrap m_wrap;
    bool m_wrapped = false; // m_wrap holds the lines
    bool m_layoutStale = true;
    int m_wrapWidth = -1; // the width m_wrap was made for
    TRect m_client;
    TRect m_explicitRect;
    std::vector<int> m_tabStops;
};

} // namespace zp
