// The skinned edit against the same work on a small text, measured in the same run:
//
//   SkinEditKeystroke100k   one typed character (WM_CHAR, then the repaint it causes: the
//                           skinned background and the text composed off-screen and copied) in
//                           a skinned edit of 100,000 characters, against the same keystroke in
//                           one of 100 characters                                              2
//
// Each keystroke is taken back by a Backspace outside the timing, so the texts keep their size
// and the caret its place (in the middle of the large text).

#include "controls/zpSkinBoxCtrls.h"
#include "platform/backends/headless/HeadlessScreen.h"
#include "platform/comctl/Edit.h"
#include "platform/vcl/Forms.h"
#include "platform/win/Windows.h"
#include "skin/zpSkinData.h"

#include "PairedRatio.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using namespace zp;

std::string Text(size_t characters)
{
    std::string text;
    for (int word = 0; text.size() < characters; ++word)
        text += "word" + std::to_string(word) + " ";
    text.resize(characters);
    return text;
}

TzpSkinEdit* SkinnedEdit(TForm* form, TzpSkinData* skin, size_t characters, int y)
{
    auto* e = new TzpSkinEdit(form);
    e->SetParent(form);
    e->SetBounds(10, y, 300, 20);
    e->SetSkinData(skin);
    e->SetMaxLength(0);
    e->SetText(Text(characters));
    const WPARAM middle = characters / 2;
    SendMessage(e->Handle(), EM_SETSEL, middle, middle);
    SendMessage(e->Handle(), EM_SCROLLCARET, 0, 0);
    ProcessMessages();
    return e;
}

// One character typed and painted; then taken back, untimed.
double Keystroke(HWND edit)
{
    const double t0 = ThreadCpuSeconds();
    SendMessage(edit, WM_CHAR, 'x', 0);
    ProcessMessages();
    const double t1 = ThreadCpuSeconds();
    SendMessage(edit, WM_CHAR, 8, 0);
    ProcessMessages();
    return t1 - t0;
}

void BM_SkinEditKeystroke100k(benchmark::State& state)
{
    headless::HeadlessScreen screen;
    TForm* form = Application->CreateForm<TForm>();
    form->SetBounds(0, 0, 400, 200);
    form->Show();
    auto* skin = new TzpSkinData(form);
    auto stored = std::make_unique<TzpCompressedStoredSkin>(nullptr);
    stored->LoadFromCompressedFile(std::string(ZP_SKINS_DIR) + "/glacier.skn");
    skin->LoadFromStoredSkin(*stored);
    TzpSkinEdit* large = SkinnedEdit(form, skin, 100'000, 10);
    TzpSkinEdit* small = SkinnedEdit(form, skin, 100, 50);
    large->SetFocus();
    ProcessMessages();
    // The first keystrokes move each text's gap to the caret; they are not what is measured.
    Keystroke(large->Handle());
    Keystroke(small->Handle());
    // The keystroke must reach the text and be undone, or the pairs compare nothing.
    const int before = large->TextLength();
    SendMessage(large->Handle(), WM_CHAR, 'x', 0);
    ProcessMessages();
    const int typed = large->TextLength();
    Keystroke(large->Handle());
    if (typed != before + 1 || large->TextLength() != before + 1) {
        state.SkipWithError("the keystroke did not reach the large text");
        return;
    }
    SendMessage(large->Handle(), WM_CHAR, 8, 0);
    ProcessMessages();
    PairedRatio times;
    for (auto _ : state) {
        const double engine = Keystroke(large->Handle());
        const double limit = Keystroke(small->Handle());
        times.Add(engine, limit);
        state.SetIterationTime(engine);
    }
    times.Report(state, 2.0);
    Application->Reset();
}
BENCHMARK(BM_SkinEditKeystroke100k)->UseManualTime()->Unit(benchmark::kMicrosecond)->MinTime(0.5);

} // namespace

BENCHMARK_MAIN();
