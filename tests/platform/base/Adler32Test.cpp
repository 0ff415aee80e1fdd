// The vectorised Adler-32 against zlib's, over lengths around its block and chunk sizes.

#include "platform/base/Adler32.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>
#include <zlib.h>

namespace zp {
namespace {

TEST(Adler32, EqualsZlibForEveryLengthAndStart)
{
    std::mt19937 random(1);
    std::vector<uint8_t> data(40000);
    for (uint8_t& b : data)
        b = uint8_t(random());
    std::vector<uint8_t> ones(40000, 0xFF); // the largest sums
    for (const std::vector<uint8_t>* bytes : {&data, &ones})
        for (size_t length : {0, 1, 31, 32, 63, 64, 65, 100, 5551, 5552, 5553, 5568, 11104, 11137, 40000})
            for (uint32_t start : {1u, 0u, 0xFFF0FFF0u, 0x12345678u}) {
                const std::span<const uint8_t> part(bytes->data(), length);
                EXPECT_EQ(Adler32(start, part), uint32_t(adler32(start, part.data(), uInt(length))))
                    << "length " << length << ", start " << start;
            }
}

} // namespace
} // namespace zp
