#pragma once
// The skin description's keywords for effects and morph kinds, as the tool's arguments name them.
// Kept apart from the drawing code: the skin's value enumerations and the drawing ones share
// their names.

#include <string>

namespace zpskin {

// The ordinal of "iebrightness" ... "ieinvert" / "mkdefault" ... "mkpush"; -1 for anything else.
int InactiveEffectKeyword(const std::string& text);
int MorphKindKeyword(const std::string& text);

} // namespace zpskin
