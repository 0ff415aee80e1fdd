// The STATIC window class: text, shapes and etched lines drawn from the style, SS_NOTIFY's clicks,
// owner drawing.
#include "platform/comctl/ClassRegistry.h"
#include "platform/comctl/ComCtl.h"
#include "platform/comctl/ImageHandle.h"
#include "platform/comctl/PrintClient.h"
#include "platform/comctl/Static.h"
#include "platform/gdi/DC.h"
#include "platform/win/Constants.h"
#include "platform/win/DefWindowProc.h"
#include "platform/win/DrawControls.h"
#include "platform/win/MessageQueue.h"
#include "platform/win/Messages.h"
#include "platform/win/Painting.h"
#include "platform/win/Window.h"

#include <memory>
#include <optional>

namespace zp::comctl {

namespace {

// Two image slots, indexed by kImageBitmap and kImageIcon. STM_SETIMAGE fills either one,
// STM_SETICON only the icon slot.
struct State {
    std::shared_ptr<const Font> font; // WM_SETFONT; null: the DC's default
    HANDLE image[2] = {nullptr, nullptr}; // IMAGE_BITMAP, IMAGE_ICON
};

// These match STM_SETIMAGE's wParam kinds. Any kind above kImageIcon is refused.
constexpr WPARAM kImageBitmap = 0, kImageIcon = 1;

DWORD StyleOf(HWND hwnd) { return DWORD(GetWindowLong(hwnd, GWL_STYLE)); }

// SS_LEFT and any non-text type fall to the default: left-aligned, wrapped, tabs expanded.
uint32_t TextFlags(DWORD style)
{
    uint32_t flags = 0;
    switch (style & SS_TYPEMASK) {
    case SS_CENTER:
        flags = DT_CENTER | DT_WORDBREAK | DT_EXPANDTABS;
        break;
    case SS_RIGHT:
        flags = DT_RIGHT | DT_WORDBREAK | DT_EXPANDTABS;
        break;
    case SS_SIMPLE:
        flags = DT_LEFT | DT_SINGLELINE;
        break;
    case SS_LEFTNOWORDWRAP:
        flags = DT_LEFT | DT_EXPANDTABS;
        break;
    default:
        flags = DT_LEFT | DT_WORDBREAK | DT_EXPANDTABS;
        break;
    }
    if (style & SS_NOPREFIX)
        flags |= DT_NOPREFIX;
    // For example, SS_CENTER | SS_CENTERIMAGE gives DT_CENTER | DT_EXPANDTABS | DT_SINGLELINE |
    // DT_VCENTER.
    if (style & SS_CENTERIMAGE) // a text static centred vertically is one line
        flags = (flags & ~uint32_t(DT_WORDBREAK)) | DT_SINGLELINE | DT_VCENTER;
    // The two ellipsis bits pick at most one ellipsis kind. SS_WORDELLIPSIS is both bits set.
    switch (style & SS_ELLIPSISMASK) {
    case SS_ENDELLIPSIS:
        flags |= DT_END_ELLIPSIS;
        break;
    case SS_PATHELLIPSIS:
        flags |= DT_PATH_ELLIPSIS;
        break;
    case SS_WORDELLIPSIS:
        flags |= DT_WORD_ELLIPSIS;
        break;
    default:
        break;
    }
    return flags;
}

// The only state reported is disabled. Without a parent, nothing is painted at all, since the
// background is never erased.
void OwnerDraw(HWND hwnd, HDC dc, const TRect& client)
{
    DRAWITEMSTRUCT dis;
    dis.CtlType = ODT_STATIC;
    dis.CtlID = UINT(GetWindowLong(hwnd, GWL_ID));
    dis.itemAction = ODA_DRAWENTIRE;
    dis.itemState = IsWindowEnabled(hwnd) ? 0u : UINT(ODS_DISABLED);
    dis.hwndItem = hwnd;
    dis.hDC = dc;
    dis.rcItem = client;
    if (HWND parent = GetParent(hwnd))
        SendMessage(parent, WM_DRAWITEM, dis.CtlID, reinterpret_cast<LPARAM>(&dis));
}

void Paint(HWND hwnd, HDC dc)
{
    const State* s = WindowClassData<State>(hwnd);
    const TRect client = GetClientRect(hwnd);
    const DWORD style = StyleOf(hwnd);
    const DWORD type = style & SS_TYPEMASK;
    // Filled rectangles cover the whole client, so they return before the parent is asked for
    // colours and before SaveDC.
    switch (type) {
    case SS_OWNERDRAW:
        OwnerDraw(hwnd, dc, client);
        return;
    case SS_BLACKRECT:
        dc->FillRect(client, cl3DDkShadow);
        return;
    case SS_GRAYRECT:
        dc->FillRect(client, clBtnShadow);
        return;
    case SS_WHITERECT:
        dc->FillRect(client, clBtnHighlight);
        return;
    default:
        break;
    }
    dc->SaveDC();
    // The defaults are in the DC before the parent is asked, so they stay unless the parent's
    // answer changes them. The fill happens only when the parent answers a colour.
    dc->SetTextColor(clWindowText);
    dc->SetBkColor(clBtnFace);
    if (auto back = AskParentColors(hwnd, dc, WM_CTLCOLORSTATIC, clBtnFace))
        dc->FillRect(client, *back);
    // DrawEdge and DrawText take the rectangle by reference, so they get this copy and client
    // stays whole for the images.
    TRect r = client;
    switch (type) {
    case SS_BLACKFRAME:
        dc->FrameRect(client, cl3DDkShadow);
        break;
    case SS_GRAYFRAME:
        dc->FrameRect(client, clBtnShadow);
        break;
    case SS_WHITEFRAME:
        dc->FrameRect(client, clBtnHighlight);
        break;
    case SS_ETCHEDHORZ:
        DrawEdge(dc, r, EDGE_ETCHED, BF_TOP);
        break;
    case SS_ETCHEDVERT:
        DrawEdge(dc, r, EDGE_ETCHED, BF_LEFT);
        break;
    case SS_ETCHEDFRAME:
        DrawEdge(dc, r, EDGE_ETCHED, BF_RECT);
        break;
    case SS_LEFT:
    case SS_CENTER:
    case SS_RIGHT:
    case SS_SIMPLE:
    case SS_LEFTNOWORDWRAP: {
        const std::string text = GetWindowText(hwnd);
        // Empty text leaves only the background.
        if (text.empty())
            break;
        if (s && s->font)
            dc->SetFont(s->font);
        dc->SetBkMode(TRANSPARENT);
        // Set after the parent's answer, so disabled text is grey whatever colour the parent
        // chose.
        if (!IsWindowEnabled(hwnd))
            dc->SetTextColor(clGrayText);
        dc->DrawText(text, r, TextFlags(style));
        break;
    }
    case SS_BITMAP:
    case SS_ICON: {
        // At the top-left corner, or centred with SS_CENTERIMAGE.
        HANDLE image = s ? s->image[type == SS_ICON ? kImageIcon : kImageBitmap] : nullptr;
        if (style & SS_CENTERIMAGE)
            DrawImageCentred(dc, image, client, !IsWindowEnabled(hwnd));
        else
            DrawImage(dc, image, client.TopLeft(), !IsWindowEnabled(hwnd));
        break;
    }
    default:
        break;
    }
    dc->RestoreDC(-1);
}

LRESULT StaticProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (msg == WM_NCCREATE) {
        SetWindowClassData(hwnd, std::make_shared<State>());
        // SS_SUNKEN becomes WS_EX_STATICEDGE here, before DefWindowProc sees WM_NCCREATE.
        if (StyleOf(hwnd) & SS_SUNKEN)
            SetWindowLong(hwnd, GWL_EXSTYLE, GetWindowLong(hwnd, GWL_EXSTYLE) | WS_EX_STATICEDGE);
        return DefWindowProc(hwnd, msg, wParam, lParam);
    }
    State* s = WindowClassData<State>(hwnd);
    if (!s)
        return DefWindowProc(hwnd, msg, wParam, lParam);
    // Read on every message, so a later style change takes effect at once.
    const bool notify = (StyleOf(hwnd) & SS_NOTIFY) != 0;
    switch (msg) {
    case WM_NCHITTEST:
        // HTTRANSPARENT sends presses to the window below. Without SS_NOTIFY, the button cases
        // below therefore do not see the mouse.
        if (!notify)
            return HTTRANSPARENT; // the mouse goes through to what is below
        return DefWindowProc(hwnd, msg, wParam, lParam);
    case WM_GETDLGCODE:
        return DLGC_STATIC;
    case WM_LBUTTONDOWN:
        if (notify)
            NotifyParent(hwnd, STN_CLICKED);
        return 0;
    case WM_LBUTTONDBLCLK:
        if (notify)
            NotifyParent(hwnd, STN_DBLCLK);
        return 0;
    case WM_ENABLE:
        if (notify)
            NotifyParent(hwnd, wParam ? STN_ENABLE : STN_DISABLE);
        // The erase flag costs nothing, since WM_ERASEBKGND does nothing. Paint redraws the grey
        // or normal text.
        InvalidateRect(hwnd, nullptr, true);
        return 0;
    case WM_SETTEXT: {
        // DefWindowProc stores the text first, so the repaint reads the new one. Its result is
        // answered unchanged.
        const LRESULT r = DefWindowProc(hwnd, msg, wParam, lParam);
        InvalidateRect(hwnd, nullptr, true);
        return r;
    }
    case WM_SETFONT:
        // lParam is the redraw flag.
        s->font = KeepFont(reinterpret_cast<HFONT>(wParam));
        if (lParam)
            InvalidateRect(hwnd, nullptr, true);
        return 0;
    case WM_GETFONT:
        // The kept font, or null when none was set.
        return reinterpret_cast<LRESULT>(s->font.get());
    case STM_SETIMAGE:
    case STM_SETICON: {
        // STM_SETICON carries the handle in wParam and always uses the icon slot. STM_SETIMAGE
        // carries the kind in wParam and the handle in lParam. The previous handle is answered, or
        // 0 for a refused kind with nothing changed.
        const WPARAM kind = msg == STM_SETICON ? kImageIcon : wParam;
        if (kind > kImageIcon)
            return 0;
        HANDLE previous = s->image[kind];
        s->image[kind] = reinterpret_cast<HANDLE>(msg == STM_SETICON ? wParam : WPARAM(lParam));
        InvalidateRect(hwnd, nullptr, true);
        return reinterpret_cast<LRESULT>(previous);
    }
    case STM_GETIMAGE:
    case STM_GETICON: {
        const WPARAM kind = msg == STM_GETICON ? kImageIcon : wParam;
        // A kind above kImageIcon answers 0.
        return kind <= kImageIcon ? reinterpret_cast<LRESULT>(s->image[kind]) : 0;
    }
    case WM_PAINT:
    case WM_PRINTCLIENT:
        PaintClient(hwnd, wParam, [&](HDC dc, const TRect&) { Paint(hwnd, dc); });
        return 0;
    case WM_ERASEBKGND:
        return 1; // painting covers every pixel
    default:
        return DefWindowProc(hwnd, msg, wParam, lParam);
    }
}

} // namespace

void RegisterStaticClass()
{
    WNDCLASS wc;
    // CS_DBLCLKS makes double clicks arrive as WM_LBUTTONDBLCLK, which STN_DBLCLK needs.
    wc.style = CS_DBLCLKS;
    wc.lpfnWndProc = StaticProc;
    wc.lpszClassName = std::string(WC_STATIC);
    RegisterClass(wc);
}

} // namespace zp::comctl
