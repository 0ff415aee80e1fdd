#pragma once
// Per-pixel-alpha pictures in windows of their own: glows around buttons and caption buttons.
//
//   TzpLayerWindow   a top-level popup that never activates and lets the mouse through
//   TzpLayerManager  shows one picture in one layer window, fading it in, and hides it again
//   UpdateLayer      pushes a 32-bit picture into a layered window with a constant opacity
//
// The picture goes to the window as premultiplied content. The manager clamps every colour
// channel to its alpha, which makes any picture valid premultiplied content; a glow drawn on
// black with a grey mask (the way skins draw them) is premultiplied already.
//
// A layer is shown only where the screen blends: elsewhere its window could only stand as an
// opaque block over what it should soften, so the manager shows nothing (the caller's own hot
// look remains) and hides a shown layer when blending stops.

#include "graphics/AlphaBitmap.h"
#include "platform/vcl/Timer.h"
#include "platform/vcl/WinControl.h"

#include <memory>

namespace zp {

class TzpLayerWindow : public TCustomControl {
    ZP_CLASS(TzpLayerWindow, TCustomControl)
public:
    explicit TzpLayerWindow(TComponent* owner);

    // Called when the screen starts or stops blending (WM_DWMCOMPOSITIONCHANGED).
    TNotifyEvent OnCompositionChanged;

protected:
    void CreateParams(TCreateParams& params) override;
    void WndProc(TMessage& message) override;
};

// The picture's pixels become the window's content: the window keeps its position and takes
// the picture's size; alpha is the constant opacity over the per-pixel alpha. Nothing when the
// window is gone or the system cannot update layered windows.
void UpdateLayer(const TzpBitmap& picture, BYTE alpha, HWND window);

class TzpLayerManager : public TComponent {
    ZP_CLASS(TzpLayerManager, TComponent)
public:
    static constexpr UINT kFadeInterval = 25;

    explicit TzpLayerManager(TComponent* owner);
    ~TzpLayerManager() override;

    // Shows picture at screen position (x, y) with the per-pixel alpha taken from the grey of
    // mask (same size), fading in to the constant opacity alpha (0 ... 255). Showing again while
    // showing starts a new window and a new fade. Shows nothing where the screen cannot blend.
    void ShowLayer(int x, int y, int alpha, const TzpBitmap& mask, const TzpBitmap& picture);
    void HideLayer();
    // Puts the window above the others again (top-most or not by TopMost), shown, not activated;
    // nothing where the screen cannot blend.
    void RaiseLayer();

    bool IsVisible() const { return m_isVisible; }
    bool TopMost() const { return m_topMost; }
    void SetTopMost(bool value) { m_topMost = value; }

    // Fade state, for the glow's users and for tests.
    int CurrentAlpha() const { return m_currentAlpha; }
    int TargetAlpha() const { return m_targetAlpha; }
    int AlphaStep() const { return m_alphaStep; }
    TzpLayerWindow* LayerWindow() const { return m_window; }
    const TzpBitmap* Picture() const { return m_picture.get(); }
    TTimer* FadeTimer() const { return m_fadeTimer; }

private:
    void FadeTick();
    // Hides the layer once the screen no longer blends.
    void CompositionChanged();
    void Stop();
    // deferred: the window may be handling a message, so it is freed once that is done.
    void FreeWindow(bool deferred = false);

    TzpLayerWindow* m_window = nullptr; // owned as a component; freed by HideLayer
    std::unique_ptr<TzpBitmap> m_picture;
    TTimer* m_fadeTimer = nullptr; // owned as a component
    bool m_isVisible = false;
    bool m_topMost = true;
    int m_currentAlpha = 0;
    int m_targetAlpha = 0;
    int m_alphaStep = 0;
};

} // namespace zp
