#pragma once
// The SCROLLBAR control (WC_SCROLLBAR): one scroll bar filling the control, horizontal (SBS_HORZ)
// or vertical (SBS_VERT), or a size box (SBS_SIZEBOX / SBS_SIZEGRIP) that sizes its top-level
// window from its bottom-right corner.
//
// Its values, geometry, look and mouse tracking are those of the standard bars
// (platform/win/ScrollBars.h, ScrollBarTracking.h); it answers the SBM_* messages declared there
// (SetScrollInfo and friends with SB_CTL send them). Requests go to the parent as WM_HSCROLL /
// WM_VSCROLL with lParam = the control: from the mouse as the standard bars send them, from the
// keyboard (arrows: SB_LINE*, Page Up / Down: SB_PAGE*, Home: SB_TOP, End: SB_BOTTOM) each
// followed by SB_ENDSCROLL. Before painting it asks the parent with WM_CTLCOLORSCROLLBAR for the
// track's colour. A new control's range is 0..100.

#include "platform/win/ScrollBarTracking.h"
#include "platform/win/ScrollBars.h"

namespace zp {

// Alignment styles: the control keeps the standard thickness at that edge of its rectangle when
// created (the size box: at that corner).
enum : DWORD {
    SBS_TOPALIGN = 0x2,
    SBS_LEFTALIGN = 0x2,
    SBS_BOTTOMALIGN = 0x4,
    SBS_RIGHTALIGN = 0x4,
    SBS_SIZEBOXTOPLEFTALIGN = 0x2,
    SBS_SIZEBOXBOTTOMRIGHTALIGN = 0x4,
};

} // namespace zp
