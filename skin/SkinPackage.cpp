#include "skin/SkinPackage.h"

#include "platform/base/Adler32.h"
#include "platform/base/CodePage.h"
#include "platform/base/Paths.h"
#include "platform/base/Stream.h"
#include "platform/base/StringList.h"
#include "platform/base/Strings.h"
#include "platform/vcl/IniFile.h"
#include "skin/SkinDescription.h"

#include <zlib.h>

#include <algorithm>
#include <cstring>

namespace zp {

// --- zlib -----------------------------------------------------------------------------------------

TzpPackageBytes InflateSkinPackage(std::span<const uint8_t> zlib, const std::string& source, int64_t maxSize)
{
    TzpPackageBytes out;
    InflateSkinPackageInto(zlib, source, out, maxSize);
    return out;
}

void InflateSkinPackageInto(
    std::span<const uint8_t> zlib, const std::string& source, TzpPackageBytes& out, int64_t maxSize)
{
    auto damaged = [&](const std::string& why) {
        return EZDecompressionError(source + ": damaged compressed data (" + why + ")");
    };
    // The zlib wrapper is read here, as zlib reads it, and the deflate stream inside inflated
    // raw: the closing Adler-32 is then checked with a vectorised sum instead of zlib's.
    if (zlib.size() < 2)
        throw EZDecompressionError(source + ": the compressed data ends too early");
    const unsigned cmf = zlib[0], flg = zlib[1];
    if ((cmf * 256 + flg) % 31 != 0)
        throw damaged("incorrect header check");
    if ((cmf & 0x0F) != Z_DEFLATED)
        throw damaged("unknown compression method");
    if ((cmf >> 4) > 7)
        throw damaged("invalid window size");
    if (flg & 0x20)
        throw damaged("needs a preset dictionary");

    z_stream z {};
    if (inflateInit2(&z, -int(8 + (cmf >> 4))) != Z_OK) // the window the header declares
        throw EZDecompressionError(source + ": cannot start inflating");
    // The output grows geometrically and zlib writes straight into it; a package typically inflates
    // to many times its size (its pictures are stored uncompressed). A reused buffer starts at
    // its whole capacity.
    out.resize(
        std::min<size_t>(std::max({zlib.size() * 4, size_t(4096), out.capacity()}), size_t(maxSize) + 1));
    z.next_in = const_cast<Bytef*>(zlib.data() + 2);
    size_t inLeft = zlib.size() - 2;
    size_t produced = 0;
    // The checksum follows the output a step at a time, over bytes inflate has just written and
    // the cache still holds, instead of a second pass over the whole body at the end.
    constexpr size_t kCheckStep = size_t(64) << 10;
    uint32_t check = 1;
    int rc = Z_OK;
    for (;;) {
        if (produced == out.size()) {
            if (int64_t(out.size()) > maxSize) {
                inflateEnd(&z);
                throw EZDecompressionError(
                    source + ": inflates to more than " + std::to_string(maxSize >> 20) + " MB");
            }
            out.resize(std::min<size_t>(out.size() * 2, size_t(maxSize) + 1));
        }
        const uInt inChunk = uInt(std::min<size_t>(inLeft, 1u << 30));
        const uInt outChunk = uInt(std::min(out.size() - produced, kCheckStep));
        z.avail_in = inChunk;
        z.next_out = out.data() + produced;
        z.avail_out = outChunk;
        rc = inflate(&z, Z_NO_FLUSH);
        inLeft -= inChunk - z.avail_in;
        const size_t made = outChunk - z.avail_out;
        check = Adler32(check, std::span<const uint8_t>(out.data() + produced, made));
        produced += made;
        if (rc == Z_STREAM_END)
            break;
        // No progress although there is room for output: the input ran out before the stream's end.
        if (rc == Z_BUF_ERROR && z.avail_out != 0) {
            inflateEnd(&z);
            throw EZDecompressionError(source + ": the compressed data ends too early");
        }
        if (rc != Z_OK && rc != Z_BUF_ERROR) {
            std::string why = z.msg ? z.msg : "error " + std::to_string(rc);
            inflateEnd(&z);
            throw EZDecompressionError(source + ": damaged compressed data (" + why + ")");
        }
    }
    // What the raw stream did not take is the Adler-32 of the inflated bytes, big-endian.
    const Bytef* trailer = z.next_in;
    inflateEnd(&z);
    if (int64_t(produced) > maxSize)
        throw EZDecompressionError(
            source + ": inflates to more than " + std::to_string(maxSize >> 20) + " MB");
    if (inLeft < 4)
        throw EZDecompressionError(source + ": the compressed data ends too early");
    const uint32_t stored = (uint32_t(trailer[0]) << 24) | (uint32_t(trailer[1]) << 16)
        | (uint32_t(trailer[2]) << 8) | uint32_t(trailer[3]);
    if (check != stored)
        throw damaged("incorrect data check");
    out.resize(produced);
}

std::vector<uint8_t> DeflateSkinPackage(std::span<const uint8_t> body)
{
    uLongf size = compressBound(uLong(body.size()));
    std::vector<uint8_t> out(size);
    if (compress2(out.data(), &size, body.data(), uLong(body.size()), Z_BEST_COMPRESSION) != Z_OK)
        throw EZCompressionError("skin package: compression failed");
    out.resize(size);
    return out;
}

// --- body -----------------------------------------------------------------------------------------

namespace {

// Smallest BMP file: the file header and the information header.
constexpr int64_t kMinBmpSize = 14 + 40;

std::optional<BmpImage> ReadFlaggedPicture(TStream& stream, const std::string& name)
{
    if (stream.ReadByte() != 0)
        return std::nullopt;
    return ReadBmp(stream, name);
}

void WriteFlaggedPicture(TMemoryStream& out, const std::optional<BmpImage>& picture)
{
    out.WriteByte(picture ? 0 : 1);
    if (picture)
        WriteBmp(*picture, out);
}

} // namespace

TzpSkinPackageBody ReadSkinPackageBody(std::span<const uint8_t> bytes, const std::string& source)
{
    TSpanStream stream(bytes);
    TzpSkinPackageBody body;
    try {
        body.version = stream.ReadInt32();
        if (body.version > kSkinBodyVersion)
            throw EReadError(
                source + ": skin body version " + std::to_string(body.version) + " is not supported");
        body.picture = ReadFlaggedPicture(stream, source + " (picture)");
        body.inactivePicture = ReadFlaggedPicture(stream, source + " (inactive picture)");
        body.maskPicture = ReadFlaggedPicture(stream, source + " (mask)");
        if (body.version == 2) {
            // Version 2 bodies carry two pictures no reader uses.
            ReadFlaggedPicture(stream, source + " (extra picture)");
            ReadFlaggedPicture(stream, source + " (extra picture)");
        }
        const int32_t count = stream.ReadInt32();
        if (count > 0 && count > stream.Remaining() / kMinBmpSize)
            throw EReadError(source + ": " + std::to_string(count) + " active pictures cannot fit in the "
                + std::to_string(stream.Remaining()) + " bytes left");
        for (int32_t i = 0; i < count; ++i)
            body.activePictures.push_back(
                ReadBmp(stream, source + " (active picture " + std::to_string(i) + ")"));
    } catch (const EReadError& e) {
        // The stream's own "Stream read error" says nothing about where; name the package.
        if (std::string(e.what()).rfind(source, 0) == 0)
            throw;
        throw EReadError(source + ": the skin body ends too early");
    }
    const int64_t rest = stream.Remaining();
    body.description.assign(reinterpret_cast<const char*>(bytes.data()) + stream.Position(), size_t(rest));
    return body;
}

std::vector<uint8_t> WriteSkinPackageBody(const TzpSkinPackageBody& body)
{
    TMemoryStream out;
    out.WriteInt32(kSkinBodyVersion);
    WriteFlaggedPicture(out, body.picture);
    WriteFlaggedPicture(out, body.inactivePicture);
    WriteFlaggedPicture(out, body.maskPicture);
    out.WriteInt32(int32_t(body.activePictures.size()));
    for (const BmpImage& picture : body.activePictures)
        WriteBmp(picture, out);
    out.WriteBuffer(body.description.data(), int64_t(body.description.size()));
    return out.TakeData();
}

// --- stored form ----------------------------------------------------------------------------------

std::vector<uint8_t> ReadStoredSkinPackage(TStream& source, const std::string& sourceName)
{
    source.SetPosition(0);
    int32_t version = 0;
    if (source.Read(&version, 4) != 4)
        throw EReadError(sourceName + ": the skin package header is incomplete");
    if (version > kSkinPackageVersion)
        return {}; // a newer format: no package, and no error
    int32_t length = 0;
    if (source.Read(&length, 4) != 4)
        throw EReadError(sourceName + ": the skin package header is incomplete");
    if (length < 0 || length > source.Remaining())
        throw EReadError(sourceName + ": the skin package claims " + std::to_string(length) + " bytes but "
            + std::to_string(source.Remaining()) + " follow");
    return source.ReadBytes(length);
}

void WriteStoredSkinPackage(TStream& target, std::span<const uint8_t> zlib)
{
    target.WriteInt32(kSkinPackageVersion);
    target.WriteInt32(int32_t(zlib.size()));
    target.WriteBuffer(zlib);
}

// --- packer ---------------------------------------------------------------------------------------

std::optional<std::vector<uint8_t>> PackSkinDescriptionFile(const std::string& path)
{
    TStringList lines;
    lines.LoadFromFile(path);
    TMemIniFile ini(path);
    ini.SetStrings(lines);
    if (!IsSkinDescription(ini))
        return std::nullopt;

    const std::string folder = ExtractFilePath(path);
    auto load = [&](const std::string& name) {
        const std::string file = folder + name;
        std::vector<uint8_t> bytes = ReadFileBytes(file);
        return ReadBmp(bytes, file);
    };
    TzpSkinPackageBody body;
    for (auto [key, slot] : {std::pair {"picture", &body.picture},
             std::pair {"inactivepicture", &body.inactivePicture}, std::pair {"mask", &body.maskPicture}}) {
        const std::string name = ini.ReadString("PICTURES", key, "");
        if (!name.empty())
            *slot = load(name);
    }
    for (const std::string& name : ReadSkinNameList(ini, "PICTURES", "activepictures"))
        body.activePictures.push_back(load(name));

    // The description travels in the 8-bit code page; a file already in it passes unchanged.
    std::string text;
    for (int i = 0; i < lines.Count(); ++i) {
        text += IsValidUtf8(lines[i]) ? Utf8ToAnsi(lines[i]) : lines[i];
        text += "\r\n";
    }
    body.description = std::move(text);
    return DeflateSkinPackage(WriteSkinPackageBody(body));
}

} // namespace zp
