// The control adapter against its physical limits, measured in the same run as interleaved pairs
// (PairedRatio.h) by the thread's CPU time (the headless window system works on this thread).
//
//   AdapterCollect     collecting a form of 500 standard controls (buttons, edits, check and
//                      radio boxes, list boxes, combo boxes, memos): a new adapter with the
//                      default lists hooks them all, against creating those controls           0.5
//   AdapterSkinSwitch  switching that skinned form to another skin (every control re-skinned
//                      and repainted), against a full repaint of the form                        3
//   AdapterIdleTimer   the mouse-tracking timer while the pointer rests on a skinned control:
//                      the repaints it causes over 100 ticks (a counter, goal 0)

#include "adapter/zpaAdapter.h"
#include "platform/backends/headless/HeadlessScreen.h"
#include "platform/stdctrls/StdCtrls.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/Timer.h"
#include "platform/win/MessageQueue.h"
#include "platform/win/Windows.h"
#include "skin/zpSkinData.h"

#include "PairedRatio.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

using namespace zp;

constexpr int kW = 1280, kH = 800;
constexpr int kControls = 500;

TzpSkinData* LoadSkin(TComponent* owner, const char* name)
{
    auto* skin = new TzpSkinData(owner);
    TzpCompressedStoredSkin stored(nullptr);
    stored.LoadFromCompressedFile(std::string(ZP_SKINS_DIR) + "/" + name + ".skn");
    skin->LoadFromStoredSkin(stored);
    return skin;
}

// 500 standard controls in a grid of 20 x 25 cells of 64 x 32 on parent (owned by owner).
std::vector<TControl*> MakeControls(TComponent* owner, TWinControl* parent)
{
    std::vector<TControl*> made;
    made.reserve(kControls);
    auto place = [&](TControl* c) {
        const int i = int(made.size());
        c->SetParent(parent);
        c->SetBounds((i % 20) * 64 + 2, (i / 20) * 32 + 2, 60, 28);
        made.push_back(c);
    };
    for (int i = 0; i < kControls; ++i) {
        const std::string n = std::to_string(i);
        switch (i % 10) {
        case 0:
        case 1: {
            auto* b = new TButton(owner);
            b->SetCaption("Button " + n);
            place(b);
            break;
        }
        case 2:
        case 3: {
            auto* e = new TEdit(owner);
            e->SetText("Edit " + n);
            place(e);
            break;
        }
        case 4: {
            auto* c = new TCheckBox(owner);
            c->SetCaption("Check " + n);
            place(c);
            break;
        }
        case 5: {
            auto* r = new TRadioButton(owner);
            r->SetCaption("Radio " + n);
            place(r);
            break;
        }
        case 6: {
            auto* l = new TListBox(owner);
            for (int k = 0; k < 6; ++k)
                l->Items()->Add("Line " + std::to_string(k));
            place(l);
            break;
        }
        case 7: {
            auto* c = new TComboBox(owner);
            c->Items()->Add("One");
            c->Items()->Add("Two");
            place(c);
            break;
        }
        case 8: {
            auto* c = new TCheckBox(owner);
            c->SetCaption("Option " + n);
            c->SetChecked(true);
            place(c);
            break;
        }
        default: {
            auto* m = new TMemo(owner);
            m->Lines()->Add("Memo " + n);
            place(m);
            break;
        }
        }
    }
    return made;
}

TzpaMantler* MakeAdapter(TForm* form, TzpSkinData* skin)
{
    auto* a = new TzpaMantler(form);
    a->SetAdapterType(zpaUseClasses);
    a->FillDefaultClassLists();
    a->SetSkinData(skin);
    return a;
}

TForm* MakeForm()
{
    TForm* form = Application->CreateForm<TForm>();
    form->SetBounds(0, 0, kW, kH);
    form->Show();
    ProcessMessages();
    return form;
}

