// What the main menu bar adds to the automation tree: its items (captions as the bar shows them,
// the folded ones left out), the hot item and whether the keyboard menu mode shows its accelerators.

#include "form/menubar/SkinMainMenuBar.h"
#include "platform/vcl/Menus.h"
#include "platform/vcl/UiTree.h"

#include <mutex>

namespace zp {

namespace {

void DescribeMenuBar(const TControl& c, TUiNode& node)
{
    const auto* bar = dynamic_cast<const TzpSkinMainMenuBar*>(&c);
    if (!bar)
        return;
    std::vector<std::string> items;
    std::string hot;
    for (int i = 0; i < bar->ItemCount(); ++i) {
        const TzpSkinMainMenuBarItem* item = bar->Item(i);
        if (item->Hidden)
            continue;
        items.push_back(item->MenuItem->Caption());
        if (item->Active || item->Down)
            hot = item->MenuItem->Caption();
    }
    node.Set("items", items);
    node.Set("hotItem", hot);
    node.Set("hiddenItems", bar->HiddenItems());
    node.Set("keyboardMode", bar->AcceleratorsShown());
    node.Set("childButtons", bar->ChildButtonCount() > 0);
}

} // namespace

void RegisterMenuBarDescriber()
{
    static std::once_flag once;
    std::call_once(once, [] { AddUiDescriber("zephra-menubar", DescribeMenuBar); });
}

} // namespace zp
