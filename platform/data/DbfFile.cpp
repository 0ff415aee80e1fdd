/*
 * Reads and writes dBase tables through shapelib while guarding its inputs. CheckHeader parses and
 * checks the header and field descriptors itself before DBFOpenLL sees the file, and OpenRead then
 * compares the library's counts with the checked ones. Both OpenRead and DbfWriter install hooks
 * that keep the library's error messages in thread-local state and open the table under the exact
 * path given. Each read first runs CheckRead, which checks the indexes and clears the failure
 * flag, and then converts the padded ANSI text to UTF-8; the writer checks and converts each value
 * the other way before handing it over.
 */
#include "platform/data/DbfFile.h"

#include "platform/base/CodePage.h"
#include "platform/base/Strings.h"

#include <shapefil.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>

namespace zp {

namespace {

// The library reports failures through its error hook while it returns a failure value; the hook
// keeps the last message so that we can raise it with the file's name.
thread_local std::string t_lastError;
// RecordError sets this and each read or write clears it first, so a message is reported only for
// the call that raised it.
thread_local bool t_failed = false;

void RecordError(const char* message)
{
    t_failed = true;
    t_lastError = message ? message : "unknown error";
}

// The library derives the names it opens from the one it is given (it puts ".dbf" or ".DBF" in
// place of any extension, and looks for a ".cpg" beside it). The table is the file named, so
// while one is opened its table file is the one the library gets.
thread_local const std::string* t_exactPath = nullptr;
SAFile (*s_defaultOpen)(const char*, const char*) = nullptr;

// A name ending in ".dbf", in any letter case, is swapped for the exact path, and only while an
// ExactPath is alive; other names, such as the ".cpg" beside the table, open as the library built
// them.
SAFile OpenExact(const char* name, const char* access)
{
    const std::string_view n(name);
    const bool table = n.size() >= 4 && SameText(n.substr(n.size() - 4), ".dbf");
    return s_defaultOpen(table && t_exactPath ? t_exactPath->c_str() : name, access);
}

// Built anew for each open or create. The default FOpen is taken from fresh defaults before it is
// replaced, so OpenExact never forwards to itself.
SAHooks Hooks()
{
    SAHooks hooks;
    SASetupDefaultHooks(&hooks);
    s_defaultOpen = hooks.FOpen;
    hooks.FOpen = OpenExact;
    hooks.Error = RecordError;
    return hooks;
}

// Scopes t_exactPath to one open or create call. It points at the caller's string, which outlives
// the guard.
struct ExactPath {
    explicit ExactPath(const std::string& path) { t_exactPath = &path; }
    ~ExactPath() { t_exactPath = nullptr; }
};

DBFHandle H(void* handle) { return static_cast<DBFHandle>(handle); }

uint32_t Le32(const uint8_t* p)
{
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}
uint16_t Le16(const uint8_t* p) { return uint16_t(p[0] | p[1] << 8); }

// Removes leading spaces and trailing spaces or NULs, so a name NUL-padded to 11 bytes or a
// space-padded value comes back bare.
std::string TrimSpaces(std::string_view s)
{
    size_t b = 0, e = s.size();
    while (b < e && s[b] == ' ')
        ++b;
    while (e > b && (s[e - 1] == ' ' || s[e - 1] == '\0'))
        --e;
    return std::string(s.substr(b, e - b));
}

// Reads the header and the field descriptors ourselves and checks them against the file's size
// before the library trusts them: it sizes its buffers from these numbers.
std::vector<DbfFieldDef> CheckHeader(const std::string& path, int& recordCount)
{
    auto fail = [&](const std::string& reason) -> void { throw EDatabaseError(path + ": " + reason); };
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        const int err = errno;
        fail(std::string("cannot open the table (") + (err ? std::strerror(err) : "unreadable") + ")");
    }
    in.seekg(0, std::ios::end);
    const int64_t size = int64_t(in.tellg());
    in.seekg(0);
    if (size < 0)
        fail("cannot read the table");
    uint8_t head[32];
    if (size < 32 || !in.read(reinterpret_cast<char*>(head), 32))
        fail("header cut short (" + std::to_string(size) + " bytes of 32)");
    // The record count is four bytes at offset 4; the header length and the record length are two
    // bytes each, at offsets 8 and 10.
    const int64_t records = Le32(head + 4);
    const int headerLength = Le16(head + 8);
    const int recordLength = Le16(head + 10);
    // The minimum of 33 is the 32-byte header plus the 0x0D end mark, which also keeps the
    // descriptor buffer's size from going negative.
    if (headerLength < 33 || headerLength > size)
        fail("header length " + std::to_string(headerLength) + " outside the file (" + std::to_string(size)
            + " bytes)");
    std::vector<uint8_t> descriptors(size_t(headerLength - 32));
    if (!in.read(reinterpret_cast<char*>(descriptors.data()), std::streamsize(descriptors.size())))
        fail("cannot read the field descriptors");
    std::vector<DbfFieldDef> fields;
    size_t at = 0;
    // For example, fields of widths 10 and 8 give 1 + 10 + 8 = 19, and the record length must
    // equal that.
    int sum = 1; // the deletion flag
    for (;;) {
        // Reaching the buffer's end without a 0x0D means the end mark lies beyond the declared
        // header length.
        if (at >= descriptors.size())
            fail("field descriptors run past the header (no end mark within " + std::to_string(headerLength)
                + " bytes)");
        if (descriptors[at] == 0x0D)
            break;
        if (at + 32 > descriptors.size())
            fail("field descriptor " + std::to_string(fields.size() + 1) + " runs past the header ("
                + std::to_string(headerLength) + " bytes)");
        const uint8_t* d = descriptors.data() + at;
        DbfFieldDef f;
        // The name is at most 11 bytes, cut at its first NUL. The type is byte 11, the width byte
        // 16 and the decimals byte 17.
        f.name = TrimSpaces(std::string_view(
            reinterpret_cast<const char*>(d), strnlen(reinterpret_cast<const char*>(d), 11)));
        f.type = char(d[11]);
        f.width = d[16];
        f.decimals = d[17];
        if (f.name.empty())
            fail("field " + std::to_string(fields.size() + 1) + " has no name");
        if (f.width == 0)
            fail("field " + f.name + " has width 0");
        sum += f.width;
        fields.push_back(std::move(f));
        at += 32;
    }
    if (fields.empty())
        fail("no fields");
    if (recordLength != sum)
        fail("record length " + std::to_string(recordLength) + " does not match its fields ("
            + std::to_string(sum) + ")");
    // Here recordLength equals sum, which is at least 2 (one field of width 1 or more plus the
    // flag), so the division is sound. For example, a 1,000-byte file with a 97-byte header and
    // 19-byte records holds at most 903 / 19 = 47 records.
    if (records > (size - headerLength) / recordLength)
        fail("file is shorter than its " + std::to_string(records) + " records");
    // The count comes from 32 unsigned bits, so it can exceed what an int holds.
    if (records > INT32_MAX)
        fail("too many records");
    recordCount = int(records);
    return fields;
}

} // namespace

