// Picture files and arguments shared by compose, region, effect, morph and blur.

#include "ImageFiles.h"

#include "platform/base/Bmp.h"
#include "platform/base/Exceptions.h"
#include "platform/base/Stream.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace zpskin {

using namespace zp;

namespace {

// The match ignores case only in s: "OUT.PNG" matches ".png", but an end with capitals never
// matches, so callers pass it in lower case.
bool EndsWithNoCase(const std::string& s, std::string_view end)
{
    if (s.size() < end.size())
        return false;
    // The size check above keeps this start point inside s. The comparison runs from s.size() -
    // end.size() to the end of s.
    return std::equal(end.begin(), end.end(), s.end() - std::ptrdiff_t(end.size()),
        [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
}

} // namespace

Bitmap ReadBmpFile(const std::string& path)
{
    const std::vector<uint8_t> bytes = ReadFileBytes(path);
    // The path goes along with the bytes so that ReadBmp can name the file in its errors.
    return Bitmap::FromBmpImage(ReadBmp(bytes, path));
}

void WriteImageFile(const Bitmap& bitmap, const std::string& path)
{
    if (EndsWithNoCase(path, ".png")) {
        // The copy leaves the caller's bitmap in its own format. Both outputs are first turned
        // into 24-bit BGR.
        Bitmap rgb = bitmap;
        if (rgb.Format() != PixelFormat::Bgr24)
            rgb.SetFormat(PixelFormat::Bgr24);
        SaveBitmapAsPng(rgb, path);
        return;
    }
    // A name ending in neither ".png" nor ".bmp" raises here, before any output file is opened.
    if (!EndsWithNoCase(path, ".bmp"))
        throw EConvertError(path + ": the output name must end in .bmp or .png");
    Bitmap rgb = bitmap;
    if (rgb.Format() != PixelFormat::Bgr24)
        rgb.SetFormat(PixelFormat::Bgr24);
    const std::vector<uint8_t> file = WriteBmp(rgb.ToBmpImage());
    TFileStream out(path, fmCreate);
    out.WriteBuffer(file);
}

Arguments Arguments::Parse(const std::vector<std::string>& args, const std::vector<std::string>& valueOptions,
    const std::vector<std::string>& flagOptions)
{
    auto known = [](const std::vector<std::string>& list, const std::string& a) {
        return std::find(list.begin(), list.end(), a) != list.end();
    };
    Arguments out;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // "-o" takes a value in every subcommand. The value is used up by ++i, so in "-o -x.bmp"
        // the name "-x.bmp" becomes the output and is not read as an option.
        if (a == "-o" || known(valueOptions, a)) {
            if (i + 1 >= args.size())
                throw EConvertError("option " + a + " needs a value");
            if (a == "-o")
                out.output = args[++i];
            else
                out.options.emplace_back(a, args[++i]);
        } else if (known(flagOptions, a)) {
            out.flags.push_back(a);
        } else if (a.size() > 1 && a[0] == '-' && !std::isdigit(static_cast<unsigned char>(a[1]))
            && a[1] != '.') {
            throw EConvertError("unknown option " + a);
        } else {
            out.positional.push_back(a);
        }
    }
    return out;
}

const std::string* Arguments::Option(const std::string& name) const
{
    const std::string* found = nullptr;
    // Returns null when the option never appeared. Each repeat is stored, so with "--seed 1 --seed
    // 2" the value is "2".
    for (const auto& [key, value] : options)
        if (key == name)
            found = &value; // the last one counts
    return found;
}

bool Arguments::Flag(const std::string& name) const
{
    return std::find(flags.begin(), flags.end(), name) != flags.end();
}

int32_t ParseInteger(const std::string& text, const std::string& what)
{
    int32_t value = 0;
    const char* end = text.data() + text.size();
    // from_chars accepts no leading '+' or space. An out-of-range value such as "3000000000" sets
    // ec. Trailing text such as "12x" leaves at before end, and both cases raise.
    const auto [at, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || at != end)
        throw EConvertError("'" + text + "' is not a valid " + what);
    return value;
}

double ParseNumber(const std::string& text, const std::string& what)
{
    double value = 0;
    const char* end = text.data() + text.size();
    const auto [at, ec] = std::from_chars(text.data(), end, value);
    // from_chars also parses "inf" and "nan", so isfinite is what turns these away.
    if (text.empty() || ec != std::errc() || at != end || !std::isfinite(value))
        throw EConvertError("'" + text + "' is not a valid " + what);
    return value;
}

} // namespace zpskin
