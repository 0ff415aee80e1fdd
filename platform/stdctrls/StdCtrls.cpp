#include "platform/stdctrls/StdCtrls.h"

namespace zp {

void RegisterStdControls()
{
    RegisterClass<TButton>();
    RegisterClass<TCheckBox>();
    RegisterClass<TCheckListBox>();
    RegisterClass<TComboBox>();
    RegisterClass<TEdit>();
    RegisterClass<TLabel>();
    RegisterClass<TListBox>();
    RegisterClass<TPanel>();
}

} // namespace zp
