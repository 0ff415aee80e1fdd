// The EDIT class against the same work on a small text, measured in the same run:
//
//   KeystrokeMillion   one typed character (WM_CHAR, then the repaint it causes) in a memo of
//                      1,000,000 characters, against the same keystroke in a memo of 100
//                      characters                                                        2
//   KeystrokeMillionWrapped   the same in word-wrapped memos, narrow enough that every line
//                      of the text wraps: the keystroke rewraps only its own paragraph    2
//
// Each keystroke is taken back by a Backspace outside the timing, so the texts keep their size
// and the caret its place (in the middle of the large text).

#include "platform/backends/headless/HeadlessScreen.h"
#include "platform/comctl/ComCtl.h"
#include "platform/comctl/Edit.h"
#include "platform/win/Windows.h"

#include "PairedRatio.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using namespace zp;

std::string Text(size_t characters)
{
    std::string text;
    for (int line = 0; text.size() < characters; ++line) {
        std::string s = "Line " + std::to_string(line) + " of the memo, some words to fill it out";
        s.resize(58, '.');
        text += s + "\r\n";
    }
    text.resize(characters);
    return text;
}

HWND Memo(HWND parent, size_t characters, int y, bool wrap)
{
    // Lines of about 400 pixels: whole in the plain memo, wrapped in two by the narrow one.
    const DWORD style = WS_CHILD | WS_VISIBLE | WS_VSCROLL | ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN
        | (wrap ? 0 : DWORD(ES_AUTOHSCROLL));
    HWND m = CreateWindowEx(
        WS_EX_CLIENTEDGE, WC_EDIT, Text(characters), style, 0, y, wrap ? 250 : 600, 300, parent);
    SendMessage(m, EM_LIMITTEXT, 0, 0);
    const WPARAM middle = characters / 2;
    SendMessage(m, EM_SETSEL, middle, middle);
    SendMessage(m, EM_SCROLLCARET, 0, 0);
    ProcessMessages();
    return m;
}

// One character typed and painted; then taken back, untimed.
double Keystroke(HWND memo)
{
    const double t0 = ThreadCpuSeconds();
    SendMessage(memo, WM_CHAR, 'x', 0);
    ProcessMessages();
    const double t1 = ThreadCpuSeconds();
    SendMessage(memo, WM_CHAR, 8, 0);
    ProcessMessages();
    return t1 - t0;
}

void KeystrokeMillion(benchmark::State& state, bool wrap)
{
    headless::HeadlessScreen screen;
    EnsureControlClasses();
    WNDCLASS wc;
    wc.lpszClassName = "BenchEditParent";
    wc.lpfnWndProc = DefWindowProc;
    RegisterClass(wc);
    HWND parent = CreateWindowEx(0, wc.lpszClassName, "", WS_POPUP | WS_VISIBLE, 0, 0, 600, 600, nullptr);
    HWND large = Memo(parent, 1'000'000, 0, wrap);
    HWND small = Memo(parent, 100, 300, wrap);
    // The first keystrokes move each text's gap to the caret; they are not what is measured.
    Keystroke(large);
    Keystroke(small);
    PairedRatio times;
    for (auto _ : state) {
        const double engine = Keystroke(large);
        const double limit = Keystroke(small);
        times.Add(engine, limit);
        state.SetIterationTime(engine);
    }
    times.Report(state, 2.0);
}

void BM_KeystrokeMillion(benchmark::State& state) { KeystrokeMillion(state, false); }
void BM_KeystrokeMillionWrapped(benchmark::State& state) { KeystrokeMillion(state, true); }
BENCHMARK(BM_KeystrokeMillion)->UseManualTime()->Unit(benchmark::kMicrosecond)->MinTime(0.5);
BENCHMARK(BM_KeystrokeMillionWrapped)->UseManualTime()->Unit(benchmark::kMicrosecond)->MinTime(0.5);

} // namespace

BENCHMARK_MAIN();
