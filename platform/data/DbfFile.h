#pragma once
// A dBase (.dbf) file through shapelib's DBF library, with what the library leaves to its caller:
// the header and the field descriptors are checked against the file before the library sees it,
// text is Windows-1252 on disk and UTF-8 here, and every failure is an EDatabaseError that names
// the file and the reason. Records are read one at a time when asked for, so opening a file of a
// million records reads its header only.

#include "platform/base/Exceptions.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zp {

struct DbfFieldDef {
    std::string name;
    char type = 'C'; // 'C' character, 'N' / 'F' number, 'L' logical, 'D' date, ...
    int width = 0;
    int decimals = 0;
};

class DbfFile {
public:
    // Opens path read-only; nothing is ever written to it. Raises EDatabaseError when the file is
    // missing, unreadable or damaged.
    static std::unique_ptr<DbfFile> OpenRead(const std::string& path);
    ~DbfFile();
    DbfFile(const DbfFile&) = delete;
    DbfFile& operator=(const DbfFile&) = delete;

    const std::string& Path() const { return m_path; }
    int RecordCount() const { return m_recordCount; }
    int FieldCount() const { return int(m_fields.size()); }
    const DbfFieldDef& Field(int index) const { return m_fields.at(size_t(index)); }
    // Without regard to letter case; -1 when the file has no such field.
    int FieldIndex(std::string_view name) const;

    // Values of record `record` (0-based): text without its padding, in UTF-8; a number that is
    // blank reads as 0; a logical is true for "T", "t", "Y", "y".
    std::string ReadString(int record, int field) const;
    double ReadFloat(int record, int field) const;
    bool ReadBoolean(int record, int field) const;
    bool IsNull(int record, int field) const;
    bool IsDeleted(int record) const;

    // The field's bytes of every record in record order, `Field(field).width` bytes each, as they
    // lie in the file (Windows-1252, padded with spaces): the keys a sort compares.
    std::vector<char> ReadColumn(int field) const;

private:
    explicit DbfFile(std::string path);
    void CheckRead(int record, int field) const;
    [[noreturn]] void Fail(const std::string& reason) const;

    std::string m_path;
    void* m_handle = nullptr; // DBFHandle
    int m_recordCount = 0;
    std::vector<DbfFieldDef> m_fields;
};

// Writes a new dBase file (Windows-1252, its language driver byte set so that other readers know)
// through the same library: fields first, then records of UTF-8 texts, one per field.
class DbfWriter {
public:
    // Raises EDatabaseError when the file cannot be created or a field is refused.
    DbfWriter(const std::string& path, const std::vector<DbfFieldDef>& fields);
    ~DbfWriter();
    DbfWriter(const DbfWriter&) = delete;
    DbfWriter& operator=(const DbfWriter&) = delete;

    // A logical takes "T"/"F" (also "true"/"false", "1"/"0"); a number its decimal text; an
    // empty text is written as a blank value. Raises EDatabaseError on a value the field refuses.
    void Append(const std::vector<std::string>& values);
    // Writes the header and closes; the destructor does it too.
    void Close();

private:
    std::string m_path;
    void* m_handle = nullptr;
    std::vector<DbfFieldDef> m_fields;
    int m_records = 0;
};

} // namespace zp
