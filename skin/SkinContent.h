#pragma once
// TzpSkin: everything one skin package turns into. The skin data component holds the skin in
// force in one of these and reads a new package into a second one, so a package that fails to
// read leaves the skin in force untouched.

#include "platform/gdi/Bitmap.h"
#include "skin/SkinControls.h"
#include "skin/SkinObjects.h"
#include "skin/SkinSingletons.h"

#include <memory>
#include <string>
#include <vector>

namespace zp {

struct TzpSkin {
    // Of the package body.
    int32_t BodyVersion = 0;
    // The three fixed pictures (empty when the package has none) and the active pictures, in body
    // order; descriptions refer to them by index.
    Bitmap Picture, InactivePicture, MaskPicture;
    std::vector<std::unique_ptr<Bitmap>> ActivePictures;

    // "[VERSION]" and "[PICTURES]".
    TzpSkinVersionInfo Version;
    std::string PictureName, InactivePictureName, MaskName;
    std::vector<std::string> ActivePictureNames;

    TzpSkinFormInfo FormInfo;
    TzpDataSkinPopupWindow PopupWindow;
    TzpDataSkinLayerFrame LayerFrame;
    TzpDataSkinHintWindow HintWindow;
    TzpSkinColors SkinColors;

    std::vector<std::unique_ptr<TzpDataSkinObject>> SkinObjects;
    std::vector<std::unique_ptr<TzpDataSkinControl>> SkinControls;

    TzpSkin() = default;
    TzpSkin(TzpSkin&&) = default;
    TzpSkin& operator=(TzpSkin&&) = default;
};

} // namespace zp
