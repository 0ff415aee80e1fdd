// The REBAR window class:
//   - bands (RB_INSERTBAND ... RB_SETBANDINFO) holding child windows that the rebar places in
//     them whenever its layout changes, and hides with their band;
//   - size: unless CCS_NORESIZE the bar takes its parent's width (at the top or bottom, unless
//     CCS_NOPARENTALIGN) and the height of its rows, and tells its parent RBN_HEIGHTCHANGE when
//     that height changes;
//   - mouse: a press on a band's gripper (not RBBS_FIXEDSIZE, not the first of its row) takes the
//     capture, and moving drags the band's left edge: the band before it grows or shrinks, both
//     kept to their minimum widths.
#include "platform/comctl/ClassRegistry.h"
#include "platform/comctl/PrintClient.h"
#include "platform/comctl/RebarState.h"
#include "platform/win/Windows.h"

#include <algorithm>
#include <cstring>

namespace zp::comctl {

namespace {

// Runs the rebar window: WM_NCCREATE attaches a RebarState, and every later message works on it
// through State. Band messages copy REBARBANDINFO fields into a Band with Apply, or back out with
// Fill, then call Arrange. Arrange fits the bar to its parent, lays the bands out again through
// Layout, places their children and reports height changes. Layout caches its result in the state,
// and Arrange marks that cache stale, so helpers between two Arrange calls share one layout. A
// gripper drag records where it started on the button press, and each move goes through MoveEdge,
// which fixes the row's widths and hands width between the band and the one before it.
RebarState* State(HWND hwnd) { return WindowClassData<RebarState>(hwnd); }

bool ValidInfoSize(UINT size)
{
    return size == sizeof(REBARBANDINFO) || size == 56 || size == 80 || size == 100;
}

// Copies at most size - 1 bytes plus a NUL and answers the bytes copied; a null buffer or zero
// size writes nothing and answers 0.
int CopyText(const std::string& text, char* out, UINT size)
{
    if (!out || size == 0)
        return 0;
    size_t n = std::min(text.size(), size_t(size) - 1);
    // Backs the cut off UTF-8 continuation bytes so no character is split: "aé" is 'a', 0xC3,
    // 0xA9, and with size 3 the cut at 2 lands on 0xA9, so only "a" is copied.
    while (n > 0 && n < text.size() && (uint8_t(text[n]) & 0xC0) == 0x80)
        --n;
    std::memcpy(out, text.data(), n);
    out[n] = '\0';
    return int(n);
}

// Lays the bands out again, sizes the bar to its rows, places the children and repaints.
void Arrange(HWND hwnd, RebarState& s)
{
    // Marked stale first so that even a nested call, which returns at once, makes the next Layout
    // recompute.
    s.layoutStale = true;
    // SetWindowPos below sends WM_SIZE, which calls Arrange again; the guard turns that nested
    // call into a mark only.
    if (s.arranging)
        return;
    s.arranging = true;
    if (!(s.style & CCS_NORESIZE)) {
        const TRect w = GetWindowRect(hwnd);
        // The non-client border, added to the rows' height: a window 30 high with a client 26 high
        // gives 4, so rows 24 high make the bar 28.
        const int frame = w.Height() - GetClientRect(hwnd).Height();
        HWND parent = GetParent(hwnd);
        TRect at = w;
        if (parent)
            MapWindowRect(nullptr, parent, at);
        int x = at.left, y = at.top, width = w.Width();
        if (parent && !(s.style & CCS_NOPARENTALIGN)) {
            const TRect pc = GetClientRect(parent);
            // Layout reads the bar's own client width, so the width is set first and the height is
            // computed for the parent's width.
            x = 0;
            width = pc.Width();
            if (width != w.Width())
                SetWindowPos(hwnd, nullptr, x, y, width, w.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
            const int height = Layout(hwnd, s).height + frame;
            const DWORD align = s.style & 0x3;
            // The low two style bits choose the place: CCS_BOTTOM puts the bar flush with the
            // parent's bottom (bottom 400, height 28 gives y 372), CCS_NOMOVEY keeps the current
            // top, and anything else puts it at 0.
            y = align == CCS_BOTTOM ? pc.bottom - height : align == CCS_NOMOVEY ? at.top : 0;
        }
        const int height = Layout(hwnd, s).height + frame;
        // Moves only on a change, so an unchanged bar gets no extra WM_SIZE.
        if (height != w.Height() || x != at.left || y != at.top || width != w.Width())
            SetWindowPos(hwnd, nullptr, x, y, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
    }
    // The class data is read again after the moves; without it no child is placed.
    RebarState* sp = State(hwnd);
    if (!sp)
        return;
    sp->arranging = false;
    // Laid out again with the guard cleared, so the children are placed for the final width.
    Layout(hwnd, *sp);
    for (size_t i = 0; i < sp->bands.size(); ++i) {
        HWND child = sp->bands[i].child;
        if (!IsWindow(child))
            continue;
        if (sp->bands[i].Hidden()) {
            ShowWindow(child, SW_HIDE);
            continue;
        }
        const TRect r = ChildRect(hwnd, *sp, int(i));
        // Sizes are clamped at 0 so an inverted child rect gives an empty child, not a negative
        // size.
        SetWindowPos(child, nullptr, r.left, r.top, std::max(0, r.Width()), std::max(0, r.Height()),
            SWP_NOZORDER | SWP_NOACTIVATE);
    }
    InvalidateRect(hwnd, nullptr, true);
    const int height = GetWindowRect(hwnd).Height();
    // A negative reportedHeight means no height was recorded yet; the first one is stored without
    // RBN_HEIGHTCHANGE.
    if (height != sp->reportedHeight) {
        const bool first = sp->reportedHeight < 0;
        sp->reportedHeight = height;
        if (!first) {
            NMHDR nm;
            nm.code = RBN_HEIGHTCHANGE;
            SendNotify(hwnd, nm);
        }
    }
}

void SetChild(HWND hwnd, Band& b, HWND child)
{
    // The same child again changes nothing, so setting it twice does not touch its visibility.
    if (b.child == child)
        return;
    // The old child is only hidden, not destroyed or reparented, since the rebar does not own it.
    if (IsWindow(b.child))
        ShowWindow(b.child, SW_HIDE);
    b.child = child;
    if (IsWindow(child)) {
        if (GetParent(child) != hwnd)
            SetParent(child, hwnd);
        if (!b.Hidden())
            ShowWindow(child, SW_SHOWNA);
    }
}

// Applies the fields of info that its mask names.
void Apply(HWND hwnd, Band& b, const REBARBANDINFO& info)
{
    // Every size is capped at 0x7FFF before the cast to int, so a huge UINT such as 0xFFFFFFFF
    // becomes 32767 rather than a negative width.
    const UINT m = info.fMask;
    if (m & RBBIM_STYLE)
        b.style = info.fStyle;
    if (m & RBBIM_COLORS) {
        b.fore = info.clrFore;
        b.back = info.clrBack;
    }
    if (m & RBBIM_TEXT)
        b.text = info.lpText ? info.lpText : "";
    if (m & RBBIM_IMAGE)
        b.image = info.iImage;
    if (m & RBBIM_CHILDSIZE) {
        b.minChild = int(std::min<UINT>(info.cxMinChild, 0x7FFF));
        b.minHeight = int(std::min<UINT>(info.cyMinChild, 0x7FFF));
        b.cyChild = int(std::min<UINT>(info.cyChild, 0x7FFF));
        b.cyMaxChild = int(std::min<UINT>(info.cyMaxChild, 0x7FFF));
        b.cyIntegral = int(std::min<UINT>(info.cyIntegral, 0x7FFF));
    }
    if (m & RBBIM_SIZE)
        b.cx = int(std::min<UINT>(info.cx, 0x7FFF));
    if (m & RBBIM_BACKGROUND)
        b.background = info.hbmBack;
    if (m & RBBIM_ID)
        b.id = info.wID;
    if (m & RBBIM_IDEALSIZE)
        b.ideal = int(std::min<UINT>(info.cxIdeal, 0x7FFF));
    if (m & RBBIM_LPARAM)
        b.data = info.lParam;
    if (m & RBBIM_HEADERSIZE)
        b.header = int(std::min<UINT>(info.cxHeader, 0x7FFF));
    // The child is set after the style, so SetChild sees the new hidden state when it shows the
    // child.
    if (m & RBBIM_CHILD)
        SetChild(hwnd, b, info.hwndChild);
    // Syncs an unchanged child with a new style; SetChild returns early in that case.
    if ((m & RBBIM_STYLE) && IsWindow(b.child))
        ShowWindow(b.child, b.Hidden() ? SW_HIDE : SW_SHOWNA);
}

void Fill(HWND hwnd, RebarState& s, int i, REBARBANDINFO& info)
{
    const Band& b = s.bands[size_t(i)];
    const UINT m = info.fMask;
    if (m & RBBIM_STYLE)
        info.fStyle = b.style;
    if (m & RBBIM_COLORS) {
        info.clrFore = b.fore;
        info.clrBack = b.back;
    }
    if (m & RBBIM_TEXT)
        CopyText(b.text, info.lpText, info.cch);
    if (m & RBBIM_IMAGE)
        info.iImage = b.image;
    if (m & RBBIM_CHILD)
        info.hwndChild = b.child;
    if (m & RBBIM_CHILDSIZE) {
        info.cxMinChild = UINT(b.minChild);
        info.cyMinChild = UINT(b.minHeight);
        info.cyChild = UINT(b.cyChild);
        info.cyMaxChild = UINT(b.cyMaxChild);
        info.cyIntegral = UINT(b.cyIntegral);
    }
    if (m & RBBIM_SIZE) {
        // The width as laid out; a hidden band has an empty rect and answers its stored cx
        // instead.
        const TRect r = Layout(hwnd, s).rects[size_t(i)];
        info.cx = UINT(r.IsEmpty() ? b.cx : r.Width());
    }
    if (m & RBBIM_BACKGROUND)
        info.hbmBack = b.background;
    if (m & RBBIM_ID)
        info.wID = b.id;
    if (m & RBBIM_IDEALSIZE)
        info.cxIdeal = UINT(b.ideal);
    if (m & RBBIM_LPARAM)
        info.lParam = b.data;
    if (m & RBBIM_HEADERSIZE)
        info.cxHeader = UINT(Layout(hwnd, s).headers[size_t(i)]);
}

// The least width of band i.
int MinWidth(HWND hwnd, RebarState& s, int i)
{
    const RebarLayout& l = Layout(hwnd, s);
    // Must match the least width Layout gives a band, or MoveEdge and SizeBand would ask for
    // widths the layout rejects.
    return l.headers[size_t(i)] + s.bands[size_t(i)].minChild + (s.BandBorders() ? 2 : 0);
}

// The band before i in its row, or -1.
int PreviousInRow(HWND hwnd, RebarState& s, int i)
{
    const RebarLayout& l = Layout(hwnd, s);
    // Hidden bands have row -1 and are skipped; the nearest shown band decides. With bands 0 and 2
    // in one row and 1 hidden, i = 2 answers 0, and a band opening its row answers -1.
    for (int k = i - 1; k >= 0; --k)
        if (l.rowOf[size_t(k)] >= 0)
            return l.rowOf[size_t(k)] == l.rowOf[size_t(i)] ? k : -1;
    return -1;
}

// Fixes every band of i's row at its current width, so that changing one moves only its
// neighbour.
void FreezeRow(HWND hwnd, RebarState& s, int i)
{
    const RebarLayout& l = Layout(hwnd, s);
    for (size_t k = 0; k < s.bands.size(); ++k)
        if (l.rowOf[k] == l.rowOf[size_t(i)] && !l.rects[k].IsEmpty())
            s.bands[k].cx = l.rects[k].Width();
}

void MoveEdge(HWND hwnd, RebarState& s, int i, int left)
{
    const int prev = PreviousInRow(hwnd, s, i);
    if (prev < 0)
        return;
    const RebarLayout& l = Layout(hwnd, s);
    const TRect pr = l.rects[size_t(prev)], r = l.rects[size_t(i)];
    // Both bands keep their least widths: with the previous band at 0..100 needing 40 and this one
    // at 100..250 needing 60, left stays within 40..190, so a drag to 20 stops at 40.
    left = std::clamp(left, pr.left + MinWidth(hwnd, s, prev), r.right - MinWidth(hwnd, s, i));
    if (left == r.left)
        return;
    FreezeRow(hwnd, s, i);
    // Only these two widths change; the frozen rest of the row stays put.
    s.bands[size_t(prev)].cx = left - pr.left;
    s.bands[size_t(i)].cx = r.right - left;
    Arrange(hwnd, s);
}

// RB_MAXIMIZEBAND / RB_MINIMIZEBAND: the band takes all the room its row can give, or its least.
void SizeBand(HWND hwnd, RebarState& s, int i, bool maximize)
{
    // Changing cx does not mark the layout stale, so rowOf stays valid while the loop below writes
    // widths.
    const RebarLayout& l = Layout(hwnd, s);
    if (l.rowOf[size_t(i)] < 0)
        return;
    FreezeRow(hwnd, s, i);
    const int row = l.rowOf[size_t(i)];
    int others = 0;
    for (size_t k = 0; k < s.bands.size(); ++k)
        if (int(k) != i && l.rowOf[k] == row) {
            if (maximize)
                s.bands[k].cx = MinWidth(hwnd, s, int(k));
            others += s.bands[k].cx;
        }
    s.bands[size_t(i)].cx
        = maximize ? std::max(MinWidth(hwnd, s, i), s.width - others) : MinWidth(hwnd, s, i);
    Arrange(hwnd, s);
}

} // namespace

LRESULT RebarProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (msg == WM_NCCREATE) {
        auto s = std::make_shared<RebarState>();
        // Arrange and the painting read s.style rather than the window's style, so it is copied
        // here and kept current by WM_STYLECHANGED.
        s->style = reinterpret_cast<const CREATESTRUCT*>(lParam)->style;
        SetWindowClassData(hwnd, s);
        return DefWindowProc(hwnd, msg, wParam, lParam);
    }
    RebarState* sp = State(hwnd);
    if (!sp)
        return DefWindowProc(hwnd, msg, wParam, lParam);
    RebarState& s = *sp;
    const int index = int(wParam);

    switch (msg) {
    case WM_CREATE:
        Arrange(hwnd, s);
        return 0;
    case WM_SIZE:
        // s.width is the width last laid out; a change of height alone, such as Arrange's own,
        // does not arrange again.
        if (s.width != LOWORD(lParam))
            Arrange(hwnd, s);
        return 0;
    case WM_STYLECHANGED:
        if (wParam == WPARAM(GWL_STYLE)) {
            s.style = reinterpret_cast<const STYLESTRUCT*>(lParam)->styleNew;
            Arrange(hwnd, s);
        }
        return 0;
    case WM_PAINT:
    case WM_PRINTCLIENT:
        PaintClient(hwnd, wParam, [&](HDC dc, const TRect& area) { PaintRebar(hwnd, s, dc, area); });
        return 0;
    case WM_PRINT:
        PrintClient(hwnd, reinterpret_cast<HDC>(wParam), lParam,
            [&](HDC dc, const TRect& client) { PaintRebar(hwnd, s, dc, client); });
        return 0;
    case WM_ERASEBKGND:
        return 1; // painted whole with the bands
    case WM_SETFONT:
        s.font = KeepFont(reinterpret_cast<HFONT>(wParam));
        // Header widths and row heights depend on the font's text extents.
        Arrange(hwnd, s);
        return 0;
    case WM_GETFONT:
        return reinterpret_cast<LRESULT>(s.font.get());
    case WM_NOTIFY:
    case WM_COMMAND:
        // The bands' children talk to the rebar's parent.
        if (HWND parent = GetParent(hwnd))
            return SendMessage(parent, msg, wParam, lParam);
        return 0;
    case WM_LBUTTONDOWN: {
        bool onHeader = false;
        const TPoint p = LParamToPoint(lParam);
        const int i = BandAt(hwnd, s, p, onHeader);
        // A drag moves the edge shared with the previous band, so a band opening its row, a fixed
        // one, or a press outside the header starts none.
        if (i < 0 || !onHeader || (s.bands[size_t(i)].style & RBBS_FIXEDSIZE)
            || PreviousInRow(hwnd, s, i) < 0)
            return 0;
        s.dragBand = i;
        s.dragStartX = p.x;
        // The new left is this start plus the mouse travel: start 120, pressed at x 130, moved to
        // 150 gives 140.
        s.dragStartLeft = Layout(hwnd, s).rects[size_t(i)].left;
        SetCapture(hwnd);
        NMHDR nm;
        nm.code = RBN_BEGINDRAG;
        SendNotify(hwnd, nm);
        return 0;
    }
    case WM_MOUSEMOVE:
        if (s.dragBand >= 0 && s.Valid(s.dragBand))
            MoveEdge(hwnd, s, s.dragBand, s.dragStartLeft + LParamToPoint(lParam).x - s.dragStartX);
        return 0;
    case WM_LBUTTONUP:
        if (s.dragBand >= 0) {
            s.dragBand = -1;
            if (GetCapture() == hwnd)
                ReleaseCapture();
            NMHDR nm;
            nm.code = RBN_ENDDRAG;
            SendNotify(hwnd, nm);
        }
        return 0;
    case WM_CAPTURECHANGED:
        // lParam is the window taking the capture; losing it to another window ends the drag
        // without RBN_ENDDRAG.
        if (reinterpret_cast<HWND>(lParam) != hwnd)
            s.dragBand = -1;
        return 0;

    // --- bands ---
    case RB_INSERTBANDA:
    case RB_INSERTBANDW: {
        const auto* info = reinterpret_cast<const REBARBANDINFO*>(lParam);
        if (!info || !ValidInfoSize(info->cbSize) || s.bands.size() >= 0x10000)
            return 0;
        // An index out of range, -1 included, appends the band.
        const int at = (index < 0 || index > int(s.bands.size())) ? int(s.bands.size()) : index;
        s.bands.insert(s.bands.begin() + at, Band());
        // Shifted so dragBand keeps naming the same band after the insert.
        if (s.dragBand >= at)
            ++s.dragBand;
        Apply(hwnd, s.bands[size_t(at)], *info);
        Arrange(hwnd, s);
        return 1;
    }
    case RB_DELETEBAND: {
        if (!s.Valid(index))
            return 0;
        // The deleted band's child is hidden but left to its owner.
        if (IsWindow(s.bands[size_t(index)].child))
            ShowWindow(s.bands[size_t(index)].child, SW_HIDE);
        s.bands.erase(s.bands.begin() + index);
        // Deleting the dragged band ends the drag; the later button-up then finds no drag and
        // sends no RBN_ENDDRAG.
        if (s.dragBand == index) {
            s.dragBand = -1;
            if (GetCapture() == hwnd)
                ReleaseCapture();
        } else if (s.dragBand > index) {
            --s.dragBand;
        }
        Arrange(hwnd, s);
        return 1;
    }
    case RB_GETBANDCOUNT:
        return LRESULT(s.bands.size());
    case RB_GETBANDINFOA:
    case RB_GETBANDINFOW: {
        auto* info = reinterpret_cast<REBARBANDINFO*>(lParam);
        if (!info || !ValidInfoSize(info->cbSize) || !s.Valid(index))
            return 0;
        Fill(hwnd, s, index, *info);
        return 1;
    }
    case RB_SETBANDINFOA:
    case RB_SETBANDINFOW: {
        const auto* info = reinterpret_cast<const REBARBANDINFO*>(lParam);
        if (!info || !ValidInfoSize(info->cbSize) || !s.Valid(index))
            return 0;
        Apply(hwnd, s.bands[size_t(index)], *info);
        Arrange(hwnd, s);
        return 1;
    }
    case RB_IDTOINDEX:
        // With duplicate ids the lowest index wins; no match answers -1.
        for (size_t i = 0; i < s.bands.size(); ++i)
            if (s.bands[i].id == UINT(wParam))
                return LRESULT(i);
        return -1;
    case RB_SHOWBAND: {
        if (!s.Valid(index))
            return 0;
        Band& b = s.bands[size_t(index)];
        b.style = lParam ? (b.style & ~UINT(RBBS_HIDDEN)) : (b.style | RBBS_HIDDEN);
        if (IsWindow(b.child))
            ShowWindow(b.child, lParam ? SW_SHOWNA : SW_HIDE);
        Arrange(hwnd, s);
        return 1;
    }
    case RB_MAXIMIZEBAND:
    case RB_MINIMIZEBAND:
        if (s.Valid(index))
            SizeBand(hwnd, s, index, msg == RB_MAXIMIZEBAND);
        return 0;
    case RB_MOVEBAND: {
        const int to = int(lParam);
        if (!s.Valid(index) || !s.Valid(to))
            return 0;
        // Copied before the erase; to is valid in the old list, so it is at most the shortened
        // size and the insert stays in range. Moving 0 to 2 turns A B C into B C A.
        Band b = s.bands[size_t(index)];
        s.bands.erase(s.bands.begin() + index);
        s.bands.insert(s.bands.begin() + to, b);
        Arrange(hwnd, s);
        return 1;
    }

    // --- geometry ---
    case RB_GETRECT: {
        auto* out = reinterpret_cast<TRect*>(lParam);
        if (!out || !s.Valid(index))
            return 0;
        *out = Layout(hwnd, s).rects[size_t(index)];
        return 1;
    }
    case RB_GETBANDBORDERS: {
        auto* out = reinterpret_cast<TRect*>(lParam);
        // Left is the header width, top and bottom the child edge, right the band border; the
        // message answers 0 even when it fills the rect.
        if (out && s.Valid(index))
            *out = BandBorders(hwnd, s, index);
        return 0;
    }
    case RB_GETROWCOUNT:
        // Only rows that hold a shown band are counted.
        return LRESULT(Layout(hwnd, s).rowHeights.size());
    case RB_GETROWHEIGHT: {
        const RebarLayout& l = Layout(hwnd, s);
        if (!s.Valid(index) || l.rowOf[size_t(index)] < 0)
            return 0;
        // A hidden band has no row and answers 0.
        return l.rowHeights[size_t(l.rowOf[size_t(index)])];
    }
    case RB_GETBARHEIGHT:
        return Layout(hwnd, s).height;
    case RB_HITTEST: {
        auto* info = reinterpret_cast<RBHITTESTINFO*>(lParam);
        if (!info)
            return -1;
        bool onHeader = false;
        info->iBand = BandAt(hwnd, s, info->pt, onHeader);
        if (info->iBand < 0)
            info->flags = RBHT_NOWHERE;
        else if (!onHeader)
            info->flags = RBHT_CLIENT;
        else
            info->flags = (HasGripper(s, info->iBand)
                              && info->pt.x < Layout(hwnd, s).rects[size_t(info->iBand)].left + kGripperWidth)
                ? RBHT_GRABBER
                : RBHT_CAPTION;
        return info->iBand;
    }
    case RB_SETBKCOLOR: {
        const TColor previous = s.backColor;
        s.backColor = TColor(lParam);
        InvalidateRect(hwnd, nullptr, false);
        // Like the text colour below, the previous colour is answered and the bar repainted.
        return LRESULT(previous);
    }
    case RB_GETBKCOLOR:
        return LRESULT(s.backColor);
    case RB_SETTEXTCOLOR: {
        const TColor previous = s.textColor;
        s.textColor = TColor(lParam);
        InvalidateRect(hwnd, nullptr, false);
        return LRESULT(previous);
    }
    case RB_GETTEXTCOLOR:
        return LRESULT(s.textColor);
    default:
        return DefWindowProc(hwnd, msg, wParam, lParam);
    }
}

void RegisterRebarClass()
{
    WNDCLASS wc;
    wc.style = CS_DBLCLKS;
    wc.lpfnWndProc = RebarProc;
    // A class brush is set even though WM_ERASEBKGND answers 1 without using it.
    wc.hbrBackground = clBtnFace;
    wc.lpszClassName = std::string(WC_REBAR);
    RegisterClass(wc);
}

} // namespace zp::comctl
