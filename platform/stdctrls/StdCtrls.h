#pragma once
// The ordinary controls in one include, and their registration with the form-resource reader.

#include "platform/stdctrls/BitBtn.h"
#include "platform/stdctrls/Button.h"
#include "platform/stdctrls/CheckBox.h"
#include "platform/stdctrls/CheckListBox.h"
#include "platform/stdctrls/ComboBox.h"
#include "platform/stdctrls/Edit.h"
#include "platform/stdctrls/Grids.h"
#include "platform/stdctrls/GroupBox.h"
#include "platform/stdctrls/Label.h"
#include "platform/stdctrls/ListBox.h"
#include "platform/stdctrls/Memo.h"
#include "platform/stdctrls/Panel.h"
#include "platform/stdctrls/RadioButton.h"
#include "platform/stdctrls/RadioGroup.h"
#include "platform/stdctrls/RichEdit.h"
#include "platform/stdctrls/ScrollBox.h"
#include "platform/stdctrls/SpeedButton.h"
#include "platform/stdctrls/SpinEdit.h"
#include "platform/stdctrls/StaticText.h"
#include "platform/stdctrls/StdTypes.h"

namespace zp {

// Makes the controls of this folder (TButton, TBitBtn, TCheckBox, TRadioButton, TGroupBox,
// TRadioGroup, TSpeedButton, TStaticText, TEdit, TMemo, TRichEdit, TSpinEdit, TListBox,
// TCheckListBox, TComboBox, TLabel, TPanel, TScrollBox, TDrawGrid,
// TStringGrid) known to the form-resource reader; a program calls it
// once before reading forms that use them (harmless twice).
void RegisterStdControls();

} // namespace zp
