#pragma once
// TTable: a dBase table (".dbf") as a data set. Opening checks the file and every persistent
// field against it and reads nothing else; each record is read from the file when a field asks
// for it. The table is only read: nothing is ever written to its file.

#include "platform/data/DataSet.h"

#include <memory>

namespace zp {

class DbfFile;

class TTable : public TDataSet {
    ZP_CLASS(TTable, TDataSet)
public:
    explicit TTable(TComponent* owner);
    ~TTable() override;

    const std::string& TableName() const { return m_tableName; }
    // Only while the table is closed (EDatabaseError otherwise), as the table names its file.
    void SetTableName(const std::string& name);

    std::vector<int> SortedRecords(const TField& field, bool descending) const override;

    static void DefineClassProperties(TPropertyTable<TTable>& p);

protected:
    int InternalOpen() override;
    void InternalClose() override;
    std::string ReadString(const TField& field) const override;
    double ReadFloat(const TField& field) const override;
    bool ReadBoolean(const TField& field) const override;
    bool ReadNull(const TField& field) const override;

private:
    std::string m_tableName;
    std::unique_ptr<DbfFile> m_file;
};

// Makes the data classes known to the form-resource reader (safe twice).
void RegisterDataClasses();

} // namespace zp
