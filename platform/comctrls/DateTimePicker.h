#pragma once
// TDateTimePicker: a date or a time over the system's DATETIMEPICK class. The value lives in the
// window while there is one and is read back from it (kept here otherwise). Kind chooses a date
// or a time; DateFormat the short or long date; DateMode the drop-down calendar or an up-down;
// MinDate and MaxDate (0: none) the days allowed; ShowCheckbox a check box whose Checked says
// whether there is a value; Format (empty: the style's) the fields shown. A change by the user
// fires OnChange; the calendar dropping and closing fire OnDropDown and OnCloseUp.

#include "platform/base/DateTime.h"
#include "platform/vcl/WinControl.h"

#include <string>

namespace zp {

enum TDateTimeKind { dtkDate, dtkTime };
enum TDTDateFormat { dfShort, dfLong };
enum TDTDateMode { dmComboBox, dmUpDown };
enum TDTCalAlignment { dtaLeft, dtaRight };

class TDateTimePicker : public TWinControl {
    ZP_CLASS(TDateTimePicker, TWinControl)
public:
    explicit TDateTimePicker(TComponent* owner);

    TDateTime DateTime() const;
    void SetDateTime(TDateTime value);
    TDateTime Date() const { return DateOf(DateTime()); }
    void SetDate(TDateTime value) { SetDateTime(CombineDateTime(value, DateTime())); }
    TDateTime Time() const { return TimeOf(DateTime()); }
    void SetTime(TDateTime value) { SetDateTime(CombineDateTime(DateTime(), value)); }
    TDateTimeKind Kind() const { return m_kind; }
    void SetKind(TDateTimeKind value);
    TDTDateFormat DateFormat() const { return m_dateFormat; }
    void SetDateFormat(TDTDateFormat value);
    TDTDateMode DateMode() const { return m_dateMode; }
    void SetDateMode(TDTDateMode value);
    TDTCalAlignment CalAlignment() const { return m_calAlignment; }
    void SetCalAlignment(TDTCalAlignment value);
    TDateTime MinDate() const { return m_minDate; }
    void SetMinDate(TDateTime value);
    TDateTime MaxDate() const { return m_maxDate; }
    void SetMaxDate(TDateTime value);
    bool ShowCheckbox() const { return m_showCheckbox; }
    void SetShowCheckbox(bool value);
    bool Checked() const;
    void SetChecked(bool value);
    const std::string& Format() const { return m_format; }
    void SetFormat(const std::string& value);
    // The calendar while it is dropped down, else null.
    HWND CalendarHandle() const;

    TNotifyEvent OnChange;
    TNotifyEvent OnDropDown;
    TNotifyEvent OnCloseUp;

    void Loaded() override;
    static void DefineClassProperties(TPropertyTable<TDateTimePicker>& p);

protected:
    void CreateParams(TCreateParams& params) override;
    void CreateWnd() override;
    void DestroyWnd() override;
    void WndProc(TMessage& message) override;
    virtual void Change();

private:
    HWND WindowIfAny() const;
    void PushRange(HWND h) const;
    void PushValue(HWND h) const;
    // The value kept inside MinDate..MaxDate (whole days).
    TDateTime Clamped(TDateTime value) const;

    TDateTime m_dateTime = 0;
    TDateTimeKind m_kind = dtkDate;
    TDTDateFormat m_dateFormat = dfShort;
    TDTDateMode m_dateMode = dmComboBox;
    TDTCalAlignment m_calAlignment = dtaLeft;
    TDateTime m_minDate = 0, m_maxDate = 0;
    bool m_showCheckbox = false;
    bool m_checked = true;
    std::string m_format;
};

} // namespace zp
