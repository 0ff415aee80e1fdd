#include "platform/comctrls/ComCtrls.h"

#include "platform/comctrls/CoolBar.h"
#include "platform/comctrls/DateTimePicker.h"
#include "platform/comctrls/HeaderControl.h"
#include "platform/comctrls/ListView.h"
#include "platform/comctrls/MonthCalendar.h"
#include "platform/comctrls/PageControl.h"
#include "platform/comctrls/ProgressBar.h"
#include "platform/comctrls/StatusBar.h"
#include "platform/comctrls/TabControl.h"
#include "platform/comctrls/ToolBar.h"
#include "platform/comctrls/TrackBar.h"
#include "platform/comctrls/TreeView.h"
#include "platform/comctrls/UpDown.h"
#include "platform/stdctrls/StdCtrls.h"

namespace zp {

void RegisterCommonControls()
{
    RegisterStdControls();
    // Each control of this folder adds its RegisterClass line here.
    RegisterClass<TCoolBar>();
    RegisterClass<TDateTimePicker>();
    RegisterClass<THeaderControl>();
    RegisterClass<TListView>();
    RegisterClass<TMonthCalendar>();
    RegisterClass<TPageControl>();
    RegisterClass<TProgressBar>();
    RegisterClass<TStatusBar>();
    RegisterClass<TTabControl>();
    RegisterClass<TTabSheet>();
    RegisterClass<TToolBar>();
    RegisterClass<TToolButton>();
    RegisterClass<TTrackBar>();
    RegisterClass<TTreeView>();
    RegisterClass<TUpDown>();
}

} // namespace zp
