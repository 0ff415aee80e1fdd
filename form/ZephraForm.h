#pragma once
// TzpZephraForm: the component that replaces a form's window frame by one drawn from a skin.
//
// It takes over the owner form's WindowProc in its constructor (the window is recreated through
// the new procedure) and gives it back in its destructor. From then on it answers the non-client
// protocol itself (WM_NCCALCSIZE, WM_NCHITTEST, WM_NCPAINT, WM_NCACTIVATE), drives the move and
// size loop of the window system through its hit codes, sets the window region from the skin's
// mask, carries out the window states with SetBounds, and relays skin changes to the skinned
// controls and skin components of its form.
//
// Sections of this header, and where each is implemented (docs/form.md follows a click and a
// frame paint through them):
//   enumerations and small types
//   TzpZephraForm
//     published properties           form/ZephraForm.cpp
//     run-time state                 (read by the caption objects, painter and layered border)
//     frame layout, hit testing,     form/frame/ (FrameLayout: the layout value and the caption row;
//     region and placement             FrameGeometry: layout updates, size limits, hit testing,
//                                      region; MagneticSnap)
//     message handling               form/FormMessages.cpp, form/ZephraForm.cpp
//     window states and commands     form/states/ (WindowStates, WindowCommands: the one command
//                                      path)
//     caption objects                form/caption/ (objects, their press behaviour and animation)
//     frame painting                 form/frame/FramePainter.cpp
//     layered border and layers      form/layered/LayeredBorder.cpp
//     seams                          form/FormSeams.h (menus, tray, MDI)
//     MDI main forms and children    form/mdi/ (the client hook, scroll bars, window menu, tabs)
//   FindSkinFormComponent

#include "form/frame/FrameLayout.h"
#include "form/states/FrameMode.h"
#include "platform/base/Geometry.h"
#include "platform/gdi/Bitmap.h"
#include "platform/gdi/Region.h"
#include "platform/vcl/Component.h"
#include "platform/vcl/ControlMessages.h"
#include "platform/vcl/Events.h"
#include "platform/vcl/Form.h"
#include "platform/vcl/PressBehavior.h"
#include "platform/vcl/Set.h"
#include "platform/win/Types.h"
#include "skin/SkinValues.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zp {

class DC;
class TBitmap;
class TCanvas;
class TFont;
class TTimer;
class TPopupMenu;
class TMenuItem;
class TCustomImageList;
class TChangeLink;
class TzpSkinData;
class TzpActiveSkinObject;
class TzpFormLayerBorder;
struct TzpFrameMask;
class TzpClientInActivePanel;
class TzpMenuHost;
class TzpPopupEngine;
class TzpTrayHost;
class TzpLayerManager;
class TzpObjectHintHost;
class TzpSkinMainMenuBar;
class TzpQuickButtonItems;
class TzpMdiFrame;

// --- messages of the skinned form ------------------------------------------------------------
constexpr UINT WM_CLOSESKINMENUS = WM_USER + 204; // 1228
constexpr UINT WM_MDI_CHILDREMAX = WM_USER + 206; // 1230
constexpr UINT WM_MDI_CHILDMAXIMIZED = WM_USER + 207;
constexpr UINT WM_MDI_CHILDRESTORED = WM_USER + 208;
constexpr UINT WM_MDI_UPDATESCROLLBARS = WM_USER + 209;
constexpr UINT WM_MDI_RESTOREALL = WM_USER + 210;
constexpr UINT WM_MDI_RESTOREOTHERS = WM_USER + 211;
constexpr UINT WM_MDI_ISCHILDMAXIMIZED = WM_USER + 212; // 1236
constexpr UINT WM_PARENT_BG_CHANGED = WM_USER + 260; // 0x0504
constexpr UINT WM_RESTOREFROMTRAY = WM_USER + 402; // 1426
constexpr UINT WM_SKINNED_QUERY = 0xB1B2;
constexpr UINT WM_LAYERBORDER_SUSPEND = 0xB1B3;
constexpr UINT WM_LAYERBORDER_RESUME = 0xB1B4;
constexpr UINT WM_SKINNED_PAINT = 0xB1C9;
constexpr UINT WM_SKINNED_NCPAINT = 0xBC4B;
// Posted to itself at a skin change: ends the change's paint hold if WM_SKINDATA_AFTERCHANGE
// never came (an exception in another form's handler).
constexpr UINT WM_ENDSKINSWITCHHOLD = 0xB1CA;

// Answers of WM_SKINNED_QUERY, WM_SKINNED_PAINT and WM_SKINNED_NCPAINT.
constexpr LRESULT kSkinnedQueryYes = 12853;
constexpr LRESULT kSkinnedQueryNo = 12852;
constexpr LRESULT kSkinnedPaintDone = 12851;
constexpr LPARAM kSkinnedNCPaintTag = 16802;

