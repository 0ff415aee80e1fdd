#pragma once
// The concrete font behind Font, private to platform/gdi: Font.cpp builds it from a FreeType face
// and HarfBuzz, Text.cpp lays out and draws with it. Keeps FreeType out of every other file.

#include "platform/gdi/Font.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace zp {

// One shaped glyph with integer pixel positions. Every advance is rounded on its own, so the
// width of a run is the sum of its advances and drawing lands exactly where measuring said.
struct ShapedGlyph {
    uint32_t glyph = 0;
    int32_t pen = 0; // pen position of the glyph's cell, from the start of the run
    int32_t dx = 0; // shaping offset from the pen (right)
    int32_t dy = 0; // shaping offset from the baseline (up)
    int32_t advance = 0; // pixels the pen moves after this glyph
    uint32_t cluster = 0; // byte offset of the character in the run's UTF-8
};

// A rendered glyph: 8-bit coverage, left = columns right of the pen, top = rows above the baseline.
struct GlyphImage {
    int32_t left = 0;
    int32_t top = 0;
    int32_t width = 0;
    int32_t height = 0;
    std::vector<uint8_t> coverage; // width * height, rows top-down
};

// Underline and strike-out bars, in rows from the top of the text cell.
struct DecorationMetrics {
    int32_t underlineTop = 0;
    int32_t underlineThickness = 1;
    int32_t strikeOutTop = 0;
    int32_t strikeOutThickness = 1;
};

class FontFace : public Font {
public:
    // Shapes one run (no tab, prefix or line-break processing) into out; returns its width.
    virtual int32_t Shape(std::string_view utf8, std::vector<ShapedGlyph>& out) const = 0;
    // The glyph's coverage (shared, so that a cache trim never pulls it from under a caller).
    virtual std::shared_ptr<const GlyphImage> Glyph(uint32_t glyph) const = 0;
    virtual const DecorationMetrics& Decorations() const = 0;
};

} // namespace zp
