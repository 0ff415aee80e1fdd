#pragma once
// TzpSkinStatusBar: a panel docked at the bottom of its form that holds skinned controls as its
// parts and can show a size grip in its right-hand corner. The grip answers the hit test as the
// bottom-right sizing corner, and a press there starts the form's own sizing, as a drag on the
// form's corner would. A skinned form that names the bar (its StatusBar property) hides the grip
// while it is maximized.

#include "controls/SkinPanel.h"
#include "form/SizeGripBar.h"

namespace zp {

class TzpSkinStatusBar : public TzpSkinPanel, public TzpSizeGripBar {
    ZP_CLASS(TzpSkinStatusBar, TzpSkinPanel)
public:
    explicit TzpSkinStatusBar(TComponent* owner);

    bool SizeGrip() const { return m_sizeGrip; }
    void SetSizeGrip(bool value);
    // TzpSizeGripBar: switched by the skinned form, false while it is maximized.
    void ShowSizeGrip(bool shown) override;
    bool SizeGripShown() const { return m_sizeGripShown; }
    // The grip is drawn and answers the hit test.
    bool GripInUse() const { return m_sizeGrip && m_sizeGripShown; }
    // In client coordinates; empty while the grip is not in use.
    TRect GripRect();

    // Passed on to every skinned control on the bar.
    void SetSkinData(TzpSkinData* value) override;
    void LoadSkinDescription() override;

    static void DefineClassProperties(TPropertyTable<TzpSkinStatusBar>& p);

protected:
    void WndProc(TMessage& message) override;
    void AdjustClientRect(TRect& rect) override;
    void DrawDefaultImage(Bitmap& bitmap) override;
    void DrawSkinImage(Bitmap& bitmap) override;

private:
    void Changed();
    // Where the bar's own text goes when no caption strip holds it: the client area less the grip.
    TRect TextRect();

    bool m_sizeGrip = false;
    bool m_sizeGripShown = true;
    // From the description at every lookup.
    TRect m_gripperRect;
    bool m_gripperTransparent = false;
    TColor m_gripperTransparentColor = 0;
};

} // namespace zp
