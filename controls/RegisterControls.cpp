#include "controls/zpSkinCtrls.h"

namespace zp {

void RegisterSkinControls()
{
    RegisterClass<TzpSkinButton>();
    RegisterClass<TzpSkinScrollBar>();
    RegisterClass<TzpSkinCheckRadioBox>();
    RegisterClass<TzpSkinStdLabel>();
}

} // namespace zp
