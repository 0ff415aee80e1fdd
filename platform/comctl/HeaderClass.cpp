// The HEADER window class: sections (HDM_INSERTITEM ... HDM_SETORDERARRAY), its place above a
// list (HDM_LAYOUT), hit testing (HDM_HITTEST), and the mouse: a held section (HDS_BUTTONS),
// dividers dragged with the capture, double clicks on dividers, the hot section (HDS_HOTTRACK).
//
// Mouse, event to state:
//   press on a divider   -> HDN_BEGINTRACK (nonzero: nothing) -> Track, capture
//   move while Track     -> width from the cursor; HDN_TRACK; with HDS_FULLDRAG the width is
//                           applied now (HDN_ITEMCHANGING / HDN_ITEMCHANGED)
//   release while Track  -> the width applied (without HDS_FULLDRAG); HDN_ENDTRACK
//   press on a section   -> Press (HDS_BUTTONS), capture, drawn pressed while over it
//   release while Press  -> HDN_ITEMCLICK when over the same section
//   capture lost         -> None (a drag ends where it is, a press without a click)
#include "platform/comctl/ClassRegistry.h"
#include "platform/comctl/HeaderState.h"
#include "platform/comctl/PrintClient.h"
#include "platform/win/Windows.h"

#include <algorithm>
#include <cstring>

