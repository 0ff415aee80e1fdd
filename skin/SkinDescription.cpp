#include "skin/SkinDescription.h"

#include "platform/base/CodePage.h"
#include "platform/base/StringList.h"
#include "platform/base/Strings.h"
#include "platform/vcl/IniFile.h"
#include "skin/SkinContent.h"
#include "skin/SkinIniFields.h"
#include "skin/SkinPackage.h"

#include <algorithm>

namespace zp {

namespace {

int SectionKeyCount(const TMemIniFile& ini, std::string_view section)
{
    TStringList keys;
    ini.ReadSection(section, keys);
    return keys.Count();
}

// The entries of a description list as (name, type); an entry without ":" has neither.
std::vector<std::pair<std::string, std::string>> ReadDescriptionList(
    const TMemIniFile& ini, std::string_view section)
{
    std::vector<std::pair<std::string, std::string>> out;
    // Entries are numbered from 0, so a count beyond the number of keys only adds absent entries.
    const int count = std::min(ini.ReadInteger(section, "count", 0), SectionKeyCount(ini, section));
    for (int i = 0; i < count; ++i) {
        const std::string value = ini.ReadString(section, IntToStr(i), "");
        const size_t colon = value.find(':');
        if (colon == std::string::npos)
            out.emplace_back();
        else
            out.emplace_back(value.substr(0, colon), value.substr(colon + 1));
    }
    return out;
}

} // namespace

bool IsSkinDescription(const TMemIniFile& ini)
{
    for (const char* section : {"VERSION", "PICTURES", "FORMINFO", "SKINOBJECTS", "SKINCONTROLS"})
        if (!ini.SectionExists(section))
            return false;
    return true;
}

std::vector<std::string> ReadSkinNameList(
    const TMemIniFile& ini, std::string_view section, std::string_view name)
{
    const int count
        = std::min(ini.ReadInteger(section, std::string(name) + "count", 0), SectionKeyCount(ini, section));
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i)
        names.push_back(ini.ReadString(section, IntToStr(i), ""));
    return names;
}

void ReadSkinDescription(const TMemIniFile& ini, TzpSkin& skin)
{
    TzpIniFieldReader version(ini, "VERSION");
    skin.Version.VisitFields(version);
    skin.PictureName = ini.ReadString("PICTURES", "picture", "");
    skin.InactivePictureName = ini.ReadString("PICTURES", "inactivepicture", "");
    skin.MaskName = ini.ReadString("PICTURES", "mask", "");
    skin.ActivePictureNames = ReadSkinNameList(ini, "PICTURES", "activepictures");

    skin.FormInfo.LoadFromIni(ini, !skin.MaskName.empty());

    skin.PopupWindow.LoadFromIni(ini);
    skin.LayerFrame.LoadFromIni(ini);
    skin.LayerFrame.BuildLayers(skin);
    skin.HintWindow.LoadFromIni(ini);
    skin.SkinColors.LoadFromIni(ini);

    // Each description is in its list before it is read, as clients of a partly read skin expect.
    for (auto& [name, type] : ReadDescriptionList(ini, "SKINOBJECTS")) {
        auto object = CreateSkinObject(type, name);
        if (!object)
            continue;
        TzpDataSkinObject& o = *object;
        skin.SkinObjects.push_back(std::move(object));
        o.LoadFromIni(ini);
        o.AfterLoad(skin);
    }
    for (auto& [name, type] : ReadDescriptionList(ini, "SKINCONTROLS")) {
        auto control = CreateSkinControl(type, name);
        if (!control)
            continue;
        TzpDataSkinControl& c = *control;
        skin.SkinControls.push_back(std::move(control));
        c.LoadFromIni(ini);
    }
}

namespace {
constexpr size_t kKeptInflateBuffer = size_t(16) << 20;
} // namespace

TzpSkin ReadSkinPackage(std::span<const uint8_t> zlib, const std::string& source)
{
    // The inflated body only lives until its pictures are read: one buffer serves every load,
    // so a skin change writes into memory that is already there. A very large body does not
    // keep its buffer.
    static thread_local TzpPackageBytes scratch;
    TzpSkinPackageBody body;
    try {
        InflateSkinPackageInto(zlib, source, scratch);
        body = ReadSkinPackageBody(scratch, source);
    } catch (...) {
        TzpPackageBytes().swap(scratch);
        throw;
    }
    if (scratch.capacity() > kKeptInflateBuffer)
        TzpPackageBytes().swap(scratch);

    TzpSkin skin;
    skin.BodyVersion = body.version;
    // The pictures' pixels move into the bitmaps where their layouts agree.
    if (body.picture)
        skin.Picture = Bitmap::FromBmpImage(std::move(*body.picture));
    if (body.inactivePicture)
        skin.InactivePicture = Bitmap::FromBmpImage(std::move(*body.inactivePicture));
    if (body.maskPicture)
        skin.MaskPicture = Bitmap::FromBmpImage(std::move(*body.maskPicture));
    skin.ActivePictures.reserve(body.activePictures.size());
    for (BmpImage& image : body.activePictures)
        skin.ActivePictures.push_back(std::make_unique<Bitmap>(Bitmap::FromBmpImage(std::move(image))));

    TMemIniFile ini(source);
    ini.SetText(AnsiToUtf8(body.description));
    ReadSkinDescription(ini, skin);
    return skin;
}

} // namespace zp
