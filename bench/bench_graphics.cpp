// The graphics core's pixel paths against their physical limit. Each iteration times the engine
// and its limit back to back, so both see the same machine state; the counters carry the median
// pair ratio engine / limit, its spread and the goal bench/run compares with (PairedRatio.h).
//
//   FormFrame           a 1920 x 1080 form frame from a 200 x 150 rectangle: tiled edges,
//                       stretched centre                        limit: memcpy of the target   1.5
//   SthorzCentre        the same with an "sthorz" centre (a column stretched to the client
//                       height, repeated across)                memcpy of the target          1.5
//   MaskRegionData      BuildMaskRegionData of a 1920 x 1080 24-bit mask: dense:0 a window
//                       shape (rounded corners, notched top edge), dense:1 random runs of 1 to 8
//                       pixels (~230 000 rectangles, the worst case)
//                                                               one pass over the mask bytes  3
//   MaskRegion          CreateMaskRegion of the same masks (the pixman region)
//                                                               one pass over the mask bytes  3
//   Morph/<kind>        one step of each morph kind on 1920 x 1080 pictures at progress 0.4
//                                                               memcpy of the picture         2
//   AlphaDrawBitmap     a 1920 x 1080 TzpBitmap with per-pixel alpha drawn onto another
//                       TzpBitmap's canvas                      memcpy of the target          2
//   AlphaDrawDC         the same onto a device context of a plain 32-bit bitmap               2
//   Blur                the radius-3 blur of a 1920 x 1080 TzpBitmap
//                                                               memcpy of the bitmap          6
//
// "One pass over the mask bytes" ORs every byte of the mask into an accumulator, 16 bytes at a
// time: the least any scan that must look at each pixel's three bytes can do.

#include "graphics/zpEffects.h"
#include "graphics/zpUtils.h"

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

Bitmap Noise(int32_t w, int32_t h, PixelFormat format, uint32_t seed)
{
    Bitmap b(w, h, format);
    std::mt19937 rng(seed);
    for (uint8_t& byte : b.Bits())
        byte = uint8_t(rng());
    return b;
}

// Runs engine() and limit() alternately; the engine's time is the iteration time.
template<class Engine, class Limit>
void CompareWith(benchmark::State& state, size_t bytes, double goal, Engine&& engine, Limit&& limit)
{
    PairedRatio times;
    for (auto _ : state) {
        auto t0 = Clock::now();
        engine();
        benchmark::ClobberMemory();
        auto t1 = Clock::now();
        limit();
        benchmark::ClobberMemory();
        auto t2 = Clock::now();
        const double e = std::chrono::duration<double>(t1 - t0).count();
        times.Add(e, std::chrono::duration<double>(t2 - t1).count());
        state.SetIterationTime(e);
    }
    times.Report(state, goal);
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(bytes));
}

// The limit is a memcpy of `bytes` bytes.
template<class Engine> void Compare(benchmark::State& state, size_t bytes, double goal, Engine&& engine)
{
    std::vector<uint8_t> from(bytes, 0x5A), to(bytes, 0);
    CompareWith(state, bytes, goal, engine, [&] {
        std::memcpy(to.data(), from.data(), bytes);
        benchmark::DoNotOptimize(to.data());
    });
}

// ---- composition ------------------------------------------------------------------------------

void Frame(benchmark::State& state, int stretchType)
{
    // A 200 x 150 rectangle with 30-pixel corners and a 20-pixel frame, composed to full HD with
    // tiled edges and a stretched centre.
    const Bitmap picture = Noise(220, 170, PixelFormat::Bgr24, 1);
    const TRect R(10, 10, 210, 160), C(20, 20, 180, 130);
    const TPoint lt {30, 30}, rt {170, 30}, lb {30, 120}, rb {170, 120};
    int32_t w = kW, h = kH;
    TPoint qlt, qrt, qlb, qrb;
    TRect D;
    ComputeTargetGeometry(1, lt, rt, lb, rb, C, R.Width(), R.Height(), w, h, qlt, qrt, qlb, qrb, D);
    Bitmap target(kW, kH, PixelFormat::Bgr24);
    Compare(state, target.Bits().size(), 1.5, [&] {
        ComposeSkinImage(target, picture, R, lt, rt, lb, rb, C, qlt, qrt, qlb, qrb, D, w, h, true, false,
            false, false, false, true, stretchType);
        benchmark::DoNotOptimize(target.Bits().data());
    });
}

void BM_FormFrame(benchmark::State& state) { Frame(state, stFull); }
void BM_SthorzCentre(benchmark::State& state) { Frame(state, stHorz); }

// ---- mask regions -----------------------------------------------------------------------------

// Runs of 1 to 8 black pixels separated by 1 to 8 white ones: about 230 000 runs.
Bitmap RunMask()
{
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
    return mask;
}

