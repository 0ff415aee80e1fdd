#include "platform/vcl/Menus.h"

#include "platform/vcl/Control.h"
#include "platform/vcl/ImgList.h"
#include "platform/win/Windows.h"

#include <algorithm>

namespace zp {

// --- TMenuItem ----------------------------------------------------------------------------------

void TMenuItem::DefineClassProperties(TPropertyTable<TMenuItem>& p)
{
    p.String("Caption", &TMenuItem::Caption, &TMenuItem::SetCaption);
    p.Boolean("Checked", &TMenuItem::Checked, &TMenuItem::SetChecked, false);
    p.Boolean("Default", &TMenuItem::Default, &TMenuItem::SetDefault, false);
    p.Boolean("Enabled", &TMenuItem::Enabled, &TMenuItem::SetEnabled, true);
    p.Integer("GroupIndex", &TMenuItem::GroupIndex, &TMenuItem::SetGroupIndex, 0, 0, 255);
    p.String("Hint", &TMenuItem::Hint, &TMenuItem::SetHint);
    p.Integer("ImageIndex", &TMenuItem::ImageIndex, &TMenuItem::SetImageIndex, -1);
    p.Boolean("RadioItem", &TMenuItem::RadioItem, &TMenuItem::SetRadioItem, false);
    p.Integer("ShortCut", &TMenuItem::ShortCut, &TMenuItem::SetShortCut, 0);
    p.Boolean("Visible", &TMenuItem::Visible, &TMenuItem::SetVisible, true);
    ZP_EVENT_PROPERTY(p, TMenuItem, "OnClick");
}

TMenuItem::TMenuItem(TComponent* owner)
    : TComponent(owner)
{
}

TMenuItem::~TMenuItem()
{
    Destroying();
    Clear();
    if (m_parent)
        m_parent->Remove(this);
}

void TMenuItem::SetCaption(const std::string& caption) { m_caption = caption; }

void TMenuItem::SetChecked(bool checked)
{
    if (checked == m_checked)
        return;
    m_checked = checked;
    // Radio items of one group: checking one clears the others.
    if (checked && m_radioItem && m_parent)
        for (TMenuItem* sibling : m_parent->m_items)
            if (sibling != this && sibling->m_radioItem && sibling->m_groupIndex == m_groupIndex)
                sibling->m_checked = false;
}

int TMenuItem::MenuIndex() const { return m_parent ? m_parent->IndexOf(this) : -1; }

int TMenuItem::IndexOf(const TMenuItem* item) const
{
    auto it = std::find(m_items.begin(), m_items.end(), item);
    return it == m_items.end() ? -1 : int(it - m_items.begin());
}

void TMenuItem::Add(TMenuItem* item) { Insert(Count(), item); }

void TMenuItem::Insert(int index, TMenuItem* item)
{
    if (!item || item == this)
        return;
    if (item->m_parent)
        throw EInvalidOperation("Menu item '" + item->m_caption + "' is already in a menu");
    index = std::clamp(index, 0, Count());
    m_items.insert(m_items.begin() + index, item);
    item->m_parent = this;
}

void TMenuItem::Remove(TMenuItem* item)
{
    auto it = std::find(m_items.begin(), m_items.end(), item);
    if (it == m_items.end())
        return;
    m_items.erase(it);
    item->m_parent = nullptr;
}

void TMenuItem::Delete(int index)
{
    if (index < 0 || index >= Count())
        throw EListError("List index out of bounds (" + std::to_string(index) + ")");
    Remove(m_items[size_t(index)]);
}

void TMenuItem::Clear()
{
    while (!m_items.empty()) {
        TMenuItem* item = m_items.back();
        Remove(item);
        delete item;
    }
}

TMenuItem* TMenuItem::FindShortCut(TShortCut shortCut)
{
    if (shortCut == scNone)
        return nullptr;
    for (TMenuItem* item : m_items) {
        if (!item->m_visible || !item->m_enabled)
            continue;
        if (item->m_shortCut == shortCut)
            return item;
        if (TMenuItem* found = item->FindShortCut(shortCut))
            return found;
    }
    return nullptr;
}

TMenu* TMenuItem::GetParentMenu() const
{
    const TMenuItem* item = this;
    while (item->m_parent)
        item = item->m_parent;
    return item->m_menu;
}

void TMenuItem::Click()
{
    if (m_enabled && OnClick)
        OnClick(this);
}

TComponent* TMenuItem::GetParentComponent() const
{
    if (m_parent && m_parent->m_menu)
        return m_parent->m_menu;
    return m_parent;
}

void TMenuItem::SetParentComponent(TComponent* component)
{
    if (m_parent)
        m_parent->Remove(this);
    if (auto* menu = dynamic_cast<TMenu*>(component))
        menu->Items()->Add(this);
    else if (auto* item = dynamic_cast<TMenuItem*>(component))
        item->Add(this);
}

void TMenuItem::GetChildren(const std::function<void(TComponent*)>& proc, TComponent*)
{
    for (size_t i = 0; i < m_items.size(); ++i)
        proc(m_items[i]);
}

void TMenuItem::Loaded()
{
    TComponent::Loaded();
    m_events.Bind(this, "OnClick", OnClick);
}

// --- TMenu --------------------------------------------------------------------------------------

void TMenu::DefineClassProperties(TPropertyTable<TMenu>& p)
{
    p.Reference<TCustomImageList>("Images", &TMenu::Images, &TMenu::SetImages);
}

TMenu::TMenu(TComponent* owner)
    : TComponent(owner)
    , m_items(new TMenuItem(this))
{
    m_items->m_menu = this;
}

TMenu::~TMenu()
{
    Destroying();
    m_items->Clear();
}

void TMenu::SetImages(TCustomImageList* images)
{
    if (m_images)
        m_images->RemoveFreeNotification(this);
    m_images = images;
    if (images)
        images->FreeNotification(this);
}

void TMenu::Notification(TComponent* component, TOperation operation)
{
    TComponent::Notification(component, operation);
    if (operation == opRemove && component == m_images)
        m_images = nullptr;
}

bool TMenu::IsShortCut(const TWMKey& message)
{
    TShiftState shift = KeyboardStateToShiftState();
    if (message.Msg == WM_SYSKEYDOWN)
        shift.Include(ssAlt);
    TMenuItem* item = m_items->FindShortCut(ShortCut(message.CharCode, shift));
    if (!item)
        return false;
    item->Click();
    return true;
}

void TMenu::GetChildren(const std::function<void(TComponent*)>& proc, TComponent* root)
{
    m_items->GetChildren(proc, root);
}

// --- TPopupMenu ---------------------------------------------------------------------------------

void TPopupMenu::DefineClassProperties(TPropertyTable<TPopupMenu>& p)
{
    p.Enumeration("Alignment", {"paLeft", "paRight", "paCenter"}, &TPopupMenu::Alignment,
        &TPopupMenu::SetAlignment, paLeft);
    p.Boolean("AutoPopup", &TPopupMenu::AutoPopup, &TPopupMenu::SetAutoPopup, true);
    ZP_EVENT_PROPERTY(p, TPopupMenu, "OnPopup");
}

TPopupMenu::TPopupMenu(TComponent* owner)
    : TMenu(owner)
{
}

TPopupMenu::~TPopupMenu()
{
    *m_alive = false;
    ClosePopup();
}

void TPopupMenu::Loaded()
{
    TMenu::Loaded();
    m_events.Bind(this, "OnPopup", OnPopup);
}

void TPopupMenu::Popup(int x, int y)
{
    m_popupPoint = {x, y};
    auto alive = m_alive;
    if (OnPopup)
        OnPopup(this);
    if (*alive)
        ShowPlainPopup(x, y);
}

bool TPopupMenu::PopupShown() const { return m_window && IsWindow(m_window) && IsWindowVisible(m_window); }

std::vector<TMenuItem*> TPopupMenu::VisibleItems() const
{
    std::vector<TMenuItem*> list;
    for (int i = 0; i < Items()->Count(); ++i)
        if (Items()->Items(i)->Visible())
            list.push_back(Items()->Items(i));
    return list;
}

int TPopupMenu::ItemAt(TPoint p) const
{
    if (!m_window)
        return -1;
    TRect client = GetClientRect(m_window);
    if (!client.Contains(p))
        return -1;
    int y = 2;
    auto items = VisibleItems();
    for (size_t i = 0; i < items.size(); ++i) {
        const int h = items[i]->IsLine() ? kPlainMenuLineHeight : kPlainMenuItemHeight;
        if (p.y >= y && p.y < y + h)
            return items[i]->IsLine() ? -1 : int(i);
        y += h;
    }
    return -1;
}

void TPopupMenu::ShowPlainPopup(int x, int y)
{
    ClosePopup();
    auto items = VisibleItems();
    if (items.empty())
        return;
    FontSpec font;
    font.height = -11;
    auto f = Font::Get(font);
    int width = 80, height = 4;
    for (TMenuItem* item : items) {
        height += item->IsLine() ? kPlainMenuLineHeight : kPlainMenuItemHeight;
        std::string shortcut = ShortCutToText(item->ShortCut());
        width = std::max(
            width, f->TextWidth(item->Caption()) + (shortcut.empty() ? 0 : f->TextWidth(shortcut) + 24) + 48);
    }
    if (m_alignment == paRight)
        x -= width;
    else if (m_alignment == paCenter)
        x -= width / 2;
    // Kept on the monitor's work area.
    MONITORINFO info;
    if (GetMonitorInfo(MonitorFromPoint({x, y}, MONITOR_DEFAULTTONEAREST), info)) {
        x = std::clamp(x, info.rcWork.left, std::max(info.rcWork.left, info.rcWork.right - width));
        y = std::clamp(y, info.rcWork.top, std::max(info.rcWork.top, info.rcWork.bottom - height));
    }
    WNDCLASS wc;
    if (!GetClassInfo("TPlainPopupMenu", wc)) {
        wc = WNDCLASS {};
        wc.lpszClassName = "TPlainPopupMenu";
        wc.lpfnWndProc = DefWindowProc;
        wc.hbrBackground = clMenu;
        RegisterClass(wc);
    }
    m_hot = -1;
    m_window = CreateWindowEx(WS_EX_TOOLWINDOW | WS_EX_TOPMOST | WS_EX_NOACTIVATE, "TPlainPopupMenu", "",
        WS_POPUP | WS_BORDER, x, y, width, height, nullptr);
    if (!m_window)
        return;
    SetWindowProc(m_window, [this, alive = m_alive](HWND h, UINT msg, WPARAM w, LPARAM l) -> LRESULT {
        if (!*alive)
            return DefWindowProc(h, msg, w, l);
        return PopupProc(h, msg, w, l);
    });
    ShowWindow(m_window, SW_SHOWNA);
    SetCapture(m_window);
}

void TPopupMenu::ClosePopup()
{
    if (!m_window)
        return;
    HWND w = m_window;
    m_window = nullptr;
    if (IsWindow(w)) {
        if (GetCapture() == w)
            ReleaseCapture();
        DestroyWindow(w);
    }
}

LRESULT TPopupMenu::PopupProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    switch (msg) {
    case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(hwnd, ps);
        if (dc) {
            FontSpec font;
            font.height = -11;
            dc->SetFont(font);
            dc->SetBkMode(TRANSPARENT);
            TRect client = GetClientRect(hwnd);
            int y = 2;
            auto items = VisibleItems();
            for (size_t i = 0; i < items.size(); ++i) {
                TMenuItem* item = items[i];
                if (item->IsLine()) {
                    dc->FillRect({2, y + 3, client.right - 2, y + 4}, clBtnShadow);
                    dc->FillRect({2, y + 4, client.right - 2, y + 5}, clBtnHighlight);
                    y += kPlainMenuLineHeight;
                    continue;
                }
                TRect r(2, y, client.right - 2, y + kPlainMenuItemHeight);
                const bool hot = int(i) == m_hot && item->Enabled();
                if (hot)
                    dc->FillRect(r, clHighlight);
                dc->SetTextColor(!item->Enabled() ? clGrayText : hot ? clHighlightText : clMenuText);
                if (item->Checked()) {
                    TRect mark(r.left + 6, r.top + 7, r.left + 12, r.top + 13);
                    dc->FillRect(mark, dc->TextColor());
                }
                TRect text(r.left + 22, r.top, r.right - 8, r.bottom);
                dc->DrawText(item->Caption(), text, DT_SINGLELINE | DT_VCENTER | DT_LEFT);
                std::string shortcut = ShortCutToText(item->ShortCut());
                if (!shortcut.empty())
                    dc->DrawText(shortcut, text, DT_SINGLELINE | DT_VCENTER | DT_RIGHT | DT_NOPREFIX);
                y += kPlainMenuItemHeight;
            }
        }
        EndPaint(hwnd, ps);
        return 0;
    }
    case WM_MOUSEMOVE: {
        int hot = ItemAt(LParamToPoint(lParam));
        if (hot != m_hot) {
            m_hot = hot;
            InvalidateRect(hwnd, nullptr, true);
        }
        return 0;
    }
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
        if (!GetClientRect(hwnd).Contains(LParamToPoint(lParam)))
            ClosePopup();
        return 0;
    case WM_LBUTTONUP: {
        int index = ItemAt(LParamToPoint(lParam));
        if (index < 0)
            return 0;
        TMenuItem* item = VisibleItems()[size_t(index)];
        if (!item->Enabled())
            return 0;
        ClosePopup();
        TDispatchScope scope;
        item->Click();
        return 0;
    }
    case WM_CAPTURECHANGED:
        if (HWND(lParam) != hwnd)
            ClosePopup();
        return 0;
    default:
        return DefWindowProc(hwnd, msg, wParam, lParam);
    }
}

} // namespace zp
