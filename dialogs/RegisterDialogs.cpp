#include "dialogs/zpDialogs.h"
#include "dialogs/zpMessages.h"

namespace zp {

void RegisterDialogs()
{
    RegisterClass<TzpSelectSkinDialog>();
    RegisterClass<TzpSkinMessage>();
}

} // namespace zp
