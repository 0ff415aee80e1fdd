#pragma once
// The skin package: all pictures of a skin and its description text in one zlib stream.
//
//   stored form   Int32 version (3; readers take up to 3), Int32 length L, L bytes of zlib stream
//   body          Int32 body version (3; version 2 carries two extra pictures after the mask)
//                 three flagged pictures (flag byte 0 + BMP file, or non-zero flag and nothing):
//                 main, inactive, mask; Int32 N; N BMP files back to back; then the description
//                 text (8-bit, Windows-1252) up to the end
//
// Everything here reads outside input: lengths and counts are checked against what is left, the
// inflated size is bounded, and a problem raises an exception naming the source.

#include "platform/base/Bmp.h"
#include "platform/base/Exceptions.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace zp {

class TStream;

// The compression library refused to compress or to inflate (damaged or truncated stream).
class EZCompressionError : public Exception {
    using Exception::Exception;
};
class EZDecompressionError : public Exception {
    using Exception::Exception;
};

// Bytes whose growth leaves new memory uninitialised: inflate overwrites every byte it keeps, and
// zeroing a large body first would cost a sizeable part of a load.
template<class T> struct TzpUninitializedAllocator : std::allocator<T> {
    template<class U> struct rebind {
        using other = TzpUninitializedAllocator<U>;
    };
    TzpUninitializedAllocator() = default;
    template<class U> TzpUninitializedAllocator(const TzpUninitializedAllocator<U>&) noexcept { }
    template<class U> void construct(U* p) noexcept { ::new (static_cast<void*>(p)) U; }
    template<class U, class... Args> void construct(U* p, Args&&... args)
    {
        ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
    }
};
using TzpPackageBytes = std::vector<uint8_t, TzpUninitializedAllocator<uint8_t>>;

constexpr int32_t kSkinPackageVersion = 3;
constexpr int32_t kSkinBodyVersion = 3;
// No sane skin inflates to more than this; a stream that does is refused before memory runs out.
constexpr int64_t kMaxSkinBodySize = int64_t(64) << 20;

// Inflates a whole zlib stream; raises EZDecompressionError "<source>: ..." when it is damaged,
// truncated or inflates past maxSize.
TzpPackageBytes InflateSkinPackage(
    std::span<const uint8_t> zlib, const std::string& source, int64_t maxSize = kMaxSkinBodySize);
// The same into out, whose memory is reused: a skin change inflates into the buffer of the
// previous one instead of faulting in and regrowing a fresh one (out keeps its capacity).
void InflateSkinPackageInto(std::span<const uint8_t> zlib, const std::string& source, TzpPackageBytes& out,
    int64_t maxSize = kMaxSkinBodySize);
// Compresses at the best level (the stream begins 78 DA).
std::vector<uint8_t> DeflateSkinPackage(std::span<const uint8_t> body);

struct TzpSkinPackageBody {
    int32_t version = kSkinBodyVersion;
    std::optional<BmpImage> picture, inactivePicture, maskPicture;
    std::vector<BmpImage> activePictures;
    // The description text as stored: 8-bit, in the Windows-1252 code page.
    std::string description;
};

// Reads a whole body; raises EReadError for a body version above 3 or a picture count that cannot
// fit, EInvalidGraphic for a damaged picture.
TzpSkinPackageBody ReadSkinPackageBody(std::span<const uint8_t> body, const std::string& source);
// Writes a version 3 body (absent pictures as flag 1).
std::vector<uint8_t> WriteSkinPackageBody(const TzpSkinPackageBody& body);

// The stored form (a ".skn" file, the "Skin" property): header and zlib stream. Reading returns
// an empty stream for a header version above 3; a length beyond what is left raises EReadError.
std::vector<uint8_t> ReadStoredSkinPackage(TStream& source, const std::string& sourceName);
void WriteStoredSkinPackage(TStream& target, std::span<const uint8_t> zlib);

// The packer: reads a description file and the BMP files it names (beside it) into a body and
// compresses it. Returns nothing when the file lacks one of the five required sections; raises
// the file or picture error otherwise.
std::optional<std::vector<uint8_t>> PackSkinDescriptionFile(const std::string& path);

} // namespace zp
