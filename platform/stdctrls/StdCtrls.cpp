#include "platform/stdctrls/StdCtrls.h"

namespace zp {

void RegisterStdControls()
{
    RegisterClass<TBitBtn>();
    RegisterClass<TButton>();
    RegisterClass<TCheckBox>();
    RegisterClass<TEdit>();
    RegisterClass<TGroupBox>();
    RegisterClass<TRadioButton>();
    RegisterClass<TRadioGroup>();
    RegisterClass<TSpeedButton>();
    RegisterClass<TStaticText>();
    RegisterClass<TLabel>();
    RegisterClass<TPanel>();
}

} // namespace zp
