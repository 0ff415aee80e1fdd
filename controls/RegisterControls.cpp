/*
 * Registers the skinned control classes and the skin UI describers. Then installs the factory that
 * MDI main forms use to make skinned scroll bars, so those forms get the skinned kind once
 * registration has run.
 */
#include "controls/zpSkinCtrls.h"

#include "controls/zpSkinBoxCtrls.h"

namespace zp {

void RegisterSkinControls()
{
    RegisterClass<TzpSkinButton>();
    RegisterClass<TzpSkinScrollBar>();
    RegisterClass<TzpSkinCheckRadioBox>();
    RegisterClass<TzpSkinStdLabel>();
    RegisterClass<TzpSkinListBox>();
    RegisterClass<TzpSkinPanel>();
    RegisterClass<TzpSkinPaintPanel>();
    RegisterClass<TzpSkinStatusBar>();
    RegisterClass<TzpSkinToolBar>();
    RegisterClass<TzpSkinUpDown>();
    RegisterClass<TzpSkinEdit>();
    RegisterClass<TzpSkinMenuSpeedButton>();
    RegisterClass<TzpSkinMDITabsBar>();
    RegisterSkinUiDescribers();
    // MDI main forms make their scroll bars of these.
    InstallMdiScrollBars();
}

} // namespace zp
