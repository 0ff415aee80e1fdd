/*
 * Keeps an ordered list of owned items and reports changes made to it. Items join the list from
 * their own base constructor through InsertItem and leave it through RemoveItem, called from their
 * destructor or when they move, so constructing an item with a collection or deleting it keeps the
 * list in step. Every insertion, removal, move or assignment ends in ItemChanged or Changed. These
 * call Update at once when the update count is zero; otherwise they set a flag that the outermost
 * EndUpdate turns into a single Update(nullptr). IDs come from a per-collection counter that only
 * increases.
 */
#include "platform/vcl/Collection.h"

#include "platform/base/Exceptions.h"

#include <algorithm>
#include <cassert>

namespace zp {

// --- TCollectionItem ------------------------------------------------------------------------------

TCollectionItem::TCollectionItem(TCollection* collection)
{
    // With a null collection the item stands alone, with m_collection null and ID 0.
    if (collection)
        collection->InsertItem(this);
}

TCollectionItem::~TCollectionItem()
{
    // RemoveItem hands back the unique_ptr that still holds this object; releasing it stops the
    // object being deleted a second time while its destructor runs.
    if (m_collection)
        m_collection->RemoveItem(this).release(); // being deleted already
}

void TCollectionItem::SetCollection(TCollection* collection)
{
    if (collection == m_collection)
        return;
    // Both branches release the pointer taken from the old collection, so ownership passes either
    // to the new collection through InsertItem or to the caller.
    std::unique_ptr<TCollectionItem> self;
    if (m_collection)
        self = m_collection->RemoveItem(this);
    if (collection) {
        self.release(); // the new collection takes it over
        collection->InsertItem(this);
    } else {
        self.release(); // the caller owns it now
    }
}

int TCollectionItem::Index() const
{
    if (!m_collection)
        return -1;
    // A linear search by pointer, so the cost grows with Count.
    const auto& items = m_collection->m_items;
    for (size_t i = 0; i < items.size(); ++i)
        if (items[i].get() == this)
            return int(i);
    return -1;
}

void TCollectionItem::SetIndex(int index)
{
    int current = Index();
    if (current < 0 || index == current)
        return;
    auto& items = m_collection->m_items;
    // Targets out of range clamp to the ends: with 3 items, SetIndex(7) moves the item to index 2
    // and SetIndex(-1) moves it to 0.
    index = std::clamp(index, 0, int(items.size()) - 1);
    // Inserting after the erase counts positions in the shortened list, so index Count-1 lands at
    // the end.
    std::unique_ptr<TCollectionItem> self = std::move(items[size_t(current)]);
    items.erase(items.begin() + current);
    items.insert(items.begin() + index, std::move(self));
    // The whole collection is reported because every item between the old and new places changed
    // index.
    Changed(true);
}

TPersistent* TCollectionItem::GetOwner() const { return m_collection; }

void TCollectionItem::Assign(const TPersistent& source)
{
    // Sources that are not items go to the base Assign.
    if (!dynamic_cast<const TCollectionItem*>(&source)) {
        TPersistent::Assign(source);
        return;
    }
    // Assigning an item to itself is skipped, so it reports no change.
    if (&source != this) {
        AssignPublishedProperties(*this, source);
        Changed(false);
    }
}

void TCollectionItem::Changed(bool allItems)
{
    if (m_collection)
        m_collection->ItemChanged(allItems ? nullptr : this);
}

// --- TCollection ----------------------------------------------------------------------------------

TCollection::TCollection(TPersistent* owner, TItemFactory itemFactory)
    : m_owner(owner)
    , m_itemFactory(std::move(itemFactory))
{
    // Add calls the factory without a null check, so a factory is required.
    assert(m_itemFactory);
}

TCollection::~TCollection()
{
    // With the count held at 1, ItemChanged only sets the flag, and EndUpdate never runs, so a
    // collection being destroyed calls no Update.
    m_updateCount = 1; // no reports from a collection going away
    while (!m_items.empty()) {
        std::unique_ptr<TCollectionItem> last = std::move(m_items.back());
        m_items.pop_back();
        // Because m_collection is cleared before `last` goes out of scope, the item's destructor
        // skips RemoveItem.
        last->m_collection = nullptr;
    }
}

TCollectionItem* TCollection::Items(int index) const
{
    assert(index >= 0 && index < Count());
    return m_items[size_t(index)].get();
}

TCollectionItem* TCollection::Add()
{
    // The item joins from its base constructor: the owner hears of the change once it is whole.
    BeginUpdate();
    TCollectionItem* item = nullptr;
    // The factory's constructor reaches InsertItem and ItemChanged while the update is held. The
    // catch restores the count so that a throwing constructor does not hold back every later
    // change.
    try {
        item = m_itemFactory(this);
    } catch (...) {
        EndUpdate();
        throw;
    }
    EndUpdate();
    return item;
}

TCollectionItem* TCollection::Insert(int index)
{
    // Add's own EndUpdate only brings the count back to 1, so the addition and the move are
    // reported together, once, here.
    BeginUpdate();
    TCollectionItem* item = Add();
    item->SetIndex(index);
    EndUpdate();
    return item;
}

void TCollection::Delete(int index)
{
    if (index < 0 || index >= Count())
        throw EListError("List index out of bounds (" + std::to_string(index) + ")");
    // The item's destructor erases its entry through RemoveItem and releases the pointer, so the
    // list's unique_ptr never deletes it again.
    delete m_items[size_t(index)].get(); // its destructor takes it out of the list
}

void TCollection::Clear()
{
    if (m_items.empty())
        return;
    BeginUpdate();
    // Each delete removes the back entry through the item's destructor, so the loop ends.
    while (!m_items.empty())
        delete m_items.back().get();
    EndUpdate();
}

TCollectionItem* TCollection::FindItemID(int id) const
{
    for (const auto& item : m_items)
        if (item->m_id == id)
            return item.get();
    return nullptr;
}

void TCollection::BeginUpdate() { ++m_updateCount; }

void TCollection::EndUpdate()
{
    assert(m_updateCount > 0);
    // Only the outermost EndUpdate reports, and only when something changed. For example, two
    // BeginUpdate calls and three additions give one Update(nullptr), at the second EndUpdate.
    if (--m_updateCount == 0 && m_changedWhileUpdating) {
        m_changedWhileUpdating = false;
        Update(nullptr);
    }
}

void TCollection::Changed()
{
    if (m_updateCount == 0)
        Update(nullptr);
    else
        m_changedWhileUpdating = true;
}

void TCollection::ItemChanged(TCollectionItem* item)
{
    if (m_updateCount == 0)
        Update(item);
    else
        m_changedWhileUpdating = true;
}

void TCollection::Assign(const TPersistent& source)
{
    const auto* other = dynamic_cast<const TCollection*>(&source);
    if (!other) {
        TPersistent::Assign(source);
        return;
    }
    if (other == this)
        return;
    // The items are made by this collection's factory, so the copies take this collection's item
    // class and are assigned by position. Clear and the additions are reported once.
    BeginUpdate();
    Clear();
    for (const auto& item : other->m_items)
        Add()->Assign(*item);
    EndUpdate();
}

void TCollection::InsertItem(TCollectionItem* item)
{
    assert(item && !item->m_collection);
    item->m_collection = this;
    item->m_id = m_nextId++;
    m_items.emplace_back(item);
    // Subclasses hear cnAdded before Update.
    Notify(item, cnAdded);
    ItemChanged(nullptr);
}

std::unique_ptr<TCollectionItem> TCollection::RemoveItem(TCollectionItem* item)
{
    // cnExtracting arrives while the item is still listed, so Index still works inside Notify.
    Notify(item, cnExtracting);
    auto it = std::find_if(m_items.begin(), m_items.end(), [&](const auto& p) { return p.get() == item; });
    assert(it != m_items.end());
    std::unique_ptr<TCollectionItem> owned = std::move(*it);
    m_items.erase(it);
    item->m_collection = nullptr;
    ItemChanged(nullptr);
    return owned;
}

} // namespace zp