DbfFile::DbfFile(std::string path)
    : m_path(std::move(path))
{
}

std::unique_ptr<DbfFile> DbfFile::OpenRead(const std::string& path)
{
    std::unique_ptr<DbfFile> file(new DbfFile(path));
    // The header is checked before any handle exists; if the check raises, the unique_ptr frees
    // the half-made object.
    file->m_fields = CheckHeader(path, file->m_recordCount);
    SAHooks hooks = Hooks();
    t_failed = false;
    {
        ExactPath exact(path);
        file->m_handle = DBFOpenLL(path.c_str(), "rb", &hooks);
    }
    if (!file->m_handle)
        file->Fail(t_failed ? t_lastError : std::string("not a dBase table"));
    // The library must see what we checked; anything else means the file changed under us.
    if (DBFGetRecordCount(H(file->m_handle)) != file->m_recordCount
        || DBFGetFieldCount(H(file->m_handle)) != file->FieldCount())
        file->Fail("the header changed while it was read");
    return file;
}

DbfFile::~DbfFile()
{
    if (m_handle)
        DBFClose(H(m_handle));
}

void DbfFile::Fail(const std::string& reason) const { throw EDatabaseError(m_path + ": " + reason); }

int DbfFile::FieldIndex(std::string_view name) const
{
    for (size_t i = 0; i < m_fields.size(); ++i)
        if (SameText(m_fields[i].name, name))
            return int(i);
    return -1;
}

