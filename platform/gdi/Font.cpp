// Fonts: resolution through fontconfig, loading with FreeType, shaping with HarfBuzz.
//   FontSystem   the one font configuration, FreeType library and cache of resolved fonts
//   FtFont       one face at one pixel size: metrics, shaping, rendered glyphs
//   Match        FontSpec -> file through fontconfig (synthetic bold/oblique when no real face)
//   Font::Get, AddFontFolder

#include "platform/base/Exceptions.h"
#include "platform/gdi/FontFace.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_BITMAP_H
#include FT_OUTLINE_H
#include FT_TRUETYPE_TABLES_H
#include <hb-ft.h>
#include <hb.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <unordered_map>

namespace zp {
namespace {

constexpr int32_t kDefaultCellHeight = 13;
// Heights come from skin files; beyond this a glyph would be megabytes, so larger ones are clamped.
constexpr int32_t kMaxPixelHeight = 1024;
constexpr size_t kMaxGlyphCacheBytes = size_t(8) << 20;
// Shaped runs kept per font: the captions and list lines of a window, each drawn again at every
// repaint and measured before. Two generations of this many runs; longer texts are not kept.
constexpr size_t kShapedRunsPerGeneration = 1024;
constexpr size_t kMaxCachedRunBytes = 256;
constexpr size_t kMaxCachedFonts = 256;
constexpr const char* kWineFontFolder = "/usr/share/wine/fonts";
constexpr const char* kLastResortFamily = "DejaVu Sans";
constexpr const char* kLastResortFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// Our own configuration rather than the desktop's: the same answers on every machine, the
// metric-compatible aliases ("Arial" -> "Liberation Sans") kept, and the bitmap-only TrueType
// "MS Sans Serif" of the Windows-compatible fonts let in (desktops reject bitmap faces; the
// .fon files of the same family stay out). The desktop's full rule set also leaks in fontconfig.
constexpr const char* kFontConfig = R"(<?xml version="1.0"?>
<fontconfig>
  <dir>/usr/share/fonts</dir>
  <dir>/usr/local/share/fonts</dir>
  <dir prefix="xdg">fonts</dir>
  <cachedir prefix="xdg">fontconfig</cachedir>
  <include ignore_missing="yes">/etc/fonts/conf.d/30-metric-aliases.conf</include>
  <selectfont><rejectfont><glob>*.fon</glob></rejectfont></selectfont>
</fontconfig>)";

// Names whose usual stand-in fontconfig's own rules do not know.
struct Alias {
    const char* name;
    const char* target;
};
constexpr Alias kAliases[] = {
    {"MS Shell Dlg", "MS Sans Serif"},
    {"MS Shell Dlg 2", "Tahoma"},
    {"Microsoft Sans Serif", "Tahoma"},
};

// Hinted outlines (integer advances, crisp stems) as the platform draws them at small sizes.
constexpr FT_Int32 kOutlineLoadFlags = FT_LOAD_DEFAULT | FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_NORMAL;
constexpr FT_Int32 kBitmapLoadFlags = FT_LOAD_DEFAULT;
// Synthetic oblique: about 12 degrees, as a slanted regular face usually is.
constexpr FT_Fixed kObliqueShear = 0x0366A;

int32_t RoundToInt(double v) { return int32_t(std::lround(v)); }
int32_t Round26(hb_position_t v) { return int32_t(std::lround(double(v) / 64.0)); }

struct FontSpecHash {
    size_t operator()(const FontSpec& s) const
    {
        size_t h = std::hash<std::string>()(s.name);
        auto mix = [&h](size_t v) { h ^= v + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2); };
        mix(size_t(uint32_t(s.height)));
        mix(size_t(s.bold) | size_t(s.italic) << 1 | size_t(s.underline) << 2 | size_t(s.strikeOut) << 3);
        mix(size_t(uint32_t(s.escapement)));
        return h;
    }
};

// --- FtFont -------------------------------------------------------------------------------

class FtFont final : public FontFace {
public:
    FtFont(FT_Face face, std::mutex& libraryMutex, const FontSpec& spec, std::string path, std::string family,
        bool embolden, bool oblique);
    ~FtFont() override;

