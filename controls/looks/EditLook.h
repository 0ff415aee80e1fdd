#pragma once
// The edit's parts: what it reads of an "edit" description, its geometry for a size (client
// area, end button), the frame around the text and the background under it. The geometry is one
// value read by the frame painter, the non-client size and the hit test alike.

#include "platform/base/Geometry.h"
#include "platform/gdi/Bitmap.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/Font.h"

namespace zp {

class TzpSkinData;
class TzpDataSkinEditControl;
class TzpDataSkinCustomControl;

// The values of an edit description, copied at every lookup.
struct TzpEditSkin {
    const Bitmap* picture = nullptr; // none: the frame and background are not drawn from the skin
    TRect S; // "skinrect"
    TRect activeS; // "activeskinrect", or S when that is empty
    int L = 0, R = 0; // fixed left and right ends of the frame
    int rightTopX = 0; // "righttoppoint".x
    TRect C; // "clientrect"
    FontSpec font;
    TColor fontColor = 0, disabledFontColor = 0, activeFontColor = 0;
    TRect button, activeButton, downButton, unenabledButton;
    bool stretch = false;
};

TzpEditSkin EditSkinOf(const TzpDataSkinEditControl& d, const TzpSkinData& data);

// Window coordinates. The client area is the text area: the platform edit draws only there.
struct TzpEditLayout {
    TRect client;
    TRect button; // empty without the end button
};

TzpEditLayout ComputeEditLayout(const TzpEditSkin* skin, TSize size, bool buttonMode, bool useSkinFont);

enum class TzpEditButtonState { Normal, Hot, Pressed };

struct TzpEditFrameState {
    bool active = false; // the mouse is in or the edit has the focus
    bool enabled = true;
    bool buttonMode = false;
    TzpEditButtonState button = TzpEditButtonState::Normal;
    TColor color = clWindow; // the control's Color (the inner ring of the built-in frame)
    TColor defaultColor = clWindow;
    bool useSkinFont = true;
};

// The frame (not the button's image) into target, already of the window's size. separate is the
// first of "editbutton", "combobutton", "resizebutton" (used without UseSkinFont), or nullptr.
void DrawEditFrame(Bitmap& target, const TzpEditSkin* skin, const TzpEditLayout& layout,
    const TzpEditFrameState& state, const TzpDataSkinCustomControl* separate, const Bitmap* separatePicture);

// The background under the text, of the text area's size, into dc at (0, 0).
void DrawEditBackground(
    DC& dc, const TzpEditSkin* skin, TSize textArea, bool active, bool useSkinFont, TColor defaultColor);

} // namespace zp
