// The engine's controls against their physical limits, measured in the same run as interleaved
// pairs (PairedRatio.h) by the thread's CPU time: the headless window system does all its work
// on this thread, so time the processor spent on other programs stays out of both halves.
//
//   ControlsRepaint  a full repaint of a 1280 x 800 form holding 200 skinned controls (buttons,
//                    check and radio boxes, labels, list boxes, scroll bars) with the obsidian
//                    sample skin, against a memcpy of the form's pixels (1280 x 800 x 4)        3
//   ControlsRepaint2 the same for 200 of the other skinned controls, mixed: panels with captions,
//                    status bars, tool bars each holding two small panels as its items, up-downs
//                    and edits                                                                  3
//   ListRowStep      one row step (the Down key and the repaint it causes) of a list box of
//                    1,000,000 lines, against the same step with 100 lines: the cost follows
//                    the rows shown, not the number of items                                  1.5

#include "controls/zpSkinBoxCtrls.h"
#include "controls/zpSkinCtrls.h"
#include "platform/backends/headless/HeadlessScreen.h"
#include "platform/vcl/Forms.h"
#include "platform/win/MessageQueue.h"
#include "platform/win/Windows.h"
#include "skin/zpSkinData.h"

#include "PairedRatio.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

using namespace zp;

constexpr int kW = 1280, kH = 800;
constexpr size_t kFormBytes = size_t(kW) * kH * 4;

TzpSkinData* LoadObsidian(TComponent* owner)
{
    auto* skin = new TzpSkinData(owner);
    TzpCompressedStoredSkin stored(nullptr);
    stored.LoadFromCompressedFile(std::string(ZP_SKINS_DIR) + "/obsidian.skn");
    skin->LoadFromStoredSkin(stored);
    return skin;
}

// A 1280 x 800 form on the headless screen with the obsidian sample skin, its controls placed in
// a grid of cells 128 x 38, ten a row.
struct RepaintStage {
    headless::HeadlessScreen screen;
    TForm* form = Application->CreateForm<TForm>();
    TzpSkinData* skin = nullptr;
    int made = 0;

