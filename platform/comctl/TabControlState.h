#pragma once
// Internal: what a tab control window keeps (its tabs, selection, focus, the first tab of a
// scrolled row) and the one geometry value (TabLayout: tab rectangles, rows, the display
// rectangle, the scroller) computed from it, which painting, hit testing, the scroller and the
// messages all read (TabControlLayout.cpp); the painting (TabControlPaint.cpp).

#include "platform/comctl/TabControl.h"
#include "platform/gdi/Font.h"

#include <memory>
#include <string>
#include <vector>

namespace zp::comctl {

struct TabItem {
    std::string text;
    LPARAM param = 0;
    int image = -1;
    DWORD state = 0;
    int textWidth = -1; // measured in the current font, -1: not yet
};

struct TabLayout {
    std::vector<TRect> tabs; // per tab, client coordinates (a tab scrolled away lies outside)
    std::vector<int> rowOf; // per tab: its row, 0 the row beside the display area
    int rows = 0;
    int tabHeight = 0;
    TRect tabArea; // the band the rows take
    TRect frame; // the page's frame (empty with TCS_BUTTONS)
    TRect display; // where a page goes
    TRect scroller; // the scroller's place; empty when every tab fits
    int visibleRight = 0; // tabs are shown left of this (the scroller's left edge)
    int maxFirst = 0; // the last tab that can come first in a scrolled row
};

struct TabControlState {
    DWORD style = 0;
    std::vector<TabItem> items;
    int curSel = -1;
    int curFocus = -1;
    int firstVisible = 0; // a single row scrolled by the scroller
    TSize itemSize; // TCM_SETITEMSIZE: cx for TCS_FIXEDWIDTH, cy the height (0: from the font)
    TSize padding = TSize(6, 3);
    int minTabWidth = -1; // -1: the default
    std::shared_ptr<const Font> font; // WM_SETFONT; null: the DC's default
    TSize client;
    TabLayout layout; // for the client size, kept up to date by Relayout
    HWND scroller = nullptr;
    bool focused = false;
    bool pressed = false; // NM_CLICK on release

    bool Has(DWORD s) const { return (style & s) != 0; }
    int Count() const { return int(items.size()); }
    bool Valid(int i) const { return i >= 0 && i < Count(); }
};

// --- layout (TabControlLayout.cpp) ----------------------------------------------------------
// The geometry for a client area of the given size.
TabLayout ComputeTabLayout(TabControlState& s, TSize size);
// The tab at a client point, -1 for none.
int TabAt(const TabControlState& s, TPoint p);

// --- painting (TabControlPaint.cpp) ---------------------------------------------------------
void PaintTabControl(HWND hwnd, const TabControlState& s, HDC dc, const TRect& area);

LRESULT TabControlProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);

} // namespace zp::comctl
