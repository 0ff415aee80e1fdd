/*
 * Setters, conversions and copying for TFont, TPen and TBrush. Each setter stores a value only
 * when it differs, then calls Changed, which forwards to OnChange. TFont also drops its cached
 * Font through SpecChanged whenever its FontSpec changes, so Handle resolves a fresh one on next
 * use. DefineClassProperties registers each class's published properties and the defaults given
 * here. ToPen and ToBrush map the framework styles onto the graphics layer's smaller set of
 * styles.
 */
#include "platform/vcl/GraphicsObjects.h"

#include <cmath>

namespace zp {

void TGraphicsObject::Changed()
{
    if (OnChange)
        OnChange(this);
}

// --- TFont --------------------------------------------------------------------------------------

void TFont::DefineClassProperties(TPropertyTable<TFont>& p)
{
    p.Integer("Charset", &TFont::Charset, &TFont::SetCharset, 1, 0, 255);
    p.Color("Color", &TFont::Color, &TFont::SetColor, clWindowText);
    // The default of -11 is a character height of 11 pixels, which Size reports as 8 points.
    p.Integer("Height", &TFont::Height, &TFont::SetHeight, -11, -4096, 4096);
    p.String("Name", &TFont::Name, &TFont::SetName, "Tahoma");
    p.Enumeration(
        "Pitch", {"fpDefault", "fpVariable", "fpFixed"}, &TFont::Pitch, &TFont::SetPitch, fpDefault);
    p.Set("Style", {"fsBold", "fsItalic", "fsUnderline", "fsStrikeOut"}, &TFont::Style, &TFont::SetStyle,
        TFontStyles {});
}

// The handle is dropped before listeners hear the change, so a listener that calls Handle gets the
// new font.
void TFont::SpecChanged()
{
    m_handle.reset();
    Changed();
}

void TFont::SetName(const std::string& name)
{
    // An empty name is ignored and the current face is kept.
    if (name.empty() || name == m_spec.name)
        return;
    m_spec.name = name;
    SpecChanged();
}

void TFont::SetHeight(int height)
{
    if (height == m_spec.height)
        return;
    m_spec.height = height;
    SpecChanged();
}

// Example: Height -11 gives 11 * 72 / 96 = 8.25, which rounds to 8. A positive (cell) height gives
// a negative Size.
int TFont::Size() const
{
    // Points from pixels, rounded as the framework's MulDiv rounds.
    const double points = -double(m_spec.height) * 72.0 / kScreenPixelsPerInch;
    return int(std::lround(points));
}

void TFont::SetSize(int points)
{
    // Example: 8 points gives 8 * 96 / 72 = 10.67, which rounds to 11, so Height becomes -11.
    // Going through SetHeight means an unchanged height sends no notification.
    SetHeight(-int(std::lround(double(points) * kScreenPixelsPerInch / 72.0)));
}

TFontStyles TFont::Style() const
{
    TFontStyles s;
    if (m_spec.bold)
        s.Include(fsBold);
    if (m_spec.italic)
        s.Include(fsItalic);
    if (m_spec.underline)
        s.Include(fsUnderline);
    if (m_spec.strikeOut)
        s.Include(fsStrikeOut);
    return s;
}

void TFont::SetStyle(TFontStyles style)
{
    // This compares against the set built from the spec, so an equal style keeps the cached
    // handle.
    if (style == Style())
        return;
    m_spec.bold = style.Contains(fsBold);
    m_spec.italic = style.Contains(fsItalic);
    m_spec.underline = style.Contains(fsUnderline);
    m_spec.strikeOut = style.Contains(fsStrikeOut);
    SpecChanged();
}

// Colour is not part of FontSpec, so the resolved handle stays valid and only Changed runs.
void TFont::SetColor(TColor color)
{
    if (color == m_color)
        return;
    m_color = color;
    Changed();
}

void TFont::SetSpec(const FontSpec& spec)
{
    if (spec == m_spec)
        return;
    m_spec = spec;
    SpecChanged();
}

std::shared_ptr<const Font> TFont::Handle() const
{
    if (!m_handle)
        m_handle = Font::Get(m_spec);
    return m_handle;
}

void TFont::Assign(const TPersistent& source)
{
    if (auto* f = dynamic_cast<const TFont*>(&source)) {
        // operator== compares only the spec and colour, so charset and pitch are checked here as
        // well. Any real copy then drops the handle and notifies.
        if (*f == *this && f->m_charset == m_charset && f->m_pitch == m_pitch)
            return;
        m_spec = f->m_spec;
        m_color = f->m_color;
        m_charset = f->m_charset;
        m_pitch = f->m_pitch;
        SpecChanged();
        return;
    }
    // A source that is not a font goes to the base class.
    TGraphicsObject::Assign(source);
}

// --- TPen ---------------------------------------------------------------------------------------

void TPen::DefineClassProperties(TPropertyTable<TPen>& p)
{
    p.Color("Color", &TPen::Color, &TPen::SetColor, clBlack);
    p.Enumeration("Mode", {"pmBlack", "pmWhite", "pmNop", "pmNot", "pmCopy", "pmNotCopy", "pmXor"},
        &TPen::Mode, &TPen::SetMode, pmCopy);
    p.Enumeration("Style",
        {"psSolid", "psDash", "psDot", "psDashDot", "psDashDotDot", "psClear", "psInsideFrame"}, &TPen::Style,
        &TPen::SetStyle, psSolid);
    p.Integer("Width", &TPen::Width, &TPen::SetWidth, 1, 0, 1000);
}

void TPen::SetColor(TColor color)
{
    if (color != m_color) {
        m_color = color;
        Changed();
    }
}

void TPen::SetWidth(int width)
{
    if (width != m_width) {
        m_width = width;
        Changed();
    }
}

void TPen::SetStyle(TPenStyle style)
{
    if (style != m_style) {
        m_style = style;
        Changed();
    }
}

Pen TPen::ToPen() const
{
    Pen p;
    p.color = m_color;
    // Width 0 is drawn one pixel wide.
    p.width = std::max(1, m_width);
    // Both dash-dot styles become a plain dash, and psInsideFrame falls to solid. The pen's mode
    // is not carried over.
    switch (m_style) {
    case psDash:
    case psDashDot:
    case psDashDotDot:
        p.style = PenStyle::Dash;
        break;
    case psDot:
        p.style = PenStyle::Dot;
        break;
    case psClear:
        p.style = PenStyle::Clear;
        break;
    default:
        p.style = PenStyle::Solid;
        break;
    }
    return p;
}

void TPen::Assign(const TPersistent& source)
{
    if (auto* p = dynamic_cast<const TPen*>(&source)) {
        m_color = p->m_color;
        m_width = p->m_width;
        m_style = p->m_style;
        m_mode = p->m_mode;
        // A pen copy notifies even when nothing differs.
        Changed();
        return;
    }
    TGraphicsObject::Assign(source);
}

// --- TBrush -------------------------------------------------------------------------------------

void TBrush::DefineClassProperties(TPropertyTable<TBrush>& p)
{
    p.Color("Color", &TBrush::Color, &TBrush::SetColor, clWhite);
    p.Enumeration("Style",
        {"bsSolid", "bsClear", "bsHorizontal", "bsVertical", "bsFDiagonal", "bsBDiagonal", "bsCross",
            "bsDiagCross"},
        &TBrush::Style, &TBrush::SetStyle, bsSolid);
}

void TBrush::SetColor(TColor color)
{
    // A clear brush passes this test even for its current colour. Example: a bsClear brush given
    // its own clWhite turns bsSolid and notifies.
    if (color != m_color || m_style == bsClear) {
        m_color = color;
        // Giving a clear brush a colour makes it solid, as the framework does.
        if (m_style == bsClear)
            m_style = bsSolid;
        Changed();
    }
}

void TBrush::SetStyle(TBrushStyle style)
{
    if (style != m_style) {
        m_style = style;
        Changed();
    }
}

Brush TBrush::ToBrush() const
{
    Brush b;
    b.color = m_color;
    // Hatch styles are drawn as solid fills.
    b.style = m_style == bsClear ? BrushStyle::Clear : BrushStyle::Solid;
    return b;
}

void TBrush::Assign(const TPersistent& source)
{
    if (auto* b = dynamic_cast<const TBrush*>(&source)) {
        m_color = b->m_color;
        m_style = b->m_style;
        Changed();
        return;
    }
    TGraphicsObject::Assign(source);
}

} // namespace zp