// The Tag of a main form being brought back from the tray.
constexpr intptr_t kRestoringFromTrayTag = -10000;

// --- enumerations -------------------------------------------------------------------------------
// Scoped: the form's own TBorderIcon already names biSystemMenu, biMinimize and biMaximize.
enum class TzpBorderIcon { biSystemMenu, biMinimize, biMaximize, biRollUp, biMinimizeToTray };
using TzpBorderIcons = TSet<TzpBorderIcon>;
enum TzpPositionInMonitor { zppDefault, zppScreenCenter, zppDesktopCenter };
enum TzpClientInActiveEffect { zpieSemiTransparent, zpieBlur };

// Kind of the bounds kept around a skin change.
enum class TzpSavedBoundsKind { None, Plain, AroundBorder };

struct TzpMagnetLatch {
    bool left = false, top = false, right = false, bottom = false;
    void Clear() { left = top = right = bottom = false; }
};

// Plain frame measures (no skin loaded).
constexpr int kPlainBorder = 3;
constexpr int kPlainEdgeTolerance = 2;
constexpr int kPlainMinWidth = 120;

// Hit-test codes the frame answers.
constexpr LRESULT kHitObject = 19; // neither caption nor sizing edge: the component handles it

// Event types.
using TzpCaptionPaintEvent = std::function<void(TCanvas* canvas, TRect& r, bool active)>;
using TzpPaintObjectEvent = std::function<void(const std::string& idName, TCanvas* canvas, TRect objectRect)>;
using TzpObjectEvent = std::function<void(const std::string& idName)>;
using TzpObjectMouseEvent
    = std::function<void(const std::string& idName, int x, int y, TRect objectRect, TMouseButton button)>;
using TzpObjectMouseMoveEvent
    = std::function<void(const std::string& idName, int x, int y, TRect objectRect)>;
using TzpActivateCustomObjectEvent = std::function<void(const std::string& idName, bool& objectVisible)>;
using TzpShortCutEvent = std::function<void(TWMKey& msg, bool& handled)>;
using TzpAcceptEvent = std::function<void(bool& accept)>;

class TzpZephraForm : public TComponent {
    ZP_CLASS(TzpZephraForm, TComponent)
public:
    // The owner must be a form; anything else raises EInvalidCast.
    explicit TzpZephraForm(TComponent* owner);
    ~TzpZephraForm() override;

    void Loaded() override;
    TCustomForm* Form() const { return m_form; }

    // =============================================================================================
    // Published properties
    // =============================================================================================
    TzpSkinData* SkinData() const { return m_skinData; }
    void SetSkinData(TzpSkinData* value); // applies the skin
    TzpSkinData* MenusSkinData() const { return m_menusSkinData; }
    void SetMenusSkinData(TzpSkinData* value);
    TWindowState WindowState() const { return m_windowState; }
    void SetWindowState(TWindowState value); // carries out the state (FormCommands.cpp)
    TzpBorderIcons BorderIcons() const { return m_borderIcons; }
    void SetBorderIcons(TzpBorderIcons value);
    bool HideCaptionButtons() const { return m_hideCaptionButtons; }
    void SetHideCaptionButtons(bool value);
    bool ShowIcon() const { return m_showIcon; }
    void SetShowIcon(bool value);
    TFont* DefCaptionFont() const { return m_defCaptionFont.get(); }
    void SetDefCaptionFont(TFont* value);
    TFont* DefInActiveCaptionFont() const { return m_defInActiveCaptionFont.get(); }
    void SetDefInActiveCaptionFont(TFont* value);
    bool AlphaBlend() const { return m_alphaBlend; }
    void SetAlphaBlend(bool value);
    int AlphaBlendValue() const { return m_alphaBlendValue; }
    void SetAlphaBlendValue(int value);
    TBitmap* LogoBitMap() const { return m_logoBitMap.get(); }
    // The hint component (a TzpSkinHint of menus/) the caption objects show their hints through.
    TzpObjectHintHost* SkinHint() const { return m_skinHint; }
    void SetSkinHint(TzpObjectHintHost* value);
    // The same as a component, for the form resource (anything but a hint component is refused).
    TComponent* SkinHintComponent() const;
    void SetSkinHintComponent(TComponent* value);
    // The status bar whose size grip follows the window state (form/SizeGripBar.h); not owned.
    TWinControl* StatusBar() const { return m_statusBar; }
    void SetStatusBar(TWinControl* value);
    // The tabs bar of an MDI main form (form/MdiTabsBar.h): a tab for every child shown; not
    // owned. Setting it clears the tabs of the one it replaces.
    TWinControl* MDITabsBar() const { return m_mdiTabsBar; }
    void SetMDITabsBar(TWinControl* value);

