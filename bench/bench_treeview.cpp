// The tree view class: one step of scrolling (a line down, repainted) in a tree of 1,000,000
// visible items (1,000 expanded branches of 999 children) against the same step in a tree of 100.
// The top row is kept as a node and moved by stepping through the visible order, and only the
// rows that show are drawn, so the step must not grow with the number of items (goal 1.5x).

#include "platform/backends/headless/HeadlessScreen.h"
#include "platform/comctl/TreeView.h"
#include "platform/win/Windows.h"

#include "PairedRatio.h"

#include <chrono>
#include <string>

using namespace zp;

namespace {

HTREEITEM Insert(HWND tree, HTREEITEM parent, const std::string& text)
{
    TVINSERTSTRUCT is;
    is.hParent = parent;
    is.hInsertAfter = TVI_LAST;
    is.item.mask = TVIF_TEXT;
    is.item.pszText = const_cast<char*>(text.c_str());
    return reinterpret_cast<HTREEITEM>(SendMessage(tree, TVM_INSERTITEM, 0, reinterpret_cast<LPARAM>(&is)));
}

struct TreeStage {
    HWND tree = nullptr;
    HTREEITEM start = nullptr; // the first row of the scrolled stretch
    TreeStage(HWND parent, int branches, int children, int startBranch, int top)
    {
        tree = CreateWindowEx(WS_EX_CLIENTEDGE, WC_TREEVIEW, "",
            WS_CHILD | WS_VISIBLE | TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT, 20, top, 300, 400,
            parent, 1);
        SendMessage(tree, WM_SETREDRAW, 0, 0);
        for (int b = 0; b < branches; ++b) {
            HTREEITEM branch = Insert(tree, TVI_ROOT, "Branch " + std::to_string(b));
            for (int c = 0; c < children; ++c)
                Insert(tree, branch, "Leaf " + std::to_string(c));
            SendMessage(tree, TVM_EXPAND, TVE_EXPAND, reinterpret_cast<LPARAM>(branch));
            if (b == startBranch)
                start = branch;
        }
        SendMessage(tree, WM_SETREDRAW, 1, 0);
        Rewind();
    }
    void Rewind()
    {
        SendMessage(tree, TVM_SELECTITEM, TVGN_FIRSTVISIBLE, reinterpret_cast<LPARAM>(start));
        ProcessMessages();
    }
    // One line down, repainted; the same rows come back every 60 steps.
    double Step()
    {
        if (++steps % 60 == 0)
            Rewind();
        const auto t0 = ThreadCpuClock::now();
        SendMessage(tree, WM_VSCROLL, SB_LINEDOWN, 0);
        UpdateWindow(tree);
        return std::chrono::duration<double>(ThreadCpuClock::now() - t0).count();
    }
    int steps = 0;
};

void BM_TreeViewScrollStep(benchmark::State& state)
{
    headless::HeadlessScreen screen;
    EnsureControlClasses();
    WNDCLASS wc;
    wc.lpszClassName = "BenchParent";
    wc.hbrBackground = clBtnFace;
    wc.lpfnWndProc = DefWindowProc;
    RegisterClass(wc);
    HWND parent = CreateWindowEx(0, wc.lpszClassName, "", WS_POPUP | WS_VISIBLE, 0, 0, 700, 900, nullptr);
    // The big tree scrolls in its middle; the small one from its top (60 rows fit below it).
    TreeStage big(parent, 1000, 999, 500, 20);
    TreeStage small(parent, 10, 9, 0, 440);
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

BENCHMARK(BM_TreeViewScrollStep)->UseManualTime()->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
