// The skinned form's frame paths against their physical limit: a memcpy of the window's bytes
// (1280 x 800 x 4), timed back to back with the engine in every iteration; the counters carry
// the median pair ratio engine / limit, its spread and the goal bench/run compares with
// (PairedRatio.h).
//
//   FramePaint    the whole frame of a 1280 x 800 form with the obsidian sample skin, composed
//                 and put on the window (active, and inactive through the grey effect)      2
//   ResizeStep    the component's part of one step of a live resize by one pixel (what it
//                 does at WM_SIZING): the frame geometry and button layout, the window region
//                 from the mask bands and the frame paint                                   4
//   ResizeStepWithWindow   the same step through the window system (SetBounds, then every
//                 message it causes: the surface resize, WM_SIZE, the client background that
//                 obsidian's "stretcheffect" repaints, the frame); time only, no goal
//   SkinSwitch    a skin change with ten open 640 x 480 forms sharing one skin data: the package
//                 is read, every form re-skins (geometry, region, caption objects, layered
//                 border) and repaints; against a bare inflate of the same package           3

#include "form/ZephraForm.h"
#include "form/frame/FramePainter.h"
#include "platform/backends/headless/HeadlessScreen.h"
#include "platform/vcl/Forms.h"
#include "platform/win/MessageQueue.h"
#include "skin/zpSkinData.h"

#include "PairedRatio.h"

#include <benchmark/benchmark.h>
#include <zlib.h>

#include <chrono>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace zp;
using Clock = std::chrono::steady_clock;

constexpr int kW = 1280, kH = 800;
constexpr size_t kWindowBytes = size_t(kW) * kH * 4;

// Runs engine() and a memcpy of the window's bytes alternately; the engine's time is the
// iteration time.
template<class Engine> void CompareWithMemcpy(benchmark::State& state, double goal, Engine&& engine)
{
    std::vector<uint8_t> from(kWindowBytes, 0x5A), to(kWindowBytes, 0);
    PairedRatio times;
    for (auto _ : state) {
        auto t0 = Clock::now();
        engine();
        benchmark::ClobberMemory();
        auto t1 = Clock::now();
        std::memcpy(to.data(), from.data(), kWindowBytes);
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
        auto t2 = Clock::now();
        const double e = std::chrono::duration<double>(t1 - t0).count();
        times.Add(e, std::chrono::duration<double>(t2 - t1).count());
        state.SetIterationTime(e);
    }
    times.Report(state, goal);
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(kWindowBytes));
}

// A shown 1280 x 800 form on the headless screen with the obsidian sample skin.
struct SkinnedForm {
    headless::HeadlessScreen screen;
    TForm* form = nullptr;
    TzpZephraForm* zf = nullptr;

    SkinnedForm()
    {
        form = Application->CreateForm<TForm>();
        form->SetBounds(0, 0, kW, kH);
        zf = new TzpZephraForm(form);
        auto* skin = new TzpSkinData(form);
        skin->SetShowLayeredBorders(false);
        TzpCompressedStoredSkin stored(nullptr);
        stored.LoadFromCompressedFile(std::string(ZP_SKINS_DIR) + "/obsidian.skn");
        skin->LoadFromStoredSkin(stored);
        zf->SetSkinData(skin);
        form->Show();
        ProcessMessages();
    }
    ~SkinnedForm() { Application->Reset(); }
};

void BM_FramePaint(benchmark::State& state)
{
    SkinnedForm f;
    f.zf->PreviewMode = state.range(0) == 0; // the preview is always drawn active
    f.zf->FormActive = state.range(0) == 0;
    if (state.range(0) == 1 && IsDrawnActive(*f.zf)) {
        TForm* other = Application->CreateForm<TForm>();
        other->SetBounds(0, 0, 100, 100);
        other->Show();
        ProcessMessages();
    }
    if (IsDrawnActive(*f.zf) != (state.range(0) == 0)) {
        state.SkipWithError("the form is not in the wanted activation state");
        return;
    }
    // Composed anew every time: forms that agree share a composed frame, and this one would
    // only be copied.
    CompareWithMemcpy(state, 2, [&] {
        TzpFramePainter::DropSharedFrames();
        f.zf->PaintSkinFrame();
    });
}