    bool UseSkinFontInCaption = true;
    bool AlphaBlendAnimation = false;
    bool ClientInActiveEffect = false;
    TzpClientInActiveEffect ClientInActiveEffectType = zpieSemiTransparent;
    bool DisableSystemMenu = false;
    bool AlwaysResize = false;
    TzpPositionInMonitor PositionInMonitor = zppDefault;
    bool UseFormCursorInNCArea = false;
    bool MaximizeOnFullScreen = false;
    int MinWidth = 0, MinHeight = 0, MaxWidth = 0, MaxHeight = 0;
    bool Magnetic = false;
    int MagneticSize = 5;
    int ClientWidth = 0, ClientHeight = 0;
    bool LogoBitMapTransparent = false;
    // An MDI main form's scroll bars over its client, shown where children reach past its edges;
    // turning them on or off takes effect at once.
    bool ShowMDIScrollBars() const { return m_showMDIScrollBars; }
    void SetShowMDIScrollBars(bool value);
    bool ShowObjectHint = false;
    bool UseDefaultObjectHint = true;
    // The small buttons left of the caption text (form/caption/QuickButtons.h), owned; their
    // pictures come from QuickImageList (not owned, cleared when it goes).
    TzpQuickButtonItems* QuickButtons() const { return m_quickButtons.get(); }
    TCustomImageList* QuickImageList() const { return m_quickImageList; }
    void SetQuickImageList(TCustomImageList* value);
    // Items and an image list: the caption shows quick buttons.
    bool HasQuickButtons() const;
    // The buttons, their images or their pictures changed: the caption is laid out and painted anew.
    void QuickButtonsChanged();
    bool QuickButtonsShowHint = false;
    bool QuickButtonsShowDivider = true;
    TPopupMenu* SystemMenu = nullptr;
    bool UseDefaultSysMenu = true;
    bool AlwaysShowInTray = false;
    bool AlwaysMinimizeToTray = false;
    bool MenusAlphaBlend = false;
    bool MenusAlphaBlendAnimation = false;
    int MenusAlphaBlendValue = 200;
    int MaxMenuItemsInWindow = 0;
    bool UseSkinFontInMenu = true;
    bool UseSkinSizeInMenu = true;
    int DefMenuItemHeight = 20;
    TFont* DefMenuItemFont() const { return m_defMenuItemFont.get(); }

    // Events.
    TzpCaptionPaintEvent OnCaptionPaint;
    TzpPaintObjectEvent OnPaintEvent;
    TzpObjectEvent OnMouseEnterEvent;
    TzpObjectEvent OnMouseLeaveEvent;
    TzpObjectMouseEvent OnMouseDownEvent;
    TzpObjectMouseEvent OnMouseUpEvent;
    TzpObjectMouseMoveEvent OnMouseMoveEvent;
    TzpActivateCustomObjectEvent OnActivateCustomObject;
    TNotifyEvent OnChangeSkinData;
    TNotifyEvent OnBeforeChangeSkinData;
    TNotifyEvent OnAfterChangeSkinData;
    TNotifyEvent OnActivate;
    TNotifyEvent OnDeActivate;
    TNotifyEvent OnMinimize;
    TNotifyEvent OnRestore;
    TNotifyEvent OnMaximize;
    TNotifyEvent OnChangeRollUpState;
    TNotifyEvent OnMinimizeToTray;
    TNotifyEvent OnRestoreFromTray;
    TNotifyEvent OnSkinMenuOpen;
    TNotifyEvent OnSkinMenuClose;
    TNotifyEvent OnMainMenuEnter;
    TNotifyEvent OnMainMenuExit;
    TzpShortCutEvent OnShortCut;
    TzpAcceptEvent OnAcceptToMDITabsBar;

    static void DefineClassProperties(TPropertyTable<TzpZephraForm>& p);

    // =============================================================================================
    // Run-time state
    // =============================================================================================
    // Read by the caption objects, the painter, the layered border and tests; only the form's own
    // code changes them.
    TWindowState ActualWindowState() const { return m_actualWindowState; } // what the frame shows
    bool RollUpState() const { return m_rollUpState; } // rolled up to the caption
    bool SkinActive() const { return m_skinActive; } // a skin is applied to the frame
    bool SkinChangeInProgress() const { return m_skinChangeInProgress; } // between BEFORECHANGE and CHANGE
    bool MenuOpen() const { return m_menuOpen; } // a skinned popup of the form is open
    bool FirstShow() const { return m_firstShow; } // not placed by a first show yet
    TRect RestoreBounds() const { return m_restoreBounds; } // where a restore goes; empty: none
    bool InSizeMove() const { return m_inSizeMove; } // the window system's move or size loop runs
    int PaintHoldDepth() const { return m_paintHoldDepth; } // paint holds alive (see PaintHold)

