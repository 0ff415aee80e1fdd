#pragma once
// The plain default frame: geometry from the styles, hit testing and drawing. One geometry
// serves WM_NCCALCSIZE, WM_NCHITTEST and WM_NCPAINT, so what is drawn is what is hit.
//
//   border   WS_THICKFRAME: SM_CXFRAME (4); a caption or WS_DLGFRAME: SM_CXDLGFRAME (3);
//            WS_BORDER alone: 1; plus SM_CXEDGE (2) for WS_EX_CLIENTEDGE and 1 for
//            WS_EX_STATICEDGE, drawn sunken inside the border.
//   caption  WS_CAPTION: SM_CYCAPTION (23) high, SM_CYSMCAPTION (19) for tool windows, below the
//            top border; buttons (close, maximize, minimize) from the right, system-menu box on
//            the left; the buttons need WS_SYSMENU, maximize and minimize their box styles.
//   scroll   WS_VSCROLL: a bar SM_CXVSCROLL wide along the right of the client area, inside the
//            edge; WS_HSCROLL: SM_CYHSCROLL high along its bottom; with both, a size box fills
//            the corner between them. The client area shrinks by them.
//   menu     a top-level window with a menu bar (SetMenu): its rows between the caption and
//            the client edge, as wide as the inside of the border.
//   sizing   with WS_THICKFRAME, not maximized or minimized: the border band; a corner zone of
//            kCornerZone pixels along each edge from the corners.

#include "platform/gdi/DC.h"
#include "platform/win/Types.h"

namespace zp {

struct PlainFrame {
    int32_t border = 0; // outer frame thickness
    int32_t edge = 0; // client edge thickness inside it
    int32_t captionHeight = 0; // 0 without a caption
    bool sizable = false;
    TRect client; // window coordinates
    TRect caption; // empty without a caption
    TRect sysMenu, minButton, maxButton, closeButton; // empty when absent
    TRect text; // where the caption text goes
    TRect vscroll, hscroll, sizeBox; // window coordinates; empty when absent
    TRect menuBar; // window coordinates; empty without a bar
};

constexpr int32_t kCornerZone = 16;

// menuBarHeight: the rows of the window's menu bar (0 without one).
PlainFrame ComputePlainFrame(
    DWORD style, DWORD exStyle, TSize windowSize, bool maximized, bool minimized, int32_t menuBarHeight = 0);
// Hit code for a point in window coordinates.
int PlainFrameHitTest(const PlainFrame& frame, TSize windowSize, TPoint windowPt);
// Draws the frame (not the client area) into a window DC. pressedButton is HTCLOSE, HTMAXBUTTON
// or HTMINBUTTON while that button is held down, else 0.
void DrawPlainFrame(DC& dc, const PlainFrame& frame, TSize windowSize, std::string_view caption, bool active,
    bool maximized, int pressedButton);

// The frame geometry of a window as the default procedure sees it (its menu bar included), at
// its present size or at another one (WM_NCCALCSIZE).
PlainFrame PlainFrameOf(HWND hwnd);
PlainFrame PlainFrameOf(HWND hwnd, TSize windowSize);
// Paints the default frame of a window into its window DC now.
void PaintDefaultFrame(HWND hwnd);

} // namespace zp
