/*
 * Classifies a platform menu item by its caption and answers, for one shown row of a popup, what
 * kind it is and whether it can be highlighted or open a sub-menu. Each answer rereads the
 * platform item, so a row whose item was freed (MenuItem cleared) reads as a disabled separator
 * with no sub-items.
 */
#include "menus/SkinMenuItem.h"

#include "platform/vcl/Menus.h"

namespace zp {

TzpMenuItemKind MenuItemKindOf(const TMenuItem& item)
{
    const std::string& c = item.Caption();
    if (c == "-")
        return TzpMenuItemKind::Separator;
    // The size check keeps a lone "-" out (it was taken above); "-Tools-" is a header only while
    // disabled, and enabled it is a command.
    if (c.size() > 1 && c.front() == '-' && c.back() == '-' && !item.Enabled())
        return TzpMenuItemKind::Header;
    return TzpMenuItemKind::Command;
}

TzpSkinMenuItem::TzpSkinMenuItem(
    TzpSkinPopupWindow* popup, TMenuItem* item, const TzpDataSkinMenuItem* desc, const Bitmap* activePicture)
    : MenuItem(item)
    , Popup(popup)
    , Desc(desc)
    , ActivePicture(activePicture)
{
}

TzpMenuItemKind TzpSkinMenuItem::Kind() const
{
    // A freed item shows nothing and cannot be chosen: a separator in all but looks.
    return MenuItem ? MenuItemKindOf(*MenuItem) : TzpMenuItemKind::Separator;
}

bool TzpSkinMenuItem::Enabled() const { return MenuItem && MenuItem->Enabled(); }

bool TzpSkinMenuItem::Selectable() const { return Enabled() && !IsSeparator(); }

bool TzpSkinMenuItem::HasSubItems() const { return MenuItem && MenuItem->Count() > 0; }

} // namespace zp
