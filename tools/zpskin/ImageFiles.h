#pragma once
// Pictures in and out of the drawing subcommands, and their small shared argument helpers.

#include "platform/gdi/Bitmap.h"

#include <optional>
#include <string>
#include <vector>

namespace zpskin {

// A BMP file of any depth the codec reads, as a bitmap; raises on a missing or damaged file.
zp::Bitmap ReadBmpFile(const std::string& path);

// 24-bit BMP, or PNG when the name ends in ".png"; any other ending raises EConvertError.
void WriteImageFile(const zp::Bitmap& bitmap, const std::string& path);

// The arguments of a subcommand: "-o FILE" and "--name VALUE" options taken out, the rest in
// order. Options that take no value are listed in flags. Raises EConvertError on an option
// without its value or one the subcommand does not know.
struct Arguments {
    std::vector<std::string> positional;
    std::optional<std::string> output;
    std::vector<std::pair<std::string, std::string>> options;
    std::vector<std::string> flags;

    static Arguments Parse(const std::vector<std::string>& args, const std::vector<std::string>& valueOptions,
        const std::vector<std::string>& flagOptions);
    const std::string* Option(const std::string& name) const;
    bool Flag(const std::string& name) const;
};

// Whole decimal numbers and numbers with a fraction, the whole text or EConvertError naming what.
int32_t ParseInteger(const std::string& text, const std::string& what);
double ParseNumber(const std::string& text, const std::string& what);

} // namespace zpskin
