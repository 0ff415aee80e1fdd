#pragma once
// TDataSource connects a data set to the controls that show it; TDataLink is what a control
// holds to hear the data set's notifications (DataSet.h) through a data source. A link attaches
// when given a source and detaches when given another or destroyed; a source that goes away
// detaches its links first.

#include "platform/data/DataSet.h"

#include <vector>

namespace zp {

class TDataLink;

class TDataSource : public TComponent {
    ZP_CLASS(TDataSource, TComponent)
public:
    explicit TDataSource(TComponent* owner);
    ~TDataSource() override;

    TDataSet* DataSet() const { return m_dataSet; }
    void SetDataSet(TDataSet* dataSet);

    static void DefineClassProperties(TPropertyTable<TDataSource>& p);

protected:
    void Notification(TComponent* component, TOperation operation) override;

private:
    friend class TDataSet;
    friend class TDataLink;
    void DataEvent(TDataEvent event, intptr_t info);

    TDataSet* m_dataSet = nullptr;
    std::vector<TDataLink*> m_links;
};

class TDataLink {
public:
    TDataLink() = default;
    virtual ~TDataLink();
    TDataLink(const TDataLink&) = delete;
    TDataLink& operator=(const TDataLink&) = delete;

    TDataSource* DataSource() const { return m_source; }
    void SetDataSource(TDataSource* source);
    TDataSet* DataSet() const { return m_source ? m_source->DataSet() : nullptr; }
    bool Active() const { return DataSet() && DataSet()->Active(); }

protected:
    friend class TDataSource;
    // A notification of the linked data set, or deActiveChange when the link gained or lost its
    // data set.
    virtual void DataEvent(TDataEvent event, intptr_t info) = 0;

private:
    TDataSource* m_source = nullptr;
};

} // namespace zp