namespace zp::comctl {

namespace {

// The bound is applied by ApplyItem, SetWidthByUser and TrackWidth, so a stored width always lies
// in 0..32767; negative widths become 0.
constexpr int kMaxWidth = 0x7FFF; // widths beyond this are clamped

// Null until WM_NCCREATE has attached the state; HeaderProc then passes the message to
// DefWindowProc.
HeaderState* State(HWND hwnd) { return WindowClassData<HeaderState>(hwnd); }

// Each change repaints the whole client without erasing; WM_ERASEBKGND answers 1 and painting
// covers every pixel.
void InvalidateAll(HWND hwnd) { InvalidateRect(hwnd, nullptr, false); }

// Returns the parent's answer. For HDN_ITEMCHANGING, HDN_BEGINTRACK and HDN_TRACK a nonzero answer
// is taken as a veto.
LRESULT Notify(HWND hwnd, int code, int item, HDITEM* pitem = nullptr, int button = 0)
{
    NMHEADER nm;
    nm.hdr.code = code;
    nm.iItem = item;
    nm.iButton = button;
    nm.pitem = pitem;
    return SendNotify(hwnd, nm.hdr);
}

// Copies text into a caller's buffer of cchTextMax bytes, cut at a whole UTF-8 character.
void CopyText(const std::string& text, char* out, int room)
{
    // A null buffer or no room writes nothing, not even a NUL.
    if (!out || room <= 0)
        return;
    // One byte is kept for the NUL. If the cut lands on a continuation byte, it backs up to a lead
    // byte. Example: "aé" is 61 C3 A9 with room 3, so n starts at 2; text[2] is A9, a continuation
    // byte, so n becomes 1 and the result is "a". A text that fits whole is never shortened.
    size_t n = std::min(text.size(), size_t(room - 1));
    while (n > 0 && n < text.size() && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80)
        --n;
    std::memcpy(out, text.data(), n);
    out[n] = '\0';
}

// Only fields named in mask are taken, and a null pszText stores an empty caption. HDI_ORDER is
// left to the callers, and hbm is not stored.
void ApplyItem(HeaderSection& section, const HDITEM& item)
{
    if (item.mask & HDI_WIDTH)
        section.width = std::clamp(item.cxy, 0, kMaxWidth);
    if (item.mask & HDI_TEXT)
        section.text = item.pszText ? item.pszText : "";
    if (item.mask & HDI_FORMAT)
        section.fmt = item.fmt;
    if (item.mask & HDI_LPARAM)
        section.lParam = item.lParam;
    if (item.mask & HDI_IMAGE)
        section.image = item.iImage;
}

// Linear search of the display order; -1 when the index is not in it.
int OrderOf(const HeaderState& s, int index)
{
    const auto it = std::find(s.order.begin(), s.order.end(), index);
    return it == s.order.end() ? -1 : int(it - s.order.begin());
}

// Position is clamped against the order after the erase, so a position past the end puts the
// section last. Example: order [2,0,1], moving 2 to position 5 gives [0,1] and then [0,1,2].
void MoveToOrder(HeaderState& s, int index, int position)
{
    const int from = OrderOf(s, index);
    if (from < 0)
        return;
    s.order.erase(s.order.begin() + from);
    position = std::clamp(position, 0, int(s.order.size()));
    s.order.insert(s.order.begin() + position, index);
}

// A negative index or null item answers -1; an index past the end appends. Indexes at or above the
// new one are raised before it is placed, so order stays a permutation. Example: order [1,0] with
// insert at 1 becomes [2,0], then [2,1,0]. Without HDI_ORDER the display position equals the
// index.
LRESULT InsertItem(HWND hwnd, HeaderState& s, int index, const HDITEM* item)
{
    if (!item || index < 0)
        return -1;
    index = std::min(index, s.Count());
    HeaderSection section;
    ApplyItem(section, *item);
    s.sections.insert(s.sections.begin() + index, std::move(section));
    for (int& i : s.order)
        if (i >= index)
            ++i;
    const int position = (item->mask & HDI_ORDER) ? item->iOrder : index;
    s.order.insert(s.order.begin() + std::clamp(position, 0, int(s.order.size())), index);
    if (s.hot >= index)
        ++s.hot;
    InvalidateAll(hwnd);
    return index;
}

// Ends any drag first. The order entry is found while it still holds the old index; the entries
// above it are then lowered. The hot section is cleared rather than renumbered.
LRESULT DeleteItem(HWND hwnd, HeaderState& s, int index)
{
    if (!s.Valid(index))
        return 0;
    if (s.drag != HeaderDrag::None && GetCapture() == hwnd)
        ReleaseCapture();
    s.drag = HeaderDrag::None;
    s.sections.erase(s.sections.begin() + index);
    s.order.erase(s.order.begin() + OrderOf(s, index));
    for (int& i : s.order)
        if (i > index)
            --i;
    s.hot = -1;
    InvalidateAll(hwnd);
    return 1;
}

// Fills only the fields named in mask and leaves the rest as they were. The order is reported as
// the display position.
LRESULT GetItem(const HeaderState& s, int index, HDITEM* item)
{
    if (!s.Valid(index) || !item)
        return 0;
    const HeaderSection& section = s.sections[size_t(index)];
    if (item->mask & HDI_WIDTH)
        item->cxy = section.width;
    if (item->mask & HDI_TEXT)
        CopyText(section.text, item->pszText, item->cchTextMax);
    if (item->mask & HDI_FORMAT)
        item->fmt = section.fmt;
    if (item->mask & HDI_LPARAM)
        item->lParam = section.lParam;
    if (item->mask & HDI_IMAGE)
        item->iImage = section.image;
    if (item->mask & HDI_ORDER)
        item->iOrder = OrderOf(s, index);
    return 1;
}

// A change of a section from outside or by the user: the parent may forbid it
// (HDN_ITEMCHANGING) and hears of it after (HDN_ITEMCHANGED).
LRESULT SetItem(HWND hwnd, HeaderState& s, int index, const HDITEM* item)
{
    if (!s.Valid(index) || !item)
        return 0;
    // The parent gets a pointer to this copy, so whatever it leaves in the copy is what gets
    // applied. The caller's item is never written.
    HDITEM copy = *item;
    if (Notify(hwnd, HDN_ITEMCHANGING, index, &copy))
        return 0;
    // The parent's handler may have destroyed the window or deleted sections, so both are checked
    // again before the state is touched.
    if (!IsWindow(hwnd) || !s.Valid(index))
        return 0;
    ApplyItem(s.sections[size_t(index)], copy);
    if (copy.mask & HDI_ORDER)
        MoveToOrder(s, index, copy.iOrder);
    InvalidateAll(hwnd);
    Notify(hwnd, HDN_ITEMCHANGED, index, &copy);
    return 1;
}

// User width changes go through SetItem, so they too can be vetoed and are announced. The result
// is false when vetoed or when the index is bad.
bool SetWidthByUser(HWND hwnd, HeaderState& s, int index, int width)
{
    HDITEM item;
    item.mask = HDI_WIDTH;
    item.cxy = std::clamp(width, 0, kMaxWidth);
    return SetItem(hwnd, s, index, &item) != 0;
}

// --- mouse ------------------------------------------------------------------------------------

int TrackWidth(const HeaderState& s, TPoint p)
{
    // The width is the cursor less the grab offset less the section's left edge. Example: a
    // section spanning 100..180 pressed at x 182 gives an offset of 2; moving to x 152 gives
    // 152-2-100 = 50.
    const TRect r = SectionRect(s, s.dragItem);
    return std::clamp(p.x - s.trackOffset - r.left, 0, kMaxWidth);
}

void EndDrag(HWND hwnd, HeaderState& s)
{
    // A repaint is needed only when something drawn goes away: the pressed look, or the tracking
    // line that is drawn without HDS_FULLDRAG. Capture and notifications are left to the callers.
    const bool wasPressed = (s.drag == HeaderDrag::Press && s.pressedShown)
        || (s.drag == HeaderDrag::Track && !(s.style & HDS_FULLDRAG));
    s.drag = HeaderDrag::None;
    s.pressedShown = false;
    if (wasPressed)
        InvalidateAll(hwnd);
}

void OnButtonDown(HWND hwnd, HeaderState& s, TPoint p, bool doubleClick)
{
    const HDHITTESTINFO hit = HeaderHitTest(s, p);
    // Dividers are tested first because hit testing prefers them over the section beside them. A
    // double click on a divider only notifies and starts no drag.
    if (hit.flags & HHT_ONDIVIDER) {
        if (doubleClick) {
            Notify(hwnd, HDN_DIVIDERDBLCLICK, hit.iItem);
            return;
        }
        HDITEM item;
        item.mask = HDI_WIDTH;
        item.cxy = s.sections[size_t(hit.iItem)].width;
        // A veto, a destroyed window or a deleted section leaves the state untouched and takes no
        // capture.
        if (Notify(hwnd, HDN_BEGINTRACK, hit.iItem, &item) || !IsWindow(hwnd) || !s.Valid(hit.iItem))
            return;
        s.drag = HeaderDrag::Track;
        s.dragItem = hit.iItem;
        s.trackStartWidth = s.sections[size_t(hit.iItem)].width;
        s.trackWidth = s.trackStartWidth;
        // Negative when grabbed left of the edge; within the grip of a few pixels either side.
        s.trackOffset = p.x - SectionRect(s, hit.iItem).right;
        SetCapture(hwnd);
        return;
    }
    if (!(hit.flags & HHT_ONHEADER))
        return;
    // With CS_DBLCLKS the second press arrives as WM_LBUTTONDBLCLK. It notifies and then still
    // starts a press, so its release can also send HDN_ITEMCLICK.
    if (doubleClick)
        Notify(hwnd, HDN_ITEMDBLCLICK, hit.iItem);
    // Without HDS_BUTTONS a press on a section only notifies.
    if (!(s.style & HDS_BUTTONS) || !IsWindow(hwnd))
        return;
    s.drag = HeaderDrag::Press;
    s.dragItem = hit.iItem;
    s.pressedShown = true;
    SetCapture(hwnd);
    InvalidateAll(hwnd);
}

void OnMouseMove(HWND hwnd, HeaderState& s, TPoint p)
{
    switch (s.drag) {
    case HeaderDrag::Track: {
        const int width = TrackWidth(s, p);
        HDITEM item;
        item.mask = HDI_WIDTH;
        item.cxy = width;
        // A veto skips this move only: trackWidth and the width keep their previous values and the
        // drag goes on.
        if (Notify(hwnd, HDN_TRACK, s.dragItem, &item) || !IsWindow(hwnd) || !s.Valid(s.dragItem))
            return;
        if (!(s.style & HDS_FULLDRAG) && width != s.trackWidth)
            InvalidateAll(hwnd); // the line showing the width moves
        s.trackWidth = width;
        // If HDN_ITEMCHANGING vetoes, the section keeps its width but trackWidth still follows the
        // cursor.
        if ((s.style & HDS_FULLDRAG) && width != s.sections[size_t(s.dragItem)].width)
            SetWidthByUser(hwnd, s, s.dragItem, width);
        return;
    }
    case HeaderDrag::Press: {
        const HDHITTESTINFO hit = HeaderHitTest(s, p);
        // The section's own divider grip counts as over it. It reaches a few pixels past its right
        // edge.
        const bool over = hit.iItem == s.dragItem && (hit.flags & (HHT_ONHEADER | HHT_ONDIVIDER));
        if (over != s.pressedShown) {
            s.pressedShown = over;
            InvalidateAll(hwnd);
        }
        return;
    }
    case HeaderDrag::None:
        break;
    }
    // Reached only with no drag. While the mouse is held there is no hot tracking.
    if (!(s.style & HDS_HOTTRACK))
        return;
    const HDHITTESTINFO hit = HeaderHitTest(s, p);
    // Dividers and empty space give no hot section.
    const int hot = (hit.flags & HHT_ONHEADER) ? hit.iItem : -1;
    // Leave tracking is requested once and then not again until WM_MOUSELEAVE clears leaveTracked.
    // WM_MOUSELEAVE is what clears the hot section.
    if (!s.leaveTracked) {
        TRACKMOUSEEVENT tme;
        tme.dwFlags = TME_LEAVE;
        tme.hwndTrack = hwnd;
        s.leaveTracked = TrackMouseEvent(&tme) != 0;
    }
    if (hot != s.hot) {
        s.hot = hot;
        InvalidateAll(hwnd);
    }
}

void OnButtonUp(HWND hwnd, HeaderState& s, TPoint p)
{
    // The state is read before EndDrag resets it.
    const HeaderDrag drag = s.drag;
    const int item = s.dragItem;
    if (drag == HeaderDrag::None)
        return;
    const bool clicked = drag == HeaderDrag::Press && s.pressedShown;
    const int width = drag == HeaderDrag::Track ? TrackWidth(s, p) : 0;
    // EndDrag runs before ReleaseCapture so that a WM_CAPTURECHANGED this causes finds no drag and
    // sends no second HDN_ENDTRACK.
    EndDrag(hwnd, s);
    if (GetCapture() == hwnd)
        ReleaseCapture();
    if (!IsWindow(hwnd) || !s.Valid(item))
        return;
    if (drag == HeaderDrag::Track) {
        // With HDS_FULLDRAG the width was already applied during the moves. HDN_ENDTRACK reports
        // the width as it stands, which is the old one if the change was vetoed.
        if (!(s.style & HDS_FULLDRAG) && width != s.sections[size_t(item)].width)
            SetWidthByUser(hwnd, s, item, width);
        if (!IsWindow(hwnd) || !s.Valid(item))
            return;
        HDITEM info;
        info.mask = HDI_WIDTH;
        info.cxy = s.sections[size_t(item)].width;
        Notify(hwnd, HDN_ENDTRACK, item, &info);
    } else if (clicked) {
        Notify(hwnd, HDN_ITEMCLICK, item);
    }
}

} // namespace

// WM_NCCREATE attaches the state with the creation style. Earlier messages, or any without state,
// go to DefWindowProc.
LRESULT HeaderProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (msg == WM_NCCREATE) {
        auto s = std::make_shared<HeaderState>();
        s->style = reinterpret_cast<const CREATESTRUCT*>(lParam)->style;
        SetWindowClassData(hwnd, s);
        return DefWindowProc(hwnd, msg, wParam, lParam);
    }
    HeaderState* sp = State(hwnd);
    if (!sp)
        return DefWindowProc(hwnd, msg, wParam, lParam);
    HeaderState& s = *sp;
    // The HDM messages take their section index or count from wParam.
    const int index = int(wParam);