    const FontSpec& Spec() const override { return m_spec; }
    const std::string& FilePath() const override { return m_path; }
    const std::string& FamilyName() const override { return m_family; }
    const TextMetrics& Metrics() const override { return m_metrics; }
    int32_t TextWidth(std::string_view utf8) const override;
    int32_t Shape(std::string_view utf8, std::vector<ShapedGlyph>& out) const override;
    std::shared_ptr<const GlyphImage> Glyph(uint32_t glyph) const override;
    const DecorationMetrics& Decorations() const override { return m_decorations; }

private:
    void SizeScalable(int32_t height);
    void SizeBitmap(int32_t height);
    GlyphImage Render(uint32_t glyph) const;
    struct ShapedRun {
        std::vector<ShapedGlyph> glyphs;
        int32_t width = 0;
    };
    // The run of utf8, from the cache or shaped now (and kept when short enough). Under m_mutex.
    const ShapedRun& Run(std::string_view utf8) const;
    void ShapeUncached(std::string_view utf8, ShapedRun& out) const;

    FT_Face m_face;
    std::mutex& m_libraryMutex;
    FontSpec m_spec;
    std::string m_path;
    std::string m_family;
    bool m_embolden;
    bool m_oblique;
    bool m_scalable = true;
    TextMetrics m_metrics;
    DecorationMetrics m_decorations;
    hb_font_t* m_hbFont = nullptr;
    hb_feature_t m_features[3] = {};

    mutable std::mutex m_mutex; // the face, the shaping buffer and the glyph cache
    hb_buffer_t* m_buffer = nullptr;
    mutable std::unordered_map<uint32_t, std::shared_ptr<const GlyphImage>> m_glyphs;
    mutable size_t m_glyphBytes = 0;
    // Recent runs by text; when the newer generation is full it becomes the older one, so what
    // a repaint uses stays and what no one drew lately goes.
    struct TextHash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>()(s); }
    };
    using RunMap = std::unordered_map<std::string, ShapedRun, TextHash, std::equal_to<>>;
    mutable RunMap m_runs;
    mutable RunMap m_olderRuns;
    mutable ShapedRun m_uncached; // the last run too long to keep
};

FtFont::FtFont(FT_Face face, std::mutex& libraryMutex, const FontSpec& spec, std::string path,
    std::string family, bool embolden, bool oblique)
    : m_face(face)
    , m_libraryMutex(libraryMutex)
    , m_spec(spec)
    , m_path(std::move(path))
    , m_family(std::move(family))
    , m_embolden(embolden)
    , m_oblique(oblique)
{
    int32_t height = spec.height == 0 ? kDefaultCellHeight : spec.height;
    height = std::clamp(height, -kMaxPixelHeight, kMaxPixelHeight);
    m_scalable = FT_IS_SCALABLE(face) || face->num_fixed_sizes <= 0;
    if (m_scalable)
        SizeScalable(height);
    else
        SizeBitmap(height);

    m_hbFont = hb_ft_font_create_referenced(m_face);
    hb_ft_font_set_load_flags(m_hbFont, m_scalable ? kOutlineLoadFlags : kBitmapLoadFlags);
    m_buffer = hb_buffer_create();
    // The platform's text calls neither kern nor join letters: widths add up character by character.
    hb_feature_from_string("-kern", -1, &m_features[0]);
    hb_feature_from_string("-liga", -1, &m_features[1]);
    hb_feature_from_string("-clig", -1, &m_features[2]);

    // Widths from the tables miss the synthetic bold pixel; measured ones include it.
    if (m_embolden) {
        m_metrics.aveCharWidth += m_metrics.aveCharWidth > 0 ? 1 : 0;
        ++m_metrics.maxCharWidth;
    }
    if (m_metrics.aveCharWidth <= 0)
        m_metrics.aveCharWidth = std::max(1, TextWidth("x"));
    // Some bitmap faces report a maximum advance smaller than their widest letters.
    m_metrics.maxCharWidth = std::max({m_metrics.maxCharWidth, TextWidth("W"), TextWidth("M"), 1});
}

FtFont::~FtFont()
{
    hb_buffer_destroy(m_buffer);
    std::lock_guard lock(m_libraryMutex);
    hb_font_destroy(m_hbFont); // drops its reference to the face
    FT_Done_Face(m_face);
}

