#pragma once
// The position a WM_VSCROLL / WM_HSCROLL thumb request names. The message carries it in a 16-bit
// high word, too short for a long range (a grid of a million rows), so the full value is taken
// from the bar itself: the track position while the thumb is dragged, else the position (a thumb
// dragged by someone else's code sets it before it posts the request).

#include "platform/win/ScrollBars.h"
#include "platform/win/Types.h"

namespace zp {

inline int ThumbRequestPos(HWND hwnd, int bar, WPARAM wParam)
{
    const int word = int(HIWORD(wParam));
    SCROLLINFO info;
    info.fMask = SIF_ALL;
    if (!GetScrollInfo(hwnd, bar, info))
        return word;
    for (int candidate : {info.nTrackPos, info.nPos})
        if ((candidate & 0xFFFF) == word)
            return candidate;
    // The bar does not know the value: read the word within the bar's range.
    if (info.nMax - info.nMin <= 0xFFFF)
        return info.nMin + ((word - info.nMin) & 0xFFFF);
    return word;
}

} // namespace zp
