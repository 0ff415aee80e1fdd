#pragma once
// The engine's own controls: the skinned control base, the push button, the scroll bar, the
// check and radio box, the label, the panel, the status bar, the tool bar, the MDI tabs bar and
// the menu speed button; the list box is in zpSkinBoxCtrls.h.

#include "controls/SkinButton.h"
#include "controls/SkinCheckRadioBox.h"
#include "controls/SkinControl.h"
#include "controls/SkinMDITabsBar.h"
#include "controls/SkinMenuSpeedButton.h"
#include "controls/SkinPanel.h"
#include "controls/SkinScrollBar.h"
#include "controls/SkinStatusBar.h"
#include "controls/SkinStdLabel.h"
#include "controls/SkinToolBar.h"

namespace zp {

// Makes the controls' classes known to the form-resource reader and their keys known to the
// automation tree (safe twice).
void RegisterSkinControls();
// What skinned forms and the engine's controls add to the automation tree (safe twice; every
// skinned control calls it when made).
void RegisterSkinUiDescribers();
// Installs the factory MDI main forms make their skinned scroll bars with (form/mdi/MdiScrollBar.h).
void InstallMdiScrollBars();

} // namespace zp
