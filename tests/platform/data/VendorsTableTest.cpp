// The demonstration's vendors table as the build writes it, read back field by field against its
// CSV source; and a table of ours read by an independent dBase reader.

#include "DataTestUtil.h"

#include "platform/data/Fields.h"
#include "platform/data/Table.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>

namespace zp {
namespace {

// Splits on commas outside quotes and drops the quote characters themselves; inside quotes, ""
// stands for one quote. For example, a,"b,""c""" gives the cells a and b,"c. The vector starts
// with one cell, so an empty line gives one empty cell.
std::vector<std::string> SplitCsv(const std::string& line)
{
    std::vector<std::string> cells(1);
    bool quoted = false;
    for (size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (quoted && c == '"' && i + 1 < line.size() && line[i + 1] == '"')
            cells.back() += line[++i];
        else if (c == '"')
            quoted = !quoted;
        else if (c == ',' && !quoted)
            cells.emplace_back();
        else
            cells.back() += c;
    }
    return cells;
}

#ifdef ZP_VENDORS_DBF
// Compiled only when the build supplies the path of the vendors table it wrote.
TEST(VendorsTable, ReadsBackAsItsCsvSourceWithTheDemonstrationsFields)
{
    std::ifstream csv(std::string(ZP_SOURCE_DIR) + "/demo/vendors.csv");
    ASSERT_TRUE(csv);
    std::vector<std::string> names;
    std::vector<std::vector<std::string>> rows;
    // Blank lines and lines starting with # are skipped. The first remaining line is the header,
    // whose cells look like "name:spec"; only the part before the colon is kept.
    for (std::string line; std::getline(csv, line);) {
        if (line.empty() || line[0] == '#')
            continue;
        auto cells = SplitCsv(line);
        if (names.empty()) {
            for (auto& spec : cells)
                names.push_back(spec.substr(0, spec.find(':')));
        } else {
            rows.push_back(cells);
        }
    }
    // Eleven columns: VENDORNO, nine text columns and PREFERRED.
    ASSERT_EQ(names.size(), 11u);
    ASSERT_GE(rows.size(), 60u);

    // The persistent fields of the demonstration's form.
    TTable table(nullptr);
    // Attaching fields before Open makes them persistent, so Open checks them against the file's
    // columns.
    auto add = [&](TField* f, const char* name) {
        f->SetFieldName(name);
        f->SetDataSet(&table);
    };
    std::vector<std::unique_ptr<TField>> fields;
    fields.push_back(std::make_unique<TFloatField>(nullptr));
    add(fields.back().get(), "VENDORNO");
    const std::pair<const char*, int> strings[] = {{"VENDORNAME", 30}, {"ADDRESS1", 30}, {"ADDRESS2", 30},
        {"CITY", 20}, {"STATE", 20}, {"ZIP", 10}, {"COUNTRY", 15}, {"PHONE", 15}, {"FAX", 15}};
    for (auto [name, size] : strings) {
        auto s = std::make_unique<TStringField>(nullptr);
        s->SetSize(size);
        fields.push_back(std::move(s));
        add(fields.back().get(), name);
    }
    fields.push_back(std::make_unique<TBooleanField>(nullptr));
    add(fields.back().get(), "PREFERRED");

    table.SetTableName(ZP_VENDORS_DBF);
    table.Open();
    ASSERT_EQ(table.RecordCount(), int(rows.size()));
    int preferred = 0, accented = 0;
    // The CSV rows are compared in order with the records, one Next per row.
    for (const auto& row : rows) {
        SCOPED_TRACE(row[1]);
        EXPECT_EQ(table.FieldByName("VENDORNO")->AsFloat(), std::stod(row[0]));
        // Only the text columns are compared as strings; the first and last columns are checked
        // through their own types.
        for (size_t i = 1; i + 1 < names.size(); ++i)
            EXPECT_EQ(table.FieldByName(names[i])->AsString(), row[i]) << names[i];
        EXPECT_EQ(table.FieldByName("PREFERRED")->AsBoolean(), row[10] == "T");
        preferred += row[10] == "T";
        // Counts bytes of 0x80 and above in the names. A count above zero shows that non-ASCII
        // text survived the round trip.
        for (unsigned char c : row[1])
            accented += c >= 0x80;
        table.Next();
    }
    EXPECT_TRUE(table.Eof());
    EXPECT_GT(preferred, 0);
    EXPECT_GT(accented, 0);
}
#endif

#ifdef ZP_DBFREAD_PYTHON
// Compiled only when a Python interpreter with the dbfread package is configured. The script
// prints the encoding it detected and then each record's values, separated by |.
TEST(VendorsTable, ATableWeWriteReadsTheSameInAnIndependentReader)
{
    const std::string path = test::WriteSampleTable("independent.dbf");
    const std::string script = test::ScratchPath("read.py");
    std::ofstream(script) << "import sys, dbfread\n"
                             "t = dbfread.DBF(sys.argv[1])\n"
                             "print(t.encoding)\n"
                             "for r in t:\n"
                             "    print('|'.join(repr(v) for v in r.values()))\n";
    // popen reads the script's standard output, and a zero from pclose means the script exited
    // normally.
    FILE* p = popen((std::string(ZP_DBFREAD_PYTHON) + " " + script + " " + path).c_str(), "r");
    ASSERT_NE(p, nullptr);
    std::string out;
    char buffer[256];
    while (size_t n = fread(buffer, 1, sizeof buffer, p))
        out.append(buffer, n);
    EXPECT_EQ(pclose(p), 0) << out;
    // The empty OK of the third record reads as None, matching the null seen through TTable.
    EXPECT_EQ(out,
        "cp1252\n"
        "30|'Zoë Café'|'Zürich'|True\n"
        "10|'Anders'|'Oslo'|False\n"
        "20|'Mañana'|''|None\n");
}
#endif

TEST(DbfWriter, RefusesWhatTheFileCannotHold)
{
    const std::string path = test::ScratchPath("refused.dbf");
    // Fields are five characters of text, a four-digit number and a logical. Each Append below
    // breaks one rule: text too long, a character outside the code page, a non-number, a
    // non-logical value, and too few values.
    DbfWriter w(path, {{"NAME", 'C', 5, 0}, {"N", 'N', 4, 0}, {"L", 'L', 1, 0}});
    EXPECT_THROW(w.Append({"toolong", "1", "T"}), EDatabaseError);
    EXPECT_THROW(w.Append({"Łódź", "1", "T"}), EDatabaseError); // not in the code page
    EXPECT_THROW(w.Append({"ok", "x1", "T"}), EDatabaseError);
    EXPECT_THROW(w.Append({"ok", "1", "maybe"}), EDatabaseError);
    EXPECT_THROW(w.Append({"ok", "1"}), EDatabaseError);
}

} // namespace
} // namespace zp
