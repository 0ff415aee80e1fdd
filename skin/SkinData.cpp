/*
 * Keeps one skin in force and tells the application's forms when it changes. A load reads the
 * whole package from a stored skin, either given directly or picked from a skin list by index,
 * before touching any state. It then swaps the package in between a before-change and an
 * after-change broadcast, with the Empty and SkinChanging flags showing each phase to the forms
 * handling those messages. The property setters reload or broadcast only outside design time, and
 * the flag setters also stay silent while resources are being read. Removing a referenced
 * component clears the pointer but keeps the skin already loaded.
 */
#include "skin/SkinData.h"

#include "platform/vcl/ComponentReference.h"
#include "skin/CompressedSkinList.h"
#include "skin/CompressedStoredSkin.h"
#include "skin/ResourceStrData.h"
#include "skin/SkinDataBroadcast.h"
#include "skin/SkinDescription.h"
#include "skin/SkinMessages.h"

#include <algorithm>

namespace zp {

TzpSkinData::TzpSkinData(TComponent* owner)
    : TComponent(owner)
{
}

// Destruction sends no message; the skin goes with the object.
TzpSkinData::~TzpSkinData() { m_empty = true; }

// --- lookups --------------------------------------------------------------------------------------

int TzpSkinData::FindSkinObject(std::string_view name) const
{
    // Linear scan in list order: when two descriptions share a section name, the first one is
    // always returned.
    const auto& list = m_skin.SkinObjects;
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i]->SectionName == name)
            return int(i);
    return -1;
}

int TzpSkinData::FindSkinControl(std::string_view name) const
{
    const auto& list = m_skin.SkinControls;
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i]->SectionName == name)
            return int(i);
    return -1;
}

TzpDataSkinObject* TzpSkinData::SkinObject(std::string_view name) const
{
    const int i = FindSkinObject(name);
    // The index is either -1 or in range, so the cast back to size_t cannot wrap.
    return i < 0 ? nullptr : m_skin.SkinObjects[size_t(i)].get();
}

TzpDataSkinControl* TzpSkinData::SkinControl(std::string_view name) const
{
    const int i = FindSkinControl(name);
    return i < 0 ? nullptr : m_skin.SkinControls[size_t(i)].get();
}

// --- loading --------------------------------------------------------------------------------------

void TzpSkinData::LoadFromStoredSkin(TzpCompressedStoredSkin& source)
{
    // An empty source returns before any flag or message, so the skin in force and its generation
    // stay as they were.
    if (source.IsEmpty())
        return;
    // Read everything first: a damaged package must not leave the forms halfway through a change.
    TzpSkin fresh = ReadSkinPackage(source.Package(), source.SourceName());

    // Empty turns true before BEFORECHANGE and false only after the move, so a handler that runs
    // during the swap can tell that a swap is under way.
    m_empty = true;
    m_skinChanging = true;
    BroadcastToForms(WM_SKINDATA_BEFORECHANGE);
    // The move comes after BEFORECHANGE so handlers of that message still read the old skin.
    m_skin = std::move(fresh);
    // One counter shared by every instance, pre-incremented: the first load anywhere gives 1, the
    // next load by any skin data gives 2, so 0 only means nothing loaded yet.
    static uint64_t generations = 0; // skins are loaded on the UI thread only
    m_generation = ++generations;
    m_empty = false;
    // OnLoadData sees Empty false but SkinChanging still true.
    if (OnLoadData)
        OnLoadData(this);
    BroadcastToForms(WM_SKINDATA_CHANGE);
    m_skinChanging = false;
    BroadcastToForms(WM_SKINDATA_AFTERCHANGE);
}

