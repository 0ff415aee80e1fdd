/*
 * Image lists hold 32-bit straight-alpha bitmaps of Width x Height, plus the change links that
 * follow them. Every mutation (add, delete, clear, resize, read) ends in Changed, which marks the
 * platform HIMAGELIST stale, calls OnChange and then each registered TChangeLink. Handle rebuilds
 * the platform list lazily from the stored images. A link and its list keep each other's pointers
 * in step: Follow leaves the old list before joining the new one, and the list's destructor clears
 * every link's sender. DefineProperties streams the images through WriteData and ReadData.
 */
#include "platform/vcl/ImgList.h"

#include "platform/base/Bmp.h"
#include "platform/base/Stream.h"
#include "platform/vcl/Canvas.h"
#include "platform/vcl/Picture.h"

#include <algorithm>

namespace zp {

void TCustomImageList::DefineClassProperties(TPropertyTable<TCustomImageList>& p)
{
    // The 1..4096 range matches the size limit that ReadData enforces.
    p.Integer("Height", &TCustomImageList::Height, &TCustomImageList::SetHeight, 16, 1, 4096);
    p.Integer("Width", &TCustomImageList::Width, &TCustomImageList::SetWidth, 16, 1, 4096);
}

TCustomImageList::TCustomImageList(TComponent* owner)
    : TComponent(owner)
{
}

TCustomImageList::~TCustomImageList()
{
    // Links that outlive the list then find no sender, so their own Follow(nullptr) never reaches
    // this freed list.
    for (TChangeLink* link : m_links)
        link->m_sender = nullptr;
    if (m_handle)
        ImageList_Destroy(m_handle);
}

void TCustomImageList::RegisterChanges(TChangeLink* link)
{
    // A link already following this list is not added twice.
    if (!link || link->m_sender == this)
        return;
    // A link following another list leaves it first, which clears its sender.
    link->Follow(nullptr);
    link->m_sender = this;
    m_links.push_back(link);
}

void TCustomImageList::UnRegisterChanges(TChangeLink* link)
{
    if (!link || link->m_sender != this)
        return;
    link->m_sender = nullptr;
    std::erase(m_links, link);
}

void FollowImageList(
    std::unique_ptr<TChangeLink>& link, TCustomImageList* list, std::function<void()> changed)
{
    // With no link and no list, nothing is allocated. The handler is replaced on each call so it
    // runs the latest callback, and changed runs in every case.
    if (link || list) {
        if (!link)
            link = std::make_unique<TChangeLink>();
        link->OnChange = [changed](TObject*) { changed(); };
        link->Follow(list);
    }
    changed();
}

void TChangeLink::Follow(TCustomImageList* list)
{
    // Unregistering clears m_sender, and RegisterChanges then sets it to the new list. A nullptr
    // list only unregisters.
    if (list == m_sender)
        return;
    if (m_sender)
        m_sender->UnRegisterChanges(this);
    if (list)
        list->RegisterChanges(this);
}

HIMAGELIST TCustomImageList::Handle() const
{
    // m_handleStale starts true, so the first call fills the new list. If creation fails, nullptr
    // is returned and creation is tried again on the next call.
    if (!m_handle)
        m_handle = ImageList_Create(m_width, m_height, ILC_COLOR32 | ILC_MASK, Count(), 4);
    if (m_handle && m_handleStale) {
        ImageList_SetIconSize(m_handle, m_width, m_height); // also removes the old images
        for (const Bitmap& image : m_images)
            ImageList_Add(m_handle, &image, nullptr);
        m_handleStale = false;
    }
    return m_handle;
}

void TCustomImageList::Changed()
{
    m_handleStale = true;
    if (OnChange)
        OnChange(this);
    // A listener may stop listening, or another start, while it hears the change.
    const std::vector<TChangeLink*> links = m_links;
    // A link removed during the loop fails the find and is skipped. A link added during it is not
    // called until the next change.
    for (TChangeLink* link : links)
        if (std::find(m_links.begin(), m_links.end(), link) != m_links.end() && link->OnChange)
            link->OnChange(this);
}

void TCustomImageList::SetWidth(int width)
{
    // Non-positive sizes are ignored. Images cut at the old size are discarded rather than
    // rescaled.
    if (width == m_width || width <= 0)
        return;
    m_width = width;
    m_images.clear();
    Changed();
}

void TCustomImageList::SetHeight(int height)
{
    if (height == m_height || height <= 0)
        return;
    m_height = height;
    m_images.clear();
    Changed();
}

int TCustomImageList::AddImage(const Bitmap& source, const std::function<bool(int, int)>& shown)
{
    const int first = Count();
    // Example: a 40-pixel-wide source at Width 16 gives two images, and columns 32..39 are
    // dropped. A 10-wide source still gives one image, whose uncovered columns and rows are left
    // as the new Bitmap has them.
    const int count = std::max(1, source.Width() / m_width);
    for (int k = 0; k < count; ++k) {
        Bitmap image(m_width, m_height, PixelFormat::Bgra32);
        for (int y = 0; y < m_height && y < source.Height(); ++y)
            for (int x = 0; x < m_width && k * m_width + x < source.Width(); ++x) {
                const int sx = k * m_width + x;
                if (!shown(sx, y))
                    continue;
                uint32_t px = source.GetPixel32(sx, y);
                // Sources without alpha become fully opaque, while a Bgra32 source keeps its own
                // alpha. Left-out pixels are never written.
                if (source.Format() != PixelFormat::Bgra32)
                    px |= 0xFF000000u;
                image.SetPixel32(x, y, px);
            }
        m_images.push_back(std::move(image));
    }
    Changed();
    return first;
}

int TCustomImageList::Add(const TBitmap& image, const TBitmap* mask)
{
    const Bitmap& src = image.Image();
    if (!mask || mask->Empty())
        return AddImage(src, [](int, int) { return true; });
    const Bitmap& m = mask->Image();
    // The mask is read at the same source coordinates as the image, so a strip needs a strip-wide
    // mask. Black in the low 24 bits means the pixel is shown.
    return AddImage(src, [&m](int x, int y) { return (m.GetPixel(x, y) & 0xFFFFFF) == 0; });
}

int TCustomImageList::AddMasked(const TBitmap& image, TColor maskColor)
{
    const Bitmap& src = image.Image();
    // ColorToRGB turns system colours such as clBtnFace into their actual RGB value before pixels
    // are compared with it.
    const TColor key = ColorToRGB(maskColor);
    return AddImage(src, [&src, key](int x, int y) { return src.GetPixel(x, y) != key; });
}

void TCustomImageList::Delete(int index)
{
    if (index < 0 || index >= Count())
        throw EListError("Image list index out of bounds (" + std::to_string(index) + ")");
    m_images.erase(m_images.begin() + index);
    Changed();
}

void TCustomImageList::Clear()
{
    m_images.clear();
    Changed();
}

void TCustomImageList::Draw(TCanvas& canvas, int x, int y, int index, bool enabled) const
{
    if (index < 0 || index >= Count())
        return;
    HDC dc = canvas.Handle();
    if (!dc)
        return;
    // Premultiplied copy for the blend; a disabled image turns grey.
    Bitmap pre(m_width, m_height, PixelFormat::Bgra32);
    const Bitmap& image = m_images[size_t(index)];
    for (int py = 0; py < m_height; ++py)
        for (int px = 0; px < m_width; ++px) {
            uint32_t v = image.GetPixel32(px, py);
            uint32_t a = v >> 24, b = v & 0xFF, g = (v >> 8) & 0xFF, r = (v >> 16) & 0xFF;
            if (!enabled) {
                // The weights 77 + 151 + 28 sum to 256, so l stays in 0..255 and the grey lands in
                // 128..255. Example: pure red gives l = 76 and a grey of 166, which at alpha 128
                // premultiplies to 83.
                uint32_t l = (r * 77 + g * 151 + b * 28) >> 8;
                l = 128 + l / 2;
                r = g = b = l;
            }
            pre.SetPixel32(px, py, (a << 24) | ((r * a / 255) << 16) | ((g * a / 255) << 8) | (b * a / 255));
        }
    DC source(&pre);
    // The constant alpha is 255 and per-pixel alpha is on, so each pixel's own alpha decides the
    // blend.
    dc->AlphaBlend(TRect::FromSize(x, y, m_width, m_height), source, pre.Bounds(), 255, true);
}

void TCustomImageList::GetBitmap(int index, TBitmap& bitmap) const
{
    if (index < 0 || index >= Count())
        return;
    Bitmap out(m_width, m_height, PixelFormat::Bgr24);
    // Pixels with alpha 0 leave this background showing, and partly transparent pixels mix with
    // it.
    out.Fill(ColorToRGB(clBtnFace));
    DC dc(&out);
    Bitmap pre = m_images[size_t(index)];
    for (int y = 0; y < m_height; ++y)
        for (int x = 0; x < m_width; ++x) {
            uint32_t v = pre.GetPixel32(x, y), a = v >> 24;
            uint32_t r = ((v >> 16) & 0xFF) * a / 255, g = ((v >> 8) & 0xFF) * a / 255,
                     b = (v & 0xFF) * a / 255;
            pre.SetPixel32(x, y, (a << 24) | (r << 16) | (g << 8) | b);
        }
    DC source(&pre);
    dc.AlphaBlend(out.Bounds(), source, pre.Bounds(), 255, true);
    bitmap.SetImage(std::move(out));
}

void TCustomImageList::DefineProperties(TFiler& filer)
{
    filer.DefineBinaryProperty(
        "Bitmap", [this](TStream& s) { ReadData(s); }, [this](TStream& s) { WriteData(s); }, Count() > 0);
}

void TCustomImageList::WriteData(TStream& stream) const
{
    stream.WriteInt32(m_width);
    stream.WriteInt32(m_height);
    stream.WriteInt32(Count());
    // The images are laid side by side, image k occupying columns k * Width to k * Width + Width -
    // 1.
    Bitmap strip(m_width * Count(), m_height, PixelFormat::Bgra32);
    for (int k = 0; k < Count(); ++k)
        for (int y = 0; y < m_height; ++y)
            for (int x = 0; x < m_width; ++x)
                strip.SetPixel32(k * m_width + x, y, m_images[size_t(k)].GetPixel32(x, y));
    WriteBmp(strip.ToBmpImage(), stream);
}

void TCustomImageList::ReadData(TStream& stream)
{
    const int32_t width = stream.ReadInt32();
    const int32_t height = stream.ReadInt32();
    const int32_t count = stream.ReadInt32();
    // The header is checked before any BMP is read or any pixels are allocated.
    if (width <= 0 || height <= 0 || width > 4096 || height > 4096 || count < 0 || count > 65536)
        throw EReadError("image list: bad size " + std::to_string(width) + " x " + std::to_string(height)
            + " x " + std::to_string(count));
    std::vector<Bitmap> images;
    if (count > 0) {
        Bitmap strip = Bitmap::FromBmpImage(ReadBmp(stream, "image list"));
        // The product is taken in 64 bits before it is compared with the strip's width.
        if (strip.Width() != int64_t(width) * count || strip.Height() != height)
            throw EReadError("image list: the picture does not hold the images");
        for (int k = 0; k < count; ++k) {
            Bitmap image(width, height, PixelFormat::Bgra32);
            for (int y = 0; y < height; ++y)
                for (int x = 0; x < width; ++x) {
                    uint32_t px = strip.GetPixel32(k * width + x, y);
                    if (strip.Format() != PixelFormat::Bgra32)
                        px |= 0xFF000000u;
                    image.SetPixel32(x, y, px);
                }
            images.push_back(std::move(image));
        }
    }
    // The values are committed only after every check, so a throw leaves the list as it was.
    // Assigning the fields directly, instead of through SetWidth and SetHeight, avoids their
    // clearing and sends a single notification.
    m_width = width;
    m_height = height;
    m_images = std::move(images);
    Changed();
}

} // namespace zp
