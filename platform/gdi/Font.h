#pragma once
// Fonts: a logical description (FontSpec, what a VCL TFont or a LOGFONT carries) resolved to a
// real face through fontconfig, and the metrics the layout of text needs. A name that is not
// installed ("Tahoma", "Arial", "MS Sans Serif") resolves to a metric-compatible substitute
// when one is installed, then to DejaVu Sans.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace zp {

struct FontSpec {
    std::string name = "Tahoma";
    // As the platform font takes it: positive = cell height in pixels (ascent + descent),
    // negative = character (em) height in pixels, 0 = the default height (13 pixels cell).
    int32_t height = 13;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    // 0 = upright; tenths of a degree counter-clockwise otherwise (reflected and rotated text).
    int32_t escapement = 0;

    bool operator==(const FontSpec&) const = default;
};

struct TextMetrics {
    int32_t height = 0; // ascent + descent
    int32_t ascent = 0;
    int32_t descent = 0;
    int32_t internalLeading = 0; // height - em size
    int32_t externalLeading = 0;
    int32_t aveCharWidth = 0;
    int32_t maxCharWidth = 0;
};

// A resolved font: one face at one pixel size, shaped with HarfBuzz. Shared and cached by
// FontSpec; cheap to copy as a shared_ptr. Implemented in Font.cpp / Text.cpp.
class Font {
public:
    static std::shared_ptr<const Font> Get(const FontSpec& spec);
    virtual ~Font() = default;

    virtual const FontSpec& Spec() const = 0;
    // The file and family fontconfig chose, for diagnostics and tests.
    virtual const std::string& FilePath() const = 0;
    virtual const std::string& FamilyName() const = 0;
    virtual const TextMetrics& Metrics() const = 0;
    // Advance width in pixels of a UTF-8 text on one line (no prefix or tab processing).
    virtual int32_t TextWidth(std::string_view utf8) const = 0;
};

// Adds a folder of font files to the configuration every Font::Get uses (done once at start-up
// for the folder of the Windows-compatible fonts; harmless when the folder is missing).
void AddFontFolder(const std::string& path);

} // namespace zp