    bool Skinnable = true;
    bool FormActive = true;
    bool PreviewMode = false;
    int FrameWidth = 0, FrameHeight = 0; // 0: take the form's size
    bool BorderSizing = false; // the layered border sizes the form
    bool BorderSuspended = false;
    bool IconHasAlpha = false; // set by the layered border

    // The caption objects in the order of the skin's object list (owned).
    std::vector<std::unique_ptr<TzpActiveSkinObject>> ActiveObjects;

    // The two timers (owned by this component, created disabled). Hover and press need none: the
    // press behaviour asks the window system for the pointer's leave and holds the capture.
    TTimer* MorphTimer = nullptr; // 25 ms
    TTimer* AnimateTimer = nullptr; // 25 ms

    // The skinned frame's layout for its present size, window coordinates (ComputeFrameGeometry).
    const TzpFrameLayout& Layout() const { return m_layout; }
    // Plain frame geometry (no skin): caption rectangle in window coordinates.
    TRect PlainCaptionRect;

    // =============================================================================================
    // Frame geometry, hit testing and placement (FrameGeometry.cpp)
    // =============================================================================================
    // SkinData assigned and not Empty.
    bool HasSkin() const;
    // An MDI child shown maximized: its frame is the main form's, it draws and sizes none.
    bool IsMaximizedMDIChild() const;
    // The component is being read from a form resource or designed: setters only store.
    bool IsLoadingOrDesigning() const;
    // The layered border is in use (a layer frame, ShowLayeredBorders, skinnable, not suspended...).
    bool UseLayeredBorder() const;
    // The skin's layer frame has "fullborder".
    bool LayerFrameFullBorder() const;
    // UseLayeredBorder, the border shown and "fullborder": the border draws the whole frame.
    bool LayeredFullBorderShown() const;
    // The frame the form shows now (form/states/FrameMode.h).
    TzpFrameMode FrameMode() const;
    // AlwaysResize or a sizeable border style.
    bool IsResizable() const;
    int PlainCaptionHeight() const; // 19, or 15 for tool windows
    int PlainButtonSize() const; // 17, or 13 for tool windows

    // The size the frame is laid out for (the form's while none was taken yet).
    TSize FrameSize() const;
    // The client area in frame coordinates: the layout's, or the plain frame's.
    TRect FrameClientRect() const;
    // The frame's layout and the caption objects' places for the present skin, size and
    // buttons; run whenever one of them changes, never by painting.
    void UpdateLayout();
    void ComputeFrameGeometry();
    TRect MapSkinRect(const TRect& r) const;
    void ArrangeObjects();
    // The quick buttons of the caption objects for their present rectangles.
    void ArrangeQuickButtons();
    void ArrangePlainObjects(); // plain caption layout (no skin)
    int GetMinWidth() const;
    int GetMinHeight() const;
    int GetMaxWidth() const;
    int GetMaxHeight() const;
    TPoint ScreenToFrame(TPoint screen) const;
    LRESULT HitTestSkin(TPoint p);
    LRESULT HitTestPlain(TPoint p);
    // A point outside the layout's mask rectangle lies on a black pixel of its mask band.
    bool InsideShape(TPoint q) const;
    // P is in the rectangle of a caption object (the caption, in hit-testing terms).
    bool PointInCaption(TPoint p) const;
    // The answer to WM_NCCALCSIZE for the window rectangle r (changed in place); returns the
    // message result.
    LRESULT CalcNonClientSize(TRect& r);
    void UpdateRegion();
    void RefreshFrame();
    // The monitor area of the form: its work area, or the whole monitor.
    TRect MonitorArea(bool workArea) const;
    // Where a maximized form goes: the work area (less a pixel for a hidden task bar), or the
    // whole monitor with MaximizeOnFullScreen. The layered border stays inside it too.
    TRect MaximizeArea() const;
    void CenterOnMonitor(); // at the first show
    // Magnetic snapping of a proposed window rectangle while it is dragged.
    void MagneticMoving(TRect& proposed);
    // The snapped position of a form of width x height proposed at (left, top); updates the
    // latches and GrabPoint. Used by MagneticMoving and by the layered border's caption drag.
    TPoint MagneticSnap(TPoint proposed, int width, int height);
    // A drag of the form by a caption of its own (the layered border's) begins at cursor: no edge
    // stays stuck from the last one.
    void BeginMagneticDrag(TPoint cursor);
    void BeginFadeIn(); // WM_SHOWWINDOW (shown)
    void FadeInTimer(); // WM_TIMER id 1
    // Widen by one pixel and back, so the window system recomputes the non-client area.
    void NudgeWidth();

