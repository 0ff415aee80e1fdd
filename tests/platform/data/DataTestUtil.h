#pragma once
// Small dBase tables for the data tests, written through our writer into the test's scratch folder.

#include "platform/data/DbfFile.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

namespace zp::test {

inline std::string ScratchPath(const std::string& name)
{
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string unique = std::string(info->test_suite_name()) + "_" + info->name() + "_" + name;
    for (char& c : unique)
        if (c == '/')
            c = '_';
    return ::testing::TempDir() + unique;
}

// CODE (number), NAME (text of 12), CITY (text of 10), OK (logical): three records.
inline std::string WriteSampleTable(const std::string& name)
{
    const std::string path = ScratchPath(name);
    DbfWriter w(path, {{"CODE", 'N', 6, 0}, {"NAME", 'C', 12, 0}, {"CITY", 'C', 10, 0}, {"OK", 'L', 1, 0}});
    w.Append({"30", "Zoë Café", "Zürich", "T"});
    w.Append({"10", "Anders", "Oslo", "F"});
    w.Append({"20", "Mañana", "", ""});
    w.Close();
    return path;
}

inline std::vector<uint8_t> ReadBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

} // namespace zp::test
