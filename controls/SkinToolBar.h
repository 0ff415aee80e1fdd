#pragma once
// TzpSkinToolBar: a panel holding buttons and other controls in one row. It centres its children
// vertically, passes its skin data, flat look and caption switch on to the buttons on it
// (ToolBarButton.h), and when the row is wider than the bar shows two 12-pixel arrows in its
// non-client area that scroll the row a page at a time, by press or, with HotScroll, by resting
// the pointer on them.
//
// Scrolling in short: the position is how far the row is shifted left; the end is the row's last
// pixel; a page is ScrollOffset or the client width. Window timer 1 repeats a page while an arrow
// is held (or hovered with HotScroll); timer 2 notices the pointer leaving the bar.

#include "controls/SkinPanel.h"

namespace zp {

class TCustomImageList;
class TChangeLink;

class TzpSkinToolBar : public TzpSkinPanel {
    ZP_CLASS(TzpSkinToolBar, TzpSkinPanel)
public:
    static constexpr int kArrowWidth = 12;
    static constexpr LRESULT kHitLeftArrow = 119, kHitRightArrow = 120;
    static constexpr UINT_PTR kScrollTimer = 1, kLeaveTimer = 2;
    static constexpr UINT kLeaveInterval = 100;

    explicit TzpSkinToolBar(TComponent* owner);
    ~TzpSkinToolBar() override;

    bool CanScroll() const { return m_canScroll; }
    void SetCanScroll(bool value);
    bool HotScroll() const { return m_hotScroll; }
    void SetHotScroll(bool value) { m_hotScroll = value; }
    int ScrollOffset() const { return m_scrollOffset; }
    void SetScrollOffset(int value);
    int ScrollTimerInterval() const { return m_scrollTimerInterval; }
    void SetScrollTimerInterval(int value);
    bool AdjustControls() const { return m_adjustControls; }
    void SetAdjustControls(bool value);
    int WidthWithCaptions() const { return m_widthWithCaptions; }
    void SetWidthWithCaptions(int value) { m_widthWithCaptions = std::max(0, value); }
    int WidthWithoutCaptions() const { return m_widthWithoutCaptions; }
    void SetWidthWithoutCaptions(int value) { m_widthWithoutCaptions = std::max(0, value); }
    bool AutoShowHideCaptions() const { return m_autoShowHideCaptions; }
    void SetAutoShowHideCaptions(bool value) { m_autoShowHideCaptions = value; }
    bool ShowCaptions() const { return m_showCaptions; }
    void SetShowCaptions(bool value);
    bool Flat() const { return m_flat; }
    void SetFlat(bool value);
    TCustomImageList* Images() const { return m_images; }
    void SetImages(TCustomImageList* value);
    TCustomImageList* HotImages() const { return m_hotImages; }
    void SetHotImages(TCustomImageList* value);
    TCustomImageList* DisabledImages() const { return m_disabledImages; }
    void SetDisabledImages(TCustomImageList* value);

    void SetSkinData(TzpSkinData* value) override;
    void SetSkinDataName(const std::string& value) override;
    void SetBounds(int left, int top, int width, int height) override;

    // Where the children lie and are centred (client coordinates; shifted left by the scroll
    // position while the arrows are shown).
    TRect ControlsArea();
    // The scroll state, for painting and tests.
    bool ArrowsShown() const { return m_arrowsShown; }
    int ScrollPosition() const { return m_position; }
    bool ArrowHot(int arrow) const { return m_hot[arrow]; }
    bool ArrowPressed(int arrow) const { return m_pressed[arrow]; }
    // One page left (false) or right (true).
    void ScrollPage(bool right);
    // Runs the arrows' layout again (children were added, moved or resized).
    void UpdateScroll();

    static void DefineClassProperties(TPropertyTable<TzpSkinToolBar>& p);

protected:
    void WndProc(TMessage& message) override;
    void Notification(TComponent* component, TOperation operation) override;
    void AdjustClientRect(TRect& rect) override;
    // A child added, moved or resized: the row is laid out again and centred.
    void AlignControls(TControl* control, TRect& rect) override;
    void DrawSkinImage(Bitmap& bitmap) override;

private:
    enum Direction { None, Left, Right };
    void CentreChildren();
    void Layout();
    void SetArrowsShown(bool shown);
    void MoveRow(int dx);
    void StartScroll(Direction direction);
    void StopScroll();
    void PaintArrows();
    bool HandleArrowMessage(TMessage& m);
    template<class F> void ForEachButton(F f);

    bool m_canScroll = false;
    bool m_hotScroll = false;
    int m_scrollOffset = 0;
    int m_scrollTimerInterval = 50;
    bool m_adjustControls = true;
    int m_widthWithCaptions = 0, m_widthWithoutCaptions = 0;
    bool m_autoShowHideCaptions = false;
    bool m_showCaptions = false;
    bool m_flat = false;
    TCustomImageList* m_images = nullptr;
    std::unique_ptr<TChangeLink> m_imagesLink; // the buttons follow images added later
    TCustomImageList* m_hotImages = nullptr;
    TCustomImageList* m_disabledImages = nullptr;

    bool m_arrowsShown = false;
    bool m_hot[2] = {false, false}; // 0 left, 1 right
    bool m_pressed[2] = {false, false};
    Direction m_direction = None;
    int m_position = 0;
    int m_end = 0;
    int m_notedWidth = 0;
    int m_growth = 0;
    int m_lastPosition = 0;
    bool m_tracking = false;
    bool m_inLayout = false;
};

} // namespace zp
