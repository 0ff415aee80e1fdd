// zpskin: the skin author's tool. Packs a description and its pictures into a ".skn" package,
// unpacks one again, and shows what the engine reads from a package.

#include "Commands.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

// The help text, printed to standard output for a help request and to standard error with each
// usage error in main. As a raw string, its line breaks and indentation print exactly as written,
// and it ends in a newline so the next message starts on a line of its own.
constexpr const char* kUsage = R"(Usage: zpskin COMMAND ...
       zpskin --version | --help

Commands:
  pack DESCRIPTION_FILE -o PACKAGE.skn
      Packs a skin description and the BMP pictures it names (found beside it) into a package.
  unpack PACKAGE.skn -d DIR
      Writes every picture of a package as a BMP file under the name the description gives it,
      and the description as DIR/skin.ini. Packing that file again gives the same skin.
  info PACKAGE.skn [--json]
      Loads the package as the engine does and prints what it read: a summary, or one JSON object
      with every field of every description.
  render PACKAGE.skn [--size WxH] [--inactive] [--maximized] [--rolled-up] [--caption TEXT] -o OUT.png
      Shows a form with the package's skin on the headless screen in that state and saves it, with
      its layered border, over a checkerboard. Prints the picture's size and where the form is.
  compose PACKAGE.skn CONTROL WIDTHxHEIGHT [--state normal|active|down|focused|disabled] [--nine]
          -o OUT.bmp|OUT.png
      Draws what a control of the named control description draws at that size (or the nearest
      size its sizing allows); --nine composes it as nine parts whatever its corner points say.
  control PACKAGE.skn CLASS [--name DESCRIPTION] [--size WxH] [--state STATE...] [--caption TEXT]
          [--items N] [--position P] -o OUT.png
      One engine control (button, checkbox, radiobox, listbox, hscrollbar, vscrollbar, label) with
      the package's skin at its description's size, in the given states (normal, hot, pressed,
      focused, disabled, checked, grayed) with any morph run to its end, saved as PNG.
  preview PACKAGE.skn -o OUT.png
      One labelled sheet of the skin: the active and inactive forms, every control description in
      each state at two sizes, the caption objects, the popup, hint and layer frames.
  region MASK.bmp [--offset X,Y]
      Prints the region data of a mask's black pixels as JSON: size, bounds and rectangles.
  effect KEYWORD IN.bmp [--seed N] -o OUT.bmp
      Applies an inactive look (iebrightness ... ieinvert); --seed fixes the noise.
  morph KEYWORD PROGRESS FROM.bmp TO.bmp -o OUT.bmp
      One morph step (mkdefault ... mkpush) at a progress from 0 to 1.
  blur RADIUS IN.bmp -o OUT.bmp
      The glow blur of the engine's 32-bit bitmaps.
  lint PACKAGE.skn|DESCRIPTION_FILE
      Reports, one "[section] key: problem" line each, rectangles outside their picture, picture
      indexes past the list, misfit corner points, state looks or masks of the wrong size, names
      that resolve to nothing and caption text of too little contrast. Exit status 1 when it finds
      something, else prints "clean".

A damaged package or a missing file ends with a message on standard error and exit status 1.
)";

} // namespace

namespace zpskin {

// Every command reports a failure through here: it prefixes "zpskin: " to the message, sends it to
// standard error and returns 1, so a command can simply write "return Fail(...)" to give its exit
// status.
int Fail(const std::string& message)
{
    std::fprintf(stderr, "zpskin: %s\n", message.c_str());
    return 1;
}

} // namespace zpskin

// Checks the first argument for help, version or a stray option, then hands the remaining
// arguments to the command named by that first argument and returns that command's exit status
// unchanged.
int main(int argc, char** argv)
{
    // A usage error (no command, an unknown option) shows the usage on standard error, exit 2.
    if (argc < 2) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    // A help request goes to standard output with status 0, unlike the missing-command case above.
    if (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0
        || std::strcmp(argv[1], "help") == 0) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    if (std::strcmp(argv[1], "--version") == 0) {
        // Prints the tool's name and version on standard output.
        std::printf("zpskin %s\n", ZP_VERSION);
        return 0;
    }
    const std::string command = argv[1];
    // Help and version options were already handled above, so any other first argument starting
    // with '-' (for example "-v") is an unknown option.
    if (command.starts_with("-")) {
        std::fputs(kUsage, stderr);
        std::fprintf(stderr, "zpskin: unknown option '%s'\n", command.c_str());
        return 2;
    }
    // The program name and the command are dropped: "zpskin render a.skn -o x.png" gives the
    // arguments {"a.skn", "-o", "x.png"}, and each command parses its own options from these.
    const std::vector<std::string> args(argv + 2, argv + argc);
    // Names are matched exactly and case-sensitively, so "Pack" falls through to the
    // unknown-command branch.
    if (command == "pack")
        return zpskin::Pack(args);
    if (command == "unpack")
        return zpskin::Unpack(args);
    if (command == "info")
        return zpskin::Info(args);
    if (command == "render")
        return zpskin::Render(args);
    if (command == "control")
        return zpskin::Control(args);
    if (command == "compose")
        return zpskin::Compose(args);
    if (command == "preview")
        return zpskin::Preview(args);
    if (command == "region")
        return zpskin::Region(args);
    if (command == "effect")
        return zpskin::Effect(args);
    if (command == "morph")
        return zpskin::Morph(args);
    if (command == "blur")
        return zpskin::Blur(args);
    if (command == "lint")
        return zpskin::Lint(args);
    // The message goes through Fail, so an unknown command ends with status 1, not the 2 returned
    // for a missing command or an unknown option.
    std::fputs(kUsage, stderr);
    return zpskin::Fail("unknown command '" + command + "'");
}