void FtFont::SizeScalable(int32_t height)
{
    const double upem = m_face->units_per_EM > 0 ? m_face->units_per_EM : 2048.0;
    double ascender = m_face->ascender;
    double descender = -double(m_face->descender);
    const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(m_face, FT_SFNT_OS2));
    // The platform's cell is the Windows ascent and descent of the OS/2 table.
    if (os2 && os2->version != 0xFFFF && os2->usWinAscent + os2->usWinDescent > 0) {
        ascender = os2->usWinAscent;
        descender = os2->usWinDescent;
    }
    if (ascender + descender <= 0) {
        ascender = upem * 0.8;
        descender = upem * 0.2;
    }
    // A cell height scales the em continuously so that the cell is exactly that tall; an em
    // height is whole pixels.
    const double ppem = height < 0 ? -height : std::max(1.0, height * upem / (ascender + descender));
    const FT_F26Dot6 size26 = std::max<FT_F26Dot6>(64, FT_F26Dot6(std::lround(ppem * 64.0)));
    FT_Set_Char_Size(m_face, 0, size26, 72, 72);

    const double scale = ppem / upem;
    TextMetrics& m = m_metrics;
    m.ascent = RoundToInt(ascender * scale);
    if (height > 0) {
        m.ascent = std::min(m.ascent, height);
        m.descent = height - m.ascent;
    } else {
        m.descent = RoundToInt(descender * scale);
    }
    m.height = m.ascent + m.descent;
    m.internalLeading = m.height - RoundToInt(ppem);
    m.externalLeading = std::max(0, RoundToInt((m_face->height - ascender - descender) * scale));
    m.aveCharWidth = os2 && os2->version != 0xFFFF && os2->xAvgCharWidth > 0
        ? RoundToInt(os2->xAvgCharWidth * scale)
        : 0;
    m.maxCharWidth = std::max(1, RoundToInt(m_face->max_advance_width * scale));

    DecorationMetrics& d = m_decorations;
    d.underlineThickness = std::max(1, RoundToInt(m_face->underline_thickness * scale));
    d.underlineTop = m.ascent + RoundToInt(-m_face->underline_position * scale - d.underlineThickness / 2.0);
    // Below the baseline and inside the cell, so that the cell's background covers it.
    d.underlineTop
        = std::clamp(d.underlineTop, m.ascent, std::max(m.ascent, m.height - d.underlineThickness));
    if (os2 && os2->version != 0xFFFF && os2->yStrikeoutSize > 0) {
        d.strikeOutThickness = std::max(1, RoundToInt(os2->yStrikeoutSize * scale));
        d.strikeOutTop = m.ascent - RoundToInt(os2->yStrikeoutPosition * scale);
    } else {
        d.strikeOutThickness = d.underlineThickness;
        d.strikeOutTop = m.ascent - std::max(1, m.ascent * 3 / 10);
    }
}

void FtFont::SizeBitmap(int32_t height)
{
    // Bitmap faces come in fixed strikes: the tallest cell not above the asked height (else the
    // smallest), or for an em height the nearest em.
    int best = 0;
    for (int i = 1; i < m_face->num_fixed_sizes; ++i) {
        const FT_Bitmap_Size& s = m_face->available_sizes[i];
        const FT_Bitmap_Size& b = m_face->available_sizes[best];
        if (height > 0) {
            bool fits = s.height <= height;
            bool bestFits = b.height <= height;
            if ((fits && (!bestFits || s.height > b.height)) || (!fits && !bestFits && s.height < b.height))
                best = i;
        } else {
            auto distance
                = [&](const FT_Bitmap_Size& z) { return std::abs(int32_t((z.y_ppem + 32) >> 6) + height); };
            if (distance(s) < distance(b) || (distance(s) == distance(b) && s.y_ppem < b.y_ppem))
                best = i;
        }
    }
    FT_Select_Size(m_face, best);
    const FT_Size_Metrics& sm = m_face->size->metrics;
    const int32_t strikeHeight = m_face->available_sizes[best].height;
    TextMetrics& m = m_metrics;
    m.ascent = int32_t((sm.ascender + 32) >> 6);
    m.descent = int32_t((-sm.descender + 32) >> 6);
    if (m.ascent <= 0) {
        m.ascent = std::max(1, strikeHeight * 4 / 5);
        m.descent = std::max(0, strikeHeight - m.ascent);
    }
    m.height = m.ascent + m.descent;
    m.internalLeading = std::max(0, m.height - int32_t((m_face->available_sizes[best].y_ppem + 32) >> 6));
    m.externalLeading = 0;
    m.aveCharWidth = 0; // the width of "x", once shaping is ready
    m.maxCharWidth = int32_t((sm.max_advance + 32) >> 6); // checked against "W" once shaping is ready

    DecorationMetrics& d = m_decorations;
    d.underlineThickness = 1;
    d.underlineTop = m.ascent + 1;
    d.strikeOutThickness = 1;
    d.strikeOutTop = m.ascent - std::max(1, m.ascent * 3 / 10);
}

