// Presenting a 1280 x 800 window on the X display while it is resized. Two paths:
//   X11Present     one present of the whole window (copy into shared memory, XShmPutImage, and
//                  the server's round trip) against a memcpy of the same bytes; goal 3 x.
//   X11ResizeFrame a whole frame (resize, repaint, present) against the 1/60 s a frame may take
//                  at 60 frames per second; goal 1 x. Its fps counter gives the median frame rate.
// Needs a display: without one (or without the X11 backend in the build) each benchmark is
// skipped with a message.

#include "PairedRatio.h"

#include <benchmark/benchmark.h>

#ifdef ZP_HAVE_X11
#include "platform/backends/x11/X11Backend.h"
#include "platform/win/Windows.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <memory>
#include <vector>
#endif

namespace {

#ifdef ZP_HAVE_X11

using namespace zp;
using Clock = std::chrono::steady_clock;

constexpr int32_t kW = 1280, kH = 800;

struct Scene {
    std::unique_ptr<x11::X11Backend> backend;
    HWND hwnd = nullptr;
    int frame = 0;

    Scene()
    {
        backend = std::make_unique<x11::X11Backend>();
        WNDCLASS wc;
        wc.lpszClassName = "BenchPresent";
        wc.hbrBackground = RGB(40, 90, 160);
        wc.lpfnWndProc = DefWindowProc;
        RegisterClass(wc);
        hwnd = CreateWindowEx(0, "BenchPresent", "", WS_POPUP | WS_VISIBLE, 0, 0, kW, kH, nullptr);
        ProcessMessages();
        backend->Sync();
    }
    ~Scene()
    {
        ResetWindowSystem();
        backend.reset();
    }
    // Alternates between two sizes, so every frame resizes the window and its surface.
    void Resize()
    {
        ++frame;
        const int32_t d = (frame & 1) ? 16 : 0;
        SetWindowPos(hwnd, nullptr, 0, 0, kW - d, kH - d, SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOMOVE);
        ProcessMessages();
    }
};

bool SkipWithoutDisplay(benchmark::State& state)
{
    if (x11::X11Backend::DisplayAvailable())
        return false;
    state.SkipWithError("no X display answers: the X11 present benchmark is skipped");
    return true;
}

void BM_X11Present(benchmark::State& state)
{
    if (SkipWithoutDisplay(state))
        return;
    Scene scene;
    const size_t bytes = size_t(kW) * kH * 4;
    std::vector<uint8_t> from(bytes, 0x5A), to(bytes);
    PairedRatio times;
    for (auto _ : state) {
        state.PauseTiming();
        scene.Resize();
        state.ResumeTiming();
        const auto t0 = Clock::now();
        scene.backend->Sync(); // presents the damage and waits for the server
        const auto t1 = Clock::now();
        std::memcpy(to.data(), from.data(), bytes);
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
        const auto t2 = Clock::now();
        const double p = std::chrono::duration<double>(t1 - t0).count();
        times.Add(p, std::chrono::duration<double>(t2 - t1).count());
        state.SetIterationTime(p);
    }
    times.Report(state, 3.0, "memcpy_us");
    state.counters["shm"] = scene.backend->SharedMemoryInUse() ? 1 : 0;
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(bytes));
}
BENCHMARK(BM_X11Present)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_X11ResizeFrame(benchmark::State& state)
{
    if (SkipWithoutDisplay(state))
        return;
    Scene scene;
    // The limit is a constant, the 1/60 s a frame may take; pairing it still gives the median
    // frame and its spread.
    constexpr double kFrame = 1.0 / 60.0;
    PairedRatio frames;
    std::vector<double> times;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        scene.Resize();
        scene.backend->Sync();
        const double f = std::chrono::duration<double>(Clock::now() - t0).count();
        frames.Add(f, kFrame);
        times.push_back(f);
        state.SetIterationTime(f);
    }
    frames.Report(state, 1.0, "frame_limit_us");
    std::sort(times.begin(), times.end());
    if (!times.empty())
        state.counters["fps"] = 1.0 / times[times.size() / 2];
}
BENCHMARK(BM_X11ResizeFrame)->Iterations(60)->UseManualTime()->Unit(benchmark::kMillisecond);

#else

void BM_X11Present(benchmark::State& state) { state.SkipWithError("skipped: this build has no X11 backend"); }
BENCHMARK(BM_X11Present);

#endif

} // namespace

BENCHMARK_MAIN();
