#pragma once
// How one popup item looks: the item picture of the "menuitem" description by state (or the plain
// colours without one), the caption and its shortcut, the sub-menu mark, the glyph (an image, a
// window command's sign, a check mark or a radio dot). A function of a snapshot of the item and
// the level's drawing context, so it runs without a window (the benchmark and tests use it so).

#include "menus/SkinMenuItem.h"
#include "platform/base/Geometry.h"
#include "platform/gdi/Bitmap.h"
#include "platform/gdi/Font.h"

#include <array>
#include <functional>
#include <map>
#include <string>

namespace zp {

class DC;
class TCustomImageList;
class TzpDataSkinMenuItem;
class TzpSkinData;

// The item pictures of one paint of a whole level: most items show the same picture at the same
// size, so each is composed once and copied for the others.
class TzpMenuPictureCache {
public:
    using Key = std::array<int, 7>; // the source rectangle, stretching, width and height
    const Bitmap& Get(const Key& key, const std::function<Bitmap()>& compose)
    {
        auto it = m_pictures.find(key);
        if (it == m_pictures.end())
            it = m_pictures.emplace(key, compose()).first;
        return it->second;
    }

private:
    std::map<Key, Bitmap> m_pictures;
};

// What the level gives every item.
struct TzpMenuLookContext {
    const TzpDataSkinMenuItem* desc = nullptr; // null: the plain look
    const Bitmap* picture = nullptr; // the description's active picture
    const TzpSkinData* skin = nullptr; // for the header's description
    FontSpec font; // the item font
    FontSpec defaultFont; // the menu's default item font (headers)
    bool useSkinSize = true;
    const TCustomImageList* images = nullptr;
    int glyphWidth = 19;
    // The level's background with its centre ("inactivetransparent"), and where the item lies in
    // it; null: none.
    const Bitmap* paintBuffer = nullptr;
    TPoint bufferOrigin;
    TzpMenuPictureCache* pictures = nullptr; // null: every item composes its own
};

// A snapshot of one item.
struct TzpMenuItemLook {
    TzpMenuItemKind kind = TzpMenuItemKind::Command;
    bool selected = false; // Active or Down
    bool enabled = true;
    bool checked = false;
    bool radio = false;
    bool hasSubItems = false;
    std::string caption;
    std::string shortcut; // its text, empty without
    std::string name; // the item's Name (the window commands draw their sign)
    int imageIndex = -1;
    bool morphing = false; // the description morphs and the skin allows it
    double morphProgress = 0;
    bool animating = false; // the description has a frame strip and the skin allows it
    int currentFrame = 0;
};

// Draws the item into r of dc, clipped to it (the DC's state is left as it was).
void DrawMenuItem(DC& dc, const TRect& r, const TzpMenuLookContext& ctx, const TzpMenuItemLook& item);

// The colour of the item's text (and marks).
TColor MenuItemTextColor(const TzpMenuLookContext& ctx, const TzpMenuItemLook& item);

// The plain fill of a highlighted item.
constexpr TColor kPlainMenuHighlight = 15979713; // RGB(193, 212, 243)

} // namespace zp
