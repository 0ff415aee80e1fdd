#pragma once
// TDataSet: records with a cursor, typed fields and change notifications. TTable is the one kind
// we have; a data set talks to its readers only through data sources (TDataSource) and the
// TDataLinks attached to them.
//
// Notifications (TDataEvent), sent to every link of every data source of the data set:
//   deActiveChange    opened or closed
//   deDataSetChange   the records changed as a whole (opened, sorted, refreshed)
//   deDataSetScroll   the cursor moved (info = the distance)
//   deRecordChange    the current record's values changed

#include "platform/data/Fields.h"
#include "platform/vcl/Component.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zp {

class TDataSource;

enum TDataEvent { deActiveChange, deDataSetChange, deDataSetScroll, deRecordChange };

class TDataSet : public TComponent {
    ZP_CLASS(TDataSet, TComponent)
public:
    explicit TDataSet(TComponent* owner);
    ~TDataSet() override;

    // --- state ------------------------------------------------------------------------------------
    bool Active() const { return m_active; }
    // While the form is being read the value is kept and applied in Loaded.
    void SetActive(bool value);
    void Open() { SetActive(true); }
    void Close() { SetActive(false); }

    // --- cursor -----------------------------------------------------------------------------------
    int RecordCount() const { return m_active ? m_recordCount : 0; }
    // 1-based; 0 when closed or empty.
    int RecNo() const { return m_active && m_recordCount > 0 ? m_current + 1 : 0; }
    void SetRecNo(int recNo);
    void First();
    void Last();
    void Next();
    void Prior();
    // Moves by distance records, stopping at either end; returns how far it moved.
    int MoveBy(int distance);
    // True after Next at the last record (and for an empty or closed data set).
    bool Eof() const { return !m_active || m_recordCount == 0 || m_eof; }
    bool Bof() const { return !m_active || m_recordCount == 0 || m_bof; }
    bool IsEmpty() const { return RecordCount() == 0; }

    // --- fields -----------------------------------------------------------------------------------
    int FieldCount() const { return int(m_fields.size()); }
    TField* Fields(int index) const { return m_fields.at(size_t(index)); }
    // Without regard to letter case; nullptr when absent.
    TField* FindField(std::string_view name) const;
    // As FindField, but raises EDatabaseError naming the data set and the field.
    TField* FieldByName(std::string_view name) const;

    // The record (0-based) that fields read: the current one, or the one a TRecordPeek set.
    int ActiveRecord() const { return m_peek >= 0 ? m_peek : m_current; }

    // The records in the order of field's values (record indexes, 0-based); ties keep their
    // record order. Raises EDatabaseError when closed.
    virtual std::vector<int> SortedRecords(const TField& field, bool descending) const = 0;

    void Loaded() override;
    void GetChildren(const std::function<void(TComponent*)>& proc, TComponent* root) override;

    static void DefineClassProperties(TPropertyTable<TDataSet>& p);

protected:
    // Opens the storage and binds fields (FieldNo); returns the record count. Raises on failure.
    virtual int InternalOpen() = 0;
    virtual void InternalClose() = 0;
    // The value of the field at ActiveRecord().
    virtual std::string ReadString(const TField& field) const = 0;
    virtual double ReadFloat(const TField& field) const = 0;
    virtual bool ReadBoolean(const TField& field) const = 0;
    virtual bool ReadNull(const TField& field) const = 0;
    // The default fields, owned by the data set, made when it has no persistent ones.
    TField* AddDefaultField(std::unique_ptr<TField> field);
    bool HasPersistentFields() const { return !m_fields.empty() && m_defaultFields.empty(); }
    void BindField(TField& field, int fieldNo) { field.m_fieldNo = fieldNo; }
    void DataEvent(TDataEvent event, intptr_t info = 0);
    void Notification(TComponent* component, TOperation operation) override;

private:
    friend class TField;
    friend class TDataSource;
    friend class TRecordPeek;
    void AddField(TField* field);
    void RemoveField(TField* field);
    void DoOpen();
    void DoClose();

    bool m_active = false;
    bool m_activeWhenLoaded = false;
    int m_recordCount = 0;
    int m_current = 0;
    int m_peek = -1;
    bool m_eof = true, m_bof = true;
    std::vector<TField*> m_fields;
    std::vector<std::unique_ptr<TField>> m_defaultFields;
    std::vector<TDataSource*> m_dataSources;
};

// Points the fields of a data set at one record while it lives, without moving the cursor or
// telling anyone (a grid paints its rows this way).
class TRecordPeek {
public:
    TRecordPeek(const TDataSet& dataSet, int record);
    ~TRecordPeek();
    TRecordPeek(const TRecordPeek&) = delete;
    TRecordPeek& operator=(const TRecordPeek&) = delete;

private:
    TDataSet& m_dataSet;
    int m_previous;
};

} // namespace zp
