/*
 * Wraps the system LISTBOX class. While a window exists, the current item, selection, top index
 * and a standard list's item height are read and written through LB_ messages. Without a window,
 * m_itemIndex, m_selected and m_topIndex hold that state. DestroyWnd copies the state out and
 * CreateWnd sends it back along with the items, so properties that need RecreateWnd keep the
 * selection. Owner drawing arrives as CN_MEASUREITEM and CN_DRAWITEM. DrawOwnerItem prepares the
 * shared canvas and calls DrawItem, which defers to OnDrawItem or writes the item's text.
 */
#include "platform/stdctrls/ListBox.h"

#include "platform/base/Exceptions.h"
#include "platform/comctl/ListBox.h"
#include "platform/vcl/ControlMessages.h"
#include "platform/win/DrawControls.h"
#include "platform/win/Windows.h"

#include <algorithm>

namespace zp {

// Lends the item's DC to the canvas only for the callback, with the control's font and a brush
// chosen by state. It then draws the focus rectangle over whatever the callback painted and
// detaches the DC, so the canvas keeps no handle.
void DrawOwnerItem(TCanvas& canvas, const TControl& control, const DRAWITEMSTRUCT& item,
    const std::function<void(int, const TRect&, TOwnerDrawState)>& draw)
{
    const TOwnerDrawState state = OwnerDrawStateOf(item.itemState);
    canvas.SetHandle(item.hDC);
    canvas.SetFont(*control.Font());
    canvas.Brush()->SetColor(state.Contains(odSelected) ? TColor(clHighlight) : control.Color());
    if (state.Contains(odSelected))
        canvas.Font()->SetColor(clHighlightText);
    draw(int(item.itemID), item.rcItem, state);
    if (state.Contains(odFocused))
        DrawFocusRect(item.hDC, item.rcItem);
    canvas.SetHandle(nullptr);
}

// Each ODS_ bit maps one for one to its TOwnerDrawState flag; any other bits are dropped.
TOwnerDrawState OwnerDrawStateOf(UINT itemState)
{
    TOwnerDrawState s;
    if (itemState & ODS_SELECTED)
        s.Include(odSelected);
    if (itemState & ODS_GRAYED)
        s.Include(odGrayed);
    if (itemState & ODS_DISABLED)
        s.Include(odDisabled);
    if (itemState & ODS_CHECKED)
        s.Include(odChecked);
    if (itemState & ODS_FOCUS)
        s.Include(odFocused);
    if (itemState & ODS_COMBOBOXEDIT)
        s.Include(odComboBoxEdit);
    return s;
}

namespace {
// WM_MEASUREITEM names its control only by id: each owner-drawn control window gets its own.
UINT NextControlId()
{
    // The first id is 0x6001, and after 0x7FFF the next is 0x6000, so ids are reused once the
    // range wraps.
    static UINT next = 0x6000;
    next = next >= 0x7FFF ? 0x6000 : next + 1;
    return next;
}
} // namespace

void TCustomListBox::DefineClassProperties(TPropertyTable<TCustomListBox>& p)
{
    p.Boolean("TabStop", &TWinControl::TabStop, &TWinControl::SetTabStop, true);
    p.Integer("Columns", &TCustomListBox::Columns, &TCustomListBox::SetColumns, 0, 0, 1000);
    p.Boolean("ExtendedSelect", &TCustomListBox::ExtendedSelect, &TCustomListBox::SetExtendedSelect, true);
    p.Integer("ItemHeight", &TCustomListBox::ItemHeight, &TCustomListBox::SetItemHeight, 16, 1, 255);
    p.Strings("Items", &TCustomListBox::Items);
    p.Boolean("MultiSelect", &TCustomListBox::MultiSelect, &TCustomListBox::SetMultiSelect, false);
    p.Boolean("Sorted", &TCustomListBox::Sorted, &TCustomListBox::SetSorted, false);
    p.Enumeration("Style", {"lbStandard", "lbOwnerDrawFixed", "lbOwnerDrawVariable"}, &TCustomListBox::Style,
        &TCustomListBox::SetStyle, lbStandard);
    ZP_EVENT_PROPERTY(p, TCustomListBox, "OnDrawItem");
    ZP_EVENT_PROPERTY(p, TCustomListBox, "OnMeasureItem");
}

TCustomListBox::TCustomListBox(TComponent* owner)
    : TWinControl(owner)
    , m_items(std::make_unique<TControlItems>([this] { return WindowIfAny(); }, TControlItems::kListBox))
    , m_canvas(std::make_unique<TCanvas>())
{
    StoreBounds(0, 0, 121, 97);
    SetTabStop(true);
    SetColor(clWindow);
    // The class takes the mouse itself; the control's own click events come from its
    // notifications.
    m_controlStyle = TControlStyle {csSetCaption, csOpaque};
}

TCustomListBox::~TCustomListBox() = default;

HWND TCustomListBox::WindowIfAny() const
{
    return HandleAllocated() ? const_cast<TCustomListBox*>(this)->Handle() : nullptr;
}

void TCustomListBox::Loaded()
{
    TWinControl::Loaded();
    EventNames().Bind(this, "OnDrawItem", OnDrawItem);
    EventNames().Bind(this, "OnMeasureItem", OnMeasureItem);
}

void TCustomListBox::CreateParams(TCreateParams& params)
{
    TWinControl::CreateParams(params);
    CreateSubClass(params, WC_LISTBOX);
    params.style |= WS_VSCROLL | LBS_NOTIFY | LBS_HASSTRINGS | LBS_NOINTEGRALHEIGHT;
    params.exStyle |= WS_EX_CLIENTEDGE;
    if (Sorted())
        params.style |= LBS_SORT;
    if (m_multiSelect)
        params.style |= m_extendedSelect ? LBS_EXTENDEDSEL : LBS_MULTIPLESEL;
    // When m_forceOwnerDraw is set, a standard-style list is still created owner-drawn with fixed
    // height.
    if (m_style == lbOwnerDrawFixed || (m_forceOwnerDraw && m_style == lbStandard))
        params.style |= LBS_OWNERDRAWFIXED;
    else if (m_style == lbOwnerDrawVariable)
        params.style |= LBS_OWNERDRAWVARIABLE;
    if (m_columns > 0)
        params.style |= LBS_MULTICOLUMN | WS_HSCROLL;
}

void TCustomListBox::CreateWnd()
{
    TWinControl::CreateWnd();
    HWND h = Handle();
    SetWindowLong(h, GWL_ID, LONG_PTR(NextControlId()));
    if (m_style != lbStandard || m_forceOwnerDraw)
        SendMessage(h, LB_SETITEMHEIGHT, 0, MAKELPARAM(m_itemHeight, 0));
    if (m_columns > 0)
        SendMessage(h, LB_SETCOLUMNWIDTH, WPARAM(std::max(1, Width() / m_columns)), 0);
    m_items->SendAll(h);
    if (m_multiSelect) {
        // Saved flags are replayed only up to the current count, so a flag vector longer than the
        // items is harmless. The caret, not the selection, marks the current item in multi-select.
        for (size_t i = 0; i < m_selected.size() && int(i) < Count(); ++i)
            if (m_selected[i])
                SendMessage(h, LB_SETSEL, 1, LPARAM(i));
        if (m_itemIndex >= 0)
            SendMessage(h, LB_SETCARETINDEX, WPARAM(m_itemIndex), 0);
    } else if (m_itemIndex >= 0) {
        SendMessage(h, LB_SETCURSEL, WPARAM(m_itemIndex), 0);
    }
    // The top index is set last, once the items exist to scroll to.
    SendMessage(h, LB_SETTOPINDEX, WPARAM(m_topIndex), 0);
}

void TCustomListBox::DestroyWnd()
{
    // The selection outlives the window.
    if (HWND h = WindowIfAny()) {
        // These are read from the live window before it goes. m_selected is sized to the count
        // even in single select, where it stays all false.
        m_itemIndex = ItemIndex();
        m_topIndex = TopIndex();
        m_selected.assign(size_t(Count()), false);
        if (m_multiSelect)
            for (int i = 0; i < Count(); ++i)
                m_selected[size_t(i)] = SendMessage(h, LB_GETSEL, WPARAM(i), 0) > 0;
    }
    TWinControl::DestroyWnd();
}

int TCustomListBox::ItemIndex() const
{
    if (HWND h = WindowIfAny())
        return int(SendMessage(h, LB_GETCURSEL, 0, 0));
    return m_itemIndex;
}

void TCustomListBox::SetItemIndex(int value)
{
    // Out-of-range values, such as -2 or Count(), become -1. In multi-select only the caret moves,
    // and -1 puts it on item 0.
    if (value < -1 || value >= Count())
        value = -1;
    m_itemIndex = value;
    if (HWND h = WindowIfAny()) {
        if (m_multiSelect)
            SendMessage(h, LB_SETCARETINDEX, WPARAM(std::max(0, value)), 0);
        else
            SendMessage(h, LB_SETCURSEL, WPARAM(value), 0);
    }
}

bool TCustomListBox::Selected(int index) const
{
    if (index < 0 || index >= Count())
        throw EListError("List index out of bounds (" + std::to_string(index) + ")");
    if (HWND h = WindowIfAny())
        return SendMessage(h, LB_GETSEL, WPARAM(index), 0) > 0;
    // Without a window, a single-select item counts as selected exactly when it is the stored item
    // index.
    if (!m_multiSelect)
        return index == m_itemIndex;
    return size_t(index) < m_selected.size() && m_selected[size_t(index)];
}

void TCustomListBox::SetSelected(int index, bool value)
{
    if (index < 0 || index >= Count())
        throw EListError("List index out of bounds (" + std::to_string(index) + ")");
    if (!m_multiSelect) {
        if (value)
            SetItemIndex(index);
        else if (ItemIndex() == index)
            SetItemIndex(-1);
        return;
    }
    if (HWND h = WindowIfAny()) {
        SendMessage(h, LB_SETSEL, value ? 1 : 0, LPARAM(index));
        return;
    }
    // The stored flags grow on demand when items were added since they were last sized.
    if (m_selected.size() < size_t(Count()))
        m_selected.resize(size_t(Count()), false);
    m_selected[size_t(index)] = value;
}

int TCustomListBox::SelCount() const
{
    // -1 marks a single-select list, where no selection count exists.
    if (!m_multiSelect)
        return -1;
    if (HWND h = WindowIfAny())
        return int(SendMessage(h, LB_GETSELCOUNT, 0, 0));
    return int(std::count(m_selected.begin(), m_selected.end(), true));
}

void TCustomListBox::SetMultiSelect(bool value)
{
    if (value == m_multiSelect)
        return;
    m_multiSelect = value;
    RecreateWnd();
}

void TCustomListBox::SetExtendedSelect(bool value)
{
    if (value == m_extendedSelect)
        return;
    m_extendedSelect = value;
    // ExtendedSelect only changes the created style when MultiSelect is on, so otherwise the
    // window is kept.
    if (m_multiSelect)
        RecreateWnd();
}

void TCustomListBox::SetSorted(bool value)
{
    if (value == Sorted())
        return;
    m_items->SetSorted(value);
    RecreateWnd();
}

void TCustomListBox::SetStyle(TListBoxStyle value)
{
    if (value == m_style)
        return;
    m_style = value;
    RecreateWnd();
}

int TCustomListBox::ItemHeight() const
{
    // A standard list gets its item height from the window itself, so the live value is asked for.
    // Owner-drawn lists report the stored one.
    if (HWND h = WindowIfAny(); h && m_style == lbStandard && !m_forceOwnerDraw)
        return int(SendMessage(h, LB_GETITEMHEIGHT, 0, 0));
    return m_itemHeight;
}

void TCustomListBox::SetItemHeight(int value)
{
    // Heights outside 1..255 are ignored, matching the property's range and the clamp in
    // CN_MEASUREITEM.
    if (value <= 0 || value > 255)
        return;
    m_itemHeight = value;
    if (HWND h = WindowIfAny(); h && (m_style != lbStandard || m_forceOwnerDraw)) {
        SendMessage(h, LB_SETITEMHEIGHT, 0, MAKELPARAM(value, 0));
        Invalidate();
    }
}

int TCustomListBox::TopIndex() const
{
    if (HWND h = WindowIfAny())
        return int(SendMessage(h, LB_GETTOPINDEX, 0, 0));
    return m_topIndex;
}

void TCustomListBox::SetTopIndex(int value)
{
    m_topIndex = std::max(0, value);
    if (HWND h = WindowIfAny())
        SendMessage(h, LB_SETTOPINDEX, WPARAM(value), 0);
}

void TCustomListBox::SetColumns(int value)
{
    value = std::max(0, value);
    if (value == m_columns)
        return;
    // Only crossing between zero and non-zero columns changes LBS_MULTICOLUMN and needs a new
    // window. Otherwise only the column width is recomputed: a width of 121 with 3 columns gives
    // 40 each.
    const bool restyle = (value > 0) != (m_columns > 0);
    m_columns = value;
    if (restyle)
        RecreateWnd();
    else if (HWND h = WindowIfAny())
        SendMessage(h, LB_SETCOLUMNWIDTH, WPARAM(std::max(1, Width() / value)), 0);
}

TRect TCustomListBox::ItemRect(int index) const
{
    // Without a window the result is a default TRect.
    TRect r;
    if (HWND h = WindowIfAny())
        SendMessage(h, LB_GETITEMRECT, WPARAM(index), reinterpret_cast<LPARAM>(&r));
    return r;
}

int TCustomListBox::ItemAtPos(TPoint p, bool existing) const
{
    HWND h = WindowIfAny();
    if (!h || Count() == 0)
        return -1;
    const LRESULT r = SendMessage(h, LB_ITEMFROMPOINT, 0, PointToLParam(p));
    // LB_ITEMFROMPOINT packs the nearest index in the low word and an outside-the-client-area flag
    // in the high word. Points with that flag give -1 unless existing is true, and an index past
    // the last item also gives -1.
    const int index = LOWORD(uintptr_t(r));
    if (HIWORD(uintptr_t(r)) && !existing)
        return -1;
    return index < Count() ? index : -1;
}

void TCustomListBox::MeasureItem(int index, int& height)
{
    if (OnMeasureItem)
        OnMeasureItem(this, index, height);
}

void TCustomListBox::DrawItem(int index, TRect rect, TOwnerDrawState state)
{
    if (OnDrawItem) {
        OnDrawItem(this, index, rect, state);
        return;
    }
    m_canvas->FillRect(rect);
    // The guard covers itemID values outside the items, such as the -1 an empty list draws for its
    // focus rectangle.
    if (index >= 0 && index < Count())
        m_canvas->TextRect(rect, rect.left + 2, rect.top, m_items->Get(index));
}

void TCustomListBox::WndProc(TMessage& m)
{
    switch (m.Msg) {
    case CN_COMMAND:
        // Selection changes and double clicks arrive as CN_COMMAND and become Click and DblClick.
        // Other notification codes are swallowed.
        switch (HIWORD(m.WParam)) {
        case LBN_SELCHANGE:
            Click();
            break;
        case LBN_DBLCLK:
            DblClick();
            break;
        default:
            break;
        }
        return;
    case CN_MEASUREITEM: {
        auto* mis = reinterpret_cast<MEASUREITEMSTRUCT*>(m.LParam);
        // A handler starts from the stored height and may change it. Its answer is clamped, so 300
        // becomes 255 and 0 becomes 1.
        int height = m_itemHeight;
        MeasureItem(int(mis->itemID), height);
        mis->itemHeight = UINT(std::clamp(height, 1, 255));
        m.Result = 1;
        return;
    }
    case CN_DRAWITEM:
        DrawOwnerItem(*m_canvas, *this, *reinterpret_cast<const DRAWITEMSTRUCT*>(m.LParam),
            [this](int index, const TRect& rect, TOwnerDrawState state) { DrawItem(index, rect, state); });
        m.Result = 1;
        return;
    default:
        break;
    }
    // Messages that ClassMouseFirst reports as handled skip the base window procedure.
    if (ClassMouseFirst(m))
        return;
    TWinControl::WndProc(m);
}

} // namespace zp
