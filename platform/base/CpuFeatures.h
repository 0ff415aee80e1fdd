#pragma once
// The processor features the fast pixel and checksum paths choose between, asked once.

namespace zp {

struct CpuFeatures {
    bool ssse3 = false;
    bool avx2 = false;
    bool avx512bw = false;
    bool avx512vnni = false;
};

// Computed on the first call (all false off x86-64 or without the compiler's feature test). The
// environment variable ZEPHRA_CPU_CAP caps them, so that the paths of older processors run on a
// newer one (the tests of the pixel paths run once per cap): "avx2" turns off the AVX-512
// features, "sse2" everything above SSE2.
const CpuFeatures& GetCpuFeatures();

} // namespace zp
