#pragma once
// The ordinary controls in one include, and their registration with the form-resource reader.

#include "platform/stdctrls/Button.h"
#include "platform/stdctrls/CheckBox.h"
#include "platform/stdctrls/Edit.h"
#include "platform/stdctrls/Label.h"
#include "platform/stdctrls/Memo.h"
#include "platform/stdctrls/Panel.h"
#include "platform/stdctrls/RichEdit.h"
#include "platform/stdctrls/SpinEdit.h"
#include "platform/stdctrls/StdTypes.h"

namespace zp {

// Makes TButton, TCheckBox, TEdit, TLabel and TPanel known to the form-resource reader; a program
// calls it once before reading forms that use them (harmless twice).
void RegisterStdControls();

} // namespace zp
