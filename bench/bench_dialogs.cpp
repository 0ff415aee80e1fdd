// The skin selection dialog against its physical limit, on the headless screen with a program's
// form skinned by the first of the three sample skins and the dialog offering the three. Both
// halves of every pair are timed by the thread's CPU time (the headless window system does all
// its work on this thread); the counters follow PairedRatio.h.
//
//   DialogOpen     Execute until the dialog is on the screen in full, painted, and its modal
//                  loop waits: the dialog and its preview built, the previewed skin loaded,
//                  every window painted, the fade-in that shows the window over (the layered
//                  border's own fade that may follow is not waited for); against a bare load
//                  (ReadSkinPackage) of the skin it previews                                  1.5
//   PreviewSwitch  a click on another line of the open dialog's list until everything has
//                  repainted; against a bare load of that line's skin plus one paint of the
//                  preview window (frame, client and button) with the skin in force         1.5
//
// The dialog runs modally, so both paths act from the headless screen's idle handler, which the
// modal loop calls whenever it would wait: the engine runs as a program meets it.

#include "controls/zpSkinBoxCtrls.h"
#include "controls/zpSkinCtrls.h"
#include "dialogs/zpDialogs.h"
#include "form/ZephraForm.h"
#include "platform/backends/headless/HeadlessScreen.h"
#include "platform/vcl/Forms.h"
#include "platform/win/Input.h"
#include "platform/win/MessageQueue.h"
#include "platform/win/Painting.h"
#include "platform/win/Window.h"
#include "platform/win/WindowShape.h"
#include "skin/SkinDescription.h"
#include "skin/zpSkinData.h"

#include "PairedRatio.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using namespace zp;

constexpr int kSkins = 3;

// A shown program form with the sample skins in a skin list, its skin data on the first, and a
// selection dialog over them (the dialog's frame and controls take the program's skin).
struct DialogProgram {
    headless::HeadlessScreen screen;
    TzpCompressedSkinList* skinList = nullptr;
    TzpSelectSkinDialog* dialog = nullptr;

    DialogProgram()
    {
        TForm* main = Application->CreateForm<TForm>();
        main->SetBounds(40, 40, 360, 260);
        skinList = new TzpCompressedSkinList(main);
        for (const char* name : {"obsidian", "glacier", "classic"}) {
            TzpSkinListItem* item = skinList->Skins()->Add();
            item->SetName(name);
            item->Skin().LoadFromCompressedFile(std::string(ZP_SKINS_DIR) + "/" + name + ".skn");
        }
        auto* skinData = new TzpSkinData(main);
        skinData->SetSkinList(skinList);
        (new TzpZephraForm(main))->SetSkinData(skinData);
        main->Show();
        Settle();
        dialog = new TzpSelectSkinDialog(main);
        dialog->SetSkinList(skinList);
        dialog->SetSkinData(skinData);
        dialog->SetCtrlSkinData(skinData);
    }
    ~DialogProgram()
    {
        screen.SetIdleHandler(nullptr);
        Application->Reset(); // the forms go before the screen
    }

    // Lets fade-ins, morphs and mouse-leave timers run out (400 ms of the screen's clock).
    void Settle()
    {
        for (int i = 0; i < 40; ++i) {
            screen.Clock().Advance(10);
            ProcessMessages();
        }
    }

    const TzpCompressedStoredSkin& Package(int index) const
    {
        return skinList->Skins()->Items(index)->Skin();
    }
    // The bare load: the package read into the skin data model, no window told.
    static void BareLoad(const TzpCompressedStoredSkin& package)
    {
        TzpSkin skin = ReadSkinPackage(package.Package(), "bench");
        benchmark::DoNotOptimize(&skin);
    }
    // Ends the dialog's modal loop once the current idle call returns.
    static void Cancel(TzpSelectSkinDlgForm& form)
    {
        form.SetModalResult(mrCancel);
        PostMessage(form.Handle(), WM_NULL, 0, 0);
    }
};

