#pragma once
// The pack's dialogs: the skin selection dialog (the skinned message box is in zpMessages.h, the
// tray icon in zpTrayIcon.h).

#include "dialogs/SelectSkinDialog.h"
#include "dialogs/SelectSkinDlgForm.h"

namespace zp {

// Makes the dialogs' classes known to the form-resource reader (safe twice).
void RegisterDialogs();

} // namespace zp
