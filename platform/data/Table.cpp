/*
 * Presents a dBase file as a read-only data set. InternalOpen opens the file named by m_tableName
 * and checks any persistent fields against its columns, or else makes one default field per
 * column. It binds each field to a column number and keeps the file in m_file. The Read* methods
 * then read the active record's column straight from that file. SortedRecords orders record
 * numbers by one column, and InternalClose drops the file.
 */
#include "platform/data/Table.h"

#include "platform/data/DataSource.h"
#include "platform/data/DbfFile.h"
#include "platform/vcl/Properties.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <numeric>

namespace zp {

TTable::TTable(TComponent* owner)
    : TDataSet(owner)
{
}

TTable::~TTable()
{
    if (Active())
        Close();
}

void TTable::SetTableName(const std::string& name)
{
    if (Active())
        throw EDatabaseError(Name() + ": cannot change the table name of an open table");
    m_tableName = name;
}

namespace {

// Only string, float and boolean fields are checked, and 'N' and 'F' both count as float; any
// other field type accepts every column type.
bool TypeMatches(const TField& field, const DbfFieldDef& def)
{
    switch (field.DataType()) {
    case ftString:
        return def.type == 'C';
    case ftFloat:
        return def.type == 'N' || def.type == 'F';
    case ftBoolean:
        return def.type == 'L';
    default:
        return true;
    }
}

const char* TypeName(TFieldType type)
{
    switch (type) {
    case ftString:
        return "string";
    case ftFloat:
        return "float";
    case ftBoolean:
        return "boolean";
    default:
        return "unknown";
    }
}

} // namespace

int TTable::InternalOpen()
{
    if (m_tableName.empty())
        throw EDatabaseError((Name().empty() ? ClassName() : Name()) + ": no table name");
    std::unique_ptr<DbfFile> file = DbfFile::OpenRead(m_tableName);
    // Every field is checked before any is bound, so a mismatch throws with nothing bound, and the
    // local file is released as the exception leaves.
    if (HasPersistentFields()) {
        // Every declared field must be in the file, of a matching type and size.
        for (int i = 0; i < FieldCount(); ++i) {
            TField& f = *Fields(i);
            const int no = file->FieldIndex(f.FieldName());
            if (no < 0)
                throw EDatabaseError(m_tableName + ": no field " + f.FieldName());
            const DbfFieldDef& def = file->Field(no);
            if (!TypeMatches(f, def))
                throw EDatabaseError(m_tableName + ": field " + f.FieldName() + " is of type '"
                    + std::string(1, def.type) + "' in the file, declared " + TypeName(f.DataType()));
            // Width is compared only for string fields: a field of Size 10 against a 12-character
            // column throws.
            if (auto* s = dynamic_cast<TStringField*>(&f); s && s->Size() != def.width)
                throw EDatabaseError(m_tableName + ": field " + f.FieldName() + " is "
                    + std::to_string(def.width) + " characters wide in the file, declared "
                    + std::to_string(s->Size()));
        }
        for (int i = 0; i < FieldCount(); ++i)
            BindField(*Fields(i), file->FieldIndex(Fields(i)->FieldName()));
    } else {
        // Column types map as N or F to float, L to boolean and anything else to a string as wide
        // as the column; each field is bound to its column index i.
        for (int i = 0; i < file->FieldCount(); ++i) {
            const DbfFieldDef& def = file->Field(i);
            std::unique_ptr<TField> f;
            if (def.type == 'N' || def.type == 'F')
                f = std::make_unique<TFloatField>(nullptr);
            else if (def.type == 'L')
                f = std::make_unique<TBooleanField>(nullptr);
            else {
                auto s = std::make_unique<TStringField>(nullptr);
                s->SetSize(def.width);
                f = std::move(s);
            }
            f->SetFieldName(def.name);
            BindField(*AddDefaultField(std::move(f)), i);
        }
    }
    // The count is taken before the move, and m_file is set only once every check has passed.
    const int count = file->RecordCount();
    m_file = std::move(file);
    return count;
}

void TTable::InternalClose() { m_file.reset(); }

std::string TTable::ReadString(const TField& field) const
{
    return m_file->ReadString(ActiveRecord(), field.FieldNo());
}

double TTable::ReadFloat(const TField& field) const
{
    return m_file->ReadFloat(ActiveRecord(), field.FieldNo());
}

bool TTable::ReadBoolean(const TField& field) const
{
    return m_file->ReadBoolean(ActiveRecord(), field.FieldNo());
}

bool TTable::ReadNull(const TField& field) const { return m_file->IsNull(ActiveRecord(), field.FieldNo()); }

std::vector<int> TTable::SortedRecords(const TField& field, bool descending) const
{
    if (!Active() || !m_file)
        throw EDatabaseError(Name() + ": the table is not open");
    const int count = m_file->RecordCount();
    std::vector<int> order(static_cast<size_t>(count));
    // Record numbers start as 0, 1, …, count - 1 and are then reordered, never read from the file.
    std::iota(order.begin(), order.end(), 0);
    if (count == 0)
        return order;
    // One read of the column as it lies in the file, then an index sort over it: the fixed-width
    // keys compare as the padded texts do, numbers by value.
    const std::vector<char> keys = m_file->ReadColumn(field.FieldNo());
    // keys holds count blocks of width bytes, and record r starts at r * width.
    const size_t width = size_t(m_file->Field(field.FieldNo()).width);
    if (field.DataType() == ftFloat) {
        std::vector<double> values(static_cast<size_t>(count));
        std::string text;
        for (int r = 0; r < count; ++r) {
            text.assign(keys.data() + size_t(r) * width, width);
            // Text that strtod cannot parse reads as 0.
            values[size_t(r)] = std::strtod(text.c_str(), nullptr);
        }
        // stable_sort keeps equal values in record order both ways: values 3, 1, 3 give 1, 0, 2
        // ascending and 0, 2, 1 descending.
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
            return descending ? values[size_t(b)] < values[size_t(a)] : values[size_t(a)] < values[size_t(b)];
        });
        return order;
    }
    const char* base = keys.data();
    std::sort(order.begin(), order.end(), [&](int a, int b) {
        // Raw bytes are compared, so blank-padded text sorts by its characters, and "AB " comes
        // before "B  ".
        int c = std::memcmp(base + size_t(a) * width, base + size_t(b) * width, width);
        if (descending)
            c = -c;
        // Equal keys fall back to the record number, ascending even when descending, so the result
        // is the same on every call.
        return c != 0 ? c < 0 : a < b;
    });
    return order;
}

void TTable::DefineClassProperties(TPropertyTable<TTable>& p)
{
    // Setting TableName through the property table goes through SetTableName and its open-table
    // check.
    p.String("TableName", &TTable::TableName, &TTable::SetTableName);
}

void RegisterDataClasses()
{
    RegisterClass<TTable>();
    RegisterClass<TDataSource>();
    RegisterClass<TStringField>();
    RegisterClass<TFloatField>();
    RegisterClass<TBooleanField>();
}

} // namespace zp
