#pragma once
// Internal: what a rebar window keeps (its bands and the gripper drag), the geometry of its rows
// and bands computed once per change (RebarLayout.cpp) and read by painting (RebarPaint.cpp),
// hit testing, the children's placement and RB_GETRECT alike.

#include "platform/base/Geometry.h"
#include "platform/comctl/Rebar.h"
#include "platform/gdi/Font.h"

#include <memory>
#include <string>
#include <vector>

namespace zp::comctl {

struct Band {
    UINT style = 0;
    TColor fore = TColor(0xFF000000);
    TColor back = TColor(0xFF000000);
    std::string text;
    int image = -1;
    HWND child = nullptr;
    int minChild = 0; // cxMinChild
    int minHeight = 0; // cyMinChild
    int cx = 0; // the width wanted, header included (0: the least)
    const Bitmap* background = nullptr;
    UINT id = 0;
    int cyChild = 0, cyMaxChild = 0, cyIntegral = 0;
    int ideal = 0;
    LPARAM data = 0;
    int header = -1; // RBBIM_HEADERSIZE; -1: from the gripper and the caption

    bool Hidden() const { return (style & RBBS_HIDDEN) != 0; }
};

struct RebarLayout {
    std::vector<TRect> rects; // per band, client coordinates (empty when hidden)
    std::vector<int> headers; // per band, the header width (gripper and caption)
    std::vector<int> rowOf; // per band, its row (-1 when hidden)
    std::vector<int> rowHeights;
    int height = 0; // the bar's height
};

struct RebarState {
    DWORD style = 0;
    std::vector<Band> bands;
    std::shared_ptr<const Font> font;
    TColor backColor = TColor(0xFF000000);
    TColor textColor = TColor(0xFF000000);
    RebarLayout layout;
    bool layoutStale = true;
    int width = -1;
    int reportedHeight = -1; // the height last told to the parent
    bool arranging = false; // sizing itself: its own WM_SIZE changes nothing more
    // Gripper drag: the band and where the drag started.
    int dragBand = -1;
    int dragStartX = 0;
    int dragStartLeft = 0;

    bool Valid(int i) const { return i >= 0 && i < int(bands.size()); }
    bool BandBorders() const { return (style & RBS_BANDBORDERS) != 0; }
};

inline constexpr int kGripperWidth = 10; // the gripper and its margins before a caption

// --- layout (RebarLayout.cpp) ---
const RebarLayout& Layout(HWND hwnd, RebarState& s);
bool HasGripper(const RebarState& s, int i);
// The band's borders: left is the header, the others the margins around its child.
TRect BandBorders(HWND hwnd, RebarState& s, int i);
// Where band i's child goes.
TRect ChildRect(HWND hwnd, RebarState& s, int i);
// The band under p and whether p is on its header; -1 when none.
int BandAt(HWND hwnd, RebarState& s, TPoint p, bool& onHeader);

// --- painting (RebarPaint.cpp) ---
void PaintRebar(HWND hwnd, RebarState& s, HDC dc, const TRect& area);

} // namespace zp::comctl
