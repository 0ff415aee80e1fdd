#pragma once
// How one row of a list looks: the row picture of a "listbox" description by state (or the plain
// colours without one), the text colour, the text rectangle and the focus frame. The list box,
// and later the adapter's lists and the grid painter, draw their rows with it.

#include "platform/base/Geometry.h"
#include "platform/gdi/Bitmap.h"
#include "platform/gdi/DC.h"

#include <functional>
#include <string_view>

namespace zp {

class TzpDataSkinListBox;

struct TzpListRowState {
    bool selected = false;
    bool focused = false; // the row of ItemIndex while the list has the focus
};

// The row rectangle of the description's picture for a state.
TRect ListRowPicture(const TzpDataSkinListBox& d, TzpListRowState s);
TColor ListRowTextColor(const TzpDataSkinListBox& d, TzpListRowState s);

// Draws the row into dc at r (the caller has selected the font). content draws the row's inside
// in the text rectangle with the text colour set; without it the text goes there left-aligned and
// vertically centred. d and picture null: the plain look (highlight colours).
void DrawListRow(DC& dc, const TRect& r, const TzpDataSkinListBox* d, const Bitmap* picture,
    TzpListRowState s, std::string_view text, TColor plainTextColor,
    const std::function<void(DC&, const TRect&)>& content = {});

} // namespace zp