    // =============================================================================================
    // Skin and messages (ZephraForm.cpp, FormMessages.cpp)
    // =============================================================================================
    void ApplySkin();
    // Applying a skin resizes the form several times (the minimum size, the nudge, the saved
    // bounds, the client size) and each size change would rebuild the window region and repaint
    // frame and client at once; then the next form's skin change activates that form and this
    // one repaints inactive. While a hold lives, RefreshFrame, WM_NCPAINT, RepaintClient and the
    // layered border's updates only note what is due; the last hold to end sets the region for
    // the final size, composes the border and paints frame and client once. Nothing is shown in between, so
    // the result is the same. A hold lasts for ApplySkin, and for a whole skin change from WM_SKINDATA_CHANGE
    // to WM_SKINDATA_AFTERCHANGE (or the next pumped message, should the latter never come).
    void HoldPaints();
    void ReleasePaints();
    // True while a hold lives: the layered border's composition is then noted as due (done once
    // at the end of the hold) instead of done now.
    bool HoldBorderSync();
    class PaintHold {
    public:
        explicit PaintHold(TzpZephraForm& owner)
            : m_owner(owner)
        {
            m_owner.HoldPaints();
        }
        ~PaintHold() { m_owner.ReleasePaints(); }
        PaintHold(const PaintHold&) = delete;
        PaintHold& operator=(const PaintHold&) = delete;

    private:
        TzpZephraForm& m_owner;
    };
    void BeginSkinSwitchHold();
    void EndSkinSwitchHold();
    // The form's Repaint, or a note to repaint when a PaintHold lives.
    void RepaintClient();
    void ApplySkinnableForm(bool value);
    void RepaintFrame();
    // Marks the frame for repainting: the window system paints it once, when the queue is empty
    // (or with the client's next paint). An activation change asks for the frame at
    // WM_NCACTIVATE, WM_ACTIVATE and the caption's update; marked, it is painted once.
    void InvalidateFrame();
    void SaveBounds();
    void RestoreSavedBounds();
    // Relay of a skin change to the skinned controls and skin components of the form. changing:
    // nullptr = every skinned control (the relay for any skin data).
    void RelayBeforeChange(TzpSkinData* changing);
    void RelayChange(TzpSkinData* changed);
    // The component's window procedure (installed as the form's WindowProc).
    void WindowProcHook(TMessage& message);
    // The form's procedure before the component took over.
    void CallPrevious(TMessage& message);

    // =============================================================================================
    // Window states (states/WindowStates.cpp) and commands (states/WindowCommands.cpp)
    // =============================================================================================
    // The state a caller asks for goes through SetWindowState (the published property) or
    // ExecuteCommand; both end in ChangeState, which alone moves the form between the states.
    void ChangeState(TWindowState value);
    void ToggleRollUp(bool value);
    void MinimizeToTray(); // seam: the tray icon comes later
    void RestoreFromTray();
    // The one path of the window commands: caption buttons, caption double clicks, keys and the
    // system menu carry theirs out here (close, maximize or restore, minimize or restore, roll up
    // or down, minimize to tray; the system menu opens at the press instead).
    void ExecuteCommand(TzpStdCommand command);
    // A double click on the caption.
    void CaptionDoubleClick();
    // The command's button shows its restore look: maximize on a maximized form, minimize on a
    // minimized one (not the main form), roll-up on a rolled-up one.
    bool CommandInRestoreState(TzpStdCommand command) const;
    void CloseForm();
    // The system menu: the standard items for the form's state (in a custom SystemMenu with
    // UseDefaultSysMenu, else in the built-in menu), popped up through the skinned popups, or as
    // the platform's plain popup when there is no skin. An MDI child shows it through its main
    // form's popups. Implemented by form/states/SystemMenu.cpp.
    void PopupSystemMenu(int x, int y);
    void PopupSystemMenuAt(const TRect& screenRect);
    TMenuItem* SystemMenuItems();
    // Opens items as the form's skinned popup beside screenRect (an MDI child's through its main
    // form); false when there is nothing to draw them with (no engine or no skin), for the caller
    // to show the plain popup.
    bool PopupSkinned(TMenuItem* items, const TRect& screenRect, bool upward = false);
    // The menu of the form's tray icon (Restore, a line, Close), made once and owned by the form;
    // its Popup shows the skinned popup when it can. form/states/TrayMenu.cpp.
    TPopupMenu* TrayPopupMenu();
    // The parts built beside the form (form/FormSeams.h); none set: the form does without.
    // Not owned; the host outlives the form or unsets itself.
    void SetMenuHost(TzpMenuHost* host) { m_menuHost = host; }
    void SetTrayHost(TzpTrayHost* host) { m_trayHost = host; }
    // The popup engine that shows every skinned popup of the form (the system menu, the tray menu,
    // TzpSkinPopupMenu, the main menu bar); made on first use by the installed factory and owned
    // by the form. Null while no factory is installed (the menus are not registered).
    TzpPopupEngine* SkinMenu();
    TzpPopupEngine* SkinMenuIfMade() const { return m_skinMenu.get(); }
    void CloseSkinMenus();
    void EnterMenuMode();
    void LeaveMainMenuMode();
    void HandleShortCut(TWMKey& msg, bool& handled);
    // The main menu bar the frame drives (keyboard menu mode, accelerators, the buttons of a
    // maximized MDI child); not owned, cleared when it goes. Its glue: form/menubar/MenuBarGlue.cpp.
    TzpSkinMainMenuBar* MainMenuBar() const { return m_mainMenuBar; }
    void SetMainMenuBar(TzpSkinMainMenuBar* value);
    bool InMainMenuMode() const { return MainMenuMode; }
    // The bar opened an item or entered its keyboard mode: MainMenuMode on (OnMainMenuEnter once).
    void EnterMainMenuMode();
    // WM_SYSCOMMAND with SC_KEYMENU (Alt or F10 alone: key 0).
    void MenuBarKeyMenu(LPARAM key);
    // A key while MainMenuMode is on; true when the bar took it.
    bool MenuBarKey(WORD key);
    // Alt+letter: the bar's accelerators; true when one matched.
    bool MenuBarAccelerator(const TWMKey& msg);
    // The popups closed or the main-menu mode ended: the bar drops its highlight.
    void MenuBarModeEnded();
    // An MDI message at the main form that changes what the bar shows.
    void MenuBarMdiChanged(UINT message);
    // The form shows its menu in the skinned bar: the platform's plain bar goes.
    void HidePlainMenuBar();
    // An MDI child's state changed from previous: its main form hears of a maximize or restore.
    void TellMdiMainForm(TWindowState previous);