// The window is on the screen at full opacity (the fade-in that shows it is over).
bool ShownInFull(HWND h)
{
    BYTE alpha = 255;
    if (GetWindowLong(h, GWL_EXSTYLE) & WS_EX_LAYERED)
        GetLayeredWindowAttributes(h, nullptr, &alpha, nullptr);
    return IsWindowVisible(h) && alpha == 255;
}

void BM_DialogOpen(benchmark::State& state)
{
    DialogProgram p;
    PairedRatio times;
    int index = 0;
    for (auto _ : state) {
        double opened = 0;
        p.screen.SetIdleHandler([&] {
            TzpSelectSkinDlgForm* form = p.dialog->DlgForm();
            if (!form)
                return false;
            // The window appears through a fade-in timer; until it has, the loop's waits move
            // the screen's clock on to it (costing no time).
            if (!ShownInFull(form->Handle()))
                return false;
            if (opened == 0) {
                opened = ThreadCpuSeconds();
                DialogProgram::Cancel(*form);
            }
            return true;
        });
        const double t0 = ThreadCpuSeconds();
        p.dialog->Execute(index);
        p.screen.SetIdleHandler(nullptr);
        if (opened == 0) {
            state.SkipWithError("the dialog's loop never waited");
            break;
        }
        const double t1 = ThreadCpuSeconds();
        DialogProgram::BareLoad(p.Package(index));
        const double t2 = ThreadCpuSeconds();
        times.Add(opened - t0, t2 - t1);
        state.SetIterationTime(opened - t0);
        index = (index + 1) % kSkins;
        // The program's form repaints as active again, outside the pair.
        p.Settle();
    }
    times.Report(state, 1.5, "load_us");
}

void BM_PreviewSwitch(benchmark::State& state)
{
    DialogProgram p;
    PairedRatio times;
    bool ran = false;
    // The whole run happens inside the open dialog, from its first wait.
    p.screen.SetIdleHandler([&] {
        TzpSelectSkinDlgForm* form = p.dialog->DlgForm();
        if (!form)
            return false;
        if (ran) {
            DialogProgram::Cancel(*form);
            return true;
        }
        ran = true;
        // Settle and ProcessMessages never wait, so this handler is not entered again meanwhile.
        p.Settle();
        TzpListBox* list = form->SkinListBox()->ListBox();
        const HWND preview = form->PreviewForm()->Handle();
        int line = 0;
        for (auto _ : state) {
            line = (line + 1) % kSkins;
            const TRect r = list->ItemRect(line);
            const TPoint at = list->ClientToScreen({(r.left + r.right) / 2, (r.top + r.bottom) / 2});
            const double t0 = ThreadCpuSeconds();
            InjectMouseDown(at, MouseButton::Left);
            InjectMouseUp(at, MouseButton::Left);
            ProcessMessages();
            const double t1 = ThreadCpuSeconds();
            DialogProgram::BareLoad(p.Package(line));
            RedrawWindow(
                preview, nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
            const double t2 = ThreadCpuSeconds();
            times.Add(t1 - t0, t2 - t1);
            state.SetIterationTime(t1 - t0);
            // Far enough apart in time that the next click is no double click; timers run out.
            p.Settle();
        }
        if (form->PreviewSkinData()->SkinIndex() != line)
            state.SkipWithError("the list click did not switch the preview");
        DialogProgram::Cancel(*form);
        return true;
    });
    p.dialog->Execute(0);
    if (!ran)
        state.SkipWithError("the dialog's loop never waited");
    times.Report(state, 1.5, "load_paint_us");
}

} // namespace

// Each path takes milliseconds: a fixed count gives enough pairs on any machine.
BENCHMARK(BM_DialogOpen)->Iterations(30)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PreviewSwitch)->Iterations(30)->UseManualTime()->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
