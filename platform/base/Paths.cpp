/*
 * Finds where the name starts (after the last '/' or '\') and where the extension starts (the last
 * dot inside the name), and builds the path helpers from those two offsets. FileExists and
 * DirectoryExists ask stat whether the path is a regular file or a folder.
 */
#include "platform/base/Paths.h"

#include <sys/stat.h>

namespace zp {

namespace {

size_t NameStart(std::string_view path)
{
    size_t sep = path.find_last_of("/\\");
    return sep == std::string_view::npos ? 0 : sep + 1;
}

size_t ExtStart(std::string_view path)
{
    size_t start = NameStart(path);
    size_t dot = path.find_last_of('.');
    // A dot in a folder does not count: in "a.b/c" the dot lies before the name, so the extension
    // is empty.
    return dot == std::string_view::npos || dot < start ? path.size() : dot;
}

} // namespace

std::string ExtractFileName(std::string_view path) { return std::string(path.substr(NameStart(path))); }

std::string ExtractFilePath(std::string_view path) { return std::string(path.substr(0, NameStart(path))); }

std::string ExtractFileExt(std::string_view path) { return std::string(path.substr(ExtStart(path))); }

std::string ChangeFileExt(std::string_view path, std::string_view extension)
{
    return std::string(path.substr(0, ExtStart(path))) + std::string(extension);
}

std::string IncludeTrailingPathDelimiter(std::string_view path)
{
    std::string out(path);
    if (out.empty() || (out.back() != '/' && out.back() != '\\'))
        out += PathDelim;
    return out;
}

bool FileExists(const std::string& path)
{
    struct stat st { };
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool DirectoryExists(const std::string& path)
{
    struct stat st { };
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

} // namespace zp
