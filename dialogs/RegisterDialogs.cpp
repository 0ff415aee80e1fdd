/*
 * Passes TzpSelectSkinDialog, TzpSkinMessage and TzpTrayIcon to RegisterClass, one call each.
 */
#include "dialogs/zpDialogs.h"
#include "dialogs/zpMessages.h"
#include "dialogs/zpTrayIcon.h"

namespace zp {

void RegisterDialogs()
{
    RegisterClass<TzpSelectSkinDialog>();
    RegisterClass<TzpSkinMessage>();
    RegisterClass<TzpTrayIcon>();
}

} // namespace zp
