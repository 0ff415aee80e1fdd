// The progress bar window class: the PBM_* messages over a range and a position, and the plain
// look (a static edge around the well, blocks or a smooth bar in the bar colour).
#include "platform/comctl/ClassRegistry.h"
#include "platform/comctl/ComCtl.h"
#include "platform/comctl/PrintClient.h"
#include "platform/comctl/ProgressBar.h"
#include "platform/gdi/DC.h"
#include "platform/win/Windows.h"

#include <algorithm>
#include <cstdint>
#include <memory>

namespace zp::comctl {

namespace {

struct State {
    int low = 0;
    int high = 100;
    int pos = 0;
    int step = 10;
    TColor barColor = CLR_DEFAULT;
    TColor bkColor = CLR_DEFAULT;

    int Lowest() const { return std::min(low, high); }
    int Highest() const { return std::max(low, high); }
    int Clamp(int64_t value) const { return int(std::clamp<int64_t>(value, Lowest(), Highest())); }
    // The filled share of the well, 0 with an empty range; measured from low towards high.
    double Fraction() const
    {
        return high == low ? 0.0 : double(int64_t(pos) - low) / double(int64_t(high) - low);
    }
};

bool Vertical(HWND hwnd) { return (GetWindowLong(hwnd, GWL_STYLE) & PBS_VERTICAL) != 0; }

void Redraw(HWND hwnd) { InvalidateRect(hwnd, nullptr, false); }

// Moves the position and answers the previous one; redraws only on a change.
LRESULT SetPos(HWND hwnd, State& s, int64_t pos)
{
    const int previous = s.pos;
    s.pos = s.Clamp(pos);
    if (s.pos != previous)
        Redraw(hwnd);
    return previous;
}

LRESULT SetRange(HWND hwnd, State& s, int low, int high)
{
    const LRESULT previous = MAKELRESULT(s.low, s.high);
    s.low = low;
    s.high = high;
    s.pos = s.Clamp(s.pos);
    Redraw(hwnd);
    return previous;
}

// A step past an end starts over from the other end, as a bar that keeps stepping while work goes
// on expects.
LRESULT StepIt(HWND hwnd, State& s)
{
    const int previous = s.pos;
    const int64_t lo = s.Lowest(), hi = s.Highest();
    int64_t pos = int64_t(s.pos) + s.step;
    const int64_t span = hi - lo;
    if (span > 0 && pos > hi)
        pos = lo + (pos - lo) % span;
    else if (span > 0 && pos < lo)
        pos = hi - (hi - pos) % span;
    s.pos = s.Clamp(pos);
    if (s.pos != previous)
        Redraw(hwnd);
    return previous;
}

void Paint(HWND hwnd, const State& s, HDC dc)
{
    const TRect client = GetClientRect(hwnd);
    const TColor back = s.bkColor == CLR_DEFAULT ? TColor(clBtnFace) : s.bkColor;
    const TColor bar = s.barColor == CLR_DEFAULT ? TColor(clHighlight) : s.barColor;
    dc->FillRect(client, back);
    const TRect well = client.Inflated(-1, -1);
    if (well.IsEmpty())
        return;
    const bool vertical = Vertical(hwnd);
    const double f = std::clamp(s.Fraction(), 0.0, 1.0);
    TRect filled = well;
    if (vertical)
        filled.top = well.bottom - int(f * well.Height());
    else
        filled.right = well.left + int(f * well.Width());
    if (filled.IsEmpty())
        return;
    if (GetWindowLong(hwnd, GWL_STYLE) & PBS_SMOOTH) {
        dc->FillRect(filled, bar);
        return;
    }
    // Blocks two thirds of the well's thickness long with a gap of 2; the last one is cut by the
    // filled part's end.
    const int thickness = vertical ? well.Width() : well.Height();
    const int block = std::max(1, thickness * 2 / 3);
    dc->SaveDC();
    dc->IntersectClipRect(filled);
    if (vertical) {
        for (int y = well.bottom; y > filled.top; y -= block + 2)
            dc->FillRect(TRect(well.left, y - block, well.right, y), bar);
    } else {
        for (int x = well.left; x < filled.right; x += block + 2)
            dc->FillRect(TRect(x, well.top, x + block, well.bottom), bar);
    }
    dc->RestoreDC(-1);
}

LRESULT ProgressBarProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (msg == WM_NCCREATE) {
        SetWindowClassData(hwnd, std::make_shared<State>());
        // The well's edge is part of the frame, as the system's bar has it.
        SetWindowLong(hwnd, GWL_EXSTYLE, GetWindowLong(hwnd, GWL_EXSTYLE) | WS_EX_STATICEDGE);
        return DefWindowProc(hwnd, msg, wParam, lParam);
    }
    State* s = WindowClassData<State>(hwnd);
    if (!s)
        return DefWindowProc(hwnd, msg, wParam, lParam);
    switch (msg) {
    case PBM_SETRANGE:
        return SetRange(hwnd, *s, LOWORD(uintptr_t(lParam)), HIWORD(uintptr_t(lParam)));
    case PBM_SETRANGE32:
        return SetRange(hwnd, *s, int(wParam), int(lParam));
    case PBM_GETRANGE:
        if (auto* range = reinterpret_cast<PBRANGE*>(lParam)) {
            range->iLow = s->low;
            range->iHigh = s->high;
        }
        return wParam ? s->low : s->high;
    case PBM_SETPOS:
        return SetPos(hwnd, *s, int(wParam));
    case PBM_GETPOS:
        return s->pos;
    case PBM_DELTAPOS:
        return SetPos(hwnd, *s, int64_t(s->pos) + int(wParam));
    case PBM_SETSTEP: {
        const int previous = s->step;
        s->step = int(wParam);
        return previous;
    }
    case PBM_STEPIT:
        return StepIt(hwnd, *s);
    case PBM_SETBARCOLOR:
    case PBM_SETBKCOLOR: {
        TColor& color = msg == PBM_SETBARCOLOR ? s->barColor : s->bkColor;
        const TColor previous = color;
        color = TColor(lParam);
        Redraw(hwnd);
        return LRESULT(uint32_t(previous));
    }
    case WM_PAINT:
    case WM_PRINTCLIENT:
        PaintClient(hwnd, wParam, [&](HDC dc, const TRect&) { Paint(hwnd, *s, dc); });
        return 0;
    case WM_PRINT:
        PrintClient(
            hwnd, reinterpret_cast<HDC>(wParam), lParam, [&](HDC dc, const TRect&) { Paint(hwnd, *s, dc); });
        return 0;
    case WM_ERASEBKGND:
        return 1; // painting covers every pixel
    case WM_ENABLE:
        Redraw(hwnd);
        return 0;
    default:
        return DefWindowProc(hwnd, msg, wParam, lParam);
    }
}

} // namespace

void RegisterProgressBarClass()
{
    WNDCLASS wc;
    wc.style = CS_DBLCLKS;
    wc.lpfnWndProc = ProgressBarProc;
    wc.lpszClassName = std::string(WC_PROGRESS);
    RegisterClass(wc);
}

} // namespace zp::comctl
