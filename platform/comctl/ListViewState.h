#pragma once
// Internal: what a list view window keeps (items, columns, selection, scroll position, colours),
// the geometry of its items in each view (ListViewLayout.cpp) read by painting, hit testing and
// scrolling alike, and its painting (ListViewPaint.cpp).

#include "platform/comctl/ListView.h"
#include "platform/gdi/Font.h"

#include <memory>
#include <string>
#include <vector>

namespace zp::comctl {

struct ListViewItem {
    std::string text;
    std::vector<std::string> subItems; // sub item n at n - 1; missing ones are empty
    UINT state = 0;
    LPARAM lParam = 0;
    int image = 0;
    int indent = 0;
};

struct ListViewColumn {
    std::string text;
    int width = 0;
    int fmt = LVCFMT_LEFT;
    int subItem = 0;
    int image = 0;
};

struct ListViewState {
    DWORD style = 0;
    DWORD exStyle = 0; // LVS_EX_*
    std::vector<ListViewItem> items; // without LVS_OWNERDATA
    std::vector<UINT> virtualStates; // LVS_OWNERDATA: the state of each item the parent counts
    std::vector<ListViewColumn> columns;
    HWND header = nullptr;
    int headerHeight = 0; // shown height of the header (report view)
    std::shared_ptr<const Font> font;
    TSize client;
    int rowHeight = 16;
    int listColumnWidth = 120; // LVS_LIST: the width of every column

    int top = 0; // report: first row; list: first column
    int scrollX = 0; // report: pixels scrolled sideways
    int scrollY = 0; // icon views: pixels scrolled down
    int focus = -1; // the item with LVIS_FOCUSED
    int anchor = -1; // where a Shift selection starts
    int selectedCount = 0;
    bool hasFocus = false;
    int pressButton = 0; // a button held over the view: 1 left, 2 right (it holds the capture)
    int pressItem = -1;
    bool updatingScrollBars = false;
    bool syncingHeader = false; // the list view itself is changing its header

    TColor bkColor = clWindow;
    TColor textColor = clWindowText;
    TColor textBkColor = clWindow;

