#pragma once
// The shape language of the sample skins: control faces in every state and the small glyphs
// (arrows, checks, caption-button signs), each drawn in the style of a theme.

#include <string>

#include "skins/generator/Theme.h"

namespace zp {

enum class State { Normal, Hot, Down, Focused, Disabled };
// "normal", "hot", "down", "focused", "disabled"; anything else is Normal.
State StateFromName(const std::string& name);

enum class Face {
    Button, // push button
    Tool, // flat tool button: only hot and pressed show a face
    Field, // edit, list and memo frame with the window colour inside
    Panel, // raised panel
    ToolPanel, // tool bar and status bar band
    Item, // selected list row or menu item
    Header, // grid header cell
    Thumb, // scroll-bar thumb or slider knob
    Track, // scroll-bar track
    Tab, // a tab of a tab control
    Progress, // gauge fill
    Groove, // sunken gauge or track bar groove
};

enum class Dir { Up, Down, Left, Right };

void DrawFace(cairo_t* cr, const Theme& t, const TRect& r, Face face, State state);
// The text or glyph colour that goes with a face in a state.
Rgb GlyphColor(const Theme& t, Face face, State state);

void DrawArrow(cairo_t* cr, double cx, double cy, double size, Dir dir, Rgb c);
void DrawCheckMark(cairo_t* cr, const TRect& box, Rgb c);
// A check box (check 0 = clear, 1 = checked, 2 = grayed) or a radio button in a state.
void DrawCheckBox(cairo_t* cr, const Theme& t, const TRect& r, int check, State state);
void DrawRadio(cairo_t* cr, const Theme& t, const TRect& r, bool checked, State state);
// Grip dots across a rectangle, pixel aligned (drawn over a transparent colour).
void DrawGrip(cairo_t* cr, const TRect& r, bool vertical, Rgb dark, Rgb light);
// The status bar's band: the tool panel's face under a line that parts it from the client.
void DrawStatusBand(cairo_t* cr, const Theme& t, const TRect& r);

// Caption-button signs centred in r.
enum class Sign {
    Close,
    Maximize,
    Restore,
    Minimize,
    RollUp,
    RollDown,
    Tray,
    SysMenu,
    Ellipsis,
    Plus,
    Minus
};
void DrawSign(cairo_t* cr, const TRect& r, Sign sign, Rgb c, double scale = 1.0);

} // namespace zp
