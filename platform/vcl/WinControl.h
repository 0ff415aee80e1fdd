#pragma once
// TWinControl: a control with a window of the window system.
//
// The window (Handle) is made on demand: asking for Handle creates the parent's window first,
// then this one from CreateParams (class name = the control's class name, styles, bounds,
// caption) through CreateWnd, then the windows of its windowed children. The window's procedure
// runs the control's WindowProc, so a replaced WindowProc sees every message of the window;
// messages no one handles go to the class's default procedure (DefaultHandler). RecreateWnd makes
// the window anew (styles that need it), keeping the control and its children.
//
// A control over a window class of the window system (a button, an edit, ...) names that class
// in CreateParams through CreateSubClass: its window is then of a framework class whose default
// procedure is the system class's, so the class keeps the state and the behaviour, paints itself
// (WM_PAINT, also into a given DC) and the control only adds properties and events. Notifications
// a child window sends its parent (WM_COMMAND, WM_NOTIFY, WM_CTLCOLOR*, WM_DRAWITEM,
// WM_MEASUREITEM, WM_HSCROLL / WM_VSCROLL from a scroll-bar control) come back to the child's
// control as CN_* messages; unanswered colour requests get the control's Font colour and Color.
//
// Children (Controls) are kept in z-order, bottom first: graphic children paint in that order
// after the window itself (PaintHandler), windowed children are windows of their own. Tab order
// lists the windowed children (TabOrder = index in it). Align lays children out in the client
// area in the order alTop, alBottom, alLeft, alRight, alClient (each group by position); a child
// with anchors at the right or bottom keeps its distance to that edge when the parent resizes.
//
// Keys: the focused control's WM_KEYDOWN first goes to its form's shortcut handling (OnShortCut,
// menus), then OnKeyDown (the form's first with KeyPreview); Tab, Enter, Escape and the arrows
// that the control does not want (CM_WANTSPECIALKEY) go to the form as CM_DIALOGKEY (Tab moves
// the focus, Enter and Escape press the default and cancel buttons). A typed character goes to
// the form as CM_DIALOGCHAR (the controls' "&" accelerators) with Alt, or without it when the
// focused control does not take characters (WM_GETDLGCODE without DLGC_WANTCHARS).

#include "platform/vcl/Control.h"

#include <vector>

namespace zp {

struct TCreateParams {
    std::string caption;
    DWORD style = 0;
    DWORD exStyle = 0;
    int x = 0, y = 0, width = 0, height = 0;
    HWND wndParent = nullptr;
    std::string winClassName;
    UINT windowClassStyle = CS_DBLCLKS;
    TColor windowClassBackground = clNone;
};

class TWinControl : public TControl {
    ZP_CLASS(TWinControl, TControl)
public:
    explicit TWinControl(TComponent* owner);
    ~TWinControl() override;

    // --- window -------------------------------------------------------------------------------
    HWND Handle();
    bool HandleAllocated() const { return m_handle != nullptr; }
    void HandleNeeded() { Handle(); }
    // Destroys the window and makes it again at once when it existed.
    void RecreateWnd();
    // A window that is not a framework control to put this one in (or, for a form, its owner).
    HWND ParentWindow() const { return m_parentWindow; }
    void SetParentWindow(HWND window);
    // The control of a window made by the framework; nullptr for any other window.
    static TWinControl* FindControl(HWND hwnd);
    // The control (windowed or graphic) under a screen point; nullptr when none of ours.
    static TControl* FindDragTarget(TPoint screenPt, bool allowDisabled);
    // Visible here and in every parent, and the window exists.
    bool Showing() const;

    // --- children -----------------------------------------------------------------------------
    int ControlCount() const { return int(m_controls.size()); }
    TControl* Controls(int index) const { return m_controls.at(size_t(index)); }
    void InsertControl(TControl* control);
    void RemoveControl(TControl* control);
    bool ContainsControl(const TControl* control) const;
    // The top-most visible child whose bounds hold clientPt.
    TControl* ControlAtPos(TPoint clientPt, bool allowDisabled, bool allowWinControls = false) const;
    // Sends a message to every child (and on down), stopping at the first non-zero Result.
    void Broadcast(TMessage& message);
    // Children's order in the z-order list (0 = bottom).
    void SetChildOrder(TControl* child, int order);

    // --- tab order and focus ------------------------------------------------------------------
    int TabOrder() const;
    void SetTabOrder(int order);
    bool TabStop() const { return m_tabStop; }
    void SetTabStop(bool value) { m_tabStop = value; }
    // Windowed descendants in tab order, depth first.
    void GetTabOrderList(std::vector<TWinControl*>& list) const;
    TWinControl* FindNextControl(
        TWinControl* current, bool forward, bool checkTabStop, bool checkParent) const;
    void SelectNext(TWinControl* current, bool forward, bool checkTabStop);
    virtual bool CanFocus() const;
    virtual bool Focused() const;
    virtual void SetFocus();

