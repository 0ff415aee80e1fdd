/*
 * Registers the standard controls and then each control class of this folder with the
 * form-resource reader, so forms that name these classes can be read.
 */
#include "platform/comctrls/ComCtrls.h"

#include "platform/comctrls/DateTimePicker.h"
#include "platform/comctrls/MonthCalendar.h"
#include "platform/comctrls/ProgressBar.h"
#include "platform/comctrls/StatusBar.h"
#include "platform/comctrls/TrackBar.h"
#include "platform/comctrls/UpDown.h"
#include "platform/stdctrls/StdCtrls.h"

namespace zp {

void RegisterCommonControls()
{
    // The standard controls come first; the common ones follow.
    RegisterStdControls();
    // Each control of this folder adds its RegisterClass line here.
    RegisterClass<TDateTimePicker>();
    RegisterClass<TMonthCalendar>();
    RegisterClass<TProgressBar>();
    RegisterClass<TStatusBar>();
    RegisterClass<TTrackBar>();
    RegisterClass<TUpDown>();
}

} // namespace zp
