// zpskin_gen: draws one sample skin and writes its pictures (BMP) and its description.
//
//   zpskin_gen --skin NAME --out DIR [--sheet SHEET.png [--only PICTURE.bmp,...]]
//   zpskin_gen --list
//
// DIR receives skin.ini and every picture the description names; the packer reads them there.

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "skins/generator/Description.h"
#include "skins/generator/Sheet.h"

namespace {

// Writes the bytes to the path, truncating any existing file, and throws std::runtime_error when
// the stream is bad after the write, so a failed open is reported too.
void WriteFile(const std::filesystem::path& path, const void* data, size_t size)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(static_cast<const char*>(data), std::streamsize(size));
    if (!out)
        throw std::runtime_error("cannot write " + path.string());
}

// Exit code 2 marks bad arguments, apart from 1 for a failed build or write and 0 for success.
int Usage()
{
    std::cerr << "usage: zpskin_gen --skin NAME --out DIR [--sheet SHEET.png]\n"
                 "       zpskin_gen --list\n";
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    std::string name, out, sheet, only;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // --list prints the skin names and exits at once, wherever it appears, ignoring every
        // other flag.
        if (a == "--list") {
            for (const std::string& n : zp::SkinNames())
                std::cout << n << "\n";
            return 0;
        }
        // Every other flag takes the next argument as its value; a flag given twice keeps the last
        // value.
        if (i + 1 >= argc)
            return Usage();
        if (a == "--skin")
            name = argv[++i];
        else if (a == "--out")
            out = argv[++i];
        else if (a == "--sheet")
            sheet = argv[++i];
        else if (a == "--only")
            only = argv[++i];
        else
            return Usage();
    }
    // A skin name is required, plus at least one output: --out, --sheet or both. --only is passed
    // on only with --sheet.
    if (name.empty() || (out.empty() && sheet.empty()))
        return Usage();
    try {
        const zp::SkinPictures skin = zp::BuildPictures(zp::MakeTheme(name));
        if (!out.empty()) {
            const std::filesystem::path dir(out);
            std::filesystem::create_directories(dir);
            // The three single pictures come first, then each active picture; null entries are
            // skipped.
            std::vector<const zp::Atlas*> all {
                skin.picture.get(), skin.inactivePicture.get(), skin.mask.get()};
            for (const auto& a : skin.active)
                all.push_back(a.get());
            for (const zp::Atlas* a : all) {
                if (!a)
                    continue;
                const std::vector<uint8_t> bytes = zp::WriteBmp(a->ToBmp());
                WriteFile(dir / a->FileName(), bytes.data(), bytes.size());
            }
            // skin.ini is written after the pictures it names.
            const std::string text = zp::WriteDescription(skin);
            WriteFile(dir / "skin.ini", text.data(), text.size());
        }
        if (!sheet.empty())
            zp::WriteSheet(skin, sheet, only);
    } catch (const std::exception& e) {
        // Any std::exception, including a failed create_directories, ends with exit code 1.
        std::cerr << "zpskin_gen: " << name << ": " << e.what() << "\n";
        return 1;
    }
    return 0;
}
