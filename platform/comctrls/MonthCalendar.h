#pragma once
// TMonthCalendar: a month calendar over the system's MONTHCAL class. Date is the selected day
// (read back from the window while there is one); MinDate and MaxDate (0: none) bound it. A day
// chosen by the user (clicked, Enter, the today line) fires OnClick.

#include "platform/base/DateTime.h"
#include "platform/vcl/WinControl.h"

namespace zp {

class TMonthCalendar : public TWinControl {
    ZP_CLASS(TMonthCalendar, TWinControl)
public:
    explicit TMonthCalendar(TComponent* owner);

    TDateTime Date() const;
    void SetDate(TDateTime value);
    TDateTime MinDate() const { return m_minDate; }
    void SetMinDate(TDateTime value);
    TDateTime MaxDate() const { return m_maxDate; }
    void SetMaxDate(TDateTime value);

    void Loaded() override;
    static void DefineClassProperties(TPropertyTable<TMonthCalendar>& p);

protected:
    void CreateParams(TCreateParams& params) override;
    void CreateWnd() override;
    void DestroyWnd() override;
    void WndProc(TMessage& message) override;

private:
    HWND WindowIfAny() const;
    void PushRange(HWND h) const;

    TDateTime m_date = 0;
    TDateTime m_minDate = 0, m_maxDate = 0;
};

} // namespace zp
