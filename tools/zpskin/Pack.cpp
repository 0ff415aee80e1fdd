// zpskin pack / unpack.

#include "Commands.h"

#include "platform/base/Bmp.h"
#include "platform/base/CodePage.h"
#include "platform/base/Exceptions.h"
#include "platform/base/Paths.h"
#include "platform/base/Stream.h"
#include "platform/vcl/IniFile.h"
#include "skin/zpSkinData.h"

#include <filesystem>

namespace zpskin {

using namespace zp;

namespace {

// "-x VALUE" after one positional argument; false when the arguments do not have that shape.
bool ParseArgs(
    const std::vector<std::string>& args, const char* option, std::string& positional, std::string& value)
{
    // Each occurrence of the option takes the next argument, so a later one replaces an earlier
    // value. For {"a.ini", "-o", "x.skn"} this gives positional "a.ini" and value "x.skn". An
    // option with nothing after it stays in rest, which then holds two items and fails.
    std::vector<std::string> rest;
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] == option && i + 1 < args.size())
            value = args[++i];
        else
            rest.push_back(args[i]);
    }
    // A missing option and an explicit empty value ("-o \"\"") are refused alike.
    if (rest.size() != 1 || value.empty())
        return false;
    positional = rest[0];
    return true;
}

// A package from elsewhere must not write outside the target folder.
void CheckPictureName(const std::string& name, const std::string& what)
{
    if (name.empty())
        throw EReadError("the package holds a " + what + " but the description gives it no name");
    // This rejects either slash, any colon and any "..", even inside a longer name such as
    // "a..bmp". The joined path folder + name then cannot leave the target folder.
    if (name.find('/') != std::string::npos || name.find('\\') != std::string::npos || name == "."
        || name == ".." || name.find("..") != std::string::npos || name.find(':') != std::string::npos)
        throw EReadError("refusing the picture name '" + name + "' of the " + what
            + ": names must be plain file names without folders or \"..\"");
}

} // namespace

int Pack(const std::vector<std::string>& args)
{
    std::string input, output;
    if (!ParseArgs(args, "-o", input, output))
        return Fail("usage: zpskin pack DESCRIPTION_FILE -o PACKAGE.skn");
    try {
        // An empty optional means the description lacks one of the required sections, as the
        // message below reports.
        std::optional<std::vector<uint8_t>> zlib = PackSkinDescriptionFile(input);
        if (!zlib)
            return Fail(input
                + ": not a skin description (it needs the sections [VERSION], [PICTURES], [FORMINFO], "
                  "[SKINOBJECTS] and [SKINCONTROLS])");
        TMemoryStream stored;
        // The package is built in memory and saved only at the end, so an exception while building
        // it leaves no output file behind.
        WriteStoredSkinPackage(stored, *zlib);
        stored.SaveToFile(output);
    } catch (const zp::Exception& e) {
        return Fail(e.what());
    }
    return 0;
}

int Unpack(const std::vector<std::string>& args)
{
    std::string input, dir;
    if (!ParseArgs(args, "-d", input, dir))
        return Fail("usage: zpskin unpack PACKAGE.skn -d DIR");
    try {
        TFileStream file(input, fmOpenRead);
        // An empty result stands for both an empty package and one of a newer format, so the
        // message names both.
        const std::vector<uint8_t> zlib = ReadStoredSkinPackage(file, input);
        if (zlib.empty())
            return Fail(input + ": the package is empty or of a newer format");
        // This inflates first and then splits the result into description and pictures; each step
        // throws with the input name on bad data.
        const TzpPackageBytes bytes = InflateSkinPackage(zlib, input);
        const TzpSkinPackageBody body = ReadSkinPackageBody(bytes, input);
        // The description is stored as ANSI text. It is converted once, and the UTF-8 text both
        // feeds the ini parser and becomes skin.ini.
        const std::string text = AnsiToUtf8(body.description);
        TMemIniFile ini(input);
        // The ini is filled from the text, not from a file on disk.
        ini.SetText(text);

        // Check every name before anything is written.
        std::vector<std::pair<std::string, const BmpImage*>> files;
        // These are the three single pictures. A picture the package lacks is skipped without
        // looking up its name, so its key may be missing from the description.
        for (auto [key, picture] :
            {std::pair {"picture", &body.picture}, std::pair {"inactivepicture", &body.inactivePicture},
                std::pair {"mask", &body.maskPicture}}) {
            if (!*picture)
                continue;
            const std::string name = ini.ReadString("PICTURES", key, "");
            CheckPictureName(name, key);
            // The pointer refers into body, which lives until the end of the try block, after
            // every file is written.
            files.emplace_back(name, &**picture);
        }
        const std::vector<std::string> names = ReadSkinNameList(ini, "PICTURES", "activepictures");
        // A count mismatch aborts the whole unpack instead of writing a partial set.
        if (names.size() != body.activePictures.size())
            throw EReadError(input + ": the package holds " + std::to_string(body.activePictures.size())
                + " active pictures but the description names " + std::to_string(names.size()));
        // The i-th name is paired with the i-th stored active picture, which is why the counts
        // must match.
        for (size_t i = 0; i < names.size(); ++i) {
            CheckPictureName(names[i], "active picture " + std::to_string(i));
            files.emplace_back(names[i], &body.activePictures[i]);
        }

        // The folder is created only after every name has passed its check, so a refused name
        // leaves nothing on disk.
        std::filesystem::create_directories(dir);
        const std::string folder = IncludeTrailingPathDelimiter(dir);
        for (const auto& [name, image] : files) {
            TMemoryStream out;
            WriteBmp(*image, out);
            out.SaveToFile(folder + name);
        }
        TMemoryStream description;
        description.WriteBuffer(text.data(), int64_t(text.size()));
        // The description is written last, as the UTF-8 text without a trailing terminator.
        description.SaveToFile(folder + "skin.ini");
    } catch (const zp::Exception& e) {
        return Fail(e.what());
    } catch (const std::filesystem::filesystem_error& e) {
        return Fail(e.what());
    }
    return 0;
}

} // namespace zpskin
