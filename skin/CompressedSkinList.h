#pragma once
// TzpCompressedSkinList: a list of skin packages, each item holding its own stored skin, streamed
// as the binary property "Skin" (header + zlib stream: byte for byte a ".skn" file).

#include "platform/vcl/Collection.h"
#include "platform/vcl/Component.h"
#include "skin/CompressedStoredSkin.h"

#include <memory>
#include <string>

namespace zp {

class TzpCompressedSkinList;

class TzpSkinListItem : public TCollectionItem {
    ZP_CLASS(TzpSkinListItem, TCollectionItem)
public:
    // A new item is named "zpSkin<index>".
    explicit TzpSkinListItem(TCollection* collection);
    ~TzpSkinListItem() override;

    const std::string& Description() const { return m_description; }
    void SetDescription(const std::string& value) { m_description = value; }
    // While the list is designed and not being loaded these run the packer or the file loader on
    // Skin first and keep only the file-name part; otherwise they store the string.
    const std::string& FileName() const { return m_fileName; }
    void SetFileName(const std::string& value);
    const std::string& CompressedFileName() const { return m_compressedFileName; }
    void SetCompressedFileName(const std::string& value);
    const std::string& Name() const { return m_name; }
    void SetName(const std::string& value) { m_name = value; }

    TzpCompressedStoredSkin& Skin() const { return *m_skin; }
    std::string DisplayName() const override { return m_name; }
    // Copies the texts and the package.
    void Assign(const TPersistent& source) override;

    static void DefineClassProperties(TPropertyTable<TzpSkinListItem>& p);

private:
    bool ListAtDesignTime() const;
    void ReadSkin(TStream& source) { m_skin->LoadFromStreamWithHeader(source); }
    void WriteSkin(TStream& target) const { m_skin->SaveToStreamWithHeader(target); }

    std::string m_description;
    std::string m_fileName;
    std::string m_compressedFileName;
    std::string m_name;
    std::unique_ptr<TzpCompressedStoredSkin> m_skin;
};

class TzpSkinListItems : public TCollection {
    ZP_CLASS(TzpSkinListItems, TCollection)
public:
    explicit TzpSkinListItems(TzpCompressedSkinList* owner);
    TzpSkinListItem* Items(int index) const
    {
        return static_cast<TzpSkinListItem*>(TCollection::Items(index));
    }
    TzpSkinListItem* Add() { return static_cast<TzpSkinListItem*>(TCollection::Add()); }
};

class TzpCompressedSkinList : public TComponent {
    ZP_CLASS(TzpCompressedSkinList, TComponent)
public:
    explicit TzpCompressedSkinList(TComponent* owner);
    ~TzpCompressedSkinList() override;

    TzpSkinListItems* Skins() const { return m_skins.get(); }
    // Copies the items.
    void SetSkins(const TzpSkinListItems& skins) { m_skins->Assign(skins); }

    static void DefineClassProperties(TPropertyTable<TzpCompressedSkinList>& p);

private:
    std::unique_ptr<TzpSkinListItems> m_skins;
};

} // namespace zp
