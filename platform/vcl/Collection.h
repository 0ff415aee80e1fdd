#pragma once
// TCollection and TCollectionItem: an owned, ordered list of items of one class, streamed with
// its owner ("Items = < item ... end >"). Items have published properties of their own.
//
// A collection owns its items (unique_ptr). An item is created into its collection, either by
// collection.Add() / Insert(index) or as `new TMyItem(&collection)`; `delete item` takes it out of
// the collection first. Every change ends in Update(item) (nullptr: the whole collection), held
// back while BeginUpdate is in force and reported once by the last EndUpdate.

#include "platform/vcl/Persistent.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace zp {

class TCollection;

class TCollectionItem : public TPersistent {
    ZP_CLASS(TCollectionItem, TPersistent)
public:
    explicit TCollectionItem(TCollection* collection);
    ~TCollectionItem() override;
    TCollectionItem(const TCollectionItem&) = delete;
    TCollectionItem& operator=(const TCollectionItem&) = delete;

    TCollection* Collection() const { return m_collection; }
    // Moves the item into another collection (or out of any, handing it to the caller).
    void SetCollection(TCollection* collection);
    int Index() const;
    // Moves the item to index within its collection.
    void SetIndex(int index);
    // A number unique within the collection, kept when items move.
    int ID() const { return m_id; }
    // Text shown for the item in editors; the class name unless a class says otherwise.
    virtual std::string DisplayName() const { return ClassName(); }
    TPersistent* GetOwner() const override;
    // From another item: copies the published properties the two classes share.
    void Assign(const TPersistent& source) override;

protected:
    // Tells the collection that this item (allItems false) or the whole collection changed.
    void Changed(bool allItems);

private:
    friend class TCollection;
    TCollection* m_collection = nullptr;
    int m_id = 0;
};

enum TCollectionNotification { cnAdded, cnExtracting, cnDeleting };

class TCollection : public TPersistent {
    ZP_CLASS(TCollection, TPersistent)
public:
    using TItemFactory = std::function<TCollectionItem*(TCollection*)>;
    // The factory of a given item class, for the constructor.
    template<class TItem> static TItemFactory ItemClass()
    {
        return [](TCollection* c) -> TCollectionItem* { return new TItem(c); };
    }

    TCollection(TPersistent* owner, TItemFactory itemFactory);
    ~TCollection() override;
    TCollection(const TCollection&) = delete;
    TCollection& operator=(const TCollection&) = delete;

    TPersistent* GetOwner() const override { return m_owner; }
    int Count() const { return int(m_items.size()); }
    // Asserts on a bad index (callers check Count; outside input never indexes directly).
    TCollectionItem* Items(int index) const;
    TCollectionItem* Add();
    // A new item at index (0 to Count).
    TCollectionItem* Insert(int index);
    // Frees the item at index; raises EListError for an index out of range.
    void Delete(int index);
    void Clear();
    TCollectionItem* FindItemID(int id) const;

    void BeginUpdate();
    void EndUpdate();
    int UpdateCount() const { return m_updateCount; }

    // Replaces the items with copies of source's: new items of this collection's class, each
    // assigned from the item at the same place (AssignPublishedProperties unless the item class
    // overrides Assign).
    void Assign(const TPersistent& source) override;

protected:
    // The collection or one item (nullptr: all) changed. Empty here.
    virtual void Update(TCollectionItem*) { }
    virtual void Notify(TCollectionItem*, TCollectionNotification) { }
    // Update(nullptr) unless an update is in progress (then EndUpdate reports it).
    void Changed();

private:
    friend class TCollectionItem;
    void InsertItem(TCollectionItem* item);
    std::unique_ptr<TCollectionItem> RemoveItem(TCollectionItem* item);
    void ItemChanged(TCollectionItem* item);

    TPersistent* m_owner;
    TItemFactory m_itemFactory;
    std::vector<std::unique_ptr<TCollectionItem>> m_items;
    int m_nextId = 0;
    int m_updateCount = 0;
    bool m_changedWhileUpdating = false;
};

} // namespace zp
