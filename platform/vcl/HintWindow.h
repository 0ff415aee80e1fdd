#pragma once
// THintWindow: the application's tooltip, a plain top-level popup that never takes activation or
// the mouse. CalcHintRect sizes it to the text; ActivateHint shows it top-most at a rectangle kept
// on the work area of the monitor it falls on. The engine puts its own look in by deriving from it
// and naming the class in Application->HintWindowClass.

#include "platform/vcl/WinControl.h"

#include <string>

namespace zp {

class THintWindow : public TCustomControl {
    ZP_CLASS(THintWindow, TCustomControl)
public:
    explicit THintWindow(TComponent* owner);
    ~THintWindow() override;

    // The window's rectangle at (0, 0) for the hint, its lines broken at maxWidth.
    virtual TRect CalcHintRect(int maxWidth, const std::string& hint, void* data);
    // Shows the hint in rect (screen coordinates), moved onto the work area where it would pass it.
    virtual void ActivateHint(const TRect& rect, const std::string& hint);
    virtual void ActivateHintData(const TRect& rect, const std::string& hint, void* data);
    // Hides the window without activating anything.
    virtual void HideHintWindow();
    // The window exists and is shown.
    bool IsHintShowing() const;

protected:
    void CreateParams(TCreateParams& params) override;
    void WndProc(TMessage& message) override;
    void Paint() override;
};

// How far below the pointer's hot spot a hint starts: the height of the pointer's picture.
int GetCursorHeightMargin();

} // namespace zp
