// libFuzzer target for skin packages: the bytes are a package's zlib stream, loaded through a skin
// data object exactly as a stored skin is. Any input either loads or raises one of the platform's
// exceptions; a failed load must leave the skin in force untouched. The bytes are also read as the
// stored form (header + stream), as a ".skn" file arrives.

#include "platform/base/Exceptions.h"
#include "platform/base/Stream.h"
#include "skin/zpSkinData.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

struct Setup {
    Setup()
    {
        zp::SetSkinDataBroadcastTargets([] { return std::vector<zp::TzpBroadcastTarget> {}; });
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static Setup setup;
    static zp::TzpSkinData skinData(nullptr);

    zp::TzpCompressedStoredSkin stored(nullptr);
    stored.SetPackage(std::vector<uint8_t>(data, data + size));
    const bool wasEmpty = skinData.Empty();
    const size_t controls = skinData.SkinControls().size();
    try {
        skinData.LoadFromStoredSkin(stored);
    } catch (const zp::Exception&) {
        if (skinData.Empty() != wasEmpty || skinData.SkinChanging()
            || skinData.SkinControls().size() != controls)
            std::abort();
    }

    zp::TSpanStream stream(std::span<const uint8_t>(data, size));
    try {
        stored.LoadFromStreamWithHeader(stream);
    } catch (const zp::Exception&) {
    }
    return 0;
}
