/*
 * A component placed on a form. It keeps one string list per control category, holding lowercased
 * class or component names, and drives a TzpaSkinManager that skins the form's controls one
 * category at a time. At design time the lists are filled either from built-in class names or from
 * the form's own components, depending on AdapterType. At run time Loaded collects the form and
 * applies the skin. When the form has no window yet, a TzpaFormWindowWatch repeats ChangeSkinData
 * once it does. ChangeSkinData wraps collection and painter updates between the manager's before,
 * change and after broadcasts.
 */
#include "adapter/Mantler.h"

#include "adapter/FormWindowWatch.h"
#include "adapter/SkinManager.h"
#include "gridpainter/PainterSkinData.h"
#include "platform/base/Exceptions.h"
#include "platform/base/Strings.h"
#include "platform/grid/Grid.h"
#include "platform/vcl/Form.h"
#include "platform/vcl/Properties.h"
#include "skin/zpSkinData.h"

#include <iostream>
#include <utility>
#include <vector>

namespace zp {

namespace {

// What FillDefaultClassLists writes.
const std::pair<TzpaList, std::vector<const char*>> kDefaultClassLists[] = {
    {TzpaList::Button, {"tbutton", "ttntbutton", "tbitbtn", "ttntbitbtn"}},
    {TzpaList::Edit, {"tedit", "tdbedit", "ttntedit", "ttntdbedit", "tspinedit", "ttntspinedit"}},
    {TzpaList::DateTime, {"tdatetimepicker"}},
    {TzpaList::Scroll,
        {"tmemo", "ttntmemo", "tdbmemo", "tlistbox", "tdblistbox", "tchecklistbox", "ttntlistbox",
            "trichedit", "tdbrichedit", "ttreeview", "ttnttreeview", "tstringgrid", "tdrawgrid", "tadvgrid",
            "tdbadvgrid", "trichview", "trichviewedit", "tdbrichviewedit", "tdbrichview", "tprofgrid",
            "twwgrid", "twwdbgrid", "tdbgrid", "tdbgridex", "tscrollbox", "ttntdbrichedit", "ttntdbmemo",
            "tvirtualtreeview", "tvirtualstringtree", "tvirtualdrawtree"}},
    {TzpaList::ComboBox, {"tcombobox", "ttntcombobox", "tdbcombobox", "ttntdbcombobox", "tdblookupcombobox"}},
    {TzpaList::CheckBox, {"tcheckbox", "ttntcheckbox", "tdbcheckbox", "ttntdbcheckbox", "twwcheckbox"}},
    {TzpaList::UpDown, {"tupdown", "ttntupdown"}},
    {TzpaList::GroupBox,
        {"tgroupbox", "ttntgroupbox", "tradiogroup", "tdbradiogroup", "ttntradiogroup", "ttntdbradiogroup"}},
    {TzpaList::ListView, {"tlistview", "ttntlistview"}},
    {TzpaList::RadioButton, {"tradiobutton", "ttntradiobutton"}},
    {TzpaList::SpeedButton, {"tspeedbutton", "ttntspeedbutton"}},
    {TzpaList::Panel, {"tpanel", "ttntpanel"}},
    {TzpaList::ToolBar, {"ttoolbar", "ttnttoolbar"}},
    {TzpaList::CoolBar, {"tcoolbar"}},
    {TzpaList::ProgressBar, {"tprogressbar"}},
    {TzpaList::TrackBar, {"ttrackbar"}},
    {TzpaList::StatusBar, {"tstatusbar", "ttntstatusbar"}},
    {TzpaList::Label, {"tlabel", "ttntlabel"}},
    {TzpaList::Tab, {"tpagecontrol", "ttabcontrol", "ttntpagecontrol", "ttnttabcontrol"}},
};

// The design-time aid that fills the lists with component names: the first class in this chain
// that a component is of names its list. Classes the platform does not have yet are named, so
// they take their place when they come.
const std::pair<const char*, TzpaList> kNameChain[] = {
    {"TRichEdit", TzpaList::Scroll},
    {"TCustomMemo", TzpaList::Scroll},
    {"TcxGrid", TzpaList::Scroll},
    {"TCustomTreeView", TzpaList::Scroll},
    {"TPageControl", TzpaList::Tab},
    {"TButton", TzpaList::Button},
    {"TBitBtn", TzpaList::Button},
    {"TEdit", TzpaList::Edit},
    {"TDateTimePicker", TzpaList::DateTime},
    {"TCustomListBox", TzpaList::Scroll},
    {"TCustomComboBox", TzpaList::ComboBox},
    {"TCheckBox", TzpaList::CheckBox},
    {"TUpDown", TzpaList::UpDown},
    {"TGroupBox", TzpaList::GroupBox},
    {"TCustomListView", TzpaList::ListView},
    {"TRadioButton", TzpaList::RadioButton},
    {"TSpeedButton", TzpaList::SpeedButton},
    {"TPanel", TzpaList::Panel},
    {"TToolBar", TzpaList::ToolBar},
    {"TCoolBar", TzpaList::CoolBar},
    {"TProgressBar", TzpaList::ProgressBar},
    {"TTrackBar", TzpaList::TrackBar},
    {"TStatusBar", TzpaList::StatusBar},
    {"TLabel", TzpaList::Label},
};

// The published names of the lists, in the order of TzpaList.
constexpr const char* kListNames[kListCount]
    = {"ScrollSubclass", "ButtonSubclass", "SpeedButtonSubclass", "CheckBoxSubclass", "RadioButtonSubclass",
        "UpDownSubclass", "EditSubclass", "DateTimeSubclass", "ComboBoxSubclass", "ListViewSubclass",
        "TabSubclass", "GroupBoxSubclass", "PanelSubclass", "ToolBarSubclass", "CoolBarSubclass",
        "ProgressBarSubclass", "TrackBarSubclass", "StatusBarSubclass", "LabelSubclass"};

// The whole text is lowercased at once, and the list is rewritten only when something actually
// changed.
void LowerCaseLines(TStrings& list)
{
    const std::string text = list.Text();
    const std::string lower = LowerCase(text);
    if (lower != text)
        list.SetText(lower);
}

} // namespace

// A TFrame owner is refused with an exception. The manager is made only outside design time, so
// every method that checks m_manager does nothing in the designer.
TzpaMantler::TzpaMantler(TComponent* owner)
    : TzpSkinComponent(owner)
{
    if (owner && owner->InheritsFrom("TFrame"))
        throw Exception(ClassName() + " can not place on TFrame");
    for (auto& list : m_lists)
        list = std::make_unique<TStringList>();
    if (!Designing())
        m_manager = std::make_unique<TzpaSkinManager>(this);
}

// The form watch goes first, since its callback calls ChangeSkinData, which works through the
// manager.
TzpaMantler::~TzpaMantler()
{
    m_formWatch.reset();
    // The manager gives every control its procedure back while the lists still exist.
    m_manager.reset();
}

// The stored list is a lowercased copy, whatever case the value had.
void TzpaMantler::SetList(TzpaList list, const TStrings& value)
{
    TStrings& target = *m_lists[size_t(list)];
    target.Assign(value);
    LowerCaseLines(target);
}

// Every list except the Label list is emptied.
void TzpaMantler::ClearControlLists()
{
    for (int i = 0; i < kListCount; ++i)
        if (TzpaList(i) != TzpaList::Label)
            m_lists[size_t(i)]->Clear();
}

// Changing the type empties the category lists (all but Label) and turns AutoAddNames off.
// AutoAddClasses becomes true exactly when the new type is zpaUseClasses, which at design time
// refills the default class lists.
void TzpaMantler::SetAdapterType(TzpaAdapterType value)
{
    if (value == m_adapterType)
        return;
    m_adapterType = value;
    ClearControlLists();
    m_autoAddNames = false;
    SetAutoAddClasses(value == zpaUseClasses);
}

// AutoAddClasses can be true only under zpaUseClasses; setting it under zpaUseNames stores false.
void TzpaMantler::SetAutoAddClasses(bool value)
{
    m_autoAddClasses = value && m_adapterType == zpaUseClasses;
    if (m_autoAddClasses && Designing())
        FillDefaultClassLists();
}

// AutoAddNames can be true only under zpaUseNames, and the names are gathered only in the designer
// with a form as owner.
void TzpaMantler::SetAutoAddNames(bool value)
{
    m_autoAddNames = value && m_adapterType == zpaUseNames;
    if (m_autoAddNames && Designing() && dynamic_cast<TCustomForm*>(Owner()))
        AddComponentNames();
}

// Owner is a form whenever SetAutoAddNames calls this. Components of no class in kNameChain are
// left out of every list.
void TzpaMantler::AddComponentNames()
{
    ClearControlLists(); // LabelSubclass keeps its entries
    TComponent* form = Owner();
    for (int i = 0; i < form->ComponentCount(); ++i) {
        TComponent* c = form->Components(i);
        if (const auto list = ListForComponent(*c))
            m_lists[size_t(*list)]->Add(c->Name());
    }
}

// The first class in kNameChain that the component inherits from wins, so a component matching
// several entries goes to the earliest one's list.
std::optional<TzpaList> TzpaMantler::ListForComponent(const TComponent& component)
{
    for (const auto& [className, list] : kNameChain)
        if (component.InheritsFrom(className))
            return list;
    return std::nullopt;
}

const char* TzpaMantler::ListName(TzpaList list) { return kListNames[size_t(list)]; }

// All lists are cleared, the Label list included, and then refilled from kDefaultClassLists, which
// also has entries for Label.
void TzpaMantler::FillDefaultClassLists()
{
    for (auto& list : m_lists)
        list->Clear();
    for (const auto& [list, entries] : kDefaultClassLists)
        for (const char* e : entries)
            m_lists[size_t(list)]->Add(e);
}

// Skipped in the designer and while a collection is already running. finish clears m_busy and
// fires OnCollectForm both on success and before an exception is rethrown. One manager pass is
// made per category, in TzpaList order, with the adapter set again before each pass. Forms
// matching the listed name or Tag, and forms without a window, are not collected.
void TzpaMantler::CollectForm()
{
    if (Designing() || m_busy)
        return;
    m_busy = true;
    const auto finish = [this] {
        m_busy = false;
        if (OnCollectForm)
            OnCollectForm(this);
    };
    try {
        SetPainterSkinData(SkinData());
        auto* form = dynamic_cast<TCustomForm*>(Owner());
        if (m_manager && form && form->Name() != "ClickHandle_567823434" && form->Tag() != 99
            && form->HandleAllocated()) {
            for (int i = 0; i < kListCount; ++i) {
                m_manager->SetAdapter(this);
                m_manager->CategoryPass(TzpaList(i), form);
            }
            if (CoverageReportRequested())
                WriteCoverageReport(std::cerr, form->Name(), UncoveredControls());
        }
    } catch (...) {
        finish();
        throw;
    }
    finish();
}

// Only the owner's direct components of the grid type are laid out again and repainted.
void TzpaMantler::RefreshGridControls()
{
    TComponent* form = Owner();
    if (!form)
        return;
    for (int i = 0; i < form->ComponentCount(); ++i)
        if (auto* grid = dynamic_cast<TcxGrid*>(form->Components(i))) {
            grid->LayoutChanged();
            grid->Invalidate();
        }
}

// The order is: before-broadcast, collecting (so newly listed controls are taken in), change
// broadcast, painter skin data, grid refresh, the OnChangeSkinData event, and the after-broadcast.
void TzpaMantler::ChangeSkinData()
{
    if (Designing() || !m_manager)
        return;
    m_manager->BroadcastBeforeChangeSkinData();
    CollectForm();
    m_manager->BroadcastChangeSkinData();
    SetPainterSkinData(SkinData());
    RefreshGridControls();
    if (OnChangeSkinData)
        OnChangeSkinData(this);
    m_manager->BroadcastAfterChangeSkinData();
}

// Lists read from a resource are lowercased here because they bypass SetList. Nothing further runs
// in the designer.
void TzpaMantler::Loaded()
{
    TzpSkinComponent::Loaded();
    m_events.Bind(this, "OnCollectForm", OnCollectForm);
    m_events.Bind(this, "OnChangeSkinData", OnChangeSkinData);
    for (auto& list : m_lists)
        LowerCaseLines(*list); // a resource may hold the names in any case
    if (Designing())
        return; // FIXME: the designer's aid of moving the adapter last among the components needs the
                // framework's reordering
    CollectForm();
    ChangeSkinData();
    // A form read from a resource gets its window later: it is collected once the window is there,
    // as if it had been at Loaded.
    auto* form = dynamic_cast<TCustomForm*>(Owner());
    // A watch is made only when the form has no window yet and is not being destroyed.
    if (m_manager && form && !form->HandleAllocated() && !form->ComponentState().Contains(csDestroying))
        m_formWatch = std::make_unique<TzpaFormWindowWatch>(form, [this] { ChangeSkinData(); });
}

void TzpaMantler::Notification(TComponent* component, TOperation operation)
{
    TzpSkinComponent::Notification(component, operation);
    // Notifications about the manager itself are not passed back to it.
    if (m_manager && component != m_manager.get())
        m_manager->Notification(component, operation);
}

void TzpaMantler::DefineClassProperties(TPropertyTable<TzpaMantler>& p)
{
    using T = TzpaMantler;
    // Each string-list property is bound by its getter alone, reaching the list for its category.
    const auto list = [&p](const char* name, TzpaList which) {
        p.Strings(name, [which](T& a) { return a.List(which); });
    };
    p.Enumeration(
        "AdapterType", {"zpaUseNames", "zpaUseClasses"}, &T::AdapterType, &T::SetAdapterType, zpaUseNames);
    p.Boolean("TabsBGTransparent", &T::TabsBGTransparent, &T::SetTabsBGTransparent, false);
    p.Boolean("AutoAddNames", &T::AutoAddNames, &T::SetAutoAddNames, false);
    p.Boolean("AutoAddClasses", &T::AutoAddClasses, &T::SetAutoAddClasses, false);
    list("LabelSubclass", TzpaList::Label);
    list("ScrollSubclass", TzpaList::Scroll);
    p.String("VScrollSkinDataName", &T::VScrollSkinDataName, &T::SetVScrollSkinDataName, "vscrollbar");
    p.String("HScrollSkinDataName", &T::HScrollSkinDataName, &T::SetHScrollSkinDataName, "hscrollbar");
    list("ButtonSubclass", TzpaList::Button);
    list("SpeedButtonSubclass", TzpaList::SpeedButton);
    list("CheckBoxSubclass", TzpaList::CheckBox);
    list("RadioButtonSubclass", TzpaList::RadioButton);
    list("UpDownSubclass", TzpaList::UpDown);
    list("EditSubclass", TzpaList::Edit);
    list("DateTimeSubclass", TzpaList::DateTime);
    list("ComboBoxSubclass", TzpaList::ComboBox);
    list("ListViewSubclass", TzpaList::ListView);
    list("TabSubclass", TzpaList::Tab);
    list("GroupBoxSubclass", TzpaList::GroupBox);
    list("PanelSubclass", TzpaList::Panel);
    list("ToolBarSubclass", TzpaList::ToolBar);
    list("CoolBarSubclass", TzpaList::CoolBar);
    list("ProgressBarSubclass", TzpaList::ProgressBar);
    list("TrackBarSubclass", TzpaList::TrackBar);
    list("StatusBarSubclass", TzpaList::StatusBar);
    p.String("Version", &T::Version, &T::SetVersion, kVersion);
    p.String("ButtonSkinDataName", &T::ButtonSkinDataName, &T::SetButtonSkinDataName, "resizebutton");
    p.String("SpeedButtonSkinDataName", &T::SpeedButtonSkinDataName, &T::SetSpeedButtonSkinDataName,
        "resizetoolbutton");
    p.Boolean("ButtonUseSkinSize", &T::ButtonUseSkinSize, &T::SetButtonUseSkinSize, false);
    p.Boolean("SpeedButtonUseSkinSize", &T::SpeedButtonUseSkinSize, &T::SetSpeedButtonUseSkinSize, false);
    p.String("PanelSkinDataName", &T::PanelSkinDataName, &T::SetPanelSkinDataName, "panel");
    p.String("ToolBarSkinDataName", &T::ToolBarSkinDataName, &T::SetToolBarSkinDataName, "resizetoolpanel");
    p.String("CoolBarSkinDataName", &T::CoolBarSkinDataName, &T::SetCoolBarSkinDataName, "panel");
    ZP_EVENT_PROPERTY(p, T, "OnCollectForm");
    ZP_EVENT_PROPERTY(p, T, "OnChangeSkinData");
}

// Registers TzpaMantler with the framework's class registry.
void RegisterAdapterClasses() { RegisterClass<TzpaMantler>(); }

} // namespace zp
