// The LISTBOX window class: one row step (the Down key, repainted) in a list of 1,000,000 items
// against the same step in 100 items. Only the rows that show are drawn and a step touches the
// two rows it changes, so the step must not grow with the number of items (goal 1.5x).

#include "platform/backends/headless/HeadlessScreen.h"
#include "platform/comctl/ListBox.h"
#include "platform/win/Windows.h"

#include "PairedRatio.h"

#include <chrono>
#include <string>

using namespace zp;

namespace {

struct ListStage {
    HWND list = nullptr;
    ListStage(HWND parent, int items, int top)
    {
        list = CreateWindowEx(WS_EX_CLIENTEDGE, WC_LISTBOX, "",
            WS_CHILD | WS_VISIBLE | WS_VSCROLL | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT, 20, top, 300, 400, parent,
            1);
        SendMessage(list, WM_SETREDRAW, 0, 0);
        SendMessage(list, LB_INITSTORAGE, WPARAM(items), 0);
        for (int i = 0; i < items; ++i) {
            const std::string text = "Line " + std::to_string(i);
            SendMessage(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
        }
        SendMessage(list, WM_SETREDRAW, 1, 0);
        SendMessage(list, LB_SETCURSEL, 0, 0);
        ProcessMessages();
    }
    // One step down, repainted; the same rows come back every 60 steps.
    double Step()
    {
        if (SendMessage(list, LB_GETCURSEL, 0, 0) >= 60) {
            SendMessage(list, LB_SETCURSEL, 0, 0);
            ProcessMessages();
        }
        const auto t0 = ThreadCpuClock::now();
        SendMessage(list, WM_KEYDOWN, VK_DOWN, 0);
        UpdateWindow(list);
        return std::chrono::duration<double>(ThreadCpuClock::now() - t0).count();
    }
};

void BM_ListBoxRowStep(benchmark::State& state)
{
    headless::HeadlessScreen screen;
    EnsureControlClasses();
    WNDCLASS wc;
    wc.lpszClassName = "BenchParent";
    wc.hbrBackground = clBtnFace;
    wc.lpfnWndProc = DefWindowProc;
    RegisterClass(wc);
    HWND parent = CreateWindowEx(0, wc.lpszClassName, "", WS_POPUP | WS_VISIBLE, 0, 0, 700, 900, nullptr);
    ListStage big(parent, 1000000, 20);
    ListStage small(parent, 100, 440);
    PairedRatio times;
    for (auto _ : state) {
        const double e = big.Step();
        const double l = small.Step();
        times.Add(e, l);
        state.SetIterationTime(e);
    }
    times.Report(state, 1.5, "step_100_us");
}

} // namespace

BENCHMARK(BM_ListBoxRowStep)->UseManualTime()->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
