#pragma once
// The pictures that compose and render make, as functions the preview sheet calls too.

#include "platform/base/Geometry.h"
#include "platform/gdi/Bitmap.h"

#include <string>
#include <vector>

namespace zp {
class TzpDataSkinControl;
class TzpSkinData;
} // namespace zp

namespace zpskin {

// What a control of the description `name` draws in `state` (normal, active, down, focused or
// disabled; a state without its own look draws the normal one) at w x h, or the nearest size its
// sizing allows; nine composes it as nine parts whatever its corner points say. Raises
// EInvalidOperation, naming the description, when it cannot be drawn.
zp::Bitmap ComposeControl(zp::TzpSkinData& data, const std::string& name, const std::string& state, int32_t w,
    int32_t h, bool nine);
// The states of a control description that have a rectangle of their own, "normal" first.
std::vector<std::string> ControlStates(zp::TzpDataSkinControl& control);
// The popup window ("popupwindow") or hint window ("hintwindow") frame composed at w x h; raises
// EInvalidOperation when the skin has no picture for it.
zp::Bitmap ComposeWindowFrame(zp::TzpSkinData& data, const std::string& which, int32_t w, int32_t h);

struct RenderOptions {
    std::string package;
    std::string output;
    int width = 480;
    int height = 320;
    bool inactive = false;
    bool maximized = false;
    bool rolledUp = false;
    std::string caption = "Zephra";
};

// A form with the package's skin shown on a headless screen in the asked state, with every layer
// window around it, over a checkerboard; formRect is where the form sits in the picture.
zp::Bitmap RenderFormPicture(const RenderOptions& o, zp::TRect& formRect);

} // namespace zpskin