void TzpSkinData::BroadcastToForms(UINT msg)
{
    // WParam carries this object so a form can tell which skin data sent the message.
    const WPARAM wParam = reinterpret_cast<WPARAM>(this);
    std::vector<TzpBroadcastTarget> targets = SkinDataBroadcastTargets();

    // A form that owns its skin data and shows no layered border hears first, once.
    TComponent* ownerForm = nullptr;
    // The owner form is served ahead of the rest only when layered borders are off.
    if (!m_showLayeredBorders && Owner()) {
        auto it
            = std::find_if(targets.begin(), targets.end(), [&](const auto& t) { return t.form == Owner(); });
        if (it != targets.end()) {
            ownerForm = Owner();
            DeliverSkinDataMessage(*it, msg, wParam, kSkinDataMessageLParam);
        }
    }
    // Taking the owner out here keeps it from hearing the message a second time; windows marked
    // skipped are dropped too.
    std::erase_if(targets,
        [&](const TzpBroadcastTarget& t) { return (ownerForm && t.form == ownerForm) || t.skipped; });
    // Layered borders sit around their forms; the form last in the list is served first then.
    if (m_showLayeredBorders && m_skin.LayerFrame.HasPicture())
        std::reverse(targets.begin(), targets.end());
    for (const TzpBroadcastTarget& t : targets)
        DeliverSkinDataMessage(t, msg, wParam, kSkinDataMessageLParam);
}

// --- properties -----------------------------------------------------------------------------------

bool TzpSkinData::BeingRead() const
{
    const TComponentState s = ComponentState();
    return s.Contains(csReading) || s.Contains(csLoading);
}

void TzpSkinData::LoadListItem()
{
    // At design time, or with no list, changing the index or list loads nothing.
    if (Designing() || !m_skinList)
        return;
    TzpSkinListItems* items = m_skinList->Skins();
    // An index outside the list, such as 3 with three items, loads nothing.
    if (m_skinIndex >= 0 && m_skinIndex < items->Count())
        LoadFromStoredSkin(items->Items(m_skinIndex)->Skin());
}

void TzpSkinData::SetSkinIndex(int32_t value)
{
    // Setting the same index again does not reload, even if the list's items have changed.
    if (value == m_skinIndex)
        return;
    // Without a list, any index is stored, including a negative one, and is checked when a list is
    // set later.
    if (m_skinList && (value < 0 || value >= m_skinList->Skins()->Count()))
        return;
    m_skinIndex = value;
    LoadListItem();
}

void TzpSkinData::SetSkinList(TzpCompressedSkinList* value)
{
    if (m_skinList == value)
        return;
    SetReference(this, m_skinList, value);
    // The current index is applied to the new list, so setting the list after the index loads that
    // item.
    LoadListItem();
}

void TzpSkinData::SetCompressedStoredSkin(TzpCompressedStoredSkin* value)
{
    if (m_compressedStoredSkin == value)
        return;
    SetReference(this, m_compressedStoredSkin, value);
    if (m_compressedStoredSkin && !Designing())
        LoadFromStoredSkin(*m_compressedStoredSkin);
}

void TzpSkinData::SetResourceStrData(TzpResourceStrData* value)
{
    if (m_resourceStrData == value)
        return;
    SetReference(this, m_resourceStrData, value);
    // Only a broadcast follows; the skin itself is not reloaded.
    if (!Designing())
        BroadcastToForms(WM_SKINDATA_RESSTRINGS);
}

void TzpSkinData::SetSkinnableForm(bool value)
{
    if (value == m_skinnableForm)
        return;
    m_skinnableForm = value;
    // The flag is stored even when no message goes out, for example while the form resource is
    // being read.
    if (!Designing() && !BeingRead())
        BroadcastToForms(WM_SKINDATA_SKINNABLEFORM);
}

void TzpSkinData::SetShowLayeredBorders(bool value)
{
    if (value == m_showLayeredBorders)
        return;
    m_showLayeredBorders = value;
    if (!Designing() && !BeingRead())
        BroadcastToForms(WM_SKINDATA_LAYEREDBORDERS);
}

