#include "platform/vcl/HintWindow.h"

#include "platform/gdi/Bitmap.h"
#include "platform/vcl/Canvas.h"

namespace zp {

namespace {

constexpr uint32_t kTextFlags = DT_LEFT | DT_WORDBREAK | DT_NOPREFIX;

} // namespace

THintWindow::THintWindow(TComponent* owner)
    : TCustomControl(owner)
{
    StoreVisible(false);
    SetColor(clInfoBk);
    Font()->SetColor(clInfoText);
}

THintWindow::~THintWindow() = default;

void THintWindow::CreateParams(TCreateParams& params)
{
    TCustomControl::CreateParams(params);
    // A top-level popup that the window manager leaves alone, stays above the forms and lets the
    // pointer through to what lies below it (so a hint never hides its own control); it draws
    // its one-pixel frame itself.
    params.style = WS_POPUP;
    params.exStyle = WS_EX_TOOLWINDOW | WS_EX_TOPMOST | WS_EX_NOACTIVATE | WS_EX_TRANSPARENT;
    params.wndParent = nullptr;
    params.windowClassBackground = clNone;
}

void THintWindow::WndProc(TMessage& m)
{
    switch (m.Msg) {
    case WM_NCHITTEST:
        m.Result = HTTRANSPARENT;
        return;
    case WM_MOUSEACTIVATE:
        m.Result = MA_NOACTIVATE;
        return;
    default:
        break;
    }
    TCustomControl::WndProc(m);
}

TRect THintWindow::CalcHintRect(int maxWidth, const std::string& hint, void*)
{
    Bitmap scratch(1, 1, PixelFormat::Bgr24);
    TMemoryCanvas canvas(&scratch);
    canvas.SetFont(*Font());
    TRect r(0, 0, maxWidth > 0 ? maxWidth : 0x7FFF, 0);
    canvas.TextRect(r, hint, kTextFlags | DT_CALCRECT);
    // Room for the frame and the margins the paint leaves around the text.
    r.right += 8;
    r.bottom += 4;
    return r;
}

void THintWindow::ActivateHintData(const TRect& rect, const std::string& hint, void*)
{
    ActivateHint(rect, hint);
}

void THintWindow::ActivateHint(const TRect& rect, const std::string& hint)
{
    SetCaption(hint);
    TRect r = rect;
    const TRect work = [&] {
        MONITORINFO info {};
        if (GetMonitorInfo(MonitorFromPoint(r.TopLeft(), MONITOR_DEFAULTTONEAREST), info))
            return info.rcWork;
        return TRect(0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN));
    }();
    if (r.right > work.right)
        r.Translate(work.right - r.right, 0);
    if (r.bottom > work.bottom)
        r.Translate(0, work.bottom - r.bottom);
    if (r.left < work.left)
        r.Translate(work.left - r.left, 0);
    if (r.top < work.top)
        r.Translate(0, work.top - r.top);
    HWND h = Handle();
    SetWindowPos(h, HWND_TOPMOST, r.left, r.top, r.Width(), r.Height(), SWP_SHOWWINDOW | SWP_NOACTIVATE);
    Invalidate();
    Update();
}

void THintWindow::HideHintWindow()
{
    if (HandleAllocated() && IsWindow(Handle()) && IsWindowVisible(Handle()))
        ShowWindow(Handle(), SW_HIDE);
}

bool THintWindow::IsHintShowing() const
{
    return HandleAllocated() && IsWindowVisible(const_cast<THintWindow*>(this)->Handle());
}

void THintWindow::Paint()
{
    TCanvas* c = Canvas();
    c->Brush()->SetColor(Color());
    c->FillRect(ClientRect());
    c->Brush()->SetColor(SystemColor(COLOR_WINDOWFRAME));
    c->FrameRect(ClientRect());
    c->Font()->Assign(*Font());
    c->Brush()->SetStyle(bsClear);
    TRect r = ClientRect();
    r.left += 3;
    r.top += 3;
    c->TextRect(r, Caption(), kTextFlags);
}

int GetCursorHeightMargin()
{
    // The platform's pointers have no pictures to scan; their cell height stands in.
    return GetSystemMetrics(SM_CYCURSOR);
}

} // namespace zp
