#pragma once
// TCustomForm / TForm: a top-level window with a frame chosen by BorderStyle and BorderIcons,
// a window state, a style (stay-on-top), a first placement (Position), focus bookkeeping
// (ActiveControl), keyboard preview and shortcuts, default and cancel buttons through
// CM_DIALOGKEY, accelerators through CM_DIALOGCHAR, and modal showing.
//
// Creation. A form class registers the handlers its resource names, then reads the resource:
//
//     TMainForm(TComponent* owner) : TForm(owner)
//     {
//         Handlers().Add<TNotifyEvent>("Button1Click", [this](TObject*) { ... });
//         ReadResource(kMainFormText, "MainForm");
//     }
//
// and whoever made it calls AfterConstruction (TApplication::CreateForm does), which fires
// OnCreate once and shows the form when the resource made it Visible.
//
// Closing. Close asks OnCloseQuery, then OnClose decides: caHide hides, caFree frees (after the
// message being handled), caMinimize minimizes, caNone keeps the form. Closing the application's
// main form ends the application. In a modal loop Close sets ModalResult to mrCancel; any non-zero
// ModalResult ends ShowModal after the same OnCloseQuery / OnClose round.
//
// MDI. An fsMDIForm makes an MDI client window (ClientHandle) over the client area that its
// aligned controls leave and passes what it does not handle to DefFrameProc; an fsMDIChild form is
// created through WM_MDICREATE inside the application's main form's client, is always shown, and
// passes on to DefMDIChildProc. The main form lists its children (MDIChildren, top of the z-order
// first), arranges them (Cascade, Tile by TileMode, ArrangeIcons, Next, Previous), keeps the
// children's lines in WindowMenu, and while a child with a Menu is active shows that menu merged
// into its own (TMainMenu::Merge). Closing a child minimizes it unless OnClose says otherwise.

#include "platform/vcl/WinControl.h"

namespace zp {

class TBitmap;
class TMainMenu;
class TMenuItem;
class TMdiWindowMenu;

enum TFormBorderStyle { bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin };
using TBorderStyle = TFormBorderStyle;
enum TBorderIcon { biSystemMenu, biMinimize, biMaximize, biHelp };
using TBorderIcons = TSet<TBorderIcon>;
enum TWindowState { wsNormal, wsMinimized, wsMaximized };
enum TFormStyle { fsNormal, fsMDIChild, fsMDIForm, fsStayOnTop };
enum TPosition {
    poDesigned,
    poDefault,
    poDefaultPosOnly,
    poDefaultSizeOnly,
    poScreenCenter,
    poDesktopCenter,
    poMainFormCenter,
    poOwnerFormCenter,
};
enum TCloseAction { caNone, caHide, caFree, caMinimize };
enum TTileMode { tbHorizontal, tbVertical };
enum TFormStateFlag { fsCreating, fsVisible, fsShowing, fsModal, fsCreatedMDIChild, fsActivated };
using TFormState = TSet<TFormStateFlag>;

using TCloseEvent = std::function<void(TObject* sender, TCloseAction& action)>;
using TCloseQueryEvent = std::function<void(TObject* sender, bool& canClose)>;

class TCustomForm : public TWinControl {
    ZP_CLASS(TCustomForm, TWinControl)
public:
    explicit TCustomForm(TComponent* owner);
    ~TCustomForm() override;

    // --- frame and placement ------------------------------------------------------------------
    TFormBorderStyle BorderStyle() const { return m_borderStyle; }
    void SetBorderStyle(TFormBorderStyle style);
    TBorderIcons BorderIcons() const { return m_borderIcons; }
    void SetBorderIcons(TBorderIcons icons);
    TWindowState WindowState() const { return m_windowState; }
    void SetWindowState(TWindowState state);
    TFormStyle FormStyle() const { return m_formStyle; }
    void SetFormStyle(TFormStyle style);
    TPosition Position() const { return m_position; }
    void SetPosition(TPosition position) { m_position = position; }
    bool AutoScroll() const { return m_autoScroll; }
    void SetAutoScroll(bool value) { m_autoScroll = value; }
    bool AutoSize() const { return m_autoSize; }
    void SetAutoSize(bool value) { m_autoSize = value; }
    TRect ClientRect() const override;
    TPoint ClientOrigin() const override;
    // The styles the window has (or would have) for the current settings.
    void FrameStyles(DWORD& style, DWORD& exStyle) const;

    // --- showing and closing ------------------------------------------------------------------
    void SetVisible(bool visible) override;
    void Show() { SetVisible(true); }
    void Hide() { SetVisible(false); }
    TModalResult ShowModal();
    TModalResult ModalResult() const { return m_modalResult; }
    void SetModalResult(TModalResult result) { m_modalResult = result; }
    void Close();
    bool CloseQuery();
    // Frees the form once the message being handled has been dispatched.
    void Release();
    TFormState FormState() const { return m_formState; }
    // The window is the active one.
    bool Active() const;

