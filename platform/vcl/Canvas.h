#pragma once
// TCanvas: drawing with a font, a pen and a brush on a device context (Handle). The canvas does
// not own a DC handed to it with SetHandle; canvases of bitmaps and controls make their own on
// first use (CreateHandle). Every call selects the canvas's font, pen and brush into the DC first,
// so a DC shared with other code is always drawn on with this canvas's objects.

#include "platform/gdi/DC.h"
#include "platform/vcl/GraphicsObjects.h"

#include <memory>
#include <span>
#include <string_view>

namespace zp {

class TGraphic;

class TCanvas : public TPersistent {
    ZP_CLASS(TCanvas, TPersistent)
public:
    TCanvas();
    ~TCanvas() override;
    TCanvas(const TCanvas&) = delete;
    TCanvas& operator=(const TCanvas&) = delete;

    // The DC drawn on; a canvas without one makes one (CreateHandle) or stays without (nullptr).
    HDC Handle();
    void SetHandle(HDC dc);
    bool HandleAllocated() const { return m_dc != nullptr; }
    // The DC in use, without making one.
    HDC CurrentHandle() const { return m_dc; }

    TFont* Font() const { return m_font.get(); }
    TPen* Pen() const { return m_pen.get(); }
    TBrush* Brush() const { return m_brush.get(); }
    void SetFont(const TFont& font) { m_font->Assign(font); }
    TPoint PenPos() const { return m_penPos; }
    void SetPenPos(TPoint p) { m_penPos = p; }
    RasterOp CopyMode() const { return m_copyMode; }
    void SetCopyMode(RasterOp rop) { m_copyMode = rop; }

    // Fills with the brush (nothing with a clear brush).
    void FillRect(const TRect& r);
    // A one-pixel frame inside r in the brush colour.
    void FrameRect(const TRect& r);
    // Pen outline inside r, brush fill.
    void Rectangle(const TRect& r);
    void Rectangle(int x1, int y1, int x2, int y2) { Rectangle(TRect(x1, y1, x2, y2)); }
    void MoveTo(int x, int y);
    void LineTo(int x, int y); // the end point is not drawn
    void Polyline(std::span<const TPoint> points);
    // A dotted rectangle outline (every second pixel), as focus rectangles are drawn.
    void DrawFocusRect(const TRect& r);

    // Text in the font; the cell's background is filled with the brush unless it is clear.
    void TextOut(int x, int y, std::string_view text);
    // Text at (x, y) clipped to r; r filled with the brush first unless it is clear.
    void TextRect(const TRect& r, int x, int y, std::string_view text);
    // DrawText with DT_* flags in r (DT_CALCRECT measures into r).
    int TextRect(TRect& r, std::string_view text, uint32_t flags);
    TSize TextExtent(std::string_view text);
    int TextWidth(std::string_view text) { return TextExtent(text).cx; }
    int TextHeight(std::string_view text) { return TextExtent(text).cy; }

    void Draw(int x, int y, const TGraphic& graphic);
    void StretchDraw(const TRect& r, const TGraphic& graphic);
    // Copies src's srcRect onto dst (stretched when the sizes differ) with CopyMode.
    void CopyRect(const TRect& dst, TCanvas& src, const TRect& srcRect);

    TColor Pixels(int x, int y);
    void SetPixel(int x, int y, TColor color);
    // The visible part in logical coordinates.
    TRect ClipRect();

    // Canvases are used by one thread; locking does nothing.
    void Lock() { }
    void Unlock() { }
    bool TryLock() { return true; }

    TNotifyEvent OnChange;
    TNotifyEvent OnChanging;

protected:
    // Makes a DC when one is needed and none was given; the default makes none.
    virtual void CreateHandle() { }
    // Called before the canvas forgets its DC (SetHandle with another one, destruction).
    virtual void FreeHandle() { }
    // Selects font, pen and brush into the DC; false without one.
    bool RequiredState();
    void Changing();
    void Changed();

private:
    HDC m_dc = nullptr;
    std::unique_ptr<TFont> m_font;
    std::unique_ptr<TPen> m_pen;
    std::unique_ptr<TBrush> m_brush;
    TPoint m_penPos;
    RasterOp m_copyMode = SRCCOPY;
};

// A canvas over a DC of its own for a bitmap (memory DC); the bitmap must outlive the canvas.
class TMemoryCanvas : public TCanvas {
public:
    explicit TMemoryCanvas(Bitmap* target);
    ~TMemoryCanvas() override;

private:
    std::unique_ptr<DC> m_own;
};

// A canvas over a DC that another owns, for as long as the binding lives: handlers written against
// TCanvas draw into it, and the canvas lets go of the DC however the handler returns.
class TCanvasBinding {
public:
    explicit TCanvasBinding(HDC dc) { m_canvas.SetHandle(dc); }
    ~TCanvasBinding() { m_canvas.SetHandle(nullptr); }
    TCanvasBinding(const TCanvasBinding&) = delete;
    TCanvasBinding& operator=(const TCanvasBinding&) = delete;
    TCanvas* Canvas() { return &m_canvas; }

private:
    TCanvas m_canvas;
};

} // namespace zp