int32_t FtFont::Shape(std::string_view utf8, std::vector<ShapedGlyph>& out) const
{
    if (utf8.empty()) {
        out.clear();
        return 0;
    }
    std::lock_guard lock(m_mutex);
    const ShapedRun& run = Run(utf8);
    out.assign(run.glyphs.begin(), run.glyphs.end());
    return run.width;
}

int32_t FtFont::TextWidth(std::string_view utf8) const
{
    if (utf8.empty())
        return 0;
    std::lock_guard lock(m_mutex);
    return Run(utf8).width;
}

const FtFont::ShapedRun& FtFont::Run(std::string_view utf8) const
{
    if (utf8.size() > kMaxCachedRunBytes) {
        ShapeUncached(utf8, m_uncached);
        return m_uncached;
    }
    if (auto it = m_runs.find(utf8); it != m_runs.end())
        return it->second;
    if (m_runs.size() >= kShapedRunsPerGeneration) {
        m_olderRuns = std::move(m_runs);
        m_runs.clear();
    }
    ShapedRun run;
    if (auto it = m_olderRuns.find(utf8); it != m_olderRuns.end())
        run = std::move(it->second); // still in use: back into the newer generation
    else
        ShapeUncached(utf8, run);
    return m_runs.emplace(std::string(utf8), std::move(run)).first->second;
}

void FtFont::ShapeUncached(std::string_view utf8, ShapedRun& out) const
{
    out.glyphs.clear();
    out.width = 0;
    const int length = int(std::min<size_t>(utf8.size(), INT_MAX / 2));
    hb_buffer_clear_contents(m_buffer);
    hb_buffer_set_cluster_level(m_buffer, HB_BUFFER_CLUSTER_LEVEL_MONOTONE_CHARACTERS);
    hb_buffer_add_utf8(m_buffer, utf8.data(), length, 0, length);
    hb_buffer_guess_segment_properties(m_buffer);
    hb_shape(m_hbFont, m_buffer, m_features, 3);
    unsigned count = 0;
    const hb_glyph_info_t* info = hb_buffer_get_glyph_infos(m_buffer, &count);
    const hb_glyph_position_t* pos = hb_buffer_get_glyph_positions(m_buffer, &count);
    out.glyphs.reserve(count);
    int32_t pen = 0;
    for (unsigned i = 0; i < count; ++i) {
        // Overstruck bold is one pixel wider per glyph, as the platform's synthetic bold is.
        const int32_t advance = Round26(pos[i].x_advance) + (m_embolden ? 1 : 0);
        out.glyphs.push_back({info[i].codepoint, pen, Round26(pos[i].x_offset), Round26(pos[i].y_offset),
            advance, info[i].cluster});
        pen += advance;
    }
    out.width = pen;
}

std::shared_ptr<const GlyphImage> FtFont::Glyph(uint32_t glyph) const
{
    std::lock_guard lock(m_mutex);
    if (auto it = m_glyphs.find(glyph); it != m_glyphs.end())
        return it->second;
    auto image = std::make_shared<const GlyphImage>(Render(glyph));
    const size_t bytes = image->coverage.size() + sizeof(GlyphImage) + 32;
    if (m_glyphBytes + bytes > kMaxGlyphCacheBytes) {
        m_glyphs.clear(); // callers keep their shared copies
        m_glyphBytes = 0;
    }
    m_glyphs.emplace(glyph, image);
    m_glyphBytes += bytes;
    return image;
}