    // =============================================================================================
    // MDI main forms and children (form/mdi/)
    // =============================================================================================
    // An MDI main form: one of its children is maximized into its caption.
    bool InChildMaximizedMode() const { return ChildMaximizedMode; }
    // The child whose caption the main caption carries: the active child if maximized, else the
    // first maximized one; null when none is.
    TCustomForm* MaximizedMDIChild() const;
    // An MDI child: the main form's MDI client area, (0, 0) and its size; empty without one.
    TRect MdiChildArea() const;
    // The caption the frame shows: the form's, and " - [child]" in ChildMaximizedMode.
    std::string FrameCaption() const;
    // The main form's MDI side (client hook, scroll bars, window menu, tabs); null for other
    // forms and before it is needed.
    TzpMdiFrame* MdiFrame() const { return m_mdiFrame.get(); }
    // The MDI client window is hooked once the main form shows, and given back (the component
    // goes, SkinnableForm changes). Both safe twice.
    void HookMdiClient();
    void UnhookMdiClient();
    // A key of the menu mode: the innermost popup takes it; an Escape that leaves none open ends
    // the mode.
    void MenuModeKey(WORD key);

    // =============================================================================================
    // Caption objects (implemented by form/CaptionObjects.cpp)
    // =============================================================================================
    void CreateObjects(); // from the skin's object list
    void CreatePlainButtons();
    void FreeObjects();
    void ApplyBorderIcons();
    // BorderIcons or HideCaptionButtons changed: the buttons follow and the frame repaints.
    void CaptionButtonsChanged();
    // The caption objects take the mouse now (an active, skinnable frame, not in a move or size,
    // not a layered full border's, which tracks its own).
    bool TracksObjects() const;
    // The usable object under p (frame coordinates, its mask honoured), or -1.
    int ObjectAt(TPoint p);
    // Pointer events of the frame (frame coordinates) through the press behaviour to the objects.
    void ObjectPointerMove(TPoint p);
    void ObjectPointerDown(TPoint p, bool onCaption);
    // p: where the button went up, when known.
    void ObjectPointerUp(TMouseButton button, std::optional<TPoint> p);
    void ObjectPointerLeave();
    void ObjectCaptureLost();
    void ObjectDblClick();
    // The hovered object leaves (the window changes under the mouse, the frame turns inactive).
    void EndObjectHover();
    // The object under the cursor turns hot without a move (after a skin change or a restore).
    void HoverObjectAtCursor();
    int HoveredObject() const { return m_press.Hovered(); }
    int HeldObject() const { return m_press.Held(); }
    void ResetObjectStates();
    // The popups closed: the pressed quick button lets go, a menu button that is down comes up (the
    // first found), or an animated object ends its menu tracking.
    void ReleaseMenuObjects();
    void UpdateCaptionActive(bool animate);
    void ReloadHints();
    // Timer handlers (installed by the constructor on the two timers).
    void MorphTimerTick();
    void AnimateTimerTick();
    // The "qualifies for the caption row" parts of a caption object that ArrangeObjects reads.
    struct TzpObjectLayoutInfo {
        bool rowButton = false; // a standard button or an animated object
        bool visible = false;
        bool skinRectInAPicture = false;
        bool captionObject = false;
        TzpStdCommand command = zpcmDefault;
        TRect skinRect;
    };
    static TzpObjectLayoutInfo ObjectLayoutInfo(const TzpActiveSkinObject& object);
    // The window buttons of the caption row in the row's order, each the first object of its
    // command that qualifies (then the user's buttons, when asked), sized by sizeOf; the frame and
    // the layered border both lay out their rows from it.
    std::vector<TzpRowButton> RowButtons(const std::function<bool(const TzpObjectLayoutInfo&)>& qualifies,
        bool withUserButtons, const std::function<TSize(const TzpObjectLayoutInfo&)>& sizeOf);
    static TRect& ObjectRectOf(TzpActiveSkinObject& object);

