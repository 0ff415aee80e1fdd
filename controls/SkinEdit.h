#pragma once
// The engine's single-line edit. The platform's edit window keeps the text, caret, selection,
// undo and clipboard; the engine's edit takes over everything around the text:
//
//   TzpCustomEdit      the text drawn transparently over a background the subclass paints (the
//                      whole client composed off-screen, then copied), the read-only guards,
//                      Enter and Escape handed to the form, the context menu of editing commands
//                      (made through the popup factory, so it shows skinned once menus/ installs
//                      theirs).
//   TzpSkinCustomEdit  the skin: the frame in the non-client area from the "edit" (or
//                      "buttonedit") description, or the built-in look; the end button and two
//                      image buttons; colours following the mouse and the focus; sizing rules.
//   TzpSkinEdit        the published properties.
//
// Mouse in and out: a non-client hit test is the mouse entering; the window system's leave
// notices (asked for on every move) tell when it has gone. The end button and the image buttons
// are hot under the pointer and pressed from a press on them until the release.

#include "controls/PopupMenuFactory.h"
#include "controls/looks/EditLook.h"
#include "form/SkinComponent.h"
#include "platform/stdctrls/Edit.h"
#include "platform/stdctrls/StdTypes.h"
#include "platform/vcl/ImgList.h"

#include <memory>
#include <optional>
#include <string>

namespace zp {

class TzpSkinData;
class TzpDataSkinEditControl;

class TzpCustomEdit : public TCustomEdit {
    ZP_CLASS(TzpCustomEdit, TCustomEdit)
public:
    explicit TzpCustomEdit(TComponent* owner);
    ~TzpCustomEdit() override;

    // The menu of the last WM_CONTEXTMENU without a PopupMenu of the control's own (kept until
    // the next one or the edit's end), or nullptr.
    TPopupMenu* ContextMenu() const { return m_contextMenu.get(); }
    // Item order of the context menu.
    enum ContextItem { ciUndo = 0, ciCut = 2, ciCopy = 3, ciPaste = 4, ciDelete = 5, ciSelectAll = 7 };
    // Builds the context menu as a right click would, without showing it (tests, tools).
    TPopupMenu* BuildContextMenu();

    static void DefineClassProperties(TPropertyTable<TzpCustomEdit>& p);

protected:
    void WndProc(TMessage& message) override;
    // The background under the text (and the image buttons) into dc, of the client's size.
    virtual void PaintClientBackground(DC& dc) { (void)dc; }
    // The text colour and whether the control paints its disabled text itself.
    virtual TColor DisabledTextColor() const { return clGrayText; }
    // Where the disabled text is drawn and in which font.
    virtual TFont* DisabledFont() const { return Font(); }
    // The editing command texts of the skin in force on the form ("EDIT_UNDO"...).
    std::string CommandText(const char* key, const char* builtIn) const;
    bool m_transparent = false;

private:
    void ComposeTo(DC& target);
    void PaintDisabledText(DC& dc);
    void ShowContextMenu(TPoint screenPt);

    bool m_offscreen = false;
    std::unique_ptr<TPopupMenu> m_contextMenu;
};

class TzpSkinCustomEdit : public TzpCustomEdit, public TzpSkinChangeClient {
    ZP_CLASS(TzpSkinCustomEdit, TzpCustomEdit)
public:
    static constexpr int kHitLeftImage = 104;
    static constexpr int kHitRightImage = 105;
    static constexpr int kHitButton = 6; // HTHSCROLL
    static constexpr int kHitFrame = 7; // HTVSCROLL

    explicit TzpSkinCustomEdit(TComponent* owner);
    ~TzpSkinCustomEdit() override;

