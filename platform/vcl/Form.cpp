/*
 * Implements the framework's top-level form: the frame styles it derives from its border, icon and
 * form-style settings, its creation parameters, showing and positioning, the modal loop, the close
 * protocol, focus tracking and its own window procedure. A form is constructed, read from a
 * resource, bound to its event handlers in Loaded, and only then shown by AfterConstruction.
 * ShowModal and Close share m_modalResult and the fsModal flag in m_formState: Close on a modal
 * form only sets a result, and the loop in ShowModal runs CloseModal and then hides the form.
 * Wherever user handlers run, an alive token is checked afterwards, because a handler may free the
 * form.
 */
#include "platform/vcl/Form.h"

#include "platform/comctl/MdiClient.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/ComponentReference.h"
#include "platform/vcl/FormResource.h"
#include "platform/vcl/MdiWindowMenu.h"
#include "platform/vcl/Menus.h"
#include "platform/vcl/Picture.h"
#include "platform/vcl/Screen.h"
#include "platform/vcl/SmallIcon.h"
#include "platform/win/Windows.h"

#include <algorithm>

namespace zp {

// Starts with the component itself and returns the table of the first TCustomForm met while
// walking up the owners, so a form owned by another form answers with its own table.
THandlerTable* HandlerTableOf(TComponent* component)
{
    for (TComponent* c = component; c; c = c->Owner())
        if (auto* form = dynamic_cast<TCustomForm*>(c))
            return &form->Handlers();
    return nullptr;
}

// The last argument of each entry is the value registered as that property's default.
void TCustomForm::DefineClassProperties(TPropertyTable<TCustomForm>& p)
{
    p.Color("Color", &TControl::Color, &TControl::SetColor, clBtnFace);
    p.Boolean("ParentFont", &TControl::ParentFont, &TControl::SetParentFont, false);
    // Visible goes through TCustomForm::SetVisible, so while loading or reading the value is only
    // stored and the form is shown later by AfterConstruction.
    p.Boolean("Visible", &TControl::Visible, &TCustomForm::SetVisible, false);
    // A form stores its client size; the window size follows from it and the frame.
    p.Integer(
        "Width", [](const TCustomForm& f) { return f.ComponentState().Contains(csWriting) ? 0 : f.Width(); },
        &TControl::SetWidth, 0);
    // While csWriting is set the getter reports 0, the same value registered as the default; the
    // size is also carried by ClientHeight and ClientWidth below, which are marked NoDefault.
    p.Integer(
        "Height",
        [](const TCustomForm& f) { return f.ComponentState().Contains(csWriting) ? 0 : f.Height(); },
        &TControl::SetHeight, 0);
    p.Reference<TWinControl>("ActiveControl", &TCustomForm::ActiveControl, &TCustomForm::SetActiveControl);
    p.Boolean("AutoScroll", &TCustomForm::AutoScroll, &TCustomForm::SetAutoScroll, false);
    p.Boolean("AutoSize", &TCustomForm::AutoSize, &TCustomForm::SetAutoSize, false);
    p.Set("BorderIcons", {"biSystemMenu", "biMinimize", "biMaximize", "biHelp"}, &TCustomForm::BorderIcons,
        &TCustomForm::SetBorderIcons, TBorderIcons {biSystemMenu, biMinimize, biMaximize});
    p.Enumeration("BorderStyle",
        {"bsNone", "bsSingle", "bsSizeable", "bsDialog", "bsToolWindow", "bsSizeToolWin"},
        &TCustomForm::BorderStyle, &TCustomForm::SetBorderStyle, bsSizeable);
    p.String("Caption", &TControl::Caption, &TControl::SetCaption);
    p.Integer("ClientHeight", &TControl::ClientHeight, &TControl::SetClientHeight, 0).NoDefault();
    p.Integer("ClientWidth", &TControl::ClientWidth, &TControl::SetClientWidth, 0).NoDefault();
    p.Enumeration("FormStyle", {"fsNormal", "fsMDIChild", "fsMDIForm", "fsStayOnTop"},
        &TCustomForm::FormStyle, &TCustomForm::SetFormStyle, fsNormal);
    p.Boolean("KeyPreview", &TCustomForm::KeyPreview, &TCustomForm::SetKeyPreview, false);
    p.Reference<TMainMenu>("Menu", &TCustomForm::Menu, &TCustomForm::SetMenu);
    p.Enumeration("Position",
        {"poDesigned", "poDefault", "poDefaultPosOnly", "poDefaultSizeOnly", "poScreenCenter",
            "poDesktopCenter", "poMainFormCenter", "poOwnerFormCenter"},
        &TCustomForm::Position, &TCustomForm::SetPosition, poDesigned);
    p.Enumeration("TileMode", {"tbHorizontal", "tbVertical"}, &TCustomForm::TileMode,
        &TCustomForm::SetTileMode, tbHorizontal);
    p.Reference<TMenuItem>("WindowMenu", &TCustomForm::WindowMenu, &TCustomForm::SetWindowMenu);
    p.Enumeration("WindowState", {"wsNormal", "wsMinimized", "wsMaximized"}, &TCustomForm::WindowState,
        &TCustomForm::SetWindowState, wsNormal);
    ZP_EVENT_PROPERTY(p, TCustomForm, "OnActivate");
    ZP_EVENT_PROPERTY(p, TCustomForm, "OnClose");
    ZP_EVENT_PROPERTY(p, TCustomForm, "OnCloseQuery");
    ZP_EVENT_PROPERTY(p, TCustomForm, "OnCreate");
    ZP_EVENT_PROPERTY(p, TCustomForm, "OnDeactivate");
    ZP_EVENT_PROPERTY(p, TCustomForm, "OnDestroy");
    ZP_EVENT_PROPERTY(p, TCustomForm, "OnHide");
    ZP_EVENT_PROPERTY(p, TCustomForm, "OnPaint");
    ZP_EVENT_PROPERTY(p, TCustomForm, "OnShortCut");
    ZP_EVENT_PROPERTY(p, TCustomForm, "OnShow");
}

TCustomForm::TCustomForm(TComponent* owner)
    : TWinControl(owner)
    , m_canvas(std::make_unique<TControlCanvas>(this))
    , m_icon(std::make_unique<TBitmap>())
{
    // The frame and the task bar draw the icon: they hear of each change of its pixels.
    m_icon->OnChange = [this](TObject*) { Perform(CM_ICONCHANGED); };
    // The form starts hidden with a stored 320x240 bounds; nothing here creates a window.
    StoreVisible(false);
    SetParentFont(false);
    SetColor(clBtnFace);
    StoreBounds(0, 0, 320, 240);
    // Screen's form list is what ShowModal walks to disable the other windows; the destructor
    // removes the form again.
    Screen->AddForm(this);
}

TCustomForm::~TCustomForm()
{
    // OnDestroy fires only when AfterConstruction has run (m_created), so a form that failed
    // before that point never reports a destroy without a create.
    Destroying();
    if (m_created && OnDestroy)
        OnDestroy(this);
    Screen->RemoveForm(this);
    // Clears Application's main-form pointer, so that pointer never refers to a destroyed form.
    if (Application->m_mainForm == this)
        Application->m_mainForm = nullptr;
    if (HandleAllocated())
        DestroyHandle();
    // Owned components go while the form is still whole: they may reach back into it.
    DestroyComponents();
    m_mdiWindowMenu.reset();
}

void TCustomForm::ReadResource(std::string_view text, std::string_view resourceName)
{
    ReadComponentResource(*this, text, resourceName);
}

// Runs once, guarded by m_created. OnCreate may free the form, so the alive token is checked
// before the form touches itself again.
void TCustomForm::AfterConstruction()
{
    if (m_created)
        return;
    m_created = true;
    auto alive = AliveToken();
    if (OnCreate)
        OnCreate(this);
    if (*alive && m_formStyle == fsMDIChild && !Visible())
        TControl::SetVisible(true); // an MDI child is shown as it is made
    if (*alive && Visible())
        UpdateShowing();
}

void TCustomForm::GetChildren(const std::function<void(TComponent*)>& proc, TComponent* root)
{
    // Only for the form as root, owned components with no parent (such as a menu) are reported
    // first; the parented controls follow from TWinControl.
    if (root == this)
        for (int i = 0; i < ComponentCount(); ++i)
            if (!Components(i)->HasParent())
                proc(Components(i));
    TWinControl::GetChildren(proc, root);
}

void TCustomForm::Loaded()
{
    // The bar is added only when no window exists yet, and never for an MDI child, whose menu is
    // not attached to its own window. For example, Height 240 and a bar of 20 give 260.
    TWinControl::Loaded();
    // A resource gives the client size; the bar of its menu comes on top of it.
    if (m_menu && m_formStyle != fsMDIChild && !HandleAllocated()) {
        DWORD style, exStyle;
        FrameStyles(style, exStyle);
        const PlainFrame f = ComputePlainFrame(style, exStyle, {Width(), Height()}, false, false);
        // The bar wraps at the width inside the frame: the form's width minus a border on each
        // side.
        const int32_t bar = CalcMenuBarHeight(m_menu->Handle(), Width() - 2 * f.border);
        SetBounds(Left(), Top(), Width(), Height() + bar);
    }
    // Each named event is bound to the handler of that name in the handler table found from this
    // form; names with no matching handler leave the event unassigned.
    EventNames().Bind(this, "OnActivate", OnActivate);
    EventNames().Bind(this, "OnClose", OnClose);
    EventNames().Bind(this, "OnCloseQuery", OnCloseQuery);
    EventNames().Bind(this, "OnCreate", OnCreate);
    EventNames().Bind(this, "OnDeactivate", OnDeactivate);
    EventNames().Bind(this, "OnDestroy", OnDestroy);
    EventNames().Bind(this, "OnHide", OnHide);
    EventNames().Bind(this, "OnPaint", OnPaint);
    EventNames().Bind(this, "OnShortCut", OnShortCut);
    EventNames().Bind(this, "OnShow", OnShow);
}

// --- frame --------------------------------------------------------------------------------------

void TCustomForm::FrameStyles(DWORD& style, DWORD& exStyle) const
{
    style = WS_CLIPCHILDREN | WS_CLIPSIBLINGS;
    exStyle = 0;
    // Dialog and tool-window frames never get minimize or maximize boxes, even when BorderIcons
    // asks for them.
    bool minMax = true;
    switch (m_borderStyle) {
    case bsNone:
        style |= WS_POPUP;
        break;
    case bsSingle:
        style |= WS_CAPTION;
        break;
    case bsSizeable:
        style |= WS_CAPTION | WS_THICKFRAME;
        break;
    case bsDialog:
        style |= WS_POPUP | WS_CAPTION;
        exStyle |= WS_EX_DLGMODALFRAME | WS_EX_WINDOWEDGE;
        minMax = false;
        break;
    case bsToolWindow:
        style |= WS_CAPTION;
        exStyle |= WS_EX_TOOLWINDOW;
        minMax = false;
        break;
    case bsSizeToolWin:
        style |= WS_CAPTION | WS_THICKFRAME;
        exStyle |= WS_EX_TOOLWINDOW;
        minMax = false;
        break;
    }
    // The system menu and its boxes need a full caption; bsNone yields only WS_POPUP and so gets
    // no icons. For example, bsDialog with biHelp gives WS_SYSMENU and WS_EX_CONTEXTHELP but no
    // minimize or maximize box.
    if ((style & WS_CAPTION) == WS_CAPTION && m_borderIcons.Contains(biSystemMenu)) {
        style |= WS_SYSMENU;
        if (minMax && m_borderIcons.Contains(biMinimize))
            style |= WS_MINIMIZEBOX;
        if (minMax && m_borderIcons.Contains(biMaximize))
            style |= WS_MAXIMIZEBOX;
        if (m_borderIcons.Contains(biHelp))
            exStyle |= WS_EX_CONTEXTHELP;
    }
    if (m_formStyle == fsStayOnTop)
        exStyle |= WS_EX_TOPMOST;
    if (!Enabled())
        style |= WS_DISABLED;
    // A form placed on another control is a child window of it, with its own frame; so is an
    // MDI child in its main form's client.
    if (Parent() || m_formStyle == fsMDIChild)
        style = (style & ~DWORD(WS_POPUP)) | WS_CHILD;
    // WS_EX_MDICHILD is set only for an MDI child that has no parent control; a parented form is a
    // plain child window.
    if (m_formStyle == fsMDIChild && !Parent())
        exStyle |= WS_EX_MDICHILD;
}

void TCustomForm::CreateParams(TCreateParams& params)
{
    // The owner window is chosen in order: the parent control; for an MDI child, the client of the
    // MDI main form (none when this form is that main form); otherwise ParentWindow, and failing
    // that the main form's window if it exists.
    TWinControl::CreateParams(params);
    FrameStyles(params.style, params.exStyle);
    if (Parent()) {
        params.wndParent = Parent()->Handle();
        return;
    }
    if (m_formStyle == fsMDIChild) {
        TCustomForm* mdiMain = MdiMainForm();
        params.wndParent = mdiMain && mdiMain != this ? mdiMain->ClientHandle() : nullptr;
        return;
    }
    params.wndParent = ParentWindow();
    TCustomForm* main = Application->MainForm();
    if (!params.wndParent && main && main != this && main->HandleAllocated())
        params.wndParent = main->Handle(); // secondary forms stay above the main form
}

// Re-derives the frame of an existing window. Nothing happens while loading, so the settings made
// during a read are applied once the window is made.
void TCustomForm::ApplyStyles()
{
    if (!HandleAllocated() || ComponentState().Contains(csLoading))
        return;
    HWND h = Handle();
    DWORD style, exStyle;
    FrameStyles(style, exStyle);
    // The window's own visible, minimized, maximized and disabled bits are kept, so the current
    // WS_DISABLED wins over the one FrameStyles derives from Enabled.
    const DWORD keep = WS_VISIBLE | WS_MINIMIZE | WS_MAXIMIZE | WS_DISABLED;
    const DWORD oldStyle = DWORD(GetWindowLong(h, GWL_STYLE));
    const DWORD oldEx = DWORD(GetWindowLong(h, GWL_EXSTYLE));
    const DWORD newStyle = (style & ~keep) | (oldStyle & keep);
    const DWORD exKeep = WS_EX_LAYERED | WS_EX_TRANSPARENT; // set by others on the window
    const DWORD newEx = (exStyle & ~exKeep) | (oldEx & exKeep);
    // Each style word is written only when it changes, but SetWindowPos always runs:
    // SWP_FRAMECHANGED makes the frame recalculate, and the z-order argument applies or drops
    // topmost.
    if (newStyle != oldStyle)
        SetWindowLong(h, GWL_STYLE, LONG_PTR(newStyle));
    if (newEx != oldEx)
        SetWindowLong(h, GWL_EXSTYLE, LONG_PTR(newEx));
    HWND order = (newEx & WS_EX_TOPMOST) ? HWND_TOPMOST : HWND_NOTOPMOST;
    SetWindowPos(h, order, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_FRAMECHANGED);
}

void TCustomForm::SetBorderStyle(TFormBorderStyle style)
{
    if (style == m_borderStyle)
        return;
    m_borderStyle = style;
    ApplyStyles();
}

void TCustomForm::SetBorderIcons(TBorderIcons icons)
{
    if (icons == m_borderIcons)
        return;
    m_borderIcons = icons;
    ApplyStyles();
}

void TCustomForm::SetFormStyle(TFormStyle style)
{
    if (style == m_formStyle)
        return;
    // An MDI main form holds a client window and an MDI child is made by one: a form whose window
    // exists becomes either (or stops being one) by making its window again. The children of an
    // MDI main form live in its client, so it cannot stop being one while it has any.
    const bool kindChanges
        = m_formStyle == fsMDIForm || m_formStyle == fsMDIChild || style == fsMDIForm || style == fsMDIChild;
    // The check runs before m_formStyle is assigned, so a refused change leaves the form as it
    // was.
    if (kindChanges && m_formStyle == fsMDIForm && MDIChildCount() > 0)
        throw EInvalidOperation("An MDI main form with children cannot change its style");
    m_formStyle = style;
    // For example, fsNormal to fsStayOnTop only restyles through ApplyStyles, while fsNormal to
    // fsMDIChild with a window makes the window again.
    if (kindChanges && HandleAllocated())
        RecreateWnd();
    else
        ApplyStyles();
}

TRect TCustomForm::ClientRect() const
{
    // Without a window, the client rectangle is computed from the frame that FrameStyles would
    // give at the current Width and Height. Each side is clamped at 0 when the frame is larger
    // than the form.
    if (HandleAllocated())
        return TWinControl::ClientRect();
    DWORD style, exStyle;
    FrameStyles(style, exStyle);
    PlainFrame f = ComputePlainFrame(style, exStyle, {Width(), Height()}, false, false);
    return {0, 0, std::max(0, f.client.Width()), std::max(0, f.client.Height())};
}

TPoint TCustomForm::ClientOrigin() const
{
    if (HandleAllocated())
        return TWinControl::ClientOrigin();
    DWORD style, exStyle;
    FrameStyles(style, exStyle);
    PlainFrame f = ComputePlainFrame(style, exStyle, {Width(), Height()}, false, false);
    // Without a window, the client's top-left is the form's Left and Top plus the frame's offset
    // to the client area.
    return TPoint(Left(), Top()) + f.client.TopLeft();
}

void TCustomForm::SetWindowState(TWindowState state)
{
    if (state == m_windowState)
        return;
    m_windowState = state;
    // The state is always stored, but applied at once only to a visible window outside loading;
    // otherwise UpdateShowing uses it when it first shows the form.
    if (!ComponentState().Contains(csLoading) && HandleAllocated() && IsWindowVisible(Handle()))
        ShowWindow(Handle(),
            state == wsMaximized       ? SW_MAXIMIZE
                : state == wsMinimized ? SW_MINIMIZE
                                       : SW_RESTORE);
}

// --- showing ------------------------------------------------------------------------------------

void TCustomForm::SetVisible(bool visible)
{
    if (ComponentState().Contains(csLoading) || ComponentState().Contains(csReading)) {
        StoreVisible(visible);
        return;
    }
    // A form already shown modally ignores further show requests.
    if (visible && m_formState.Contains(fsModal) && Visible())
        return;
    if (visible != Visible())
        TControl::SetVisible(visible);
    // UpdateShowing runs even when Visible did not change, so showing a visible form again brings
    // it to the top.
    UpdateShowing();
}

void TCustomForm::UpdateShowing()
{
    if (Visible()) {
        HWND h = Handle();
        const bool wasShown = IsWindowVisible(h);
        // The Position setting is applied only on the first show, so later moves by the user are
        // kept on re-showing.
        if (!m_positioned) {
            m_positioned = true;
            ApplyPosition();
        }
        // OnShow fires only when the window goes from hidden to shown. The handler may free or
        // hide the form, and then nothing more is done.
        if (!wasShown) {
            auto alive = AliveToken();
            DoShow();
            if (!*alive || !Visible())
                return;
        }
        int cmd = SW_SHOW;
        if (m_windowState == wsMaximized)
            cmd = SW_SHOWMAXIMIZED;
        else if (m_windowState == wsMinimized)
            cmd = SW_SHOWMINIMIZED;
        ShowWindow(h, cmd);
        // A form shown maximized, shown minimized or disabled is not brought to the top.
        if (cmd == SW_SHOW && Enabled())
            BringWindowToTop(h);
        // Asking the MDI client to activate the child makes it the active child at the moment it
        // appears.
        if (m_formStyle == fsMDIChild && cmd != SW_SHOWMINIMIZED && IsWindow(h))
            if (HWND client = GetParent(h))
                SendMessage(client, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(h));
    } else if (HandleAllocated() && IsWindowVisible(Handle())) {
        auto alive = AliveToken();
        // OnHide runs before the window is hidden; the handle is checked again because the handler
        // may have destroyed it.
        DoHide();
        if (*alive && HandleAllocated())
            ShowWindow(Handle(), SW_HIDE);
    }
}

// Centres the form in the chosen area without changing its size; poDesigned and the default
// positions leave the bounds as they are. For example, a 1920x1080 screen and a 320x240 form give
// Left (1920-320)/2 = 800 and Top (1080-240)/2 = 420.
void TCustomForm::ApplyPosition()
{
    TRect area;
    switch (m_position) {
    case poScreenCenter:
        area = TRect(0, 0, Screen->Width(), Screen->Height());
        break;
    case poDesktopCenter:
        area = Screen->DesktopRect();
        break;
    case poMainFormCenter:
    case poOwnerFormCenter: {
        // poOwnerFormCenter uses the owner only when it is a form and falls back to the main form;
        // with no usable centre form, the screen is used.
        TCustomForm* centre = m_position == poOwnerFormCenter ? dynamic_cast<TCustomForm*>(Owner()) : nullptr;
        if (!centre)
            centre = Application->MainForm();
        if (!centre || centre == this)
            area = TRect(0, 0, Screen->Width(), Screen->Height());
        else
            area = centre->BoundsRect();
        break;
    }
    default:
        return;
    }
    SetBounds(area.left + (area.Width() - Width()) / 2, area.top + (area.Height() - Height()) / 2, Width(),
        Height());
}

void TCustomForm::DoShow()
{
    if (OnShow)
        OnShow(this);
}

void TCustomForm::DoHide()
{
    if (OnHide)
        OnHide(this);
}

bool TCustomForm::Active() const
{
    // const_cast is needed only because Handle() is not const; the check is false when no window
    // exists.
    return HandleAllocated() && GetActiveWindow() == const_cast<TCustomForm*>(this)->Handle();
}

// --- modal showing and closing ------------------------------------------------------------------

TModalResult TCustomForm::ShowModal()
{
    // A modal form must start hidden and enabled, must not already be modal, and must not be an
    // MDI child.
    if (Visible() || !Enabled() || m_formState.Contains(fsModal) || m_formStyle == fsMDIChild)
        throw EInvalidOperation("Cannot make a visible window modal");
    if (HWND capture = GetCapture())
        SendMessage(capture, WM_CANCELMODE);
    ReleaseCapture();
    // fsModal is set before Show, so Close only records mrCancel from then on, and SetVisible
    // accepts the first show because the form is not yet visible.
    m_formState.Include(fsModal);
    const HWND activeBefore = GetActiveWindow();
    // Every other window of the program waits for this one.
    std::vector<HWND> disabled;
    // Only forms that were visible and enabled are disabled, and only those are enabled again, so
    // a form that was disabled beforehand stays disabled.
    for (int i = 0; i < Screen->FormCount(); ++i) {
        TCustomForm* f = Screen->Forms(i);
        if (f != this && f->HandleAllocated()) {
            HWND h = f->Handle();
            if (IsWindowVisible(h) && IsWindowEnabled(h)) {
                EnableWindow(h, false);
                disabled.push_back(h);
            }
        }
    }
    auto reenable = [&] {
        // IsWindow skips windows destroyed while the dialog ran.
        for (HWND h : disabled)
            if (IsWindow(h))
                EnableWindow(h, true);
    };
    auto alive = AliveToken();
    TModalResult result = mrNone;
    try {
        m_modalResult = mrNone;
        Show();
        // Each pass handles one message. A result other than mrNone runs CloseModal, which may
        // reset it to mrNone (the close was refused), and then the loop goes on. Application
        // termination forces mrCancel.
        while (*alive) {
            Application->HandleMessage();
            if (!*alive)
                break;
            if (Application->Terminated())
                m_modalResult = mrCancel;
            else if (m_modalResult != mrNone)
                CloseModal();
            if (m_modalResult != mrNone)
                break;
        }
        // If the form was freed inside the loop, the result stays mrNone and the form is neither
        // hidden nor touched again.
        if (*alive) {
            result = m_modalResult;
            Hide();
        }
    } catch (...) {
        // On an exception the other forms are enabled again and the modal flag is cleared before
        // rethrowing, so the program is not left blocked.
        reenable();
        if (*alive)
            m_formState.Exclude(fsModal);
        throw;
    }
    reenable();
    // The window that was active before the dialog is reactivated after the others are enabled
    // again.
    if (activeBefore && IsWindow(activeBefore))
        SetActiveWindow(activeBefore);
    if (*alive)
        m_formState.Exclude(fsModal);
    return result;
}

void TCustomForm::CloseModal()
{
    TCloseAction action = caNone;
    auto alive = AliveToken();
    // A refused CloseQuery leaves caNone, which clears m_modalResult so the modal loop keeps
    // running. caHide and caMinimize end the loop, and ShowModal then hides the form; caFree also
    // releases it.
    if (CloseQuery()) {
        action = caHide;
        DoClose(action);
    }
    if (!*alive)
        return;
    switch (action) {
    case caNone:
        m_modalResult = mrNone;
        break;
    case caFree:
        Release();
        break;
    default:
        break;
    }
}

bool TCustomForm::CloseQuery()
{
    // With no OnCloseQuery handler, closing is always allowed.
    bool canClose = true;
    if (OnCloseQuery)
        OnCloseQuery(this, canClose);
    return canClose;
}

void TCustomForm::DoClose(TCloseAction& action)
{
    if (OnClose)
        OnClose(this, action);
}

void TCustomForm::Close()
{
    // A modal form only records mrCancel; the modal loop then runs the close query and OnClose
    // through CloseModal.
    if (m_formState.Contains(fsModal)) {
        m_modalResult = mrCancel;
        return;
    }
    auto alive = AliveToken();
    if (!CloseQuery() || !*alive)
        return;
    // The default action is caMinimize for an MDI child and caHide otherwise; OnClose may change
    // it. Closing the main form ends the application whatever action other than caNone is chosen.
    TCloseAction action = m_formStyle == fsMDIChild ? caMinimize : caHide;
    DoClose(action);
    if (!*alive || action == caNone)
        return;
    if (Application->MainForm() == this)
        Application->Terminate();
    else if (action == caHide)
        Hide();
    else if (action == caMinimize)
        SetWindowState(wsMinimized);
    else
        Release();
}

void TCustomForm::Release()
{
    // The window disappears at once, and freeing is left to FreeDeferred, so Release can be called
    // from the form's own handlers.
    if (HandleAllocated() && IsWindowVisible(Handle()))
        ShowWindow(Handle(), SW_HIDE);
    FreeDeferred(this);
}

// --- focus --------------------------------------------------------------------------------------

bool TCustomForm::CanFocus() const { return Visible() && Enabled(); }

void TCustomForm::SetFocus()
{
    // A hidden or disabled form throws instead of failing quietly.
    if (!CanFocus())
        throw EInvalidOperation("Cannot focus a disabled or invisible window");
    if (HWND h = Handle()) {
        SetActiveWindow(h);
        if (m_activeControl && m_activeControl->CanFocus())
            zp::SetFocus(m_activeControl->Handle());
    }
}

void TCustomForm::SetActiveControl(TWinControl* control)
{
    if (control == m_activeControl)
        return;
    // A control outside this form, or the form itself, is ignored without an error. While loading,
    // the focus check is skipped, since the controls may not yet be showing.
    if (control && (control == this || !ContainsControl(control)))
        return;
    const bool loading = ComponentState().Contains(csLoading);
    if (control && !loading && !control->CanFocus())
        throw EInvalidOperation("Cannot focus a disabled or invisible window");
    SetReference(this, m_activeControl, control);
    // Focus moves only when this form is the active window; otherwise the WM_ACTIVATE handling
    // gives it to the control later.
    if (!loading && control && Active())
        zp::SetFocus(control->Handle());
}

void TCustomForm::FocusControl(TWinControl* control)
{
    // Unlike SetActiveControl, a control that cannot take focus is ignored rather than reported.
    if (!control || !control->CanFocus())
        return;
    SetActiveControl(control);
    // A visible, enabled form that is not active is activated first, so the focus call below can
    // take effect.
    if (HandleAllocated() && IsWindowVisible(Handle()) && !Active() && Enabled())
        SetActiveWindow(Handle());
    if (Active() && !control->Focused())
        zp::SetFocus(control->Handle());
}

void TCustomForm::SetFocusedControl(TWinControl* control)
{
    if (control != m_activeControl) {
        SetReference(this, m_activeControl, control);
    }
    // Screen learns of the new active form and control, and every child hears of the change
    // through CM_FOCUSCHANGED with the control in LParam.
    Screen->FormActivated(this);
    Screen->SetActiveControl(control);
    TMessage note {CM_FOCUSCHANGED, 0, reinterpret_cast<LPARAM>(control), 0};
    Broadcast(note);
}

bool TCustomForm::IsShortCut(TWMKey& message)
{
    // Only key-down messages can be shortcuts. They are tried in order: OnShortCut, the form's own
    // menu, and for an MDI child the MDI system keys and then the main form.
    if (message.Msg != WM_KEYDOWN && message.Msg != WM_SYSKEYDOWN)
        return false;
    bool handled = false;
    if (OnShortCut)
        OnShortCut(message, handled);
    if (!handled && m_menu)
        handled = m_menu->IsShortCut(message);
    // A key in an MDI child: the child shortcuts (Ctrl+F4, Ctrl+F6), then the main form's menu.
    if (!handled && m_formStyle == fsMDIChild && HandleAllocated())
        if (TCustomForm* main = MdiMainForm(); main && main != this) {
            handled = TranslateMDISysAccel(
                main->ClientHandle(), MSG {Handle(), message.Msg, message.CharCode, message.KeyData, 0, {}});
            if (!handled)
                handled = main->IsShortCut(message);
        }
    return handled;
}

void TCustomForm::SetMenu(TMainMenu* menu)
{
    if (menu == m_menu)
        return;
    if (m_menu) {
        m_menu->RemoveFreeNotification(this);
        // The old menu is detached only if it is still attached to this window.
        if (HandleAllocated() && m_menu->WindowHandle() == Handle())
            m_menu->SetWindowHandle(nullptr);
    }
    m_menu = menu;
    if (menu) {
        menu->FreeNotification(this);
        // An MDI child's menu is never attached to its own window.
        if (HandleAllocated() && m_formStyle != fsMDIChild)
            menu->SetWindowHandle(Handle());
    }
    if (m_mdiWindowMenu)
        m_mdiWindowMenu->Rebuild();
}

void TCustomForm::Notification(TComponent* component, TOperation operation)
{
    TWinControl::Notification(component, operation);
    if (operation != opRemove)
        return;
    // Removal clears the form's references to the active control, the menu and the window menu, so
    // a freed component is not touched later.
    if (component == m_activeControl)
        m_activeControl = nullptr;
    if (component == m_menu)
        m_menu = nullptr;
    if (component == m_windowMenu)
        m_windowMenu = nullptr;
    if (m_mdiWindowMenu)
        m_mdiWindowMenu->Forget(component);
}

void TCustomForm::Activate()
{
    if (OnActivate)
        OnActivate(this);
}

void TCustomForm::Deactivate()
{
    if (OnDeactivate)
        OnDeactivate(this);
}

// --- painting and messages ----------------------------------------------------------------------

void TCustomForm::PaintWindow(HDC dc)
{
    // The canvas holds the paint DC only for the duration of Paint and is reset to nullptr
    // afterwards, so it never keeps a DC that the paint cycle releases.
    m_canvas->Lock();
    m_canvas->SetHandle(dc);
    Paint();
    m_canvas->SetHandle(nullptr);
    m_canvas->Unlock();
}

void TCustomForm::Paint()
{
    if (OnPaint)
        OnPaint(this);
}

void TCustomForm::WndProc(TMessage& m)
{
    switch (m.Msg) {
    case WM_CLOSE:
        // WM_CLOSE goes through Close and its close query instead of the default handling.
        Close();
        m.Result = 0;
        return;
    case CM_RELEASE:
        // The form is handed to FreeDeferred, and the procedure returns without using the form
        // further.
        FreeDeferred(this);
        return;
    case CM_ICONCHANGED:
        // The icons are sent to the window, and the message still goes on to TWinControl.
        SendWindowIcons(*this);
        break;
    case WM_COMMAND:
        // A menu item chosen on the bar (an accelerator's notification code is 1).
        if (m.LParam == 0 && HIWORD(m.WParam) <= 1 && m_menu && m_menu->DispatchCommand(LOWORD(m.WParam))) {
            m.Result = 0;
            return;
        }
        break;
    case WM_ACTIVATE: {
        // Default processing runs first. On activation the focus goes to the active control or,
        // failing that, to the first control found by FindNextControl; Activate runs only if the
        // form survived the focus change.
        DefaultHandler(m);
        auto alive = AliveToken();
        if (LOWORD(m.WParam) != WA_INACTIVE) {
            m_formState.Include(fsActivated);
            Screen->FormActivated(this);
            TWinControl* target = m_activeControl;
            if (!target || !target->CanFocus())
                target = FindNextControl(nullptr, true, true, false);
            if (target && target->CanFocus())
                zp::SetFocus(target->Handle());
            if (*alive)
                Activate();
        } else
            Deactivate();
        return;
    }
    case WM_MDIACTIVATE: {
        DefaultHandler(m);
        const HWND self = Handle();
        // LParam is the child gaining activation and WParam the one losing it. The main form is
        // told of no active child only when no other child gains activation.
        const HWND gaining = reinterpret_cast<HWND>(m.LParam);
        TCustomForm* main = MdiMainForm();
        auto alive = AliveToken();
        if (gaining == self) {
            if (main)
                main->MdiChildActivated(self);
            Screen->FormActivated(this);
            // The focus goes to the child's active control, as to a form's on activation.
            TWinControl* target = m_activeControl;
            if (!target || !target->CanFocus())
                target = FindNextControl(nullptr, true, true, false);
            // The focus moves only while the MDI main form is the active window.
            if (target && target->CanFocus() && main && main->Active())
                zp::SetFocus(target->Handle());
            if (*alive)
                Activate();
        } else if (reinterpret_cast<HWND>(m.WParam) == self) {
            if (main && !gaining)
                main->MdiChildActivated(nullptr);
            Deactivate();
        }
        return;
    }
    case WM_SIZE: {
        const bool visible = HandleAllocated() && IsWindowVisible(Handle());
        if (visible) {
            // While the window is visible, m_windowState follows minimizing, maximizing and
            // restoring done by the user. The main form also reports to Application whether it was
            // minimized.
            if (m.WParam == SIZE_MINIMIZED)
                m_windowState = wsMinimized;
            else if (m.WParam == SIZE_MAXIMIZED)
                m_windowState = wsMaximized;
            else if (m.WParam == SIZE_RESTORED)
                m_windowState = wsNormal;
            if (Application->MainForm() == this)
                Application->MainFormStateChanged(m.WParam == SIZE_MINIMIZED);
        }
        break;
    }
    case CM_DIALOGKEY: {
        const WORD key = WORD(m.WParam);
        // Plain Tab moves the focus through the tab order, backwards when Shift is down
        // (GetKeyState is negative for a key held down), and always consumes the key.
        if (key == VK_TAB && GetKeyState(VK_CONTROL) >= 0) {
            SelectNext(m_activeControl, GetKeyState(VK_SHIFT) >= 0, true);
            m.Result = 1;
            return;
        }
        // Ctrl+Tab (plain Tab was taken above) goes to the controls too: a page control turns pages.
        if (key == VK_RETURN || key == VK_ESCAPE || key == VK_EXECUTE || key == VK_CANCEL || key == VK_TAB) {
            // The answer of the broadcast becomes this message's Result, so the form reports 1
            // only when a child consumed the key.
            TMessage b {CM_DIALOGKEY, m.WParam, m.LParam, 0};
            Broadcast(b);
            m.Result = b.Result;
            return;
        }
        break;
    }
    case CM_DIALOGCHAR: {
        // An accelerator goes to the controls in z-order until one takes it.
        TMessage b {CM_DIALOGCHAR, m.WParam, m.LParam, 0};
        Broadcast(b);
        m.Result = b.Result;
        return;
    }
    default:
        break;
    }
    TWinControl::WndProc(m);
}

} // namespace zp
