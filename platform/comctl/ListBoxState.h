#pragma once
// Internal: what a list box window keeps (its items, selection, caret, scroll position and
// mouse tracking), the geometry of its rows (ListBoxLayout.cpp) and its painting
// (ListBoxPaint.cpp). The LISTBOX and ComboLBox classes share it; a combo box's list knows its
// combo box and reports to it instead of its parent.

#include "platform/base/Geometry.h"
#include "platform/comctl/ListBox.h"
#include "platform/comctl/ListItems.h"

namespace zp::comctl {

struct ListBoxState {
    DWORD style = 0; // the LBS_* and WS_* styles at creation
    ListItems items;
    int curSel = -1; // the selection of a single-selection list
    int caret = 0; // the item with the focus rectangle
    int anchor = -1; // where an extended selection by Shift starts
    int top = 0; // the first visible item
    int itemHeight = 13;
    int horizontalExtent = 0; // pixels the rows can be scrolled sideways (0: none)
    int horizontalPos = 0;
    int columnWidth = 0; // multi-column lists
    TSize client;
    bool focused = false;
    bool updatingScrollBars = false;

    // Mouse: the button is held over the list (it holds the capture).
    bool tracking = false;
    bool changedWhileTracking = false;
    UINT_PTR autoScrollTimer = 0;

    // A combo box's list: the combo box it belongs to, and whether it is dropped down and
    // tracking the mouse for it.
    HWND combo = nullptr;
    bool dropped = false;
    bool pressFromCombo = false; // the drop began with a press on the combo box still held

    bool MultiSel() const { return (style & (LBS_MULTIPLESEL | LBS_EXTENDEDSEL)) != 0; }
    bool Extended() const { return (style & LBS_EXTENDEDSEL) != 0; }
    bool NoSel() const { return (style & LBS_NOSEL) != 0; }
    bool OwnerDraw() const { return (style & (LBS_OWNERDRAWFIXED | LBS_OWNERDRAWVARIABLE)) != 0; }
    bool Variable() const { return (style & LBS_OWNERDRAWVARIABLE) != 0 && !MultiColumn(); }
    bool HasStrings() const { return !OwnerDraw() || (style & LBS_HASSTRINGS) != 0; }
    bool MultiColumn() const { return (style & LBS_MULTICOLUMN) != 0; }
    bool IsSelected(int index) const
    {
        return MultiSel() ? items.Valid(index) && items.At(index).selected : index == curSel && index >= 0;
    }
    int Count() const { return items.Count(); }
    int HeightOf(int index) const { return Variable() ? items.At(index).height : itemHeight; }
};

// --- layout (ListBoxLayout.cpp) -------------------------------------------------------------
// Whole rows that fit in one column (at least 1).
int RowsPerColumn(const ListBoxState& s);
int ColumnWidth(const ListBoxState& s);
int VisibleColumns(const ListBoxState& s); // whole columns that fit (at least 1)
// Items wholly visible from the top item (at least 1).
int PageItems(const ListBoxState& s);
// The highest top item that still fills the list.
int MaxTop(const ListBoxState& s);
// A multi-column list's top item is the first of a column.
int SnapTop(const ListBoxState& s, int top);
// The row of an item in client coordinates (also for items scrolled out of view).
TRect ItemRect(const ListBoxState& s, int index);
// The item nearest to a client point and whether the point is outside every item; -1 when the
// list is empty.
int ItemFromPoint(const ListBoxState& s, TPoint p, bool& outside);
// The items that can show in the client area, [first, last).
void VisibleRange(const ListBoxState& s, int& first, int& last);
// The top item that brings index into view (partial: a partly visible row is enough).
int TopToShow(const ListBoxState& s, int index, bool partial = false);

// --- painting (ListBoxPaint.cpp) ------------------------------------------------------------
// Paints the rows meeting area (client coordinates) and the background beside them.
void PaintListBox(HWND hwnd, const ListBoxState& s, HDC dc, const TRect& area);
// The height of a line of the list's font.
int DefaultItemHeight();

// The window that receives the list's owner messages (WM_DRAWITEM, WM_CTLCOLORLISTBOX, ...):
// the combo box for a combo box's list, else the parent.
HWND ListOwner(HWND hwnd, const ListBoxState& s);

// The list box's window procedure (the LISTBOX and ComboLBox classes).
LRESULT ListBoxProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);

// --- a combo box's drop-down list -------------------------------------------------------------
// The combo box shows its list and lets it track the mouse (it takes the capture): pressHeld
// when the drop began with a press on the combo box that is still held.
void BeginComboListTracking(HWND list, bool pressHeld);
// The combo box hid its list: tracking ends and the capture is given back.
void EndComboListTracking(HWND list);
// The combo box closed its list without a choice: the list reports LBN_SELCANCEL to it (the
// combo box tells its parent CBN_SELENDCANCEL from that).
void CancelComboListSelection(HWND list);
// The list asks its combo box to close it: ok with the item under the mouse chosen, else as a
// cancel (a click outside, the capture taken away).
void CloseComboList(HWND combo, bool ok);

} // namespace zp::comctl