// A window shape: black inside, rounded corners of radius 60 and a jagged top edge (notches of
// 8 pixels every 24 in the first 12 rows) left white, as a skin's form mask looks.
Bitmap ShapeMask()
{
    Bitmap mask(kW, kH, PixelFormat::Bgr24);
    mask.Fill(clBlack);
    constexpr int32_t r = 60;
    for (int32_t y = 0; y < kH; ++y)
        for (int32_t x = 0; x < kW; ++x) {
            const int32_t cx = x < r ? r - x : x >= kW - r ? x - (kW - r - 1) : 0;
            const int32_t cy = y < r ? r - y : y >= kH - r ? y - (kH - r - 1) : 0;
            const bool corner = cx * cx + cy * cy > r * r;
            const bool notch = y < 12 && x % 24 < 8;
            if (corner || notch)
                mask.SetPixel(x, y, clWhite);
        }
    return mask;
}

// One pass over every byte of the mask, 16 bytes at a time.
uint64_t TouchEveryByte(const Bitmap& mask)
{
    const uint8_t* p = mask.Bits().data();
    const size_t n = mask.Bits().size();
    uint64_t acc[2] = {0, 0};
    size_t i = 0;
    for (; i + 16 <= n; i += 16) {
        uint64_t v[2];
        std::memcpy(v, p + i, 16);
        acc[0] |= v[0];
        acc[1] |= v[1];
    }
    for (; i < n; ++i)
        acc[0] |= p[i];
    return acc[0] | acc[1];
}

template<class Engine> void CompareWithScan(benchmark::State& state, const Bitmap& mask, Engine&& engine)
{
    // The goal holds for masks shaped like windows; the dense random mask is a worst case whose
    // output is most of the mask's size again, reported for its ratio alone.
    const double goal = state.range(0) ? 0.0 : 3.0;
    CompareWith(
        state, mask.Bits().size(), goal, engine, [&] { benchmark::DoNotOptimize(TouchEveryByte(mask)); });
}

void BM_MaskRegionData(benchmark::State& state)
{
    const Bitmap mask = state.range(0) ? RunMask() : ShapeMask();
    size_t bytes = 0;
    CompareWithScan(state, mask, [&] {
        bytes = BuildMaskRegionData(mask, 0, 0).size();
        benchmark::DoNotOptimize(bytes);
    });
    state.counters["rects"] = double((bytes - 32) / 16);
}

void BM_MaskRegion(benchmark::State& state)
{
    const Bitmap mask = state.range(0) ? RunMask() : ShapeMask();
    size_t rects = 0;
    CompareWithScan(state, mask, [&] {
        std::optional<Region> region = CreateMaskRegion(mask);
        rects = region ? region->RectCount() : 0;
        benchmark::DoNotOptimize(rects);
    });
    state.counters["rects"] = double(rects);
}

// ---- morphs -----------------------------------------------------------------------------------

void BM_Morph(benchmark::State& state)
{
    const int kind = int(state.range(0));
    const TzpEffectBmp from(Noise(kW, kH, PixelFormat::Bgr24, 2)), to(Noise(kW, kH, PixelFormat::Bgr24, 3));
    TzpEffectBmp work = from;
    // The work picture is not reset: it drifts toward the target, and every mix costs the same
    // whatever the pixels.
    Compare(state, from.Size(), 2.0, [&] {
        ApplyMorph(work, to, kind, 0.4);
        benchmark::DoNotOptimize(work.Pixels().Bits().data());
    });
}

// ---- TzpBitmap --------------------------------------------------------------------------------

void BM_AlphaDrawBitmap(benchmark::State& state)
{
    TzpBitmap source(kW, kH), target(kW, kH);
    source.Pixels() = Noise(kW, kH, PixelFormat::Bgra32, 4);
    target.Pixels() = Noise(kW, kH, PixelFormat::Bgra32, 5);
    source.SetAlphaBlend(true);
    Compare(state, target.Pixels().Bits().size(), 2.0, [&] {
        source.Draw(target.Canvas(), 0, 0);
        benchmark::DoNotOptimize(target.Pixels().Bits().data());
    });
}

void BM_AlphaDrawDC(benchmark::State& state)
{
    TzpBitmap source(kW, kH);
    source.Pixels() = Noise(kW, kH, PixelFormat::Bgra32, 4);
    source.SetAlphaBlend(true);
    Bitmap target = Noise(kW, kH, PixelFormat::Bgra32, 5);
    DC dc(&target);
    Compare(state, target.Bits().size(), 2.0, [&] {
        source.Draw(dc, 0, 0);
        benchmark::DoNotOptimize(target.Bits().data());
    });
}

void BM_Blur(benchmark::State& state)
{
    TzpBitmap bitmap(kW, kH);
    const Bitmap picture = Noise(kW, kH, PixelFormat::Bgra32, 6);
    bitmap.Pixels() = picture;
    // The blur costs the same whatever the pixels, so the picture is not reset.
    Compare(state, bitmap.Pixels().Bits().size(), 6.0, [&] {
        bitmap.Blur(3);
        benchmark::DoNotOptimize(bitmap.Pixels().Bits().data());
    });
}

BENCHMARK(BM_FormFrame)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SthorzCentre)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MaskRegionData)
    ->ArgName("dense")
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MaskRegion)->ArgName("dense")->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Morph)
    ->ArgName("kind")
    ->DenseRange(mkDefault, mkPush)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AlphaDrawBitmap)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AlphaDrawDC)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Blur)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
