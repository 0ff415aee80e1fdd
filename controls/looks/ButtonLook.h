#pragma once
// How a push button looks: which rectangle of a "button" description shows a state, the font
// colour of that state, the built-in look without a skin, and the layout of caption and glyph
// inside the text rectangle. Pure drawing: the button's behaviour hands in a snapshot of its state.

#include "platform/base/Geometry.h"
#include "platform/gdi/Bitmap.h"
#include "platform/gdi/DC.h"

#include <functional>
#include <string>

namespace zp {

class TzpDataSkinButtonControl;

struct TzpButtonLookState {
    bool enabled = true;
    bool down = false; // Down (pressed state)
    bool mouseIn = false;
    bool focused = false; // has the focus and may take it
    bool held = false; // the left button holds it
    int groupIndex = 0;
    bool morphing = false;
    double progress = 0; // morph progress 0 ... 1
    bool animating = false; // a frame animation runs
};

// The picture of a state: a rectangle of the description's picture, drawn active and/or down.
struct TzpButtonFace {
    TRect rect;
    bool active = false;
    bool down = false;
    bool operator==(const TzpButtonFace&) const = default;
};

// The state rectangles with the description's fallbacks: an empty "activeskinrect" is "skinrect",
// an empty "downskinrect" the active rectangle.
TRect ButtonActiveRect(const TzpDataSkinButtonControl& d);
TRect ButtonDownRect(const TzpDataSkinButtonControl& d);

// The state table: the first matching row names the picture.
TzpButtonFace SelectButtonFace(const TzpDataSkinButtonControl& d, const TzpButtonLookState& s);
// The pressed look of a button: down, and the mouse in it (or focused and not held) for a button
// of group 0; down alone for a grouped one.
bool ButtonShowsDown(const TzpButtonLookState& s);

// The text colour of a face; defaultColor is DefaultFont's colour, used for an enabled button
// when the skin's font colours are switched off.
TColor ButtonFontColor(const TzpDataSkinButtonControl& d, const TzpButtonFace& face, bool enabled,
    bool useSkinFontColor, TColor defaultColor);

// The built-in face: a one-pixel frame and a fill, pressed, hot (mouse in or focused) or plain.
void DrawDefaultButtonFace(DC& dc, const TRect& r, bool pressedLook, bool hotLook);

enum TzpButtonLayout { blGlyphLeft, blGlyphRight, blGlyphTop, blGlyphBottom };

// Caption and glyph placed inside T (dc's font and text colour are used for the caption).
struct TzpButtonContent {
    std::string caption;
    const Bitmap* glyph = nullptr; // a strip of numGlyphs frames side by side
    int numGlyphs = 1;
    int glyphFrame = 1; // 1-based frame to draw
    TzpButtonLayout layout = blGlyphLeft;
    int margin = -1;
    int spacing = 4;
    // An image drawn in the glyph's place (an image-list image): its size and how to draw it.
    TSize imageSize;
    std::function<void(DC& dc, int x, int y)> drawImage;
};
void DrawButtonContent(DC& dc, const TRect& T, const TzpButtonContent& c);
// Which glyph frame shows: 3 pressed, 4 hot, 1 normal, 2 disabled, as far as the strip has them.
int ButtonGlyphFrame(bool enabled, bool down, bool active, int numGlyphs);

} // namespace zp
