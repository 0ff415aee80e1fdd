#pragma once
// Every picture of one sample skin, and the frame measures that the form picture was drawn with.
// The description writer takes every rectangle from here.

#include <memory>
#include <string>
#include <vector>

#include "skins/generator/Atlas.h"
#include "skins/generator/Theme.h"

namespace zp {

// Where the form picture puts the frame: the "[FORMINFO]" geometry, all in picture coordinates.
struct FrameLayout {
    int width = 0, height = 0;
    TRect client, captionRow, buttons, caption;
    TPoint leftTop, rightTop, leftBottom, rightBottom;
    TPoint hitLeftTop, hitRightTop, hitLeftBottom, hitRightBottom;
    int buttonCount = 0;
};

// The layer frame picture's geometry ("[LAYERFRAME]").
struct LayerLayout {
    int width = 0, height = 0;
    TRect client, border, caption, buttons;
    TPoint leftTop, rightTop, leftBottom, rightBottom;
};

struct SkinPictures {
    Theme theme;
    FrameLayout frame;
    LayerLayout layer;
    std::unique_ptr<Atlas> picture, inactivePicture, mask;
    std::vector<std::unique_ptr<Atlas>> active; // in package order

    Atlas& AddActive(std::unique_ptr<Atlas> atlas);
    // Index of an active picture by file name, -1 when the skin has none of that name.
    int Index(const std::string& fileName) const;
    const Atlas& Active(const std::string& fileName) const;
    TRect R(const std::string& fileName, const std::string& element) const;
};

SkinPictures BuildPictures(const Theme& theme);

// Parts of the build, one file each.
void BuildFramePictures(SkinPictures& skin);
void BuildLayerPictures(SkinPictures& skin);
void BuildObjectAtlas(SkinPictures& skin);
void BuildControlAtlas(SkinPictures& skin);
void BuildMenuPictures(SkinPictures& skin);
void BuildBarAtlas(SkinPictures& skin);

// The caption background as drawn in the frame, so caption buttons match it row for row.
void PaintCaptionBackground(
    cairo_t* cr, const Theme& t, double x, double w, int yOffset, int height, bool active);

// File names of the active pictures.
namespace pic {
inline const std::string kObjects = "objects.bmp";
inline const std::string kControls = "controls.bmp";
inline const std::string kBars = "bars.bmp";
inline const std::string kMenus = "menus.bmp";
inline const std::string kPopup = "popup.bmp";
inline const std::string kPopupMask = "popupmask.bmp";
inline const std::string kHint = "hint.bmp";
inline const std::string kHintMask = "hintmask.bmp";
inline const std::string kLayer = "layer.bmp";
inline const std::string kLayerAlpha = "layeralpha.bmp";
inline const std::string kLayerInactive = "layerinactive.bmp";
inline const std::string kLayerInactiveAlpha = "layerinactivealpha.bmp";
inline const std::string kGlow = "glow.bmp";
inline const std::string kGlowAlpha = "glowalpha.bmp";
inline const std::string kButtonGlow = "buttonglow.bmp";
inline const std::string kButtonGlowAlpha = "buttonglowalpha.bmp";
inline const std::string kGemAlpha = "gemalpha.bmp";
inline const std::string kSysGemAlpha = "sysgemalpha.bmp";
} // namespace pic

} // namespace zp
