// The graphics core's pixel paths against their physical limit. Each iteration times the engine
// and a memcpy of the same destination bytes back to back, so both see the same machine state;
// the counters carry ratio = engine / memcpy and the goal bench/run compares with.
//
//   NinePartTiled / NinePartStretched  a 1920 x 1080 skin image from a 200 x 150 rectangle
//   MaskRegion                         the region of a 1920 x 1080 mask with ~260 000 runs
//   MorphStep                          one "mkdefault" step of two 1920 x 1080 effect bitmaps

#include "graphics/zpEffects.h"
#include "graphics/zpUtils.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <random>
#include <vector>

namespace {

using namespace zp;
using Clock = std::chrono::steady_clock;

constexpr int32_t kW = 1920, kH = 1080;

Bitmap Noise(int32_t w, int32_t h, PixelFormat format, uint32_t seed)
{
    Bitmap b(w, h, format);
    std::mt19937 rng(seed);
    for (uint8_t& byte : b.Bits())
        byte = uint8_t(rng());
    return b;
}

template<class Engine> void Compare(benchmark::State& state, size_t bytes, double goal, Engine&& engine)
{
    std::vector<uint8_t> from(bytes, 0x5A), to(bytes);
    double engineTotal = 0, copyTotal = 0;
    for (auto _ : state) {
        auto t0 = Clock::now();
        engine();
        auto t1 = Clock::now();
        std::memcpy(to.data(), from.data(), bytes);
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
        auto t2 = Clock::now();
        const double e = std::chrono::duration<double>(t1 - t0).count();
        engineTotal += e;
        copyTotal += std::chrono::duration<double>(t2 - t1).count();
        state.SetIterationTime(e);
    }
    state.counters["ratio"] = engineTotal / copyTotal;
    if (goal > 0)
        state.counters["goal"] = goal;
    state.counters["memcpy_us"] = copyTotal / double(state.iterations()) * 1e6;
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(bytes));
}

void NinePart(benchmark::State& state, bool stretch)
{
    // A 200 x 150 rectangle with 30-pixel corners and a 20-pixel frame, composed to full HD.
    const Bitmap picture = Noise(220, 170, PixelFormat::Bgr24, 1);
    const TRect R(10, 10, 210, 160), C(20, 20, 180, 130);
    const TPoint lt {30, 30}, rt {170, 30}, lb {30, 120}, rb {170, 120};
    int32_t w = kW, h = kH;
    TPoint qlt, qrt, qlb, qrb;
    TRect D;
    ComputeTargetGeometry(1, lt, rt, lb, rb, C, R.Width(), R.Height(), w, h, qlt, qrt, qlb, qrb, D);
    Bitmap target(kW, kH, PixelFormat::Bgr24);
    Compare(state, target.Bits().size(), 1.5, [&] {
        ComposeSkinImage(target, picture, R, lt, rt, lb, rb, C, qlt, qrt, qlb, qrb, D, w, h, true, stretch,
            stretch, stretch, stretch, stretch, stFull);
        benchmark::DoNotOptimize(target.Bits().data());
    });
}

void BM_NinePartTiled(benchmark::State& state) { NinePart(state, false); }
void BM_NinePartStretched(benchmark::State& state) { NinePart(state, true); }

void BM_MaskRegion(benchmark::State& state)
{
    // Runs of 1 to 8 black pixels separated by 1 to 8 white ones.
    Bitmap mask(kW, kH, PixelFormat::Bgr24);
    mask.Fill(clWhite);
    std::mt19937 rng(5);
    std::uniform_int_distribution<int32_t> len(1, 8);
    for (int32_t y = 0; y < kH; ++y)
        for (int32_t x = len(rng); x < kW;) {
            const int32_t n = len(rng);
            for (int32_t i = x; i < std::min(kW, x + n); ++i)
                mask.SetPixel(i, y, clBlack);
            x += n + len(rng);
        }
    size_t rects = 0;
    Compare(state, mask.Bits().size(), 0, [&] {
        std::optional<Region> region = CreateMaskRegion(mask);
        rects = region ? region->RectCount() : 0;
        benchmark::DoNotOptimize(rects);
    });
    state.counters["rects"] = double(rects);
}

void BM_MorphStep(benchmark::State& state)
{
    const TzpEffectBmp from(Noise(kW, kH, PixelFormat::Bgr24, 2)), to(Noise(kW, kH, PixelFormat::Bgr24, 3));
    TzpEffectBmp work = from;
    // The step costs the same whatever the pixels, so the work picture is not reset.
    Compare(state, from.Size(), 3.0, [&] {
        ApplyMorph(work, to, mkDefault, 0.4);
        benchmark::DoNotOptimize(work.Pixels().Bits().data());
    });
}

BENCHMARK(BM_NinePartTiled)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_NinePartStretched)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MaskRegion)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MorphStep)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
