#pragma once
// Internal: the registration of each window class of this folder, called by
// EnsureControlClasses. Each lives in its class's own source file.

namespace zp::comctl {

void RegisterButtonClass();
void RegisterStaticClass();
void RegisterScrollBarClass();
void RegisterEditClass();
void RegisterListBoxClass(); // also the combo box's drop-down list (ComboLBox)
void RegisterComboBoxClass();
void RegisterMdiClientClass();
void RegisterProgressBarClass();
void RegisterTrackBarClass();
void RegisterStatusBarClass();
void RegisterUpDownClass();
void RegisterHeaderClass();
void RegisterListViewClass();
void RegisterTreeViewClass();
void RegisterTabControlClass();
void RegisterToolBarClass();
void RegisterRebarClass();
void RegisterDateTimeClass();
void RegisterMonthCalClass();

} // namespace zp::comctl
