#pragma once
// TzpSkinMenuItem: one visible item of an open popup level. It shows a platform menu item (which
// stays the application's) and keeps what the popup adds to it: its place in the window, whether
// it is shown in the scrolled range, highlighted, has its sub-menu open, and how far its morph or
// frame animation has come.
//
//   normal --(mouse over it, or a key)--> Active --(its sub-menu opens)--> Down
//   Active / Down --(another item of the level activates, or the sub-menu level closes)--> normal

#include "platform/base/Geometry.h"
#include "platform/vcl/Persistent.h"

#include <string>

namespace zp {

class Bitmap;
class TMenuItem;
class TzpDataSkinMenuItem;
class TzpSkinPopupWindow;

// Kinds of items, by the menu item's caption: "-" is a separator; a caption that begins and ends
// with "-" on a disabled item is a header; everything else is a command (with sub-items: a
// sub-menu item).
enum class TzpMenuItemKind { Command, Separator, Header };
TzpMenuItemKind MenuItemKindOf(const TMenuItem& item);

class TzpSkinMenuItem : public TObject {
    ZP_CLASS(TzpSkinMenuItem, TObject)
public:
    TzpSkinMenuItem(TzpSkinPopupWindow* popup, TMenuItem* item, const TzpDataSkinMenuItem* desc,
        const Bitmap* activePicture);

    TzpMenuItemKind Kind() const;
    bool IsSeparator() const { return Kind() == TzpMenuItemKind::Separator; }
    bool Enabled() const;
    // Keys and the mouse may highlight it: enabled and not a separator.
    bool Selectable() const;
    bool HasSubItems() const;
    // The item's description picture is usable (else the item draws plain).
    bool HasSkin() const { return Desc && ActivePicture; }

    TMenuItem* MenuItem; // the platform item shown; cleared if it is freed while shown
    TzpSkinPopupWindow* Popup;
    const TzpDataSkinMenuItem* Desc;
    const Bitmap* ActivePicture;
    TRect ObjectRect; // in the window
    bool Shown = false;
    bool Active = false;
    bool Down = false;
    bool KeySelected = false;
    double MorphProgress = 0;
    int CurrentFrame = 0;
};

} // namespace zp
