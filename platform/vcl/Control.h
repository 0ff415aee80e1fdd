#pragma once
// TControl: the visual component. A control has a parent (a TWinControl), bounds in its parent's
// client coordinates (screen coordinates for a form), alignment and anchors, visibility, a font
// and a colour (taken from the parent while ParentFont / ParentColor), a caption, a hint, and a
// replaceable window procedure:
//
//     WindowProc  a std::function (a method pointer in the framework); the default calls the
//                 virtual WndProc. Whoever replaces it keeps the previous value and calls it for
//                 what it does not handle, and puts it back when done.
//     Perform     runs WindowProc with a message and returns its Result.
//
// Mouse messages give OnMouseDown / OnMouseUp / OnMouseMove, a press and release inside the
// control gives Click (OnClick); the control under the mouse gets CM_MOUSEENTER and CM_MOUSELEAVE.
// TGraphicControl has no window: it paints on its parent's DC, and its parent passes it the mouse
// messages over its bounds.
//
// Freeing a control from inside its own message handling (a button whose click frees it): call
// Release(), which frees at once when no message is being handled and otherwise once the
// outermost dispatch has unwound.

#include "platform/vcl/Component.h"
#include "platform/vcl/ControlMessages.h"
#include "platform/vcl/Events.h"
#include "platform/vcl/Graphics.h"
#include "platform/win/Windows.h"

#include <memory>
#include <string>

namespace zp {

class TWinControl;
class TCustomForm;
class TPopupMenu;

enum TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient, alCustom };
enum TAnchorKind { akLeft, akTop, akRight, akBottom };
using TAnchors = TSet<TAnchorKind>;

enum TControlStateFlag {
    csLButtonDown,
    csClicked,
    csPalette,
    csReadingState,
    csAlignmentNeeded,
    csFocusing,
    csCreating,
    csPaintCopy, // painting a copy of itself into someone else's DC (a transparent child's background)
    csCustomPaint,
    csDestroyingHandle, // its window is being destroyed by the framework (not from outside)
    csDocking,
};
using TControlState = TSet<TControlStateFlag>;

enum TControlStyleFlag {
    csAcceptsControls,
    csCaptureMouse,
    csDesignInteractive,
    csClickEvents,
    csFramed,
    csSetCaption,
    csOpaque, // paints every pixel itself: no background erase
    csDoubleClicks,
    csFixedWidth,
    csFixedHeight,
    csNoDesignVisible,
    csReplicatable,
    csNoStdEvents,
    csDisplayDragImage,
    csReflector,
    csActionClient,
    csMenuEvents,
    csNeedsBorderPaint,
    csParentBackground,
};
using TControlStyle = TSet<TControlStyleFlag>;

class TControl : public TComponent {
    ZP_CLASS(TControl, TComponent)
public:
    explicit TControl(TComponent* owner);
    ~TControl() override;

    // --- parent -------------------------------------------------------------------------------
    TWinControl* Parent() const { return m_parent; }
    virtual void SetParent(TWinControl* parent);
    bool HasParent() const override { return true; }
    TComponent* GetParentComponent() const override;
    void SetParentComponent(TComponent* component) override;

    // --- bounds -------------------------------------------------------------------------------
    int Left() const { return m_left; }
    int Top() const { return m_top; }
    int Width() const { return m_width; }
    int Height() const { return m_height; }
    void SetLeft(int value) { SetBounds(value, m_top, m_width, m_height); }
    void SetTop(int value) { SetBounds(m_left, value, m_width, m_height); }
    void SetWidth(int value) { SetBounds(m_left, m_top, value, m_height); }
    void SetHeight(int value) { SetBounds(m_left, m_top, m_width, value); }
    virtual void SetBounds(int left, int top, int width, int height);
    TRect BoundsRect() const { return TRect::FromSize(m_left, m_top, m_width, m_height); }
    void SetBoundsRect(const TRect& r) { SetBounds(r.left, r.top, r.Width(), r.Height()); }
    // (0, 0, client width, client height).
    virtual TRect ClientRect() const { return {0, 0, m_width, m_height}; }
    int ClientWidth() const { return ClientRect().Width(); }
    int ClientHeight() const { return ClientRect().Height(); }
    void SetClientWidth(int value) { SetClientSize({value, ClientHeight()}); }
    void SetClientHeight(int value) { SetClientSize({ClientWidth(), value}); }
    virtual void SetClientSize(TSize size);
    // Screen position of the client area's top-left corner.
    virtual TPoint ClientOrigin() const;
    TPoint ClientToScreen(TPoint p) const { return p + ClientOrigin(); }
    TPoint ScreenToClient(TPoint p) const { return p - ClientOrigin(); }

