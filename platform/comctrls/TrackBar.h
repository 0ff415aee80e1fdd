#pragma once
// TTrackBar: a thumb along a channel between Min and Max, over the system's track bar class.
// The values are pushed to the window when it is made and on every change, and Position is read
// back from it. TickStyle tsAuto puts a tick every Frequency positions, tsManual only where
// SetTick asks; TickMarks puts them below / right, above / left or on both sides. OnChange fires
// whenever the position changes, by the user (the window's scroll requests) or by code.

#include "platform/vcl/ControlMessages.h"
#include "platform/vcl/WinControl.h"

#include <vector>

namespace zp {

enum TTrackBarOrientation { trHorizontal, trVertical };
enum TTickMark { tmBottomRight, tmTopLeft, tmBoth };
enum TTickStyle { tsNone, tsAuto, tsManual };

class TTrackBar : public TWinControl {
    ZP_CLASS(TTrackBar, TWinControl)
public:
    explicit TTrackBar(TComponent* owner);

    int Min() const { return m_min; }
    void SetMin(int value);
    int Max() const { return m_max; }
    void SetMax(int value);
    int Position() const;
    void SetPosition(int value);
    int Frequency() const { return m_frequency; }
    void SetFrequency(int value);
    int LineSize() const { return m_lineSize; }
    void SetLineSize(int value);
    int PageSize() const { return m_pageSize; }
    void SetPageSize(int value);
    TTrackBarOrientation Orientation() const { return m_orientation; }
    void SetOrientation(TTrackBarOrientation value);
    TTickMark TickMarks() const { return m_tickMarks; }
    void SetTickMarks(TTickMark value);
    TTickStyle TickStyle() const { return m_tickStyle; }
    void SetTickStyle(TTickStyle value);
    int SelStart() const { return m_selStart; }
    void SetSelStart(int value);
    int SelEnd() const { return m_selEnd; }
    void SetSelEnd(int value);
    int ThumbLength() const { return m_thumbLength; }
    void SetThumbLength(int value);
    // A tick at value (tsManual); kept across a new window.
    void SetTick(int value);

    TNotifyEvent OnChange;

    void Loaded() override;
    static void DefineClassProperties(TPropertyTable<TTrackBar>& p);

protected:
    void CreateParams(TCreateParams& params) override;
    void CreateWnd() override;
    void DestroyWnd() override;
    void WndProc(TMessage& message) override;
    virtual void Changed();

private:
    HWND WindowIfAny() const;
    void Send(UINT msg, WPARAM w, LPARAM l) const;
    void Restyle();
    // Fires OnChange when the window's position differs from the last one seen.
    void PositionMaybeChanged();

    int m_min = 0;
    int m_max = 10;
    int m_position = 0; // the last one seen (the window's while there is one)
    int m_frequency = 1;
    int m_lineSize = 1;
    int m_pageSize = 2;
    TTrackBarOrientation m_orientation = trHorizontal;
    TTickMark m_tickMarks = tmBottomRight;
    TTickStyle m_tickStyle = tsAuto;
    int m_selStart = 0;
    int m_selEnd = 0;
    int m_thumbLength = 20;
    std::vector<int> m_ticks;
};

} // namespace zp
