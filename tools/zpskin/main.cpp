// zpskin: the skin author's tool. Packs a description and its pictures into a ".skn" package,
// unpacks one again, and shows what the engine reads from a package.

#include "Commands.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr const char* kUsage = R"(Usage: zpskin COMMAND ...

Commands:
  pack DESCRIPTION_FILE -o PACKAGE.skn
      Packs a skin description and the BMP pictures it names (found beside it) into a package.
  unpack PACKAGE.skn -d DIR
      Writes every picture of a package as a BMP file under the name the description gives it,
      and the description as DIR/skin.ini. Packing that file again gives the same skin.
  info PACKAGE.skn [--json]
      Loads the package as the engine does and prints what it read: a summary, or one JSON object
      with every field of every description.

A damaged package or a missing file ends with a message on standard error and exit status 1.
)";

} // namespace

namespace zpskin {

int Fail(const std::string& message)
{
    std::fprintf(stderr, "zpskin: %s\n", message.c_str());
    return 1;
}

} // namespace zpskin

int main(int argc, char** argv)
{
    if (argc < 2 || std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0
        || std::strcmp(argv[1], "help") == 0) {
        std::fputs(kUsage, stdout);
        return argc < 2 ? 2 : 0;
    }
    const std::string command = argv[1];
    const std::vector<std::string> args(argv + 2, argv + argc);
    if (command == "pack")
        return zpskin::Pack(args);
    if (command == "unpack")
        return zpskin::Unpack(args);
    if (command == "info")
        return zpskin::Info(args);
    std::fputs(kUsage, stderr);
    return zpskin::Fail("unknown command '" + command + "'");
}
