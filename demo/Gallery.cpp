// zephra-gallery: the platform's standard controls on the pages of one skinned form, re-skinned by
// the control adapter (TGalleryForm), and the engine's own controls, menus, hints and tray icon on
// a second form (TGalleryEngineForm). Started like the demonstration (Startup.h); --page N picks
// the page shown first (GalleryPages.h lists them).
//
//   zephra-gallery [--screenshot FILE.png] [--window] [--seconds N] [--skin INDEX] [--page N]
//
// Headless it saves the screen as PNG (FILE, or gallery.png) and ends. F2 steps through the
// skins; Ctrl+A frees the adapter and makes it again, to compare the plain and the skinned look.

#include "demo/GalleryPages.h"
#include "demo/Startup.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>

using namespace zp;

int main(int argc, char** argv)
{
    StartOptions options;
    int page = 0;
    for (int i = 1; i < argc; ++i) {
        if (ParseStartOption(i, argc, argv, options))
            continue;
        if (!std::strcmp(argv[i], "--page") && i + 1 < argc) {
            page = std::atoi(argv[++i]);
            continue;
        }
        // --help asks for the usage; anything else is a usage error, told on standard error.
        const bool help = !std::strcmp(argv[i], "--help");
        std::fprintf(help ? stdout : stderr,
            "usage: %s [--screenshot FILE.png] [--window] [--seconds N] [--skin INDEX] [--page N]\n"
            "Shows the standard controls under the control adapter, and on a second form the\n"
            "engine's own controls, menus, hints and tray icon, on the X display when one\n"
            "answers, else on the headless screen (saving a screenshot and ending);\n"
            "ZEPHRA_BACKEND=x11|headless forces either. F2 steps through the skins; Ctrl+A frees\n"
            "the adapter and makes it again. The pages of --page N:\n%s",
            argv[0], GalleryPageList().c_str());
        return help ? 0 : 2;
    }
    try {
        return RunMainForm(
            options, "gallery.png", [&]() -> TForm* { return CreateGalleryPage(page, options.skin); });
    } catch (const std::exception& e) {
        std::fprintf(stderr, "zephra-gallery: %s\n", e.what());
        return 1;
    }
}