    TAlign Align() const { return m_align; }
    void SetAlign(TAlign align);
    TAnchors Anchors() const { return m_anchors; }
    void SetAnchors(TAnchors anchors) { m_anchors = anchors; }

    // --- state --------------------------------------------------------------------------------
    bool Visible() const { return m_visible; }
    virtual void SetVisible(bool visible);
    void Show() { SetVisible(true); }
    void Hide() { SetVisible(false); }
    bool Enabled() const { return m_enabled; }
    virtual void SetEnabled(bool enabled);
    // Visible here and in every parent up to a form (or a parentless control).
    bool IsVisibleInTree() const;
    bool IsEnabledInTree() const;

    TFont* Font() const { return m_font.get(); }
    void SetFont(const TFont& font) { m_font->Assign(font); }
    bool ParentFont() const { return m_parentFont; }
    void SetParentFont(bool value);
    TColor Color() const { return m_color; }
    void SetColor(TColor color);
    bool ParentColor() const { return m_parentColor; }
    void SetParentColor(bool value);

    // Caption and Text are the same string in the framework.
    const std::string& Caption() const { return m_text; }
    void SetCaption(const std::string& text) { SetText(text); }
    const std::string& Text() const { return m_text; }
    virtual void SetText(const std::string& text);

    const std::string& Hint() const { return m_hint; }
    void SetHint(const std::string& hint) { m_hint = hint; }
    bool ShowHint() const { return m_showHint; }
    void SetShowHint(bool value);
    bool ParentShowHint() const { return m_parentShowHint; }
    void SetParentShowHint(bool value) { m_parentShowHint = value; }
    TPopupMenu* PopupMenu() const { return m_popupMenu; }
    void SetPopupMenu(TPopupMenu* menu);
    TCursor Cursor() const { return m_cursor; }
    void SetCursor(TCursor cursor) { m_cursor = cursor; }

    TControlState ControlState() const { return m_controlState; }
    void SetControlState(TControlState state) { m_controlState = state; }
    TControlStyle ControlStyle() const { return m_controlStyle; }
    void SetControlStyle(TControlStyle style) { m_controlStyle = style; }

    // --- painting -----------------------------------------------------------------------------
    virtual void Invalidate();
    // Paints what is invalid now.
    virtual void Update();
    void Repaint();
    void Refresh() { Repaint(); }

    // --- messages -----------------------------------------------------------------------------
    LRESULT Perform(UINT msg, WPARAM wParam = 0, LPARAM lParam = 0);
    void Perform(TMessage& message);
    const TWndMethod& WindowProc() const { return m_windowProc; }
    void SetWindowProc(TWndMethod proc);
    // The default WindowProc (a call of WndProc), for putting it back.
    TWndMethod DefaultWindowProc();

    // --- z-order and mouse --------------------------------------------------------------------
    void BringToFront();
    void SendToBack();
    bool MouseCapture() const;
    void SetMouseCapture(bool capture);
    // The control the mouse is over now (CM_MOUSEENTER was its last notification).
    static TControl* MouseControl();
    // Moves the mouse to target (nullptr: none of ours): CM_MOUSELEAVE to the old control,
    // CM_MOUSEENTER to the new one. The window procedures call it on mouse moves.
    static void SetMouseControl(TControl* target);

    virtual void Click();
    virtual void DblClick();
    // Frees the control now, or once the message being handled has been dispatched.
    void Release();

    void Loaded() override;
    TEventNames& EventNames() { return m_events; }
    const TEventNames& EventNames() const { return m_events; }

    // --- events -------------------------------------------------------------------------------
    TNotifyEvent OnClick;
    TNotifyEvent OnDblClick;
    TNotifyEvent OnResize;
    TNotifyEvent OnMouseEnter;
    TNotifyEvent OnMouseLeave;
    TMouseEvent OnMouseDown;
    TMouseEvent OnMouseUp;
    TMouseMoveEvent OnMouseMove;

    static void DefineClassProperties(TPropertyTable<TControl>& p);

protected:
    virtual void WndProc(TMessage& message);
    // What a message not handled otherwise gets: nothing for a control without a window.
    virtual void DefaultHandler(TMessage& message);

    virtual void MouseDown(TMouseButton button, TShiftState shift, int x, int y);
    virtual void MouseUp(TMouseButton button, TShiftState shift, int x, int y);
    virtual void MouseMove(TShiftState shift, int x, int y);
    virtual void Resize();
    virtual void FontChanged();
    virtual void ColorChanged();
    // The parent's font or colour changed (taken over while ParentFont / ParentColor).
    virtual void ParentFontChanged();
    virtual void ParentColorChanged();
    // Asks the parent to lay out its children again.
    void RequestAlign();
    // Bounds changed by SetBounds or by the window; sizes differ when sizeChanged.
    virtual void BoundsChanged(bool sizeChanged);
    // Where the bounds go before they are stored (a fixed-size control adjusts them).
    virtual void ConstrainedResize(int& width, int& height) { (void)width, (void)height; }
    void Notification(TComponent* component, TOperation operation) override;

