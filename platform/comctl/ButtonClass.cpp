// The BUTTON window class: check state, pushed and hot states, mouse with capture, Space and the
// radio group's arrows, notifications; painting is ButtonPaint's.
#include "platform/comctl/Button.h"
#include "platform/comctl/ButtonPaint.h"
#include "platform/comctl/ClassRegistry.h"
#include "platform/comctl/ComCtl.h"
#include "platform/comctl/PrintClient.h"
#include "platform/gdi/DC.h"
#include "platform/win/Activation.h"
#include "platform/win/Constants.h"
#include "platform/win/DefWindowProc.h"
#include "platform/win/Input.h"
#include "platform/win/MessageQueue.h"
#include "platform/win/Messages.h"
#include "platform/win/Painting.h"
#include "platform/win/Window.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

namespace zp::comctl {

namespace {

// Per-window state, made at WM_NCCREATE and reached through WindowClassData; check is already
// clamped by SetCheck to what the type allows.
struct State {
    UINT check = BST_UNCHECKED;
    bool pushed = false;
    bool focus = false;
    bool hot = false;
    bool captured = false; // the left button went down on us and the capture is ours
    // Set only by a non-repeated Space press on this button and cleared on key-up or focus loss,
    // so a Space release that began elsewhere clicks nothing.
    bool spaceDown = false;
    std::shared_ptr<const Font> font; // WM_SETFONT; null: the DC's default
    // Indexed by the image kind, so BM_SETIMAGE and BM_GETIMAGE accept only wParam 0 or 1.
    HANDLE image[2] = {nullptr, nullptr}; // IMAGE_BITMAP, IMAGE_ICON
};

DWORD StyleOf(HWND hwnd) { return DWORD(GetWindowLong(hwnd, GWL_STYLE)); }
// The type is the low four bits of the style, e.g. BS_NOTIFY | BS_AUTORADIOBUTTON (0x4009) gives
// 0x9.
DWORD TypeOf(HWND hwnd) { return StyleOf(hwnd) & BS_TYPEMASK; }

bool IsRadio(DWORD type) { return type == BS_RADIOBUTTON || type == BS_AUTORADIOBUTTON; }
bool IsCheck(DWORD type)
{
    return type == BS_CHECKBOX || type == BS_AUTOCHECKBOX || type == BS_3STATE || type == BS_AUTO3STATE;
}
bool IsPush(DWORD type)
{
    return type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON || type == BS_PUSHBOX || type == BS_USERBUTTON
        || type == BS_OWNERDRAW;
}

// Invalidates the whole client without an erase; the paint comes later through WM_PAINT, so
// several changes in one message cost one paint.
void Redraw(HWND hwnd) { InvalidateRect(hwnd, nullptr, false); }

void SetPushed(HWND hwnd, State& s, bool pushed)
{
    // Repaints only on a real change, so the mouse-move handler can call this on every move.
    if (s.pushed == pushed)
        return;
    s.pushed = pushed;
    Redraw(hwnd);
}

// The siblings of a group: from the nearest window at or before hwnd with WS_GROUP up to the
// next one, in z-order.
std::vector<HWND> GroupOf(HWND hwnd)
{
    HWND start = hwnd;
    // Walks back to a window with WS_GROUP, or to the first sibling when none has it. Example:
    // siblings A (WS_GROUP), B, C, D (WS_GROUP): for C the walk stops at A and the forward loop
    // collects A, B, C, stopping before D.
    while (!(GetWindowLong(start, GWL_STYLE) & WS_GROUP)) {
        HWND prev = GetWindow(start, GW_HWNDPREV);
        if (!prev)
            break;
        start = prev;
    }
    std::vector<HWND> group {start};
    for (HWND h = GetWindow(start, GW_HWNDNEXT); h && !(GetWindowLong(h, GWL_STYLE) & WS_GROUP);
         h = GetWindow(h, GW_HWNDNEXT))
        group.push_back(h);
    return group;
}

// A radio button of any class, asked as the dialog manager asks.
bool IsRadioWindow(HWND hwnd)
{
    constexpr LRESULT kRadio = DLGC_BUTTON | DLGC_RADIOBUTTON;
    // Both bits must be present, so a check box answering DLGC_BUTTON alone is not taken for a
    // radio button, while a window of another class answering the same way counts.
    return (SendMessage(hwnd, WM_GETDLGCODE, 0, 0) & kRadio) == kRadio;
}

void SetCheck(HWND hwnd, State& s, UINT check)
{
    const DWORD type = TypeOf(hwnd);
    // Only three-state types take BST_INDETERMINATE; larger values are clamped, e.g. BM_SETCHECK
    // with 2 on a plain check box stores BST_CHECKED.
    const UINT most = (type == BS_3STATE || type == BS_AUTO3STATE) ? BST_INDETERMINATE : BST_CHECKED;
    check = std::min(check, most);
    if (IsRadio(type)) {
        // The checked radio button is the group's tab stop.
        const DWORD style = StyleOf(hwnd);
        // The style is rewritten even when the check is unchanged, so the tab stop follows every
        // BM_SETCHECK.
        SetWindowLong(hwnd, GWL_STYLE, check ? (style | WS_TABSTOP) : (style & ~DWORD(WS_TABSTOP)));
    }
    if (s.check != check) {
        s.check = check;
        Redraw(hwnd);
    }
}

// A click: automatic buttons change their check, then the parent hears of it.
void Click(HWND hwnd)
{
    State* s = WindowClassData<State>(hwnd);
    if (!s)
        return;
    switch (TypeOf(hwnd)) {
    case BS_AUTOCHECKBOX:
        SetCheck(hwnd, *s, s->check == BST_UNCHECKED ? BST_CHECKED : BST_UNCHECKED);
        break;
    case BS_AUTO3STATE:
        // Cycles 0, 1, 2, 0: unchecked to checked, checked to indeterminate, indeterminate to
        // unchecked.
        SetCheck(hwnd, *s, (s->check + 1) % 3);
        break;
    case BS_AUTORADIOBUTTON:
        SetCheck(hwnd, *s, BST_CHECKED);
        // Siblings are reset through BM_SETCHECK so their own procedure repaints them and moves
        // their tab stop; only those answering as radio buttons with type BS_AUTORADIOBUTTON are
        // touched, plain ones are left to the parent.
        for (HWND other : GroupOf(hwnd))
            if (other != hwnd && IsRadioWindow(other) && TypeOf(other) == BS_AUTORADIOBUTTON)
                SendMessage(other, BM_SETCHECK, BST_UNCHECKED, 0);
        break;
    default:
        break;
    }
    // The sibling messages run other code that can destroy this button, so the notification goes
    // out only if the window still exists.
    if (IsWindow(hwnd))
        NotifyParent(hwnd, BN_CLICKED);
}

// Arrows among the radio buttons of a group: the focus goes to the next one (round), which is
// clicked as the dialog manager clicks it (an automatic one checks itself, the parent of a plain
// one decides).
void MoveInGroup(HWND hwnd, bool forward)
{
    std::vector<HWND> radios;
    for (HWND h : GroupOf(hwnd))
        if (h == hwnd || (IsRadioWindow(h) && IsWindowVisible(h) && IsWindowEnabled(h)))
            radios.push_back(h);
    if (radios.size() < 2)
        return;
    // Never misses, since hwnd was pushed. Example: three radios, at 0, backward gives (0 + 2) % 3
    // = 2, wrapping to the last; forward from 2 gives (2 + 1) % 3 = 0.
    const auto at = std::find(radios.begin(), radios.end(), hwnd) - radios.begin();
    const size_t n = radios.size();
    HWND next = radios[(size_t(at) + (forward ? 1 : n - 1)) % n];
    SetFocus(next);
    // Focus handlers can destroy the target, so it must still exist; BM_CLICK then runs the
    // target's own procedure, so a plain radio button only notifies its parent.
    if (IsWindow(next))
        SendMessage(next, BM_CLICK, 0, 0);
}

void Paint(HWND hwnd, HDC dc)
{
    State* s = WindowClassData<State>(hwnd);
    const TRect client = GetClientRect(hwnd);
    const DWORD style = StyleOf(hwnd);
    const DWORD type = style & BS_TYPEMASK;
    const bool enabled = IsWindowEnabled(hwnd);
    // Paints nothing itself: the parent gets a DRAWITEMSTRUCT for the whole client, with pushed,
    // focus, disabled and hot as ODS flags.
    if (type == BS_OWNERDRAW) {
        DRAWITEMSTRUCT dis;
        dis.CtlType = ODT_BUTTON;
        dis.CtlID = UINT(GetWindowLong(hwnd, GWL_ID));
        dis.itemAction = ODA_DRAWENTIRE;
        dis.itemState = (s->pushed ? ODS_SELECTED : 0u) | (s->focus ? ODS_FOCUS : 0u)
            | (enabled ? 0u : ODS_DISABLED) | (s->hot ? ODS_HOTLIGHT : 0u);
        dis.hwndItem = hwnd;
        dis.hDC = dc;
        dis.rcItem = client;
        if (HWND parent = GetParent(hwnd))
            SendMessage(parent, WM_DRAWITEM, dis.CtlID, reinterpret_cast<LPARAM>(&dis));
        return;
    }
    ButtonLook look;
    look.style = style;
    look.check = s->check;
    look.pushed = s->pushed;
    look.focus = s->focus;
    look.hot = s->hot;
    look.enabled = enabled;
    look.text = GetWindowText(hwnd);
    look.font = s->font;
    if (style & (BS_BITMAP | BS_ICON))
        look.image = s->image[(style & BS_ICON) ? IMAGE_ICON : IMAGE_BITMAP];
    const bool push = IsPush(type) || (style & BS_PUSHLIKE);
    // The defaults are set before the parent is asked, so its WM_CTLCOLOR answer can override
    // them.
    dc->SetTextColor(push ? clBtnText : clWindowText);
    dc->SetBkColor(clBtnFace);
    // Check boxes, radio buttons and group boxes ask as statics do.
    look.background = AskParentColors(hwnd, dc, push ? WM_CTLCOLORBTN : WM_CTLCOLORSTATIC, clBtnFace);
    // The colour the parent left in the DC is what the label is drawn in.
    look.textColor = dc->TextColor();
    PaintButton(dc, client, look);
}

LRESULT ButtonProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    // State exists from WM_NCCREATE on; any message without state goes to DefWindowProc unhandled.
    if (msg == WM_NCCREATE) {
        SetWindowClassData(hwnd, std::make_shared<State>());
        return DefWindowProc(hwnd, msg, wParam, lParam);
    }
    State* s = WindowClassData<State>(hwnd);
    if (!s)
        return DefWindowProc(hwnd, msg, wParam, lParam);
    const DWORD type = TypeOf(hwnd);
    switch (msg) {
    case WM_NCHITTEST:
        if (type == BS_GROUPBOX)
            return HTTRANSPARENT; // the group box lets the mouse through to what it frames
        return DefWindowProc(hwnd, msg, wParam, lParam);
    case WM_GETDLGCODE:
        // These answers tell the dialog manager and IsRadioWindow what kind of control this is;
        // check boxes and three-state buttons fall to DLGC_BUTTON alone.
        switch (type) {
        case BS_DEFPUSHBUTTON:
            return DLGC_BUTTON | DLGC_DEFPUSHBUTTON;
        case BS_PUSHBUTTON:
        case BS_PUSHBOX:
        case BS_USERBUTTON:
        case BS_OWNERDRAW:
            return DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON;
        case BS_RADIOBUTTON:
        case BS_AUTORADIOBUTTON:
            return DLGC_BUTTON | DLGC_RADIOBUTTON;
        case BS_GROUPBOX:
            return DLGC_STATIC;
        default:
            return DLGC_BUTTON;
        }
    case BM_GETCHECK:
        // Push-button types always report BST_UNCHECKED here.
        return (IsCheck(type) || IsRadio(type)) ? s->check : BST_UNCHECKED;
    case BM_SETCHECK:
        if (IsCheck(type) || IsRadio(type) || (StyleOf(hwnd) & BS_PUSHLIKE))
            SetCheck(hwnd, *s, UINT(wParam));
        return 0;
    case BM_GETSTATE:
        // The flags occupy separate bits, e.g. checked, pushed and focused give 0x1 | 0x4 | 0x8 =
        // 0xD.
        return s->check | (s->pushed ? BST_PUSHED : 0u) | (s->focus ? BST_FOCUS : 0u)
            | (s->hot ? BST_HOT : 0u);
    case BM_SETSTATE:
        SetPushed(hwnd, *s, wParam != 0);
        return 0;
    case BM_SETSTYLE: {
        // The button styles are the low word; the window's own styles stay.
        const DWORD style = (StyleOf(hwnd) & 0xFFFF0000u) | (DWORD(wParam) & 0xFFFFu);
        SetWindowLong(hwnd, GWL_STYLE, LONG_PTR(style));
        // A non-zero lParam repaints with an erase; otherwise the new look waits for the next
        // paint.
        if (lParam)
            InvalidateRect(hwnd, nullptr, true);
        return 0;
    }
    case BM_CLICK:
        // A disabled button or a group box ignores BM_CLICK: no check change and no BN_CLICKED.
        if (IsWindowEnabled(hwnd) && type != BS_GROUPBOX)
            Click(hwnd);
        return 0;
    case BM_GETIMAGE:
        return wParam <= IMAGE_ICON ? reinterpret_cast<LRESULT>(s->image[wParam]) : 0;
    case BM_SETIMAGE: {
        // Kinds other than 0 and 1 return 0 and change nothing. The previous handle goes back to
        // the caller; nothing here frees it.
        if (wParam > IMAGE_ICON)
            return 0;
        HANDLE previous = s->image[wParam];
        s->image[wParam] = reinterpret_cast<HANDLE>(lParam);
        Redraw(hwnd);
        return reinterpret_cast<LRESULT>(previous);
    }
    case WM_LBUTTONDBLCLK:
        // The listed types notify BN_DBLCLK and take no press; every other type falls through and
        // treats the second click as an ordinary press.
        if ((StyleOf(hwnd) & BS_NOTIFY) || IsRadio(type) || type == BS_OWNERDRAW || type == BS_USERBUTTON) {
            NotifyParent(hwnd, BN_DBLCLK);
            return 0;
        }
        [[fallthrough]];
    case WM_LBUTTONDOWN:
        if (type == BS_GROUPBOX)
            return 0;
        // SetFocus can run handlers that destroy the button, so the capture is taken only if it
        // still exists.
        SetFocus(hwnd);
        if (!IsWindow(hwnd))
            return 0;
        SetCapture(hwnd);
        // Records whether the capture was really obtained, so button-up and capture loss act only
        // on a press this button owns.
        s->captured = GetCapture() == hwnd;
        SetPushed(hwnd, *s, true);
        return 0;
    case WM_MOUSEMOVE: {
        // The first move marks the button hot and asks for one WM_MOUSELEAVE; later moves skip
        // this until the leave clears hot.
        if (!s->hot) {
            s->hot = true;
            TRACKMOUSEEVENT tme;
            tme.dwFlags = TME_LEAVE;
            tme.hwndTrack = hwnd;
            TrackMouseEvent(&tme);
            Redraw(hwnd);
        }
        if (s->captured)
            SetPushed(hwnd, *s, GetClientRect(hwnd).Contains(LParamToPoint(lParam)));
        return 0;
    }
    case WM_MOUSELEAVE:
        if (s->hot) {
            s->hot = false;
            Redraw(hwnd);
        }
        return 0;
    case WM_LBUTTONUP: {
        if (!s->captured)
            return 0;
        // Releasing outside, after dragging out, cancels the click; it needs the cursor inside and
        // the button shown pushed.
        const bool click = s->pushed && GetClientRect(hwnd).Contains(LParamToPoint(lParam));
        // Cleared before ReleaseCapture so that a WM_CAPTURECHANGED it brings does nothing more.
        s->captured = false;
        SetPushed(hwnd, *s, false);
        ReleaseCapture();
        if (click && IsWindow(hwnd))
            Click(hwnd);
        return 0;
    }
    case WM_CAPTURECHANGED:
        // A capture taken away by another window ends the press without a click.
        if (s->captured) {
            s->captured = false;
            SetPushed(hwnd, *s, false);
        }
        return 0;
    case WM_KEYDOWN:
        switch (wParam) {
        case VK_SPACE:
            if (!(lParam & (LPARAM(1) << 30)) && type != BS_GROUPBOX) { // not a repeat
                s->spaceDown = true;
                SetPushed(hwnd, *s, true);
            }
            return 0;
        case VK_UP:
        case VK_LEFT:
        case VK_DOWN:
        case VK_RIGHT:
            // Only radio buttons react to the arrows; other types take the arrow keys without
            // passing them to DefWindowProc.
            if (IsRadio(type))
                MoveInGroup(hwnd, wParam == VK_DOWN || wParam == VK_RIGHT);
            return 0;
        default:
            return DefWindowProc(hwnd, msg, wParam, lParam);
        }
    case WM_KEYUP:
        if (wParam == VK_SPACE && s->spaceDown) {
            s->spaceDown = false;
            // Clicks only if the button still shows pushed at release, so BM_SETSTATE with zero in
            // between cancels the click.
            const bool click = s->pushed;
            SetPushed(hwnd, *s, false);
            if (click)
                Click(hwnd);
            return 0;
        }
        return DefWindowProc(hwnd, msg, wParam, lParam);
    case WM_SETFOCUS:
        s->focus = true;
        Redraw(hwnd);
        if (StyleOf(hwnd) & BS_NOTIFY)
            NotifyParent(hwnd, BN_SETFOCUS);
        return 0;
    case WM_KILLFOCUS:
        s->focus = false;
        // Losing focus ends a Space press or a mouse press without a click, and drops the pushed
        // look.
        s->spaceDown = false;
        if (s->captured) {
            s->captured = false;
            ReleaseCapture();
        }
        SetPushed(hwnd, *s, false);
        Redraw(hwnd);
        // The capture release and repaint request can reach other code, so the button must still
        // exist before notifying.
        if (IsWindow(hwnd) && (StyleOf(hwnd) & BS_NOTIFY))
            NotifyParent(hwnd, BN_KILLFOCUS);
        return 0;
    case WM_ENABLE:
        Redraw(hwnd);
        return 0;
    case WM_SETTEXT: {
        // DefWindowProc stores the text first so the repaint shows the new one.
        const LRESULT r = DefWindowProc(hwnd, msg, wParam, lParam);
        Redraw(hwnd);
        return r;
    }
    case WM_SETFONT:
        // A null HFONT returns the button to the DC's default font; a non-zero lParam repaints at
        // once.
        s->font = KeepFont(reinterpret_cast<HFONT>(wParam));
        if (lParam)
            Redraw(hwnd);
        return 0;
    case WM_GETFONT:
        return reinterpret_cast<LRESULT>(s->font.get());
    case WM_PAINT:
    case WM_PRINTCLIENT:
        // PaintClient supplies the DC for both messages, the one in wParam for WM_PRINTCLIENT.
        PaintClient(hwnd, wParam, [&](HDC dc, const TRect&) { Paint(hwnd, dc); });
        return 0;
    case WM_ERASEBKGND:
        return 1; // painting covers every pixel
    default:
        return DefWindowProc(hwnd, msg, wParam, lParam);
    }
}

} // namespace

void RegisterButtonClass()
{
    WNDCLASS wc;
    // CS_DBLCLKS makes the second press of a double click arrive as WM_LBUTTONDBLCLK, which
    // ButtonProc turns into BN_DBLCLK.
    wc.style = CS_DBLCLKS;
    wc.lpfnWndProc = ButtonProc;
    wc.lpszClassName = std::string(WC_BUTTON);
    RegisterClass(wc);
}

} // namespace zp::comctl
