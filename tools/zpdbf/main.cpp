// zpdbf: writes a dBase table from a readable CSV source.
//
//   zpdbf SOURCE.csv TABLE.dbf
//
// Lines starting with "#" are comments. The first row names the fields as NAME:TYPE:WIDTH or
// NAME:TYPE:WIDTH:DECIMALS (C text, N number, L logical); each further row is one record, in
// UTF-8, with the usual CSV quoting ("..." around values with commas, "" for a quote). The table
// is written beside its final name and renamed into place, so a failed run leaves no half table.

#include "platform/base/Exceptions.h"
#include "platform/data/DbfFile.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Splits one CSV line; raises on an unterminated quote.
std::vector<std::string> SplitCsv(const std::string& line, int lineNo)
{
    std::vector<std::string> cells(1);
    bool quoted = false;
    for (size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (quoted) {
            if (c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
                cells.back() += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                cells.back() += c;
            }
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            cells.emplace_back();
        } else if (c != '\r') {
            cells.back() += c;
        }
    }
    if (quoted)
        throw zp::EConvertError("line " + std::to_string(lineNo) + ": unterminated quote");
    return cells;
}

zp::DbfFieldDef ParseFieldDef(const std::string& spec, int lineNo)
{
    std::vector<std::string> parts;
    std::stringstream in(spec);
    for (std::string part; std::getline(in, part, ':');)
        parts.push_back(part);
    if (parts.size() < 3 || parts.size() > 4 || parts[1].size() != 1)
        throw zp::EConvertError(
            "line " + std::to_string(lineNo) + ": field \"" + spec + "\" is not NAME:TYPE:WIDTH[:DECIMALS]");
    zp::DbfFieldDef def;
    def.name = parts[0];
    def.type = parts[1][0];
    try {
        def.width = std::stoi(parts[2]);
        def.decimals = parts.size() == 4 ? std::stoi(parts[3]) : 0;
    } catch (const std::exception&) {
        throw zp::EConvertError(
            "line " + std::to_string(lineNo) + ": field \"" + spec + "\" has no valid width");
    }
    return def;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "usage: zpdbf SOURCE.csv TABLE.dbf\n";
        return 2;
    }
    const std::string source = argv[1], target = argv[2], temporary = target + ".tmp";
    try {
        std::ifstream in(source);
        if (!in)
            throw zp::EFOpenError(source + ": cannot open");
        std::vector<zp::DbfFieldDef> fields;
        std::vector<std::vector<std::string>> records;
        int lineNo = 0;
        for (std::string line; std::getline(in, line);) {
            ++lineNo;
            if (line.empty() || line[0] == '#')
                continue;
            std::vector<std::string> cells = SplitCsv(line, lineNo);
            if (fields.empty()) {
                for (const std::string& spec : cells)
                    fields.push_back(ParseFieldDef(spec, lineNo));
                continue;
            }
            if (cells.size() != fields.size())
                throw zp::EConvertError("line " + std::to_string(lineNo) + ": " + std::to_string(cells.size())
                    + " values for " + std::to_string(fields.size()) + " fields");
            records.push_back(std::move(cells));
        }
        if (fields.empty())
            throw zp::EConvertError(source + ": no field row");
        {
            zp::DbfWriter writer(temporary, fields);
            for (const auto& record : records)
                writer.Append(record);
            writer.Close();
        }
        if (std::rename(temporary.c_str(), target.c_str()) != 0)
            throw zp::EFCreateError(target + ": cannot be written");
    } catch (const zp::Exception& e) {
        std::remove(temporary.c_str());
        std::cerr << "zpdbf: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
