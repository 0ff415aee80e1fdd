/*
 * Keeps columns and items in two collections and mirrors them into the system list view window,
 * which holds item states and report column widths while it exists. Collection changes arrive
 * through the Update and Notify overrides and become the smallest window edit that keeps the
 * counts equal: one column or item set, one item appended or deleted, or else a full rebuild.
 * m_added tracks an item whose base constructor has announced it but whose own constructor has not
 * finished. m_windowInStep marks a removal already applied to the window, and m_syncing silences
 * window notices while the view edits the window itself. DestroyWnd saves states and widths into
 * fields that CreateWnd pushes back.
 */
#include "platform/comctrls/ListView.h"

#include "platform/comctl/ListView.h"
#include "platform/vcl/ControlMessages.h"
#include "platform/win/Windows.h"

#include <algorithm>

namespace zp {

namespace {

// Any alignment other than right or center maps to left.
int FormatOf(TAlignment a)
{
    switch (a) {
    case taRightJustify:
        return LVCFMT_RIGHT;
    case taCenter:
        return LVCFMT_CENTER;
    default:
        return LVCFMT_LEFT;
    }
}

} // namespace

// --- TListColumn --------------------------------------------------------------------------------

TListColumn::TListColumn(TCollection* collection)
    : TCollectionItem(collection)
{
    // Whole now: the window may take it.
    if (auto* columns = static_cast<TListColumns*>(Collection())) {
        columns->m_making = nullptr;
        // m_making is cleared before Changed(true), so Update acts on the finished column; a
        // column with no collection skips both steps.
        Changed(true);
    }
}

void TListColumn::DefineClassProperties(TPropertyTable<TListColumn>& p)
{
    p.Enumeration("Alignment", {"taLeftJustify", "taRightJustify", "taCenter"}, &TListColumn::Alignment,
        &TListColumn::SetAlignment, taLeftJustify);
    p.String("Caption", &TListColumn::Caption, &TListColumn::SetCaption);
    // Width is bounded to 0..0x7FFF, the same range SetWidth clamps to.
    p.Integer("Width", &TListColumn::Width, &TListColumn::SetWidth, 50, 0, 0x7FFF);
}

TCustomListView* TListColumn::View() const
{
    // Returns null when the column belongs to no collection.
    return Collection() ? static_cast<TListColumns*>(Collection())->View() : nullptr;
}

void TListColumn::SetCaption(const std::string& value)
{
    if (value == m_caption)
        return;
    m_caption = value;
    Changed(false);
}

int TListColumn::Width() const
{
    TCustomListView* view = View();
    // In report view with a window, the window's width is returned, including one the user
    // dragged; otherwise the stored width is returned.
    if (HWND h = view ? view->WindowIfAny() : nullptr; h && view->ViewStyle() == vsReport)
        return int(SendMessage(h, LVM_GETCOLUMNWIDTH, WPARAM(Index()), 0));
    return m_width;
}

void TListColumn::SetWidth(int value)
{
    // Unlike the other setters, there is no compare, so Changed is reported even when the width is
    // unchanged.
    m_width = std::clamp(value, 0, 0x7FFF);
    Changed(false);
}

void TListColumn::SetAlignment(TAlignment value)
{
    if (value == m_alignment)
        return;
    m_alignment = value;
    Changed(false);
}

TListColumns::TListColumns(TCustomListView* view)
    : TCollection(view, ItemClass<TListColumn>())
    , m_view(view)
{
}

void TListColumns::Update(TCollectionItem* item)
{
    if (!m_making)
        m_view->UpdateColumn(item ? item->Index() : -1);
}

void TListColumns::Notify(TCollectionItem* item, TCollectionNotification action)
{
    // A column is not whole when its collection first hears of it (from the base constructor).
    if (action == cnAdded)
        m_making = item;
    else if (m_making == item)
        m_making = nullptr;
}

// --- TListItem ----------------------------------------------------------------------------------

TListItem::TListItem(TCollection* collection)
    : TCollectionItem(collection)
    , m_subItems(std::make_unique<TStringList>())
{
    // Any edit of the sub-item list is reported as a change of this item.
    m_subItems->OnChange = [this] { Changed(false); };
    // By now the base constructor has announced the item through Notify; ItemConstructed lets the
    // view insert the finished item into the window.
    if (TCustomListView* view = ListView())
        view->ItemConstructed(this);
}

// The callback captures this, and clearing it keeps the string list from calling into the item
// while its members are destroyed.
TListItem::~TListItem() { m_subItems->OnChange = nullptr; }

void TListItem::DefineClassProperties(TPropertyTable<TListItem>& p)
{
    p.String("Caption", &TListItem::Caption, &TListItem::SetCaption);
    p.Integer("ImageIndex", &TListItem::ImageIndex, &TListItem::SetImageIndex, -1);
    p.Strings("SubItems", &TListItem::SubItems);
}

TCustomListView* TListItem::ListView() const
{
    return Collection() ? static_cast<TListItems*>(Collection())->View() : nullptr;
}

void TListItem::SetCaption(const std::string& value)
{
    if (value == m_caption)
        return;
    m_caption = value;
    Changed(false);
}

void TListItem::SetImageIndex(int value)
{
    if (value == m_imageIndex)
        return;
    m_imageIndex = value;
    Changed(false);
}

bool TListItem::Selected() const
{
    TCustomListView* view = ListView();
    // With a window, the window's state is the answer and m_selected may be stale;
    // LVM_GETITEMSTATE returns only the bits asked for.
    if (HWND h = view ? view->WindowIfAny() : nullptr)
        return SendMessage(h, LVM_GETITEMSTATE, WPARAM(Index()), LVIS_SELECTED) != 0;
    return m_selected;
}

void TListItem::SetSelected(bool value)
{
    // The field is set as well, so the state is kept until a window exists and CreateWnd applies
    // it.
    m_selected = value;
    TCustomListView* view = ListView();
    if (HWND h = view ? view->WindowIfAny() : nullptr) {
        LVITEM item;
        item.state = value ? UINT(LVIS_SELECTED) : 0u;
        // stateMask limits the change to the selected bit, so focus stays as it is.
        item.stateMask = LVIS_SELECTED;
        SendMessage(h, LVM_SETITEMSTATE, WPARAM(Index()), reinterpret_cast<LPARAM>(&item));
    }
}

bool TListItem::Focused() const
{
    TCustomListView* view = ListView();
    if (HWND h = view ? view->WindowIfAny() : nullptr)
        return SendMessage(h, LVM_GETITEMSTATE, WPARAM(Index()), LVIS_FOCUSED) != 0;
    return m_focused;
}

void TListItem::SetFocused(bool value)
{
    m_focused = value;
    TCustomListView* view = ListView();
    if (HWND h = view ? view->WindowIfAny() : nullptr) {
        LVITEM item;
        item.state = value ? UINT(LVIS_FOCUSED) : 0u;
        // stateMask limits the change to the focused bit, so selection stays as it is.
        item.stateMask = LVIS_FOCUSED;
        SendMessage(h, LVM_SETITEMSTATE, WPARAM(Index()), reinterpret_cast<LPARAM>(&item));
    }
}

TListItems::TListItems(TCustomListView* view)
    : TCollection(view, ItemClass<TListItem>())
    , m_view(view)
{
}

// Every change reaches UpdateItem, which does nothing while the view is editing its window.
void TListItems::Update(TCollectionItem* item) { m_view->UpdateItem(item ? item->Index() : -1); }

void TListItems::Notify(TCollectionItem* item, TCollectionNotification action)
{
    // The item is not whole yet when added (its collection learns of it from the base
    // constructor), nor any more when it goes: only its place and address are used here.
    if (action == cnAdded)
        m_view->ItemAdded(static_cast<TListItem*>(item));
    else
        m_view->ItemRemoving(static_cast<TListItem*>(item));
}

// --- TCustomListView ----------------------------------------------------------------------------------

TCustomListView::TCustomListView(TComponent* owner)
    : TWinControl(owner)
    , m_columns(std::make_unique<TListColumns>(this))
    , m_items(std::make_unique<TListItems>(this))
{
    StoreBounds(0, 0, 250, 150);
    SetTabStop(true);
    SetColor(clWindow);
    // The class takes the mouse itself; the control's click events come from its notifications.
    m_controlStyle = TControlStyle {csSetCaption, csOpaque};
}

TCustomListView::~TCustomListView()
{
    // The items go before the window would report their deletion to them.
    m_items.reset();
    m_columns.reset();
}

void TCustomListView::DefineClassProperties(TPropertyTable<TCustomListView>& p)
{
    p.Boolean("TabStop", &TWinControl::TabStop, &TWinControl::SetTabStop, true);
    p.Collection("Columns", &TCustomListView::Columns);
    p.Boolean("GridLines", &TCustomListView::GridLines, &TCustomListView::SetGridLines, false);
    p.Boolean("HideSelection", &TCustomListView::HideSelection, &TCustomListView::SetHideSelection, true);
    p.Collection("Items", &TCustomListView::Items);
    p.Boolean("MultiSelect", &TCustomListView::MultiSelect, &TCustomListView::SetMultiSelect, false);
    p.Boolean("ReadOnly", &TCustomListView::ReadOnly, &TCustomListView::SetReadOnly, false);
    p.Boolean("RowSelect", &TCustomListView::RowSelect, &TCustomListView::SetRowSelect, false);
    p.Boolean("ShowColumnHeaders", &TCustomListView::ShowColumnHeaders,
        &TCustomListView::SetShowColumnHeaders, true);
    p.Enumeration("ViewStyle", {"vsIcon", "vsSmallIcon", "vsList", "vsReport"}, &TCustomListView::ViewStyle,
        &TCustomListView::SetViewStyle, vsIcon);
    ZP_EVENT_PROPERTY(p, TCustomListView, "OnChange");
    ZP_EVENT_PROPERTY(p, TCustomListView, "OnColumnClick");
    ZP_EVENT_PROPERTY(p, TCustomListView, "OnSelectItem");
}

void TCustomListView::Loaded()
{
    TWinControl::Loaded();
    EventNames().Bind(this, "OnChange", OnChange);
    EventNames().Bind(this, "OnColumnClick", OnColumnClick);
    EventNames().Bind(this, "OnSelectItem", OnSelectItem);
}

HWND TCustomListView::WindowIfAny() const
{
    return HandleAllocated() ? const_cast<TCustomListView*>(this)->Handle() : nullptr;
}

void TCustomListView::SetViewStyle(TViewStyle value)
{
    if (value == m_viewStyle)
        return;
    m_viewStyle = value;
    RecreateWnd();
}

void TCustomListView::SetRowSelect(bool value)
{
    m_rowSelect = value;
    SetExtendedStyle();
}

void TCustomListView::SetGridLines(bool value)
{
    m_gridLines = value;
    SetExtendedStyle();
}

void TCustomListView::SetMultiSelect(bool value)
{
    if (value == m_multiSelect)
        return;
    m_multiSelect = value;
    RecreateWnd();
}

void TCustomListView::SetReadOnly(bool value)
{
    if (value == m_readOnly)
        return;
    m_readOnly = value;
    RecreateWnd();
}

void TCustomListView::SetShowColumnHeaders(bool value)
{
    if (value == m_showColumnHeaders)
        return;
    m_showColumnHeaders = value;
    RecreateWnd();
}

void TCustomListView::SetHideSelection(bool value)
{
    if (value == m_hideSelection)
        return;
    m_hideSelection = value;
    RecreateWnd();
}

void TCustomListView::SetExtendedStyle()
{
    if (HWND h = WindowIfAny()) {
        // Both bits are in the mask, so each is set or cleared to match its flag without touching
        // other extended styles.
        const DWORD ex = (m_rowSelect ? LVS_EX_FULLROWSELECT : 0) | (m_gridLines ? LVS_EX_GRIDLINES : 0);
        SendMessage(h, LVM_SETEXTENDEDLISTVIEWSTYLE, LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES, LPARAM(ex));
    }
}

void TCustomListView::CreateParams(TCreateParams& params)
{
    TWinControl::CreateParams(params);
    CreateSubClass(params, WC_LISTVIEW);
    params.exStyle |= WS_EX_CLIENTEDGE;
    static constexpr DWORD kViews[] = {LVS_ICON, LVS_SMALLICON, LVS_LIST, LVS_REPORT};
    // The table is indexed by TViewStyle, whose order vsIcon, vsSmallIcon, vsList, vsReport
    // matches the table.
    params.style |= kViews[m_viewStyle];
    // These styles are the opposites of their properties: single selection, label editing, no
    // header and always-shown selection are each set when the property is off.
    if (!m_multiSelect)
        params.style |= LVS_SINGLESEL;
    if (!m_readOnly)
        params.style |= LVS_EDITLABELS;
    if (!m_showColumnHeaders)
        params.style |= LVS_NOCOLUMNHEADER;
    if (!m_hideSelection)
        params.style |= LVS_SHOWSELALWAYS;
}

void TCustomListView::CreateWnd()
{
    TWinControl::CreateWnd();
    HWND h = Handle();
    SetExtendedStyle();
    // m_syncing keeps the LVN_ITEMCHANGED notices raised while filling from firing OnChange, and
    // redraw stays off until every item is in.
    m_syncing = true;
    SendMessage(h, WM_SETREDRAW, 0, 0);
    UpdateColumn(-1);
    // Room for every item is reserved before they are inserted one by one.
    SendMessage(h, LVM_SETITEMCOUNT, WPARAM(m_items->Count()), 0);
    for (int i = 0; i < m_items->Count(); ++i)
        InsertWindowItem(h, i);
    for (int i = 0; i < m_items->Count(); ++i) {
        const TListItem* item = m_items->Items(i);
        // Restores the states saved by DestroyWnd, or set on items while there was no window.
        if (item->m_selected || item->m_focused) {
            LVITEM state;
            state.state = (item->m_selected ? LVIS_SELECTED : 0u) | (item->m_focused ? LVIS_FOCUSED : 0u);
            state.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
            SendMessage(h, LVM_SETITEMSTATE, WPARAM(i), reinterpret_cast<LPARAM>(&state));
        }
    }
    SendMessage(h, WM_SETREDRAW, 1, 0);
    m_syncing = false;
    // An item still under construction was inserted with the rest above, so nothing is left for
    // ItemConstructed to do.
    m_added = nullptr;
}

void TCustomListView::DestroyWnd()
{
    // The states and the widths the user dragged outlive the window.
    if (HWND h = WindowIfAny()) {
        for (int i = 0; i < m_items->Count(); ++i) {
            TListItem* item = m_items->Items(i);
            // The mask asks for both bits at once, and each is split out below.
            const LRESULT state = SendMessage(h, LVM_GETITEMSTATE, WPARAM(i), LVIS_SELECTED | LVIS_FOCUSED);
            item->m_selected = (state & LVIS_SELECTED) != 0;
            item->m_focused = (state & LVIS_FOCUSED) != 0;
        }
        // Column widths are read back only in report view; in other views the stored widths stay.
        if (m_viewStyle == vsReport)
            for (int i = 0; i < m_columns->Count(); ++i)
                m_columns->Items(i)->m_width = int(SendMessage(h, LVM_GETCOLUMNWIDTH, WPARAM(i), 0));
    }
    m_syncing = true; // the window's deletion notices are not news to the items
    TWinControl::DestroyWnd();
    m_syncing = false;
}

void TCustomListView::UpdateColumn(int index)
{
    HWND h = WindowIfAny();
    if (!h)
        return;
    auto info = [](const TListColumn& c) {
        LVCOLUMN col;
        col.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_FMT;
        col.pszText = const_cast<char*>(c.m_caption.c_str());
        col.cx = c.m_width;
        col.fmt = FormatOf(c.m_alignment);
        return col;
    };
    // The window's columns: their number in the header, or counted by asking.
    int inWindow = 0;
    LVCOLUMN probe;
    probe.mask = LVCF_WIDTH;
    // Counts the window's columns by asking for each index until LVM_GETCOLUMN fails. For example,
    // 3 columns answer for 0, 1 and 2 and fail at 3.
    while (SendMessage(h, LVM_GETCOLUMN, WPARAM(inWindow), reinterpret_cast<LPARAM>(&probe)))
        ++inWindow;
    // A single column is set only when the counts match; otherwise all columns are deleted from
    // index 0 and inserted anew. The stored m_width is sent, not Width(), which would read the
    // window.
    if (index >= 0 && inWindow == m_columns->Count()) {
        LVCOLUMN col = info(*m_columns->Items(index));
        SendMessage(h, LVM_SETCOLUMN, WPARAM(index), reinterpret_cast<LPARAM>(&col));
        return;
    }
    while (inWindow-- > 0)
        SendMessage(h, LVM_DELETECOLUMN, 0, 0);
    for (int i = 0; i < m_columns->Count(); ++i) {
        LVCOLUMN col = info(*m_columns->Items(i));
        SendMessage(h, LVM_INSERTCOLUMN, WPARAM(i), reinterpret_cast<LPARAM>(&col));
    }
}

void TCustomListView::SetWindowItemTexts(HWND h, int index)
{
    TListItem* item = m_items->Items(index);
    LVITEM li;
    li.pszText = const_cast<char*>(item->m_caption.c_str());
    SendMessage(h, LVM_SETITEMTEXT, WPARAM(index), reinterpret_cast<LPARAM>(&li));
    // Columns beyond the item's sub-items get empty text. With 1 sub-item and 4 columns, subs is
    // max(1, 3) = 3, so sub-item 1 gets its string and sub-items 2 and 3 lose any older text.
    const int subs = std::max(item->m_subItems->Count(), m_columns->Count() - 1);
    for (int s = 0; s < subs; ++s) {
        LVITEM sub;
        sub.iSubItem = s + 1;
        std::string empty;
        sub.pszText = s < item->m_subItems->Count() ? const_cast<char*>(item->m_subItems->Get(s).c_str())
                                                    : empty.data();
        SendMessage(h, LVM_SETITEMTEXT, WPARAM(index), reinterpret_cast<LPARAM>(&sub));
    }
}

void TCustomListView::InsertWindowItem(HWND h, int index)
{
    TListItem* item = m_items->Items(index);
    LVITEM li;
    li.mask = LVIF_TEXT | LVIF_PARAM | LVIF_IMAGE;
    li.iItem = index;
    li.pszText = const_cast<char*>(item->m_caption.c_str());
    // lParam holds the item's address, which UpdateItem reads back to match saved states to items
    // after a rebuild.
    li.lParam = reinterpret_cast<LPARAM>(item);
    li.iImage = item->m_imageIndex;
    SendMessage(h, LVM_INSERTITEM, 0, reinterpret_cast<LPARAM>(&li));
    // Only the sub-items the item has are set, because a newly inserted window item has no older
    // texts to clear.
    for (int s = 0; s < item->m_subItems->Count(); ++s) {
        LVITEM sub;
        sub.iSubItem = s + 1;
        sub.pszText = const_cast<char*>(item->m_subItems->Get(s).c_str());
        SendMessage(h, LVM_SETITEMTEXT, WPARAM(index), reinterpret_cast<LPARAM>(&sub));
    }
}

void TCustomListView::ItemAdded(TListItem* item)
{
    m_added = item;
    // After a new add, the window is no longer counted as in step from an earlier removal.
    m_windowInStep = false;
}

void TCustomListView::ItemConstructed(TListItem* item)
{
    // Only the item announced through ItemAdded is handled, and m_added is cleared whether or not
    // the item goes into the window.
    if (item != m_added)
        return;
    m_added = nullptr;
    HWND h = WindowIfAny();
    // Appended outside an update: only the new item goes in; otherwise the update's end
    // brings the window in step.
    if (!h || m_items->UpdateCount() > 0 || item->Index() != m_items->Count() - 1
        || SendMessage(h, LVM_GETITEMCOUNT, 0, 0) != m_items->Count() - 1)
        return;
    // For example, the collection now counts 5, the new item is at index 4 and the window holds 4,
    // so the item is inserted at 4. m_syncing keeps UpdateItem out during the insert.
    m_syncing = true;
    InsertWindowItem(h, item->Index());
    m_syncing = false;
}

void TCustomListView::ItemRemoving(TListItem* item)
{
    // An item removed before its constructor finished is forgotten here.
    if (m_added == item)
        m_added = nullptr;
    HWND h = WindowIfAny();
    if (!h || m_syncing)
        return;
    // Taken out of the window at once, while its place is still known.
    const int index = item->Index();
    // The collection still counts the item, so equal counts mean the window still has it at the
    // same index. For example, removing index 2 of 5 drops the window to 4, and m_windowInStep
    // lets the following Update skip a rebuild.
    if (index >= 0 && SendMessage(h, LVM_GETITEMCOUNT, 0, 0) == m_items->Count()) {
        m_syncing = true;
        SendMessage(h, LVM_DELETEITEM, WPARAM(index), 0);
        m_syncing = false;
        m_windowInStep = true;
    }
}

void TCustomListView::UpdateItem(int index)
{
    HWND h = WindowIfAny();
    if (!h || m_syncing)
        return;
    // m_syncing blocks re-entry and the LVN_ITEMCHANGED handling while the window is edited; every
    // return below clears it.
    m_syncing = true;
    const int inWindow = int(SendMessage(h, LVM_GETITEMCOUNT, 0, 0));
    if (index < 0 && m_added && m_added == m_items->Items(m_items->Count() - 1)) {
        m_syncing = false; // an item still being made: it comes in when it is whole
        return;
    }
    // One item's image and texts are set only when the window and the collection count the same.
    if (index >= 0 && inWindow == m_items->Count()) {
        TListItem* item = m_items->Items(index);
        LVITEM li;
        li.mask = LVIF_IMAGE;
        li.iItem = index;
        li.iImage = item->m_imageIndex;
        SendMessage(h, LVM_SETITEM, 0, reinterpret_cast<LPARAM>(&li));
        SetWindowItemTexts(h, index);
    } else if (!(m_windowInStep && inWindow == m_items->Count())) {
        // Moved, inserted in between or several at once: the window's items are made anew, their
        // states kept by item.
        std::vector<std::pair<TListItem*, UINT>> states;
        for (int i = 0; i < inWindow; ++i) {
            LVITEM li;
            li.mask = LVIF_PARAM | LVIF_STATE;
            li.iItem = i;
            li.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
            // Only items with a selected or focused bit are remembered, keyed by the address
            // stored in lParam.
            if (SendMessage(h, LVM_GETITEM, 0, reinterpret_cast<LPARAM>(&li)) && li.state)
                states.emplace_back(reinterpret_cast<TListItem*>(li.lParam), li.state);
        }
        SendMessage(h, WM_SETREDRAW, 0, 0);
        SendMessage(h, LVM_DELETEALLITEMS, 0, 0);
        for (int i = 0; i < m_items->Count(); ++i)
            InsertWindowItem(h, i);
        for (const auto& [item, state] : states) {
            // Items no longer in this collection are skipped; the rest get their state back at
            // their new index.
            const int at = item->Collection() == m_items.get() ? item->Index() : -1;
            if (at < 0)
                continue;
            LVITEM li;
            li.state = state;
            li.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
            SendMessage(h, LVM_SETITEMSTATE, WPARAM(at), reinterpret_cast<LPARAM>(&li));
        }
        SendMessage(h, WM_SETREDRAW, 1, 0);
    }
    // m_windowInStep holds only for the first Update after a removal.
    m_windowInStep = false;
    m_syncing = false;
}

TListItem* TCustomListView::Selected() const
{
    const int index = ItemIndex();
    return index >= 0 ? m_items->Items(index) : nullptr;
}

void TCustomListView::SetSelected(TListItem* item)
{
    // Every other selected item is cleared first, so a null item, or one from another collection,
    // leaves nothing selected.
    for (int i = 0; i < m_items->Count(); ++i)
        if (m_items->Items(i) != item && m_items->Items(i)->Selected())
            m_items->Items(i)->SetSelected(false);
    if (item && item->Collection() == m_items.get()) {
        item->SetSelected(true);
        item->SetFocused(true);
        if (HWND h = WindowIfAny())
            SendMessage(h, LVM_ENSUREVISIBLE, WPARAM(item->Index()), 0);
    }
}

int TCustomListView::SelCount() const
{
    // With a window, the window does the counting; otherwise the m_selected fields are counted.
    if (HWND h = WindowIfAny())
        return int(SendMessage(h, LVM_GETSELECTEDCOUNT, 0, 0));
    int n = 0;
    for (int i = 0; i < m_items->Count(); ++i)
        n += m_items->Items(i)->m_selected ? 1 : 0;
    return n;
}

int TCustomListView::ItemIndex() const
{
    // Searching from -1 returns the first selected item, or -1 when no item is selected.
    if (HWND h = WindowIfAny())
        return int(SendMessage(h, LVM_GETNEXTITEM, WPARAM(-1), LVNI_SELECTED));
    for (int i = 0; i < m_items->Count(); ++i)
        if (m_items->Items(i)->m_selected)
            return i;
    return -1;
}

void TCustomListView::SetItemIndex(int value)
{
    // An index out of range clears the selection.
    SetSelected(value >= 0 && value < m_items->Count() ? m_items->Items(value) : nullptr);
}

TListItem* TCustomListView::ItemFocused() const
{
    if (HWND h = WindowIfAny()) {
        const int index = int(SendMessage(h, LVM_GETNEXTITEM, WPARAM(-1), LVNI_FOCUSED));
        // An index the collection does not have gives null.
        return index >= 0 && index < m_items->Count() ? m_items->Items(index) : nullptr;
    }
    for (int i = 0; i < m_items->Count(); ++i)
        if (m_items->Items(i)->m_focused)
            return m_items->Items(i);
    return nullptr;
}

void TCustomListView::OnNotify(TMessage& m)
{
    const auto& hdr = *reinterpret_cast<const NMHDR*>(m.LParam);
    m.Result = 0;
    if (!m_items || !m_columns)
        return; // being destroyed
    switch (hdr.code) {
    case NM_CLICK:
        Click();
        return;
    case NM_DBLCLK:
        DblClick();
        return;
    case LVN_COLUMNCLICK: {
        const auto& nm = reinterpret_cast<const NMLISTVIEW&>(hdr);
        // iSubItem is the clicked column; an index outside the collection fires nothing.
        if (OnColumnClick && nm.iSubItem >= 0 && nm.iSubItem < m_columns->Count())
            OnColumnClick(this, m_columns->Items(nm.iSubItem));
        return;
    }
    case LVN_ITEMCHANGED: {
        const auto& nm = reinterpret_cast<const NMLISTVIEW&>(hdr);
        // Notices raised while the view edits the window itself are ignored, as are indexes
        // outside the collection.
        if (m_syncing || nm.iItem < 0 || nm.iItem >= m_items->Count())
            return;
        TListItem* item = m_items->Items(nm.iItem);
        if (nm.uChanged & LVIF_STATE) {
            if (OnChange)
                OnChange(this, item, ctState);
            // OnSelectItem fires only when the selected bit differs between the old and new state,
            // so a focus-only change fires OnChange alone.
            if (((nm.uNewState ^ nm.uOldState) & LVIS_SELECTED) && OnSelectItem)
                OnSelectItem(this, item, (nm.uNewState & LVIS_SELECTED) != 0);
        } else if (OnChange) {
            // Any change that is not a state change and lacks LVIF_TEXT is reported as an image
            // change.
            OnChange(this, item, (nm.uChanged & LVIF_TEXT) ? ctText : ctImage);
        }
        return;
    }
    default:
        return;
    }
}

void TCustomListView::WndProc(TMessage& m)
{
    if (m.Msg == CN_NOTIFY) {
        // Reflected notifications go to OnNotify and skip the base handling.
        OnNotify(m);
        return;
    }
    if (ClassMouseFirst(m))
        return;
    TWinControl::WndProc(m);
}

} // namespace zp
