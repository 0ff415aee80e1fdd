#pragma once
// The description reader: a skin description text (ini form) into a TzpSkin, in the fixed order
// "[VERSION]", "[PICTURES]", "[FORMINFO]" (with its adjustments), the four singletons, then the
// "[SKINOBJECTS]" and "[SKINCONTROLS]" lists, each entry creating and reading one description.

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zp {

class TMemIniFile;
struct TzpSkin;

// A text is a skin description only with all of "[VERSION]", "[PICTURES]", "[FORMINFO]",
// "[SKINOBJECTS]" and "[SKINCONTROLS]".
bool IsSkinDescription(const TMemIniFile& ini);

// A name list: key name + "count" and the keys "0" to count-1, in key order (an absent key gives an
// empty name). A count beyond the section's number of keys is cut to it, so a damaged count cannot
// make the list huge.
std::vector<std::string> ReadSkinNameList(
    const TMemIniFile& ini, std::string_view section, std::string_view name);

// Reads the description into skin, whose pictures are already in place. A malformed point or
// rectangle raises EConvertError and leaves skin partly read.
void ReadSkinDescription(const TMemIniFile& ini, TzpSkin& skin);

// A whole package (the bare zlib stream) into a new skin: inflate, pictures, description text.
// source names the package in error messages.
TzpSkin ReadSkinPackage(std::span<const uint8_t> zlib, const std::string& source);

} // namespace zp
