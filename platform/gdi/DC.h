#pragma once
// A device context: where drawing goes and with what state. It draws into a Bitmap (a memory DC
// with a selected bitmap, or the surface of a window that the window system hands out).
//
// Coordinates: drawing calls take logical coordinates; device = logical - windowOrg + viewportOrg.
// The window system sets the viewport origin of a window DC to the window's place on its
// top-level surface, and its system clip to the window's visible part; SelectClipRgn and the
// Intersect/Exclude calls then narrow that inside it (clip regions are in device coordinates
// relative to the viewport origin, as the window system's are).
//
// Every drawing primitive clips to the selected bitmap, the system clip and the clip region.

#include "platform/base/Color.h"
#include "platform/base/Geometry.h"
#include "platform/gdi/Bitmap.h"
#include "platform/gdi/Font.h"
#include "platform/gdi/Region.h"

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace zp {

enum BkMode : int { TRANSPARENT = 1, OPAQUE = 2 };

// Raster operations of the block copies that the Parts use.
enum RasterOp : uint32_t {
    SRCCOPY = 0x00CC0020,
    SRCPAINT = 0x00EE0086, // dst | src
    SRCAND = 0x008800C6, // dst & src
    SRCINVERT = 0x00660046, // dst ^ src
    NOTSRCCOPY = 0x00330008,
    PATCOPY = 0x00F00021,
    DSTINVERT = 0x00550009,
    BLACKNESS = 0x00000042,
    WHITENESS = 0x00FF0062,
};

// DrawText flags.
enum DrawTextFlags : uint32_t {
    DT_TOP = 0x0,
    DT_LEFT = 0x0,
    DT_CENTER = 0x1,
    DT_RIGHT = 0x2,
    DT_VCENTER = 0x4,
    DT_BOTTOM = 0x8,
    DT_WORDBREAK = 0x10,
    DT_SINGLELINE = 0x20,
    DT_EXPANDTABS = 0x40,
    DT_NOCLIP = 0x100,
    DT_CALCRECT = 0x400,
    DT_NOPREFIX = 0x800,
    DT_PATH_ELLIPSIS = 0x4000,
    DT_END_ELLIPSIS = 0x8000,
    DT_MODIFYSTRING = 0x10000,
    DT_RTLREADING = 0x20000,
    DT_WORD_ELLIPSIS = 0x40000,
    DT_HIDEPREFIX = 0x100000,
    DT_PREFIXONLY = 0x200000,
};

enum class BrushStyle : uint8_t { Solid, Clear };
enum class PenStyle : uint8_t { Solid, Dash, Dot, Clear };

struct Pen {
    TColor color = clBlack;
    int32_t width = 1;
    PenStyle style = PenStyle::Solid;
};
struct Brush {
    TColor color = clWhite;
    BrushStyle style = BrushStyle::Solid;
};

class DC {
public:
    DC(); // a memory DC with no bitmap selected
    explicit DC(Bitmap* target); // a memory DC with target selected
    DC(const DC&) = delete;
    DC& operator=(const DC&) = delete;
    ~DC();

    // --- target --------------------------------------------------------------------------
    Bitmap* SelectBitmap(Bitmap* bitmap); // returns the previous one
    Bitmap* SelectedBitmap() const { return m_target; }

    // --- state (saved and restored as a whole) ----------------------------------------------
    struct State {
        TPoint windowOrg;
        TPoint viewportOrg;
        std::optional<Region> clip; // device coordinates relative to viewportOrg; none = no clip
        std::shared_ptr<const Font> font;
        Pen pen;
        Brush brush;
        TColor textColor = clBlack;
        TColor bkColor = clWhite;
        BkMode bkMode = OPAQUE;
        TPoint penPos;
    };
    int SaveDC(); // returns the new saved level (1, 2, ...)
    bool RestoreDC(int level); // level < 0: relative (-1 = the last saved)
    const State& CurrentState() const { return m_state; }

    TPoint SetWindowOrg(TPoint org); // returns the previous origin
    TPoint WindowOrg() const { return m_state.windowOrg; }
    TPoint SetViewportOrg(TPoint org);
    TPoint ViewportOrg() const { return m_state.viewportOrg; }
    TPoint LogicalToDevice(TPoint p) const { return p - m_state.windowOrg + m_state.viewportOrg; }

    // Clipping. The system clip is set by the window system (device coordinates, absolute).
    void SetSystemClip(std::optional<Region> clip) { m_systemClip = std::move(clip); }
    const std::optional<Region>& SystemClip() const { return m_systemClip; }
    RegionKind SelectClipRgn(const Region* region); // nullptr removes the clip region
    RegionKind IntersectClipRect(const TRect& logical);
    RegionKind ExcludeClipRect(const TRect& logical);
    RegionKind OffsetClipRgn(int32_t dx, int32_t dy);
    // The bounding box of what can be drawn, in logical coordinates.
    TRect GetClipBox() const;
    bool PtVisible(TPoint logical) const;
    // The effective clip in absolute device coordinates (target ∩ system clip ∩ clip region).
    Region EffectiveClip() const;

    // Objects.
    void SetFont(const FontSpec& spec);
    void SetFont(std::shared_ptr<const Font> font);
    const Font& CurrentFont() const; // a default Tahoma 13 when none was set
    void SetPen(const Pen& pen) { m_state.pen = pen; }
    const Pen& CurrentPen() const { return m_state.pen; }
    void SetBrush(const Brush& brush) { m_state.brush = brush; }
    const Brush& CurrentBrush() const { return m_state.brush; }
    TColor SetTextColor(TColor c);
    TColor TextColor() const { return m_state.textColor; }
    TColor SetBkColor(TColor c);
    TColor BkColor() const { return m_state.bkColor; }
    BkMode SetBkMode(BkMode mode);
    BkMode GetBkMode() const { return m_state.bkMode; }

    // --- drawing ----------------------------------------------------------------------------
    // Colours may be system colours; they are resolved through the system colour table.
    void FillRect(const TRect& r, TColor color);
    void FillRect(const TRect& r) { FillRect(r, m_state.brush.color); } // with the brush
    void FrameRect(const TRect& r, TColor color); // one-pixel frame inside r
    void Rectangle(const TRect& r); // pen outline inside r, brush fill (unless clear)
    void FillRegion(const Region& logical, TColor color);
    void MoveTo(TPoint p);
    void LineTo(TPoint p); // the end point is not drawn, as the window system does
    void Polyline(std::span<const TPoint> points);
    void SetPixel(TPoint p, TColor color);
    TColor GetPixel(TPoint p) const; // clNone outside the target

    // Block copy of a w x h rectangle from src at srcPos to dst at dstRect.topLeft.
    void BitBlt(const TRect& dst, const DC& src, TPoint srcPos, RasterOp rop = SRCCOPY);
    // Nearest-pixel stretched copy of srcRect onto dst (no smoothing). Negative widths or heights
    // of either rectangle mirror, as the window system's stretched copy does.
    void StretchBlt(const TRect& dst, const DC& src, const TRect& srcRect, RasterOp rop = SRCCOPY);
    // Stretched copy that leaves the pixels of colour key out.
    void TransparentBlt(const TRect& dst, const DC& src, const TRect& srcRect, TColor colorKey);
    // Source-over blend of a 32-bit source: constant alpha (0..255) times, with perPixelAlpha,
    // the source's own premultiplied alpha. Stretches with nearest pixels when the sizes differ.
    void AlphaBlend(
        const TRect& dst, const DC& src, const TRect& srcRect, uint8_t constantAlpha, bool perPixelAlpha);
    // Whole-bitmap conveniences (the canvas's Draw / StretchDraw).
    void DrawBitmap(TPoint p, const Bitmap& bitmap);
    void StretchDrawBitmap(const TRect& dst, const Bitmap& bitmap);
    // Blends color into the target through an 8-bit coverage mask (0 = untouched, 255 = color)
    // whose top-left lands at the logical point p, clipped like every primitive. Text uses it.
    void BlendMask(
        TPoint p, const uint8_t* coverage, int32_t width, int32_t height, int32_t stride, TColor color);

    // --- text (Text.cpp) --------------------------------------------------------------------
    // Draws (or, with DT_CALCRECT, only measures and updates r) as the window system's
    // DrawText does for the flags above; returns the height of the text drawn. "&x" underlines x
    // unless DT_NOPREFIX; "&&" is a literal "&"; DT_HIDEPREFIX hides the underline.
    int32_t DrawText(std::string_view utf8, TRect& r, uint32_t flags);
    // One line at (x, y) = top-left of the text cell; background filled when OPAQUE.
    void TextOut(TPoint p, std::string_view utf8);
    TSize GetTextExtent(std::string_view utf8) const;
    TextMetrics GetTextMetrics() const;

private:
    Bitmap* m_target = nullptr;
    State m_state;
    std::optional<Region> m_systemClip;
    std::vector<State> m_saved;
};

// System colours and metrics (SystemMetrics.cpp).
TColor GetSysColor(int index);
void SetSysColor(int index, TColor color); // tests and themes
// Resolves a system colour (negative) to its RGB value; other colours pass through.
TColor ColorToRGB(TColor color);

} // namespace zp
