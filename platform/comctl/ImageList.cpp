// Image lists: a table of lists owned here, found by a handle that is a never-reused number.
#include "platform/comctl/ImageList.h"

#include "platform/gdi/Bitmap.h"
#include "platform/gdi/DC.h"

#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

namespace zp {

namespace {

// Largest width or height, in pixels, that ImageList_Create and ImageList_SetIconSize accept;
// anything larger makes them fail.
constexpr int kMaxSide = 4096;
// Cap on the images one list holds: Cut stops producing images at this count, and Append refuses
// any batch that would take the list past it.
constexpr size_t kMaxImages = 65536;

struct ImageListData {
    int cx = 16;
    int cy = 16;
    UINT flags = 0;
    TColor bkColor = CLR_NONE;
    std::vector<Bitmap> images; // Bgra32, straight alpha
};

// Every live list, keyed by the number its handle carries. next starts at 1 and only increases, so
// no handle is null and a destroyed number is not handed out again.
struct Table {
    uintptr_t next = 1;
    std::unordered_map<uintptr_t, std::unique_ptr<ImageListData>> lists;
};

Table& Lists()
{
    static Table table;
    return table;
}

// An unknown or destroyed handle gives null, and every public function checks for that before use.
ImageListData* Find(HIMAGELIST list)
{
    auto& t = Lists();
    auto it = t.lists.find(reinterpret_cast<uintptr_t>(list));
    return it == t.lists.end() ? nullptr : it->second.get();
}

using Shown = std::function<bool(int, int)>;

// The images source holds (cut by the list's width), masked pixels left out.
std::vector<Bitmap> Cut(const ImageListData& l, const Bitmap& source, const Shown& shown)
{
    std::vector<Bitmap> out;
    // The source's alpha is kept only when the flags, apart from the ILC_MASK bit, are exactly
    // ILC_COLOR32. ILC_COLOR32 | ILC_MASK (0x21) masks to 0x20 and keeps it, while ILC_COLOR24
    // makes every kept pixel opaque.
    const bool keepAlpha = source.Format() == PixelFormat::Bgra32 && (l.flags & 0xFE) == ILC_COLOR32;
    // Only whole cx-wide strips are cut. A 40-pixel source with cx 16 gives 2 images and drops its
    // last 8 columns. A 10-pixel source still gives 1 image, whose columns 10 to 15 keep the fill.
    const int count = std::max(1, source.Width() / l.cx);
    for (int k = 0; k < count && out.size() < kMaxImages; ++k) {
        Bitmap image(l.cx, l.cy, PixelFormat::Bgra32);
        image.Fill(TColor(0), 0);
        for (int y = 0; y < l.cy && y < source.Height(); ++y)
            for (int x = 0; x < l.cx && k * l.cx + x < source.Width(); ++x) {
                const int sx = k * l.cx + x;
                // The shown test is consulted only when the list has ILC_MASK, so a mask passed to
                // a list without it changes nothing.
                if ((l.flags & ILC_MASK) && !shown(sx, y))
                    continue;
                uint32_t px = source.GetPixel32(sx, y);
                if (!keepAlpha)
                    px |= 0xFF000000u;
                image.SetPixel32(x, y, px);
            }
        out.push_back(std::move(image));
    }
    return out;
}

// With no mask, or an empty one, every pixel shows. Otherwise a pixel shows when its mask pixel's
// colour bits are zero, or when it lies beyond the mask's size.
Shown MaskOf(const Bitmap* mask)
{
    if (!mask || mask->Width() <= 0)
        return [](int, int) { return true; };
    return [mask](int x, int y) {
        return x >= mask->Width() || y >= mask->Height() || (mask->GetPixel(x, y) & 0xFFFFFF) == 0;
    };
}

// A batch is added whole or not at all. An empty batch, or one that would pass kMaxImages, answers
// -1 and leaves the list as it was; otherwise the answer is the first new index.
int Append(ImageListData& l, std::vector<Bitmap> images)
{
    if (images.empty() || l.images.size() + images.size() > kMaxImages)
        return -1;
    const int first = int(l.images.size());
    for (auto& image : images)
        l.images.push_back(std::move(image));
    return first;
}

// Blends image (straight alpha, recoloured by map) onto dc at (x, y).
template<class Map> void Blend(HDC dc, const Bitmap& image, int x, int y, Map map)
{
    // Each mapped pixel is premultiplied into a copy before blending: alpha 128 with red 255
    // stores red 255*128/255 = 128.
    Bitmap pre(image.Width(), image.Height(), PixelFormat::Bgra32);
    for (int py = 0; py < image.Height(); ++py)
        for (int px = 0; px < image.Width(); ++px) {
            const uint32_t v = map(image.GetPixel32(px, py));
            const uint32_t a = v >> 24, r = (v >> 16) & 0xFF, g = (v >> 8) & 0xFF, b = v & 0xFF;
            pre.SetPixel32(px, py, (a << 24) | ((r * a / 255) << 16) | ((g * a / 255) << 8) | (b * a / 255));
        }
    DC source(&pre);
    dc->AlphaBlend(TRect::FromSize(x, y, image.Width(), image.Height()), source, pre.Bounds(), 255, true);
}

} // namespace

HIMAGELIST ImageList_Create(int cx, int cy, UINT flags, int initial, int grow)
{
    (void)initial;
    (void)grow;
    if (cx <= 0 || cy <= 0 || cx > kMaxSide || cy > kMaxSide)
        return nullptr;
    auto l = std::make_unique<ImageListData>();
    l->cx = cx;
    l->cy = cy;
    l->flags = flags;
    auto& t = Lists();
    const uintptr_t id = t.next++;
    t.lists.emplace(id, std::move(l));
    return reinterpret_cast<HIMAGELIST>(id);
}

bool ImageList_Destroy(HIMAGELIST list) { return Lists().lists.erase(reinterpret_cast<uintptr_t>(list)) > 0; }

bool ImageList_IsValid(HIMAGELIST list) { return Find(list) != nullptr; }

int ImageList_Add(HIMAGELIST list, const Bitmap* image, const Bitmap* mask)
{
    ImageListData* l = Find(list);
    if (!l || !image || image->Width() <= 0 || image->Height() <= 0)
        return -1;
    return Append(*l, Cut(*l, *image, MaskOf(mask)));
}

int ImageList_AddMasked(HIMAGELIST list, const Bitmap* image, TColor maskColor)
{
    ImageListData* l = Find(list);
    if (!l || !image || image->Width() <= 0 || image->Height() <= 0)
        return -1;
    const TColor key = ColorToRGB(maskColor);
    const UINT flags = l->flags;
    // ILC_MASK is set only for this cut, so Cut consults the colour-key test; the flags are then
    // restored. The list therefore does not become masked for later adds or for the background
    // fill in ImageList_Draw.
    l->flags |= ILC_MASK;
    const int first
        = Append(*l, Cut(*l, *image, [image, key](int x, int y) { return image->GetPixel(x, y) != key; }));
    l->flags = flags;
    return first;
}

bool ImageList_Replace(HIMAGELIST list, int index, const Bitmap* image, const Bitmap* mask)
{
    ImageListData* l = Find(list);
    if (!l || !image || index < 0 || index >= int(l->images.size()) || image->Width() <= 0)
        return false;
    // Cut yields at least one image, and only the first one replaces index; further strips of a
    // wide source are dropped.
    auto images = Cut(*l, *image, MaskOf(mask));
    l->images[size_t(index)] = std::move(images.front());
    return true;
}

bool ImageList_Remove(HIMAGELIST list, int index)
{
    ImageListData* l = Find(list);
    if (!l)
        return false;
    if (index == -1) {
        l->images.clear();
        return true;
    }
    if (index < 0 || index >= int(l->images.size()))
        return false;
    l->images.erase(l->images.begin() + index);
    return true;
}

int ImageList_GetImageCount(HIMAGELIST list)
{
    const ImageListData* l = Find(list);
    return l ? int(l->images.size()) : -1;
}

bool ImageList_GetIconSize(HIMAGELIST list, int* cx, int* cy)
{
    const ImageListData* l = Find(list);
    if (!l || !cx || !cy)
        return false;
    *cx = l->cx;
    *cy = l->cy;
    return true;
}

bool ImageList_SetIconSize(HIMAGELIST list, int cx, int cy)
{
    ImageListData* l = Find(list);
    if (!l || cx <= 0 || cy <= 0 || cx > kMaxSide || cy > kMaxSide)
        return false;
    l->cx = cx;
    l->cy = cy;
    // Stored images keep their old size, so they are all dropped.
    l->images.clear();
    return true;
}

TColor ImageList_SetBkColor(HIMAGELIST list, TColor color)
{
    ImageListData* l = Find(list);
    if (!l)
        return CLR_NONE;
    const TColor previous = l->bkColor;
    l->bkColor = color;
    return previous;
}

TColor ImageList_GetBkColor(HIMAGELIST list)
{
    const ImageListData* l = Find(list);
    return l ? l->bkColor : CLR_NONE;
}

bool ImageList_Draw(HIMAGELIST list, int index, HDC dc, int x, int y, UINT style)
{
    const ImageListData* l = Find(list);
    if (!l || !dc || index < 0 || index >= int(l->images.size()))
        return false;
    const Bitmap& image = l->images[size_t(index)];
    if (style & ILD_MASK) {
        // Any pixel with alpha becomes opaque black; a fully transparent pixel becomes opaque
        // white.
        Blend(dc, image, x, y, [](uint32_t v) { return (v >> 24) ? 0xFF000000u : 0xFFFFFFFFu; });
        return true;
    }
    if (style & ILD_IMAGE) {
        // Alpha is forced to 255, so masked pixels are drawn too, in the colour they were cleared
        // to.
        Blend(dc, image, x, y, [](uint32_t v) { return v | 0xFF000000u; });
        return true;
    }
    // The background is filled only for a masked list drawn without ILD_TRANSPARENT and with a
    // real colour set. With CLR_NONE or CLR_DEFAULT the destination shows through.
    const bool fill = !(style & ILD_TRANSPARENT) && l->bkColor != CLR_NONE && l->bkColor != CLR_DEFAULT
        && (l->flags & ILC_MASK);
    if (fill)
        dc->FillRect(TRect::FromSize(x, y, l->cx, l->cy), l->bkColor);
    Blend(dc, image, x, y, [](uint32_t v) { return v; });
    return true;
}

bool ImageList_DrawGrayed(HIMAGELIST list, int index, HDC dc, int x, int y)
{
    const ImageListData* l = Find(list);
    if (!l || !dc || index < 0 || index >= int(l->images.size()))
        return false;
    Blend(dc, l->images[size_t(index)], x, y, [](uint32_t v) {
        const uint32_t r = (v >> 16) & 0xFF, g = (v >> 8) & 0xFF, b = v & 0xFF;
        // The weights sum to 256, so a shift by 9 gives half the luminance, 0 to 127. Adding 128
        // maps black to 128 and white (255*256 >> 9 = 127) to 255; the alpha is kept.
        const uint32_t lum = 128 + ((r * 77 + g * 151 + b * 28) >> 9); // lightened luminance
        return (v & 0xFF000000u) | (lum << 16) | (lum << 8) | lum;
    });
    return true;
}

} // namespace zp
