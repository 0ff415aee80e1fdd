#pragma once
// Internal: what a tool bar window keeps (its buttons, image lists, sizes and mouse state), the
// geometry of its buttons computed once per change (ToolBarLayout.cpp) and read by painting
// (ToolBarPaint.cpp), hit testing and TB_GETITEMRECT alike.

#include "platform/base/Geometry.h"
#include "platform/comctl/ToolBar.h"
#include "platform/gdi/Font.h"

#include <memory>
#include <string>
#include <vector>

namespace zp::comctl {

struct ToolButton {
    int image = 0; // image index; a separator's width when positive
    int command = 0;
    BYTE state = TBSTATE_ENABLED;
    BYTE style = BTNS_BUTTON;
    ULONG_PTR data = 0;
    std::string text;
    int cx = 0; // a width of its own (TBIF_SIZE), 0: the bar's

    bool Separator() const { return (style & BTNS_SEP) != 0; }
    bool Hidden() const { return (state & TBSTATE_HIDDEN) != 0; }
    bool Enabled() const { return (state & TBSTATE_ENABLED) != 0; }
    bool Down() const { return (state & (TBSTATE_CHECKED | TBSTATE_PRESSED)) != 0; }
};

// Where each button is, in client coordinates (empty for hidden buttons).
struct ToolBarLayout {
    std::vector<TRect> rects;
    TSize button; // the common button size
    TSize image; // the image size
    int rows = 0;
    bool captions = false; // some button shows a caption
    int top = 0; // where the first row starts (below the divider)
    TSize extent; // the bounds of every button
};

struct ToolBarState {
    DWORD style = 0;
    DWORD exStyle = 0; // TB_SETEXTENDEDSTYLE
    std::vector<ToolButton> buttons;
    std::vector<std::string> strings; // TB_ADDSTRING
    HIMAGELIST images = nullptr;
    HIMAGELIST disabledImages = nullptr;
    HIMAGELIST hotImages = nullptr;
    TSize bitmapSize {16, 15}; // the image size without an image list
    TSize buttonSize {0, 0}; // TB_SETBUTTONSIZE; 0: from the images and captions
    std::shared_ptr<const Font> font;
    int width = 0; // the client width the layout was made for

    // Mouse: the hot button (flat bars), the button held (pressed with the capture) and the
    // button whose drop-down part is down while its parent handles TBN_DROPDOWN.
    int hot = -1;
    int held = -1;
    int dropped = -1;
    bool trackingLeave = false;

    ToolBarLayout layout;
    bool layoutStale = true;

    bool Flat() const { return (style & TBSTYLE_FLAT) != 0; }
    bool List() const { return (style & TBSTYLE_LIST) != 0; }
    bool Valid(int index) const { return index >= 0 && index < int(buttons.size()); }
    int IndexOf(int command) const
    {
        for (size_t i = 0; i < buttons.size(); ++i)
            if (buttons[i].command == command)
                return int(i);
        return -1;
    }
    // Whether button i has a separate arrow part (drawn beside its face).
    bool SplitArrow(const ToolButton& b) const
    {
        return (b.style & BTNS_DROPDOWN) && (exStyle & TBSTYLE_EX_DRAWDDARROWS);
    }
    bool HasArrow(const ToolButton& b) const { return SplitArrow(b) || (b.style & BTNS_WHOLEDROPDOWN); }
};

inline constexpr int kDropDownWidth = 13; // the arrow part of a drop-down button
inline constexpr int kSeparatorWidth = 8;

// --- layout (ToolBarLayout.cpp) ---
// The layout for the current buttons and width (recomputed when stale).
const ToolBarLayout& Layout(HWND hwnd, ToolBarState& s);
// The height the bar needs for its rows.
int BarHeight(HWND hwnd, ToolBarState& s);
// The button under p (separators included), or -1.
int ButtonAt(HWND hwnd, ToolBarState& s, TPoint p);
// The arrow part of button i (empty without one).
TRect ArrowRect(const ToolBarState& s, const ToolBarLayout& l, int i);
// The caption a button shows (empty when the bar shows none).
const std::string& Caption(const ToolBarState& s, const ToolButton& b);

// --- painting (ToolBarPaint.cpp) ---
void PaintToolBar(HWND hwnd, ToolBarState& s, HDC dc, const TRect& area);

} // namespace zp::comctl
