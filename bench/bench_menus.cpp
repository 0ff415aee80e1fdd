// The skinned popups: moving the highlight to the next item (the Down key) against a full paint
// of the same 20-item popup on the sample skin. A step repaints only the two items it changes,
// straight onto the window, so it must cost well under a full paint (goal 0.25x).

#include "form/ZephraForm.h"
#include "menus/zpSkinMenus.h"
#include "platform/backends/headless/HeadlessScreen.h"
#include "platform/vcl/Forms.h"
#include "platform/win/Windows.h"
#include "skin/zpSkinData.h"

#include "PairedRatio.h"

#include <memory>
#include <string>

using namespace zp;

namespace {

void BM_PopupHighlightStep(benchmark::State& state)
{
    headless::HeadlessScreen screen;
    TzpSkinMenusRegistration registration;
    TForm* form = Application->CreateForm<TForm>();
    form->SetBounds(100, 100, 500, 400);
    auto* zf = new TzpZephraForm(form);
    auto* skin = new TzpSkinData(form);
    skin->SetShowLayeredBorders(false);
    auto stored = std::make_unique<TzpCompressedStoredSkin>(nullptr);
    stored->LoadFromCompressedFile(std::string(ZP_SKINS_DIR) + "/obsidian.skn");
    skin->LoadFromStoredSkin(*stored);
    zf->SetSkinData(skin);
    auto* menu = new TzpSkinPopupMenu(form);
    for (int i = 0; i < 20; ++i) {
        auto* item = new TMenuItem(form);
        item->SetCaption("Command number " + std::to_string(i));
        menu->Items()->Add(item);
    }
    form->Show();
    ProcessMessages();
    auto* engine = dynamic_cast<TzpSkinMenu*>(zf->SkinMenu());
    zf->EnterMenuMode();
    engine->Popup(nullptr, skin, false, menu->Items(), TRect(200, 150, 200, 150), 0);
    ProcessMessages();
    TzpSkinPopupWindow* level = engine->Level(0);
    HWND h = level->Handle();
    PairedRatio times;
    for (auto _ : state) {
        double t0 = ThreadCpuSeconds();
        level->KeyDown(VK_DOWN);
        ProcessMessages();
        const double step = ThreadCpuSeconds() - t0;
        t0 = ThreadCpuSeconds();
        InvalidateRect(h, nullptr, true);
        UpdateWindow(h);
        const double full = ThreadCpuSeconds() - t0;
        times.Add(step, full);
        state.SetIterationTime(step);
    }
    times.Report(state, 0.25, "full_paint_us");
    engine->CloseAll();
    Application->Reset();
}

} // namespace

BENCHMARK(BM_PopupHighlightStep)->UseManualTime()->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
