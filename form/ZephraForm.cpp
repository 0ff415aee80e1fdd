// TzpZephraForm: attaching to the form, the published properties, applying a skin, the saved
// bounds around a skin change and the relay of skin changes to the form's controls.
//
//   1. Attach and detach
//   2. Properties
//   3. ApplySkin, ApplySkinnableForm, saved bounds
//   4. Relay of skin changes
//   5. FindSkinFormComponent

#include "form/ZephraForm.h"

#include "form/mdi/MdiFrame.h"

#include "form/ClientInActiveCover.h"
#include "form/FormSeams.h"
#include "form/SkinComponent.h"
#include "form/caption/CaptionObjects.h"
#include "form/caption/QuickButtons.h"
#include "form/layered/LayeredBorder.h"
#include "form/menubar/SkinMainMenuBar.h"
#include "graphics/LayerWindow.h"
#include "platform/vcl/ComponentReference.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/GraphicsObjects.h"
#include "platform/vcl/ImgList.h"
#include "platform/vcl/Menus.h"
#include "platform/vcl/Picture.h"
#include "platform/vcl/Properties.h"
#include "platform/vcl/Timer.h"
#include "platform/win/Windows.h"
#include "skin/zpSkinData.h"

#include <utility>

namespace zp {

// ---- 1. Attach and detach ----------------------------------------------------------------------

namespace {

// Builds a bold Tahoma font of height 13 in the given color. The constructor makes two of them:
// clBtnText for the active caption and clBtnShadow for the inactive one. The caller owns the
// result.
std::unique_ptr<TFont> MakeCaptionFont(TColor color)
{
    auto font = std::make_unique<TFont>();
    font->SetName("Tahoma");
    font->SetHeight(13);
    font->SetStyle({fsBold});
    font->SetColor(color);
    return font;
}

// The timer belongs to owner and is freed with it. It starts disabled, so nothing ticks until
// other code enables it. The tick callback is moved into the handler, and the sender argument is
// dropped.
TTimer* MakeTimer(TComponent* owner, UINT interval, std::function<void()> tick)
{
    auto* timer = new TTimer(owner);
    timer->SetInterval(interval);
    timer->SetEnabled(false);
    timer->OnTimer = [tick = std::move(tick)](TObject*) { tick(); };
    return timer;
}

} // namespace

// Order matters here. The owned fonts, buttons and timers exist before the window procedure is
// taken over and the window is recreated, so the first messages through WindowProcHook find them
// in place.
TzpZephraForm::TzpZephraForm(TComponent* owner)
    : TComponent(owner)
{
    // A null owner, or an owner that is not a form, gives null here and leads to the throw below.
    m_form = dynamic_cast<TCustomForm*>(owner);
    if (!m_form)
        throw EInvalidCast("TzpZephraForm: the owner must be a form");

    m_defCaptionFont = MakeCaptionFont(clBtnText);
    m_defInActiveCaptionFont = MakeCaptionFont(clBtnShadow);
    m_logoBitMap = std::make_unique<TBitmap>();
    m_defMenuItemFont = std::make_unique<TFont>();
    m_defMenuItemFont->SetName("Tahoma");
    m_defMenuItemFont->SetHeight(13);
    m_quickButtons = std::make_unique<TzpQuickButtonItems>(this);
    // Both lambdas capture this. The timers are owned by this component, so they cannot outlive
    // it.
    MorphTimer = MakeTimer(this, 25, [this] { MorphTimerTick(); });
    AnimateTimer = MakeTimer(this, 25, [this] { AnimateTimerTick(); });

    // No native caption buttons: the skin draws its own.
    m_form->SetBorderIcons({});
    // Replaces whatever OnShortCut handler the form had with this component's HandleShortCut.
    m_form->OnShortCut = [this](TWMKey& msg, bool& handled) { HandleShortCut(msg, handled); };
    m_form->SetAutoSize(false);
    m_form->SetAutoScroll(false);

    CreateLayers();
    // The plain frame's buttons until a skin comes.
    CreatePlainButtons();

    // At design time the window procedure is left alone and m_attached stays false, so the
    // destructor has no procedure to put back.
    if (!ComponentState().Contains(csDesigning)) {
        // Kept so that CallPrevious can forward to it and the destructor can restore it.
        m_previousWindowProc = m_form->WindowProc();
        m_form->SetWindowProc([this](TMessage& m) { WindowProcHook(m); });
        m_attached = true;
        // The window is made anew through the hook, so its frame is ours from the first message.
        m_form->RecreateWnd();
    }
}

TzpZephraForm::~TzpZephraForm()
{
    // Destroying puts csDestroying into the component state. Notification tests for it, so
    // references dropped during teardown do not reapply a skin to a form that is going away.
    Destroying();
    // The popups go first: closing them still talks to the form.
    m_skinMenu.reset();
    // Returns the application's OnMessage handler if the menu mode had taken it.
    GiveBackApplicationMessages();
    // Both timers are stopped before the caption objects are freed on the next line.
    for (TTimer* timer : {MorphTimer, AnimateTimer})
        timer->SetEnabled(false);
    FreeObjects();
    m_quickButtons.reset(); // the items give back their menus' notifications
    SetQuickImageList(nullptr);
    // The MDI client's procedure, the window-menu items and the scroll bars are given back first.
    m_mdiFrame.reset();
    // Only a procedure that the constructor actually installed is given back.
    if (m_attached) {
        m_form->SetWindowProc(m_previousWindowProc);
        m_attached = false;
    }
    // Each registered free notification is removed, so components that are freed later do not call
    // back into this destroyed object.
    if (m_skinData)
        m_skinData->RemoveFreeNotification(this);
    if (m_menusSkinData)
        m_menusSkinData->RemoveFreeNotification(this);
    SetSkinHint(nullptr);
    if (m_statusBar)
        m_statusBar->RemoveFreeNotification(this);
    if (m_mdiTabsBar)
        m_mdiTabsBar->RemoveFreeNotification(this);
    DestroyLayers();
    // The window region belongs to the window: nothing to free here.
}

// Runs once streaming has finished. While loading, the setters only stored their values; now
// quick-button events are bound, the skin is applied once, and the stored window state is carried
// out if it differs from the state the frame shows.
void TzpZephraForm::Loaded()
{
    TComponent::Loaded();
    if (ComponentState().Contains(csDesigning))
        return;
    m_quickButtons->BindEvents();
    if (m_skinData)
        ApplySkin();
    if (m_windowState != m_actualWindowState)
        SetWindowState(m_windowState);
}

// Each test below is independent, so one component that fills several roles clears all of them.
// Removing the skin data reapplies the skin, which gives the plain frame, unless this component or
// its form is being destroyed. Removing the image list re-lays the quick buttons.
void TzpZephraForm::Notification(TComponent* component, TOperation operation)
{
    TComponent::Notification(component, operation);
    if (operation != opRemove)
        return;
    if (component == m_skinData) {
        m_skinData = nullptr;
        if (!ComponentState().Contains(csDestroying) && !m_form->ComponentState().Contains(csDestroying))
            ApplySkin();
    }
    if (component == m_menusSkinData)
        m_menusSkinData = nullptr;
    // The cast makes this an address comparison, so a component that is only partly destroyed can
    // still be matched.
    if (m_mainMenuBar && component == static_cast<TComponent*>(m_mainMenuBar))
        m_mainMenuBar = nullptr;
    if (SystemMenu && component == static_cast<TComponent*>(SystemMenu))
        SystemMenu = nullptr;
    if (m_skinHint && component == m_skinHint->HintComponent())
        m_skinHint = nullptr;
    if (component == m_statusBar)
        m_statusBar = nullptr;
    if (component == m_quickImageList) {
        m_quickImageList = nullptr;
        QuickButtonsChanged();
    }
    // Only its TComponent part is left by now: compared by address.
    if (m_quickButtons)
        m_quickButtons->MenuFreed(component);
    if (component == m_mdiTabsBar)
        m_mdiTabsBar = nullptr;
    if (m_mdiFrame)
        m_mdiFrame->Forget(component);
}

// Forwards a message to the procedure that was saved at attach time. When nothing was saved
// (design time), the message goes nowhere.
void TzpZephraForm::CallPrevious(TMessage& message)
{
    if (m_previousWindowProc)
        m_previousWindowProc(message);
}

// ---- 2. Properties ---------------------------------------------------------------------------

void TzpZephraForm::SetSkinHint(TzpObjectHintHost* value)
{
    // Moves the free notification from the old hint's component to the new one. Assigning the same
    // value again does nothing.
    if (m_skinHint == value)
        return;
    if (m_skinHint)
        m_skinHint->HintComponent()->RemoveFreeNotification(this);
    m_skinHint = value;
    if (m_skinHint)
        m_skinHint->HintComponent()->FreeNotification(this);
}

TComponent* TzpZephraForm::SkinHintComponent() const
{
    return m_skinHint ? m_skinHint->HintComponent() : nullptr;
}

void TzpZephraForm::SetSkinHintComponent(TComponent* value)
{
    // A component that is not a TzpObjectHintHost casts to null, which clears the hint.
    SetSkinHint(dynamic_cast<TzpObjectHintHost*>(value));
}

void TzpZephraForm::SetSkinData(TzpSkinData* value)
{
    // Only the reference change is skipped for an equal value. The Skinnable sync and ApplySkin
    // still run, so assigning the same skin again reapplies it. A null value leaves Skinnable
    // unchanged.
    if (m_skinData != value) {
        SetReference(this, m_skinData, value);
    }
    // An MDI child keeps the skinnable state of its own.
    if (value && m_form->FormStyle() != fsMDIChild)
        Skinnable = value->SkinnableForm();
    if (!IsLoadingOrDesigning())
        ApplySkin();
}

void TzpZephraForm::SetMenusSkinData(TzpSkinData* value)
{
    if (m_menusSkinData == value)
        return;
    SetReference(this, m_menusSkinData, value);
}

void TzpZephraForm::SetStatusBar(TWinControl* value)
{
    if (m_statusBar == value)
        return;
    SetReference(this, m_statusBar, value);
}

void TzpZephraForm::SetBorderIcons(TzpBorderIcons value)
{
    m_borderIcons = value;
    CaptionButtonsChanged();
}

void TzpZephraForm::SetHideCaptionButtons(bool value)
{
    m_hideCaptionButtons = value;
    CaptionButtonsChanged();
}

// During loading or design this only stores. Caption objects re-apply the icons only when a skin
// has made objects, and the native border icons are touched only for a non-skinnable form. The
// layout is then recomputed before the frame repaints.
void TzpZephraForm::CaptionButtonsChanged()
{
    if (IsLoadingOrDesigning())
        return;
    if (!ActiveObjects.empty())
        ApplyBorderIcons();
    if (!Skinnable)
        ApplyFormBorderIcons();
    UpdateLayout();
    RepaintFrame();
}

void TzpZephraForm::SetShowIcon(bool value)
{
    m_showIcon = value;
    if (!IsLoadingOrDesigning()) {
        UpdateLayout();
        RepaintFrame();
    }
}

void TzpZephraForm::SetDefCaptionFont(TFont* value)
{
    // A null font leaves the owned copy unchanged, but a repaint still follows. The repaint
    // happens only while no skin is applied.
    if (value)
        m_defCaptionFont->Assign(*value);
    if (!m_skinActive && !IsLoadingOrDesigning())
        RepaintFrame();
}

void TzpZephraForm::SetDefInActiveCaptionFont(TFont* value)
{
    if (value)
        m_defInActiveCaptionFont->Assign(*value);
    if (!m_skinActive && !IsLoadingOrDesigning())
        RepaintFrame();
}

// Changes the existing window at once. The layered extended style is set before
// SetLayeredWindowAttributes. Turning blending off only removes the style. Without a handle, or
// while loading or designing, the value is just stored.
void TzpZephraForm::SetAlphaBlend(bool value)
{
    if (value == m_alphaBlend)
        return;
    m_alphaBlend = value;
    if (IsLoadingOrDesigning() || !m_form->HandleAllocated())
        return;
    HWND h = m_form->Handle();
    const LONG_PTR ex = GetWindowLong(h, GWL_EXSTYLE);
    if (value) {
        if (!(ex & WS_EX_LAYERED))
            SetWindowLong(h, GWL_EXSTYLE, ex | WS_EX_LAYERED);
        SetLayeredWindowAttributes(h, 0, BYTE(m_alphaBlendValue), LWA_ALPHA);
    } else if (ex & WS_EX_LAYERED)
        SetWindowLong(h, GWL_EXSTYLE, ex & ~LONG_PTR(WS_EX_LAYERED));
}

void TzpZephraForm::SetAlphaBlendValue(int value)
{
    // The value is clamped to the byte range: 300 becomes 255 and -5 becomes 0. It takes effect
    // immediately only when blending is on, a handle exists and the component is not loading.
    m_alphaBlendValue = std::clamp(value, 0, 255);
    if (m_alphaBlend && m_form->HandleAllocated() && !ComponentState().Contains(csLoading))
        SetLayeredWindowAttributes(m_form->Handle(), 0, BYTE(m_alphaBlendValue), LWA_ALPHA);
}

// Registers each published property with its name, getter, setter and default. Each default given
// here equals the initializer of the matching field in the header, for example MagneticSize 5,
// DefMenuItemHeight 20 and the four-icon BorderIcons set.
void TzpZephraForm::DefineClassProperties(TPropertyTable<TzpZephraForm>& p)
{
    using T = TzpZephraForm;
    p.Reference<TzpSkinData>("SkinData", &T::SkinData, &T::SetSkinData);
    p.Reference<TzpSkinData>("MenusSkinData", &T::MenusSkinData, &T::SetMenusSkinData);
    p.Reference<TzpSkinMainMenuBar>("MainMenuBar", &T::MainMenuBar, &T::SetMainMenuBar);
    p.Reference<TComponent>("SkinHint", &T::SkinHintComponent, &T::SetSkinHintComponent);
    p.Enumeration("WindowState", {"wsNormal", "wsMinimized", "wsMaximized"}, &T::WindowState,
        &T::SetWindowState, wsNormal);
    p.Set("BorderIcons", {"biSystemMenu", "biMinimize", "biMaximize", "biRollUp", "biMinimizeToTray"},
        &T::BorderIcons, &T::SetBorderIcons,
        TzpBorderIcons {TzpBorderIcon::biSystemMenu, TzpBorderIcon::biMinimize, TzpBorderIcon::biMaximize,
            TzpBorderIcon::biRollUp});
    p.Boolean("HideCaptionButtons", &T::HideCaptionButtons, &T::SetHideCaptionButtons, false);
    p.Boolean("ShowIcon", &T::ShowIcon, &T::SetShowIcon, false);
    p.Object("DefCaptionFont", &T::DefCaptionFont);
    p.Object("DefInActiveCaptionFont", &T::DefInActiveCaptionFont);
    p.Object("LogoBitMap", &T::LogoBitMap);
    p.Reference<TWinControl>("StatusBar", &T::StatusBar, &T::SetStatusBar);
    p.Reference<TWinControl>("MDITabsBar", &T::MDITabsBar, &T::SetMDITabsBar);
    p.Boolean("AlphaBlend", &T::AlphaBlend, &T::SetAlphaBlend, false);
    p.Integer("AlphaBlendValue", &T::AlphaBlendValue, &T::SetAlphaBlendValue, 200);
// These macros expose a plain field through lambdas that read and write it directly. Unlike the
// setter-backed properties, writing one has no side effects and triggers no relayout or repaint.
#define ZP_FIELD_BOOL(name, def)                                                                             \
    p.Boolean(                                                                                               \
        #name, [](const T& c) { return c.name; }, [](T& c, bool v) { c.name = v; }, def)
#define ZP_FIELD_INT(name, def)                                                                              \
    p.Integer(                                                                                               \
        #name, [](const T& c) { return c.name; }, [](T& c, int v) { c.name = v; }, def)
    ZP_FIELD_BOOL(UseSkinFontInCaption, true);
    ZP_FIELD_BOOL(AlphaBlendAnimation, false);
    ZP_FIELD_BOOL(ClientInActiveEffect, false);
    p.Enumeration(
        "ClientInActiveEffectType", {"zpieSemiTransparent", "zpieBlur"},
        [](const T& c) { return c.ClientInActiveEffectType; },
        [](T& c, TzpClientInActiveEffect v) { c.ClientInActiveEffectType = v; }, zpieSemiTransparent);
    ZP_FIELD_BOOL(DisableSystemMenu, false);
    ZP_FIELD_BOOL(AlwaysResize, false);
    p.Enumeration(
        "PositionInMonitor", {"zppDefault", "zppScreenCenter", "zppDesktopCenter"},
        [](const T& c) { return c.PositionInMonitor; },
        [](T& c, TzpPositionInMonitor v) { c.PositionInMonitor = v; }, zppDefault);
    ZP_FIELD_BOOL(UseFormCursorInNCArea, false);
    ZP_FIELD_BOOL(MaximizeOnFullScreen, false);
    ZP_FIELD_INT(MinWidth, 0);
    ZP_FIELD_INT(MinHeight, 0);
    ZP_FIELD_INT(MaxWidth, 0);
    ZP_FIELD_INT(MaxHeight, 0);
    ZP_FIELD_BOOL(Magnetic, false);
    // The write is clamped to 0..255, so a streamed 300 is stored as 255.
    p.Integer(
        "MagneticSize", [](const T& c) { return c.MagneticSize; },
        [](T& c, int v) { c.MagneticSize = std::clamp(v, 0, 255); }, 5);
    // Zero means "not set": ApplySkin applies the client size only when it is greater than 0.
    ZP_FIELD_INT(ClientWidth, 0);
    ZP_FIELD_INT(ClientHeight, 0);
    ZP_FIELD_BOOL(LogoBitMapTransparent, false);
    p.Boolean("ShowMDIScrollBars", &T::ShowMDIScrollBars, &T::SetShowMDIScrollBars, true);
    ZP_FIELD_BOOL(ShowObjectHint, false);
    ZP_FIELD_BOOL(UseDefaultObjectHint, true);
    p.Collection("QuickButtons", &T::QuickButtons);
    p.Reference<TCustomImageList>("QuickImageList", &T::QuickImageList, &T::SetQuickImageList);
    ZP_FIELD_BOOL(QuickButtonsShowHint, false);
    ZP_FIELD_BOOL(QuickButtonsShowDivider, true);
    ZP_FIELD_BOOL(UseDefaultSysMenu, true);
    // The tray icon is built above the form: the form knows it as its tray seam, and the icon
    // does the rest of the taking (its menu, its double click) when told.
    p.Reference<TComponent>(
        "TrayIcon", [](const T& c) { return dynamic_cast<TComponent*>(c.m_trayHost); },
        [](T& c, TComponent* v) {
            // A component that is not a tray host casts to null, and assigning it unsets the tray.
            // The old host is unlinked before it is told it was released, and the new host is
            // linked before it is told it was taken.
            TzpTrayHost* host = dynamic_cast<TzpTrayHost*>(v);
            if (host == c.m_trayHost)
                return;
            if (TzpTrayHost* old = c.m_trayHost) {
                c.m_trayHost = nullptr;
                old->TakenByForm(c, false);
            }
            c.m_trayHost = host;
            if (host)
                host->TakenByForm(c, true);
        });
    ZP_FIELD_BOOL(AlwaysShowInTray, false);
    ZP_FIELD_BOOL(AlwaysMinimizeToTray, false);
    ZP_FIELD_BOOL(MenusAlphaBlend, false);
    ZP_FIELD_BOOL(MenusAlphaBlendAnimation, false);
    ZP_FIELD_INT(MenusAlphaBlendValue, 200);
    ZP_FIELD_INT(MaxMenuItemsInWindow, 0);
    ZP_FIELD_BOOL(UseSkinFontInMenu, true);
    ZP_FIELD_BOOL(UseSkinSizeInMenu, true);
    ZP_FIELD_INT(DefMenuItemHeight, 20);
    p.Object("DefMenuItemFont", &T::DefMenuItemFont);
#undef ZP_FIELD_BOOL
#undef ZP_FIELD_INT
}

// ---- 3. ApplySkin ------------------------------------------------------------------------------

void TzpZephraForm::ApplyFormBorderIcons()
{
    // A skinnable form gets no native icons at all. The set is written only when it is not already
    // empty. Otherwise the native icons are built from the component's own: the system menu unless
    // HideCaptionButtons is set (regardless of biSystemMenu), plus minimize and maximize. Roll-up
    // and minimize-to-tray have no native icon.
    if (Skinnable) {
        if (!m_form->BorderIcons().Empty())
            m_form->SetBorderIcons({});
        return;
    }
    TBorderIcons icons;
    if (!m_hideCaptionButtons)
        icons.Include(biSystemMenu);
    if (m_borderIcons.Contains(TzpBorderIcon::biMinimize))
        icons.Include(biMinimize);
    if (m_borderIcons.Contains(TzpBorderIcon::biMaximize))
        icons.Include(biMaximize);
    m_form->SetBorderIcons(icons);
}

// Holds nest: each PaintHold or skin-switch hold adds one level.
void TzpZephraForm::HoldPaints() { ++m_paintHoldDepth; }

// Returns false when no hold is alive, so the caller composes the border now. Otherwise the
// composition is noted and done when the last hold ends.
bool TzpZephraForm::HoldBorderSync()
{
    if (m_paintHoldDepth == 0)
        return false;
    HeldBorderSync = true;
    return true;
}

// An inner release only decrements the depth, for example 2 to 1. The last release, at depth 1 (or
// 0), does the deferred work. The region is set while the depth is still non-zero, so the frame
// paint it triggers is held too. Then the border is synced, and frame and client are painted.
void TzpZephraForm::ReleasePaints()
{
    if (m_paintHoldDepth > 1) {
        --m_paintHoldDepth;
        return;
    }
    // The region first, still holding: setting it asks for a frame paint of its own.
    if (std::exchange(HeldRegion, false))
        UpdateRegion();
    m_paintHoldDepth = 0;
    if (std::exchange(HeldBorderSync, false) && BorderShown())
        BorderSync();
    const bool frame = std::exchange(HeldFramePaint, false);
    const bool client = std::exchange(HeldClientPaint, false);
    if (!m_form->HandleAllocated() || (!frame && !client))
        return;
    // The size changes left the frame invalid as well: the window system's own update paints it
    // with the client; only a frame it did not paint is sent for.
    const unsigned framesBefore = FramePaintCount;
    UpdateWindow(m_form->Handle());
    // The handle is checked again because UpdateWindow runs message handlers.
    if (frame && FramePaintCount == framesBefore && m_form->HandleAllocated())
        SendMessage(m_form->Handle(), WM_NCPAINT, 1, 0);
}

// Only one switch hold at a time. A message is posted to the form itself, so the hold ends no
// later than when that message is pumped. Without a handle nothing could be posted, so no hold is
// started.
void TzpZephraForm::BeginSkinSwitchHold()
{
    if (SkinSwitchHold || !m_form->HandleAllocated())
        return;
    SkinSwitchHold = true;
    HoldPaints();
    PostMessage(m_form->Handle(), WM_ENDSKINSWITCHHOLD, 0, 0);
}

void TzpZephraForm::EndSkinSwitchHold()
{
    // The exchange makes a second call a no-op, whether it comes from AFTERCHANGE or from the
    // posted message, so the depth taken in BeginSkinSwitchHold is released exactly once.
    if (!std::exchange(SkinSwitchHold, false))
        return;
    ReleasePaints();
}

void TzpZephraForm::RepaintClient()
{
    if (m_paintHoldDepth == 0) {
        m_form->Repaint();
        return;
    }
    m_form->Invalidate();
    HeldClientPaint = true;
}

void TzpZephraForm::ApplySkin()
{
    // This hold spans the whole body, so every resize below is painted once, at its end.
    const PaintHold hold(*this);
    ResetObjectStates();
    m_skinActive = HasSkin();
    HideLayerManagers();
    // The border's windows stay for the show below; whatever it does not take over goes at the end.
    if (BorderShown())
        BorderHide(true);

    if (m_skinActive && Skinnable) {
        CreateObjects();
        ApplyBorderIcons();
        if (!PreviewMode)
            BorderLoadSkin();
    } else {
        CreatePlainButtons();
        // The frame size is recorded before UpdateLayout so the plain layout fits the current
        // size.
        FrameWidth = m_form->Width();
        FrameHeight = m_form->Height();
        UpdateLayout();
        UpdateRegion();
    }
    ApplyFormBorderIcons();
    ApplyingSkin = true;

    // The minimum size; else a nudge so the platform recomputes the non-client area.
    const int minW = GetMinWidth(), minH = GetMinHeight();
    const bool narrow = m_form->Width() < minW, low = m_form->Height() < minH;
    if (narrow && low)
        m_form->SetBounds(m_form->Left(), m_form->Top(), minW, minH);
    else if (low)
        m_form->SetHeight(minH);
    else if (narrow)
        m_form->SetWidth(minW);
    else
        NudgeWidth();

    // A rolled-up or minimized form is kept at the minimum height, and a minimized one at the
    // minimum width as well.
    if (m_rollUpState || m_actualWindowState == wsMinimized) {
        if (m_form->Height() != GetMinHeight())
            m_form->SetHeight(GetMinHeight());
        if (m_actualWindowState == wsMinimized && m_form->Width() != GetMinWidth())
            m_form->SetWidth(GetMinWidth());
    }
    // Recorded again after all the resizes above.
    FrameWidth = m_form->Width();
    FrameHeight = m_form->Height();
    if (m_skinActive)
        RefreshFrame();
    RepaintClient();
    UpdateCaptionActive(true);

    HoverObjectAtCursor();
    if (OnChangeSkinData)
        OnChangeSkinData(this);
    ApplyingSkin = false;

    // The layered border comes back only for a visible form: it is shown, then the form is shown,
    // then the two are synced.
    if (UseLayeredBorder() && m_form->Visible()) {
        BorderShow();
        m_form->Show();
        BorderSync();
    }
    BorderFreeKeptWindows();
    // This runs after the border is shown, because RestoreSavedBounds checks
    // LayeredFullBorderShown.
    RestoreSavedBounds();
    if (m_mdiFrame)
        m_mdiFrame->SkinApplied();
    // The published client size overrides the restored bounds, except while the form is rolled up.
    if (!m_rollUpState) {
        if (ClientWidth > 0)
            m_form->SetClientWidth(ClientWidth);
        if (ClientHeight > 0)
            m_form->SetClientHeight(ClientHeight);
    }
}

void TzpZephraForm::ApplySkinnableForm(bool value)
{
    // In PreviewMode the form counts as active whatever its real state.
    FormActive = m_form->Active() || PreviewMode;
    if (ComponentState().Contains(csDesigning))
        return;
    bool maximizeAgain = false;
    // A maximized form is first restored and hidden, then maximized again after the window is
    // recreated. The skinned frame's maximize goes through this component's SetWindowState; the
    // native one goes through the form's.
    if (m_actualWindowState == wsMaximized && Skinnable) {
        m_form->Hide();
        SetWindowState(wsNormal);
        maximizeAgain = true;
    } else if (m_form->WindowState() == wsMaximized && !Skinnable) {
        m_form->SetWindowState(wsNormal);
        m_form->Hide();
        maximizeAgain = true;
    }
    Skinnable = value;
    ApplySkin();
    // A null argument tells every skinned control, whatever skin data it uses.
    RelayChange(nullptr);
    // The native frame comes back (or goes) with a window made anew through the hook; an MDI
    // main form's new client is hooked in place of the old one.
    const bool mdiHooked = m_mdiFrame && m_mdiFrame->HookedClient();
    UnhookMdiClient();
    // Installed before RecreateWnd so the new window's first messages pass through the hook.
    m_form->SetWindowProc([this](TMessage& m) { WindowProcHook(m); });
    m_form->RecreateWnd();
    if (mdiHooked)
        HookMdiClient();
    m_form->Refresh();
    if (maximizeAgain) {
        if (Skinnable)
            SetWindowState(wsMaximized);
        else
            m_form->SetWindowState(wsMaximized);
        m_form->Show();
    }
}

void TzpZephraForm::RepaintFrame()
{
    if (!m_form->HandleAllocated())
        return;
    // A layered full border draws the whole frame, so it repaints itself instead of receiving
    // WM_NCPAINT.
    if (LayeredFullBorderShown())
        BorderRepaint();
    else
        SendMessage(m_form->Handle(), WM_NCPAINT, 1, 0);
}

void TzpZephraForm::InvalidateFrame()
{
    if (!m_form->HandleAllocated())
        return;
    // An empty region: the client area stays valid, only the frame is due.
    const Region none;
    // RDW_FRAME together with an empty update region invalidates only the non-client area, and
    // RDW_NOCHILDREN leaves child windows alone.
    RedrawWindow(m_form->Handle(), nullptr, &none, RDW_INVALIDATE | RDW_FRAME | RDW_NOCHILDREN);
}

void TzpZephraForm::SaveBounds()
{
    // Bounds are saved at the before-change message, when the skin data already reads Empty but
    // still holds the old skin: judge the border in force by the old layer frame, not by Empty
    // (judging by Empty lost the border margins and the form crept on every skin change).
    const bool fullBorderInForce = m_skinData && m_skinData->ShowLayeredBorders()
        && m_skinData->LayerFrame().HasPicture() && m_skinData->LayerFrame().fullborder && Skinnable
        && !PreviewMode && m_form->BorderStyle() != bsNone && m_form->FormStyle() != fsMDIChild
        && !BorderSuspended && BorderShown();
    // For example, with margins (10, 30, 10, 10) and the form at (100, 100) sized 400x300, the
    // saved rectangle is (90, 70) sized 420x340.
    if (fullBorderInForce) {
        const TRect m = BorderMargins();
        SavedBounds = TRect::FromSize(m_form->Left() - m.left, m_form->Top() - m.top,
            m_form->Width() + m.left + m.right, m_form->Height() + m.top + m.bottom);
        SavedBoundsKind = TzpSavedBoundsKind::AroundBorder;
    } else {
        SavedBounds = m_form->BoundsRect();
        SavedBoundsKind = TzpSavedBoundsKind::Plain;
    }
}

void TzpZephraForm::RestoreSavedBounds()
{
    const TRect& s = SavedBounds;
    // When the new skin also shows a full border, the outer rectangle shrinks by the new margins.
    // With (90, 70, 420x340) and margins (5, 20, 5, 5), the form goes to (95, 90) sized 410x315.
    // Without a full border now, an outer rectangle becomes the form's own bounds, and a rolled-up
    // form keeps its minimum height.
    if (UseLayeredBorder() && LayeredFullBorderShown() && SavedBoundsKind != TzpSavedBoundsKind::None) {
        const TRect m = BorderMargins();
        m_form->SetBounds(
            s.left + m.left, s.top + m.top, s.Width() - m.left - m.right, s.Height() - m.top - m.bottom);
    } else if (SavedBoundsKind == TzpSavedBoundsKind::AroundBorder)
        m_form->SetBounds(s.left, s.top, s.Width(), m_rollUpState ? GetMinHeight() : s.Height());
    // A plain saved rectangle is not put back: the form kept its bounds through the change.
}

// ---- 4. Relay ------------------------------------------------------------------------------

namespace {

// The form, then each child in Controls order, windowed children recursively.
void WalkControls(TControl* control, const std::function<void(TControl*)>& visit)
{
    // Pre-order walk: the control, then its children. Only windowed controls have children, so the
    // recursion goes as deep as the windowed nesting.
    visit(control);
    if (auto* w = dynamic_cast<TWinControl*>(control))
        for (int i = 0; i < w->ControlCount(); ++i)
            WalkControls(w->Controls(i), visit);
}

} // namespace

// A skinned control hears of the change only when it uses the changing skin data, or always when
// changing is null. Every skin component owned directly by the form hears of it whatever the
// argument.
void TzpZephraForm::RelayBeforeChange(TzpSkinData* changing)
{
    WalkControls(m_form, [changing](TControl* c) {
        if (auto* client = dynamic_cast<TzpSkinChangeClient*>(c))
            if (!changing || client->SkinChangeData() == changing)
                client->BeforeChangeSkinData();
    });
    for (int i = 0; i < m_form->ComponentCount(); ++i)
        if (auto* sc = dynamic_cast<TzpSkinComponent*>(m_form->Components(i)))
            sc->BeforeChangeSkinData();
}

// The same walk and filter as RelayBeforeChange, but calling ChangeSkinData.
void TzpZephraForm::RelayChange(TzpSkinData* changed)
{
    WalkControls(m_form, [changed](TControl* c) {
        if (auto* client = dynamic_cast<TzpSkinChangeClient*>(c))
            if (!changed || client->SkinChangeData() == changed)
                client->ChangeSkinData();
    });
    for (int i = 0; i < m_form->ComponentCount(); ++i)
        if (auto* sc = dynamic_cast<TzpSkinComponent*>(m_form->Components(i)))
            sc->ChangeSkinData();
}

// ---- 5. FindSkinFormComponent --------------------------------------------------------------

TzpZephraForm* FindSkinFormComponent(TCustomForm* form)
{
    if (!form)
        return nullptr;
    // Searches the form's directly owned components in order. If there are several, the first one
    // wins; components owned by other components are not searched.
    for (int i = 0; i < form->ComponentCount(); ++i)
        if (auto* c = dynamic_cast<TzpZephraForm*>(form->Components(i)))
            return c;
    return nullptr;
}

} // namespace zp