    DWORD View() const { return style & LVS_TYPEMASK; }
    bool Report() const { return View() == LVS_REPORT; }
    bool OwnerData() const { return (style & LVS_OWNERDATA) != 0; }
    int Count() const { return OwnerData() ? int(virtualStates.size()) : int(items.size()); }
    bool Valid(int index) const { return index >= 0 && index < Count(); }
    UINT StateOf(int index) const
    {
        if (OwnerData())
            return size_t(index) < virtualStates.size() ? virtualStates[size_t(index)] : 0u;
        return size_t(index) < items.size() ? items[size_t(index)].state : 0u;
    }
    UINT& StateRef(int index)
    {
        return OwnerData() ? virtualStates[size_t(index)] : items[size_t(index)].state;
    }
};

// --- geometry (ListViewLayout.cpp) ----------------------------------------------------------
// The rows (report) or cells (other views) that fit wholly, at least 1.
int CountPerPage(const ListViewState& s);
// Report view: the width of all columns.
int TotalColumnWidth(const ListViewState& s);
int ColumnLeft(const ListViewState& s, int column); // report view, unscrolled
// The highest first row (report) or first column (list) that still fills the view.
int MaxTop(const ListViewState& s);
// Icon views: the height of all rows of cells.
int ContentHeight(const ListViewState& s);
// Rows of cells (list view: per column) and cells per row (icon views: per row).
int RowsPerColumn(const ListViewState& s);
int CellsPerRow(const ListViewState& s);
TSize CellSize(const ListViewState& s);
// Part (LVIR_*) of item index in client coordinates, also for items scrolled out of view.
TRect ItemPartRect(const ListViewState& s, int index, int part);
// Report view: the rectangle of sub item column of item index (column 0: the whole row).
TRect SubItemRect(const ListViewState& s, int index, int column, int part);
// What lies at a client point (iItem -1 when no item).
LVHITTESTINFO ListViewHitTest(const ListViewState& s, TPoint p, bool subItems);
// The items that can show, [first, last).
void VisibleItems(const ListViewState& s, int& first, int& last);
// The area the items are drawn in (below the header in report view).
TRect ItemArea(const ListViewState& s);

// --- painting (ListViewPaint.cpp) -------------------------------------------------------------
void PaintListView(HWND hwnd, const ListViewState& s, HDC dc, const TRect& area);
// The text of item index, sub item sub (asks the parent for LVS_OWNERDATA).
std::string ItemText(HWND hwnd, const ListViewState& s, int index, int sub);

// --- behaviour shared by the files of the class ----------------------------------------------
// WM_NOTIFY with an NMLISTVIEW to the parent.
LRESULT NotifyListView(HWND hwnd, int code, int item, int sub = 0, UINT newState = 0, UINT oldState = 0,
    UINT changed = 0, TPoint at = {});
// Sets the bits of mask in item index to state, with LVN_ITEMCHANGING (which may forbid it) and
// LVN_ITEMCHANGED; false when forbidden or nothing changed.
bool ChangeItemState(HWND hwnd, ListViewState& s, int index, UINT state, UINT mask);
// Clears the selection of every item but keep (-1: all).
void DeselectAll(HWND hwnd, ListViewState& s, int keep);
void InvalidateItem(HWND hwnd, const ListViewState& s, int index);
void InvalidateItems(HWND hwnd, const ListViewState& s);
void UpdateScrollBars(HWND hwnd, ListViewState& s);
// Scrolls so that index shows (partial: a partly shown item is enough).
void EnsureVisible(HWND hwnd, ListViewState& s, int index, bool partial);
void ScrollBy(HWND hwnd, ListViewState& s, int dx, int dy); // in the view's own units

// The header takes its place above the rows (report view) or hides.
void LayoutListViewHeader(ListViewState& s);

// --- items (ListViewItems.cpp) --------------------------------------------------------------
// Copies text into a caller's buffer of room bytes, cut at a whole UTF-8 character; length (when
// given) gets the bytes copied.
void CopyListViewText(const std::string& text, char* out, int room, LRESULT* length = nullptr);
LRESULT InsertListViewItem(HWND hwnd, ListViewState& s, const LVITEM* in);
LRESULT DeleteListViewItem(HWND hwnd, ListViewState& s, int index);
LRESULT DeleteAllListViewItems(HWND hwnd, ListViewState& s);
LRESULT GetListViewItem(HWND hwnd, const ListViewState& s, LVITEM* out);
LRESULT SetListViewItem(HWND hwnd, ListViewState& s, const LVITEM* in);
LRESULT FindListViewItem(HWND hwnd, const ListViewState& s, int start, const LVFINDINFO* info);
LRESULT SortListViewItems(HWND hwnd, ListViewState& s, LPARAM sortParam, PFNLVCOMPARE compare);
LRESULT NextListViewItem(const ListViewState& s, int start, UINT flags);

// --- scrolling (ListViewScroll.cpp) -----------------------------------------------------------
void OnListViewScroll(HWND hwnd, ListViewState& s, int bar, WPARAM wParam);
void OnListViewWheel(HWND hwnd, ListViewState& s, int delta);
// LVM_SCROLL: pixels, rounded to whole rows (report, down) or columns (list, across).
void ScrollListViewPixels(HWND hwnd, ListViewState& s, int dx, int dy);

// --- input (ListViewInput.cpp) --------------------------------------------------------------
void OnListViewKeyDown(HWND hwnd, ListViewState& s, int vk);
void OnListViewButtonDown(HWND hwnd, ListViewState& s, TPoint p, bool right, bool doubleClick);
void OnListViewButtonUp(HWND hwnd, ListViewState& s, TPoint p, bool right);

LRESULT ListViewProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);

} // namespace zp::comctl
