#pragma once
// The Adler-32 checksum of zlib streams, 32 bytes at a time where the processor allows: zlib's
// own sum goes byte by byte and costs about as much as the inflating it checks.

#include <cstdint>
#include <span>

namespace zp {

// Continues the checksum `adler` (1 to start) over data; the result equals zlib's adler32().
uint32_t Adler32(uint32_t adler, std::span<const uint8_t> data);

} // namespace zp