    // --- focus and keys -----------------------------------------------------------------------
    TWinControl* ActiveControl() const { return m_activeControl; }
    void SetActiveControl(TWinControl* control);
    // Moves the focus to control (made active when the form is).
    void FocusControl(TWinControl* control);
    // Told by a control that took the focus.
    void SetFocusedControl(TWinControl* control);
    void SetFocus() override;
    bool CanFocus() const override;
    bool KeyPreview() const { return m_keyPreview; }
    void SetKeyPreview(bool value) { m_keyPreview = value; }
    // OnShortCut, then the main menu's shortcuts; true when the key was taken.
    virtual bool IsShortCut(TWMKey& message);
    TMainMenu* Menu() const { return m_menu; }
    void SetMenu(TMainMenu* menu);

    TCanvas* Canvas() { return m_canvas.get(); }
    // The form's own icon (32-bit with alpha; empty = none, the application's is used). A change
    // of its pixels is told to the form as CM_ICONCHANGED.
    TBitmap* Icon() const { return m_icon.get(); }

    // --- MDI ----------------------------------------------------------------------------------
    // The MDI client window of an fsMDIForm (made with the form's window), else null.
    HWND ClientHandle() const { return m_clientHandle; }
    int MDIChildCount() const;
    TCustomForm* MDIChildren(int index) const; // nullptr past the end
    TCustomForm* ActiveMDIChild() const;
    void Cascade();
    void Tile();
    void ArrangeIcons();
    void Next();
    void Previous();
    TTileMode TileMode() const { return m_tileMode; }
    void SetTileMode(TTileMode mode) { m_tileMode = mode; }
    // The menu item under which the children are listed.
    TMenuItem* WindowMenu() const { return m_windowMenu; }
    void SetWindowMenu(TMenuItem* item);

    // --- creation -----------------------------------------------------------------------------
    THandlerTable& Handlers() { return m_handlers; }
    // Reads a form resource into this form (see FormResource.h).
    void ReadResource(std::string_view text, std::string_view resourceName);
    // Fires OnCreate once and shows the form if it is Visible.
    virtual void AfterConstruction();
    void Loaded() override;
    // Its components that have no parent (timers, menus), then its controls.
    void GetChildren(const std::function<void(TComponent*)>& proc, TComponent* root) override;

    TNotifyEvent OnActivate;
    TNotifyEvent OnCreate;
    TNotifyEvent OnDeactivate;
    TNotifyEvent OnDestroy;
    TNotifyEvent OnHide;
    TNotifyEvent OnPaint;
    TNotifyEvent OnShow;
    TCloseEvent OnClose;
    TCloseQueryEvent OnCloseQuery;
    TShortCutEvent OnShortCut;

    static void DefineClassProperties(TPropertyTable<TCustomForm>& p);

protected:
    void CreateParams(TCreateParams& params) override;
    void CreateWnd() override;
    void CreateWindowHandle(const TCreateParams& params) override;
    void DestroyWnd() override;
    void DefaultHandler(TMessage& message) override;
    void AlignControls(TControl* control, TRect& rect) override;
    void WndProc(TMessage& message) override;
    void PaintWindow(HDC dc) override;
    virtual void Paint();
    void UpdateShowing() override;
    void Notification(TComponent* component, TOperation operation) override;
    virtual void DoShow();
    virtual void DoHide();
    virtual void DoClose(TCloseAction& action);
    virtual void Activate();
    virtual void Deactivate();

private:
    void ApplyPosition();
    void ApplyStyles();
    void CloseModal();
    // MDI (FormMdi.cpp).
    static TCustomForm* MdiMainForm();
    void CreateMdiClient();
    void MdiChildActivated(HWND gaining);

    TFormBorderStyle m_borderStyle = bsSizeable;
    TBorderIcons m_borderIcons {biSystemMenu, biMinimize, biMaximize};
    TWindowState m_windowState = wsNormal;
    TFormStyle m_formStyle = fsNormal;
    TPosition m_position = poDesigned;
    bool m_autoScroll = false;
    bool m_autoSize = false;
    bool m_keyPreview = false;
    bool m_created = false;
    bool m_positioned = false;
    TModalResult m_modalResult = mrNone;
    TFormState m_formState;
    TWinControl* m_activeControl = nullptr;
    TMainMenu* m_menu = nullptr;
    HWND m_clientHandle = nullptr;
    TTileMode m_tileMode = tbHorizontal;
    TMenuItem* m_windowMenu = nullptr;
    std::unique_ptr<TMdiWindowMenu> m_mdiWindowMenu;
    std::unique_ptr<TControlCanvas> m_canvas;
    std::unique_ptr<TBitmap> m_icon;
    THandlerTable m_handlers;
};

class TForm : public TCustomForm {
    ZP_CLASS(TForm, TCustomForm)
public:
    explicit TForm(TComponent* owner)
        : TCustomForm(owner)
    {
    }
};

} // namespace zp
