// Text on a device context: font selection, measuring, TextOut and DrawText.
//   Line / LineLayout   a line of visible text with its prefix marks; widths with tab stops
//   BuildLines          line breaks, single-line folding, prefixes, word break
//   Ellipsis            end, word and path ellipsis of one line
//   RenderLine          background cell, glyph coverage, underline / strike-out / prefix bars
//   DC members
//
// DrawText choices where the platform leaves room:
// - A word longer than the line is not broken: it stands alone on its line and is clipped;
//   DT_CALCRECT then reports the wider rectangle.
// - DT_CALCRECT sets r.right to the widest line (with or without DT_WORDBREAK) and r.bottom to
//   the lines' height; ellipsis flags do not shorten what is measured.
// - Ellipsis applies to each line wider than the rectangle.
// - Every "&x" of a line underlines its x.
// - Escapement (rotated text) and DT_RTLREADING are not drawn differently.

#include "platform/gdi/DC.h"
#include "platform/gdi/FontFace.h"

#include <algorithm>
#include <cassert>

namespace zp {
namespace {

constexpr std::string_view kEllipsis = "...";
constexpr int32_t kTabStopChars = 8;

size_t Utf8Length(std::string_view s, size_t i)
{
    const auto lead = uint8_t(s[i]);
    const size_t n = lead < 0x80 ? 1
        : (lead >> 5) == 0x6     ? 2
        : (lead >> 4) == 0xE     ? 3
        : (lead >> 3) == 0x1E    ? 4
                                 : 1;
    return std::min(n, s.size() - i);
}

// Byte offsets where characters start, plus the end.
std::vector<size_t> CharBounds(std::string_view s)
{
    std::vector<size_t> bounds;
    for (size_t i = 0; i < s.size(); i += Utf8Length(s, i))
        bounds.push_back(i);
    bounds.push_back(s.size());
    return bounds;
}

// Visible text of one line; marks[i] = 1 on the first byte of a character drawn underlined
// because an "&" preceded it.
struct Line {
    std::string text;
    std::vector<uint8_t> marks;

    Line Sub(size_t begin, size_t end) const
    {
        return {text.substr(begin, end - begin), {marks.begin() + begin, marks.begin() + end}};
    }
    Line& Append(std::string_view s)
    {
        text.append(s);
        marks.resize(text.size(), 0);
        return *this;
    }
    Line& Append(const Line& other)
    {
        text += other.text;
        marks.insert(marks.end(), other.marks.begin(), other.marks.end());
        return *this;
    }
};

Line PlainLine(std::string_view s) { return {std::string(s), std::vector<uint8_t>(s.size(), 0)}; }

class LineLayout {
public:
    LineLayout(const Font& font, bool expandTabs)
        : m_font(font)
        , m_face(dynamic_cast<const FontFace*>(&font))
        , m_expandTabs(expandTabs)
        , m_tabWidth(std::max(1, kTabStopChars * font.Metrics().aveCharWidth))
    {
    }

    const FontFace* Face() const { return m_face; }
    int32_t Width(std::string_view text) const { return Shape(text, m_scratch); }
    int32_t Width(const Line& line) const { return Width(line.text); }

