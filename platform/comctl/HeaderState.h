#pragma once
// Internal: what a header window keeps (its sections, their order, the mouse state), the geometry
// of its sections (HeaderLayout.cpp) read by painting and hit testing alike, and its painting
// (HeaderPaint.cpp).

#include "platform/comctl/Header.h"
#include "platform/gdi/Font.h"

#include <memory>
#include <string>
#include <vector>

namespace zp::comctl {

struct HeaderSection {
    std::string text;
    int width = 0;
    int fmt = HDF_LEFT | HDF_STRING;
    LPARAM lParam = 0;
    int image = 0;
};

// What the mouse is doing with the header.
enum class HeaderDrag {
    None,
    Press, // a section is held (HDS_BUTTONS); it shows pressed while the mouse is over it
    Track, // a divider is dragged
};

struct HeaderState {
    DWORD style = 0;
    std::vector<HeaderSection> sections; // by index
    std::vector<int> order; // indexes left to right
    std::shared_ptr<const Font> font;
    TSize client;

    HeaderDrag drag = HeaderDrag::None;
    int dragItem = -1; // the held section or the section whose divider is dragged
    bool pressedShown = false; // the held section is under the mouse
    int trackOffset = 0; // from the divider to where it was grabbed
    int trackStartWidth = 0;
    int trackWidth = 0; // the width while dragging without HDS_FULLDRAG
    int hot = -1; // the section under the mouse (HDS_HOTTRACK)
    bool leaveTracked = false;

    int Count() const { return int(sections.size()); }
    bool Valid(int index) const { return index >= 0 && index < Count(); }
};

// --- geometry (HeaderLayout.cpp) --------------------------------------------------------------
// The rectangle of section index in client coordinates (empty for a bad index).
TRect SectionRect(const HeaderState& s, int index);
// What lies at a client point.
HDHITTESTINFO HeaderHitTest(const HeaderState& s, TPoint p);
// The height the header wants for its font.
int HeaderHeight(const HeaderState& s);

// --- painting (HeaderPaint.cpp) -------------------------------------------------------------
void PaintHeader(HWND hwnd, const HeaderState& s, HDC dc, const TRect& area);

// The header's window procedure.
LRESULT HeaderProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);

} // namespace zp::comctl