    // --- layout -------------------------------------------------------------------------------
    TRect ClientRect() const override;
    TPoint ClientOrigin() const override;
    void SetBounds(int left, int top, int width, int height) override;
    void Realign();
    void DisableAlign() { ++m_alignDisabled; }
    void EnableAlign();

    // --- painting -----------------------------------------------------------------------------
    void Invalidate() override;
    void Update() override;
    // Paints the visible graphic children from first (nullptr = all) on into dc.
    void PaintControls(HDC dc, TControl* first);
    // Paints the control and its children into dc at (x, y) (a copy, not on the screen).
    void PaintTo(HDC dc, int x, int y);

    void SetVisible(bool visible) override;
    void SetEnabled(bool enabled) override;
    void SetText(const std::string& text) override;
    void SetParent(TWinControl* parent) override;
    void Loaded() override;
    // The children the root owns, in z-order (written inside this control in a resource).
    void GetChildren(const std::function<void(TComponent*)>& proc, TComponent* root) override;

    TNotifyEvent OnEnter;
    TNotifyEvent OnExit;
    TKeyEvent OnKeyDown;
    TKeyEvent OnKeyUp;
    TKeyPressEvent OnKeyPress;

    static void DefineClassProperties(TPropertyTable<TWinControl>& p);

protected:
    virtual void CreateParams(TCreateParams& params);
    virtual void CreateWnd();
    // Makes the window from params (CreateWindowEx); an MDI child form asks its MDI client.
    virtual void CreateWindowHandle(const TCreateParams& params);
    // Makes this control's window a framework window of the system class controlClassName: the
    // class's procedure becomes the default handler, its style and background the window class's.
    void CreateSubClass(TCreateParams& params, std::string_view controlClassName);
    // The control stands on a system window class (CreateSubClass).
    bool IsSubClassed() const { return static_cast<bool>(m_defWndProc); }
    // For a control over a system class: a mouse message (not the wheel) goes to the class first
    // (it presses, selects, captures), then to the framework's mouse events, and the class's
    // answer stays. False for other messages, which the caller handles.
    bool ClassMouseFirst(TMessage& message);
    virtual void DestroyWnd();
    void CreateHandle();
    void DestroyHandle();
    void WndProc(TMessage& message) override;
    // The class's default procedure (the default window procedure for the framework's classes).
    void DefaultHandler(TMessage& message) override;
    // Paints the control itself on dc (before its graphic children); a control over a system
    // class lets the class paint into dc.
    virtual void PaintWindow(HDC dc);
    void PaintHandler(TMessage& message);
    // Erases the background with Color unless the control is opaque.
    virtual void EraseBackground(HDC dc);
    // Lays the children out inside rect (the client area less AdjustClientRect's margins).
    virtual void AlignControls(TControl* control, TRect& rect);
    virtual void AdjustClientRect(TRect& rect) { (void)rect; }
    virtual void KeyDown(WORD& key, TShiftState shift);
    virtual void KeyUp(WORD& key, TShiftState shift);
    virtual void KeyPress(uint32_t& key);
    // True when the key was consumed (set to 0) by the events.
    bool DoKeyDown(WORD& key, TShiftState shift);
    bool DoKeyPress(uint32_t& key);
    // Offers a typed character (WM_CHAR / WM_SYSCHAR) to the form's accelerators as
    // CM_DIALOGCHAR; true when a control took it.
    bool OfferDialogChar(const TMessage& m);
    virtual void DoEnter();
    virtual void DoExit();
    void BoundsChanged(bool sizeChanged) override;
    // Makes the window's show state follow Visible.
    virtual void UpdateShowing();
    // Asks the window for its bounds and takes them.
    void UpdateBoundsFromWindow();

private:
    friend class TControl;
    friend class TCustomForm;
    friend LRESULT InitWndProc(HWND, UINT, WPARAM, LPARAM);
    LRESULT MainWndProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
    void SetHandleState(bool destroying);
    void AnchorChildren(TSize oldSize, TSize newSize);
    void RouteMouseToChild(TMessage& message, bool& handled);

    bool ReflectNotification(TMessage& message);

    HWND m_handle = nullptr;
    HWND m_parentWindow = nullptr;
    WNDPROC m_defWndProc; // the system class's procedure (CreateSubClass), else empty
    std::vector<TControl*> m_controls;
    std::vector<TWinControl*> m_tabList;
    bool m_tabStop = false;
    int m_alignDisabled = 0;
    bool m_aligning = false;
    bool m_anchorBaseValid = false;
    TSize m_anchorBase;
};

// A windowed control that paints itself: Paint draws on Canvas.
class TCustomControl : public TWinControl {
    ZP_CLASS(TCustomControl, TWinControl)
public:
    explicit TCustomControl(TComponent* owner);
    ~TCustomControl() override;
    TCanvas* Canvas() { return m_canvas.get(); }

protected:
    virtual void Paint() { }
    void PaintWindow(HDC dc) override;

private:
    std::unique_ptr<TControlCanvas> m_canvas;
};

} // namespace zp