    // Shapes a line; tab runs move to the next stop. Clusters are byte offsets into text.
    int32_t Shape(std::string_view text, std::vector<ShapedGlyph>& out) const
    {
        if (!m_face) {
            out.clear();
            return m_font.TextWidth(text);
        }
        if (!m_expandTabs || text.find('\t') == std::string_view::npos)
            return m_face->Shape(text, out);
        out.clear();
        std::vector<ShapedGlyph> run;
        int32_t x = 0;
        size_t start = 0;
        while (true) {
            const size_t tab = text.find('\t', start);
            const size_t end = tab == std::string_view::npos ? text.size() : tab;
            const int32_t w = m_face->Shape(text.substr(start, end - start), run);
            for (ShapedGlyph g : run) {
                g.pen += x;
                g.cluster += uint32_t(start);
                out.push_back(g);
            }
            x += w;
            if (tab == std::string_view::npos)
                return x;
            x = (x / m_tabWidth + 1) * m_tabWidth;
            start = tab + 1;
        }
    }

private:
    const Font& m_font;
    const FontFace* m_face;
    bool m_expandTabs;
    int32_t m_tabWidth;
    mutable std::vector<ShapedGlyph> m_scratch;
};

Line ParsePrefixes(std::string_view raw, uint32_t flags)
{
    if (flags & DT_NOPREFIX)
        return PlainLine(raw);
    const bool mark = !(flags & DT_HIDEPREFIX);
    Line line;
    for (size_t i = 0; i < raw.size();) {
        if (raw[i] != '&') {
            line.text.push_back(raw[i++]);
            continue;
        }
        if (i + 1 >= raw.size())
            break; // a lone "&" at the end is dropped
        if (raw[i + 1] == '&') {
            line.text.push_back('&');
            i += 2;
            continue;
        }
        const size_t n = Utf8Length(raw, i + 1);
        line.marks.resize(line.text.size(), 0);
        line.text.append(raw.substr(i + 1, n));
        line.marks.resize(line.text.size(), 0);
        if (mark)
            line.marks[line.text.size() - n] = 1;
        i += 1 + n;
    }
    line.marks.resize(line.text.size(), 0);
    return line;
}

// Breaks one paragraph at spaces so that each line fits width; an overlong word keeps a line
// of its own. Spaces at a break are dropped.
void WordBreak(const Line& para, const LineLayout& layout, int32_t width, std::vector<Line>& out)
{
    const std::string& t = para.text;
    size_t start = 0;
    do {
        size_t fitEnd = start;
        size_t next = t.size();
        bool any = false;
        size_t i = start;
        while (true) {
            size_t j = t.find(' ', i);
            if (j == std::string::npos)
                j = t.size();
            const bool fits = layout.Width(std::string_view(t).substr(start, j - start)) <= width;
            if (!fits && any)
                break;
            fitEnd = j;
            any = true;
            size_t k = j;
            while (k < t.size() && t[k] == ' ')
                ++k;
            next = k;
            if (!fits || k >= t.size())
                break;
            i = k;
        }
        out.push_back(para.Sub(start, fitEnd));
        start = next;
    } while (start < t.size());
}

std::vector<Line> BuildLines(std::string_view text, uint32_t flags, const LineLayout& layout, int32_t width)
{
    std::vector<std::string> paragraphs(1);
    const bool single = flags & DT_SINGLELINE;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
            if (single)
                paragraphs.back().push_back(' ');
            else
                paragraphs.emplace_back();
        } else if (c == '\t' && !(flags & DT_EXPANDTABS)) {
            paragraphs.back().push_back(' ');
        } else {
            paragraphs.back().push_back(c);
        }
    }
    if (paragraphs.size() > 1 && paragraphs.back().empty())
        paragraphs.pop_back(); // a final line break opens no line

    std::vector<Line> lines;
    for (const std::string& p : paragraphs) {
        Line line = ParsePrefixes(p, flags);
        if ((flags & DT_WORDBREAK) && !single)
            WordBreak(line, layout, width, lines);
        else
            lines.push_back(std::move(line));
    }
    // Nothing visible on a single line is no text at all (an empty or "&" caption measures 0).
    if (lines.size() == 1 && lines[0].text.empty())
        lines.clear();
    return lines;
}

// --- Ellipsis ---------------------------------------------------------------------------------

// The longest prefix of line, at character bounds, for which fits(prefix) holds (widths only
// grow with the text: no kerning, tabs move forward).
template<class Fits> size_t LongestFitting(const std::vector<size_t>& bounds, Fits fits)
{
    size_t lo = 0;
    size_t hi = bounds.size() - 1;
    if (!fits(bounds[0]))
        return std::string::npos;
    while (lo < hi) {
        const size_t mid = (lo + hi + 1) / 2;
        if (fits(bounds[mid]))
            lo = mid;
        else
            hi = mid - 1;
    }
    return bounds[lo];
}

Line EndEllipsis(const Line& line, const LineLayout& layout, int32_t width, bool atWord)
{
    const std::vector<size_t> bounds = CharBounds(line.text);
    auto fits
        = [&](size_t n) { return layout.Width(line.text.substr(0, n) + std::string(kEllipsis)) <= width; };
    size_t n = LongestFitting(bounds, fits);
    if (n == std::string::npos)
        return PlainLine(kEllipsis);
    if (atWord) {
        // Cut at the end of the last whole word that fits; a first word too long is cut inside.
        size_t w = n;
        while (w > 0 && w < line.text.size() && !(line.text[w] == ' ' && line.text[w - 1] != ' '))
            --w;
        if (w > 0)
            n = w;
    }
    return line.Sub(0, n).Append(kEllipsis);
}

