// zpskin morph: one step of a morph between two pictures of the same size.

#include "Commands.h"
#include "ImageFiles.h"
#include "Keywords.h"

#include "graphics/zpEffects.h"
#include "platform/base/Exceptions.h"

#include <string>

namespace zpskin {

using namespace zp;

// Every failure, whether bad arguments or a zp::Exception from reading, morphing or writing, goes
// through Fail and returns its result; success returns 0.
int Morph(const std::vector<std::string>& argv)
{
    try {
        // No named options or flags are accepted, so the command needs exactly four positional
        // arguments plus the "-o" output.
        const Arguments args = Arguments::Parse(argv, {}, {});
        if (args.positional.size() != 4 || !args.output)
            return Fail("usage: zpskin morph KEYWORD PROGRESS FROM.bmp TO.bmp -o OUT.bmp");
        const std::string& keyword = args.positional[0];
        // A negative kind means the keyword is not one of the seven listed below.
        const int kind = MorphKindKeyword(keyword);
        if (kind < 0)
            return Fail("unknown morph kind '" + keyword
                + "' (mkdefault, mkgradient, mkleftgradient, "
                  "mkrightgradient, mkleftslide, mkrightslide or mkpush)");
        const double progress = ParseNumber(args.positional[1], "progress");
        // Both ends are allowed: 0 and 1 pass, while 1.5 or -0.1 are refused before any file is
        // read.
        if (progress < 0 || progress > 1)
            return Fail("progress " + args.positional[1] + " is not between 0 and 1");
        // "from" is not const because ApplyMorph leaves the blended result in it, and that is what
        // gets written.
        TzpEffectBmp from(ReadBmpFile(args.positional[2]));
        const TzpEffectBmp to(ReadBmpFile(args.positional[3]));
        // The engine leaves the picture as it is; the tool says why.
        if (from.Width() != to.Width() || from.Height() != to.Height())
            return Fail(args.positional[2] + " and " + args.positional[3] + " differ in size");
        // The result is written over "from" in place, so "from" has to outlive this call until
        // WriteImageFile.
        ApplyMorph(from, to, kind, progress);
        WriteImageFile(from.Pixels(), *args.output);
    } catch (const zp::Exception& e) {
        return Fail(e.what());
    }
    return 0;
}

} // namespace zpskin
