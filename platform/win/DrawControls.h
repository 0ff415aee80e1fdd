#pragma once
// The window system's classic drawing of control parts, shared by every plain control class and
// by the default frame: three-dimensional edges, the faces of push buttons, check and radio
// boxes, the arrows of scroll bars and drop-down buttons, and the dotted focus rectangle. All in
// system colours, into any DC.

#include "platform/base/Geometry.h"
#include "platform/win/Types.h"

namespace zp {

// DrawEdge: edge kinds (inner and outer line, raised or sunken) and the sides to draw.
enum : UINT {
    BDR_RAISEDOUTER = 0x1,
    BDR_SUNKENOUTER = 0x2,
    BDR_RAISEDINNER = 0x4,
    BDR_SUNKENINNER = 0x8,
    EDGE_RAISED = BDR_RAISEDOUTER | BDR_RAISEDINNER,
    EDGE_SUNKEN = BDR_SUNKENOUTER | BDR_SUNKENINNER,
    EDGE_ETCHED = BDR_SUNKENOUTER | BDR_RAISEDINNER,
    EDGE_BUMP = BDR_RAISEDOUTER | BDR_SUNKENINNER,
};
enum : UINT {
    BF_LEFT = 0x1,
    BF_TOP = 0x2,
    BF_RIGHT = 0x4,
    BF_BOTTOM = 0x8,
    BF_RECT = 0xF,
    BF_MIDDLE = 0x800, // fill the inside with the button face
    BF_SOFT = 0x1000,
    BF_ADJUST = 0x2000, // shrink the rectangle by the edge
    BF_FLAT = 0x4000,
    BF_MONO = 0x8000,
};
// Draws the edge inside r; with BF_ADJUST r becomes the area inside it.
bool DrawEdge(HDC dc, TRect& r, UINT edge, UINT flags);

// DrawFrameControl: kinds and states.
enum : UINT { DFC_CAPTION = 1, DFC_MENU = 2, DFC_SCROLL = 3, DFC_BUTTON = 4 };
enum : UINT {
    // DFC_BUTTON
    DFCS_BUTTONCHECK = 0x0000,
    DFCS_BUTTONRADIO = 0x0004,
    DFCS_BUTTON3STATE = 0x0008,
    DFCS_BUTTONPUSH = 0x0010,
    // DFC_SCROLL
    DFCS_SCROLLUP = 0x0000,
    DFCS_SCROLLDOWN = 0x0001,
    DFCS_SCROLLLEFT = 0x0002,
    DFCS_SCROLLRIGHT = 0x0003,
    DFCS_SCROLLCOMBOBOX = 0x0005,
    DFCS_SCROLLSIZEGRIP = 0x0008,
    // DFC_CAPTION
    DFCS_CAPTIONCLOSE = 0x0000,
    DFCS_CAPTIONMIN = 0x0001,
    DFCS_CAPTIONMAX = 0x0002,
    DFCS_CAPTIONRESTORE = 0x0003,
    // states
    DFCS_INACTIVE = 0x0100,
    DFCS_PUSHED = 0x0200,
    DFCS_CHECKED = 0x0400,
    DFCS_FLAT = 0x4000,
    DFCS_MONO = 0x8000,
};
// Draws a whole control part into r: a push-button face, a 13 x 13 check or radio box (centred
// in r), a scroll arrow button, a size grip, a caption button.
bool DrawFrameControl(HDC dc, const TRect& r, UINT kind, UINT state);

// The dotted rectangle of the keyboard focus, one pixel inside r; drawing it twice removes it.
void DrawFocusRect(HDC dc, const TRect& r);

// A solid arrow (triangle) centred in r pointing up, down, left or right (DFCS_SCROLL* values),
// size pixels from base to tip.
void DrawArrowGlyph(HDC dc, const TRect& r, UINT direction, int size, TColor color);

} // namespace zp
