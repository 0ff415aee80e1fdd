// zpskin effect: a picture with one of the inactive looks applied.

#include "Commands.h"
#include "ImageFiles.h"
#include "Keywords.h"

#include "graphics/zpEffects.h"
#include "platform/base/Exceptions.h"

#include <string>

namespace zpskin {

using namespace zp;

int Effect(const std::vector<std::string>& argv)
{
    try {
        // Only "--seed" takes a value and no flags are allowed, so any other dash word such as
        // "--foo" makes Parse raise instead of being taken as a file name.
        const Arguments args = Arguments::Parse(argv, {"--seed"}, {});
        if (args.positional.size() != 2 || !args.output)
            return Fail("usage: zpskin effect KEYWORD IN.bmp [--seed N] -o OUT.bmp");
        const std::string& keyword = args.positional[0];
        // InactiveEffectKeyword gives -1 for any word it does not know, so only the six listed
        // keywords get past this point.
        const int effect = InactiveEffectKeyword(keyword);
        if (effect < 0)
            return Fail("unknown effect '" + keyword
                + "' (iebrightness, iedarkness, iegrayscale, ienoise, "
                  "iesplitblur or ieinvert)");
        // The seed is a process-wide setting of TzpEffectBmp, so it must be set before
        // ApplyInactiveEffect runs. It is read as a signed 32-bit value and then cast, so "-1"
        // becomes seed 4294967295.
        if (const std::string* seed = args.Option("--seed")) {
            const int32_t n = ParseInteger(*seed, "seed");
            TzpEffectBmp::SetNoiseSeed(uint32_t(n));
        }
        TzpEffectBmp bitmap(ReadBmpFile(args.positional[1]));
        ApplyInactiveEffect(bitmap, effect);
        WriteImageFile(bitmap.Pixels(), *args.output);
    } catch (const zp::Exception& e) {
        return Fail(e.what());
    }
    return 0;
}

} // namespace zpskin
