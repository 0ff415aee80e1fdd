/*
 * Renders chosen pictures of a skin into one labelled PNG at twice their size. Each atlas is first
 * converted to the BMP image it would be stored as, then read back into a cairo surface, so the
 * sheet shows the stored pixels. The form picture, inactive picture and mask come first, then the
 * active pictures in their list order; null atlases are skipped. The sheet's size is summed over
 * all entries before any drawing, so the surface fits every one.
 */
#include "skins/generator/Sheet.h"

#include <stdexcept>

namespace zp {

namespace {

// The stored image as a cairo surface, so the sheet shows exactly what the package holds.
SurfacePtr FromBmp(const BmpImage& img)
{
    // An RGB24 surface ignores the top byte of each pixel word, so no alpha needs to be filled in.
    SurfacePtr s(cairo_image_surface_create(CAIRO_FORMAT_RGB24, img.width, img.height));
    cairo_surface_flush(s.get());
    uint8_t* data = cairo_image_surface_get_data(s.get());
    const int stride = cairo_image_surface_get_stride(s.get());
    const int64_t src = BmpStride(img.width, img.bitsPerPixel);
    for (int y = 0; y < img.height; ++y) {
        uint32_t* row = reinterpret_cast<uint32_t*>(data + y * stride);
        const uint8_t* in = &img.pixels[size_t(y * src)];
        for (int x = 0; x < img.width; ++x) {
            if (img.bitsPerPixel == 24)
                row[x] = uint32_t(in[x * 3]) | uint32_t(in[x * 3 + 1]) << 8 | uint32_t(in[x * 3 + 2]) << 16;
            else
                row[x] = img.palette[(in[x / 8] >> (7 - x % 8)) & 1];
        }
    }
    // Writing raw pixel memory must be followed by mark_dirty so cairo does not use stale cached
    // data.
    cairo_surface_mark_dirty(s.get());
    return s;
}

} // namespace

void WriteSheet(const SkinPictures& skin, const std::string& pngPath, const std::string& only)
{
    std::vector<const Atlas*> all {skin.picture.get(), skin.inactivePicture.get(), skin.mask.get()};
    for (const auto& a : skin.active)
        all.push_back(a.get());
    std::vector<std::pair<std::string, BmpImage>> images;
    for (const Atlas* a : all)
        if (a && (only.empty() || ("," + only + ",").find("," + a->FileName() + ",") != std::string::npos))
            images.emplace_back(a->FileName(), a->ToBmp());

    constexpr int kScale = 2, kPad = 12, kLabel = 18;
    // A 24-pixel title band, then per picture an 18-pixel label, the doubled image and 12 pixels
    // of padding: one 256 x 100 picture gives a sheet of 536 x 266.
    int width = 0, height = kPad + 24;
    for (const auto& [name, img] : images) {
        width = std::max(width, img.width * kScale);
        height += kLabel + img.height * kScale + kPad;
    }
    width += 2 * kPad;
    SurfacePtr sheet = NewSurface(width, height);
    ContextPtr cr(cairo_create(sheet.get()));
    cairo_set_source_rgb(cr.get(), 0.93, 0.93, 0.93);
    cairo_paint(cr.get());
    cairo_select_font_face(cr.get(), "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr.get(), 16);
    cairo_set_source_rgb(cr.get(), 0.1, 0.1, 0.1);
    cairo_move_to(cr.get(), kPad, kPad + 12);
    cairo_show_text(cr.get(), ("Skin \"" + skin.theme.title + "\": every picture, twice its size").c_str());
    int y = kPad + 24;
    cairo_set_font_size(cr.get(), 12);
    for (const auto& [name, img] : images) {
        const std::string label = name + "  " + std::to_string(img.width) + " x " + std::to_string(img.height)
            + ", " + std::to_string(img.bitsPerPixel) + "-bit";
        cairo_set_source_rgb(cr.get(), 0.1, 0.1, 0.1);
        cairo_move_to(cr.get(), kPad, y + 13);
        cairo_show_text(cr.get(), label.c_str());
        y += kLabel;
        SurfacePtr s = FromBmp(img);
        cairo_save(cr.get());
        cairo_translate(cr.get(), kPad, y);
        cairo_scale(cr.get(), kScale, kScale);
        cairo_set_source_surface(cr.get(), s.get(), 0, 0);
        // Nearest-neighbour filtering keeps every pixel a crisp 2 x 2 block instead of blurring
        // it.
        cairo_pattern_set_filter(cairo_get_source(cr.get()), CAIRO_FILTER_NEAREST);
        cairo_paint(cr.get());
        cairo_restore(cr.get());
        y += img.height * kScale + kPad;
    }
    // A failed PNG write throws with the path, so callers do not go on with no sheet.
    if (cairo_surface_write_to_png(sheet.get(), pngPath.c_str()) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("cannot write " + pngPath);
}

} // namespace zp
