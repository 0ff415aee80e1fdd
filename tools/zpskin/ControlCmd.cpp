// zpskin control: one engine control with a package's skin, in the given states, as PNG.

#include "Commands.h"
#include "ControlStage.h"
#include "ImageFiles.h"

#include "platform/base/Exceptions.h"

#include <cstdio>

namespace zpskin {

using namespace zp;

int Control(const std::vector<std::string>& argv)
{
    // Printed when fewer than two positionals or no output are given.
    const char* usage = "control: usage: control PACKAGE.skn CLASS [--name DESCRIPTION] [--size WxH] "
                        "[--state STATE...] [--caption TEXT] [--items N] [--position P] -o OUT.png";
    try {
        const Arguments args = Arguments::Parse(
            argv, {"--name", "--size", "--state", "--caption", "--items", "--position"}, {});
        if (args.positional.size() < 2 || !args.output)
            return Fail(usage);
        ControlShot shot;
        shot.cls = args.positional[1];
        // Each --state entry in args.options is split at commas: "hot,pressed" yields hot then
        // pressed. A trailing comma leaves an empty name, which Shoot rejects as an unknown state.
        for (const auto& [option, value] : args.options) {
            if (option == "--state") {
                // Several states: repeated, comma-separated, or the words after --state.
                size_t start = 0;
                for (size_t comma; (comma = value.find(',', start)) != std::string::npos; start = comma + 1)
                    shot.states.push_back(value.substr(start, comma - start));
                shot.states.push_back(value.substr(start));
            }
        }
        // Extra positionals count as states only when --state was given, so "--state hot pressed"
        // adds pressed after hot; without --state the first extra one is reported.
        if (!args.positional.empty() && args.positional.size() > 2) {
            if (!args.Option("--state"))
                return Fail("control: unexpected argument '" + args.positional[2] + "'");
            shot.states.insert(shot.states.end(), args.positional.begin() + 2, args.positional.end());
        }
        if (const std::string* name = args.Option("--name"))
            shot.name = *name;
        if (const std::string* caption = args.Option("--caption"))
            shot.caption = *caption;
        if (const std::string* size = args.Option("--size")) {
            int consumed = 0;
            // %n records how many characters the two numbers used, so "100x40px" is refused
            // because consumed falls short of the full length; zero or negative sides are refused
            // too.
            if (std::sscanf(size->c_str(), "%dx%d%n", &shot.width, &shot.height, &consumed) != 2
                || size_t(consumed) != size->size() || shot.width <= 0 || shot.height <= 0)
                return Fail("control: size '" + *size + "' is not WxH");
        }
        if (const std::string* items = args.Option("--items")) {
            shot.items = ParseInteger(*items, "--items");
            if (shot.items < 0 || shot.items > 1000000)
                return Fail("control: --items must lie between 0 and 1000000");
        }
        if (const std::string* position = args.Option("--position"))
            shot.position = ParseInteger(*position, "--position");
        // Buttons get "Button", and check and radio boxes get "Option", when no caption was given,
        // so the shot shows text.
        if (shot.caption.empty()
            && (shot.cls == "button" || shot.cls == "checkbox" || shot.cls == "radiobox"))
            shot.caption = shot.cls == "button" ? "Button" : "Option";
        // The stage loads the package and throws if it holds no skin; Shoot then checks the class,
        // states and size, and its errors reach the handler below.
        ControlStage stage(args.positional[0]);
        const Bitmap picture = stage.Shoot(shot);
        WriteImageFile(picture, *args.output);
        // Reports the output path and the captured size, e.g. "out.png: 75 x 23".
        std::printf("%s: %d x %d\n", args.output->c_str(), picture.Width(), picture.Height());
        return 0;
    } catch (const std::exception& e) {
        return Fail(e.what());
    }
}

} // namespace zpskin