// Keeps the part from the last '\' or '/' on and takes characters out before it.
Line PathEllipsis(const Line& line, const LineLayout& layout, int32_t width)
{
    const size_t sep = line.text.find_last_of("\\/");
    if (sep == std::string::npos)
        return EndEllipsis(line, layout, width, false);
    const Line tail = line.Sub(sep, line.text.size());
    const std::vector<size_t> bounds = CharBounds(std::string_view(line.text).substr(0, sep));
    auto fits = [&](size_t n) {
        return layout.Width(line.text.substr(0, n) + std::string(kEllipsis) + tail.text) <= width;
    };
    const size_t n = LongestFitting(bounds, fits);
    if (n == std::string::npos)
        return PlainLine(kEllipsis).Append(tail); // clipped when drawn
    return line.Sub(0, n).Append(kEllipsis).Append(tail);
}

void ApplyEllipsis(Line& line, uint32_t flags, const LineLayout& layout, int32_t width)
{
    if (layout.Width(line) <= width)
        return;
    if (flags & DT_PATH_ELLIPSIS)
        line = PathEllipsis(line, layout, width);
    if ((flags & (DT_END_ELLIPSIS | DT_WORD_ELLIPSIS)) && layout.Width(line) > width)
        line = EndEllipsis(line, layout, width, !(flags & DT_END_ELLIPSIS));
}

// --- Rendering --------------------------------------------------------------------------------

struct Placed {
    int32_t x;
    int32_t y;
    std::shared_ptr<const GlyphImage> image;
};

// Draws one line whose cell's top-left is origin (logical); clip (logical) narrows it.
void RenderLine(DC& dc, const Font& font, const LineLayout& layout, TPoint origin, const Line& line,
    const TRect* clip, uint32_t flags)
{
    std::vector<ShapedGlyph> glyphs;
    const int32_t width = layout.Shape(line.text, glyphs);
    const TextMetrics& tm = font.Metrics();
    const bool prefixOnly = flags & DT_PREFIXONLY;

    if (dc.GetBkMode() == OPAQUE && !prefixOnly) {
        TRect cell = TRect::FromSize(origin.x, origin.y, width, tm.height);
        if (clip)
            cell.Intersect(*clip);
        if (!cell.IsEmpty())
            dc.FillRect(cell, dc.BkColor());
    }
    const FontFace* face = layout.Face();
    if (!face)
        return;

    // Pieces in cell coordinates, then one coverage mask over their bounds.
    std::vector<Placed> placed;
    std::vector<TRect> bars;
    TRect box;
    if (!prefixOnly) {
        for (const ShapedGlyph& g : glyphs) {
            auto image = face->Glyph(g.glyph);
            if (image->width <= 0 || image->height <= 0)
                continue;
            const int32_t x = g.pen + g.dx + image->left;
            const int32_t y = tm.ascent - g.dy - image->top;
            box.Unite(TRect::FromSize(x, y, image->width, image->height));
            placed.push_back({x, y, std::move(image)});
        }
    }
    const DecorationMetrics& deco = face->Decorations();
    auto addBar = [&](int32_t x0, int32_t x1, int32_t top, int32_t thickness) {
        const TRect bar {x0, top, x1, top + thickness};
        if (!bar.IsEmpty()) {
            bars.push_back(bar);
            box.Unite(bar);
        }
    };
    for (size_t i = 0; i < line.marks.size(); ++i) {
        if (!line.marks[i] || line.text[i] == '\t')
            continue;
        for (const ShapedGlyph& g : glyphs) {
            if (g.cluster == i)
                addBar(g.pen, g.pen + g.advance, deco.underlineTop, deco.underlineThickness);
        }
    }
    if (!prefixOnly && font.Spec().underline)
        addBar(0, width, deco.underlineTop, deco.underlineThickness);
    if (!prefixOnly && font.Spec().strikeOut)
        addBar(0, width, deco.strikeOutTop, deco.strikeOutThickness);
    if (box.IsEmpty())
        return;

    // Only what can show gets a mask: the clip rectangle and the DC's clip box.
    TRect area = box.Translated(origin).Intersected(dc.GetClipBox());
    if (clip)
        area.Intersect(*clip);
    if (area.IsEmpty())
        return;
    const int32_t w = area.Width();
    const int32_t h = area.Height();
    std::vector<uint8_t> mask(size_t(w) * size_t(h), 0);
    const int32_t ox = origin.x - area.left; // cell -> mask
    const int32_t oy = origin.y - area.top;
    for (const Placed& p : placed) {
        const GlyphImage& img = *p.image;
        const int32_t x0 = std::max(0, p.x + ox);
        const int32_t x1 = std::min(w, p.x + ox + img.width);
        const int32_t y0 = std::max(0, p.y + oy);
        const int32_t y1 = std::min(h, p.y + oy + img.height);
        for (int32_t y = y0; y < y1; ++y) {
            const uint8_t* src = img.coverage.data() + size_t(y - p.y - oy) * size_t(img.width) - (p.x + ox);
            uint8_t* dst = mask.data() + size_t(y) * size_t(w);
            for (int32_t x = x0; x < x1; ++x)
                dst[x] = std::max(dst[x], src[x]);
        }
    }
    for (const TRect& bar : bars) {
        const TRect b = bar.Translated(ox, oy).Intersected({0, 0, w, h});
        for (int32_t y = b.top; y < b.bottom; ++y)
            std::fill_n(mask.data() + size_t(y) * size_t(w) + b.left, b.Width(), uint8_t(255));
    }
    dc.BlendMask(area.TopLeft(), mask.data(), w, h, w, dc.TextColor());
}

} // namespace

