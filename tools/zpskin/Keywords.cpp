// Keyword look-up through the skin reader's own written forms.

#include "Keywords.h"

#include "skin/SkinValues.h"

namespace zpskin {

using namespace zp;

int InactiveEffectKeyword(const std::string& text)
{
    for (int i = zpieBrightness; i <= zpieInvert; ++i)
        if (text == SkinInactiveEffectText(TzpInactiveEffect(i)))
            return i;
    return -1;
}

int MorphKindKeyword(const std::string& text)
{
    for (int i = zpmkDefault; i <= zpmkPush; ++i)
        if (text == SkinMorphKindText(TzpMorphKind(i)))
            return i;
    return -1;
}

} // namespace zpskin
