#include "dialogs/zpDialogs.h"
#include "dialogs/zpTrayIcon.h"

namespace zp {

void RegisterDialogs()
{
    RegisterClass<TzpSelectSkinDialog>();
    RegisterClass<TzpTrayIcon>();
}

} // namespace zp
