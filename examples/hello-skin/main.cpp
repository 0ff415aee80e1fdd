// hello-skin: the smallest program built on Zephra. It opens a form on the headless screen, gives
// it a sample skin through a TzpSkinData and a TzpZephraForm, and saves the screen as PNG.
//
//   hello-skin PACKAGE.skn SCREENSHOT.png

#include "form/ZephraForm.h"
#include "platform/backends/headless/HeadlessScreen.h"
#include "platform/vcl/Forms.h"
#include "platform/win/MessageQueue.h"
#include "skin/zpSkinData.h"

#include <cstdio>
#include <exception>
#include <memory>

using namespace zp;

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s PACKAGE.skn SCREENSHOT.png\n", argv[0]);
        return 2;
    }
    try {
        // The screen keeps its own clock, so the fade-in and first paints run as fast as we let them.
        headless::HeadlessScreen screen;
        // The forms go before the screen they live on.
        struct FormsGo {
            ~FormsGo() { Application->Reset(); }
        } formsGo;

        // The package stays ours; the skin data copies what it reads from it.
        auto package = std::make_unique<TzpCompressedStoredSkin>(nullptr);
        package->LoadFromCompressedFile(argv[1]);

        TForm* form = Application->CreateForm<TForm>();
        form->SetCaption("Hello, Zephra");
        form->SetBounds(200, 150, 480, 320);
        // Both components belong to the form and go with it.
        auto* skinData = new TzpSkinData(form);
        skinData->LoadFromStoredSkin(*package);
        if (skinData->Empty()) {
            std::fprintf(stderr, "hello-skin: %s holds no skin\n", argv[1]);
            return 1;
        }
        auto* skinnedForm = new TzpZephraForm(form);
        skinnedForm->SetSkinData(skinData);
        form->Show();

        for (int i = 0; i < 60; ++i) {
            screen.Clock().Advance(10);
            ProcessMessages();
        }
        screen.SaveScreenPng(argv[2]);
        std::printf("%s: %s skinned with %s\n", argv[2], form->Caption().c_str(), argv[1]);
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "hello-skin: %s\n", e.what());
        return 1;
    }
}
