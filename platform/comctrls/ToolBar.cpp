/*
 * Represents each tool button as a graphic child control whose settings live in fields, while the
 * system toolbar window draws the buttons, takes the mouse and reports clicks. The bar lists its
 * buttons in m_buttons in the order CM_CONTROLLISTCHANGE adds them. UpdateButtons rebuilds every
 * button in the window from those fields whenever a button or bar property changes, giving each
 * button a command id from m_nextCommand the first time. Clicks and drop-down arrows return as
 * CN_COMMAND and TBN_DROPDOWN and are matched to buttons by that id. After each rebuild, resize or
 * font change, each button's bounds are copied from the window's item rectangle. Down is read back
 * from the window, because clicking changes it there.
 */
#include "platform/comctrls/ToolBar.h"

#include "platform/comctl/ToolBar.h"
#include "platform/vcl/ComponentReference.h"
#include "platform/vcl/ControlMessages.h"

#include <algorithm>

namespace zp {

// --- TToolButton --------------------------------------------------------------------------------

void TToolButton::DefineClassProperties(TPropertyTable<TToolButton>& p)
{
    // The caption is written through the button's own SetText, so a change also rebuilds the bar.
    p.String("Caption", &TControl::Caption, &TToolButton::SetText);
    p.Integer("ImageIndex", &TToolButton::ImageIndex, &TToolButton::SetImageIndex, -1, -1, 0x7FFFFFFF);
    p.Enumeration("Style", {"tbsButton", "tbsCheck", "tbsDropDown", "tbsSeparator", "tbsDivider"},
        &TToolButton::Style, &TToolButton::SetStyle, tbsButton);
    p.Boolean("Down", &TToolButton::Down, &TToolButton::SetDown, false);
    p.Boolean("Grouped", &TToolButton::Grouped, &TToolButton::SetGrouped, false);
    p.Boolean("AllowAllUp", &TToolButton::AllowAllUp, &TToolButton::SetAllowAllUp, false);
    p.Boolean("Wrap", &TToolButton::Wrap, &TToolButton::SetWrap, false);
    p.Reference<TPopupMenu>("DropdownMenu", &TToolButton::DropdownMenu, &TToolButton::SetDropdownMenu);
}

TToolButton::TToolButton(TComponent* owner)
    : TGraphicControl(owner)
{
    StoreBounds(0, 0, 23, 22);
}

TToolButton::~TToolButton()
{
    SetDropdownMenu(nullptr);
    SetParent(nullptr); // while still a tool button, so that the bar lets it go
}

// Null when the parent is not a TToolBar; Changed, Down and SetDown then work on the fields alone.
TToolBar* TToolButton::Bar() const { return dynamic_cast<TToolBar*>(Parent()); }

int TToolButton::Index() const
{
    if (TToolBar* bar = Bar()) {
        // The index is the position in the bar's m_buttons, or -1 when there is no bar or the
        // button is not listed.
        auto it = std::find(bar->m_buttons.begin(), bar->m_buttons.end(), this);
        if (it != bar->m_buttons.end())
            return int(it - bar->m_buttons.begin());
    }
    return -1;
}

void TToolButton::Changed()
{
    if (TToolBar* bar = Bar())
        bar->UpdateButtons();
}

bool TToolButton::Down() const
{
    TToolBar* bar = Bar();
    // A button without a command id has never been sent to the window, so only the field is used.
    if (bar && bar->HandleAllocated() && m_command) {
        const LRESULT checked = SendMessage(bar->Handle(), TB_ISBUTTONCHECKED, WPARAM(m_command), 0);
        // TB_ISBUTTONCHECKED returns -1 for an unknown id, and the cached value is then kept;
        // otherwise the window's state is stored in m_down even from this const reader.
        if (checked >= 0)
            m_down = checked != 0;
    }
    return m_down;
}

void TToolButton::SetDown(bool value)
{
    m_down = value;
    TToolBar* bar = Bar();
    if (bar && bar->HandleAllocated() && m_command) {
        SendMessage(bar->Handle(), TB_CHECKBUTTON, WPARAM(m_command), value);
        // After the check is sent, every button's field is refreshed from the window.
        bar->ReadDownStates(); // a check group lets the others up
    }
}

void TToolButton::SetImageIndex(int value)
{
    if (value != m_imageIndex) {
        m_imageIndex = value;
        Changed();
    }
}

void TToolButton::SetStyle(TToolButtonStyle value)
{
    if (value != m_style) {
        m_style = value;
        Changed();
    }
}

void TToolButton::SetGrouped(bool value)
{
    if (value != m_grouped) {
        m_grouped = value;
        Changed();
    }
}

void TToolButton::SetWrap(bool value)
{
    if (value != m_wrap) {
        m_wrap = value;
        Changed();
    }
}

void TToolButton::SetDropdownMenu(TPopupMenu* menu) { SetReference(this, m_dropdownMenu, menu); }

void TToolButton::Notification(TComponent* component, TOperation operation)
{
    TGraphicControl::Notification(component, operation);
    // Forgets the menu once that component is removed, so DropDown no longer sees it.
    if (operation == opRemove && component == m_dropdownMenu)
        m_dropdownMenu = nullptr;
}

void TToolButton::SetText(const std::string& text)
{
    // Caption, Enabled and Visible all feed the TBBUTTON built in UpdateButtons, so each of these
    // setters triggers a rebuild after the base setter.
    TGraphicControl::SetText(text);
    Changed();
}

void TToolButton::SetEnabled(bool enabled)
{
    TGraphicControl::SetEnabled(enabled);
    Changed();
}

void TToolButton::SetVisible(bool visible)
{
    TGraphicControl::SetVisible(visible);
    Changed();
}

// --- TToolBar -----------------------------------------------------------------------------------

void TToolBar::DefineClassProperties(TPropertyTable<TToolBar>& p)
{
    p.Reference<TCustomImageList>("Images", &TToolBar::Images, &TToolBar::SetImages);
    p.Boolean("Flat", &TToolBar::Flat, &TToolBar::SetFlat, false);
    p.Boolean("ShowCaptions", &TToolBar::ShowCaptions, &TToolBar::SetShowCaptions, false);
    p.Boolean("List", &TToolBar::List, &TToolBar::SetList, false);
    p.Boolean("Wrapable", &TToolBar::Wrapable, &TToolBar::SetWrapable, true);
    // The defaults 23 and 22 match the size a TToolButton gives itself in its constructor.
    p.Integer("ButtonWidth", &TToolBar::ButtonWidth, &TToolBar::SetButtonWidth, 23, 0, 0x7FFF);
    p.Integer("ButtonHeight", &TToolBar::ButtonHeight, &TToolBar::SetButtonHeight, 22, 0, 0x7FFF);
    p.Set("EdgeBorders", {"ebLeft", "ebTop", "ebRight", "ebBottom"}, &TToolBar::EdgeBorders,
        &TToolBar::SetEdgeBorders, TEdgeBorders {ebTop});
}

TToolBar::TToolBar(TComponent* owner)
    : TWinControl(owner)
{
    // The class holds the mouse for its buttons and clicks them; the framework must not take the
    // capture (a drop-down menu holds it) nor click the bar.
    m_controlStyle.Exclude(csCaptureMouse).Exclude(csClickEvents);
    StoreBounds(0, 0, 150, 29);
    SetAlign(alTop);
}

// Releases the image list reference before the bar is destroyed.
TToolBar::~TToolBar() { SetImages(nullptr); }

void TToolBar::CreateParams(TCreateParams& params)
{
    TWinControl::CreateParams(params);
    CreateSubClass(params, WC_TOOLBAR);
    // The framework places and sizes the bar (Align), not the class.
    params.style |= CCS_NOPARENTALIGN | CCS_NORESIZE | CCS_NOMOVEY;
    if (m_flat)
        params.style |= TBSTYLE_FLAT;
    if (m_list)
        params.style |= TBSTYLE_LIST;
    if (m_wrapable)
        params.style |= TBSTYLE_WRAPABLE;
    // Only ebTop affects the window: without it, CCS_NODIVIDER removes the line along the top.
    if (!m_edgeBorders.Contains(ebTop))
        params.style |= CCS_NODIVIDER;
}

void TToolBar::CreateWnd()
{
    TWinControl::CreateWnd();
    HWND h = Handle();
    // The toolbar must learn the TBBUTTON size before any TB_ADDBUTTONS, so this is sent first.
    SendMessage(h, TB_BUTTONSTRUCTSIZE, sizeof(TBBUTTON), 0);
    SendMessage(h, WM_SETFONT, reinterpret_cast<WPARAM>(Font()->Handle().get()), 0);
    // TBSTYLE_EX_DRAWDDARROWS gives BTNS_DROPDOWN buttons a separate arrow, and clicking that
    // arrow sends TBN_DROPDOWN.
    SendMessage(h, TB_SETEXTENDEDSTYLE, 0, TBSTYLE_EX_DRAWDDARROWS);
    SendMessage(h, TB_SETIMAGELIST, 0, reinterpret_cast<LPARAM>(m_images ? m_images->Handle() : nullptr));
    UpdateButtons();
}

void TToolBar::Loaded()
{
    TWinControl::Loaded();
    // UpdateButtons does nothing while loading, so buttons added during loading reach the window
    // only here.
    UpdateButtons();
}

void TToolBar::StyleChanged()
{
    // These flags are creation styles; without a window, CreateParams applies them when one is
    // made.
    if (HandleAllocated())
        RecreateWnd();
}

void TToolBar::UpdateButtons()
{
    // m_updating stops a nested call from starting another rebuild while one is in progress.
    if (!HandleAllocated() || m_updating || ComponentState().Contains(csLoading))
        return;
    m_updating = true;
    HWND h = Handle();
    // Keep the Down states the user set by clicking before the buttons are given anew.
    for (TToolButton* b : m_buttons)
        b->Down();
    // Redraw stays off while all buttons are deleted and added again, and is turned back on after
    // the loop.
    SendMessage(h, WM_SETREDRAW, 0, 0);
    // Deletes index 0 repeatedly until the window reports no buttons.
    while (SendMessage(h, TB_BUTTONCOUNT, 0, 0) > 0)
        SendMessage(h, TB_DELETEBUTTON, 0, 0);
    SendMessage(h, TB_SETBUTTONSIZE, 0, MAKELPARAM(m_buttonWidth, m_buttonHeight));
    for (TToolButton* b : m_buttons) {
        // An id is assigned only once and kept across rebuilds, so Down, bounds lookups and clicks
        // keep finding the same button.
        if (!b->m_command)
            b->m_command = m_nextCommand++;
        TBBUTTON tb;
        tb.idCommand = b->m_command;
        tb.iBitmap = b->m_imageIndex;
        const bool separator = b->m_style == tbsSeparator || b->m_style == tbsDivider;
        switch (b->m_style) {
        case tbsCheck:
            tb.fsStyle = b->m_grouped ? BTNS_CHECKGROUP : BTNS_CHECK;
            break;
        case tbsDropDown:
            tb.fsStyle = BTNS_DROPDOWN;
            break;
        case tbsSeparator:
        case tbsDivider:
            tb.fsStyle = BTNS_SEP;
            // For a separator, iBitmap is its width in pixels. A separator 6 wide with ButtonWidth
            // 23 gets 6; a width of 0, or 23 and above, gets 8.
            tb.iBitmap = b->Width() > 0 && b->Width() < m_buttonWidth ? b->Width() : 8;
            break;
        default:
            tb.fsStyle = BTNS_BUTTON;
            break;
        }
        tb.fsState = TBSTATE_ENABLED;
        // A disabled button has every state bit cleared; the hidden, checked and wrap bits are
        // added after this.
        if (!b->Enabled())
            tb.fsState = 0;
        if (!b->Visible())
            tb.fsState |= TBSTATE_HIDDEN;
        if (b->m_down && !separator)
            tb.fsState |= TBSTATE_CHECKED;
        if (b->m_wrap)
            tb.fsState |= TBSTATE_WRAP;
        // iString -1 means no text; otherwise the field carries a pointer to the caption string.
        tb.iString = m_showCaptions && !separator && !b->Caption().empty()
            ? reinterpret_cast<LONG_PTR>(b->Caption().c_str())
            : -1;
        SendMessage(h, TB_ADDBUTTONS, 1, reinterpret_cast<LPARAM>(&tb));
    }
    SendMessage(h, WM_SETREDRAW, 1, 0);
    m_updating = false;
    // Bounds are copied only once redraw is back on and m_updating is cleared.
    UpdateButtonBounds();
    Invalidate();
}

void TToolBar::UpdateButtonBounds()
{
    if (!HandleAllocated())
        return;
    for (TToolButton* b : m_buttons) {
        TRect r;
        const LRESULT index = SendMessage(Handle(), TB_COMMANDTOINDEX, WPARAM(b->m_command), 0);
        // TB_COMMANDTOINDEX returns -1 for an id the window does not know, and such a button keeps
        // its bounds.
        if (index >= 0 && SendMessage(Handle(), TB_GETITEMRECT, WPARAM(index), reinterpret_cast<LPARAM>(&r)))
            b->SetBounds(r.left, r.top, r.Width(), r.Height());
    }
}

void TToolBar::ReadDownStates()
{
    for (TToolButton* b : m_buttons)
        b->Down();
}

void TToolBar::ButtonClicked(int command)
{
    auto it = std::find_if(
        m_buttons.begin(), m_buttons.end(), [command](TToolButton* b) { return b->m_command == command; });
    if (it == m_buttons.end())
        return;
    TToolButton* b = *it;
    const bool wasDown = b->m_down;
    // A grouped button that stays down comes up when its group may be all up.
    if (b->m_style == tbsCheck && b->m_grouped && b->m_allowAllUp && wasDown && b->Down())
        SendMessage(Handle(), TB_CHECKBUTTON, WPARAM(command), 0);
    ReadDownStates();
    b->Click();
}

LRESULT TToolBar::DropDown(int command)
{
    auto it = std::find_if(
        m_buttons.begin(), m_buttons.end(), [command](TToolButton* b) { return b->m_command == command; });
    // An unknown id gets TBDDRET_NODEFAULT, so no further action is taken for the click.
    if (it == m_buttons.end())
        return TBDDRET_NODEFAULT;
    TToolButton* b = *it;
    if (TPopupMenu* menu = b->m_dropdownMenu) {
        TRect r;
        // TB_GETRECT takes a command id rather than an index; the bottom-left corner is converted
        // to screen coordinates so the menu opens under the button.
        SendMessage(Handle(), TB_GETRECT, WPARAM(command), reinterpret_cast<LPARAM>(&r));
        TPoint at(r.left, r.bottom);
        zp::ClientToScreen(Handle(), at);
        menu->SetPopupComponent(b);
        menu->Popup(at.x, at.y);
        return TBDDRET_DEFAULT;
    }
    // Without a menu the arrow acts as the button.
    b->Click();
    return TBDDRET_DEFAULT;
}

void TToolBar::WndProc(TMessage& m)
{
    switch (m.Msg) {
    case CM_CONTROLLISTCHANGE: {
        // WParam carries the control, and a nonzero LParam means it was added. Controls that are
        // not buttons, repeated adds and removals of unlisted buttons do not change the list. The
        // message then still reaches the base handler.
        auto* b = dynamic_cast<TToolButton*>(reinterpret_cast<TControl*>(m.WParam));
        if (b) {
            auto it = std::find(m_buttons.begin(), m_buttons.end(), b);
            if (m.LParam && it == m_buttons.end())
                m_buttons.push_back(b);
            else if (!m.LParam && it != m_buttons.end())
                m_buttons.erase(it);
            UpdateButtons();
        }
        break;
    }
    case CN_COMMAND:
        // The low word holds the command id that UpdateButtons gave the button.
        ButtonClicked(LOWORD(m.WParam));
        return;
    case CN_NOTIFY: {
        const auto* header = reinterpret_cast<const NMHDR*>(m.LParam);
        if (header && header->code == TBN_DROPDOWN) {
            // The TBDDRET value becomes the reply to the toolbar.
            m.Result = DropDown(reinterpret_cast<const NMTOOLBAR*>(m.LParam)->iItem);
            return;
        }
        break;
    }
    case CM_FONTCHANGED:
        if (HandleAllocated()) {
            SendMessage(Handle(), WM_SETFONT, reinterpret_cast<WPARAM>(Font()->Handle().get()), 1);
            // A new font changes button sizes, so the bounds are copied again.
            UpdateButtonBounds();
        }
        break;
    case WM_SIZE:
        // The base handler runs first so the window has its new size before the item rectangles
        // are read.
        TWinControl::WndProc(m);
        UpdateButtonBounds();
        return;
    default:
        // The class takes the mouse (press, capture, hot tracking); the buttons are only its
        // pictures, so the framework does not route the mouse to them.
        if (m.Msg >= WM_MOUSEFIRST && m.Msg <= WM_MOUSELAST && m.Msg != WM_MOUSEWHEEL
            && m.Msg != WM_MOUSEHWHEEL) {
            // If handling by the window class destroyed the bar, the token shows it and nothing
            // further touches the object.
            auto alive = AliveToken();
            DefaultHandler(m);
            if (!*alive)
                return;
            const LRESULT result = m.Result;
            // TControl::WndProc, not TWinControl's, raises the framework's mouse events, and the
            // class's result is restored afterwards. Wheel messages skip this path and reach
            // TWinControl::WndProc.
            TControl::WndProc(m);
            m.Result = result;
            return;
        }
        break;
    }
    TWinControl::WndProc(m);
}

void TToolBar::Notification(TComponent* component, TOperation operation)
{
    TWinControl::Notification(component, operation);
    if (operation == opRemove && component == m_images) {
        m_images = nullptr;
        // No message is sent while the bar itself is being destroyed.
        if (HandleAllocated() && !ComponentState().Contains(csDestroying))
            SendMessage(Handle(), TB_SETIMAGELIST, 0, 0);
    }
}

void TToolBar::SetImages(TCustomImageList* images)
{
    if (images == m_images)
        return;
    SetReference(this, m_images, images);
    if (HandleAllocated()) {
        SendMessage(
            Handle(), TB_SETIMAGELIST, 0, reinterpret_cast<LPARAM>(images ? images->Handle() : nullptr));
        // Rebuilt so every button is sent again with its image index against the new list.
        UpdateButtons();
    }
}

void TToolBar::SetFlat(bool value)
{
    if (value != m_flat) {
        m_flat = value;
        StyleChanged();
    }
}

void TToolBar::SetShowCaptions(bool value)
{
    if (value != m_showCaptions) {
        m_showCaptions = value;
        UpdateButtons();
    }
}

void TToolBar::SetList(bool value)
{
    if (value != m_list) {
        m_list = value;
        StyleChanged();
    }
}

void TToolBar::SetWrapable(bool value)
{
    if (value != m_wrapable) {
        m_wrapable = value;
        StyleChanged();
    }
}

void TToolBar::SetButtonWidth(int value)
{
    // Negative values are ignored rather than clamped, and the current width stays.
    if (value != m_buttonWidth && value >= 0) {
        m_buttonWidth = value;
        UpdateButtons();
    }
}

void TToolBar::SetButtonHeight(int value)
{
    if (value != m_buttonHeight && value >= 0) {
        m_buttonHeight = value;
        UpdateButtons();
    }
}

void TToolBar::SetEdgeBorders(TEdgeBorders value)
{
    if (value != m_edgeBorders) {
        m_edgeBorders = value;
        StyleChanged();
    }
}

} // namespace zp
