/*
 * Declares the test classes that the resources stream. Each one has a static DefineClassProperties
 * that ties published names to its accessors. A node owns a font, a string list and an item
 * collection, and points to another node as Peer without owning it. The item collection records
 * every Update and whether its items were all TTestItem at that moment. The form is the root
 * class, and TCounted tallies its destructions in one static counter.
 */
#pragma once
// Small components with one published property of every kind, for the component and
// form-resource tests. Every setter and Loaded record what they saw in Log().

#include "platform/base/Stream.h"
#include "platform/base/StringList.h"
#include "platform/vcl/Collection.h"
#include "platform/vcl/Component.h"

#include <string>
#include <vector>

namespace zp::test {

// Defined in TestComponents.cpp; the setters and Loaded write to it.
std::vector<std::string>& Log();

// The enumerator order matches the names passed to p.Enumeration, tmOff first.
enum TTestMode { tmOff, tmSlow, tmFast };
// Matches the order of the names passed to p.Set; the default set holds only toAlpha.
enum TTestOption { toAlpha, toBeta, toGamma };
using TTestOptions = TSet<TTestOption>;

class TTestFont : public TPersistent {
    ZP_CLASS(TTestFont, TPersistent)
public:
    const std::string& Name() const { return m_name; }
    void SetName(const std::string& v) { m_name = v; }
    int Height() const { return m_height; }
    void SetHeight(int v) { m_height = v; }
    TColor Color() const { return m_color; }
    void SetColor(TColor v) { m_color = v; }
    static void DefineClassProperties(TPropertyTable<TTestFont>& p)
    {
        // The defaults given here equal the member initializers below, so a new font has all three
        // properties at their defaults.
        p.String("Name", &TTestFont::Name, &TTestFont::SetName, "Tahoma");
        p.Integer("Height", &TTestFont::Height, &TTestFont::SetHeight, 13);
        p.Color("Color", &TTestFont::Color, &TTestFont::SetColor, clBtnText);
    }

private:
    std::string m_name = "Tahoma";
    int m_height = 13;
    TColor m_color = clBtnText;
};

class TTestNode;

// Buddy is a plain pointer set directly; unlike a node's Peer, it does not go through
// SetReference.
class TTestItem : public TCollectionItem {
    ZP_CLASS(TTestItem, TCollectionItem)
public:
    explicit TTestItem(TCollection* c);
    ~TTestItem() override;
    const std::string& Name() const { return m_name; }
    void SetName(const std::string& v) { m_name = v; }
    int Value() const { return m_value; }
    void SetValue(int v) { m_value = v; }
    TTestNode* Buddy() const { return m_buddy; }
    void SetBuddy(TTestNode* v) { m_buddy = v; }
    // Always written, also when empty: the value carries its length.
    void ReadSkin(TStream& s) { m_skin = s.ReadBytes(s.Size()); }
    void WriteSkin(TStream& s) const { s.WriteBuffer(m_skin); }
    // Mutable access so tests can fill the bytes that WriteSkin streams.
    std::vector<uint8_t>& Skin() { return m_skin; }
    // Shows the item by its Name.
    std::string DisplayName() const override { return m_name; }
    static void DefineClassProperties(TPropertyTable<TTestItem>& p);

private:
    std::string m_name;
    int m_value = 0;
    TTestNode* m_buddy = nullptr;
    std::vector<uint8_t> m_skin;
};

class TTestItems : public TCollection {
    ZP_CLASS(TTestItems, TCollection)
public:
    explicit TTestItems(TPersistent* owner)
        : TCollection(owner, ItemClass<TTestItem>())
    {
    }
    std::vector<std::string> updates;
    // Whether every item was whole (of its own class) at each update.
    bool itemsWhole = true;

protected:
    void Update(TCollectionItem* item) override
    {
        // A null item means the whole collection changed and is logged as "all"; otherwise the
        // entry is "item" plus its index.
        updates.push_back(item ? "item " + std::to_string(item->Index()) : "all");
        for (int i = 0; i < Count(); ++i)
            itemsWhole = itemsWhole && dynamic_cast<TTestItem*>(Items(i)) != nullptr;
    }
};

class TTestNode : public TComponent {
    ZP_CLASS(TTestNode, TComponent)
public:
    explicit TTestNode(TComponent* owner);
    ~TTestNode() override;

    const std::string& Caption() const { return m_caption; }
    void SetCaption(const std::string& v);
    int Width() const { return m_width; }
    void SetWidth(int v);
    uint8_t Alpha() const { return m_alpha; }
    void SetAlpha(uint8_t v) { m_alpha = v; }
    double Ratio() const { return m_ratio; }
    void SetRatio(double v) { m_ratio = v; }
    bool Visible() const { return m_visible; }
    void SetVisible(bool v) { m_visible = v; }
    TTestMode Mode() const { return m_mode; }
    void SetMode(TTestMode v) { m_mode = v; }
    TTestOptions Options() const { return m_options; }
    void SetOptions(TTestOptions v) { m_options = v; }
    TColor Color() const { return m_color; }
    void SetColor(TColor v) { m_color = v; }
    TTestFont* Font() const { return m_font.get(); }
    TTestNode* Peer() const { return m_peer; }
    void SetPeer(TTestNode* v);
    TStringList* Lines() const { return m_lines.get(); }
    TTestItems* Items() const { return m_items.get(); }
    const std::string& OnClick() const { return m_onClick; }
    void SetOnClick(const std::string& v) { m_onClick = v; }
    std::vector<uint8_t> data; // streamed through DefineProperties, only when not empty

    void Loaded() override;
    void DefineProperties(TFiler& filer) override;
    static void DefineClassProperties(TPropertyTable<TTestNode>& p);

protected:
    void Notification(TComponent* component, TOperation operation) override;

private:
    std::string m_caption;
    int m_width = 0;
    uint8_t m_alpha = 200;
    double m_ratio = 1.0;
    bool m_visible = true;
    TTestMode m_mode = tmOff;
    TTestOptions m_options {toAlpha};
    TColor m_color = clBtnFace;
    // The font and the lines are owned and made with the node; m_items is made in the constructor
    // because it needs this as owner.
    std::unique_ptr<TTestFont> m_font = std::make_unique<TTestFont>();
    // Not owned; Notification clears it on removal.
    TTestNode* m_peer = nullptr;
    std::unique_ptr<TStringList> m_lines = std::make_unique<TStringList>();
    std::unique_ptr<TTestItems> m_items;
    std::string m_onClick;
};

// The root class of the test resources.
class TTestForm : public TTestNode {
    ZP_CLASS(TTestForm, TTestNode)
public:
    // The owner defaults to nullptr so a form can be made as the root.
    explicit TTestForm(TComponent* owner = nullptr)
        : TTestNode(owner)
    {
    }
};

// Counts destructions, for the ownership tests.
class TCounted : public TComponent {
    ZP_CLASS(TCounted, TComponent)
public:
    explicit TCounted(TComponent* owner)
        : TComponent(owner)
    {
    }
    ~TCounted() override { ++destroyed; }
    // One counter shared by every TCounted; nothing here resets it.
    static inline int destroyed = 0;
};

void RegisterTestClasses();

} // namespace zp::test
