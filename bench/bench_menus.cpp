// The skinned popups on the obsidian sample skin, measured as interleaved pairs (PairedRatio.h) by
// the thread's CPU time:
//
//   PopupHighlightStep  moving the highlight to the next item (the Down key) of a 20-item popup,
//                       against a full paint of the same popup: a step repaints only the two
//                       items it changes, straight onto the window                            0.25
//   PopupOpen           opening a 30-item popup until it is painted (the window made, placed,
//                       shown and painted, its first item highlighted), against its frame
//                       picture composed and its 30 captions drawn straight into an off-screen
//                       bitmap of the popup's size                                                2

#include "form/ZephraForm.h"
#include "graphics/zpUtils.h"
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

// A shown, skinned form with a popup menu of `count` items, and the form's popup engine.
struct PopupStage {
    TForm* form = nullptr;
    TzpZephraForm* zf = nullptr;
    TzpSkinData* skin = nullptr;
    TzpSkinPopupMenu* menu = nullptr;
    TzpSkinMenu* engine = nullptr;

    explicit PopupStage(int count)
    {
        form = Application->CreateForm<TForm>();
        form->SetBounds(100, 100, 500, 400);
        zf = new TzpZephraForm(form);
        skin = new TzpSkinData(form);
        skin->SetShowLayeredBorders(false);
        auto stored = std::make_unique<TzpCompressedStoredSkin>(nullptr);
        stored->LoadFromCompressedFile(std::string(ZP_SKINS_DIR) + "/obsidian.skn");
        skin->LoadFromStoredSkin(*stored);
        zf->SetSkinData(skin);
        menu = new TzpSkinPopupMenu(form);
        for (int i = 0; i < count; ++i) {
            auto* item = new TMenuItem(form);
            item->SetCaption("Command number " + std::to_string(i));
            menu->Items()->Add(item);
        }
        form->Show();
        ProcessMessages();
        engine = dynamic_cast<TzpSkinMenu*>(zf->SkinMenu());
    }
    TzpSkinPopupWindow* Open()
    {
        zf->EnterMenuMode();
        engine->Popup(nullptr, skin, false, menu->Items(), TRect(200, 150, 200, 150), 0);
        ProcessMessages();
        return engine->Level(0);
    }
};

void BM_PopupHighlightStep(benchmark::State& state)
{
    headless::HeadlessScreen screen;
    TzpSkinMenusRegistration registration;
    PopupStage stage(20);
    TzpSkinMenu* engine = stage.engine;
    TzpSkinPopupWindow* level = stage.Open();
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

void BM_PopupOpen(benchmark::State& state)
{
    headless::HeadlessScreen screen;
    TzpSkinMenusRegistration registration;
    PopupStage stage(30);
    // The limit's pieces, read from an open popup: its size, frame, captions and their places.
    TzpSkinPopupWindow* level = stage.Open();
    const int W = level->Width(), H = level->Height();
    const TzpDataSkinPopupWindow& frame = *level->Frame;
    const Bitmap& picture = *level->WindowPicture;
    const TzpPopupTarget target = level->Target;
    const FontSpec font = level->LookContext().font;
    std::vector<std::pair<std::string, TRect>> captions;
    for (int i = 0; i < level->Count(); ++i)
        captions.emplace_back(level->Item(i)->MenuItem->Caption(), level->Item(i)->ObjectRect);
    stage.engine->CloseAll();
    ProcessMessages();

    PairedRatio times;
    for (auto _ : state) {
        double t0 = ThreadCpuSeconds();
        stage.Open();
        const double open = ThreadCpuSeconds() - t0;
        stage.engine->CloseAll();
        ProcessMessages();

        t0 = ThreadCpuSeconds();
        Bitmap out(W, H, PixelFormat::Bgra32);
        ComposeSkinImage(out, picture, TRect(0, 0, picture.Width(), picture.Height()), frame.lefttoppoint,
            frame.righttoppoint, frame.leftbottompoint, frame.rightbottompoint, frame.itemsrect, target.LT,
            target.RT, target.LB, target.RB, target.itemsRect, W, H, false, frame.leftstretch,
            frame.topstretch, frame.rightstretch, frame.bottomstretch, frame.stretcheffect,
            int(frame.stretchtype));
        DC dc(&out);
        dc.SetFont(font);
        dc.SetBkMode(TRANSPARENT);
        for (auto& [caption, r] : captions) {
            TRect at = r;
            dc.DrawText(caption, at, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
        }
        benchmark::DoNotOptimize(out.Bits().data());
        const double limit = ThreadCpuSeconds() - t0;
        times.Add(open, limit);
        state.SetIterationTime(open);
    }
    times.Report(state, 2, "frame_and_texts_us");
    Application->Reset();
}

} // namespace

BENCHMARK(BM_PopupHighlightStep)->UseManualTime()->Unit(benchmark::kMicrosecond);

BENCHMARK(BM_PopupOpen)->UseManualTime()->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
