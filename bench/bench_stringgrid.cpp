// TStringGrid: one scroll step (a line down, repainted) in a grid of 1,000,000 rows against the
// same step in 100 rows. Only the cells in view are laid out and painted, so the step must not
// grow with the number of rows (goal 1.5x).

#include "platform/backends/headless/HeadlessScreen.h"
#include "platform/stdctrls/Grids.h"
#include "platform/vcl/Forms.h"

#include "PairedRatio.h"

#include <chrono>
#include <string>

using namespace zp;

namespace {

struct GridStage {
    TStringGrid* grid = nullptr;
    GridStage(TForm* form, int rows, int left)
    {
        grid = new TStringGrid(form);
        grid->SetParent(form);
        grid->SetBounds(left, 20, 320, 400);
        grid->SetColCount(5);
        grid->SetRowCount(rows);
        // The rows the steps show hold text; the rest stay empty, as a sparse grid is kept.
        for (int r = 0; r < 100; ++r)
            for (int c = 0; c < 5; ++c)
                grid->SetCells(c, r, "Cell " + std::to_string(c) + ":" + std::to_string(r));
        ProcessMessages();
    }
    // One line down, repainted; the same rows come back every 60 steps.
    double Step()
    {
        if (grid->TopRow() >= 60) {
            grid->SetTopRow(1);
            ProcessMessages();
        }
        const auto t0 = ThreadCpuClock::now();
        SendMessage(grid->Handle(), WM_VSCROLL, SB_LINEDOWN, 0);
        UpdateWindow(grid->Handle());
        return std::chrono::duration<double>(ThreadCpuClock::now() - t0).count();
    }
};

void BM_StringGridScrollStep(benchmark::State& state)
{
    headless::HeadlessScreen screen;
    TForm* form = Application->CreateForm<TForm>();
    form->SetBounds(0, 0, 720, 480);
    form->Show();
    GridStage big(form, 1000000, 10);
    GridStage small(form, 100, 360);
    PairedRatio times;
    for (auto _ : state) {
        const double e = big.Step();
        const double l = small.Step();
        times.Add(e, l);
        state.SetIterationTime(e);
    }
    times.Report(state, 1.5, "step_100_us");
    Application->Reset();
}

} // namespace

BENCHMARK(BM_StringGridScrollStep)->UseManualTime()->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
