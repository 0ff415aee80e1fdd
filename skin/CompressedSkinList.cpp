/*
 * Keeps a list of stored skin packages, where each TzpSkinListItem owns its own
 * TzpCompressedStoredSkin and streams it as the binary property "Skin" through that skin's header
 * read and write. Design-time behaviour depends on the component that owns the collection. While
 * that component is designed and not loading or reading, the file-name setters load the named file
 * into the item's skin and keep only the name part; otherwise they only store the string.
 * TzpSkinListItems is the typed collection that the list publishes as "Skins".
 */
#include "skin/CompressedSkinList.h"

#include "platform/base/Paths.h"
#include "platform/base/Stream.h"

namespace zp {

// --- TzpSkinListItem ------------------------------------------------------------------------------

TzpSkinListItem::TzpSkinListItem(TCollection* collection)
    : TCollectionItem(collection)
    , m_skin(std::make_unique<TzpCompressedStoredSkin>(nullptr))
{
    // When Index() is below 0 the name uses 0.
    m_name = "zpSkin" + std::to_string(std::max(Index(), 0));
}

TzpSkinListItem::~TzpSkinListItem() = default;

bool TzpSkinListItem::ListAtDesignTime() const
{
    // The design state comes from the component that owns the collection, because the item's own
    // skin is created without an owner.
    const TComponent* list
        = Collection() ? dynamic_cast<const TComponent*>(Collection()->GetOwner()) : nullptr;
    if (!list)
        return false;
    const TComponentState s = list->ComponentState();
    return s.Contains(csDesigning) && !s.Contains(csLoading) && !s.Contains(csReading);
}

void TzpSkinListItem::SetFileName(const std::string& value)
{
    if (ListAtDesignTime()) {
        // The loader gets the full path before the name is shortened. If it throws, m_fileName
        // keeps its previous value.
        m_skin->LoadFromDescriptionFile(value);
        m_fileName = ExtractFileName(value);
    } else {
        m_fileName = value;
    }
}

void TzpSkinListItem::SetCompressedFileName(const std::string& value)
{
    if (ListAtDesignTime()) {
        m_skin->LoadFromCompressedFile(value);
        m_compressedFileName = ExtractFileName(value);
    } else {
        m_compressedFileName = value;
    }
}

void TzpSkinListItem::Assign(const TPersistent& source)
{
    // Not through the published setters: at design time they would run the packer on a bare name.
    if (const auto* other = dynamic_cast<const TzpSkinListItem*>(&source)) {
        m_description = other->m_description;
        m_fileName = other->m_fileName;
        m_compressedFileName = other->m_compressedFileName;
        m_name = other->m_name;
        // Only the package bytes are copied; this item keeps its own skin object.
        m_skin->SetPackage(other->m_skin->Package());
        return;
    }
    TCollectionItem::Assign(source);
}

void TzpSkinListItem::DefineClassProperties(TPropertyTable<TzpSkinListItem>& p)
{
    using T = TzpSkinListItem;
    p.String("Description", &T::Description, &T::SetDescription);
    p.String("FileName", &T::FileName, &T::SetFileName);
    p.String("CompressedFileName", &T::CompressedFileName, &T::SetCompressedFileName);
    // Always written: the default name differs from item to item.
    p.String("Name", &T::Name, &T::SetName).NoDefault();
    // Always written, also when empty (then 03 00 00 00 00 00 00 00).
    p.Binary("Skin", &T::ReadSkin, &T::WriteSkin);
}

// --- TzpSkinListItems -----------------------------------------------------------------------------

TzpSkinListItems::TzpSkinListItems(TzpCompressedSkinList* owner)
    : TCollection(owner, TCollection::ItemClass<TzpSkinListItem>())
{
}

// --- TzpCompressedSkinList ------------------------------------------------------------------------

TzpCompressedSkinList::TzpCompressedSkinList(TComponent* owner)
    : TComponent(owner)
    , m_skins(std::make_unique<TzpSkinListItems>(this))
{
}

TzpCompressedSkinList::~TzpCompressedSkinList() = default;

void TzpCompressedSkinList::DefineClassProperties(TPropertyTable<TzpCompressedSkinList>& p)
{
    p.Collection("Skins", &TzpCompressedSkinList::Skins);
}

} // namespace zp
