/*
 * Detects processor features once and keeps them in a function-local static, which C++ initialises
 * exactly once even under concurrent first calls. The environment cap only clears flags and never
 * sets them.
 */
#include "platform/base/CpuFeatures.h"

#include <cstdlib>
#include <cstring>

namespace zp {

namespace {

CpuFeatures Detect()
{
    CpuFeatures f;
#if defined(__x86_64__) && defined(__GNUC__)
    __builtin_cpu_init();
    f.ssse3 = __builtin_cpu_supports("ssse3");
    f.avx2 = __builtin_cpu_supports("avx2");
    f.avx512bw = __builtin_cpu_supports("avx512bw");
    f.avx512vnni = __builtin_cpu_supports("avx512vnni");
#endif
    if (const char* cap = std::getenv("ZEPHRA_CPU_CAP")) {
        const bool sse2 = std::strcmp(cap, "sse2") == 0;
        if (sse2 || std::strcmp(cap, "avx2") == 0)
            f.avx512bw = f.avx512vnni = false;
        if (sse2)
            f.ssse3 = f.avx2 = false;
    }
    return f;
}

} // namespace

const CpuFeatures& GetCpuFeatures()
{
    static const CpuFeatures features = Detect();
    return features;
}

} // namespace zp
