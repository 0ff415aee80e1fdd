// The status bar window class: parts and their texts, simple mode, the layout along the parent's
// edge, the size grip and its hit test, and the plain look (sunken or raised part borders, texts
// split at tabs, owner-drawn parts by WM_DRAWITEM).
#include "platform/comctl/ClassRegistry.h"
#include "platform/comctl/ComCtl.h"
#include "platform/comctl/PrintClient.h"
#include "platform/comctl/StatusBar.h"
#include "platform/gdi/DC.h"
#include "platform/win/DrawControls.h"
#include "platform/win/Windows.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace zp::comctl {

namespace {

// No horizontal border, 2 pixels above each part, 2 between parts. SB_GETBORDERS answers the same
// three values.
constexpr int kHBorder = 0;
constexpr int kVBorder = 2;
constexpr int kGap = 2;
// SB_SETPARTS refuses more parts than this.
constexpr WPARAM kMaxParts = 256;

struct PartText {
    std::string text;
    WPARAM type = 0; // SBT_* drawing type
    LPARAM data = 0; // an owner-drawn part's value
};

// rights and parts always have the same length: both start as one part reaching the right edge,
// and SB_SETPARTS resizes both together. simpleText is kept apart, under SB_SIMPLEID, in both
// modes. CLR_DEFAULT paints clBtnFace.
struct State {
    std::vector<int> rights {-1};
    std::vector<PartText> parts {PartText()};
    PartText simpleText;
    bool simple = false;
    int minHeight = 0;
    TColor bkColor = CLR_DEFAULT;
    std::shared_ptr<const Font> font;
    bool placing = false; // moving itself within WM_SIZE
};

State* StateOf(HWND hwnd) { return WindowClassData<State>(hwnd); }
DWORD Style(HWND hwnd) { return DWORD(GetWindowLong(hwnd, GWL_STYLE)); }
void Redraw(HWND hwnd) { InvalidateRect(hwnd, nullptr, false); }

// Also the grip's height, so the drawn grip is square.
int GripWidth() { return GetSystemMetrics(SM_CXVSCROLL); }

// The top-level window the grip sizes, when it can be sized now.
HWND SizableRoot(HWND hwnd)
{
    // Null when there is no top-level window, the bar is its own top-level window, that window is
    // maximized, or it has no sizing frame.
    HWND root = GetAncestor(hwnd, GA_ROOT);
    if (!root || root == hwnd || IsZoomed(root) || !(GetWindowLong(root, GWL_STYLE) & WS_THICKFRAME))
        return nullptr;
    return root;
}

// A maximized top-level window hides the grip.
bool ShowsGrip(HWND hwnd) { return (Style(hwnd) & SBARS_SIZEGRIP) && !IsZoomed(GetAncestor(hwnd, GA_ROOT)); }

TRect GripRect(HWND hwnd)
{
    const TRect c = GetClientRect(hwnd);
    return TRect(c.right - GripWidth(), c.top, c.right, c.bottom);
}

// A right edge of -1 means the bar's right edge. Each later part starts kGap after the previous
// right. For example, rights {100, 250, -1} at width 400 give x 0..100, 102..250 and 252..400, all
// from y 2. The max turns a right edge left of the start into an empty part.
TRect PartRect(HWND hwnd, const State& s, size_t index)
{
    const TRect c = GetClientRect(hwnd);
    if (s.simple)
        return TRect(c.left + kHBorder, c.top + kVBorder, c.right - kHBorder, c.bottom);
    auto right = [&](size_t i) { return s.rights[i] < 0 ? c.right - kHBorder : s.rights[i]; };
    const int left = index == 0 ? c.left + kHBorder : right(index - 1) + kGap;
    return TRect(left, c.top + kVBorder, std::max(left, right(index)), c.bottom);
}

int LineHeight(const State& s)
{
    // A DC of its own carrying the bar's font. Only its line height is used.
    DC dc;
    if (s.font)
        dc.SetFont(s.font);
    return dc.GetTextMetrics().height;
}

// Along the parent's bottom (or top) edge at the parent's width, as high as a line of text.
void Place(HWND hwnd, State& s)
{
    const DWORD style = Style(hwnd);
    HWND parent = GetParent(hwnd);
    // MoveWindow below sends WM_SIZE back here. The placing flag stops that call from moving the
    // bar again.
    if (!parent || (style & CCS_NORESIZE) || s.placing)
        return;
    const TRect pc = GetClientRect(parent);
    TRect r = GetWindowRect(hwnd);
    MapWindowRect(nullptr, parent, r);
    // The frame's height is added on top, so the client keeps the full text height.
    const int frame = r.Height() - GetClientRect(hwnd).Height();
    // For example, a 16-pixel line with no minimum and no frame gives 16 + 4 + 2 = 22. On a parent
    // client 300 high, y is then 278.
    const int height = std::max(LineHeight(s), s.minHeight) + 2 * kVBorder + 2 + frame;
    // The two low bits: 0 or CCS_BOTTOM the bottom edge, CCS_TOP the top, CCS_NOMOVEY where it is.
    const DWORD edge = style & CCS_BOTTOM;
    int y = r.top;
    // CCS_NOPARENTALIGN or CCS_NOMOVEY keeps the bar's current top. The left is always 0 at the
    // parent's width.
    if (!(style & CCS_NOPARENTALIGN) && edge != CCS_NOMOVEY)
        y = edge == CCS_TOP ? 0 : pc.bottom - height;
    const TRect target(0, y, pc.Width(), y + height);
    // An unchanged rectangle skips MoveWindow and the WM_SIZE it would send.
    if (target == r)
        return;
    s.placing = true;
    MoveWindow(hwnd, target.left, target.top, target.Width(), target.Height());
    s.placing = false;
}

// --- painting -----------------------------------------------------------------------------------

void DrawPartText(HDC dc, const std::string& text, TRect r, bool tabs)
{
    // Each field is drawn across the whole rectangle with its own alignment. Only the first two
    // tabs split, so "a\tb\tc\td" draws "a" left, "b" centred and "c\td" right. Without tab
    // parsing, the whole text goes left.
    static constexpr UINT kAlign[] = {0, DT_CENTER, DT_RIGHT};
    size_t start = 0;
    for (int field = 0; field < 3; ++field) {
        size_t tab = tabs && field < 2 ? text.find('\t', start) : std::string::npos;
        const std::string piece
            = text.substr(start, tab == std::string::npos ? std::string::npos : tab - start);
        TRect box = r;
        dc->DrawText(piece, box, kAlign[field] | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
        if (tab == std::string::npos)
            return;
        start = tab + 1;
    }
}

void PaintPart(HWND hwnd, HDC dc, TRect r, const PartText& part, int index)
{
    // SBT_POPOUT draws a raised edge; otherwise the edge is sunken, and SBT_NOBORDERS draws none.
    if (!(part.type & SBT_NOBORDERS)) {
        TRect edge = r;
        DrawEdge(dc, edge, (part.type & SBT_POPOUT) ? BDR_RAISEDINNER : BDR_SUNKENOUTER, BF_RECT);
    }
    const TRect inner = r.Inflated(-1, -1);
    // The owner draws inside the edge, clipped to it. itemID is the part's index, or SB_SIMPLEID
    // for the simple text.
    if (part.type & SBT_OWNERDRAW) {
        DRAWITEMSTRUCT dis;
        dis.CtlID = UINT(GetWindowLong(hwnd, GWL_ID));
        dis.itemID = UINT(index);
        dis.itemAction = ODA_DRAWENTIRE;
        dis.hwndItem = hwnd;
        dis.hDC = dc;
        dis.rcItem = inner;
        dis.itemData = ULONG_PTR(part.data);
        dc->SaveDC();
        dc->IntersectClipRect(inner);
        if (HWND parent = GetParent(hwnd))
            SendMessage(parent, WM_DRAWITEM, dis.CtlID, reinterpret_cast<LPARAM>(&dis));
        dc->RestoreDC(-1);
        return;
    }
    dc->SaveDC();
    dc->IntersectClipRect(inner);
    // The text keeps 2 more pixels from each side and is clipped to the inner rectangle.
    DrawPartText(dc, part.text, inner.Inflated(-2, 0), !(part.type & SBT_NOTABPARSING));
    dc->RestoreDC(-1);
}

void Paint(HWND hwnd, const State& s, HDC dc)
{
    const TRect c = GetClientRect(hwnd);
    dc->FillRect(c, s.bkColor == CLR_DEFAULT ? TColor(clBtnFace) : s.bkColor);
    if (s.font)
        dc->SetFont(s.font);
    dc->SetTextColor(clBtnText);
    dc->SetBkMode(TRANSPARENT);
    // A part reaching past the grip's left edge is cut there. In multi-part mode, a part cut to
    // nothing is skipped.
    const bool grip = ShowsGrip(hwnd);
    // The parts stop short of the grip.
    const int limit = grip ? GripRect(hwnd).left : c.right;
    if (s.simple) {
        TRect r = PartRect(hwnd, s, 0);
        r.right = std::min(r.right, limit);
        PaintPart(hwnd, dc, r, s.simpleText, SB_SIMPLEID);
    } else {
        for (size_t i = 0; i < s.rights.size(); ++i) {
            TRect r = PartRect(hwnd, s, i);
            r.right = std::min(r.right, limit);
            if (!r.IsEmpty())
                PaintPart(hwnd, dc, r, s.parts[i], int(i));
        }
    }
    if (grip) {
        const TRect g = GripRect(hwnd);
        // The grip is drawn as a square at the bottom of the grip column.
        DrawFrameControl(
            dc, TRect(g.left, g.bottom - GripWidth(), g.right, g.bottom), DFC_SCROLL, DFCS_SCROLLSIZEGRIP);
    }
}

// --- messages -----------------------------------------------------------------------------------

PartText* PartOf(State& s, size_t index)
{
    // Index 255 reaches the simple text in either mode. Any other index must name an existing
    // part.
    if (index == size_t(SB_SIMPLEID))
        return &s.simpleText;
    return index < s.parts.size() ? &s.parts[index] : nullptr;
}

// An owner-drawn part answers its value and copies nothing. Otherwise the buffer must hold the
// text plus the terminator written after it.
LRESULT GetText(State& s, WPARAM index, char* buffer)
{
    const PartText* part = PartOf(s, size_t(index));
    if (!part)
        return 0;
    if (part->type & SBT_OWNERDRAW)
        return part->data;
    if (buffer) {
        std::memcpy(buffer, part->text.data(), part->text.size());
        buffer[part->text.size()] = '\0';
    }
    return MAKELRESULT(int(part->text.size()), int(part->type));
}

LRESULT StatusBarProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (msg == WM_NCCREATE) {
        SetWindowClassData(hwnd, std::make_shared<State>());
        return DefWindowProc(hwnd, msg, wParam, lParam);
    }
    State* sp = StateOf(hwnd);
    if (!sp)
        return DefWindowProc(hwnd, msg, wParam, lParam);
    State& s = *sp;
    switch (msg) {
    case WM_CREATE:
        // Places the bar as soon as it exists, without waiting for the parent's first WM_SIZE.
        Place(hwnd, s);
        return 0;
    case WM_SIZE:
        // The parent forwards its own WM_SIZE: follow its edge again.
        Place(hwnd, s);
        Redraw(hwnd);
        return 0;
    case SB_SETPARTS: {
        const auto* rights = reinterpret_cast<const int*>(lParam);
        // A null array, zero parts or more than kMaxParts are refused with 0. resize keeps the
        // texts of parts that still exist and adds empty ones.
        if (!rights || wParam == 0 || wParam > kMaxParts)
            return 0;
        s.rights.assign(rights, rights + wParam);
        s.parts.resize(wParam);
        Redraw(hwnd);
        return 1;
    }
    case SB_GETPARTS:
        // Copies at most wParam edges, but always answers the full count.
        if (auto* out = reinterpret_cast<int*>(lParam))
            std::copy_n(s.rights.begin(), std::min<size_t>(wParam, s.rights.size()), out);
        return LRESULT(s.rights.size());
    case SB_SETTEXTA:
    case SB_SETTEXTW: {
        // The low byte picks the part. The next byte is the drawing type, owner drawing included.
        PartText* part = PartOf(s, wParam & 0xFF);
        if (!part)
            return 0;
        part->type = wParam & 0xFF00;
        // An owner-drawn part keeps lParam as its value and drops its text. A text part stores a
        // copy, with null taken as empty.
        if (part->type & SBT_OWNERDRAW) {
            part->text.clear();
            part->data = lParam;
        } else {
            const char* text = reinterpret_cast<const char*>(lParam);
            part->text = text ? text : "";
            part->data = 0;
        }
        Redraw(hwnd);
        return 1;
    }
    case SB_GETTEXTA:
    case SB_GETTEXTW:
        return GetText(s, wParam & 0xFF, reinterpret_cast<char*>(lParam));
    case SB_GETTEXTLENGTHA:
    case SB_GETTEXTLENGTHW: {
        const PartText* part = PartOf(s, wParam & 0xFF);
        return part ? MAKELRESULT(int(part->text.size()), int(part->type)) : 0;
    }
    case SB_GETRECT: {
        auto* r = reinterpret_cast<TRect*>(lParam);
        // In simple mode, any wParam answers the one simple rectangle.
        if (!r || (!s.simple && wParam >= s.rights.size()))
            return 0;
        *r = PartRect(hwnd, s, s.simple ? 0 : wParam);
        return 1;
    }
    case SB_SIMPLE:
        // Repaints only when the mode really changes.
        if (s.simple != (wParam != 0)) {
            s.simple = wParam != 0;
            Redraw(hwnd);
        }
        return 0;
    case SB_ISSIMPLE:
        return s.simple ? 1 : 0;
    case SB_SETMINHEIGHT:
        // The value is clamped to 0..10000.
        s.minHeight = std::clamp(int(wParam), 0, 10000); // takes effect at the next WM_SIZE
        return 0;
    case SB_GETBORDERS:
        if (auto* borders = reinterpret_cast<int*>(lParam)) {
            borders[0] = kHBorder;
            borders[1] = kVBorder;
            borders[2] = kGap;
            return 1;
        }
        return 0;
    case CCM_SETBKCOLOR: {
        const TColor previous = s.bkColor;
        // lParam is the colour. CLR_DEFAULT brings back clBtnFace. The previous colour is
        // answered.
        s.bkColor = TColor(lParam);
        Redraw(hwnd);
        return LRESULT(uint32_t(previous));
    }
    case WM_SETTEXT: // the text of the first part
        // Part 0 always exists, since SB_SETPARTS refuses zero parts. Dropping the owner-draw bit
        // makes the new text show. DefWindowProc then stores the window text as well.
        s.parts[0].text = lParam ? reinterpret_cast<const char*>(lParam) : "";
        s.parts[0].type &= ~WPARAM(SBT_OWNERDRAW);
        Redraw(hwnd);
        return DefWindowProc(hwnd, msg, wParam, lParam);
    case WM_SETFONT:
        s.font = KeepFont(reinterpret_cast<HFONT>(wParam));
        // Only the low word of lParam is the redraw flag.
        if (LOWORD(uintptr_t(lParam)))
            Redraw(hwnd);
        return 0;
    case WM_GETFONT:
        return reinterpret_cast<LRESULT>(s.font.get());
    case WM_NCHITTEST: {
        TPoint p = LParamToPoint(lParam);
        ScreenToClient(hwnd, p);
        // The hit area is the grip's full-height column, not just the drawn square. It counts only
        // while the top-level window can be sized.
        if (ShowsGrip(hwnd) && GripRect(hwnd).Contains(p) && SizableRoot(hwnd))
            return HTBOTTOMRIGHT;
        return DefWindowProc(hwnd, msg, wParam, lParam);
    }
    case WM_NCLBUTTONDOWN:
        // When the grip cannot size anything now, the press goes on to DefWindowProc.
        if (wParam == HTBOTTOMRIGHT)
            if (HWND root = SizableRoot(hwnd)) {
                // The grip sizes the top-level window, not the bar.
                SendMessage(root, WM_SYSCOMMAND, UINT(SC_SIZE) | UINT(WMSZ_BOTTOMRIGHT), lParam);
                return 0;
            }
        return DefWindowProc(hwnd, msg, wParam, lParam);
    case WM_PAINT:
    case WM_PRINTCLIENT:
        PaintClient(hwnd, wParam, [&](HDC dc, const TRect&) { Paint(hwnd, s, dc); });
        return 0;
    case WM_PRINT:
        // For WM_PRINT, wParam is the DC and lParam the print flags, both handed to PrintClient.
        PrintClient(
            hwnd, reinterpret_cast<HDC>(wParam), lParam, [&](HDC dc, const TRect&) { Paint(hwnd, s, dc); });
        return 0;
    case WM_ERASEBKGND:
        return 1; // painting covers every pixel
    default:
        return DefWindowProc(hwnd, msg, wParam, lParam);
    }
}

} // namespace

void RegisterStatusBarClass()
{
    WNDCLASS wc;
    // CS_DBLCLKS delivers double clicks as WM_LBUTTONDBLCLK; the status bar does not handle them
    // itself.
    wc.style = CS_DBLCLKS;
    wc.lpfnWndProc = StatusBarProc;
    wc.lpszClassName = std::string(WC_STATUSBAR);
    RegisterClass(wc);
}

} // namespace zp::comctl
