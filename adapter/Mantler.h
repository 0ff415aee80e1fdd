#pragma once
// TzpaMantler: the control adapter. Dropped on a form, it finds the form's standard controls by
// class-name (or component-name) lists, one list per kind of control, hooks their window
// procedures and gives each a subclass object that paints it from the skin of SkinData. Labels
// are only made transparent and given the skin's text colour.
//
// The bookkeeping (hooks, subclass objects, the mouse-tracking timer, message routing) is the
// manager's (SkinManager.h), made at run time only and owned by the adapter. Freeing the adapter
// gives every control its window procedure back.
//
//   adapter->Loaded();            // what the form reader does: collect the form, apply the skin
//   ...a skin change relayed by the form's TzpZephraForm runs ChangeSkinData: new controls that
//   match a list are hooked then.

#include "adapter/CoverageReport.h"
#include "form/SkinComponent.h"
#include "platform/base/StringList.h"
#include "platform/vcl/ControlMessages.h"
#include "platform/vcl/Events.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zp {

class TzpaSkinManager;
class TzpaFormWindowWatch;

enum TzpaAdapterType { zpaUseNames, zpaUseClasses };

// The lists, in the order of the category passes (scroll first, labels last).
enum class TzpaList {
    Scroll,
    Button,
    SpeedButton,
    CheckBox,
    RadioButton,
    UpDown,
    Edit,
    DateTime,
    ComboBox,
    ListView,
    Tab,
    GroupBox,
    Panel,
    ToolBar,
    CoolBar,
    ProgressBar,
    TrackBar,
    StatusBar,
    Label,
};
constexpr int kListCount = 19;

class TzpaMantler : public TzpSkinComponent {
    ZP_CLASS(TzpaMantler, TzpSkinComponent)
public:
    static constexpr const char* kVersion = "Mantler Version 5.25";

    explicit TzpaMantler(TComponent* owner);
    ~TzpaMantler() override;

    // --- lists --------------------------------------------------------------------------------
    TStrings* List(TzpaList list) const { return m_lists[size_t(list)].get(); }
    // Assigns value and keeps the entries in lower case.
    void SetList(TzpaList list, const TStrings& value);
    TStrings* ScrollSubclass() const { return List(TzpaList::Scroll); }
    TStrings* ButtonSubclass() const { return List(TzpaList::Button); }
    TStrings* SpeedButtonSubclass() const { return List(TzpaList::SpeedButton); }
    TStrings* CheckBoxSubclass() const { return List(TzpaList::CheckBox); }
    TStrings* RadioButtonSubclass() const { return List(TzpaList::RadioButton); }
    TStrings* UpDownSubclass() const { return List(TzpaList::UpDown); }
    TStrings* EditSubclass() const { return List(TzpaList::Edit); }
    TStrings* DateTimeSubclass() const { return List(TzpaList::DateTime); }
    TStrings* ComboBoxSubclass() const { return List(TzpaList::ComboBox); }
    TStrings* ListViewSubclass() const { return List(TzpaList::ListView); }
    TStrings* TabSubclass() const { return List(TzpaList::Tab); }
    TStrings* GroupBoxSubclass() const { return List(TzpaList::GroupBox); }
    TStrings* PanelSubclass() const { return List(TzpaList::Panel); }
    TStrings* ToolBarSubclass() const { return List(TzpaList::ToolBar); }
    TStrings* CoolBarSubclass() const { return List(TzpaList::CoolBar); }
    TStrings* ProgressBarSubclass() const { return List(TzpaList::ProgressBar); }
    TStrings* TrackBarSubclass() const { return List(TzpaList::TrackBar); }
    TStrings* StatusBarSubclass() const { return List(TzpaList::StatusBar); }
    TStrings* LabelSubclass() const { return List(TzpaList::Label); }

    // --- settings -----------------------------------------------------------------------------
    TzpaAdapterType AdapterType() const { return m_adapterType; }
    // A new type clears every list but LabelSubclass and resets the design-time aids.
    void SetAdapterType(TzpaAdapterType value);
    bool TabsBGTransparent() const { return m_tabsBGTransparent; }
    void SetTabsBGTransparent(bool value) { m_tabsBGTransparent = value; }
    bool AutoAddNames() const { return m_autoAddNames; }
    void SetAutoAddNames(bool value);
    bool AutoAddClasses() const { return m_autoAddClasses; }
    void SetAutoAddClasses(bool value);
    std::string Version() const { return kVersion; }
    void SetVersion(const std::string&) { } // read-only in effect

