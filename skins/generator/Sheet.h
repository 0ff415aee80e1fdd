#pragma once
// A PNG contact sheet of every picture of a skin, labelled, for review.

#include <string>

#include "skins/generator/SkinPictures.h"

namespace zp {

// only: comma-separated picture file names to show; empty shows every picture.
void WriteSheet(const SkinPictures& skin, const std::string& pngPath, const std::string& only = "");

} // namespace zp
