#pragma once
// The skin description's keywords for effects and morph kinds, as the tool's arguments name them.
// Unlike the skin reader's parsers, an unknown keyword is an error here, not a fallback value.

#include <string>

namespace zpskin {

// The ordinal of "iebrightness" ... "ieinvert" / "mkdefault" ... "mkpush"; -1 for anything else.
int InactiveEffectKeyword(const std::string& text);
int MorphKindKeyword(const std::string& text);

} // namespace zpskin
