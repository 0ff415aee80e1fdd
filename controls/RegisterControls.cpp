#include "controls/zpSkinCtrls.h"

namespace zp {

void RegisterSkinControls()
{
    RegisterClass<TzpSkinButton>();
    RegisterClass<TzpSkinScrollBar>();
}

} // namespace zp
