// What the engine's controls and skinned forms add to the automation tree (platform/vcl/UiTree.h).

#include "controls/zpSkinBoxCtrls.h"
#include "controls/zpSkinCtrls.h"
#include "form/ZephraForm.h"
#include "platform/stdctrls/Edit.h"
#include "platform/vcl/UiTree.h"
#include "skin/zpSkinData.h"

#include <mutex>

namespace zp {

namespace {

void DescribeEngineControl(const TControl& c, TUiNode& node)
{
    // Only the first matching branch adds properties, so each class must be tested before any of
    // its bases; the tool bar, a panel subclass, is therefore tested inside the panel branch.
    if (const auto* form = dynamic_cast<const TCustomForm*>(&c)) {
        // FindSkinFormComponent takes a non-const form, hence the const_cast. A form without a
        // skin component or skin data gets no "skin" object.
        const TzpZephraForm* skinned = FindSkinFormComponent(const_cast<TCustomForm*>(form));
        if (skinned && skinned->SkinData()) {
            const TzpSkinData& data = *skinned->SkinData();
            TUiNode skin;
            skin.Set("index", data.SkinIndex());
            // Version info is read only from non-empty data; empty data reports an empty name.
            skin.Set("name", data.Empty() ? std::string() : data.VersionInfo().skinname);
            node.SetJson("skin", skin.ToJson());
        }
    } else if (const auto* button = dynamic_cast<const TzpSkinButton*>(&c)) {
        node.Set("down", button->Down());
    } else if (const auto* tabsBar = dynamic_cast<const TzpSkinMDITabsBar*>(&c)) {
        // Every tab in its order: the child's caption, whether it is the active one and whether
        // it fits on the bar.
        auto* bar = const_cast<TzpSkinMDITabsBar*>(tabsBar);
        // The layout is refreshed first so each tab's visible flag matches the bar's present size;
        // this changes the bar, hence the const_cast.
        bar->UpdateLayout();
        std::string tabs = "[";
        for (int i = 0; i < bar->TabCount(); ++i) {
            const TzpMDITab* tab = bar->Tabs(i);
            TUiNode t;
            t.Set("caption", tab->Child ? tab->Child->Caption() : std::string());
            t.Set("active", tab->Active);
            t.Set("visible", tab->Visible);
            // The array is built by hand, with a comma before every element but the first; no tabs
            // gives "[]".
            tabs += (i ? "," : "") + t.ToJson();
        }
        node.SetJson("tabs", tabs + "]");
        node.Set("hotTab", bar->HotTab());
        node.Set("hiddenTabs", bar->HiddenTabs());
    } else if (const auto* upDown = dynamic_cast<const TzpSkinUpDown*>(&c)) {
        node.Set("position", upDown->Position());
        node.Set("min", upDown->Min());
        node.Set("max", upDown->Max());
        node.Set("orientation", upDown->Orientation() == udVertical ? "vertical" : "horizontal");
    } else if (const auto* box = dynamic_cast<const TzpSkinCheckRadioBox*>(&c)) {
        // The state value picks its name by index: 0 unchecked, 1 checked, 2 grayed.
        static const char* const kStates[] = {"unchecked", "checked", "grayed"};
        node.Set("checked", box->Checked());
        node.Set("state", kStates[box->State()]);
    } else if (const auto* list = dynamic_cast<const TzpSkinCustomListBox*>(&c)) {
        auto* l = const_cast<TzpSkinCustomListBox*>(list);
        std::vector<std::string> items;
        items.reserve(size_t(l->Items()->Count()));
        for (int i = 0; i < l->Items()->Count(); ++i)
            items.push_back(l->Items()->Get(i));
        node.Set("items", items);
        node.Set("itemIndex", l->ItemIndex());
        node.Set("itemHeight", l->ItemHeight());
    } else if (const auto* bar = dynamic_cast<const TzpSkinScrollBar*>(&c)) {
        node.Set("position", bar->Position());
        node.Set("min", bar->Min());
        node.Set("max", bar->Max());
        node.Set("pageSize", bar->PageSize());
    } else if (const auto* panel = dynamic_cast<const TzpSkinPanel*>(&c)) {
        node.Set("captionMode", panel->CaptionMode());
        // Checked and rolledUp are written only when their mode is on, so an absent field means
        // that mode is off.
        if (panel->CheckedMode())
            node.Set("checked", panel->Checked());
        if (panel->RollUpMode())
            node.Set("rolledUp", panel->RollUpState());
        // The status bar adds its grip state on top of the panel fields.
        if (const auto* status = dynamic_cast<const TzpSkinStatusBar*>(panel))
            node.Set("sizeGrip", status->GripInUse());
        if (const auto* bar = dynamic_cast<const TzpSkinToolBar*>(panel)) {
            node.Set("scrollArrows", bar->ArrowsShown());
            node.Set("scrollPosition", bar->ScrollPosition());
        }
    } else if (const auto* skinEdit = dynamic_cast<const TzpCustomEdit*>(&c)) {
        node.Set("text", skinEdit->Text());
        node.Set("selStart", skinEdit->SelStart());
        node.Set("selLength", skinEdit->SelLength());
        node.Set("readOnly", skinEdit->ReadOnly());
    } else if (const auto* edit = dynamic_cast<const TEdit*>(&c)) {
        node.Set("text", edit->Text());
    }
}

} // namespace

void RegisterSkinUiDescribers()
{
    static std::once_flag once;
    // call_once adds the describer only once, however many times and from however many threads
    // this is called.
    std::call_once(once, [] { AddUiDescriber("zephra-controls", DescribeEngineControl); });
}

} // namespace zp
