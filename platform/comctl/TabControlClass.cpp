// The tab control window class (WC_TABCONTROL):
//   - tabs (TCM_INSERTITEM ... TCM_DELETEALLITEMS, TCM_GETITEM / TCM_SETITEM);
//   - the selection (TCM_SETCURSEL quietly; by the user and TCM_SETCURFOCUS with TCN_SELCHANGING,
//     which may refuse, and TCN_SELCHANGE) and the focused tab;
//   - geometry (TCM_GETITEMRECT, TCM_HITTEST, TCM_ADJUSTRECT, TCM_GETROWCOUNT, sizes, padding),
//     all from the one TabLayout of TabControlLayout.cpp;
//   - the scroller (an up-down child) of a single row that does not fit;
//   - keyboard (Left / Right, Home / End; TCN_KEYDOWN first) and mouse (a press selects; NM_CLICK
//     and NM_RCLICK on release).
#include "platform/comctl/ClassRegistry.h"
#include "platform/comctl/PrintClient.h"
#include "platform/comctl/TabControlState.h"
#include "platform/comctl/UpDown.h"
#include "platform/win/Windows.h"

#include <algorithm>
#include <cstring>

namespace zp::comctl {

namespace {

constexpr int kScrollerId = 1;

// Returns null when no state is attached. Callers check it again after sending a notification or
// changing the focus, because the parent's handler may destroy the window meanwhile.
TabControlState* State(HWND hwnd) { return WindowClassData<TabControlState>(hwnd); }

void InvalidateAll(HWND hwnd) { InvalidateRect(hwnd, nullptr, false); }

// Only the code is set here. The parent's answer is returned, and for TCN_SELCHANGING a non-zero
// answer refuses the change.
LRESULT NotifyCode(HWND hwnd, int code)
{
    NMHDR h;
    h.code = code;
    return SendNotify(hwnd, h);
}

// The scroller follows the layout: made when first needed, placed at the row's end, told the
// range of first tabs and the current one, hidden when every tab fits.
void PlaceScroller(HWND hwnd, TabControlState& s)
{
    const TabLayout& L = s.layout;
    // An empty scroller rectangle means every tab fits, or the control has several rows. The child
    // is then hidden rather than destroyed, so a later overflow reuses it.
    if (L.scroller.IsEmpty()) {
        if (s.scroller && IsWindow(s.scroller))
            ShowWindow(s.scroller, SW_HIDE);
        return;
    }
    if (!s.scroller || !IsWindow(s.scroller))
        s.scroller = CreateWindowEx(0, WC_UPDOWN, "", WS_CHILD | DWORD(UDS_HORZ), L.scroller.left,
            L.scroller.top, L.scroller.Width(), L.scroller.Height(), hwnd, kScrollerId);
    if (!s.scroller)
        return;
    SetWindowPos(s.scroller, nullptr, L.scroller.left, L.scroller.top, L.scroller.Width(),
        L.scroller.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
    // The up-down's range is 0 to maxFirst and its position is the first visible tab. Its
    // WM_HSCROLL therefore comes back as a tab index.
    SendMessage(s.scroller, UDM_SETRANGE32, 0, L.maxFirst);
    SendMessage(s.scroller, UDM_SETPOS32, 0, s.firstVisible);
    if (!IsWindowVisible(s.scroller))
        ShowWindow(s.scroller, SW_SHOWNA);
}

// Recomputes the geometry after anything it depends on changed, and repaints.
void Relayout(HWND hwnd, TabControlState& s)
{
    s.layout = ComputeTabLayout(s, s.client);
    // The clamp keeps firstVisible within the new layout's range. For example, if maxFirst falls
    // to 2 after a widening resize while firstVisible was 5, firstVisible becomes 2. The
    // scroller's position and later comparisons in ShowTab and WM_HSCROLL then use the value the
    // layout used.
    if (s.firstVisible > s.layout.maxFirst) {
        s.firstVisible = s.layout.maxFirst;
        s.layout = ComputeTabLayout(s, s.client);
    }
    PlaceScroller(hwnd, s);
    InvalidateAll(hwnd);
}

// A single scrolled row shows tab i.
void ShowTab(HWND hwnd, TabControlState& s, int i)
{
    // This only acts on a single row that has a scroller; otherwise every tab is already in view.
    if (s.Has(TCS_MULTILINE) || s.layout.scroller.IsEmpty() || !s.Valid(i))
        return;
    const TRect& r = s.layout.tabs[size_t(i)];
    int first = s.firstVisible;
    // The tab rectangles are in current client coordinates. A tab before the first visible one
    // simply becomes the first.
    if (i < first)
        first = i;
    else if (r.right > s.layout.visibleRight) {
        // Move right until the tab ends inside.
        int over = r.right - s.layout.visibleRight;
        // Advancing the first tab shifts the row left by that tab's width and gap. For example,
        // with visibleRight 200 and the tab ending at 260, over is 60. Passing first tabs of
        // widths 40 and 50 leaves over at -30, so first moves by 2. It never goes past maxFirst.
        while (over > 0 && first < s.layout.maxFirst) {
            over -= s.layout.tabs[size_t(first)].Width() + (s.Has(TCS_BUTTONS) ? 3 : 0);
            ++first;
        }
    }
    if (first != s.firstVisible) {
        s.firstVisible = first;
        Relayout(hwnd, s);
    }
}

void SetCurSel(HWND hwnd, TabControlState& s, int i)
{
    // Selection and focus move together here without any notification. TCM_SETCURSEL uses this
    // directly, and UserSelect uses it after the parent agrees.
    s.curSel = i;
    s.curFocus = i;
    // With several rows of tabs, the layout puts the selected tab's row beside the page, so the
    // rows must be recomputed. Buttons keep their rows, so a repaint is enough.
    if (s.Has(TCS_MULTILINE) && !s.Has(TCS_BUTTONS))
        Relayout(hwnd, s); // the selected row moves beside the page
    else
        InvalidateAll(hwnd);
    ShowTab(hwnd, s, i);
}

// The user picks tab i: the parent may refuse.
void UserSelect(HWND hwnd, TabControlState& s, int i)
{
    if (!s.Valid(i) || i == s.curSel)
        return;
    // If the parent deleted tabs while answering TCN_SELCHANGING, i may no longer be valid. The
    // state is therefore checked again before selecting.
    if (NotifyCode(hwnd, TCN_SELCHANGING) != 0 || !State(hwnd))
        return;
    if (!s.Valid(i))
        return;
    SetCurSel(hwnd, s, i);
    NotifyCode(hwnd, TCN_SELCHANGE);
}

void CopyText(const std::string& text, char* buffer, int size)
{
    if (!buffer || size <= 0)
        return;
    // At most size-1 bytes are copied, then the cut steps back over UTF-8 continuation bytes. For
    // example, "aé" (61 C3 A9) with size 3 gives n = 2. Byte A9 is a continuation byte, so n
    // becomes 1 and the buffer holds "a".
    size_t n = std::min(text.size(), size_t(size - 1));
    while (n > 0 && n < text.size() && (uint8_t(text[n]) & 0xC0) == 0x80)
        --n; // not in the middle of a character
    std::memcpy(buffer, text.data(), n);
    buffer[n] = '\0';
}

void ApplyItem(TabItem& it, const TCITEM& item)
{
    // Only the fields named in the mask change. New text sets textWidth to -1 so the next layout
    // measures it again.
    if ((item.mask & TCIF_TEXT) && item.pszText) {
        it.text = item.pszText;
        it.textWidth = -1;
    }
    if (item.mask & TCIF_PARAM)
        it.param = item.lParam;
    if (item.mask & TCIF_IMAGE)
        it.image = item.iImage;
    if (item.mask & TCIF_STATE)
        it.state = (it.state & ~item.dwStateMask) | (item.dwState & item.dwStateMask);
}

LRESULT InsertItem(HWND hwnd, TabControlState& s, int index, const TCITEM* item)
{
    if (!item || index < 0)
        return -1;
    // An index past the end appends. The index actually used is returned, and -1 is returned for a
    // null item or a negative index.
    index = std::min(index, s.Count());
    TabItem it;
    ApplyItem(it, *item);
    s.items.insert(s.items.begin() + index, std::move(it));
    // The first tab added to an empty control is selected. Otherwise, selection and focus at or
    // after the insertion point move down by one; for example, curSel 2 with an insert at 1
    // becomes 3.
    if (s.curSel < 0 && s.Count() == 1)
        s.curSel = s.curFocus = 0; // the first tab starts selected
    else {
        if (s.curSel >= index)
            ++s.curSel;
        if (s.curFocus >= index)
            ++s.curFocus;
    }
    Relayout(hwnd, s);
    return index;
}

LRESULT DeleteItem(HWND hwnd, TabControlState& s, int index)
{
    if (!s.Valid(index))
        return 0;
    s.items.erase(s.items.begin() + index);
    // The selected tab gone leaves no selection, as the system does; later ones move up.
    if (s.curSel == index)
        s.curSel = -1;
    else if (s.curSel > index)
        --s.curSel;
    if (s.curFocus == index)
        s.curFocus = -1;
    else if (s.curFocus > index)
        --s.curFocus;
    Relayout(hwnd, s);
    return 1;
}

void OnKeyDown(HWND hwnd, TabControlState& s, int key)
{
    NMTCKEYDOWN kd;
    kd.hdr.code = TCN_KEYDOWN;
    kd.wVKey = WORD(key);
    // TCN_KEYDOWN goes out for every key before any move, including keys handled nowhere, and its
    // answer is ignored.
    SendNotify(hwnd, kd.hdr);
    if (!State(hwnd) || s.Count() == 0)
        return;
    // Moves start from the focused tab, or else the selected one, or else tab 0. Up and Down act
    // like Left and Right, and the ends clamp without wrapping.
    const int from = s.Valid(s.curFocus) ? s.curFocus : std::max(0, s.curSel);
    int to = from;
    switch (key) {
    case VK_LEFT:
    case VK_UP:
        to = std::max(0, from - 1);
        break;
    case VK_RIGHT:
    case VK_DOWN:
        to = std::min(s.Count() - 1, from + 1);
        break;
    case VK_HOME:
        to = 0;
        break;
    case VK_END:
        to = s.Count() - 1;
        break;
    default:
        return;
    }
    // If the focus has moved apart from the selection (buttons after TCM_SETCURFOCUS), a key that
    // does not move still selects the focused tab. For example, Home with focus 0 and selection 3
    // selects 0.
    if (to == from && to == s.curSel)
        return;
    UserSelect(hwnd, s, to);
}

LRESULT AdjustRect(TabControlState& s, bool larger, TRect* r)
{
    if (!r)
        return 0;
    // The offsets of the display area for a control of this size (multiple rows depend on the
    // width), applied one way or the other.
    const TSize size(std::max(0, r->Width()), std::max(0, r->Height()));
    // The layout is computed for a control of r's size, not the current client, because several
    // rows depend on the width. For example, a single row of 20 px tabs makes the tab band 22 px
    // and the display area 4 px inside the frame. Shrinking (0,0,300,200) then gives
    // (4,26,296,196).
    const TabLayout L = ComputeTabLayout(s, size);
    const int dl = L.display.left, dt = L.display.top;
    const int dr = size.cx - L.display.right, db = size.cy - L.display.bottom;
    if (larger)
        *r = TRect(r->left - dl, r->top - dt, r->right + dr, r->bottom + db);
    else
        *r = TRect(r->left + dl, r->top + dt, r->right - dr, r->bottom - db);
    return 0;
}

} // namespace

LRESULT TabControlProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (msg == WM_NCCREATE) {
        auto s = std::make_shared<TabControlState>();
        // The style is copied before any other message, so even WM_CREATE's first layout sees TCS_
        // flags.
        s->style = reinterpret_cast<const CREATESTRUCT*>(lParam)->style;
        SetWindowClassData(hwnd, s);
        return DefWindowProc(hwnd, msg, wParam, lParam);
    }
    TabControlState* sp = State(hwnd);
    if (!sp)
        return DefWindowProc(hwnd, msg, wParam, lParam);
    TabControlState& s = *sp;
    // This is the tab index carried in wParam for the TCM_ item and selection messages.
    const int index = int(wParam);