    RepaintStage()
    {
        form->SetBounds(0, 0, kW, kH);
        skin = LoadObsidian(form);
    }
    void Place(TControl* c, int w, int h)
    {
        const int col = made % 10, row = made / 10;
        c->SetParent(form);
        c->SetBounds(col * 128 + 2, row * 38 + 2, w, h);
        ++made;
    }
    // Full repaints of the form (every control), each paired with a memcpy of the form's pixels.
    void Measure(benchmark::State& state, int controls)
    {
        form->Show();
        ProcessMessages();
        std::vector<uint8_t> from(kFormBytes, 0x5A), to(kFormBytes, 0);
        PairedRatio times;
        for (auto _ : state) {
            const double t0 = ThreadCpuSeconds();
            RedrawWindow(form->Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
            ProcessMessages();
            benchmark::ClobberMemory();
            const double t1 = ThreadCpuSeconds();
            std::memcpy(to.data(), from.data(), kFormBytes);
            benchmark::DoNotOptimize(to.data());
            benchmark::ClobberMemory();
            const double t2 = ThreadCpuSeconds();
            times.Add(t1 - t0, t2 - t1);
            state.SetIterationTime(t1 - t0);
        }
        times.Report(state, 3);
        state.counters["controls"] = controls;
        Application->Reset(); // the forms go before the screen
    }
};

void BM_ControlsRepaint(benchmark::State& state)
{
    RepaintStage stage;
    TForm* form = stage.form;
    TzpSkinData* skin = stage.skin;
    // 200 controls (list boxes and vertical bars span more rows).
    auto place = [&](TControl* c, int w, int h) { stage.Place(c, w, h); };
    for (int i = 0; i < 60; ++i) {
        auto* b = new TzpSkinButton(form);
        b->SetCaption("Button " + std::to_string(i));
        place(b, 120, 23);
        b->SetSkinData(skin);
    }
    for (int i = 0; i < 40; ++i) {
        auto* c = new TzpSkinCheckRadioBox(form);
        c->SetCaption("Check " + std::to_string(i));
        c->SetChecked(i % 2 == 0);
        place(c, 120, 20);
        c->SetSkinData(skin);
    }
    for (int i = 0; i < 30; ++i) {
        auto* c = new TzpSkinCheckRadioBox(form);
        c->SetRadio(true);
        c->SetSkinDataName("radiobox");
        c->SetCaption("Radio " + std::to_string(i));
        place(c, 120, 20);
        c->SetSkinData(skin);
    }
    for (int i = 0; i < 30; ++i) {
        auto* l = new TzpSkinStdLabel(form);
        l->SetCaption("Label " + std::to_string(i));
        place(l, 120, 16);
        l->SetSkinData(skin);
    }
    for (int i = 0; i < 20; ++i) {
        auto* l = new TzpSkinListBox(form);
        for (int k = 0; k < 8; ++k)
            l->Items()->Add("Line " + std::to_string(k));
        l->SetItemIndex(i % 8);
        place(l, 120, 36);
        l->SetSkinData(skin);
    }
    for (int i = 0; i < 20; ++i) {
        auto* s = new TzpSkinScrollBar(form);
        s->SetPosition(i * 5);
        place(s, 120, 17);
        s->SetSkinData(skin);
    }
    stage.Measure(state, stage.made);
}

void BM_ControlsRepaint2(benchmark::State& state)
{
    RepaintStage stage;
    TForm* form = stage.form;
    TzpSkinData* skin = stage.skin;
    int items = 0;
    for (int i = 0; i < 20; ++i) {
        auto* p = new TzpSkinPanel(form);
        p->SetCaption("Panel " + std::to_string(i));
        stage.Place(p, 120, 34);
        p->SetSkinData(skin);
    }
    for (int i = 0; i < 20; ++i) {
        auto* b = new TzpSkinStatusBar(form);
        b->SetAlign(alNone);
        b->SetCaption("Status " + std::to_string(i));
        stage.Place(b, 120, 21);
        b->SetSkinData(skin);
    }
    for (int i = 0; i < 30; ++i) {
        auto* t = new TzpSkinToolBar(form);
        stage.Place(t, 120, 30);
        for (int k = 0; k < 2; ++k, ++items) {
            auto* item = new TzpSkinPanel(form);
            item->SetCaption(k ? "Go" : "Stop");
            item->SetParent(t);
            item->SetBounds(4 + k * 50, 0, 46, 22);
        }
        t->SetSkinData(skin);
    }
    for (int i = 0; i < 35; ++i) {
        auto* u = new TzpSkinUpDown(form);
        u->SetPosition(i);
        stage.Place(u, 18 + i % 2 * 16, 24);
        u->SetSkinData(skin);
    }
    for (int i = 0; i < 35; ++i) {
        auto* e = new TzpSkinEdit(form);
        stage.Place(e, 120, 22);
        e->SetText("Edit number " + std::to_string(i));
        e->SetSkinData(skin);
    }
    stage.Measure(state, stage.made + items);
}

struct ListStage {
    TzpSkinListBox* list = nullptr;
    TzpListBox* inner = nullptr;
    ListStage(TForm* form, TzpSkinData* skin, int lines, int top)
    {
        list = new TzpSkinListBox(form);
        list->SetParent(form);
        list->SetBounds(20, top, 300, 400);
        list->SetSkinData(skin);
        list->Items()->BeginUpdate();
        for (int i = 0; i < lines; ++i)
            list->Items()->Add("Line " + std::to_string(i));
        list->Items()->EndUpdate();
        inner = list->ListBox();
        inner->SetFocus();
        list->SetItemIndex(0);
        ProcessMessages();
    }
    // One step down, repainted; the same rows come back every 60 steps.
    double Step()
    {
        if (list->ItemIndex() >= 60) {
            list->SetItemIndex(0);
            ProcessMessages();
        }
        const double t0 = ThreadCpuSeconds();
        SendMessage(inner->Handle(), WM_KEYDOWN, VK_DOWN, 0);
        ProcessMessages();
        return ThreadCpuSeconds() - t0;
    }
};

void BM_ListRowStep(benchmark::State& state)
{
    headless::HeadlessScreen screen;
    TForm* form = Application->CreateForm<TForm>();
    form->SetBounds(0, 0, 700, 900);
    TzpSkinData* skin = LoadObsidian(form);
    form->Show();
    ListStage big(form, skin, 1000000, 20);
    ListStage small(form, skin, 100, 440);
    PairedRatio times;
    for (auto _ : state) {
        big.inner->SetFocus();
        const double e = big.Step();
        small.inner->SetFocus();
        const double l = small.Step();
        times.Add(e, l);
        state.SetIterationTime(e);
    }
    times.Report(state, 1.5, "step_100_us");
    Application->Reset();
}

} // namespace

BENCHMARK(BM_ControlsRepaint)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ControlsRepaint2)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ListRowStep)->UseManualTime()->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