GlyphImage FtFont::Render(uint32_t glyph) const
{
    GlyphImage image;
    if (FT_Load_Glyph(m_face, glyph, m_scalable ? kOutlineLoadFlags : kBitmapLoadFlags) != 0)
        return image;
    FT_GlyphSlot slot = m_face->glyph;
    if (slot->format == FT_GLYPH_FORMAT_OUTLINE && m_oblique) {
        const FT_Matrix shear {0x10000, kObliqueShear, 0, 0x10000};
        FT_Outline_Transform(&slot->outline, &shear);
    }
    if (slot->format != FT_GLYPH_FORMAT_BITMAP && FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0)
        return image;

    const FT_Bitmap& source = slot->bitmap;
    const int32_t w = int32_t(source.width);
    const int32_t h = int32_t(source.rows);
    if (w <= 0 || h <= 0 || int64_t(w) * h > int64_t(kMaxPixelHeight) * kMaxPixelHeight * 4)
        return image;

    FT_Bitmap converted;
    FT_Bitmap_Init(&converted);
    const FT_Bitmap* bitmap = &source;
    unsigned maxValue = 255;
    const bool direct = source.pixel_mode == FT_PIXEL_MODE_GRAY || source.pixel_mode == FT_PIXEL_MODE_MONO
        || source.pixel_mode == FT_PIXEL_MODE_BGRA;
    if (!direct) {
        FT_Library library = m_face->glyph->library;
        if (FT_Bitmap_Convert(library, &source, &converted, 1) != 0) {
            FT_Bitmap_Done(library, &converted);
            return image;
        }
        bitmap = &converted;
        maxValue = std::max(1u, unsigned(converted.num_grays) - 1);
    } else if (source.pixel_mode == FT_PIXEL_MODE_GRAY) {
        maxValue = std::max(1u, unsigned(source.num_grays) - 1);
    }

    // Synthetic bold widens by a pixel; a synthetic oblique bitmap shifts its rows (outlines
    // were sheared above).
    const bool shearRows = m_oblique && slot->format == FT_GLYPH_FORMAT_BITMAP;
    const int32_t top = slot->bitmap_top;
    const int32_t maxShift = shearRows ? std::max(0, (top * int32_t(kObliqueShear)) >> 16) : 0;
    const int32_t minShift = shearRows ? std::min(0, ((top - h) * int32_t(kObliqueShear)) >> 16) : 0;
    image.width = w + (m_embolden ? 1 : 0) + maxShift - minShift;
    image.height = h;
    image.left = slot->bitmap_left + minShift;
    image.top = top;
    image.coverage.assign(size_t(image.width) * size_t(h), 0);

    const int pitch = bitmap->pitch;
    for (int32_t y = 0; y < h; ++y) {
        const uint8_t* row = pitch >= 0 ? bitmap->buffer + size_t(y) * size_t(pitch)
                                        : bitmap->buffer + size_t(h - 1 - y) * size_t(-pitch);
        const int32_t shift = shearRows ? (((top - y) * int32_t(kObliqueShear)) >> 16) - minShift : 0;
        uint8_t* dst = image.coverage.data() + size_t(y) * size_t(image.width) + shift;
        for (int32_t x = 0; x < w; ++x) {
            uint8_t v;
            if (bitmap->pixel_mode == FT_PIXEL_MODE_MONO)
                v = ((row[x >> 3] >> (7 - (x & 7))) & 1) ? 255 : 0;
            else if (bitmap->pixel_mode == FT_PIXEL_MODE_BGRA)
                v = row[x * 4 + 3];
            else
                v = uint8_t(std::min(255u, unsigned(row[x]) * 255u / maxValue));
            dst[x] = v;
        }
        if (m_embolden) {
            for (int32_t x = w; x > 0; --x)
                dst[x] = std::max(dst[x], dst[x - 1]);
        }
    }
    if (bitmap == &converted)
        FT_Bitmap_Done(m_face->glyph->library, &converted);
    return image;
}

// --- FontSystem -----------------------------------------------------------------------------

struct FontSystem {
    std::mutex mutex; // configuration and cache
    std::mutex libraryMutex; // FT_New_Face / FT_Done_Face (never taken before mutex)
    FcConfig* config = nullptr;
    FT_Library library = nullptr;
    std::unordered_map<FontSpec, std::shared_ptr<const Font>, FontSpecHash> cache;
};

// Never destroyed: fonts may still be released by other static objects at exit.
FontSystem& System()
{
    static FontSystem* system = new FontSystem();
    return *system;
}

bool IsFolder(const std::string& path)
{
    std::error_code ec;
    return std::filesystem::is_directory(path, ec);
}

void EnsureConfig(FontSystem& s)
{
    if (s.config)
        return;
    if (FT_Init_FreeType(&s.library) != 0)
        throw EOutOfResources("Fonts: the FreeType library could not start");
    FcConfig* config = FcConfigCreate();
    if (!config)
        throw EOutOfResources("Fonts: the font configuration could not be created");
    FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8*>(kFontConfig), FcFalse);
    FcConfigBuildFonts(config);
    if (IsFolder(kWineFontFolder))
        FcConfigAppFontAddDir(config, reinterpret_cast<const FcChar8*>(kWineFontFolder));
    s.config = config;
}

struct Match {
    std::string path;
    int index = 0;
    std::string family;
};

