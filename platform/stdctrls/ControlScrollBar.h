#pragma once
// TControlScrollBar: one standard scroll bar of a scrolling container (TScrollBox), kept as
// values in pixels: Range is the extent of the content, Position how far it is scrolled,
// Increment the line step. The bar itself is the window's standard bar (WS_VSCROLL / WS_HSCROLL):
// the container writes these values into it and answers its scroll requests, so anything that
// reads the window's scroll information sees the same numbers.

#include "platform/stdctrls/StdTypes.h"
#include "platform/vcl/Persistent.h"

namespace zp {

class TScrollingWinControl;

class TControlScrollBar : public TPersistent {
    ZP_CLASS(TControlScrollBar, TPersistent)
public:
    TControlScrollBar(TScrollingWinControl* control, TScrollBarKind kind);

    TScrollBarKind Kind() const { return m_kind; }
    // Setting a range by hand turns the container's AutoScroll off, as the range is then the
    // caller's.
    int Range() const { return m_range; }
    void SetRange(int value);
    // Clamped to [0, Range - the visible length] once the bar is laid out.
    int Position() const { return m_position; }
    void SetPosition(int value);
    int Increment() const { return m_increment; }
    void SetIncrement(int value);
    bool Visible() const { return m_visible; }
    void SetVisible(bool value);
    // Dragging the thumb scrolls at once (else when it is let go).
    bool Tracking() const { return m_tracking; }
    void SetTracking(bool value) { m_tracking = value; }
    // The bar is shown now (there is something to scroll and Visible is set).
    bool IsScrollBarVisible() const { return m_shown; }

    void Assign(const TPersistent& source) override;
    TPersistent* GetOwner() const override;
    static void DefineClassProperties(TPropertyTable<TControlScrollBar>& p);

private:
    friend class TScrollingWinControl;
    // The container's answers: the range it computed, the bar's shown state and page.
    void StoreRange(int value) { m_range = value < 0 ? 0 : value; }
    void StorePosition(int value) { m_position = value; }
    void StoreShown(bool shown, int page)
    {
        m_shown = shown;
        m_page = page;
    }
    int MaxPosition() const;

    TScrollingWinControl* m_control;
    TScrollBarKind m_kind;
    int m_range = 0;
    int m_position = 0;
    int m_increment = 8;
    bool m_visible = true;
    bool m_tracking = false;
    bool m_shown = false;
    int m_page = 0;
};

} // namespace zp