    switch (msg) {
    case WM_CREATE:
    case WM_SIZE: {
        const TRect c = GetClientRect(hwnd);
        // The cached size bounds hit testing and gives the height of every section rectangle.
        s.client = TSize(c.Width(), c.Height());
        InvalidateAll(hwnd);
        return 0;
    }
    case WM_STYLECHANGED:
        s.style = DWORD(GetWindowLong(hwnd, GWL_STYLE));
        InvalidateAll(hwnd);
        return 0;
    case WM_PAINT:
    case WM_PRINTCLIENT:
        PaintClient(hwnd, wParam, [&](HDC dc, const TRect& area) { PaintHeader(hwnd, s, dc, area); });
        return 0;
    case WM_PRINT:
        PrintClient(hwnd, reinterpret_cast<HDC>(wParam), lParam,
            [&](HDC dc, const TRect& client) { PaintHeader(hwnd, s, dc, client); });
        return 0;
    case WM_ERASEBKGND:
        return 1; // every pixel is painted by the sections and the face after them
    case WM_ENABLE:
        InvalidateAll(hwnd);
        return 0;
    case WM_SETFONT:
        // A nonzero lParam asks for a redraw. The height HDM_LAYOUT gives follows this font.
        s.font = KeepFont(reinterpret_cast<HFONT>(wParam));
        if (lParam)
            InvalidateAll(hwnd);
        return 0;
    case WM_GETFONT:
        return reinterpret_cast<LRESULT>(s.font.get());
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        OnButtonDown(hwnd, s, LParamToPoint(lParam), msg == WM_LBUTTONDBLCLK);
        return 0;
    case WM_MOUSEMOVE:
        OnMouseMove(hwnd, s, LParamToPoint(lParam));
        return 0;
    case WM_LBUTTONUP:
        OnButtonUp(hwnd, s, LParamToPoint(lParam));
        return 0;
    case WM_MOUSELEAVE:
        // The leave request has ended, so the next move asks again.
        s.leaveTracked = false;
        if (s.hot >= 0) {
            s.hot = -1;
            InvalidateAll(hwnd);
        }
        return 0;
    case WM_CAPTURECHANGED:
        // lParam is the window gaining the capture. When the drag was already ended by a release
        // or by Escape, nothing happens here. A lost drag keeps the width it has: without
        // HDS_FULLDRAG the tracked width is dropped.
        if (reinterpret_cast<HWND>(lParam) != hwnd && s.drag != HeaderDrag::None) {
            const bool tracking = s.drag == HeaderDrag::Track;
            const int item = s.dragItem;
            EndDrag(hwnd, s);
            if (tracking && s.Valid(item)) {
                HDITEM info;
                info.mask = HDI_WIDTH;
                info.cxy = s.sections[size_t(item)].width;
                Notify(hwnd, HDN_ENDTRACK, item, &info);
            }
        }
        return 0;
    case WM_KEYDOWN:
        // Escape gives a dragged divider its width back.
        if (wParam == VK_ESCAPE && s.drag == HeaderDrag::Track) {
            // Read before EndDrag resets the drag. Because EndDrag runs first, the capture release
            // sends no HDN_ENDTRACK for an escaped drag.
            const int item = s.dragItem, width = s.trackStartWidth;
            EndDrag(hwnd, s);
            if (GetCapture() == hwnd)
                ReleaseCapture();
            // With HDS_FULLDRAG the width has moved and is set back through SetItem, which the
            // parent may veto. Without it the width is usually unchanged and only the line goes.
            if (s.Valid(item) && s.sections[size_t(item)].width != width)
                SetWidthByUser(hwnd, s, item, width);
            return 0;
        }
        return DefWindowProc(hwnd, msg, wParam, lParam);

    case HDM_GETITEMCOUNT:
        return s.Count();
    case HDM_INSERTITEMA:
    case HDM_INSERTITEMW:
        return InsertItem(hwnd, s, index, reinterpret_cast<const HDITEM*>(lParam));
    case HDM_DELETEITEM:
        return DeleteItem(hwnd, s, index);
    case HDM_GETITEMA:
    case HDM_GETITEMW:
        return GetItem(s, index, reinterpret_cast<HDITEM*>(lParam));
    case HDM_SETITEMA:
    case HDM_SETITEMW:
        return SetItem(hwnd, s, index, reinterpret_cast<const HDITEM*>(lParam));
    case HDM_GETITEMRECT: {
        TRect* out = reinterpret_cast<TRect*>(lParam);
        if (!out || !s.Valid(index))
            return 0;
        *out = SectionRect(s, index);
        return 1;
    }
    case HDM_HITTEST: {
        auto* info = reinterpret_cast<HDHITTESTINFO*>(lParam);
        // Otherwise the answer is the section under the point, or -1 when it is on no section or
        // divider.
        if (!info)
            return -1;
        const HDHITTESTINFO hit = HeaderHitTest(s, info->pt);
        info->flags = hit.flags;
        info->iItem = hit.iItem;
        return hit.iItem;
    }
    case HDM_LAYOUT: {
        auto* layout = reinterpret_cast<HDLAYOUT*>(lParam);
        if (!layout || !layout->prc || !layout->pwpos)
            return 0;
        TRect& r = *layout->prc;
        // The height is capped by the room given. Example: a rectangle 10 high with a header
        // wanting 20 gives cy 10, and the remaining rectangle is empty. HDS_HIDDEN gives 0 and
        // leaves the rectangle whole.
        const int height = (s.style & HDS_HIDDEN) ? 0 : std::min(HeaderHeight(s), std::max(0, r.Height()));
        WINDOWPOS& wp = *layout->pwpos;
        wp.hwnd = hwnd;
        wp.hwndInsertAfter = nullptr;
        wp.x = r.left;
        wp.y = r.top;
        wp.cx = r.Width();
        wp.cy = height;
        wp.flags = SWP_NOZORDER | SWP_NOACTIVATE;
        r.top += height;
        return 1;
    }
    case HDM_ORDERTOINDEX:
        // A display position out of range comes back unchanged.
        return index >= 0 && index < int(s.order.size()) ? s.order[size_t(index)] : index;
    case HDM_GETORDERARRAY: {
        int* out = reinterpret_cast<int*>(lParam);
        // wParam must equal the count exactly.
        if (!out || int(wParam) != s.Count())
            return 0;
        std::copy(s.order.begin(), s.order.end(), out);
        return 1;
    }
    case HDM_SETORDERARRAY: {
        const int* in = reinterpret_cast<const int*>(lParam);
        if (!in || int(wParam) != s.Count())
            return 0;
        // Only a permutation of the indexes is taken.
        std::vector<int> order(in, in + s.Count()), sorted = order;
        // The sorted copy equals 0..n-1 only when each index appears once. Example: [1,1,0] sorts
        // to [0,1,1] and fails at 2.
        std::sort(sorted.begin(), sorted.end());
        for (int i = 0; i < s.Count(); ++i)
            if (sorted[size_t(i)] != i)
                return 0;
        s.order = std::move(order);
        InvalidateAll(hwnd);
        return 1;
    }
    default:
        return DefWindowProc(hwnd, msg, wParam, lParam);
    }
}

void RegisterHeaderClass()
{
    WNDCLASS wc;
    // CS_DBLCLKS makes double clicks arrive as WM_LBUTTONDBLCLK, which OnButtonDown handles for
    // dividers and sections.
    wc.style = CS_DBLCLKS;
    wc.lpfnWndProc = HeaderProc;
    wc.hbrBackground = clBtnFace;
    wc.lpszClassName = std::string(WC_HEADER);
    RegisterClass(wc);
}

} // namespace zp::comctl
