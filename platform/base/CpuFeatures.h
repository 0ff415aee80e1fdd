#pragma once
// The processor features the fast pixel and checksum paths choose between, asked once.

namespace zp {

struct CpuFeatures {
    bool ssse3 = false;
    bool avx2 = false;
    bool avx512bw = false;
    bool avx512vnni = false;
};

// Computed on the first call (all false off x86-64 or without the compiler's feature test).
const CpuFeatures& GetCpuFeatures();

} // namespace zp
