/*
 * Keeps tab captions in TTabStrings, which mirrors every edit into the tab window through a
 * callback that returns the window or null. TCustomTabControl replays all captions into each newly
 * created window. The selected index is split the same way: m_tabIndex holds it while there is no
 * window, the window holds it otherwise, and DestroyWnd saves it before the window goes. A tab
 * change made by the user reaches CanChange and Change through CN_NOTIFY, while SelectTab sets the
 * selection directly and fires neither. Resizing and style changes call Realign so children are
 * laid out again within DisplayRect through AdjustClientRect.
 */
#include "platform/comctrls/TabControl.h"

#include "platform/comctl/ComCtl.h"
#include "platform/comctl/TabControl.h"
#include "platform/vcl/ControlMessages.h"
#include "platform/win/Windows.h"

namespace zp {

// --- TTabStrings ----------------------------------------------------------------------------

TTabStrings::TTabStrings(std::function<HWND()> window)
    : m_window(std::move(window))
{
}

void TTabStrings::Check(int index) const
{
    // Any index outside 0..Count-1 goes to RaiseIndexError before the vector is touched.
    if (index < 0 || index >= Count())
        RaiseIndexError(index);
}

const std::string& TTabStrings::Get(int index) const
{
    Check(index);
    return m_items[size_t(index)].text;
}

void TTabStrings::Put(int index, const std::string& text)
{
    Check(index);
    m_items[size_t(index)].text = text;
    // m_window is the constructor's lambda and returns null while there is no window; the text is
    // then only stored, and SendAll delivers it later.
    if (HWND h = m_window()) {
        TCITEM it;
        it.mask = TCIF_TEXT;
        // TCITEM's pszText is a non-const pointer; with TCIF_TEXT, TCM_SETITEM only reads the
        // string.
        it.pszText = const_cast<char*>(text.c_str());
        SendMessage(h, TCM_SETITEM, WPARAM(index), reinterpret_cast<LPARAM>(&it));
    }
}

void* TTabStrings::GetObject(int index) const
{
    Check(index);
    return m_items[size_t(index)].object;
}

void TTabStrings::PutObject(int index, void* object)
{
    Check(index);
    // Objects stay in m_items only; nothing is sent to the window.
    m_items[size_t(index)].object = object;
}

void TTabStrings::Insert(int index, const std::string& text)
{
    // Insert accepts index == Count, which appends, one position beyond what Check allows.
    if (index < 0 || index > Count())
        RaiseIndexError(index);
    // The vector is changed first and the window gets the same index, so positions in both stay
    // aligned.
    m_items.insert(m_items.begin() + index, Item {text, nullptr});
    if (HWND h = m_window()) {
        TCITEM it;
        it.mask = TCIF_TEXT;
        it.pszText = const_cast<char*>(text.c_str());
        SendMessage(h, TCM_INSERTITEM, WPARAM(index), reinterpret_cast<LPARAM>(&it));
    }
}

void TTabStrings::Delete(int index)
{
    Check(index);
    m_items.erase(m_items.begin() + index);
    if (HWND h = m_window())
        SendMessage(h, TCM_DELETEITEM, WPARAM(index), 0);
}

void TTabStrings::Clear()
{
    // Clearing an empty list is allowed and raises nothing.
    m_items.clear();
    if (HWND h = m_window())
        SendMessage(h, TCM_DELETEALLITEMS, 0, 0);
}

void TTabStrings::SendAll(HWND window) const
{
    // Inserts at i in order, which yields the same sequence only in a window that has no tabs yet,
    // as in CreateWnd.
    for (size_t i = 0; i < m_items.size(); ++i) {
        TCITEM it;
        it.mask = TCIF_TEXT;
        it.pszText = const_cast<char*>(m_items[i].text.c_str());
        SendMessage(window, TCM_INSERTITEM, WPARAM(i), reinterpret_cast<LPARAM>(&it));
    }
}

// --- TCustomTabControl ----------------------------------------------------------------------

void TCustomTabControl::DefineClassProperties(TPropertyTable<TCustomTabControl>& p)
{
    p.Boolean("TabStop", &TWinControl::TabStop, &TWinControl::SetTabStop, true);
    p.Boolean("MultiLine", &TCustomTabControl::MultiLine, &TCustomTabControl::SetMultiLine, false);
    p.Enumeration("TabPosition", {"tpTop", "tpBottom"}, &TCustomTabControl::TabPosition,
        &TCustomTabControl::SetTabPosition, tpTop);
    ZP_EVENT_PROPERTY(p, TCustomTabControl, "OnChange");
    ZP_EVENT_PROPERTY(p, TCustomTabControl, "OnChanging");
}

void TTabControl::DefineClassProperties(TPropertyTable<TTabControl>& p)
{
    p.Strings("Tabs", &TTabControl::Tabs);
    p.Integer("TabIndex", &TTabControl::TabIndex, &TTabControl::SetTabIndex, -1, -1, 0x7FFF);
}

TCustomTabControl::TCustomTabControl(TComponent* owner)
    : TWinControl(owner)
    , m_tabs(std::make_unique<TTabStrings>([this] { return WindowIfAny(); }))
{
    StoreBounds(0, 0, 289, 193);
    SetTabStop(true);
    m_controlStyle = TControlStyle {csAcceptsControls, csOpaque};
}

TCustomTabControl::~TCustomTabControl() = default;

HWND TCustomTabControl::WindowIfAny() const
{
    return HandleAllocated() ? const_cast<TCustomTabControl*>(this)->Handle() : nullptr;
}

void TCustomTabControl::Loaded()
{
    TWinControl::Loaded();
    EventNames().Bind(this, "OnChange", OnChange);
    EventNames().Bind(this, "OnChanging", OnChanging);
}

void TCustomTabControl::CreateParams(TCreateParams& params)
{
    TWinControl::CreateParams(params);
    CreateSubClass(params, WC_TABCONTROL);
    params.style |= WS_CLIPCHILDREN;
    if (m_multiLine)
        params.style |= TCS_MULTILINE;
    if (m_tabPosition == tpBottom)
        params.style |= TCS_BOTTOM;
}

void TCustomTabControl::CreateWnd()
{
    TWinControl::CreateWnd();
    HWND h = Handle();
    m_tabs->SendAll(h);
    // Sent after SendAll, because the window can select only a tab that exists; -1 leaves no tab
    // selected.
    SendMessage(h, TCM_SETCURSEL, WPARAM(m_tabIndex), 0);
    Realign(); // the display area is known now
}

void TCustomTabControl::DestroyWnd()
{
    m_tabIndex = CurrentTab();
    TWinControl::DestroyWnd();
}

int TCustomTabControl::CurrentTab() const
{
    if (HWND h = WindowIfAny())
        return int(SendMessage(h, TCM_GETCURSEL, 0, 0));
    return m_tabIndex;
}

void TCustomTabControl::SelectTab(int index)
{
    // Values out of range, such as 5 with three tabs or -2, become -1 (no selection) instead of
    // raising.
    if (index < -1 || index >= m_tabs->Count())
        index = -1;
    m_tabIndex = index;
    if (HWND h = WindowIfAny())
        SendMessage(h, TCM_SETCURSEL, WPARAM(index), 0);
}

void TCustomTabControl::SetMultiLine(bool value)
{
    if (value == m_multiLine)
        return;
    m_multiLine = value;
    // TCS_MULTILINE is a creation style, so the window is rebuilt; Realign follows because the
    // rows of tabs move the display area.
    RecreateWnd();
    Realign();
}

void TCustomTabControl::SetTabPosition(TTabPosition value)
{
    if (value == m_tabPosition)
        return;
    m_tabPosition = value;
    RecreateWnd();
    Realign();
}

TRect TCustomTabControl::DisplayRect()
{
    TRect r = ClientRect();
    // With wParam 0, TCM_ADJUSTRECT shrinks the rectangle from the whole control to the display
    // area. Without a window, the full client rect is returned.
    if (HWND h = WindowIfAny())
        SendMessage(h, TCM_ADJUSTRECT, 0, reinterpret_cast<LPARAM>(&r));
    return r;
}

int TCustomTabControl::IndexOfTabAt(int x, int y)
{
    HWND h = WindowIfAny();
    if (!h)
        return -1;
    TCHITTESTINFO ht;
    ht.pt = TPoint(x, y);
    // TCM_HITTEST itself returns -1 when no tab lies under the point.
    return int(SendMessage(h, TCM_HITTEST, 0, reinterpret_cast<LPARAM>(&ht)));
}

// Children are laid out only where the proposed rect overlaps the display area.
void TCustomTabControl::AdjustClientRect(TRect& rect) { rect = DisplayRect().Intersected(rect); }

bool TCustomTabControl::CanChange()
{
    // allow starts as true, so with no handler every change goes through; a handler refuses by
    // setting it to false.
    bool allow = true;
    if (OnChanging)
        OnChanging(this, allow);
    return allow;
}

void TCustomTabControl::Change()
{
    if (OnChange)
        OnChange(this);
}

void TCustomTabControl::WndProc(TMessage& m)
{
    switch (m.Msg) {
    case CN_NOTIFY:
        switch (reinterpret_cast<const NMHDR*>(m.LParam)->code) {
        case TCN_SELCHANGING:
            // Answering 1 to TCN_SELCHANGING makes the control keep the current tab.
            m.Result = CanChange() ? 0 : 1;
            return;
        case TCN_SELCHANGE:
            Change();
            return;
        default:
            // Other notifications end here without reaching the base handler.
            return;
        }
    case WM_SIZE:
        // The base handler runs first so the new size is in place before Realign reads
        // DisplayRect.
        TWinControl::WndProc(m);
        Realign(); // the display area moved with the size (rows of tabs)
        return;
    default:
        break;
    }
    if (ClassMouseFirst(m))
        return;
    TWinControl::WndProc(m);
}

} // namespace zp
