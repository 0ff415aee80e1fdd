/*
 * Implements the test components declared in the header. Each DefineClassProperties binds
 * published names to getter and setter pairs and their defaults, which the property system uses
 * when reading and writing. The logging setters and Loaded each append one line to the shared
 * Log(), naming the component and its loading or reading flags, so tests can check the order in
 * which a reader sets properties and calls Loaded. A node keeps its Peer through SetReference and
 * clears it when told that the peer is removed. RegisterTestClasses makes the three classes known
 * by name.
 */
#include "TestComponents.h"
#include "platform/vcl/ComponentReference.h"

namespace zp::test {

// A function-local static, built on first call and kept for the whole process, so lines pile up
// across tests unless something clears them.
std::vector<std::string>& Log()
{
    static std::vector<std::string> log;
    return log;
}

namespace {

// Gives "L" for csLoading and "R" for csReading, so a setter run while both flags are set logs
// "LR", and one run outside loading logs an empty suffix.
std::string StateText(const TComponent& c)
{
    std::string s;
    if (c.ComponentState().Contains(csLoading))
        s += "L";
    if (c.ComponentState().Contains(csReading))
        s += "R";
    return s;
}

} // namespace

TTestItem::TTestItem(TCollection* c)
    : TCollectionItem(c)
{
}

TTestItem::~TTestItem() = default;

void TTestItem::DefineClassProperties(TPropertyTable<TTestItem>& p)
{
    p.String("Name", &TTestItem::Name, &TTestItem::SetName);
    p.Integer("Value", &TTestItem::Value, &TTestItem::SetValue, 0);
    p.Reference<TTestNode>("Buddy", &TTestItem::Buddy, &TTestItem::SetBuddy);
    p.Binary("Skin", &TTestItem::ReadSkin, &TTestItem::WriteSkin);
}

TTestNode::TTestNode(TComponent* owner)
    : TComponent(owner)
    , m_items(std::make_unique<TTestItems>(this))
{
}

// Clearing the peer through SetPeer keeps the reference bookkeeping in step before the node goes
// away; a null value adds no log line.
TTestNode::~TTestNode() { SetPeer(nullptr); }

void TTestNode::SetCaption(const std::string& v)
{
    m_caption = v;
    Log().push_back("set " + Name() + ".Caption " + StateText(*this));
}

void TTestNode::SetWidth(int v)
{
    m_width = v;
    Log().push_back("set " + Name() + ".Width " + StateText(*this));
}

void TTestNode::SetPeer(TTestNode* v)
{
    SetReference(this, m_peer, v);
    // Only a non-null peer is logged, so the destructor's SetPeer(nullptr) leaves Log() untouched.
    if (v)
        Log().push_back("set " + Name() + ".Peer " + StateText(*this));
}

void TTestNode::Loaded()
{
    // The base runs first, then the log shows whether Peer was already resolved when Loaded ran
    // ("nil" if not).
    TComponent::Loaded();
    Log().push_back(
        "loaded " + Name() + " peer=" + (m_peer ? m_peer->Name() : "nil") + " " + StateText(*this));
}

void TTestNode::DefineProperties(TFiler& filer)
{
    // The last argument makes "Data" stored only when data is non-empty; reading takes the whole
    // stream, s.Size() bytes.
    filer.DefineBinaryProperty(
        "Data", [this](TStream& s) { data = s.ReadBytes(s.Size()); },
        [this](TStream& s) { s.WriteBuffer(data); }, !data.empty());
}

void TTestNode::Notification(TComponent* component, TOperation operation)
{
    TComponent::Notification(component, operation);
    // Drops the pointer once its peer is removed, so Peer() never returns a component being
    // destroyed.
    if (operation == opRemove && component == m_peer)
        m_peer = nullptr;
}

void TTestNode::DefineClassProperties(TPropertyTable<TTestNode>& p)
{
    p.String("Caption", &TTestNode::Caption, &TTestNode::SetCaption);
    p.Integer("Width", &TTestNode::Width, &TTestNode::SetWidth, 0);
    // These defaults match the member initializers in the header, so a new node starts with every
    // defaulted property at its default.
    p.Integer("Alpha", &TTestNode::Alpha, &TTestNode::SetAlpha, 200);
    p.Float("Ratio", &TTestNode::Ratio, &TTestNode::SetRatio, 1.0);
    p.Boolean("Visible", &TTestNode::Visible, &TTestNode::SetVisible, true);
    p.Enumeration("Mode", {"tmOff", "tmSlow", "tmFast"}, &TTestNode::Mode, &TTestNode::SetMode, tmOff);
    p.Set("Options", {"toAlpha", "toBeta", "toGamma"}, &TTestNode::Options, &TTestNode::SetOptions,
        TTestOptions {toAlpha});
    p.Color("Color", &TTestNode::Color, &TTestNode::SetColor, clBtnFace);
    p.Object("Font", &TTestNode::Font);
    p.Reference<TTestNode>("Peer", &TTestNode::Peer, &TTestNode::SetPeer);
    p.Strings("Lines", &TTestNode::Lines);
    p.Collection("Items", &TTestNode::Items);
    p.Event("OnClick", &TTestNode::OnClick, &TTestNode::SetOnClick);
}

void RegisterTestClasses()
{
    RegisterClass<TTestNode>();
    RegisterClass<TTestForm>();
    RegisterClass<TCounted>();
}

} // namespace zp::test
