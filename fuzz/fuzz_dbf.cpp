// libFuzzer target for dBase tables through our data layer: any file either opens or raises
// EDatabaseError; what opens reads every field of its first records and sorts by each field.
// A crash, a sanitizer report, a leak or another exception type is a finding.

#include "platform/data/Table.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <unistd.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The library reads files by name: each input goes through a scratch file of this process.
    static const std::string path = "/tmp/fuzz_dbf_" + std::to_string(getpid()) + ".dbf";
    if (FILE* f = std::fopen(path.c_str(), "wb")) {
        std::fwrite(data, 1, size, f);
        std::fclose(f);
    } else {
        return 0;
    }
    zp::TTable table(nullptr);
    table.SetTableName(path);
    try {
        table.Open();
    } catch (const zp::EDatabaseError&) {
        return 0;
    }
    try {
        for (int n = 0; n < 64 && !table.Eof(); ++n, table.Next())
            for (int i = 0; i < table.FieldCount(); ++i) {
                zp::TField* field = table.Fields(i);
                (void)field->DisplayText();
                (void)field->AsFloat();
                (void)field->AsBoolean();
            }
        for (int i = 0; i < table.FieldCount(); ++i)
            (void)table.SortedRecords(*table.Fields(i), i % 2 == 1);
    } catch (const zp::EDatabaseError&) {
    }
    return 0;
}