// Record and field are 0-based, and the messages show them 1-based. Clearing t_failed lets the
// caller tell whether its own library call failed.
void DbfFile::CheckRead(int record, int field) const
{
    if (record < 0 || record >= m_recordCount)
        Fail("record " + std::to_string(record + 1) + " outside the table");
    if (field < 0 || field >= FieldCount())
        Fail("field " + std::to_string(field + 1) + " outside the table");
    t_failed = false;
}

std::string DbfFile::ReadString(int record, int field) const
{
    CheckRead(record, field);
    const char* text = DBFReadStringAttribute(H(m_handle), record, field);
    // Both a null result and an error reported through the hook count as failure.
    if (!text || t_failed)
        Fail("record " + std::to_string(record + 1) + ": " + (t_failed ? t_lastError : "cannot be read"));
    return AnsiToUtf8(TrimSpaces(text));
}

double DbfFile::ReadFloat(int record, int field) const
{
    const std::string text = ReadString(record, field);
    if (text.empty())
        return 0;
    char* end = nullptr;
    // Text that strtod cannot parse also reads as 0, as do infinities and NaN; for example,
    // "1e999" overflows to infinity and reads as 0.
    const double value = std::strtod(text.c_str(), &end);
    return std::isfinite(value) ? value : 0;
}

bool DbfFile::ReadBoolean(int record, int field) const
{
    const std::string text = ReadString(record, field);
    // Only the first character counts: "Yes" is true, while "N", "?" and an empty text are false.
    return !text.empty() && (text[0] == 'T' || text[0] == 't' || text[0] == 'Y' || text[0] == 'y');
}

bool DbfFile::IsNull(int record, int field) const
{
    CheckRead(record, field);
    return DBFIsAttributeNULL(H(m_handle), record, field) != 0;
}

bool DbfFile::IsDeleted(int record) const
{
    // Field 0 always exists because CheckHeader refuses a table with no fields, so only the record
    // is really checked here.
    CheckRead(record, 0);
    return DBFIsRecordDeleted(H(m_handle), record) != 0;
}

std::vector<char> DbfFile::ReadColumn(int field) const
{
    CheckRead(0 < m_recordCount ? 0 : -1, field);
    DBFHandle h = H(m_handle);
    const int width = m_fields[size_t(field)].width;
    const int offset = h->panFieldOffset[field];
    // Record r's key starts at r * width; with width 10, record 3 fills bytes 30 to 39. The size
    // is computed in size_t so the product cannot overflow an int.
    std::vector<char> keys(size_t(m_recordCount) * size_t(width));
    for (int r = 0; r < m_recordCount; ++r) {
        const char* tuple = DBFReadTuple(h, r);
        if (!tuple || t_failed)
            Fail("record " + std::to_string(r + 1) + ": " + (t_failed ? t_lastError : "cannot be read"));
        std::memcpy(keys.data() + size_t(r) * size_t(width), tuple + offset, size_t(width));
    }
    return keys;
}

// --- writing ------------------------------------------------------------------------------------

DbfWriter::DbfWriter(const std::string& path, const std::vector<DbfFieldDef>& fields)
    : m_path(path)
    , m_fields(fields)
{
    // Uses the same hooks as reading, so creation failures carry the library's message and the
    // table is created at the exact path.
    SAHooks hooks = Hooks();
    t_failed = false;
    // Language driver 87: the Windows ANSI code page, so other readers decode the text as we do.
    {
        ExactPath exact(path);
        m_handle = DBFCreateLL(path.c_str(), "LDID/87", &hooks);
    }
    if (!m_handle)
        throw EDatabaseError(path + ": cannot create the table" + (t_failed ? " (" + t_lastError + ")" : ""));
    // Any type other than C, N, F and L leaves added at -1, so that field is refused.
    for (const DbfFieldDef& f : fields) {
        int added = -1;
        const std::string name = Utf8ToAnsi(f.name);
        switch (f.type) {
        case 'C':
            added = DBFAddNativeFieldType(H(m_handle), name.c_str(), 'C', f.width, 0);
            break;
        case 'N':
        case 'F':
            added = DBFAddNativeFieldType(H(m_handle), name.c_str(), f.type, f.width, f.decimals);
            break;
        case 'L':
            added = DBFAddNativeFieldType(H(m_handle), name.c_str(), 'L', 1, 0);
            break;
        default:
            break;
        }
        // The half-made file is closed and deleted, so no table missing some of its fields is left
        // behind.
        if (added < 0) {
            DBFClose(H(m_handle));
            m_handle = nullptr;
            std::remove(path.c_str());
            throw EDatabaseError(path + ": field " + f.name + " cannot be added");
        }
    }
}

