// libFuzzer target for skin description text: read into a skin with a few pictures in place, as
// after a package's pictures. Any text either reads or raises the platform's conversion error; the
// written form of every description read must read back to the same written form.

#include "platform/base/Exceptions.h"
#include "platform/vcl/IniFile.h"
#include "skin/zpSkinData.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

zp::TzpSkin SkinWithPictures()
{
    zp::TzpSkin skin;
    for (int i = 0; i < 3; ++i) {
        auto b = std::make_unique<zp::Bitmap>(16 + i * 8, 12, zp::PixelFormat::Bgr24);
        b->Fill(zp::TColor(0x404040 * (i + 1)));
        skin.ActivePictures.push_back(std::move(b));
    }
    return skin;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    zp::TMemIniFile ini("fuzz.ini");
    ini.SetText(std::string_view(reinterpret_cast<const char*>(data), size));
    zp::TzpSkin skin = SkinWithPictures();
    try {
        zp::ReadSkinDescription(ini, skin);
    } catch (const zp::EConvertError&) {
        return 0;
    }
    for (const auto& c : skin.SkinControls) {
        zp::TMemIniFile out, again;
        c->SaveToIni(out);
        auto copy = zp::CreateSkinControl(zp::SkinControlTypeOf(*c), c->SectionName);
        if (!copy)
            std::abort();
        copy->LoadFromIni(out);
        copy->SaveToIni(again);
        if (out.Text() != again.Text())
            std::abort();
    }
    for (const auto& o : skin.SkinObjects) {
        zp::TMemIniFile out, again;
        o->SaveToIni(out);
        auto copy = zp::CreateSkinObject(zp::SkinObjectTypeOf(*o), o->SectionName);
        if (!copy)
            std::abort();
        copy->LoadFromIni(out);
        copy->SaveToIni(again);
        if (out.Text() != again.Text())
            std::abort();
    }
    return 0;
}
