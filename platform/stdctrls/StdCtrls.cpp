/*
 * Registers the twenty ordinary control classes, grids included, with the form-resource reader in
 * one call, so that forms naming any of them can be read once it has run.
 */
#include "platform/stdctrls/StdCtrls.h"

namespace zp {

void RegisterStdControls()
{
    RegisterClass<TBitBtn>();
    RegisterClass<TButton>();
    RegisterClass<TCheckBox>();
    RegisterClass<TCheckListBox>();
    RegisterClass<TComboBox>();
    RegisterClass<TEdit>();
    RegisterClass<TGroupBox>();
    RegisterClass<TRadioButton>();
    RegisterClass<TRadioGroup>();
    RegisterClass<TSpeedButton>();
    RegisterClass<TStaticText>();
    RegisterClass<TLabel>();
    RegisterClass<TListBox>();
    RegisterClass<TMemo>();
    RegisterClass<TRichEdit>();
    RegisterClass<TSpinEdit>();
    RegisterClass<TPanel>();
    RegisterClass<TScrollBox>();
    RegisterClass<TDrawGrid>();
    RegisterClass<TStringGrid>();
}

} // namespace zp
