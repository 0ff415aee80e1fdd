/*
 * Tracks an open or closed record set with a zero-based current record and BOF/EOF flags, while
 * derived classes supply the storage through InternalOpen and InternalClose. Every open, close and
 * scroll is broadcast to the attached data sources through DataEvent. Default fields created
 * during an open are owned here and dropped on close or on a failed open. Setting Active while
 * loading is deferred until Loaded.
 */
#include "platform/data/DataSet.h"

#include "platform/base/Strings.h"
#include "platform/data/DataSource.h"

#include <algorithm>

namespace zp {

TDataSet::TDataSet(TComponent* owner)
    : TComponent(owner)
{
}

TDataSet::~TDataSet()
{
    // A derived data set has closed its storage already; fields and sources forget us.
    m_active = false;
    for (TField* f : m_fields)
        f->m_dataSet = nullptr;
    m_fields.clear();
    m_defaultFields.clear();
    // The loop runs over a copy of the list, so changes to m_dataSources made during the calls do
    // not disturb it.
    for (TDataSource* s : std::vector<TDataSource*>(m_dataSources))
        s->SetDataSet(nullptr);
}

void TDataSet::SetActive(bool value)
{
    // The requested state is only remembered here; Loaded applies it once the component's
    // properties are all read.
    if (ComponentState().Contains(csLoading) || ComponentState().Contains(csReading)) {
        m_activeWhenLoaded = value;
        return;
    }
    if (value == m_active)
        return;
    if (value)
        DoOpen();
    else
        DoClose();
}

void TDataSet::DoOpen()
{
    // A failed open leaves the data set closed, as it was, with no default fields left behind.
    int count = 0;
    try {
        // InternalOpen returns the record count; the data set opens positioned on record 0.
        count = InternalOpen();
    } catch (...) {
        for (TField* f : m_fields)
            f->m_fieldNo = -1;
        if (!m_defaultFields.empty()) {
            for (auto& f : m_defaultFields)
                f->m_dataSet = nullptr;
            m_fields.clear();
            m_defaultFields.clear();
        }
        throw;
    }
    m_active = true;
    m_recordCount = count;
    m_current = 0;
    m_bof = true;
    m_eof = count == 0;
    DataEvent(deActiveChange);
    DataEvent(deDataSetChange);
}

void TDataSet::DoClose()
{
    m_active = false;
    InternalClose();
    for (TField* f : m_fields)
        f->m_fieldNo = -1;
    if (!m_defaultFields.empty()) {
        for (auto& f : m_defaultFields)
            f->m_dataSet = nullptr;
        m_fields.clear();
        m_defaultFields.clear();
    }
    m_recordCount = 0;
    m_current = 0;
    DataEvent(deActiveChange);
}

void TDataSet::Loaded()
{
    TComponent::Loaded();
    if (m_activeWhenLoaded) {
        m_activeWhenLoaded = false;
        SetActive(true);
    }
}

void TDataSet::SetRecNo(int recNo)
{
    if (!m_active || m_recordCount == 0)
        return;
    // The record number is one-based and clamped: with 10 records, a request for 0 moves to index
    // 0 and a request for 15 moves to index 9.
    MoveBy(std::clamp(recNo, 1, m_recordCount) - 1 - m_current);
}

void TDataSet::First()
{
    MoveBy(-m_current);
    // The flag is set after MoveBy, which clears both BOF and EOF.
    m_bof = true;
}

void TDataSet::Last()
{
    MoveBy(m_recordCount - 1 - m_current);
    m_eof = true;
}

void TDataSet::Next()
{
    // Moving 0 means the set was already on its last record (or is empty or closed), so EOF is
    // raised.
    if (MoveBy(1) == 0)
        m_eof = true;
}

void TDataSet::Prior()
{
    if (MoveBy(-1) == 0)
        m_bof = true;
}

int TDataSet::MoveBy(int distance)
{
    if (!m_active || m_recordCount == 0)
        return 0;
    // The sum is formed in 64 bits so that huge distances cannot overflow. With 10 records,
    // current 8 and distance 5, the target is 9 and moved is 1.
    const int target = int(std::clamp<int64_t>(int64_t(m_current) + distance, 0, m_recordCount - 1));
    const int moved = target - m_current;
    m_bof = false;
    m_eof = false;
    m_current = target;
    if (moved != 0)
        DataEvent(deDataSetScroll, moved);
    return moved;
}

TField* TDataSet::FindField(std::string_view name) const
{
    for (TField* f : m_fields)
        if (SameText(f->FieldName(), name))
            return f;
    return nullptr;
}

TField* TDataSet::FieldByName(std::string_view name) const
{
    if (TField* f = FindField(name))
        return f;
    // The message names the component, or its class when it has no name.
    throw EDatabaseError(
        (Name().empty() ? ClassName() : Name()) + ": field '" + std::string(name) + "' not found");
}

void TDataSet::GetChildren(const std::function<void(TComponent*)>& proc, TComponent* root)
{
    for (TField* f : m_fields)
        if (f->Owner() == root)
            proc(f);
}

TField* TDataSet::AddDefaultField(std::unique_ptr<TField> field)
{
    TField* f = field.get();
    f->m_dataSet = this;
    // The field list holds raw pointers; the default fields are owned through m_defaultFields.
    m_fields.push_back(f);
    m_defaultFields.push_back(std::move(field));
    return f;
}

void TDataSet::AddField(TField* field) { m_fields.push_back(field); }

void TDataSet::RemoveField(TField* field) { std::erase(m_fields, field); }

void TDataSet::DataEvent(TDataEvent event, intptr_t info)
{
    for (TDataSource* s : std::vector<TDataSource*>(m_dataSources))
        s->DataEvent(event, info);
}

void TDataSet::Notification(TComponent* component, TOperation operation)
{
    TComponent::Notification(component, operation);
}

void TDataSet::DefineClassProperties(TPropertyTable<TDataSet>& p)
{
    p.Boolean("Active", &TDataSet::Active, &TDataSet::SetActive, false);
}

TRecordPeek::TRecordPeek(const TDataSet& dataSet, int record)
    : m_dataSet(const_cast<TDataSet&>(dataSet))
    , m_previous(dataSet.m_peek)
{
    // The previous peek is kept and restored in the destructor, so peeks can nest.
    m_dataSet.m_peek = record;
}

TRecordPeek::~TRecordPeek() { m_dataSet.m_peek = m_previous; }

} // namespace zp
