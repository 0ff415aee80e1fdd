#pragma once
// The canvas's drawing objects: TFont, TPen and TBrush. Each is a persistent value that tells
// its owner about every change through OnChange (a control repaints, a canvas re-selects it).
//
// TFont maps to the graphics layer's FontSpec: Height as the platform font takes it (negative =
// character height, positive = cell height, in pixels), Size in points at 96 dots per inch
// (Height = -Size * 96 / 72, rounded), Style a set of fsBold, fsItalic, fsUnderline, fsStrikeOut.

#include "platform/base/Color.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/Font.h"
#include "platform/vcl/ControlMessages.h"
#include "platform/vcl/Persistent.h"

#include <memory>
#include <string>

namespace zp {

class TGraphicsObject : public TPersistent {
    ZP_CLASS(TGraphicsObject, TPersistent)
public:
    TNotifyEvent OnChange;

protected:
    void Changed();
};

enum TFontStyle { fsBold, fsItalic, fsUnderline, fsStrikeOut };
using TFontStyles = TSet<TFontStyle>;
enum TFontPitch { fpDefault, fpVariable, fpFixed };

constexpr int kScreenPixelsPerInch = 96;

class TFont : public TGraphicsObject {
    ZP_CLASS(TFont, TGraphicsObject)
public:
    TFont() = default;

    const std::string& Name() const { return m_spec.name; }
    void SetName(const std::string& name);
    int Height() const { return m_spec.height; }
    void SetHeight(int height);
    int Size() const;
    void SetSize(int points);
    TFontStyles Style() const;
    void SetStyle(TFontStyles style);
    TColor Color() const { return m_color; }
    void SetColor(TColor color);
    int Charset() const { return m_charset; }
    void SetCharset(int charset) { m_charset = charset; }
    TFontPitch Pitch() const { return m_pitch; }
    void SetPitch(TFontPitch pitch) { m_pitch = pitch; }

    const FontSpec& Spec() const { return m_spec; }
    void SetSpec(const FontSpec& spec);
    // The resolved font (cached until the next change).
    std::shared_ptr<const Font> Handle() const;

    void Assign(const TPersistent& source) override;
    bool operator==(const TFont& other) const { return m_spec == other.m_spec && m_color == other.m_color; }

    static void DefineClassProperties(TPropertyTable<TFont>& p);

private:
    void SpecChanged();

    FontSpec m_spec {"Tahoma", -11};
    TColor m_color = clWindowText;
    int m_charset = 1; // DEFAULT_CHARSET
    TFontPitch m_pitch = fpDefault;
    mutable std::shared_ptr<const Font> m_handle;
};

enum TPenStyle { psSolid, psDash, psDot, psDashDot, psDashDotDot, psClear, psInsideFrame };
enum TPenMode { pmBlack, pmWhite, pmNop, pmNot, pmCopy, pmNotCopy, pmXor };

class TPen : public TGraphicsObject {
    ZP_CLASS(TPen, TGraphicsObject)
public:
    TColor Color() const { return m_color; }
    void SetColor(TColor color);
    int Width() const { return m_width; }
    void SetWidth(int width);
    TPenStyle Style() const { return m_style; }
    void SetStyle(TPenStyle style);
    TPenMode Mode() const { return m_mode; }
    void SetMode(TPenMode mode) { m_mode = mode; }

    Pen ToPen() const;
    void Assign(const TPersistent& source) override;

    static void DefineClassProperties(TPropertyTable<TPen>& p);

private:
    TColor m_color = clBlack;
    int m_width = 1;
    TPenStyle m_style = psSolid;
    TPenMode m_mode = pmCopy;
};

enum TBrushStyle {
    bsSolid,
    bsClear,
    bsHorizontal,
    bsVertical,
    bsFDiagonal,
    bsBDiagonal,
    bsCross,
    bsDiagCross
};

class TBrush : public TGraphicsObject {
    ZP_CLASS(TBrush, TGraphicsObject)
public:
    TColor Color() const { return m_color; }
    void SetColor(TColor color);
    TBrushStyle Style() const { return m_style; }
    void SetStyle(TBrushStyle style);

    Brush ToBrush() const;
    void Assign(const TPersistent& source) override;

    static void DefineClassProperties(TPropertyTable<TBrush>& p);

private:
    TColor m_color = clWhite;
    TBrushStyle m_style = bsSolid;
};

} // namespace zp
