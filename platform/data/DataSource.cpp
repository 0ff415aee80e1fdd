/*
 * Keeps two lists of raw pointers in step: a data source sits in its data set's m_dataSources and
 * each link in its source's m_links. Every attach or detach edits both sides, then sends
 * deActiveChange. A free notification clears the data set pointer if the data set is freed first.
 */
#include "platform/data/DataSource.h"

#include <algorithm>

namespace zp {

TDataSource::TDataSource(TComponent* owner)
    : TComponent(owner)
{
}

TDataSource::~TDataSource()
{
    SetDataSet(nullptr);
    // This loop walks a copy because each SetDataSource(nullptr) erases that link from m_links.
    for (TDataLink* link : std::vector<TDataLink*>(m_links))
        link->SetDataSource(nullptr);
}

void TDataSource::SetDataSet(TDataSet* dataSet)
{
    if (dataSet == m_dataSet)
        return;
    if (m_dataSet) {
        std::erase(m_dataSet->m_dataSources, this);
        m_dataSet->RemoveFreeNotification(this);
    }
    m_dataSet = dataSet;
    if (m_dataSet) {
        m_dataSet->m_dataSources.push_back(this);
        m_dataSet->FreeNotification(this);
    }
    DataEvent(deActiveChange, 0);
}

void TDataSource::Notification(TComponent* component, TOperation operation)
{
    TComponent::Notification(component, operation);
    // The data set is being freed, so the pointer is cleared before the links hear of it, and no
    // later call reaches the freed object.
    if (operation == opRemove && component == m_dataSet) {
        std::erase(m_dataSet->m_dataSources, this);
        m_dataSet = nullptr;
        DataEvent(deActiveChange, 0);
    }
}

void TDataSource::DataEvent(TDataEvent event, intptr_t info)
{
    // A handler may detach or destroy other links. The copy keeps the loop valid, and the find
    // skips any link that is no longer attached.
    for (TDataLink* link : std::vector<TDataLink*>(m_links))
        if (std::find(m_links.begin(), m_links.end(), link) != m_links.end())
            link->DataEvent(event, info);
}

void TDataSource::DefineClassProperties(TPropertyTable<TDataSource>& p)
{
    p.Reference<TDataSet>("DataSet", &TDataSource::DataSet, &TDataSource::SetDataSet);
}

TDataLink::~TDataLink()
{
    if (m_source)
        std::erase(m_source->m_links, this);
}

void TDataLink::SetDataSource(TDataSource* source)
{
    if (source == m_source)
        return;
    if (m_source)
        std::erase(m_source->m_links, this);
    m_source = source;
    if (m_source)
        m_source->m_links.push_back(this);
    DataEvent(deActiveChange, 0);
}

} // namespace zp