    switch (msg) {
    case WM_CREATE: {
        const TRect c = GetClientRect(hwnd);
        // The client size is taken here so the first layout matches the created window.
        s.client = TSize(c.Width(), c.Height());
        Relayout(hwnd, s);
        return 0;
    }
    case WM_DESTROY:
        if (GetCapture() == hwnd)
            ReleaseCapture();
        // Only the handle is forgotten, since the child is destroyed along with this window.
        s.scroller = nullptr; // a child: it goes with the window
        return DefWindowProc(hwnd, msg, wParam, lParam);
    case WM_STYLECHANGED:
        s.style = DWORD(GetWindowLong(hwnd, GWL_STYLE));
        Relayout(hwnd, s);
        return 0;
    case WM_SIZE:
        s.client = TSize(LOWORD(lParam), HIWORD(lParam));
        Relayout(hwnd, s);
        return 0;
    case WM_PAINT:
    case WM_PRINTCLIENT:
        PaintClient(hwnd, wParam, [&](HDC dc, const TRect& area) { PaintTabControl(hwnd, s, dc, area); });
        return 0;
    case WM_PRINT:
        PrintClient(hwnd, reinterpret_cast<HDC>(wParam), lParam,
            [&](HDC dc, const TRect& client) { PaintTabControl(hwnd, s, dc, client); });
        return 0;
    case WM_ERASEBKGND:
        // Returning non-zero leaves the background to PaintTabControl, which fills the whole
        // client with the button face.
        return 1; // painted whole
    case WM_ENABLE:
        InvalidateAll(hwnd);
        return 0;
    case WM_SETFONT:
        // Cached text widths belong to the old font, so all are reset before the layout measures
        // again.
        s.font = KeepFont(reinterpret_cast<HFONT>(wParam));
        for (TabItem& it : s.items)
            it.textWidth = -1;
        Relayout(hwnd, s);
        return 0;
    case WM_GETFONT:
        return reinterpret_cast<LRESULT>(s.font.get());
    case WM_GETDLGCODE:
        // This keeps the arrow keys from dialog navigation, so they reach OnKeyDown.
        return DLGC_WANTARROWS | DLGC_WANTCHARS;
    case WM_SETFOCUS:
        s.focused = true;
        // Focus arriving with no valid focused tab starts on the selected one.
        if (!s.Valid(s.curFocus))
            s.curFocus = s.curSel;
        InvalidateAll(hwnd);
        NotifyCode(hwnd, NM_SETFOCUS);
        return 0;
    case WM_KILLFOCUS:
        s.focused = false;
        InvalidateAll(hwnd);
        NotifyCode(hwnd, NM_KILLFOCUS);
        return 0;
    case WM_KEYDOWN:
        OnKeyDown(hwnd, s, int(wParam));
        return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: {
        const int i = TabAt(s, LParamToPoint(lParam));
        // A press takes the focus unless TCS_FOCUSNEVER is set. Buttons take it only with
        // TCS_FOCUSONBUTTONDOWN, and only when the press lands on a tab.
        const bool takesFocus
            = !s.Has(TCS_FOCUSNEVER) && (!s.Has(TCS_BUTTONS) || s.Has(TCS_FOCUSONBUTTONDOWN));
        if (takesFocus && i >= 0 && GetFocus() != hwnd)
            SetFocus(hwnd);
        if (!State(hwnd))
            return 0;
        // The capture lets the release arrive even outside the control. A press off every tab
        // still captures and later gives NM_CLICK, while UserSelect ignores index -1.
        s.pressed = true;
        SetCapture(hwnd);
        UserSelect(hwnd, s, i);
        return 0;
    }
    case WM_LBUTTONUP:
        // NM_CLICK is sent only for a release that follows a press here. A lost capture clears
        // pressed, so no click is sent.
        if (s.pressed) {
            s.pressed = false;
            if (GetCapture() == hwnd)
                ReleaseCapture();
            NotifyCode(hwnd, NM_CLICK);
        }
        return 0;
    case WM_CAPTURECHANGED:
        s.pressed = false;
        return 0;
    case WM_RBUTTONUP:
        NotifyCode(hwnd, NM_RCLICK);
        return 0;
    case WM_HSCROLL:
        // From the scroller: the position is the first tab to show.
        if (LOWORD(wParam) == SB_THUMBPOSITION) {
            // The position arrives as a signed 16-bit value and is clamped to 0..maxFirst.
            // Relayout runs only on a real change.
            const int first = std::clamp(int(int16_t(HIWORD(wParam))), 0, s.layout.maxFirst);
            if (first != s.firstVisible) {
                s.firstVisible = first;
                Relayout(hwnd, s);
            }
        }
        return 0;

    // --- tabs ---
    case TCM_GETITEMCOUNT:
        return s.Count();
    case TCM_INSERTITEM:
    case TCM_INSERTITEMW:
        return InsertItem(hwnd, s, index, reinterpret_cast<const TCITEM*>(lParam));
    case TCM_DELETEITEM:
        return DeleteItem(hwnd, s, index);
    case TCM_DELETEALLITEMS:
        // Removing every tab also clears the selection, the focus and the scroll.
        s.items.clear();
        s.curSel = s.curFocus = -1;
        s.firstVisible = 0;
        Relayout(hwnd, s);
        return 1;
    case TCM_GETITEM:
    case TCM_GETITEMW: {
        auto* item = reinterpret_cast<TCITEM*>(lParam);
        if (!item || !s.Valid(index))
            return 0;
        const TabItem& it = s.items[size_t(index)];
        if (item->mask & TCIF_TEXT)
            CopyText(it.text, item->pszText, item->cchTextMax);
        if (item->mask & TCIF_PARAM)
            item->lParam = it.param;
        if (item->mask & TCIF_IMAGE)
            item->iImage = it.image;
        if (item->mask & TCIF_STATE)
            item->dwState = it.state & item->dwStateMask;
        return 1;
    }
    case TCM_SETITEM:
    case TCM_SETITEMW: {
        const auto* item = reinterpret_cast<const TCITEM*>(lParam);
        if (!item || !s.Valid(index))
            return 0;
        ApplyItem(s.items[size_t(index)], *item);
        Relayout(hwnd, s);
        return 1;
    }

    // --- selection ---
    case TCM_GETCURSEL:
        return s.curSel;
    case TCM_SETCURSEL: {
        // An invalid index leaves the selection unchanged and returns -1. Otherwise the previous
        // selection is returned, and no notifications are sent.
        if (!s.Valid(index))
            return -1;
        const int previous = s.curSel;
        SetCurSel(hwnd, s, index);
        return previous;
    }
    case TCM_GETCURFOCUS:
        return s.curFocus;
    case TCM_SETCURFOCUS:
        if (!s.Valid(index))
            return 0;
        // For buttons only the focus moves and nothing is sent. For tabs the move goes through
        // UserSelect, so the parent may refuse.
        if (s.Has(TCS_BUTTONS)) {
            s.curFocus = index; // buttons: the focus moves apart from the selection
            InvalidateAll(hwnd);
        } else {
            UserSelect(hwnd, s, index);
        }
        return 0;

    // --- geometry ---
    case TCM_GETITEMRECT: {
        auto* r = reinterpret_cast<TRect*>(lParam);
        if (!r || !s.Valid(index))
            return 0;
        *r = s.layout.tabs[size_t(index)];
        return 1;
    }
    case TCM_HITTEST: {
        auto* ht = reinterpret_cast<TCHITTESTINFO*>(lParam);
        if (!ht)
            return -1;
        const int i = TabAt(s, ht->pt);
        // Any hit reports TCHT_ONITEMLABEL, with no separate icon case.
        ht->flags = i >= 0 ? TCHT_ONITEMLABEL : TCHT_NOWHERE;
        return i;
    }
    case TCM_ADJUSTRECT:
        return AdjustRect(s, wParam != 0, reinterpret_cast<TRect*>(lParam));
    case TCM_GETROWCOUNT:
        return s.layout.rows;
    case TCM_SETITEMSIZE: {
        // The previous size is returned as the set width or 0, and the set height or the current
        // tab height.
        const LRESULT previous = MAKELRESULT(
            s.itemSize.cx > 0 ? s.itemSize.cx : 0, s.itemSize.cy > 0 ? s.itemSize.cy : s.layout.tabHeight);
        s.itemSize
            = TSize(std::max(0, int(int16_t(LOWORD(lParam)))), std::max(0, int(int16_t(HIWORD(lParam)))));
        Relayout(hwnd, s);
        return previous;
    }
    case TCM_SETPADDING:
        s.padding
            = TSize(std::max(0, int(int16_t(LOWORD(lParam)))), std::max(0, int(int16_t(HIWORD(lParam)))));
        Relayout(hwnd, s);
        return 0;
    case TCM_SETMINTABWIDTH: {
        const int previous = s.minTabWidth;
        // The width is clamped to -1..0x7FFF, so 50000 becomes 32767. The layout still makes every
        // tab at least 1 px wide.
        s.minTabWidth = std::max(-1, int(lParam > 0x7FFF ? 0x7FFF : lParam < -1 ? -1 : lParam));
        Relayout(hwnd, s);
        return previous;
    }
    default:
        return DefWindowProc(hwnd, msg, wParam, lParam);
    }
}

void RegisterTabControlClass()
{
    WNDCLASS wc;
    // CS_DBLCLKS makes a quick second press arrive as WM_LBUTTONDBLCLK, which the procedure treats
    // like a press.
    wc.style = CS_DBLCLKS;
    wc.lpfnWndProc = TabControlProc;
    wc.hbrBackground = clBtnFace;
    wc.lpszClassName = std::string(WC_TABCONTROL);
    RegisterClass(wc);
}

} // namespace zp::comctl
