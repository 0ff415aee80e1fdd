// TzpTrayIcon
//
//   1. Life cycle and properties
//   2. The icon record (show, hide, modify)
//   3. The icon's mouse (hidden window, click timer) and the popup
//   4. Animation
//   5. The program: hide, restore, minimize to tray (the application window's messages)
//   6. The skinned form's seam

#include "dialogs/TrayIcon.h"

#include "dialogs/TrayTip.h"
#include "form/ZephraForm.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/ComponentReference.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/ImgList.h"
#include "platform/vcl/Menus.h"
#include "platform/vcl/Picture.h"
#include "platform/vcl/Timer.h"
#include "platform/win/Windows.h"
#include "skin/ResourceStrData.h"
#include "skin/zpSkinData.h"

#include <algorithm>

namespace zp {

namespace {

// The program's icon: the platform keeps none of its own, so the tray draws this small one (a
// window with a title bar) when the component is given no icon.
Bitmap ApplicationIconPicture()
{
    constexpr int kSize = 16;
    Bitmap b(kSize, kSize, PixelFormat::Bgra32);
    b.Fill(0, 0);
    for (int y = 1; y < kSize - 1; ++y)
        for (int x = 1; x < kSize - 1; ++x) {
            const bool edge = x == 1 || y == 1 || x == kSize - 2 || y == kSize - 2;
            const bool title = y < 5;
            const uint32_t rgb = edge ? 0x203040u : title ? 0x2E6FD0u : 0xF4F4F4u;
            b.SetPixel32(x, y, 0xFF000000u | rgb);
        }
    return b;
}

// Icon pixels as the record takes them: Bgra32, straight alpha (opaque for 24-bit bitmaps).
Bitmap IconPixels(const TBitmap& icon)
{
    const Bitmap& src = icon.Image();
    if (src.IsEmpty() || src.Format() == PixelFormat::Bgra32)
        return src;
    Bitmap out(src.Width(), src.Height(), PixelFormat::Bgra32);
    for (int y = 0; y < src.Height(); ++y)
        for (int x = 0; x < src.Width(); ++x)
            out.SetPixel32(x, y, 0xFF000000u | (src.GetPixel32(x, y) & 0xFFFFFFu));
    return out;
}

} // namespace

// ---- 1. Life cycle and properties ---------------------------------------------------------------

void TzpTrayIcon::DefineClassProperties(TPropertyTable<TzpTrayIcon>& p)
{
    using T = TzpTrayIcon;
    p.Boolean("DesignPreview", &T::DesignPreview, &T::SetDesignPreview, false);
    p.Reference<TCustomImageList>("IconList", &T::IconList, &T::SetIconList);
    p.Boolean("CycleIcons", &T::CycleIcons, &T::SetCycleIcons, false);
    p.Integer("AnimateTimerInterval", &T::AnimateTimerInterval, &T::SetAnimateTimerInterval, 0);
    p.Boolean("Enabled", &T::Enabled, &T::SetEnabled, true);
    p.String("Hint", &T::Hint, &T::SetHint, "");
    p.Boolean("ShowHint", &T::ShowHint, &T::SetShowHint, true);
    p.Object("Icon", &T::Icon);
    p.Boolean("IconVisible", &T::IconVisible, &T::SetIconVisible, true);
    p.Integer("IconIndex", &T::IconIndex, &T::SetIconIndex, 0);
    p.Reference<TPopupMenu>("PopupMenu", &T::PopupMenu, &T::SetPopupMenu);
    p.Boolean("PopupByLeftButton", &T::PopupByLeftButton, &T::SetPopupByLeftButton, false);
    p.Boolean("MinimizedOnStart", &T::MinimizedOnStart, &T::SetMinimizedOnStart, false);
    p.Boolean(
        "MinimizeToTray", [](const T& c) { return c.MinimizeToTray(); },
        [](T& c, bool v) { c.SetMinimizeToTray(v); }, false);
    ZP_EVENT_PROPERTY(p, T, "OnClick");
    ZP_EVENT_PROPERTY(p, T, "OnDblClick");
    ZP_EVENT_PROPERTY(p, T, "OnMouseDown");
    ZP_EVENT_PROPERTY(p, T, "OnMouseUp");
    ZP_EVENT_PROPERTY(p, T, "OnMouseMove");
    ZP_EVENT_PROPERTY(p, T, "OnCycle");
    ZP_EVENT_PROPERTY(p, T, "OnBalloonHintClick");
}

TzpTrayIcon::TzpTrayIcon(TComponent* owner)
    : TComponent(owner)
    , m_icon(std::make_unique<TBitmap>())
{
    m_taskbarCreated = RegisterWindowMessage("TaskbarCreated");
    std::weak_ptr<bool> alive = m_alive;
    m_window = AllocateHWnd([this, alive](HWND h, UINT msg, WPARAM w, LPARAM l) -> LRESULT {
        if (alive.expired())
            return DefWindowProc(h, msg, w, l);
        switch (msg) {
        case WM_DESTROY:
        case WM_CLOSE:
        case WM_QUERYENDSESSION:
        case WM_QUIT:
        case WM_USERCHANGED:
        case WM_NCDESTROY:
            return 1;
        default:
            break;
        }
        if (msg == kCallbackMessage) {
            HiddenWindowMessage(msg, w, l);
            return 0;
        }
        return DefWindowProc(h, msg, w, l);
    });
    m_data.hWnd = m_window;
    m_data.uID = kIconId;
    m_data.uFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP;
    m_data.uCallbackMessage = kCallbackMessage;

    m_animateTimer = new TTimer(this);
    m_animateTimer->SetInterval(m_animateTimerInterval);
    m_animateTimer->OnTimer = [this](TObject*) { AnimateTimerTick(); };
    m_clickTimer = new TTimer(this);
    m_tip = std::make_unique<TzpTrayTip>();
    m_clickTimer->SetInterval(GetDoubleClickTime());
    m_clickTimer->OnTimer = [this](TObject*) { ClickTimerTick(); };

    if (!Designing() && Application) {
        // The program's minimize and restore, and the area's arrival, are heard at the
        // application's window; its procedure is given back by the destructor.
        m_appWindow = Application->Handle();
        m_previousAppProc = SetWindowProc(m_appWindow, [this, alive](HWND h, UINT m, WPARAM w, LPARAM l) {
            if (alive.expired())
                return DefWindowProc(h, m, w, l);
            return ApplicationWindowMessage(h, m, w, l);
        });
    }
}

TzpTrayIcon::~TzpTrayIcon()
{
    Destroying();
    if (m_skinForm) {
        m_skinForm->SetTrayHost(nullptr);
        m_skinForm->RemoveFreeNotification(this);
        m_skinForm = nullptr;
    }
    SetIconVisible(false);
    m_designPreview = false;
    if (m_appWindow && IsWindow(m_appWindow) && m_previousAppProc)
        SetWindowProc(m_appWindow, m_previousAppProc);
    *m_alive = false;
    DeallocateHWnd(m_window);
    m_window = nullptr;
}

bool TzpTrayIcon::Designing() const { return ComponentState().Contains(csDesigning); }

void TzpTrayIcon::Loaded()
{
    TComponent::Loaded();
    m_events.Bind(this, "OnClick", OnClick);
    m_events.Bind(this, "OnDblClick", OnDblClick);
    if (!m_events.Get("OnDblClick").empty())
        m_formDblClick = false; // the resource's own handler is not the form's to take back
    m_events.Bind(this, "OnMouseDown", OnMouseDown);
    m_events.Bind(this, "OnMouseUp", OnMouseUp);
    m_events.Bind(this, "OnMouseMove", OnMouseMove);
    m_events.Bind(this, "OnCycle", OnCycle);
    m_events.Bind(this, "OnBalloonHintClick", OnBalloonHintClick);
    if (dynamic_cast<TWinControl*>(Owner()) && m_minimizedOnStart && !Designing()) {
        m_iconVisible = true;
        m_minimizeToTray = true;
        if (Application)
            Application->SetShowMainForm(false);
        // Only the icon is seen, unless there is no area to show it in: then the program starts
        // as usual rather than out of the user's reach.
        m_hiddenInTray = NotifyAreaPresent();
        if (!m_hiddenInTray && Application)
            Application->SetShowMainForm(true);
    }
    ModifyIcon();
    SetIconVisible(m_iconVisible);
}

void TzpTrayIcon::Notification(TComponent* component, TOperation operation)
{
    TComponent::Notification(component, operation);
    if (operation != opRemove)
        return;
    if (component == m_iconList)
        m_iconList = nullptr;
    if (component == m_popupMenu)
        m_popupMenu = nullptr;
    if (component == m_formMenu)
        m_formMenu = nullptr;
    if (component == m_skinForm) {
        // Its menu and double click name the form: they go with it.
        m_skinForm = nullptr;
        if (!ComponentState().Contains(csDestroying))
            DropFormMenu();
    }
}

void TzpTrayIcon::SetDesignPreview(bool value)
{
    m_designPreview = value;
    if (m_settingPreview) {
        SetIconVisible(value);
        m_settingPreview = false;
    }
}

void TzpTrayIcon::SetIconList(TCustomImageList* value)
{
    if (m_iconList != value) {
        SetReference(this, m_iconList, value);
    }
    SetIconIndex(0);
}

void TzpTrayIcon::SetCycleIcons(bool value)
{
    m_cycleIcons = value;
    if (value)
        SetIconIndex(0);
    m_animateTimer->SetEnabled(value);
}

void TzpTrayIcon::SetAnimateTimerInterval(UINT value)
{
    m_animateTimerInterval = value;
    m_animateTimer->SetInterval(value);
}

void TzpTrayIcon::SetHint(const std::string& value)
{
    m_hint = value;
    ModifyIcon();
}

void TzpTrayIcon::SetShowHint(bool value)
{
    m_showHint = value;
    ModifyIcon();
}

void TzpTrayIcon::SetIcon(const TBitmap* value)
{
    if (value)
        m_icon->Assign(*value);
    else
        m_icon->SetSize(0, 0);
    ModifyIcon();
}

void TzpTrayIcon::SetIconVisible(bool value)
{
    if (value)
        ShowIcon();
    else
        HideIcon();
}

void TzpTrayIcon::SetIconIndex(int value)
{
    if (m_iconList && m_iconList->Count() > 0) {
        m_iconIndex = std::clamp(value, 0, m_iconList->Count() - 1);
        TBitmap picture;
        picture.SetImage(m_iconList->Image(m_iconIndex));
        m_icon->Assign(picture);
    } else
        m_iconIndex = 0;
    ModifyIcon();
}

void TzpTrayIcon::SetPopupMenu(TPopupMenu* value)
{
    if (m_popupMenu == value)
        return;
    SetReference(this, m_popupMenu, value);
}

// ---- 2. The icon record ------------------------------------------------------------------------

bool TzpTrayIcon::UpdateIconData()
{
    if (Designing() && !m_settingPreview && !m_designPreview)
        return false;
    if (m_icon->Empty() && UseApplicationIcon() && !Designing())
        m_data.hIcon = ApplicationIconPicture();
    else
        m_data.hIcon = IconPixels(*m_icon);
    m_data.szTip = !m_hint.empty() && m_showHint
        ? m_hint.substr(0, std::min<size_t>(m_hint.size(), kNotifyTipSize - 1))
        : std::string();
    return true;
}

void TzpTrayIcon::ShowIcon()
{
    if (!m_settingPreview)
        m_iconVisible = true;
    if ((!Designing() || m_settingPreview) && UpdateIconData())
        Shell_NotifyIcon(NIM_ADD, m_data);
}

void TzpTrayIcon::HideIcon()
{
    if (m_tip)
        m_tip->Cancel();
    if (!m_settingPreview)
        m_iconVisible = false;
    Shell_NotifyIcon(NIM_DELETE, m_data);
}

void TzpTrayIcon::ModifyIcon()
{
    if (UpdateIconData())
        Shell_NotifyIcon(NIM_MODIFY, m_data);
}

bool TzpTrayIcon::IconShown() const
{
    if (!m_iconVisible || !NotifyAreaPresent())
        return false;
    const auto& icons = NotifyIcons();
    return std::any_of(icons.begin(), icons.end(),
        [&](const NotifyIconRecord& r) { return r.hwnd == m_window && r.id == kIconId; });
}

// ---- 3. The icon's mouse and the popup -------------------------------------------------------

void TzpTrayIcon::HiddenWindowMessage(UINT, WPARAM, LPARAM lParam)
{
    const UINT what = UINT(lParam);
    if (what == NIN_AREAGONE) {
        AreaGone();
        return;
    }
    if (!m_enabled)
        return;
    if (what == NIN_BALLOONUSERCLICK) {
        if (OnBalloonHintClick)
            OnBalloonHintClick(this);
        return;
    }
    IconMouse(what);
}

void TzpTrayIcon::IconMouse(UINT mouseMessage)
{
    // The area shows no tip of its own: the pointer resting on the icon shows it, anything else
    // (a press, the pointer leaving) takes it away.
    if (mouseMessage == WM_MOUSEMOVE)
        m_tip->PointerMoved(m_data.szTip);
    else
        m_tip->Cancel();
    const TShiftState shift = KeyboardStateToShiftState();
    const TPoint p = GetCursorPos();
    // Each event may free the component (a menu item that closes the program): nothing runs
    // after one that did.
    std::weak_ptr<bool> alive = m_alive;
    auto mouseEvent = [&](const TMouseEvent& event, TMouseButton button, TShiftStateFlag flag) {
        if (event)
            event(this, button, shift + TShiftState {flag}, p.x, p.y);
        return !alive.expired();
    };
    switch (mouseMessage) {
    case WM_MOUSEMOVE:
        if (OnMouseMove)
            OnMouseMove(this, shift, p.x, p.y);
        break;
    case WM_LBUTTONDOWN:
        m_clickTimer->SetEnabled(true);
        if (!mouseEvent(OnMouseDown, mbLeft, ssLeft))
            return;
        m_clickStarted = true;
        if (m_popupByLeftButton)
            Popup();
        break;
    case WM_LBUTTONUP: {
        if (m_clickStarted)
            m_clickReady = true;
        const bool clickNow = m_clickStarted && !m_clickTimer->Enabled();
        if (clickNow)
            m_clickStarted = m_clickReady = false;
        m_clickStarted = false;
        if (clickNow && OnClick) {
            OnClick(this);
            if (alive.expired())
                return;
        }
        mouseEvent(OnMouseUp, mbLeft, ssLeft);
        break;
    }
    case WM_LBUTTONDBLCLK:
        m_clickReady = false;
        m_doubleClick = true;
        if (OnDblClick) {
            OnDblClick(this);
            if (alive.expired())
                return;
        }
        if (m_popupMenu && m_popupMenu->AutoPopup() && !m_popupByLeftButton) {
            TMenuItem* items = m_popupMenu->Items();
            for (int i = 0; items && i < items->Count(); ++i)
                if (items->Items(i)->Default()) {
                    items->Items(i)->Click();
                    break;
                }
        }
        break;
    case WM_RBUTTONDOWN:
        if (!mouseEvent(OnMouseDown, mbRight, ssRight))
            return;
        Popup();
        break;
    case WM_RBUTTONUP:
        mouseEvent(OnMouseUp, mbRight, ssRight);
        break;
    case WM_MBUTTONDOWN:
        mouseEvent(OnMouseDown, mbMiddle, ssMiddle);
        break;
    case WM_MBUTTONUP:
        mouseEvent(OnMouseUp, mbMiddle, ssMiddle);
        break;
    default:
        break;
    }
}

void TzpTrayIcon::ClickTimerTick()
{
    m_clickTimer->SetEnabled(false);
    const bool click = !m_doubleClick && m_clickReady;
    if (click)
        m_clickReady = false;
    m_doubleClick = false;
    if (click && OnClick)
        OnClick(this);
}

void TzpTrayIcon::Popup()
{
    if (!m_popupMenu || !m_popupMenu->AutoPopup())
        return;
    TPoint p;
    if (!GetCursorPos(p))
        return;
    // What is pending goes first (the release of the press that opens the menu).
    if (Application)
        Application->ProcessMessages();
    // The owner comes to the front so the menu is seen above it; the hidden window is never
    // activated here (the platform's menus close on a click elsewhere by themselves).
    auto* owner = dynamic_cast<TWinControl*>(Owner());
    if (owner && owner->HandleAllocated() && IsWindowVisible(owner->Handle()))
        SetForegroundWindow(owner->Handle());
    m_popupMenu->SetPopupComponent(this);
    m_popupMenu->Popup(p.x, p.y);
    if (owner && owner->HandleAllocated())
        PostMessage(owner->Handle(), WM_NULL, 0, 0);
}

// ---- 4. Animation --------------------------------------------------------------------------------

void TzpTrayIcon::AnimateTimerTick()
{
    if (!m_iconList || m_iconList->Count() == 0)
        return;
    TBitmap picture;
    picture.SetImage(m_iconList->Image(std::clamp(m_iconIndex, 0, m_iconList->Count() - 1)));
    m_icon->Assign(picture);
    const int next = m_iconIndex < m_iconList->Count() - 1 ? m_iconIndex + 1 : 0;
    if (OnCycle) {
        std::weak_ptr<bool> alive = m_alive;
        OnCycle(this, next);
        if (alive.expired())
            return;
    }
    ModifyIcon();
    SetIconIndex(next);
}

// ---- 5. The program ----------------------------------------------------------------------------

void TzpTrayIcon::RestoreApplication()
{
    TCustomForm* main = Application ? Application->MainForm() : nullptr;
    if (!dynamic_cast<TWinControl*>(Owner()) || !main)
        return;
    // The application's window here is a hidden utility window that is never shown: the main
    // form stands for the program on the screen, and it is what comes back restored.
    m_hiddenInTray = false;
    if (main->HandleAllocated() && IsIconic(main->Handle()) && !IsWindowVisible(main->Handle()))
        ShowWindow(main->Handle(), SW_RESTORE);
    main->SetVisible(true);
    if (main->WindowState() == wsMinimized)
        main->SetWindowState(wsNormal);
    main->SetTag(kRestoringFromTrayTag);
    if (main->HandleAllocated())
        PostMessage(main->Handle(), WM_RESTOREFROMTRAY, 0, 0);
}

void TzpTrayIcon::HideApplication()
{
    TCustomForm* main = Application ? Application->MainForm() : nullptr;
    if (!dynamic_cast<TWinControl*>(Owner()) || !main)
        return;
    main->SetVisible(false);
    main->SetTag(kRestoringFromTrayTag);
    m_hiddenInTray = true;
}

void TzpTrayIcon::MinimizeApplicationToTray()
{
    // Hiding the program where no area shows the icon would lose it: it stays minimized.
    if (!NotifyAreaPresent())
        return;
    HideApplication();
    SetIconVisible(true);
}

LRESULT TzpTrayIcon::ApplicationWindowMessage(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (msg == WM_SIZE && wParam == SIZE_MINIMIZED && m_minimizeToTray)
        MinimizeApplicationToTray();
    else if (msg == m_taskbarCreated && m_taskbarCreated && m_iconVisible)
        ShowIcon(); // the icon comes back with a new area
    return m_previousAppProc ? CallWindowProc(m_previousAppProc, hwnd, msg, wParam, lParam)
                             : DefWindowProc(hwnd, msg, wParam, lParam);
}

void TzpTrayIcon::AreaGone()
{
    // The user could not reach a program hidden in an area that is no more: it comes back.
    if (!m_hiddenInTray)
        return;
    if (m_skinForm)
        m_skinForm->RestoreFromTray();
    else {
        RestoreApplication();
        if (Application)
            Application->Restore();
    }
}

// ---- 6. The skinned form's seam ----------------------------------------------------------------

void TzpTrayIcon::MinimizeToTray(TzpZephraForm&)
{
    m_minimizeToTray = true;
    if (Application)
        Application->Minimize();
}

void TzpTrayIcon::RestoreFromTray(TzpZephraForm& form)
{
    m_minimizeToTray = false;
    RestoreApplication();
    if (Application)
        Application->Restore();
    if (!form.AlwaysShowInTray)
        SetIconVisible(false);
}

void TzpTrayIcon::TakenByForm(TzpZephraForm& form, bool taken)
{
    if (!taken) {
        if (m_skinForm == &form) {
            form.RemoveFreeNotification(this);
            m_skinForm = nullptr;
            DropFormMenu();
        }
        return;
    }
    if (m_skinForm && m_skinForm != &form)
        m_skinForm->SetTrayHost(nullptr);
    m_skinForm = &form;
    form.FreeNotification(this);
    if (!form.AlwaysShowInTray)
        SetIconVisible(false);
    m_minimizeToTray = false;
    if (!Designing())
        BuildFormMenu(form);
}

void TzpTrayIcon::BuildFormMenu(TzpZephraForm& form)
{
    // The form's own tray menu (Restore, Close), shown as its skinned popup when it can be.
    if (!m_popupMenu) {
        m_formMenu = form.TrayPopupMenu();
        SetPopupMenu(m_formMenu);
    }
    if (!OnDblClick) {
        TzpZephraForm* f = &form;
        OnDblClick = [f](TObject*) { f->RestoreFromTray(); };
        m_formDblClick = true;
    }
}

void TzpTrayIcon::DropFormMenu()
{
    if (m_formDblClick) {
        OnDblClick = nullptr;
        m_formDblClick = false;
    }
    // The menu is the form's: only the reference goes.
    if (m_formMenu && m_popupMenu == m_formMenu)
        SetPopupMenu(nullptr);
    m_formMenu = nullptr;
}

} // namespace zp
