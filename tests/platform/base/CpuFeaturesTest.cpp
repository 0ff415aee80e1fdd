// The processor features agree with what the kernel reports for the same processor.

#include "platform/base/CpuFeatures.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

namespace zp::test {
namespace {

TEST(CpuFeaturesTest, AgreeWithTheKernelsFlags)
{
#if !defined(__x86_64__)
    GTEST_SKIP() << "x86-64 only";
#endif
    if (std::getenv("ZEPHRA_CPU_CAP"))
        GTEST_SKIP() << "features capped";
    std::ifstream in("/proc/cpuinfo");
    std::string line;
    while (std::getline(in, line) && line.rfind("flags", 0) != 0) { }
    if (line.empty())
        GTEST_SKIP() << "no /proc/cpuinfo flags";
    std::istringstream words(line.substr(line.find(':') + 1));
    bool ssse3 = false, avx2 = false, avx512bw = false, avx512vnni = false;
    for (std::string w; words >> w;) {
        ssse3 |= w == "ssse3";
        avx2 |= w == "avx2";
        avx512bw |= w == "avx512bw";
        avx512vnni |= w == "avx512_vnni";
    }
    const CpuFeatures& f = GetCpuFeatures();
    EXPECT_EQ(f.ssse3, ssse3);
    EXPECT_EQ(f.avx2, avx2);
    EXPECT_EQ(f.avx512bw, avx512bw);
    EXPECT_EQ(f.avx512vnni, avx512vnni);
    EXPECT_EQ(&f, &GetCpuFeatures()); // asked once
}

// The runs with capped features take the paths of the older processors.
TEST(CpuFeaturesTest, CapTurnsOffWhatIsAboveIt)
{
    const char* cap = std::getenv("ZEPHRA_CPU_CAP");
    if (!cap)
        GTEST_SKIP() << "not capped";
    const CpuFeatures& f = GetCpuFeatures();
    EXPECT_FALSE(f.avx512bw || f.avx512vnni);
    if (std::strcmp(cap, "sse2") == 0) {
        EXPECT_FALSE(f.ssse3 || f.avx2);
    }
}

} // namespace
} // namespace zp::test
