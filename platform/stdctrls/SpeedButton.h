#pragma once
// TSpeedButton: a button without a window (a graphic control), as tool bars use it. A press and
// release over it clicks. With a GroupIndex it stays Down once clicked and the other speed
// buttons of its parent with the same GroupIndex come up; a click on the button that is down
// raises it only with AllowAllUp (which the group shares). Flat: no edge until the mouse is over
// it.

#include "platform/vcl/Control.h"

namespace zp {

class TSpeedButton : public TGraphicControl {
    ZP_CLASS(TSpeedButton, TGraphicControl)
public:
    explicit TSpeedButton(TComponent* owner);

    bool Down() const { return m_down; }
    void SetDown(bool value);
    int GroupIndex() const { return m_groupIndex; }
    void SetGroupIndex(int value);
    bool AllowAllUp() const { return m_allowAllUp; }
    void SetAllowAllUp(bool value);
    bool Flat() const { return m_flat; }
    void SetFlat(bool value);
    // Drawn pushed in: held by the mouse over it, or Down.
    bool Pressed() const { return (m_mouseDown && m_mouseInside) || m_down; }
    // The mouse is over it (a flat button shows its edge).
    bool Hot() const { return m_hot; }

    void Click() override;
    static void DefineClassProperties(TPropertyTable<TSpeedButton>& p);

protected:
    void WndProc(TMessage& message) override;
    void Paint() override;

private:
    // The other speed buttons of the parent in the same group.
    template<class F> void ForGroup(F f);

    bool m_down = false;
    int m_groupIndex = 0;
    bool m_allowAllUp = false;
    bool m_flat = false;
    bool m_mouseDown = false;
    bool m_mouseInside = false;
    bool m_hot = false;
};

} // namespace zp