DbfWriter::~DbfWriter()
{
    if (m_handle)
        DBFClose(H(m_handle));
}

void DbfWriter::Append(const std::vector<std::string>& values)
{
    if (!m_handle)
        throw EDatabaseError(m_path + ": the table is closed");
    if (values.size() != m_fields.size())
        throw EDatabaseError(m_path + ": record " + std::to_string(m_records + 1) + " has "
            + std::to_string(values.size()) + " values for " + std::to_string(m_fields.size()) + " fields");
    // Every value in this call goes to the same row; m_records advances only after all of them are
    // written.
    const int record = m_records;
    for (size_t i = 0; i < values.size(); ++i) {
        const DbfFieldDef& f = m_fields[i];
        const std::string& v = values[i];
        int ok = 0;
        t_failed = false;
        // An empty text is written as null for any field type, before any type check.
        if (v.empty()) {
            ok = DBFWriteNULLAttribute(H(m_handle), record, int(i));
        } else if (f.type == 'L') {
            // "true" and "false" match in any letter case; anything else outside these lists, such
            // as "yes", is refused.
            const bool yes = v == "T" || v == "t" || v == "Y" || v == "y" || SameText(v, "true") || v == "1";
            const bool no = v == "F" || v == "f" || v == "N" || v == "n" || SameText(v, "false") || v == "0";
            if (!yes && !no)
                throw EDatabaseError(m_path + ": record " + std::to_string(record + 1) + ", field " + f.name
                    + ": \"" + v + "\" is not a logical value");
            ok = DBFWriteLogicalAttribute(H(m_handle), record, int(i), yes ? 'T' : 'F');
        } else if (f.type == 'N' || f.type == 'F') {
            char* end = nullptr;
            const double d = std::strtod(v.c_str(), &end);
            // The whole text must parse: "12x" stops at 'x'. "inf" and "nan" parse but are not
            // finite, so they are refused too.
            if (end == v.c_str() || *end != '\0' || !std::isfinite(d))
                throw EDatabaseError(m_path + ": record " + std::to_string(record + 1) + ", field " + f.name
                    + ": \"" + v + "\" is not a number");
            ok = DBFWriteDoubleAttribute(H(m_handle), record, int(i), d);
        } else {
            const std::string ansi = Utf8ToAnsi(v);
            // A character the code page lacks does not survive the round trip, so the mismatch
            // finds it.
            if (AnsiToUtf8(ansi) != v)
                throw EDatabaseError(m_path + ": record " + std::to_string(record + 1) + ", field " + f.name
                    + ": \"" + v + "\" has characters the table's code page lacks");
            // The width is measured after conversion, in the table's bytes rather than UTF-8
            // bytes.
            if (int(ansi.size()) > f.width)
                throw EDatabaseError(m_path + ": record " + std::to_string(record + 1) + ", field " + f.name
                    + ": text longer than " + std::to_string(f.width));
            ok = DBFWriteStringAttribute(H(m_handle), record, int(i), ansi.c_str());
        }
        if (!ok || t_failed)
            throw EDatabaseError(m_path + ": record " + std::to_string(record + 1) + ", field " + f.name
                + ": value refused" + (t_failed ? " (" + t_lastError + ")" : ""));
    }
    ++m_records;
}

void DbfWriter::Close()
{
    // Clearing m_handle makes the destructor skip the close and later Appends raise; a second
    // Close does nothing.
    if (m_handle)
        DBFClose(H(m_handle));
    m_handle = nullptr;
}

} // namespace zp