// --- DC members -----------------------------------------------------------------------------

void DC::SetFont(const FontSpec& spec) { m_state.font = Font::Get(spec); }

void DC::SetFont(std::shared_ptr<const Font> font) { m_state.font = std::move(font); }

const Font& DC::CurrentFont() const
{
    if (m_state.font)
        return *m_state.font;
    static const std::shared_ptr<const Font> s_default = Font::Get(FontSpec {});
    return *s_default;
}

TextMetrics DC::GetTextMetrics() const { return CurrentFont().Metrics(); }

TSize DC::GetTextExtent(std::string_view utf8) const
{
    const Font& font = CurrentFont();
    return {font.TextWidth(utf8), font.Metrics().height};
}

void DC::TextOut(TPoint p, std::string_view utf8)
{
    const Font& font = CurrentFont();
    const LineLayout layout(font, false);
    RenderLine(*this, font, layout, p, PlainLine(utf8), nullptr, 0);
}

int32_t DC::DrawText(std::string_view utf8, TRect& r, uint32_t flags)
{
    const Font& font = CurrentFont();
    const LineLayout layout(font, flags & DT_EXPANDTABS);
    std::vector<Line> lines = BuildLines(utf8, flags, layout, r.Width());
    const int32_t lineHeight = font.Metrics().height;
    const int32_t total = int32_t(lines.size()) * lineHeight;

    if (flags & DT_CALCRECT) {
        int32_t widest = 0;
        for (const Line& line : lines)
            widest = std::max(widest, layout.Width(line));
        r.right = r.left + widest;
        r.bottom = r.top + total;
        return total;
    }

    const bool clipped = !(flags & DT_NOCLIP);
    int32_t y = r.top;
    if (flags & DT_SINGLELINE) {
        if (flags & DT_VCENTER)
            y = r.top + (r.Height() - total) / 2;
        else if (flags & DT_BOTTOM)
            y = r.bottom - total;
    }
    for (Line& line : lines) {
        if (clipped && (y >= r.bottom || y + lineHeight <= r.top)) {
            y += lineHeight;
            continue;
        }
        if (flags & (DT_END_ELLIPSIS | DT_WORD_ELLIPSIS | DT_PATH_ELLIPSIS))
            ApplyEllipsis(line, flags, layout, r.Width());
        const int32_t w = layout.Width(line);
        int32_t x = r.left;
        if (flags & DT_CENTER)
            x = r.left + (r.Width() - w) / 2;
        else if (flags & DT_RIGHT)
            x = r.right - w;
        RenderLine(*this, font, layout, {x, y}, line, clipped ? &r : nullptr, flags);
        y += lineHeight;
    }
    return total;
}

} // namespace zp
