#pragma once
// TLabel: text on its parent, without a window. AutoSize fits the label to its caption (one line,
// or wrapped at the current width with WordWrap); "&x" underlines x and the accelerator focuses
// FocusControl. Transparent leaves the background alone; otherwise it is filled with Color (the
// parent's while ParentColor).

#include "platform/stdctrls/StdTypes.h"
#include "platform/vcl/WinControl.h"

namespace zp {

class TLabel : public TGraphicControl {
    ZP_CLASS(TLabel, TGraphicControl)
public:
    explicit TLabel(TComponent* owner);
    ~TLabel() override;

    TAlignment Alignment() const { return m_alignment; }
    void SetAlignment(TAlignment value);
    TTextLayout Layout() const { return m_layout; }
    void SetLayout(TTextLayout value);
    bool AutoSize() const { return m_autoSize; }
    void SetAutoSize(bool value);
    bool WordWrap() const { return m_wordWrap; }
    void SetWordWrap(bool value);
    bool Transparent() const { return m_transparent; }
    void SetTransparent(bool value);
    bool ShowAccelChar() const { return m_showAccelChar; }
    void SetShowAccelChar(bool value);
    TWinControl* FocusControl() const { return m_focusControl; }
    void SetFocusControl(TWinControl* control);

    // Fits the bounds to the caption (AutoSize).
    void AdjustBounds();
    void Loaded() override;
    static void DefineClassProperties(TPropertyTable<TLabel>& p);

protected:
    void Paint() override;
    // Draws the caption in r with the canvas's font and flags, or with DT_CALCRECT measures it
    // into r (an empty caption measures as one line). Painting and AutoSize both go through it,
    // so a derived label that draws in another font also sizes itself by it.
    virtual void DoDrawText(TCanvas& canvas, TRect& r, uint32_t flags);
    uint32_t TextFlags() const;
    void WndProc(TMessage& message) override;
    void Notification(TComponent* component, TOperation operation) override;

private:
    TAlignment m_alignment = taLeftJustify;
    TTextLayout m_layout = tlTop;
    bool m_autoSize = true;
    bool m_wordWrap = false;
    bool m_transparent = false;
    bool m_showAccelChar = true;
    TWinControl* m_focusControl = nullptr;
};

} // namespace zp
