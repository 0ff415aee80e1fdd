/*
 * Wraps the system COMBOBOX class. Items live in a TControlItems that mirrors each change into the
 * window whenever WindowIfAny returns one, so the list outlives window recreation: CreateWnd
 * resends all items and restores the selection or the text, and DestroyWnd saves the selection in
 * m_itemIndex. While a window exists ItemIndex is read from it and TextFromWindow copies its text
 * into the control after each change; without one m_itemIndex and the stored text serve instead.
 * WndProc turns the parent's CN_COMMAND codes into events and answers the owner-draw measure and
 * draw requests.
 */
#include "platform/stdctrls/ComboBox.h"

#include "platform/comctl/ComboBox.h"
#include "platform/comctl/ListBox.h"
#include "platform/vcl/ControlMessages.h"
#include "platform/win/DrawControls.h"
#include "platform/win/Windows.h"

#include <algorithm>

namespace zp {

namespace {
// Both owner-drawn styles are created as drop-down lists, so elsewhere they are treated like
// csDropDownList.
bool OwnerDrawn(TComboBoxStyle s) { return s == csOwnerDrawFixed || s == csOwnerDrawVariable; }
} // namespace

void TCustomComboBox::DefineClassProperties(TPropertyTable<TCustomComboBox>& p)
{
    p.Boolean("TabStop", &TWinControl::TabStop, &TWinControl::SetTabStop, true);
    p.Enumeration("Style",
        {"csDropDown", "csSimple", "csDropDownList", "csOwnerDrawFixed", "csOwnerDrawVariable"},
        &TCustomComboBox::Style, &TCustomComboBox::SetStyle, csDropDown);
    p.Integer(
        "DropDownCount", &TCustomComboBox::DropDownCount, &TCustomComboBox::SetDropDownCount, 8, 1, 1000);
    p.Integer("ItemHeight", &TCustomComboBox::ItemHeight, &TCustomComboBox::SetItemHeight, 16, 1, 255);
    p.Strings("Items", &TCustomComboBox::Items);
    p.Boolean("Sorted", &TCustomComboBox::Sorted, &TCustomComboBox::SetSorted, false);
    p.Integer("ItemIndex", &TCustomComboBox::ItemIndex, &TCustomComboBox::SetItemIndex, -1, -1, 1 << 30);
    p.String("Text", &TControl::Text, &TCustomComboBox::SetText);
    ZP_EVENT_PROPERTY(p, TCustomComboBox, "OnChange");
    ZP_EVENT_PROPERTY(p, TCustomComboBox, "OnSelect");
    ZP_EVENT_PROPERTY(p, TCustomComboBox, "OnDropDown");
    ZP_EVENT_PROPERTY(p, TCustomComboBox, "OnCloseUp");
    ZP_EVENT_PROPERTY(p, TCustomComboBox, "OnDrawItem");
    ZP_EVENT_PROPERTY(p, TCustomComboBox, "OnMeasureItem");
}

TCustomComboBox::TCustomComboBox(TComponent* owner)
    : TWinControl(owner)
    , m_items(std::make_unique<TControlItems>([this] { return WindowIfAny(); }, TControlItems::kComboBox))
    , m_canvas(std::make_unique<TCanvas>())
{
    StoreBounds(0, 0, 145, 21);
    SetTabStop(true);
    SetColor(clWindow);
    m_controlStyle = TControlStyle {csSetCaption, csOpaque};
}

TCustomComboBox::~TCustomComboBox() = default;

HWND TCustomComboBox::WindowIfAny() const
{
    return HandleAllocated() ? const_cast<TCustomComboBox*>(this)->Handle() : nullptr;
}

void TCustomComboBox::Loaded()
{
    TWinControl::Loaded();
    EventNames().Bind(this, "OnChange", OnChange);
    EventNames().Bind(this, "OnSelect", OnSelect);
    EventNames().Bind(this, "OnDropDown", OnDropDown);
    EventNames().Bind(this, "OnCloseUp", OnCloseUp);
    EventNames().Bind(this, "OnDrawItem", OnDrawItem);
    EventNames().Bind(this, "OnMeasureItem", OnMeasureItem);
    // Applies the ItemIndex read during loading, now that the items exist; while loading
    // SetItemIndex only stored it.
    SetItemIndex(m_itemIndex);
}

void TCustomComboBox::CreateParams(TCreateParams& params)
{
    TWinControl::CreateParams(params);
    CreateSubClass(params, WC_COMBOBOX);
    // CBS_HASSTRINGS keeps the strings in the window also for the owner-drawn styles.
    params.style |= WS_VSCROLL | CBS_AUTOHSCROLL | CBS_HASSTRINGS;
    switch (m_style) {
    case csDropDown:
        params.style |= CBS_DROPDOWN;
        break;
    case csSimple:
        params.style |= CBS_SIMPLE;
        break;
    case csDropDownList:
        params.style |= CBS_DROPDOWNLIST;
        break;
    case csOwnerDrawFixed:
        params.style |= CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED;
        break;
    case csOwnerDrawVariable:
        params.style |= CBS_DROPDOWNLIST | CBS_OWNERDRAWVARIABLE;
        break;
    }
    if (Sorted())
        params.style |= CBS_SORT;
}

void TCustomComboBox::CreateWnd()
{
    // Kept before creation because TextFromWindow at the end overwrites the stored text with the
    // window's.
    const std::string text = Text();
    TWinControl::CreateWnd();
    HWND h = Handle();
    // The dropped list shows at least this many rows before it scrolls.
    SendMessage(h, CB_SETMINVISIBLE, WPARAM(m_dropDownCount), 0);
    if (OwnerDrawn(m_style)) {
        // Index -1 sets the height of the selection field, index 0 that of the list items.
        SendMessage(h, CB_SETITEMHEIGHT, WPARAM(-1), MAKELPARAM(m_itemHeight, 0));
        SendMessage(h, CB_SETITEMHEIGHT, 0, MAKELPARAM(m_itemHeight, 0));
    }
    m_items->SendAll(h);
    // A selection wins over the text; saved text is written only to the editable styles.
    if (m_itemIndex >= 0)
        SendMessage(h, CB_SETCURSEL, WPARAM(m_itemIndex), 0);
    else if (!text.empty() && m_style != csDropDownList && !OwnerDrawn(m_style))
        SetWindowText(h, text);
    // Example: in csDropDownList with item 1 selected, the window shows that item's text, and this
    // copies it into the control.
    TextFromWindow();
}

void TCustomComboBox::DestroyWnd()
{
    if (WindowIfAny())
        m_itemIndex = ItemIndex();
    TWinControl::DestroyWnd();
}

void TCustomComboBox::TextFromWindow()
{
    if (HWND h = WindowIfAny())
        TControl::SetText(GetWindowText(h));
}

int TCustomComboBox::ItemIndex() const
{
    if (HWND h = WindowIfAny())
        return int(SendMessage(h, CB_GETCURSEL, 0, 0));
    return m_itemIndex;
}

void TCustomComboBox::SetItemIndex(int value)
{
    if (ComponentState().Contains(csLoading)) { // the items may come later in the resource
        m_itemIndex = value;
        return;
    }
    // Out-of-range values clear the choice: 5 with three items becomes -1.
    if (value < -1 || value >= Count())
        value = -1;
    m_itemIndex = value;
    if (HWND h = WindowIfAny()) {
        SendMessage(h, CB_SETCURSEL, WPARAM(value), 0);
        TextFromWindow();
    } else if (value >= 0) {
        // Without a window the text follows the chosen item here; -1 leaves the text as it is.
        TControl::SetText(m_items->Get(value));
    }
}

void TCustomComboBox::SetText(const std::string& text)
{
    TWinControl::SetText(text);
    // The editable styles keep any text and leave the index as it is.
    if (!WindowIfAny() && (m_style == csDropDownList || OwnerDrawn(m_style))) {
        // Without a window the choice is found here, as the class would.
        m_itemIndex = -1;
        // The first item whose text compares equal wins; with no match the index stays -1.
        for (int i = 0; i < Count(); ++i)
            if (CompareListText(m_items->Get(i), text) == 0) {
                m_itemIndex = i;
                break;
            }
    }
}

void TCustomComboBox::SetStyle(TComboBoxStyle value)
{
    if (value == m_style)
        return;
    m_style = value;
    // The style is part of the window style bits, so it takes a new window.
    RecreateWnd();
}

void TCustomComboBox::SetDropDownCount(int value)
{
    // At least 1: 0 or a negative value becomes 1.
    m_dropDownCount = std::max(1, value);
    if (HWND h = WindowIfAny())
        SendMessage(h, CB_SETMINVISIBLE, WPARAM(m_dropDownCount), 0);
}

void TCustomComboBox::SetSorted(bool value)
{
    if (value == Sorted())
        return;
    // Sorting lives in the item list, which reorders itself; the new window then gets CBS_SORT
    // from CreateParams.
    m_items->SetSorted(value);
    RecreateWnd();
}

int TCustomComboBox::ItemHeight() const
{
    // A normal combo box's window knows its height from its font; for owner-drawn styles the
    // stored value applies.
    if (HWND h = WindowIfAny(); h && !OwnerDrawn(m_style))
        return int(SendMessage(h, CB_GETITEMHEIGHT, 0, 0));
    return m_itemHeight;
}

void TCustomComboBox::SetItemHeight(int value)
{
    // Values outside 1 to 255 are ignored, not clamped.
    if (value <= 0 || value > 255)
        return;
    m_itemHeight = value;
    if (HWND h = WindowIfAny(); h && OwnerDrawn(m_style)) {
        SendMessage(h, CB_SETITEMHEIGHT, WPARAM(-1), MAKELPARAM(value, 0));
        SendMessage(h, CB_SETITEMHEIGHT, 0, MAKELPARAM(value, 0));
    }
}

bool TCustomComboBox::DroppedDown() const
{
    HWND h = WindowIfAny();
    return h && SendMessage(h, CB_GETDROPPEDSTATE, 0, 0) != 0;
}

void TCustomComboBox::SetDroppedDown(bool value) { SendMessage(Handle(), CB_SHOWDROPDOWN, value ? 1 : 0, 0); }

void TCustomComboBox::Clear()
{
    m_items->Clear();
    m_itemIndex = -1;
    // Through SetText, a list style without a window also searches for the empty text.
    SetText(std::string());
}

void TCustomComboBox::DrawItem(int index, TRect rect, TOwnerDrawState state)
{
    // OnDrawItem replaces the default drawing completely.
    if (OnDrawItem) {
        OnDrawItem(this, index, rect, state);
        return;
    }
    // Fills with the canvas's current brush, then writes the item's text 2 pixels in from the
    // left.
    m_canvas->FillRect(rect);
    if (index >= 0 && index < Count())
        m_canvas->TextRect(rect, rect.left + 2, rect.top, m_items->Get(index));
}

void TCustomComboBox::WndProc(TMessage& m)
{
    switch (m.Msg) {
    case CN_COMMAND: {
        // OnSelect may destroy the control; the token is checked so OnChange is then skipped.
        auto alive = AliveToken();
        switch (HIWORD(m.WParam)) {
        case CBN_SELCHANGE:
            // The text is copied before the events so the handlers see the new text.
            TextFromWindow();
            if (OnSelect)
                OnSelect(this);
            if (*alive && OnChange)
                OnChange(this);
            break;
        case CBN_EDITCHANGE:
            TextFromWindow();
            if (OnChange)
                OnChange(this);
            break;
        case CBN_DROPDOWN:
            if (OnDropDown)
                OnDropDown(this);
            break;
        case CBN_CLOSEUP:
            if (OnCloseUp)
                OnCloseUp(this);
            break;
        default:
            break;
        }
        // Commands are never passed to the inherited handler.
        return;
    }
    case CN_MEASUREITEM: {
        auto* mis = reinterpret_cast<MEASUREITEMSTRUCT*>(m.LParam);
        int height = m_itemHeight;
        if (OnMeasureItem)
            OnMeasureItem(this, int(mis->itemID), height);
        // A handler's height is held to 1 to 255: 0 gives 1, 300 gives 255.
        mis->itemHeight = UINT(std::clamp(height, 1, 255));
        m.Result = 1;
        return;
    }
    case CN_DRAWITEM:
        // The draw request goes to DrawOwnerItem with a callback to the virtual DrawItem, so
        // subclasses and OnDrawItem decide what is drawn.
        DrawOwnerItem(*m_canvas, *this, *reinterpret_cast<const DRAWITEMSTRUCT*>(m.LParam),
            [this](int index, const TRect& rect, TOwnerDrawState state) { DrawItem(index, rect, state); });
        m.Result = 1;
        return;
    default:
        break;
    }
    // Messages not handled above go to the window class's mouse handling first, then to
    // TWinControl.
    if (ClassMouseFirst(m))
        return;
    TWinControl::WndProc(m);
}

} // namespace zp