void BM_ResizeStep(benchmark::State& state)
{
    SkinnedForm f;
    TzpZephraForm& zf = *f.zf;
    int width = kW;
    CompareWithMemcpy(state, 4, [&] {
        width = width == kW ? kW - 1 : kW;
        zf.FrameWidth = width;
        zf.FrameHeight = kH;
        zf.ComputeFrameGeometry();
        zf.ArrangeObjects();
        zf.UpdateRegion();
        TzpFramePainter::DropSharedFrames(); // the step composes (the sizes alternate)
        zf.PaintSkinFrame();
    });
}

void BM_ResizeStepWithWindow(benchmark::State& state)
{
    SkinnedForm f;
    int width = kW;
    for (auto _ : state) {
        width = width == kW ? kW - 1 : kW;
        f.form->SetBounds(0, 0, width, kH);
        ProcessMessages();
    }
}

void BM_SkinSwitch(benchmark::State& state)
{
    headless::HeadlessScreen screen;
    auto data = std::make_unique<TzpSkinData>(nullptr);
    // Two packages taken in turn, so every iteration is a real change.
    TzpCompressedStoredSkin obsidian(nullptr), glacier(nullptr);
    obsidian.LoadFromCompressedFile(std::string(ZP_SKINS_DIR) + "/obsidian.skn");
    glacier.LoadFromCompressedFile(std::string(ZP_SKINS_DIR) + "/glacier.skn");
    TzpCompressedStoredSkin* packages[2] = {&glacier, &obsidian};
    data->LoadFromStoredSkin(obsidian);
    for (int i = 0; i < 10; ++i) {
        TForm* form = Application->CreateForm<TForm>();
        form->SetBounds(20 + 30 * i, 20 + 20 * i, 640, 480);
        auto* zf = new TzpZephraForm(form);
        zf->SetSkinData(data.get());
        form->Show();
    }
    // The forms fade in when first shown; the switch is measured on forms the user sees.
    for (int k = 0; k < 100; ++k) {
        screen.Clock().Advance(20);
        ProcessMessages();
    }

    // The limit inflates each package into a buffer of its body's size, made ready beforehand.
    std::vector<uint8_t> out[2];
    for (int k = 0; k < 2; ++k)
        out[k].resize(InflateSkinPackage(packages[k]->Package(), "bench").size());
    // The headless window system does all its work on this thread, so both halves are timed by
    // the thread's CPU time: a switch takes long enough to be preempted by other programs.
    PairedRatio times;
    int turn = 0;
    for (auto _ : state) {
        TzpCompressedStoredSkin& next = *packages[turn];
        const double t0 = ThreadCpuSeconds();
        data->LoadFromStoredSkin(next);
        ProcessMessages();
        const double t1 = ThreadCpuSeconds();
        uLongf size = uLongf(out[turn].size());
        if (uncompress(out[turn].data(), &size, next.Package().data(), uLong(next.Package().size()))
            != Z_OK) {
            state.SkipWithError("bare inflate failed");
            break;
        }
        benchmark::DoNotOptimize(out[turn].data());
        benchmark::ClobberMemory();
        const double t2 = ThreadCpuSeconds();
        times.Add(t1 - t0, t2 - t1);
        state.SetIterationTime(t1 - t0);
        turn ^= 1;
    }
    times.Report(state, 3, "inflate_us");
    Application->Reset(); // the forms go before their skin data and the screen
}

} // namespace

BENCHMARK(BM_FramePaint)->ArgName("inactive")->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ResizeStep)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ResizeStepWithWindow)->Unit(benchmark::kMicrosecond);
// Each switch takes milliseconds: a fixed count gives enough pairs on any machine.
BENCHMARK(BM_SkinSwitch)->Iterations(60)->UseManualTime()->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
