#include "dialogs/zpDialogs.h"

namespace zp {

void RegisterDialogs() { RegisterClass<TzpSelectSkinDialog>(); }

} // namespace zp
