#include "platform/base/Adler32.h"

#include "platform/base/CpuFeatures.h"

#include <algorithm>

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#endif

namespace zp {

namespace {

constexpr uint32_t kBase = 65521;
// The most bytes after which the sums, reduced before, still fit 32 bits (zlib's NMAX).
constexpr size_t kChunk = 5552;

#if defined(__x86_64__) && defined(__GNUC__)
__attribute__((target("avx2"))) uint64_t Sum8(__m256i v)
{
    alignas(32) uint32_t lanes[8];
    _mm256_store_si256(reinterpret_cast<__m256i*>(lanes), v);
    uint64_t sum = 0;
    for (uint32_t lane : lanes)
        sum += lane;
    return sum;
}

// Whole blocks of 32 bytes. Over a chunk of K blocks (L = 32 K bytes) the sums grow by
//   a' = a + sum of the bytes
//   b' = b + L a + sum over bytes j of (L - j) byte_j,
// and byte j = 32 k + i of block k weighs 32 (K - 1 - k) + (32 - i): the second term comes from
// one multiply-add against the weights 32..1 per block, the first from the running block sums.
__attribute__((target("avx2"))) void BlocksAvx2(uint32_t& a, uint32_t& b, const uint8_t*& p, size_t& n)
{
    const __m256i weights = _mm256_setr_epi8(32, 31, 30, 29, 28, 27, 26, 25, 24, 23, 22, 21, 20, 19, 18, 17,
        16, 15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1);
    const __m256i ones = _mm256_set1_epi16(1);
    const __m256i zero = _mm256_setzero_si256();
    while (n >= 32) {
        const size_t blocks = std::min(n, kChunk) / 32;
        __m256i sums = zero, earlier = zero, weighted = zero;
        for (size_t k = 0; k < blocks; ++k, p += 32) {
            const __m256i v = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
            earlier = _mm256_add_epi32(earlier, sums);
            sums = _mm256_add_epi32(sums, _mm256_sad_epu8(v, zero));
            weighted = _mm256_add_epi32(weighted, _mm256_madd_epi16(_mm256_maddubs_epi16(v, weights), ones));
        }
        n -= blocks * 32;
        const uint64_t length = blocks * 32;
        const uint64_t b2 = uint64_t(b) + length * a + 32 * Sum8(earlier) + Sum8(weighted);
        a = uint32_t((uint64_t(a) + Sum8(sums)) % kBase);
        b = uint32_t(b2 % kBase);
    }
}
#endif

} // namespace

uint32_t Adler32(uint32_t adler, std::span<const uint8_t> data)
{
    uint32_t a = adler & 0xFFFF, b = adler >> 16;
    const uint8_t* p = data.data();
    size_t n = data.size();
#if defined(__x86_64__) && defined(__GNUC__)
    if (n >= 64 && GetCpuFeatures().avx2)
        BlocksAvx2(a, b, p, n);
#endif
    while (n > 0) {
        const size_t chunk = std::min(n, kChunk);
        for (size_t i = 0; i < chunk; ++i) {
            a += p[i];
            b += a;
        }
        a %= kBase;
        b %= kBase;
        p += chunk;
        n -= chunk;
    }
    return (b << 16) | a;
}

} // namespace zp
