#include "platform/comctrls/ComCtrls.h"

#include "platform/comctrls/DateTimePicker.h"
#include "platform/comctrls/MonthCalendar.h"
#include "platform/stdctrls/StdCtrls.h"

namespace zp {

void RegisterCommonControls()
{
    RegisterStdControls();
    // Each control of this folder adds its RegisterClass line here.
    RegisterClass<TDateTimePicker>();
    RegisterClass<TMonthCalendar>();
}

} // namespace zp
