// The LISTVIEW window class in report view: one step of scrolling (a line down by the scroll
// bar, repainted) in a view of 1,000,000 items against the same step in 100 items. Only the
// rows that show are drawn and the scroll position is one number, so the step must not grow
// with the number of items (goal 1.5x).

#include "platform/backends/headless/HeadlessScreen.h"
#include "platform/comctl/ListView.h"
#include "platform/win/Windows.h"

#include "PairedRatio.h"

#include <chrono>
#include <string>

using namespace zp;

namespace {

struct ViewStage {
    HWND view = nullptr;
    ViewStage(HWND parent, int items, int top)
    {
        view = CreateWindowEx(WS_EX_CLIENTEDGE, WC_LISTVIEW, "", WS_CHILD | WS_VISIBLE | LVS_REPORT, 20, top,
            400, 400, parent, 1);
        SendMessage(view, WM_SETREDRAW, 0, 0);
        const char* titles[] = {"Name", "Size", "Kind"};
        for (int c = 0; c < 3; ++c) {
            LVCOLUMN col;
            col.mask = LVCF_TEXT | LVCF_WIDTH;
            col.pszText = const_cast<char*>(titles[c]);
            col.cx = 120;
            SendMessage(view, LVM_INSERTCOLUMN, WPARAM(c), reinterpret_cast<LPARAM>(&col));
        }
        SendMessage(view, LVM_SETITEMCOUNT, WPARAM(items), 0);
        for (int i = 0; i < items; ++i) {
            std::string text = "Line " + std::to_string(i);
            LVITEM item;
            item.mask = LVIF_TEXT;
            item.iItem = i;
            item.pszText = text.data();
            SendMessage(view, LVM_INSERTITEM, 0, reinterpret_cast<LPARAM>(&item));
            text = std::to_string(i % 977) + " KB";
            item.iSubItem = 1;
            SendMessage(view, LVM_SETITEMTEXT, WPARAM(i), reinterpret_cast<LPARAM>(&item));
        }
        SendMessage(view, WM_SETREDRAW, 1, 0);
        ProcessMessages();
    }
    // One line down, repainted; the same rows come back every 60 steps.
    double Step()
    {
        if (SendMessage(view, LVM_GETTOPINDEX, 0, 0) >= 60) {
            SendMessage(view, WM_VSCROLL, SB_TOP, 0);
            ProcessMessages();
        }
        const auto t0 = ThreadCpuClock::now();
        SendMessage(view, WM_VSCROLL, SB_LINEDOWN, 0);
        UpdateWindow(view);
        return std::chrono::duration<double>(ThreadCpuClock::now() - t0).count();
    }
};

void BM_ListViewScrollStep(benchmark::State& state)
{
    headless::HeadlessScreen screen;
    EnsureControlClasses();
    WNDCLASS wc;
    wc.lpszClassName = "BenchParent";
    wc.hbrBackground = clBtnFace;
    wc.lpfnWndProc = DefWindowProc;
    RegisterClass(wc);
    HWND parent = CreateWindowEx(0, wc.lpszClassName, "", WS_POPUP | WS_VISIBLE, 0, 0, 700, 900, nullptr);
    ViewStage big(parent, 1000000, 20);
    ViewStage small(parent, 100, 440);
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

BENCHMARK(BM_ListViewScrollStep)->UseManualTime()->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
