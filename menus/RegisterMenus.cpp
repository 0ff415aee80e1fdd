#include "menus/RegisterMenus.h"

#include "controls/PopupMenuFactory.h"
#include "form/FormSeams.h"
#include "form/menubar/SkinMainMenuBar.h"
#include "menus/SkinMenu.h"
#include "menus/SkinPopupMenu.h"
#include "menus/SkinPopupWindow.h"
#include "platform/vcl/Menus.h"
#include "platform/vcl/Properties.h"
#include "platform/vcl/UiTree.h"

#include <mutex>

namespace zp {

namespace {

int s_registrations = 0;
TzpPopupEngineFactory s_previousFactory;

// An open popup lists the captions of its items.
void DescribePopup(const TControl& c, TUiNode& node)
{
    const auto* popup = dynamic_cast<const TzpSkinPopupWindow*>(&c);
    if (!popup)
        return;
    std::vector<std::string> items;
    for (const auto& item : popup->Items)
        items.push_back(item->MenuItem ? item->MenuItem->Caption() : std::string());
    node.Set("items", items);
    node.Set("activeItem", popup->ActiveItem);
}

} // namespace

void RegisterSkinMenus()
{
    static std::once_flag once;
    std::call_once(once, [] {
        RegisterClass<TzpSkinPopupMenu>();
        // The main menu bar lives beside the form but opens its items here.
        RegisterClass<TzpSkinMainMenuBar>();
        AddUiDescriber("zephra-menus", DescribePopup);
    });
    if (s_registrations++ == 0) {
        s_previousFactory = SetPopupEngineFactory([](TzpZephraForm& form) -> std::unique_ptr<TzpPopupEngine> {
            return std::make_unique<TzpSkinMenu>(&form);
        });
        // The engine's controls (the edit's context menu) show skinned popups too.
        // The menu has no owner, so it is told the control's form: that form's skinned form shows it.
        SetPopupMenuFactory([](TControl& control) -> std::unique_ptr<TPopupMenu> {
            auto menu = std::make_unique<TzpSkinPopupMenu>(nullptr);
            menu->SetComponentForm(GetParentForm(&control));
            return menu;
        });
    }
}

void UnregisterSkinMenus()
{
    if (s_registrations == 0)
        return;
    if (--s_registrations == 0) {
        SetPopupEngineFactory(std::move(s_previousFactory));
        ResetPopupMenuFactory();
    }
}

} // namespace zp
