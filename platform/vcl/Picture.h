#pragma once
// Pictures: TGraphic (something a canvas can draw), TBitmap (a device-independent bitmap with its
// own canvas, BMP reading and writing through the codec) and TPicture (holds one graphic).
//
// TBitmap's pixel formats map onto the graphics layer's: pf1bit = Mono1, pf32bit = Bgra32, every
// other format = Bgr24 (pfDevice, the initial one, included). A transparent bitmap is drawn
// without the pixels of TransparentColor: the bottom-left pixel (tmAuto) or a fixed colour
// (tmFixed). In a form resource a bitmap streams its BMP file as the binary value "Data".

#include "platform/gdi/Bitmap.h"
#include "platform/vcl/Canvas.h"
#include "platform/vcl/GraphicsObjects.h"

#include <memory>
#include <string>

namespace zp {

class TStream;

class TGraphic : public TPersistent {
    ZP_CLASS(TGraphic, TPersistent)
public:
    virtual int Width() const = 0;
    virtual int Height() const = 0;
    virtual void SetWidth(int width) = 0;
    virtual void SetHeight(int height) = 0;
    virtual bool Empty() const = 0;
    bool Transparent() const { return m_transparent; }
    virtual void SetTransparent(bool transparent);

    virtual void LoadFromStream(TStream& stream) = 0;
    virtual void SaveToStream(TStream& stream) const = 0;
    void LoadFromFile(const std::string& path);
    void SaveToFile(const std::string& path) const;

    // Draws the whole picture into r (stretched when sizes differ).
    virtual void Draw(TCanvas& canvas, const TRect& r) const = 0;

    TNotifyEvent OnChange;

protected:
    void Changed();
    bool m_transparent = false;
};

enum TPixelFormat { pfDevice, pf1bit, pf4bit, pf8bit, pf15bit, pf16bit, pf24bit, pf32bit, pfCustom };
enum TTransparentMode { tmAuto, tmFixed };

class TBitmap : public TGraphic {
    ZP_CLASS(TBitmap, TGraphic)
public:
    TBitmap();
    TBitmap(int width, int height, TPixelFormat format = pf24bit);
    ~TBitmap() override;
    TBitmap(const TBitmap&) = delete;
    TBitmap& operator=(const TBitmap&) = delete;

    int Width() const override { return m_image.Width(); }
    int Height() const override { return m_image.Height(); }
    void SetWidth(int width) override { SetSize(width, Height()); }
    void SetHeight(int height) override { SetSize(Width(), height); }
    void SetSize(int width, int height);
    bool Empty() const override { return m_image.IsEmpty(); }

    TPixelFormat PixelFormat() const { return m_pixelFormat; }
    void SetPixelFormat(TPixelFormat format);
    // Row y, top-down, in the bitmap's own layout.
    uint8_t* ScanLine(int y);
    const uint8_t* ScanLine(int y) const;

    TCanvas* Canvas();
    // The pixels themselves (the bitmap handle of the framework).
    Bitmap* Handle() { return &m_image; }
    const Bitmap& Image() const { return m_image; }
    // Replaces the pixels; the pixel format follows the image's.
    void SetImage(Bitmap image);

    TColor TransparentColor() const;
    void SetTransparentColor(TColor color);
    TTransparentMode TransparentMode() const { return m_transparentMode; }
    void SetTransparentMode(TTransparentMode mode);

    // Reads one BMP file from the stream's position (exactly its file-size bytes).
    void LoadFromStream(TStream& stream) override;
    void SaveToStream(TStream& stream) const override;
    // Releasing and keeping memory are the same here.
    void Dormant() { }
    void FreeImage() { }

    void Assign(const TPersistent& source) override;
    void Draw(TCanvas& canvas, const TRect& r) const override;
    void DefineProperties(TFiler& filer) override;

    static void DefineClassProperties(TPropertyTable<TBitmap>& p);

private:
    Bitmap m_image;
    TPixelFormat m_pixelFormat = pfDevice;
    TColor m_transparentColor = clDefault;
    TTransparentMode m_transparentMode = tmAuto;
    std::unique_ptr<TMemoryCanvas> m_canvas;
};

// Holds one graphic (a bitmap for now) and hands it out.
class TPicture : public TPersistent {
    ZP_CLASS(TPicture, TPersistent)
public:
    TPicture();
    ~TPicture() override;

    TGraphic* Graphic() const { return m_graphic.get(); }
    // The bitmap, made (empty) when the picture holds none.
    TBitmap* Bitmap();
    int Width() const { return m_graphic ? m_graphic->Width() : 0; }
    int Height() const { return m_graphic ? m_graphic->Height() : 0; }
    void LoadFromFile(const std::string& path);
    void SaveToFile(const std::string& path) const;
    void Assign(const TPersistent& source) override;
    void DefineProperties(TFiler& filer) override;

    TNotifyEvent OnChange;

private:
    std::unique_ptr<TGraphic> m_graphic;
};

} // namespace zp
