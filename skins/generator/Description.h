#pragma once
// The skin description text of a sample skin, written from its pictures' layout.

#include <string>

#include "skins/generator/SkinPictures.h"

namespace zp {

std::string WriteDescription(const SkinPictures& skin);

} // namespace zp
