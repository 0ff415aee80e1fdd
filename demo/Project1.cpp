// Project1: the demonstration's program start. It initialises the application, creates the main
// form TForm1 (Unit1) and runs the message loop, on the X display when one answers and on the
// headless screen otherwise (ZEPHRA_BACKEND=x11|headless forces either).
//
//   zephra-demo [--screenshot FILE.png] [--window] [--seconds N] [--skin INDEX] [--version]
//
// Headless it lets start-up finish (the fade-in runs on the screen's manual clock), saves the
// screen as PNG (FILE, or demo.png) and ends. On X it runs until the form is closed or N seconds
// have passed; with --screenshot it saves what the X server shows once the form has been drawn.
// --window saves only the rectangle of the program's windows (the main window with its layered
// border) instead of the whole screen.
// ZEPHRA_UI_DUMP=FILE keeps the automation tree (docs/automation.md) in FILE.

#include "demo/Startup.h"
#include "demo/Unit1.h"
#include "gridpainter/zpaDevExSkin.h"
#include "skin/zpSkinData.h"

#include <cstdio>
#include <cstring>
#include <exception>

using namespace zp;

int main(int argc, char** argv)
{
    StartOptions options;
    for (int i = 1; i < argc; ++i) {
        if (ParseStartOption(i, argc, argv, options))
            continue;
        if (!std::strcmp(argv[i], "--version")) {
            std::printf("zephra-demo %s\n", ZP_VERSION);
            return 0;
        } else {
            // --help asks for the usage; anything else is a usage error, told on standard error.
            const bool help = !std::strcmp(argv[i], "--help");
            std::fprintf(help ? stdout : stderr,
                "usage: %s [--screenshot FILE.png] [--window] [--seconds N] [--skin INDEX] [--version]\n"
                "Shows the demonstration on the X display when one answers, else on the headless\n"
                "screen (saving a screenshot and ending); ZEPHRA_BACKEND=x11|headless forces either.\n"
                "\"Change skin...\" chooses a skin in a dialog; F2 steps through the skins.\n",
                argv[0]);
            return help ? 0 : 2;
        }
    }
    try {
        return RunMainForm(options, "demo.png", [&]() -> TForm* {
            // The grid painter joins the painter registry before any form exists.
            RegisterZpfSkinPainter();
            TForm1* form = nullptr;
            Application->CreateForm<TForm1>(&form);
            if (options.skin != 0)
                form->zpSkinData1->SetSkinIndex(options.skin);
            return form;
        });
    } catch (const std::exception& e) {
        std::fprintf(stderr, "zephra-demo: %s\n", e.what());
        return 1;
    }
}
