/*
 * Registers the skinned hint component's class for creation from form resources.
 */
#include "menus/zpSkinHint.h"

#include "platform/vcl/Properties.h"

namespace zp {

void RegisterSkinHints() { RegisterClass<TzpSkinHint>(); }

} // namespace zp