    TzpSkinData* SkinData() const { return m_skinData; }
    void SetSkinData(TzpSkinData* value);
    const std::string& SkinDataName() const { return m_skinDataName; }
    void SetSkinDataName(const std::string& value) { m_skinDataName = value; }
    bool UseSkinFont() const { return m_useSkinFont; }
    void SetUseSkinFont(bool value);
    TFont* DefaultFont() const { return m_defaultFont.get(); }
    void SetDefaultFont(const TFont& font) { m_defaultFont->Assign(font); }
    TColor DefaultColor() const { return m_defaultColor; }
    void SetDefaultColor(TColor value);
    int DefaultWidth() const { return m_defaultWidth; }
    void SetDefaultWidth(int value);
    int DefaultHeight() const { return m_defaultHeight; }
    void SetDefaultHeight(int value);
    TAlignment Alignment() const { return m_alignment; }
    void SetAlignment(TAlignment value);
    bool ButtonMode() const { return m_buttonMode; }
    void SetButtonMode(bool value);
    TCustomImageList* Images() const { return m_images; }
    void SetImages(TCustomImageList* value);
    int ButtonImageIndex() const { return m_buttonImageIndex; }
    void SetButtonImageIndex(int value);
    int LeftImageIndex() const { return m_leftImage.index; }
    void SetLeftImageIndex(int value);
    int LeftImageHotIndex() const { return m_leftImage.hotIndex; }
    void SetLeftImageHotIndex(int value) { m_leftImage.hotIndex = value; }
    int LeftImageDownIndex() const { return m_leftImage.downIndex; }
    void SetLeftImageDownIndex(int value) { m_leftImage.downIndex = value; }
    int RightImageIndex() const { return m_rightImage.index; }
    void SetRightImageIndex(int value);
    int RightImageHotIndex() const { return m_rightImage.hotIndex; }
    void SetRightImageHotIndex(int value) { m_rightImage.hotIndex = value; }
    int RightImageDownIndex() const { return m_rightImage.downIndex; }
    void SetRightImageDownIndex(int value) { m_rightImage.downIndex = value; }

    TNotifyEvent OnButtonClick;
    TNotifyEvent OnLeftButtonClick;
    TNotifyEvent OnRightButtonClick;
    TNotifyEvent OnMouseEnter;
    TNotifyEvent OnMouseLeave;

    // The description found by the last lookup (nullptr: the built-in look).
    const TzpDataSkinEditControl* Description() const;
    // The geometry for the present size and skin (window coordinates).
    TzpEditLayout Layout();
    // The height the font (and the image list) asks for.
    int NaturalHeight();
    // Image button rectangles in client coordinates (empty when not shown).
    TRect LeftImageRect() const { return m_leftImage.rect; }
    TRect RightImageRect() const { return m_rightImage.rect; }
    bool MouseIn() const { return m_mouseIn; }
    bool ButtonHot() const { return m_buttonHot; }
    bool ButtonPressed() const { return m_buttonPressed; }
    bool LeftImageHot() const { return m_leftImage.hot; }
    bool LeftImagePressed() const { return m_leftImage.pressed; }

    // TzpSkinChangeClient
    TzpSkinData* SkinChangeData() const override { return m_skinData; }
    void BeforeChangeSkinData() override;
    void ChangeSkinData() override;

    void SetBounds(int left, int top, int width, int height) override;
    void Loaded() override;

protected:
    void CreateParams(TCreateParams& params) override;
    void CreateWnd() override;
    void WndProc(TMessage& message) override;
    void Notification(TComponent* component, TOperation operation) override;
    void PaintClientBackground(DC& dc) override;
    TColor DisabledTextColor() const override;
    TFont* DisabledFont() const override;

private:
    struct ImageButton {
        int index = -1, hotIndex = -1, downIndex = -1;
        TRect rect; // client coordinates
        bool hot = false, pressed = false;
    };
    void LookUp();
    bool Active() const; // the mouse is in or the edit has the focus
    void LayoutImages();
    void RepaintFrame();
    void PaintFrame(DC& dc);
    void DrawImageButton(DC& dc, const ImageButton& b);
    void MouseEnter();
    void MouseLeave();
    void TrackLeave(bool nonClient);
    void SetTextColor(TColor color);
    int HitTest(TPoint screenPt, TMessage& m);
    void ApplyNaturalHeight();
    void FocusIfNot();

    TzpSkinData* m_skinData = nullptr;
    std::string m_skinDataName = "edit";
    bool m_useSkinFont = true;
    std::unique_ptr<TFont> m_defaultFont;
    TColor m_defaultColor = clWindow;
    int m_defaultWidth = 0, m_defaultHeight = 0;
    TAlignment m_alignment = taLeftJustify;
    bool m_buttonMode = false;
    TCustomImageList* m_images = nullptr;
    std::unique_ptr<TChangeLink> m_imagesLink; // the images follow the list's changes
    int m_buttonImageIndex = -1;
    ImageButton m_leftImage, m_rightImage;

    int m_index = -1;
    std::optional<TzpEditSkin> m_skin;
    bool m_buttonHot = false, m_buttonPressed = false;
    bool m_mouseIn = false;
    bool m_focused = false; // between WM_SETFOCUS and WM_KILLFOCUS
    bool m_settingColor = false;
};

class TzpSkinEdit : public TzpSkinCustomEdit {
    ZP_CLASS(TzpSkinEdit, TzpSkinCustomEdit)
public:
    explicit TzpSkinEdit(TComponent* owner)
        : TzpSkinCustomEdit(owner)
    {
    }
    static void DefineClassProperties(TPropertyTable<TzpSkinEdit>& p);
};

} // namespace zp
