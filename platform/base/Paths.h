#pragma once
// File-name helpers with the framework's names. Both '/' and '\' separate folders, so names
// written on another system ("pictures\frame.bmp") still split where their author meant.

#include <string>
#include <string_view>

namespace zp {

constexpr char PathDelim = '/';

// "dir/sub/name.ext" -> "name.ext"
std::string ExtractFileName(std::string_view path);
// "dir/sub/name.ext" -> "dir/sub/" (with the trailing separator; empty without a folder)
std::string ExtractFilePath(std::string_view path);
// "dir/name.tar.gz" -> ".gz"; empty without an extension
std::string ExtractFileExt(std::string_view path);
std::string ChangeFileExt(std::string_view path, std::string_view extension);
std::string IncludeTrailingPathDelimiter(std::string_view path);
bool FileExists(const std::string& path);
bool DirectoryExists(const std::string& path);

} // namespace zp
