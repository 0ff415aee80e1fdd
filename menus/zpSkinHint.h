#pragma once
// The skinned hints: the hint component, its window and their geometry.

#include "menus/HintLayout.h"
#include "menus/SkinHint.h"
#include "menus/SkinHintWindow.h"

namespace zp {

// Makes the hint component known to the form-resource reader (safe twice).
void RegisterSkinHints();

} // namespace zp
