#include "platform/stdctrls/StdCtrls.h"

namespace zp {

void RegisterStdControls()
{
    RegisterClass<TButton>();
    RegisterClass<TCheckBox>();
    RegisterClass<TEdit>();
    RegisterClass<TLabel>();
    RegisterClass<TMemo>();
    RegisterClass<TRichEdit>();
    RegisterClass<TSpinEdit>();
    RegisterClass<TPanel>();
}

} // namespace zp
