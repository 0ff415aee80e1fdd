#pragma once
// TToolBar with its TToolButton children, over the TOOLBAR window class. The buttons are graphic
// controls whose parent is the tool bar (so they stream inside it and keep their bounds in step
// with the class's button rectangles); the class draws them, takes the mouse and reports clicks
// (WM_COMMAND, reflected as CN_COMMAND) and drop-downs (TBN_DROPDOWN, reflected as CN_NOTIFY).
// Images: the tool bar passes its image list's handle (TCustomImageList::Handle) with
// TB_SETIMAGELIST; a button's Down state is read back from the window while it exists.

#include "platform/vcl/ImgList.h"
#include "platform/vcl/Menus.h"
#include "platform/vcl/Set.h"
#include "platform/vcl/WinControl.h"

#include <vector>

namespace zp {

class TToolBar;

enum TToolButtonStyle { tbsButton, tbsCheck, tbsDropDown, tbsSeparator, tbsDivider };
enum TEdgeBorder { ebLeft, ebTop, ebRight, ebBottom };
using TEdgeBorders = TSet<TEdgeBorder>;

class TToolButton : public TGraphicControl {
    ZP_CLASS(TToolButton, TGraphicControl)
public:
    explicit TToolButton(TComponent* owner);
    ~TToolButton() override;

    int ImageIndex() const { return m_imageIndex; }
    void SetImageIndex(int value);
    TToolButtonStyle Style() const { return m_style; }
    void SetStyle(TToolButtonStyle value);
    // Checked (check buttons) or held down; the window's state while the tool bar has one.
    bool Down() const;
    void SetDown(bool value);
    bool Grouped() const { return m_grouped; }
    void SetGrouped(bool value);
    // A grouped check button that is down can be clicked up, leaving none of its group down.
    bool AllowAllUp() const { return m_allowAllUp; }
    void SetAllowAllUp(bool value) { m_allowAllUp = value; }
    TPopupMenu* DropdownMenu() const { return m_dropdownMenu; }
    void SetDropdownMenu(TPopupMenu* menu);
    // The row breaks after this button.
    bool Wrap() const { return m_wrap; }
    void SetWrap(bool value);
    // The button's place in its tool bar (-1 outside one) and its command identifier there.
    int Index() const;
    int Command() const { return m_command; }

    void SetText(const std::string& text) override;
    void SetEnabled(bool enabled) override;
    void SetVisible(bool visible) override;

    static void DefineClassProperties(TPropertyTable<TToolButton>& p);

protected:
    void Notification(TComponent* component, TOperation operation) override;

private:
    friend class TToolBar;
    TToolBar* Bar() const;
    void Changed();

    int m_imageIndex = -1;
    TToolButtonStyle m_style = tbsButton;
    mutable bool m_down = false;
    bool m_grouped = false;
    bool m_allowAllUp = false;
    bool m_wrap = false;
    TPopupMenu* m_dropdownMenu = nullptr;
    int m_command = 0;
};

class TToolBar : public TWinControl {
    ZP_CLASS(TToolBar, TWinControl)
public:
    explicit TToolBar(TComponent* owner);
    ~TToolBar() override;

    int ButtonCount() const { return int(m_buttons.size()); }
    TToolButton* Buttons(int index) const { return m_buttons.at(size_t(index)); }

    TCustomImageList* Images() const { return m_images; }
    void SetImages(TCustomImageList* images);
    bool Flat() const { return m_flat; }
    void SetFlat(bool value);
    bool ShowCaptions() const { return m_showCaptions; }
    void SetShowCaptions(bool value);
    // Captions at the right of the images.
    bool List() const { return m_list; }
    void SetList(bool value);
    bool Wrapable() const { return m_wrapable; }
    void SetWrapable(bool value);
    int ButtonWidth() const { return m_buttonWidth; }
    void SetButtonWidth(int value);
    int ButtonHeight() const { return m_buttonHeight; }
    void SetButtonHeight(int value);
    // ebTop draws the divider line above the buttons.
    TEdgeBorders EdgeBorders() const { return m_edgeBorders; }
    void SetEdgeBorders(TEdgeBorders value);

    static void DefineClassProperties(TPropertyTable<TToolBar>& p);

protected:
    void CreateParams(TCreateParams& params) override;
    void CreateWnd() override;
    void WndProc(TMessage& message) override;
    void Notification(TComponent* component, TOperation operation) override;
    void Loaded() override;

private:
    friend class TToolButton;
    // Gives the window every button anew (after any change of a button or of the list).
    void UpdateButtons();
    // The buttons' bounds follow the class's rectangles.
    void UpdateButtonBounds();
    // The buttons' Down follows the window.
    void ReadDownStates();
    void StyleChanged();
    void ButtonClicked(int command);
    LRESULT DropDown(int command);

    std::vector<TToolButton*> m_buttons; // in the order of the bar; owned by their owners
    TCustomImageList* m_images = nullptr;
    bool m_flat = false;
    bool m_showCaptions = false;
    bool m_list = false;
    bool m_wrapable = true;
    int m_buttonWidth = 23;
    int m_buttonHeight = 22;
    TEdgeBorders m_edgeBorders {ebTop};
    int m_nextCommand = 1;
    bool m_updating = false;
};

} // namespace zp
