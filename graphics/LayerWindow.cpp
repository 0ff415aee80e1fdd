#include "graphics/LayerWindow.h"

#include "graphics/SystemServices.h"
#include "platform/vcl/Control.h"

#include <algorithm>

namespace zp {

// ---- TzpLayerWindow --------------------------------------------------------------------------

TzpLayerWindow::TzpLayerWindow(TComponent* owner)
    : TCustomControl(owner)
{
    // Made hidden; its user shows it once the content is there.
    StoreVisible(false);
}

void TzpLayerWindow::CreateParams(TCreateParams& params)
{
    TCustomControl::CreateParams(params);
    params.style = WS_POPUP;
    params.exStyle = WS_EX_TOOLWINDOW | WS_EX_TRANSPARENT;
    params.windowClassStyle |= CS_SAVEBITS;
    params.wndParent = nullptr;
}

void TzpLayerWindow::WndProc(TMessage& m)
{
    switch (m.Msg) {
    case WM_MOUSEACTIVATE:
        // A glow over a button must not take the activation from the button's form.
        m.Result = MA_NOACTIVATE;
        return;
    case WM_WINDOWPOSCHANGED:
        // The manager shows and hides the window with SetWindowPos.
        StoreVisibleFrom(reinterpret_cast<const WINDOWPOS*>(m.LParam));
        break;
    case WM_DWMCOMPOSITIONCHANGED:
        if (OnCompositionChanged)
            OnCompositionChanged(this);
        break;
    default:
        break;
    }
    TCustomControl::WndProc(m);
}

// ---- UpdateLayer -----------------------------------------------------------------------------

void UpdateLayer(const TzpBitmap& picture, BYTE alpha, HWND window)
{
    auto& entries = SystemEntries();
    if (!IsWindow(window) || !entries.UpdateLayeredWindow || picture.Empty())
        return;
    const TRect r = GetWindowRect(window);
    const TPoint pos = r.TopLeft();
    const TSize size(picture.Width(), picture.Height());
    const TPoint srcPt(0, 0);
    BLENDFUNCTION blend;
    blend.BlendOp = AC_SRC_OVER;
    blend.BlendFlags = 0;
    blend.SourceConstantAlpha = alpha;
    blend.AlphaFormat = AC_SRC_ALPHA;
    entries.UpdateLayeredWindow(window, &pos, &size, &picture.Pixels(), &srcPt, 0, &blend, ULW_ALPHA);
}

// ---- TzpLayerManager -------------------------------------------------------------------------

TzpLayerManager::TzpLayerManager(TComponent* owner)
    : TComponent(owner)
{
    m_fadeTimer = new TTimer(this);
    m_fadeTimer->SetInterval(kFadeInterval);
    m_fadeTimer->OnTimer = [this](TObject*) { FadeTick(); };
}

TzpLayerManager::~TzpLayerManager()
{
    // The timer and the window are components of the manager and go with it; the picture is
    // freed by its unique_ptr. Stop the timer first so no tick reaches a half-destroyed manager.
    m_fadeTimer->SetEnabled(false);
    DestroyComponents();
    m_window = nullptr;
    m_fadeTimer = nullptr;
}

void TzpLayerManager::FreeWindow(bool deferred)
{
    if (!m_window)
        return;
    TzpLayerWindow* window = m_window;
    m_window = nullptr;
    window->OnCompositionChanged = nullptr;
    if (window->HandleAllocated())
        SetWindowPos(window->Handle(), nullptr, 0, 0, 0, 0,
            SWP_HIDEWINDOW | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    if (deferred)
        FreeDeferred(window);
    else
        delete window;
}

void TzpLayerManager::ShowLayer(int x, int y, int alpha, const TzpBitmap& mask, const TzpBitmap& picture)
{
    if (!LayeredWindowsAvailable())
        return;
    if (m_window)
        HideLayer();
    // Without blending the window would show no glow, only an opaque block over the button.
    if (!PerPixelLayersAvailable())
        return;
    alpha = std::clamp(alpha, 0, 255);

    m_isVisible = true;
    m_window = new TzpLayerWindow(this);
    m_window->OnCompositionChanged = [this](TObject*) { CompositionChanged(); };
    m_window->SetBounds(x, y, picture.Width(), picture.Height());
    HWND h = m_window->Handle();
    SetWindowLong(h, GWL_EXSTYLE, GetWindowLong(h, GWL_EXSTYLE) | WS_EX_LAYERED);

    m_picture = std::make_unique<TzpBitmap>();
    m_picture->Assign(picture);
    m_picture->AlphaFromGrey(mask);
    m_picture->ClampToAlpha();

    // Fully transparent at first; the fade brings it in.
    UpdateLayer(*m_picture, 0, h);
    SetWindowPos(h, m_topMost ? HWND_TOPMOST : HWND_NOTOPMOST, x, y, 0, 0,
        SWP_NOSIZE | SWP_SHOWWINDOW | SWP_NOACTIVATE);

    m_targetAlpha = alpha;
    m_alphaStep = std::max(1, alpha / 10);
    m_currentAlpha = 0;
    m_fadeTimer->SetEnabled(false);
    m_fadeTimer->SetEnabled(true);
}

void TzpLayerManager::FadeTick()
{
    if (!m_picture || !m_window)
        return;
    m_currentAlpha = std::min(m_currentAlpha + m_alphaStep, m_targetAlpha);
    UpdateLayer(*m_picture, BYTE(m_currentAlpha), m_window->Handle());
    if (m_currentAlpha == m_targetAlpha)
        m_fadeTimer->SetEnabled(false);
}

void TzpLayerManager::Stop()
{
    m_fadeTimer->SetEnabled(false);
    m_picture.reset();
    m_isVisible = false;
}

void TzpLayerManager::HideLayer()
{
    if (!LayeredWindowsAvailable())
        return;
    Stop();
    FreeWindow();
}

void TzpLayerManager::CompositionChanged()
{
    if (!m_window || PerPixelLayersAvailable())
        return;
    // Told by the layer window itself: it goes once its message has been handled.
    Stop();
    FreeWindow(true);
}

void TzpLayerManager::RaiseLayer()
{
    if (!m_isVisible || !m_window || !PerPixelLayersAvailable())
        return;
    HWND h = m_window->Handle();
    const TRect r = GetWindowRect(h);
    SetWindowPos(h, m_topMost ? HWND_TOPMOST : HWND_NOTOPMOST, r.left, r.top, 0, 0,
        SWP_NOSIZE | SWP_SHOWWINDOW | SWP_NOACTIVATE);
}

} // namespace zp
