// The MDI side of TCustomForm: the main form's MDI client and its arrangements, MDI child forms
// made through WM_MDICREATE, the window menu and the menu merge of the active child.
#include "platform/comctl/ComCtl.h"
#include "platform/comctl/MdiClient.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/ComponentReference.h"
#include "platform/vcl/Form.h"
#include "platform/vcl/MdiWindowMenu.h"
#include "platform/vcl/Menus.h"
#include "platform/vcl/SmallIcon.h"
#include "platform/win/Windows.h"

#include <algorithm>

namespace zp {

namespace {
constexpr UINT kFirstMdiChildId = 0xFF00;
}

// --- the window menu ----------------------------------------------------------------------------

TMdiWindowMenu::TMdiWindowMenu(TCustomForm& form)
    : m_form(form)
{
}

TMdiWindowMenu::~TMdiWindowMenu() { RemoveItems(); }

void TMdiWindowMenu::RemoveItems()
{
    std::vector<TMenuItem*> items = std::move(m_items);
    m_items.clear();
    for (TMenuItem* item : items) {
        item->RemoveFreeNotification(&m_form);
        delete item;
    }
}

void TMdiWindowMenu::Forget(TComponent* item)
{
    m_items.erase(std::remove(m_items.begin(), m_items.end(), item), m_items.end());
}

void TMdiWindowMenu::SetMdiChildEntries(const std::vector<MdiMenuEntry>& entries)
{
    m_entries = entries;
    Rebuild();
}

void TMdiWindowMenu::Rebuild()
{
    RemoveItems();
    // The lines live on the form's menu bar, as the window system's do: a form without a Menu (one
    // whose skinned bar lists its children itself) shows none.
    TMenuItem* menu = m_form.WindowMenu();
    if (!menu || !m_form.Menu() || m_entries.empty())
        return;
    auto add = [&](const std::string& caption) {
        auto* item = new TMenuItem(nullptr);
        item->SetCaption(caption);
        item->FreeNotification(&m_form);
        menu->Add(item);
        m_items.push_back(item);
        return item;
    };
    if (menu->Count() > 0)
        add("-");
    for (const MdiMenuEntry& e : m_entries) {
        TMenuItem* item = add(e.text);
        item->SetChecked(e.checked);
        item->SetRadioItem(true);
        const UINT id = e.id;
        TCustomForm* form = &m_form;
        item->OnClick = [form, id](TObject*) {
            if (form->HandleAllocated())
                SendMessage(form->Handle(), WM_COMMAND, id, 0);
        };
    }
}

// --- the main form ------------------------------------------------------------------------------

TCustomForm* TCustomForm::MdiMainForm()
{
    TCustomForm* main = Application->MainForm();
    if (!main || main->FormStyle() != fsMDIForm)
        return nullptr;
    return main;
}

void TCustomForm::CreateMdiClient()
{
    if (!m_mdiWindowMenu)
        m_mdiWindowMenu = std::make_unique<TMdiWindowMenu>(*this);
    EnsureControlClasses();
    CLIENTCREATESTRUCT ccs;
    ccs.hWindowMenu = static_cast<MdiWindowMenu*>(m_mdiWindowMenu.get());
    ccs.idFirstChild = kFirstMdiChildId;
    const TRect c = ClientRect();
    m_clientHandle = CreateWindowEx(WS_EX_CLIENTEDGE, WC_MDICLIENT, "",
        WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN | WS_CLIPSIBLINGS | MDIS_ALLCHILDSTYLES, 0, 0, c.Width(),
        c.Height(), Handle(), 0, &ccs);
    // Below the form's own controls, which stand at the edges around it.
    if (m_clientHandle)
        SetWindowPos(m_clientHandle, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void TCustomForm::CreateWnd()
{
    TWinControl::CreateWnd();
    SendWindowIcons(*this);
    if (m_formStyle == fsMDIForm && HandleAllocated())
        CreateMdiClient();
    // An MDI child's menu shows merged in the main form's bar, not on a bar of its own.
    if (m_menu && m_formStyle != fsMDIChild && HandleAllocated())
        m_menu->SetWindowHandle(Handle());
}

void TCustomForm::DestroyWnd()
{
    // The client goes with the form's window; the handle must not outlive it.
    m_clientHandle = nullptr;
    if (m_menu && HandleAllocated() && m_menu->WindowHandle() == Handle())
        m_menu->SetWindowHandle(nullptr);
    TWinControl::DestroyWnd();
}

void TCustomForm::CreateWindowHandle(const TCreateParams& params)
{
    if (m_formStyle != fsMDIChild) {
        TWinControl::CreateWindowHandle(params);
        return;
    }
    TCustomForm* main = MdiMainForm();
    if (!main || main == this || !main->ClientHandle())
        throw EInvalidOperation("Cannot create form. No MDI forms are currently active");
    MDICREATESTRUCT mcs;
    mcs.szClass = params.winClassName;
    mcs.szTitle = params.caption;
    mcs.x = params.x;
    mcs.y = params.y;
    mcs.cx = params.width;
    mcs.cy = params.height;
    mcs.style = params.style;
    // Default placement: the client's next cascade place and size.
    if (m_position == poDefault || m_position == poDefaultPosOnly)
        mcs.x = mcs.y = CW_USEDEFAULT;
    if (m_position == poDefault || m_position == poDefaultSizeOnly)
        mcs.cx = mcs.cy = CW_USEDEFAULT;
    SendMessage(main->ClientHandle(), WM_MDICREATE, 0, reinterpret_cast<LPARAM>(&mcs));
}

void TCustomForm::DefaultHandler(TMessage& m)
{
    if (!HandleAllocated()) {
        TWinControl::DefaultHandler(m);
        return;
    }
    if (m_formStyle == fsMDIForm && m_clientHandle) {
        // The form lays the client out itself (AlignControls), between its aligned controls.
        if (m.Msg == WM_SIZE)
            TWinControl::DefaultHandler(m);
        else
            m.Result = DefFrameProc(Handle(), m_clientHandle, m.Msg, m.WParam, m.LParam);
        return;
    }
    if (m_formStyle == fsMDIChild && (GetWindowLong(Handle(), GWL_EXSTYLE) & WS_EX_MDICHILD)) {
        m.Result = DefMDIChildProc(Handle(), m.Msg, m.WParam, m.LParam);
        return;
    }
    TWinControl::DefaultHandler(m);
}

void TCustomForm::AlignControls(TControl* control, TRect& rect)
{
    TWinControl::AlignControls(control, rect);
    if (m_clientHandle && IsWindow(m_clientHandle))
        MoveWindow(
            m_clientHandle, rect.left, rect.top, std::max(0, rect.Width()), std::max(0, rect.Height()), true);
}

int TCustomForm::MDIChildCount() const
{
    int n = 0;
    while (MDIChildren(n))
        ++n;
    return n;
}

TCustomForm* TCustomForm::MDIChildren(int index) const
{
    if (!m_clientHandle || index < 0)
        return nullptr;
    for (HWND h : EnumChildWindows(m_clientHandle)) {
        auto* form = dynamic_cast<TCustomForm*>(FindControl(h));
        if (form && form->FormStyle() == fsMDIChild && index-- == 0)
            return form;
    }
    return nullptr;
}

TCustomForm* TCustomForm::ActiveMDIChild() const
{
    if (!m_clientHandle)
        return nullptr;
    HWND h = reinterpret_cast<HWND>(SendMessage(m_clientHandle, WM_MDIGETACTIVE));
    return dynamic_cast<TCustomForm*>(FindControl(h));
}

void TCustomForm::Cascade()
{
    if (m_clientHandle)
        SendMessage(m_clientHandle, WM_MDICASCADE);
}

void TCustomForm::Tile()
{
    if (m_clientHandle)
        SendMessage(
            m_clientHandle, WM_MDITILE, m_tileMode == tbHorizontal ? MDITILE_HORIZONTAL : MDITILE_VERTICAL);
}

void TCustomForm::ArrangeIcons()
{
    if (m_clientHandle)
        SendMessage(m_clientHandle, WM_MDIICONARRANGE);
}

void TCustomForm::Next()
{
    if (m_clientHandle)
        SendMessage(m_clientHandle, WM_MDINEXT, 0, 0);
}

void TCustomForm::Previous()
{
    if (m_clientHandle)
        SendMessage(m_clientHandle, WM_MDINEXT, 0, 1);
}

void TCustomForm::SetWindowMenu(TMenuItem* item)
{
    if (item == m_windowMenu)
        return;
    if (m_mdiWindowMenu)
        m_mdiWindowMenu->SetMdiChildEntries({}); // the lines leave the old menu
    SetReference(this, m_windowMenu, item);
    if (m_clientHandle)
        SendMessage(m_clientHandle, WM_MDIREFRESHMENU);
}

// A child of this main form became the active one (or none is): its menu merges into ours.
void TCustomForm::MdiChildActivated(HWND gaining)
{
    if (!m_menu)
        return;
    auto* child = dynamic_cast<TCustomForm*>(FindControl(gaining));
    if (child && child->Menu())
        m_menu->Merge(child->Menu());
    else
        m_menu->Unmerge(m_menu->Merged());
}

} // namespace zp
