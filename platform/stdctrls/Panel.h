#pragma once
// TPanel: a container with bevels (outer and inner, raised or lowered, BevelWidth lines each),
// a border (BorderWidth pixels of Color between the bevels) and an optional single-line caption
// aligned left, centred or right. Children are laid out inside the bevels and border.

#include "platform/stdctrls/StdTypes.h"
#include "platform/vcl/WinControl.h"

namespace zp {

class TCustomPanel : public TCustomControl {
    ZP_CLASS(TCustomPanel, TCustomControl)
public:
    explicit TCustomPanel(TComponent* owner);

    TAlignment Alignment() const { return m_alignment; }
    void SetAlignment(TAlignment value);
    TBevelCut BevelInner() const { return m_bevelInner; }
    void SetBevelInner(TBevelCut value);
    TBevelCut BevelOuter() const { return m_bevelOuter; }
    void SetBevelOuter(TBevelCut value);
    int BevelWidth() const { return m_bevelWidth; }
    void SetBevelWidth(int value);
    int BorderWidth() const { return m_borderWidth; }
    void SetBorderWidth(int value);
    bool ShowCaption() const { return m_showCaption; }
    void SetShowCaption(bool value);

    static void DefineClassProperties(TPropertyTable<TCustomPanel>& p);

protected:
    void Paint() override;
    void AdjustClientRect(TRect& rect) override;

private:
    void Changed();

    TAlignment m_alignment = taCenter;
    TBevelCut m_bevelInner = bvNone;
    TBevelCut m_bevelOuter = bvRaised;
    int m_bevelWidth = 1;
    int m_borderWidth = 0;
    bool m_showCaption = true;
};

class TPanel : public TCustomPanel {
    ZP_CLASS(TPanel, TCustomPanel)
public:
    explicit TPanel(TComponent* owner)
        : TCustomPanel(owner)
    {
    }
};

} // namespace zp