void TzpSkinData::SetAeroBlurEnabled(bool value)
{
    if (value == m_aeroBlurEnabled)
        return;
    m_aeroBlurEnabled = value;
    if (!Designing() && !BeingRead())
        BroadcastToForms(WM_SKINDATA_AEROBLUR);
}

void TzpSkinData::Notification(TComponent* component, TOperation operation)
{
    TComponent::Notification(component, operation);
    // Only removal matters here: a component that is inserted leaves every reference as it is.
    if (operation != opRemove)
        return;
    // The skin already read stays in force.
    if (component == m_compressedStoredSkin)
        m_compressedStoredSkin = nullptr;
    if (component == m_resourceStrData)
        m_resourceStrData = nullptr;
    if (component == m_skinList)
        m_skinList = nullptr;
}

// The defaults given here, such as true for ShowLayeredBorders and 0 for SkinIndex, agree with the
// member initializers in the header.
void TzpSkinData::DefineClassProperties(TPropertyTable<TzpSkinData>& p)
{
    using T = TzpSkinData;
    p.Boolean(
        "DlgTreeViewDrawSkin", [](const T& d) { return d.DlgTreeViewDrawSkin; },
        [](T& d, bool v) { d.DlgTreeViewDrawSkin = v; }, true);
    p.String(
        "DlgTreeViewItemSkinDataName", [](const T& d) { return d.DlgTreeViewItemSkinDataName; },
        [](T& d, const std::string& v) { d.DlgTreeViewItemSkinDataName = v; }, "listbox");
    p.Boolean(
        "DlgListViewDrawSkin", [](const T& d) { return d.DlgListViewDrawSkin; },
        [](T& d, bool v) { d.DlgListViewDrawSkin = v; }, true);
    p.String(
        "DlgListViewItemSkinDataName", [](const T& d) { return d.DlgListViewItemSkinDataName; },
        [](T& d, const std::string& v) { d.DlgListViewItemSkinDataName = v; }, "listbox");
    p.Boolean("SkinnableForm", &T::SkinnableForm, &T::SetSkinnableForm, true);
    p.Boolean(
        "AnimationForAllWindows", [](const T& d) { return d.AnimationForAllWindows; },
        [](T& d, bool v) { d.AnimationForAllWindows = v; }, false);
    p.Boolean(
        "EnableSkinEffects", [](const T& d) { return d.EnableSkinEffects; },
        [](T& d, bool v) { d.EnableSkinEffects = v; }, true);
    p.Boolean(
        "ShowButtonGlowFrames", [](const T& d) { return d.ShowButtonGlowFrames; },
        [](T& d, bool v) { d.ShowButtonGlowFrames = v; }, true);
    p.Boolean(
        "ShowCaptionButtonGlowFrames", [](const T& d) { return d.ShowCaptionButtonGlowFrames; },
        [](T& d, bool v) { d.ShowCaptionButtonGlowFrames = v; }, true);
    p.Boolean("ShowLayeredBorders", &T::ShowLayeredBorders, &T::SetShowLayeredBorders, true);
    p.Boolean("AeroBlurEnabled", &T::AeroBlurEnabled, &T::SetAeroBlurEnabled, true);
    p.Reference<TzpCompressedStoredSkin>(
        "CompressedStoredSkin", &T::CompressedStoredSkin, &T::SetCompressedStoredSkin);
    p.Reference<TzpResourceStrData>("ResourceStrData", &T::ResourceStrData, &T::SetResourceStrData);
    p.Reference<TzpCompressedSkinList>("SkinList", &T::SkinList, &T::SetSkinList);
    p.Integer("SkinIndex", &T::SkinIndex, &T::SetSkinIndex, 0);
    p.Event(
        "OnLoadData", [](const T& d) { return d.OnLoadDataName; },
        [](T& d, const std::string& v) { d.OnLoadDataName = v; });
}

} // namespace zp