std::optional<Match> MatchFont(FcConfig* config, const FontSpec& spec, const std::string& family)
{
    FcPattern* pattern = FcPatternCreate();
    if (!pattern)
        return std::nullopt;
    // fontconfig takes C strings: a name with an embedded NUL ends there.
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    for (const Alias& alias : kAliases) {
        if (FcStrCmpIgnoreCase(reinterpret_cast<const FcChar8*>(family.c_str()),
                reinterpret_cast<const FcChar8*>(alias.name))
            == 0)
            FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(alias.target));
    }
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(kLastResortFamily));
    FcPatternAddInteger(pattern, FC_WEIGHT, spec.bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern, FC_SLANT, spec.italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    const int32_t height
        = spec.height == 0 ? kDefaultCellHeight : std::clamp(spec.height, -kMaxPixelHeight, kMaxPixelHeight);
    FcPatternAddDouble(pattern, FC_PIXEL_SIZE, std::abs(height));
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* found = FcFontMatch(config, pattern, &result);
    FcPatternDestroy(pattern);
    if (!found)
        return std::nullopt;
    Match match;
    FcChar8* text = nullptr;
    if (FcPatternGetString(found, FC_FILE, 0, &text) == FcResultMatch && text)
        match.path = reinterpret_cast<const char*>(text);
    if (FcPatternGetString(found, FC_FAMILY, 0, &text) == FcResultMatch && text)
        match.family = reinterpret_cast<const char*>(text);
    FcPatternGetInteger(found, FC_INDEX, 0, &match.index);
    FcPatternDestroy(found);
    if (match.path.empty())
        return std::nullopt;
    return match;
}

std::shared_ptr<const Font> LoadFont(FontSystem& s, const FontSpec& spec, const Match& match)
{
    FT_Face face = nullptr;
    {
        std::lock_guard lock(s.libraryMutex);
        if (FT_New_Face(s.library, match.path.c_str(), match.index, &face) != 0)
            return nullptr;
    }
    if (!face->charmap && face->num_charmaps > 0)
        FT_Set_Charmap(face, face->charmaps[0]);
    std::string family = match.family.empty() && face->family_name ? face->family_name : match.family;
    // The face's own style decides synthesis (fontconfig's answer already claims bold and
    // oblique for faces it would synthesise).
    const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
    const bool faceBold = (face->style_flags & FT_STYLE_FLAG_BOLD)
        || (os2 && os2->version != 0xFFFF && os2->usWeightClass >= 600);
    const bool embolden = spec.bold && !faceBold;
    const bool oblique = spec.italic && !(face->style_flags & FT_STYLE_FLAG_ITALIC);
    return std::make_shared<const FtFont>(
        face, s.libraryMutex, spec, match.path, std::move(family), embolden, oblique);
}

} // namespace

std::shared_ptr<const Font> Font::Get(const FontSpec& spec)
{
    FontSystem& s = System();
    std::vector<std::shared_ptr<const Font>> evicted; // released after the lock
    std::lock_guard lock(s.mutex);
    if (auto it = s.cache.find(spec); it != s.cache.end())
        return it->second;
    EnsureConfig(s);

    std::shared_ptr<const Font> font;
    if (auto match = MatchFont(s.config, spec, spec.name))
        font = LoadFont(s, spec, *match);
    if (!font) {
        if (auto match = MatchFont(s.config, spec, kLastResortFamily))
            font = LoadFont(s, spec, *match);
    }
    if (!font)
        font = LoadFont(s, spec, Match {kLastResortFile, 0, kLastResortFamily});
    if (!font)
        throw EOutOfResources("Fonts: no usable font file for \"" + spec.name + "\"");

    if (s.cache.size() >= kMaxCachedFonts) {
        for (auto it = s.cache.begin(); it != s.cache.end();) {
            if (it->second.use_count() == 1) {
                evicted.push_back(std::move(it->second));
                it = s.cache.erase(it);
            } else {
                ++it;
            }
        }
    }
    s.cache.emplace(spec, font);
    return font;
}

void AddFontFolder(const std::string& path)
{
    FontSystem& s = System();
    std::lock_guard lock(s.mutex);
    EnsureConfig(s);
    if (!IsFolder(path))
        return;
    FcConfigAppFontAddDir(s.config, reinterpret_cast<const FcChar8*>(path.c_str()));
    s.cache.clear(); // names may resolve differently now; fonts in use stay alive
}

} // namespace zp
