#pragma once
// TScrollingWinControl: a windowed container whose children may reach past its client area;
// its standard scroll bars (HorzScrollBar, VertScrollBar) then scroll them. With AutoScroll the
// ranges follow the children's extent (taken again whenever they move, resize, come or go); a
// bar shows only while its range exceeds the visible length. Scrolling moves every child by the
// step (all at once, painted together), so a child's Left and Top stay its place on the screen
// relative to the client area. The wheel scrolls by the system's lines (the default window
// procedure turns it into scroll requests); the control that takes the focus is scrolled into view.
//
// TScrollBox: the published container, with a sunken client edge for BorderStyle bsSingle.

#include "platform/stdctrls/ControlScrollBar.h"
#include "platform/vcl/Form.h"
#include "platform/vcl/WinControl.h"

#include <memory>

namespace zp {

class TScrollingWinControl : public TWinControl {
    ZP_CLASS(TScrollingWinControl, TWinControl)
public:
    explicit TScrollingWinControl(TComponent* owner);
    ~TScrollingWinControl() override;

    bool AutoScroll() const { return m_autoScroll; }
    void SetAutoScroll(bool value);
    TControlScrollBar* HorzScrollBar() const { return m_horz.get(); }
    TControlScrollBar* VertScrollBar() const { return m_vert.get(); }
    // Scrolls just enough that control (a descendant) lies inside the client area, its top-left
    // corner first when it is larger than the area.
    void ScrollInView(TControl* control);
    // Moves the content by (dx, dy) pixels (positive: towards the right and bottom).
    void ScrollBy(int dx, int dy);
    // Lays the bars out again from the ranges (and with AutoScroll the children's extent).
    void UpdateScrollBars();

    void Loaded() override;
    static void DefineClassProperties(TPropertyTable<TScrollingWinControl>& p);

protected:
    void CreateWnd() override;
    void WndProc(TMessage& message) override;
    void AlignControls(TControl* control, TRect& rect) override;
    void AdjustClientRect(TRect& rect) override;

private:
    friend class TControlScrollBar;
    void ScrollRequest(TControlScrollBar& bar, int code, WPARAM wParam);
    // Moves the content so that bar shows position (clamped).
    void SetBarPosition(TControlScrollBar& bar, int position);
    // The extent of the children in content coordinates.
    TSize ContentExtent() const;

    std::unique_ptr<TControlScrollBar> m_horz;
    std::unique_ptr<TControlScrollBar> m_vert;
    bool m_autoScroll = true;
    bool m_updatingBars = false;
};

class TScrollBox : public TScrollingWinControl {
    ZP_CLASS(TScrollBox, TScrollingWinControl)
public:
    explicit TScrollBox(TComponent* owner);

    TBorderStyle BorderStyle() const { return m_borderStyle; }
    void SetBorderStyle(TBorderStyle value);

    static void DefineClassProperties(TPropertyTable<TScrollBox>& p);

protected:
    void CreateParams(TCreateParams& params) override;

private:
    TBorderStyle m_borderStyle = bsSingle;
};

} // namespace zp