void BM_AdapterCollect(benchmark::State& state)
{
    headless::HeadlessScreen screen;
    TForm* form = MakeForm();
    TzpSkinData* skin = LoadSkin(form, "obsidian");
    PairedRatio times;
    int hooked = 0;
    for (auto _ : state) {
        // The controls live on a panel of their own, freed with it after each pair.
        auto* holder = new TPanel(form);
        holder->SetParent(form);
        holder->SetBounds(0, 0, kW, kH);
        ProcessMessages();
        const double t0 = ThreadCpuSeconds();
        MakeControls(form, holder);
        ProcessMessages();
        const double t1 = ThreadCpuSeconds();
        TzpaMantler* a = MakeAdapter(form, skin);
        a->CollectForm();
        ProcessMessages();
        const double t2 = ThreadCpuSeconds();
        times.Add(t2 - t1, t1 - t0);
        state.SetIterationTime(t2 - t1);
        hooked = int(a->Manager()->Subclasses().size());
        delete a;
        delete holder;
        for (int i = form->ComponentCount() - 1; i >= 0; --i)
            if (dynamic_cast<TControl*>(form->Components(i)))
                delete form->Components(i);
        ProcessMessages();
    }
    times.Report(state, 0.5, "create_us");
    state.counters["hooked"] = hooked;
    Application->Reset();
}

void BM_AdapterSkinSwitch(benchmark::State& state)
{
    headless::HeadlessScreen screen;
    TForm* form = MakeForm();
    TzpSkinData* skins[2] = {LoadSkin(form, "obsidian"), LoadSkin(form, "glacier")};
    MakeControls(form, form);
    TzpaMantler* a = MakeAdapter(form, skins[0]);
    a->Loaded();
    ProcessMessages();
    PairedRatio times;
    int next = 1;
    for (auto _ : state) {
        const double t0 = ThreadCpuSeconds();
        a->SetSkinData(skins[next]);
        a->ChangeSkinData();
        ProcessMessages();
        benchmark::ClobberMemory();
        const double t1 = ThreadCpuSeconds();
        RedrawWindow(form->Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
        ProcessMessages();
        benchmark::ClobberMemory();
        const double t2 = ThreadCpuSeconds();
        times.Add(t1 - t0, t2 - t1);
        state.SetIterationTime(t1 - t0);
        next = 1 - next;
    }
    times.Report(state, 3, "repaint_us");
    state.counters["hooked"] = int(a->Manager()->Subclasses().size());
    Application->Reset();
}

void BM_AdapterIdleTimer(benchmark::State& state)
{
    headless::HeadlessScreen screen;
    TForm* form = MakeForm();
    TzpSkinData* skin = LoadSkin(form, "obsidian");
    auto* button = new TButton(form);
    button->SetParent(form);
    button->SetBounds(20, 20, 100, 30);
    auto* edit = new TEdit(form);
    edit->SetParent(form);
    edit->SetBounds(20, 60, 100, 24);
    TzpaMantler* a = MakeAdapter(form, skin);
    a->Loaded();
    ProcessMessages();
    // The pointer comes to rest on the button; its hot look is painted once.
    screen.MoveTo(button->ClientToScreen({50, 15}));
    PumpFor(100);
    // Counts the timer's ticks, so a run shows the timer did run.
    TTimer* timer = a->Manager()->Timer();
    const auto tick = timer->OnTimer;
    int ticks = 0;
    timer->OnTimer = [&](TObject* sender) {
        ++ticks;
        tick(sender);
    };
    size_t repaints = 0;
    for (auto _ : state) {
        const size_t before = screen.SurfaceChangeCount();
        PumpFor(3000); // 100 ticks of the 30 ms timer
        repaints += screen.SurfaceChangeCount() - before;
    }
    state.counters["repaints"] = double(repaints);
    state.counters["goal"] = 0;
    state.counters["ticks"] = ticks;
    timer->OnTimer = tick;
    Application->Reset();
}

} // namespace

BENCHMARK(BM_AdapterCollect)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(20);
BENCHMARK(BM_AdapterSkinSwitch)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(20);
BENCHMARK(BM_AdapterIdleTimer)->Unit(benchmark::kMillisecond)->Iterations(3);

BENCHMARK_MAIN();