    // =============================================================================================
    // Frame painting (implemented by form/FramePainter.cpp)
    // =============================================================================================
    // Paints the skinned or the plain frame into dc, or into the window DC when dc is null.
    void PaintSkinFrame(HDC dc = nullptr);
    // Runs paint on dc, or on the window's own context when dc is null (nothing without a window).
    void WithFrameDC(HDC dc, const std::function<void(DC&)>& paint);
    void PaintPlainFrame(HDC dc = nullptr);
    void PaintClientBackground(HDC dc);
    void PaintObject(TzpActiveSkinObject& object);
    // The form's small icon (platform/vcl/SmallIcon.h), made on first use and kept until the form's
    // or the application's icon changes (CM_ICONCHANGED); SmallIconVersion tells the versions apart.
    const Bitmap& SmallIcon();
    unsigned SmallIconVersion() const { return m_smallIconVersion; }
    void SmallIconChanged();
    // Blends the small icon with its alpha, its top-left at (x, y).
    void DrawSmallIcon(DC& dc, int x, int y);
    // Creates (inactive) or removes (active) the client-inactive cover.
    void UpdateClientInActiveCover(bool active);

    // =============================================================================================
    // Layered border and layer managers (implemented by form/LayeredBorder.cpp)
    // =============================================================================================
    // Constructor: makes the border and the two layer managers into the three pointers below;
    // destructor: DestroyLayers frees them (safe twice).
    void CreateLayers();
    void DestroyLayers();
    TzpFormLayerBorder* LayerBorder() const { return m_layerBorder.get(); }
    TzpLayerManager* GlowLayerManager() const { return m_glowLayerManager.get(); }
    TzpLayerManager* MenuLayerManager() const { return m_menuLayerManager.get(); }
    bool BorderShown() const;
    // The border's margins ml, mt, mr, mb as (left, top, right, bottom); all 0 without a rim.
    TRect BorderMargins() const;
    void BorderLoadSkin();
    void BorderShow();
    // keepWindows: the border shows again within the same skin application, in its old windows.
    void BorderHide(bool keepWindows = false);
    void BorderFreeKeptWindows();
    void BorderSync();
    void BorderPlace(int left, int top, int width, int height);
    void BorderMove(int left, int top);
    void BorderSetAlpha(int alpha, bool apply);
    void BorderSetActive(bool active, bool raise);
    void BorderSetActiveFlag(bool active); // without repainting
    void BorderFadeIn();
    void BorderRepaint();
    void HideLayerManagers();

protected:
    void Notification(TComponent* component, TOperation operation) override;

private:
    void HandleDestroy(TMessage& m);
    void HandleSize(TMessage& m);
    void HandleActivate(TMessage& m);
    void HandleShowWindow(TMessage& m);
    void HandleNCActivate(TMessage& m);
    void HandleSizing(TMessage& m);
    void HandleMoving(TMessage& m);
    void HandleWindowPosChanged(TMessage& m);
    void HandleSkinMessage(TMessage& m, bool& handled);
    // WM_MDI_* at the main form or a child; true when answered (form/mdi/MdiMessages.cpp).
    bool HandleMdiMessage(TMessage& m);
    // After a message: an MDI child tells its main form that it showed, hid, went, moved,
    // activated or took a new caption; a main form hooks its client at its first show.
    void MdiPostProcess(const TMessage& m);
    TzpMdiFrame& MdiFrameMade(); // made on first use (an MDI main form)
    void LayeredBordersChanged();
    void PostProcess(TMessage& m);
    void ApplyObjectChanges(const TPressBehavior::Changes& c);
    // A client mouse message while an object holds the mouse; false when it is not one.
    bool HandleHeldObjectMouse(TMessage& m);
    TPressBehavior& Press(); // attached to the form's present window
    void NCPaint(HDC dc);
    void ApplyFormBorderIcons();
    // The states' own moves; only ChangeState calls them.
    void Maximize();
    void Restore();
    void Minimize();