    const std::string& VScrollSkinDataName() const { return m_vScrollSkinDataName; }
    void SetVScrollSkinDataName(const std::string& v) { m_vScrollSkinDataName = v; }
    const std::string& HScrollSkinDataName() const { return m_hScrollSkinDataName; }
    void SetHScrollSkinDataName(const std::string& v) { m_hScrollSkinDataName = v; }
    const std::string& ButtonSkinDataName() const { return m_buttonSkinDataName; }
    void SetButtonSkinDataName(const std::string& v) { m_buttonSkinDataName = v; }
    const std::string& SpeedButtonSkinDataName() const { return m_speedButtonSkinDataName; }
    void SetSpeedButtonSkinDataName(const std::string& v) { m_speedButtonSkinDataName = v; }
    bool ButtonUseSkinSize() const { return m_buttonUseSkinSize; }
    void SetButtonUseSkinSize(bool v) { m_buttonUseSkinSize = v; }
    bool SpeedButtonUseSkinSize() const { return m_speedButtonUseSkinSize; }
    void SetSpeedButtonUseSkinSize(bool v) { m_speedButtonUseSkinSize = v; }
    const std::string& PanelSkinDataName() const { return m_panelSkinDataName; }
    void SetPanelSkinDataName(const std::string& v) { m_panelSkinDataName = v; }
    const std::string& ToolBarSkinDataName() const { return m_toolBarSkinDataName; }
    void SetToolBarSkinDataName(const std::string& v) { m_toolBarSkinDataName = v; }
    const std::string& CoolBarSkinDataName() const { return m_coolBarSkinDataName; }
    void SetCoolBarSkinDataName(const std::string& v) { m_coolBarSkinDataName = v; }

    // --- work ---------------------------------------------------------------------------------
    // Scans the owner form and hooks every control that a list selects.
    void CollectForm();
    // Clears every list and fills it with the default class names.
    void FillDefaultClassLists();
    // The windowed controls of the form that no member skins (CoverageReport.h); also written to
    // standard error at each collection when ZEPHRA_ADAPTER_REPORT=1.
    std::vector<TzpaUncoveredControl> UncoveredControls() const { return zp::UncoveredControls(*this); }
    // The list that takes a component of its kind (by its class and ancestors), if any.
    static std::optional<TzpaList> ListForComponent(const TComponent& component);
    // The published name of a list ("ScrollSubclass").
    static const char* ListName(TzpaList list);
    // Re-lays out and repaints the grid controls of the owner form (their painter follows the skin).
    void RefreshGridControls();
    // The skin changed: the subclasses are told before and after, the form is scanned again.
    void ChangeSkinData() override;
    void Loaded() override;

    // Present at run time only.
    TzpaSkinManager* Manager() const { return m_manager.get(); }

    TNotifyEvent OnCollectForm;
    TNotifyEvent OnChangeSkinData;
    TEventNames& EventNames() { return m_events; }
    const TEventNames& EventNames() const { return m_events; }

    static void DefineClassProperties(TPropertyTable<TzpaMantler>& p);

protected:
    void Notification(TComponent* component, TOperation operation) override;

private:
    bool Designing() const { return ComponentState().Contains(csDesigning); }
    bool Loading() const { return ComponentState().Contains(csLoading); }
    // Clears the 18 lists other than LabelSubclass.
    void ClearControlLists();
    void AddComponentNames();

    std::array<std::unique_ptr<TStringList>, kListCount> m_lists;
    std::unique_ptr<TzpaSkinManager> m_manager;
    // Waits for the window of a form that had none at Loaded, to collect it then.
    std::unique_ptr<TzpaFormWindowWatch> m_formWatch;
    bool m_busy = false;
    TzpaAdapterType m_adapterType = zpaUseNames;
    bool m_tabsBGTransparent = false;
    bool m_autoAddNames = false;
    bool m_autoAddClasses = false;
    std::string m_vScrollSkinDataName = "vscrollbar";
    std::string m_hScrollSkinDataName = "hscrollbar";
    std::string m_buttonSkinDataName = "resizebutton";
    std::string m_speedButtonSkinDataName = "resizetoolbutton";
    bool m_buttonUseSkinSize = false;
    bool m_speedButtonUseSkinSize = false;
    std::string m_panelSkinDataName = "panel";
    std::string m_toolBarSkinDataName = "resizetoolpanel";
    std::string m_coolBarSkinDataName = "panel";
    TEventNames m_events;
};

// Makes the adapter known to the form-resource reader (safe twice).
void RegisterAdapterClasses();

} // namespace zp
