/*
 * Wraps the graphics layer's Bitmap in framework graphics: TBitmap keeps one Bitmap object for its
 * life, draws it onto canvases, reads and writes it as BMP, and lends out a canvas that paints
 * into it. Bitmap state changes end in Changed, which calls OnChange. TPicture owns at most one
 * graphic, makes a TBitmap on demand and re-raises that bitmap's OnChange as its own.
 */
#include "platform/vcl/Picture.h"

#include "platform/base/Bmp.h"
#include "platform/base/Exceptions.h"
#include "platform/base/Stream.h"

namespace zp {

namespace {

// pf8bit and pf24bit share storage, so switching between them converts nothing.
zp::PixelFormat StorageFor(TPixelFormat format)
{
    switch (format) {
    case pf1bit:
        return zp::PixelFormat::Mono1;
    case pf32bit:
        return zp::PixelFormat::Bgra32;
    default:
        return zp::PixelFormat::Bgr24;
    }
}

// Not a round trip: pf8bit stored as Bgr24 reads back as pf24bit.
TPixelFormat FormatOf(const Bitmap& image)
{
    switch (image.Format()) {
    case zp::PixelFormat::Mono1:
        return pf1bit;
    case zp::PixelFormat::Bgra32:
        return pf32bit;
    default:
        return pf24bit;
    }
}

} // namespace

// --- TGraphic -----------------------------------------------------------------------------------

void TGraphic::SetTransparent(bool transparent)
{
    if (transparent != m_transparent) {
        m_transparent = transparent;
        Changed();
    }
}

void TGraphic::Changed()
{
    if (OnChange)
        OnChange(this);
}

void TGraphic::LoadFromFile(const std::string& path)
{
    TFileStream stream(path, fmOpenRead);
    LoadFromStream(stream);
}

void TGraphic::SaveToFile(const std::string& path) const
{
    TFileStream stream(path, fmCreate);
    SaveToStream(stream);
}

// --- TBitmap ------------------------------------------------------------------------------------

void TBitmap::DefineClassProperties(TPropertyTable<TBitmap>& p)
{
    p.Boolean("Transparent", &TBitmap::Transparent, &TBitmap::SetTransparent, false);
}

TBitmap::TBitmap() = default;

TBitmap::TBitmap(int width, int height, TPixelFormat format)
    : m_image(std::max(0, width), std::max(0, height), StorageFor(format))
    , m_pixelFormat(format)
{
}

TBitmap::~TBitmap() = default;

void TBitmap::SetSize(int width, int height)
{
    // Example: SetSize(-5, 10) on a 0 x 0 bitmap gives 0 x 10, which differs, so the image is
    // rebuilt below.
    width = std::max(0, width);
    height = std::max(0, height);
    if (width == Width() && height == Height())
        return;
    // An image without area is rebuilt to take the current pixel format's storage; a sized one is
    // resized in place.
    if (m_image.Width() == 0 && m_image.Height() == 0)
        m_image = Bitmap(width, height, StorageFor(m_pixelFormat));
    else
        m_image.SetSize(width, height);
    Changed();
}

void TBitmap::SetPixelFormat(TPixelFormat format)
{
    if (format == m_pixelFormat)
        return;
    m_pixelFormat = format;
    // pf8bit to pf24bit keeps the same storage, so only the field changes, yet Changed still
    // fires.
    if (m_image.Format() != StorageFor(format))
        m_image.SetFormat(StorageFor(format));
    Changed();
}

uint8_t* TBitmap::ScanLine(int y)
{
    if (y < 0 || y >= Height())
        throw EInvalidGraphic("Scan line index out of range");
    return m_image.Scanline(y);
}

const uint8_t* TBitmap::ScanLine(int y) const
{
    if (y < 0 || y >= Height())
        throw EInvalidGraphic("Scan line index out of range");
    return m_image.Scanline(y);
}

TCanvas* TBitmap::Canvas()
{
    // Made on first use around m_image's address; SetImage and Assign only assign into m_image, so
    // that address stays the one the canvas draws into.
    if (!m_canvas)
        m_canvas = std::make_unique<TMemoryCanvas>(&m_image);
    return m_canvas.get();
}

void TBitmap::SetImage(Bitmap image)
{
    m_image = std::move(image); // the canvas's DC points at m_image, which stays the same object
    m_pixelFormat = FormatOf(m_image);
    Changed();
}

TColor TBitmap::TransparentColor() const
{
    // tmFixed with clDefault falls through to the automatic rule: x 0 on the last row, so y 9 in a
    // 10-row bitmap.
    if (m_transparentMode == tmFixed && m_transparentColor != clDefault)
        return m_transparentColor;
    if (Empty())
        return clNone;
    return m_image.GetPixel(0, Height() - 1);
}

void TBitmap::SetTransparentColor(TColor color)
{
    m_transparentColor = color;
    m_transparentMode = color == clDefault ? tmAuto : tmFixed;
    Changed();
}

void TBitmap::SetTransparentMode(TTransparentMode mode)
{
    if (mode == m_transparentMode)
        return;
    m_transparentMode = mode;
    // Switching to tmFixed with no colour set calls TransparentColor after the mode has changed,
    // so it reads the bottom-left pixel and freezes the colour shown until now.
    if (mode == tmAuto)
        m_transparentColor = clDefault;
    else if (m_transparentColor == clDefault)
        m_transparentColor = TransparentColor();
    Changed();
}

void TBitmap::LoadFromStream(TStream& stream)
{
    BmpImage image = ReadBmp(stream, "bitmap stream");
    // Through SetImage, so the pixel format follows the file and OnChange fires.
    SetImage(Bitmap::FromBmpImage(image));
}

void TBitmap::SaveToStream(TStream& stream) const
{
    if (Empty())
        return; // an empty bitmap writes nothing, as the framework's does
    WriteBmp(m_image.ToBmpImage(), stream);
}

void TBitmap::Assign(const TPersistent& source)
{
    if (auto* b = dynamic_cast<const TBitmap*>(&source)) {
        if (b == this)
            return;
        // The canvas is not copied: this bitmap's canvas keeps painting into its own m_image.
        m_image = b->m_image;
        m_pixelFormat = b->m_pixelFormat;
        m_transparent = b->m_transparent;
        m_transparentColor = b->m_transparentColor;
        m_transparentMode = b->m_transparentMode;
        Changed();
        return;
    }
    if (auto* p = dynamic_cast<const TPicture*>(&source)) {
        // A picture without a bitmap empties this one; transparency settings stay as they were.
        if (auto* g = dynamic_cast<const TBitmap*>(p->Graphic()))
            Assign(*g);
        else
            SetImage(Bitmap());
        return;
    }
    // Ends in source.AssignTo, which throws EConvertError unless the source class overrides it.
    TGraphic::Assign(source);
}

void TBitmap::Draw(TCanvas& canvas, const TRect& r) const
{
    HDC dc = canvas.Handle();
    if (!dc || Empty())
        return;
    DC source(const_cast<Bitmap*>(&m_image)); // only read
    // Transparent drawing always stretches; otherwise a 16 x 16 bitmap into a 16 x 16 r is copied
    // directly and into 32 x 32 stretched.
    if (m_transparent)
        dc->TransparentBlt(r, source, m_image.Bounds(), ColorToRGB(TransparentColor()));
    else if (r.Width() == Width() && r.Height() == Height())
        dc->BitBlt(r, source, {0, 0}, canvas.CopyMode());
    else
        dc->StretchBlt(r, source, m_image.Bounds(), canvas.CopyMode());
}

void TBitmap::DefineProperties(TFiler& filer)
{
    filer.DefineBinaryProperty(
        "Data",
        [this](TStream& s) {
            // A zero-length value clears the bitmap instead of being read as BMP; an empty bitmap
            // is written with hasData false, so it has no Data.
            if (s.Size() == 0)
                SetImage(Bitmap());
            else
                LoadFromStream(s);
        },
        [this](TStream& s) { SaveToStream(s); }, !Empty());
}

// --- TPicture -----------------------------------------------------------------------------------

TPicture::TPicture() = default;
TPicture::~TPicture() = default;

TBitmap* TPicture::Bitmap()
{
    // A null graphic, or one of another kind, is replaced by an empty bitmap.
    auto* b = dynamic_cast<TBitmap*>(m_graphic.get());
    if (!b) {
        m_graphic = std::make_unique<TBitmap>();
        // Capturing this holds: the picture owns the bitmap it hooks.
        m_graphic->OnChange = [this](TObject*) {
            if (OnChange)
                OnChange(this);
        };
        b = static_cast<TBitmap*>(m_graphic.get());
    }
    return b;
}

void TPicture::LoadFromFile(const std::string& path) { Bitmap()->LoadFromFile(path); }

void TPicture::SaveToFile(const std::string& path) const
{
    if (m_graphic)
        m_graphic->SaveToFile(path);
}

void TPicture::Assign(const TPersistent& source)
{
    if (auto* p = dynamic_cast<const TPicture*>(&source)) {
        if (p == this)
            return;
        // Goes through this picture's own bitmap's Assign; a source without a graphic leaves none
        // here, so Width and Height read 0.
        if (p->m_graphic)
            Bitmap()->Assign(*p->m_graphic);
        else
            m_graphic.reset();
        if (OnChange)
            OnChange(this);
        return;
    }
    if (auto* g = dynamic_cast<const TBitmap*>(&source)) {
        Bitmap()->Assign(*g);
        return;
    }
    TPersistent::Assign(source);
}

void TPicture::DefineProperties(TFiler& filer)
{
    // The writer runs only when hasData is true, so m_graphic exists then.
    filer.DefineBinaryProperty(
        "Data", [this](TStream& s) { Bitmap()->LoadFromStream(s); },
        [this](TStream& s) { m_graphic->SaveToStream(s); }, m_graphic && !m_graphic->Empty());
}

} // namespace zp