    // Run-time state of the form's own code (the accessors above read some of it).
    bool m_skinActive = false;
    TWindowState m_actualWindowState = wsNormal;
    bool m_rollUpState = false;
    bool MaxRollUpState = false; // rolled up while maximized
    bool RolledUpAtMaximize = false;
    int SavedHeight = 0; // height before rolling up
    int FrameLeft = 0, FrameTop = 0, LastFrameLeft = 0, LastFrameTop = 0;
    bool m_inSizeMove = false, Sizing = false, FullWindowDrag = true;
    TRect m_restoreBounds;
    TRect SavedBounds;
    TzpSavedBoundsKind SavedBoundsKind = TzpSavedBoundsKind::None;
    bool ChildMaximizedMode = false;
    bool m_firstShow = true;
    TzpMagnetLatch MagnetLatch;
    TPoint GrabPoint;
    bool ApplyingSkin = false;
    // Paints asked for while a skin is applied wait for its end (see PaintHold).
    int m_paintHoldDepth = 0;
    bool HeldFramePaint = false, HeldClientPaint = false, HeldRegion = false, HeldBorderSync = false;
    unsigned FramePaintCount = 0; // WM_NCPAINT handled outside a hold
    bool m_skinChangeInProgress = false;
    bool m_menuOpen = false, MainMenuMode = false, ShortcutLatch = false;
    bool SkinSwitchHold = false;
    // The four mask bands (black pixels are inside the window's shape) and the region they make,
    // shared with every form of the same skin and size.
    std::shared_ptr<const TzpFrameMask> FrameMask;
    // The window region was set by UpdateRegion (the window owns it).
    bool FrameRegion = false;

    TCustomForm* m_form = nullptr;
    TWndMethod m_previousWindowProc;
    bool m_attached = false;

    TzpSkinData* m_skinData = nullptr;
    TzpSkinData* m_menusSkinData = nullptr;
    TWindowState m_windowState = wsNormal;
    TzpBorderIcons m_borderIcons {TzpBorderIcon::biSystemMenu, TzpBorderIcon::biMinimize,
        TzpBorderIcon::biMaximize, TzpBorderIcon::biRollUp};
    bool m_hideCaptionButtons = false;
    bool m_showIcon = false;
    bool m_alphaBlend = false;
    int m_alphaBlendValue = 200;
    std::unique_ptr<TFont> m_defCaptionFont;
    std::unique_ptr<TFont> m_defInActiveCaptionFont;
    std::unique_ptr<TBitmap> m_logoBitMap;
    std::unique_ptr<TFont> m_defMenuItemFont;
    std::unique_ptr<TzpPopupEngine> m_skinMenu;
    std::unique_ptr<TzpQuickButtonItems> m_quickButtons;
    TCustomImageList* m_quickImageList = nullptr;
    std::unique_ptr<TChangeLink> m_quickImagesLink; // the buttons follow images added later
    bool m_showMDIScrollBars = true;
    Bitmap m_smallIcon;
    bool m_smallIconMade = false;
    unsigned m_smallIconVersion = 0;
    // The built-in system menu (without a custom SystemMenu), filled anew at every popup.
    std::unique_ptr<TPopupMenu> m_builtInSystemMenu;
    std::unique_ptr<TPopupMenu> m_trayMenu;
    std::string SystemMenuText(const char* key, const char* builtIn) const;
    void FillSystemMenu(TMenuItem* root, bool keepUserItems);
    void SystemMenuRestore();
    // The menu mode holds the application's OnMessage (one form at a time); what it replaced.
    TMessageEvent m_previousOnMessage;
    void TakeApplicationMessages();
    void GiveBackApplicationMessages();

    // Made by CreateLayers and freed by DestroyLayers (LayeredBorder.cpp).
    std::unique_ptr<TzpFormLayerBorder> m_layerBorder;
    TzpFrameLayout m_layout;
    TPressBehavior m_press; // the caption objects' hover and hold
    TzpMenuHost* m_menuHost = nullptr;
    TzpTrayHost* m_trayHost = nullptr;
    TzpObjectHintHost* m_skinHint = nullptr;
    TzpSkinMainMenuBar* m_mainMenuBar = nullptr;
    TWinControl* m_statusBar = nullptr;
    TWinControl* m_mdiTabsBar = nullptr;
    std::unique_ptr<TzpMdiFrame> m_mdiFrame;
    friend class TzpMdiFrame;
    std::unique_ptr<TzpLayerManager> m_glowLayerManager;
    std::unique_ptr<TzpLayerManager> m_menuLayerManager;
    // The cover over the client area while the form is inactive (ClientInActiveEffect).
    std::unique_ptr<TzpClientInActivePanel> m_clientInActiveCover;

    bool m_fadeBorderOnly = false;
    bool m_fading = false;
};

// The first component of form that is a TzpZephraForm (or derived); nullptr for nullptr or none.
TzpZephraForm* FindSkinFormComponent(TCustomForm* form);

} // namespace zp
