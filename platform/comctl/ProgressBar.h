#pragma once
// The progress bar (WC_PROGRESS): a value in a range shown as a bar filling a sunken well from
// the left (from the bottom with PBS_VERTICAL), in blocks or, with PBS_SMOOTH, as one smooth bar.
//
//   range     PBM_SETRANGE (16-bit, lParam MAKELPARAM(low, high)) and PBM_SETRANGE32 answer the
//             previous range as MAKELRESULT(low, high) of its low words; PBM_GETRANGE answers the
//             low limit (wParam TRUE) or the high one (FALSE) and fills a PBRANGE when given. A
//             range given upside down is kept as given; the position then stays between the two.
//   position  PBM_SETPOS, PBM_DELTAPOS and PBM_STEPIT answer the previous position; positions
//             are clamped to the range, except that a step past either end starts over from the
//             other end. A new bar's range is 0..100, its step 10.
//   colours   PBM_SETBARCOLOR / PBM_SETBKCOLOR (= CCM_SETBKCOLOR) answer the previous colour;
//             CLR_DEFAULT means the highlight colour for the bar and the button face behind it.

#include "platform/win/Messages.h"
#include "platform/win/Types.h"

namespace zp {

enum : UINT {
    PBM_SETRANGE = WM_USER + 1,
    PBM_SETPOS = WM_USER + 2,
    PBM_DELTAPOS = WM_USER + 3,
    PBM_SETSTEP = WM_USER + 4,
    PBM_STEPIT = WM_USER + 5,
    PBM_SETRANGE32 = WM_USER + 6,
    PBM_GETRANGE = WM_USER + 7,
    PBM_GETPOS = WM_USER + 8,
    PBM_SETBARCOLOR = WM_USER + 9,
    PBM_SETBKCOLOR = 0x2001, // CCM_SETBKCOLOR
};

enum : DWORD { PBS_SMOOTH = 0x01, PBS_VERTICAL = 0x04 };

struct PBRANGE {
    int iLow = 0;
    int iHigh = 0;
};

} // namespace zp