    // A shared flag that turns false when the control is destroyed; code that runs events and
    // then touches the control again checks it.
    std::shared_ptr<bool> AliveToken() const { return m_alive; }
    // Stores bounds without moving any window (the window reported them).
    void StoreBounds(int left, int top, int width, int height);
    // Sets Visible without showing or hiding anything (construction, reading).
    void StoreVisible(bool visible) { m_visible = visible; }
    // Visible follows a show or hide that came through SetWindowPos (windows shown by their
    // owner's code without going through Visible, such as layer windows).
    void StoreVisibleFrom(const WINDOWPOS* wp)
    {
        if (wp && (wp->flags & SWP_SHOWWINDOW))
            StoreVisible(true);
        else if (wp && (wp->flags & SWP_HIDEWINDOW))
            StoreVisible(false);
    }

    TControlState m_controlState;
    TControlStyle m_controlStyle;

private:
    friend class TWinControl;
    void HandleMouseDown(TMessage& m, TMouseButton button, bool dblClick);
    // Shows the control's popup menu (AutoPopup) at the screen point; false without one.
    bool DoContextPopup(TPoint screenPt);
    void HandleMouseUp(TMessage& m, TMouseButton button);

    TWinControl* m_parent = nullptr;
    int m_left = 0, m_top = 0, m_width = 0, m_height = 0;
    TAlign m_align = alNone;
    TAnchors m_anchors {akLeft, akTop};
    bool m_visible = true;
    bool m_enabled = true;
    std::unique_ptr<TFont> m_font;
    bool m_parentFont = true;
    bool m_takingParentFont = false;
    TColor m_color = clWindow;
    bool m_parentColor = false;
    std::string m_text;
    std::string m_hint;
    bool m_showHint = false;
    bool m_parentShowHint = true;
    TPopupMenu* m_popupMenu = nullptr;
    TCursor m_cursor = crDefault;
    TWndMethod m_windowProc;
    TEventNames m_events;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

// A control without a window, painted on its parent's DC through Canvas.
class TGraphicControl : public TControl {
    ZP_CLASS(TGraphicControl, TControl)
public:
    explicit TGraphicControl(TComponent* owner);
    ~TGraphicControl() override;
    TCanvas* Canvas();

protected:
    void WndProc(TMessage& message) override;
    virtual void Paint() { }

private:
    std::unique_ptr<TCanvas> m_canvas;
};

// A canvas that draws on a control: during a paint on the DC the paint hands it; otherwise on a DC
// of the control's window (its parent's, moved and clipped to the control, for a graphic control)
// made on first use and released once the message being handled has been dispatched.
class TControlCanvas : public TCanvas {
public:
    explicit TControlCanvas(TControl* control);
    ~TControlCanvas() override;
    TControl* Control() const { return m_control; }
    // Gives back a DC made by the canvas itself (all of them: FreeDeviceContexts).
    void FreeOwnHandle();
    static void FreeDeviceContexts();

protected:
    void CreateHandle() override;
    void FreeHandle() override;

private:
    TControl* m_control;
    std::unique_ptr<WindowDC> m_own;
};

// The form a control sits on (the top of its parent chain when that is a form); nullptr if none.
TCustomForm* GetParentForm(const TControl* control);

// --- message dispatch depth -----------------------------------------------------------------
// Counts the framework's message dispatches in progress; deferred frees run when the outermost
// one unwinds. Used by the window procedures of controls and by Perform.
class TDispatchScope {
public:
    TDispatchScope();
    ~TDispatchScope();
    TDispatchScope(const TDispatchScope&) = delete;
    TDispatchScope& operator=(const TDispatchScope&) = delete;
    static bool Active();
};

// The caption's accelerator (the character after a single "&"; "&&" is a literal ampersand) is
// the character code key, letters compared case-blind. A key of 0 is nobody's accelerator.
bool IsAccel(uint32_t key, const std::string& caption);

// Frees component now, or when the outermost dispatch unwinds if one is in progress. Safe when the
// component is freed otherwise meanwhile.
void FreeDeferred(TComponent* component);
// The same for an object that is not a component (a caption object freeing its own list).
void FreeDeferred(std::unique_ptr<TObject> object);

} // namespace zp
