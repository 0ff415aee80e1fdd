#pragma once
// The drawing of the panel family (panel, status bar, tool bar): the built-in look with its frame
// and caption strip, the group-box look of a transparent panel, the caption drawn over a skinned
// panel, a description rectangle carried to the panel's size, and the status bar's grip strokes.
// Each routine reads a snapshot of the panel's state and draws into a DC; none touches a window.

#include "controls/looks/SkinPart.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/Font.h"
#include "platform/stdctrls/StdTypes.h"

#include <string>

namespace zp {

class TCustomImageList;
class TzpDataSkinButtonControl;
class TzpDataSkinPanelControl;

// Scoped: the platform's TBevelCut already names bvNone, bvLowered and bvRaised.
enum class TzpSkinBorderStyle { bvFrame, bvRaised, bvLowered, bvNone };
enum TzpImagePosition { zpipDefault, zpipLeft };

// The caption's image: a glyph strip (preferred when not empty) or an image of an image list.
struct TzpPanelImage {
    const Bitmap* glyph = nullptr;
    int numGlyphs = 1;
    const TCustomImageList* list = nullptr;
    int index = -1;

    bool Empty() const;
    int Width() const;
    int Height() const;
    // A glyph shows its second frame when disabled and the strip has two.
    void Draw(DC& dc, int x, int y, bool enabled) const;
};

// What the caption shows, taken from the panel when it paints.
struct TzpPanelCaption {
    std::string text;
    FontSpec font;
    TColor color = 0;
    bool checkedMode = false, checked = false;
    bool rollUpMode = false, rolledUp = false;
    bool enabled = true;
    TzpPanelImage image;
    int spacing = 2;
};

// The built-in look's options beside the caption.
struct TzpPanelDefaultLook {
    TzpSkinBorderStyle borderStyle = TzpSkinBorderStyle::bvFrame;
    bool captionMode = false;
    bool ribbonStyle = false;
    int captionHeight = 20;
    TAlignment alignment = taLeftJustify;
};

// The built-in look over the whole of dc's w x h (the base fill, the frame, the caption strip).
void DrawDefaultPanel(DC& dc, int w, int h, const TzpPanelDefaultLook& look, const TzpPanelCaption& caption);

// The group-box look: a frame line around the panel that breaks for the caption, drawn over what
// dc already holds. checkPicture (may be null) holds the description's check images; a state
// without its image shows the built-in check square. Returns the caption's rectangle (the place a
// click toggles).
TRect DrawGroupBoxPanel(DC& dc, int w, int h, const TzpPanelCaption& caption, TColor lineColor,
    const Bitmap* checkPicture, const TzpDataSkinPanelControl* d);

// The caption of a skinned panel in R (already carried to the panel's size); the description gives
// the check images (else the built-in check square), the roll-up mark and the caption plate.
void DrawSkinPanelCaption(DC& dc, TRect R, const TzpPanelCaption& caption, const Bitmap& picture,
    const TzpDataSkinPanelControl& d, TzpImagePosition imagePosition);

// A rectangle Q of the description carried to a panel of w x h by the sizing kind: the parts
// that lie in a corner move with it, the parts that span a stretched middle grow with it.
TRect MapPanelRect(const TzpPartGeometry& g, const TRect& Q, int w, int h);

// The grip's diagonal double strokes 3 pixels apart toward the bottom-right corner of G.
void DrawGripLines(DC& dc, const TRect& G, TColor first, TColor second);

// A tool bar's scroll arrow in A: from the "resizebutton" description d and its picture when
// given, else the built-in framed fill. pressedLook: hot and either held or scrolling by hover.
void DrawToolBarArrow(DC& dc, const TRect& A, const TzpDataSkinButtonControl* d, const Bitmap* picture,
    bool hot, bool pressedLook, bool left);

} // namespace zp
