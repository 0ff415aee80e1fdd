#include "platform/comctl/EditView.h"

#include "platform/comctl/Edit.h"
#include "platform/gdi/DC.h"
#include "platform/win/Constants.h"

#include <algorithm>

namespace zp {

EditView::EditView()
    : m_font(Font::Get(FontSpec {}))
{
}

void EditView::SetFont(std::shared_ptr<const Font> font)
{
    // A null font falls back to the default. widestSeen was measured with the old font, so it
    // starts over, and the stale flag makes the next Layout rewrap.
    m_font = font ? std::move(font) : Font::Get(FontSpec {});
    widestSeen = 0;
    m_layoutStale = true;
}

// At least 1, so VisibleLines and CharFromPoint never divide by zero.
int EditView::LineHeight() const { return std::max(1, m_font->Metrics().height); }

bool EditView::Multiline() const { return (style & ES_MULTILINE) != 0; }

bool EditView::WordWrap() const
{
    // A horizontal bar means sideways scrolling, as ES_AUTOHSCROLL does.
    return Multiline() && !(style & ES_AUTOHSCROLL) && !(style & WS_HSCROLL);
}

EditWrap::Measure EditView::WrapMeasure() const
{
    EditWrap::Measure m;
    // The lambdas capture this, so the Measure is only good while the view lives; it is used only
    // inside Layout and TextChanged.
    m.width = [this](std::string_view s) { return int(m_font->TextWidth(s)); };
    m.nextTab = [this](int x) { return NextTabStop(x); };
    m.limit = FormatRect().Width();
    return m;
}

bool EditView::Layout(const EditText& t)
{
    const bool wrap = WordWrap();
    const int width = FormatRect().Width();
    // Rewrap only when marked stale, when wrapping was turned on or off, or when the width changed
    // while wrapping; an unwrapped view ignores width changes.
    if (!m_layoutStale && wrap == m_wrapped && (!wrap || width == m_wrapWidth))
        return false;
    m_layoutStale = false;
    m_wrapped = wrap;
    m_wrapWidth = width;
    if (wrap) {
        m_wrap.Rebuild(t, WrapMeasure());
        // Wrapped lines always fit the width, so any sideways scroll is dropped.
        xOffset = 0;
    } else
        m_wrap = {};
    return true;
}

size_t EditView::TextChanged(const EditText& t)
{
    const EditText::Damage& d = t.Changes();
    // Without wrapping, display lines are text lines, so the first damaged text line is the
    // answer.
    if (!m_wrapped)
        return d.firstLine;
    // Nothing changed: the line count means no display line needs repainting.
    if (!d.any)
        return LineCount(t);
    return m_wrap.Update(t, WrapMeasure(), d.firstLine, d.tailLines);
}

size_t EditView::LineCount(const EditText& t) const
{
    if (!Multiline())
        return 1;
    return m_wrapped ? m_wrap.DisplayCount() : t.LineCount();
}

size_t EditView::LineStart(const EditText& t, size_t line) const
{
    if (!Multiline())
        return 0;
    return m_wrapped ? m_wrap.Start(t, line) : t.LineStart(line);
}

size_t EditView::LineLength(const EditText& t, size_t line) const
{
    if (!Multiline())
        return t.Length();
    return m_wrapped ? m_wrap.Length(t, line) : t.LineLength(line);
}

size_t EditView::LineOf(const EditText& t, size_t pos) const
{
    if (!Multiline())
        return 0;
    return m_wrapped ? m_wrap.LineOf(t, pos) : t.LineFromChar(pos);
}

TRect EditView::FormatRect() const
{
    // An explicit rectangle replaces the client rectangle and ignores the margins.
    if (!m_explicitRect.IsEmpty())
        return m_explicitRect;
    TRect r = m_client;
    r.left += leftMargin;
    r.right -= rightMargin;
    if (!Multiline())
        r.top += 1;
    // Keeps Width and Height from going negative, as with a 1-pixel client and margins of 1 each.
    if (r.right < r.left)
        r.right = r.left;
    if (r.bottom < r.top)
        r.bottom = r.top;
    return r;
}

int EditView::VisibleLines() const
{
    if (!Multiline())
        return 1;
    // With a height of 50 and a line height of 16 this gives 3; a rectangle shorter than a line
    // still counts as one line.
    return std::max(1, FormatRect().Height() / LineHeight());
}

std::string EditView::Shown(const EditText& t, size_t line, size_t from, size_t to) const
{
    const size_t start = LineStart(t, line);
    const size_t len = LineLength(t, line);
    to = std::min(to, len);
    from = std::min(from, to);
    // With a password character, every character, tabs included, becomes the same encoded
    // character, so the shown text holds no tabs to expand.
    if (passwordChar == 0)
        return t.Utf8(start + from, start + to);
    std::string one, out;
    AppendUtf8(one, passwordChar);
    out.reserve(one.size() * (to - from));
    for (size_t i = from; i < to; ++i)
        out += one;
    return out;
}

int EditView::TabWidth() const
{
    const int ave = std::max(1, m_font->Metrics().aveCharWidth);
    // One stop is in dialog units, 4 per average width: a stop of 16 with an average of 8 gives 32
    // pixels. The default, 8 averages, matches 32 dialog units.
    if (m_tabStops.size() == 1 && m_tabStops[0] > 0)
        return std::max(1, m_tabStops[0] * ave / 4);
    return 8 * ave;
}

int EditView::NextTabStop(int x) const
{
    // Several stops: the first one past x wins; past the last stop, tabs fall back to the regular
    // width. With a width of 64, x = 70 goes to 128.
    if (m_tabStops.size() > 1) {
        const int ave = std::max(1, m_font->Metrics().aveCharWidth);
        for (int stop : m_tabStops) {
            const int px = stop * ave / 4;
            if (px > x)
                return px;
        }
    }
    return (x / TabWidth() + 1) * TabWidth();
}

int EditView::ShownWidth(std::string_view shown) const
{
    int x = 0;
    // Text between tabs is measured piece by piece, and each tab jumps to the next stop measured
    // from the line's left. DrawShown steps the same way, so drawn glyphs land where they were
    // measured.
    for (size_t p = 0;;) {
        const size_t tab = shown.find('\t', p);
        x += m_font->TextWidth(
            shown.substr(p, tab == std::string_view::npos ? std::string_view::npos : tab - p));
        if (tab == std::string_view::npos)
            return x;
        x = NextTabStop(x);
        p = tab + 1;
    }
}

void EditView::DrawShown(DC& dc, TPoint at, std::string_view shown) const
{
    int x = 0;
    for (size_t p = 0;;) {
        const size_t tab = shown.find('\t', p);
        const std::string_view piece
            = shown.substr(p, tab == std::string_view::npos ? std::string_view::npos : tab - p);
        dc.TextOut({at.x + x, at.y}, piece);
        if (tab == std::string_view::npos)
            return;
        x += m_font->TextWidth(piece);
        x = NextTabStop(x);
        p = tab + 1;
    }
}

int EditView::ColumnX(const EditText& t, size_t line, size_t column) const
{
    // Any other column measures the whole prefix, so the cost grows with the column.
    if (column == 0)
        return 0;
    return ShownWidth(Shown(t, line, 0, column));
}

int EditView::LineLeft(const EditText& t, size_t line) const
{
    const TRect r = FormatRect();
    int shift = 0;
    if (style & (ES_CENTER | ES_RIGHT)) {
        // Spare width goes wholly to the left for ES_RIGHT and half for centring. With a width of
        // 200 and a line of 120: right shifts by 80, centre by 40. A line wider than the rectangle
        // is not shifted.
        const int free = r.Width() - ColumnX(t, line, LineLength(t, line));
        if (free > 0)
            shift = (style & ES_RIGHT) ? free : free / 2;
    }
    return r.left - xOffset + shift;
}

int EditView::LineTop(size_t line) const
{
    // A signed difference, so lines above topLine get tops above the rectangle; a single-line edit
    // ignores topLine.
    const long delta = long(line) - long(Multiline() ? topLine : 0);
    return FormatRect().top + int(delta) * LineHeight();
}

TPoint EditView::PosFromChar(const EditText& t, size_t pos) const
{
    pos = std::min(pos, t.Length());
    const size_t line = LineOf(t, pos);
    const size_t column = pos - LineStart(t, line);
    return {LineLeft(t, line) + ColumnX(t, line, column), LineTop(line)};
}

size_t EditView::CharFromX(const EditText& t, size_t line, int x) const
{
    const int rx = x - LineLeft(t, line);
    const size_t len = LineLength(t, line);
    // Prefix widths grow with the prefix: find the first boundary at or past x, then the nearer.
    size_t lo = 0, hi = len;
    while (lo < hi) {
        const size_t mid = (lo + hi) / 2;
        // Binary search for the first column whose x is at or past rx; each probe measures a
        // prefix. If rx lies past the line's end, the result is the line's length.
        if (ColumnX(t, line, mid) < rx)
            lo = mid + 1;
        else
            hi = mid;
    }
    size_t column = lo;
    if (column > 0) {
        const int after = ColumnX(t, line, column);
        const int before = ColumnX(t, line, column - 1);
        // Takes the nearer boundary, and ties go to the later one: with before 20, after 30 and rx
        // 24, 4 < 6, so the earlier boundary wins.
        if (rx - before < after - rx)
            --column;
    }
    return LineStart(t, line) + column;
}

size_t EditView::CharFromPoint(const EditText& t, TPoint p) const
{
    size_t line = 0;
    if (Multiline()) {
        const int dy = p.y - FormatRect().top;
        // Rounds down for points above the rectangle, since C++ division truncates toward zero:
        // with dy = -1 and a line height of 16, (-1 - 15) / 16 = -1, the line above topLine. The
        // result is then clamped to the existing lines.
        const long rel = dy < 0 ? (dy - LineHeight() + 1) / LineHeight() : dy / LineHeight();
        const long l = long(topLine) + rel;
        line = size_t(std::clamp<long>(l, 0, long(LineCount(t)) - 1));
    }
    return CharFromX(t, line, p.x);
}

bool EditView::ScrollToChar(const EditText& t, size_t pos)
{
    const size_t oldTop = topLine;
    const int oldX = xOffset;
    const size_t line = LineOf(t, pos);
    if (Multiline()) {
        const size_t visible = size_t(VisibleLines());
        if (line < topLine)
            topLine = line;
        else if (line >= topLine + visible)
            topLine = line - visible + 1;
    }
    if (m_wrapped) // wrapped lines never scroll sideways
        return topLine != oldTop;
    // The quarter-width margin: with a width of 200, x 250 and xOffset 0, xOffset becomes 250 -
    // 200 + 1 + 50 = 101, which puts the caret 149 pixels in.
    const int width = FormatRect().Width();
    const int x = ColumnX(t, line, pos - LineStart(t, line));
    // widestSeen only grows, and only from positions measured here.
    widestSeen = std::max(widestSeen, x);
    // The caret stays a little inside the rectangle when the text moves, so what comes next is seen.
    if (x < xOffset)
        xOffset = std::max(0, x - width / 4);
    else if (x >= xOffset + width)
        xOffset = std::max(0, x - width + 1 + width / 4);
    return topLine != oldTop || xOffset != oldX;
}

void EditView::ClampTop(const EditText& t)
{
    const size_t count = LineCount(t);
    // When lines were removed below the first line shown, the last line becomes the first shown.
    if (topLine >= count)
        topLine = count - 1;
}

TRect EditView::LinesRect(size_t first, size_t last) const
{
    // Spans the full client width from the top of the first line to the bottom of the last,
    // clipped to the client rectangle.
    TRect r(m_client.left, LineTop(first), m_client.right, LineTop(last) + LineHeight());
    return r.Intersected(m_client);
}

TRect EditView::CaretRect(const EditText& t) const
{
    const TPoint p = PosFromChar(t, t.Caret());
    return TRect(p.x, p.y, p.x + 1, p.y + LineHeight());
}

void EditView::Paint(DC& dc, const EditText& t, const PaintState& ps) const
{
    if (ps.background)
        dc.FillRect(m_client, *ps.background);
    const TRect rect = FormatRect();
    // Everything changed from here (clip, font, colours) is undone by RestoreDC(saved) at the end.
    const int saved = dc.SaveDC();
    dc.IntersectClipRect(rect);
    const TRect box = dc.GetClipBox();
    dc.SetFont(m_font);
    dc.SetBkMode(TRANSPARENT);
    const int lh = LineHeight();
    const size_t count = LineCount(t);
    size_t line = Multiline() ? topLine : 0;
    // Skips the lines above the part to repaint: if the clip box starts 40 pixels down with a line
    // height of 16, two lines are skipped.
    if (Multiline() && box.top > rect.top)
        line += size_t((box.top - rect.top) / lh);
    const size_t selFrom = t.SelStart(), selTo = t.SelEnd();
    const TColor textColor = ps.grayed ? clGrayText : ps.text;
    for (; line < count; ++line) {
        const int y = LineTop(line);
        if (y >= box.bottom || y >= rect.bottom)
            break;
        const size_t start = LineStart(t, line);
        const size_t len = LineLength(t, line);
        const int left = LineLeft(t, line);
        const std::string shown = Shown(t, line, 0, len);
        dc.SetTextColor(textColor);
        DrawShown(dc, {left, y}, shown);
        // The test allows a selection that starts at the line's end, so a selected break alone
        // still gets its band; a and b are columns within the line.
        if (ps.showSelection && selFrom < selTo && selFrom <= start + len && selTo > start) {
            const size_t a = std::max(selFrom, start) - start, b = std::min(selTo, start + len) - start;
            const int x0 = left + ColumnX(t, line, a);
            int x1 = left + ColumnX(t, line, b);
            // A selected break is drawn as half an average character. It is skipped at a soft
            // break, which has no break character, and on the last line.
            if (selTo > start + len && Multiline() && line + 1 < count && !SoftEnd(line))
                x1 += std::max(1, m_font->Metrics().aveCharWidth / 2); // the selected break
            // The line again in the highlight's colours, inside the selection only: the glyphs
            // stand exactly where the plain ones did.
            const TRect band(x0, y, x1, y + lh);
            dc.FillRect(band, clHighlight);
            // SaveDC and RestoreDC(-1) undo only the band's clip, so the outer clip to the
            // formatting rectangle stays.
            dc.SaveDC();
            dc.IntersectClipRect(band);
            dc.SetTextColor(clHighlightText);
            DrawShown(dc, {left, y}, shown);
            dc.RestoreDC(-1);
        }
        // A single-line edit draws one line only.
        if (!Multiline())
            break;
    }
    // The caret takes the text colour, so it turns gray with grayed text.
    if (ps.caretVisible)
        dc.FillRect(CaretRect(t), textColor);
    dc.RestoreDC(saved);
}

} // namespace zp
