// The gdi layer's pixel paths against their physical limit. Each iteration times the engine and a
// memcpy of the same destination bytes (1920 x 1080 x 4) back to back, so both see the same
// machine state; the counters carry the median pair ratio engine / memcpy, its spread and the goal
// bench/run compares with (PairedRatio.h).

#include "platform/gdi/DC.h"

#include "PairedRatio.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <random>
#include <vector>

namespace {

using namespace zp;
using Clock = ThreadCpuClock;

constexpr int32_t kW = 1920, kH = 1080;

Bitmap Filled(int32_t w, int32_t h, uint32_t seed)
{
    Bitmap b(w, h, PixelFormat::Bgra32);
    std::mt19937 rng(seed);
    for (uint8_t& byte : b.Bits())
        byte = uint8_t(rng());
    return b;
}

// Runs engine() and the memcpy baseline alternately; reports the engine's time as the iteration
// time and the median of the pair ratios (PairedRatio.h).
template<class Engine> void Compare(benchmark::State& state, double goal, Engine&& engine)
{
    const size_t bytes = size_t(kW) * kH * 4;
    std::vector<uint8_t> from(bytes, 0x5A), to(bytes);
    PairedRatio times;
    for (auto _ : state) {
        auto t0 = Clock::now();
        engine();
        auto t1 = Clock::now();
        std::memcpy(to.data(), from.data(), bytes);
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
        auto t2 = Clock::now();
        const double e = std::chrono::duration<double>(t1 - t0).count();
        times.Add(e, std::chrono::duration<double>(t2 - t1).count());
        state.SetIterationTime(e);
    }
    times.Report(state, goal, "memcpy_us");
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(bytes));
}

void BM_BlockCopy(benchmark::State& state)
{
    Bitmap source = Filled(kW, kH, 1), target(kW, kH, PixelFormat::Bgra32);
    DC src(&source), dc(&target);
    Compare(state, 1.2, [&] { dc.BitBlt({0, 0, kW, kH}, src, {0, 0}); });
}

void BM_Stretch(benchmark::State& state)
{
    Bitmap source = Filled(200, 200, 2), target(kW, kH, PixelFormat::Bgra32);
    DC src(&source), dc(&target);
    Compare(state, 2.0, [&] { dc.StretchBlt({0, 0, kW, kH}, src, {0, 0, 200, 200}); });
}

void BM_Tiling(benchmark::State& state)
{
    Bitmap tile = Filled(10, 10, 3), target(kW, kH, PixelFormat::Bgra32);
    DC src(&tile), dc(&target);
    Compare(state, 1.2, [&] {
        for (int32_t y = 0; y < kH; y += 10)
            for (int32_t x = 0; x < kW; x += 10)
                dc.BitBlt(TRect::FromSize(x, y, 10, 10), src, {0, 0});
    });
}

void BM_RegionFrom10000Rects(benchmark::State& state)
{
    std::mt19937 rng(4);
    std::uniform_int_distribution<int32_t> pos(0, 1900), size(1, 40);
    std::vector<TRect> rects;
    for (int i = 0; i < 10000; ++i)
        rects.push_back(TRect::FromSize(pos(rng), pos(rng) / 2, size(rng), size(rng)));
    size_t count = 0;
    for (auto _ : state) {
        Region r = Region::FromRects(rects);
        count = r.RectCount();
        benchmark::DoNotOptimize(count);
    }
    state.counters["bands_rects"] = double(count);
}

BENCHMARK(BM_BlockCopy)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Stretch)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Tiling)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RegionFrom10000Rects)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
