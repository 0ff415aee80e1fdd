#pragma once
// TzpSkinPanel: the engine's container. It draws a frame and a background from its description
// ("panel") or the built-in look, and in caption mode a caption strip with text, an image, a check
// box that enables and disables the children and a roll-up button that shrinks the panel to its
// caption. In transparent mode it shows what lies behind it and, with a caption, looks like a group
// box. TzpSkinPaintPanel adds an event for drawing over the finished panel. The status bar and the
// tool bar are panels too.
//
// Drawing lives in looks/PanelLook; this class holds the state, the caption's hit area recorded at
// the last paint, the children's area (AdjustClientRect) and the roll-up.

#include "controls/SkinControl.h"
#include "controls/looks/PanelLook.h"

#include <memory>
#include <vector>

namespace zp {

class TBitmap;
class TCustomImageList;
class TChangeLink;
class TzpDataSkinPanelControl;

class TzpSkinPanel : public TzpSkinCustomControl {
    ZP_CLASS(TzpSkinPanel, TzpSkinCustomControl)
public:
    explicit TzpSkinPanel(TComponent* owner);
    ~TzpSkinPanel() override;

    bool EmptyDrawing() const { return m_emptyDrawing; }
    void SetEmptyDrawing(bool value);
    bool RibbonStyle() const { return m_ribbonStyle; }
    void SetRibbonStyle(bool value);
    TzpImagePosition ImagePosition() const { return m_imagePosition; }
    void SetImagePosition(TzpImagePosition value);
    bool TransparentMode() const { return m_transparentMode; }
    void SetTransparentMode(bool value);
    TCustomImageList* CaptionImageList() const { return m_captionImageList; }
    void SetCaptionImageList(TCustomImageList* value);
    int CaptionImageIndex() const { return m_captionImageIndex; }
    void SetCaptionImageIndex(int value);
    // The height before rolling up; -1 while not rolled up.
    int RealHeight() const { return m_realHeight; }
    void SetRealHeight(int value) { m_realHeight = value < 0 ? -1 : value; }
    bool AutoEnabledControls() const { return m_autoEnabledControls; }
    void SetAutoEnabledControls(bool value) { m_autoEnabledControls = value; }
    bool CheckedMode() const { return m_checkedMode; }
    void SetCheckedMode(bool value);
    bool Checked() const { return m_checked; }
    void SetChecked(bool value);
    TAlignment DefaultAlignment() const { return m_defaultAlignment; }
    void SetDefaultAlignment(TAlignment value);
    int DefaultCaptionHeight() const { return m_defaultCaptionHeight; }
    void SetDefaultCaptionHeight(int value);
    TzpSkinBorderStyle BorderStyle() const { return m_borderStyle; }
    void SetBorderStyle(TzpSkinBorderStyle value);
    bool CaptionMode() const { return m_captionMode; }
    void SetCaptionMode(bool value);
    bool RollUpMode() const { return m_rollUpMode; }
    void SetRollUpMode(bool value);
    bool RollUpState() const { return m_rollUpState; }
    void SetRollUpState(bool value);
    // Owned; assigning copies the picture. NumGlyphs: 1, or 2 with the disabled look second.
    TBitmap* Glyph() const { return m_glyph.get(); }
    void SetGlyph(const TBitmap& value);
    int NumGlyphs() const { return m_numGlyphs; }
    void SetNumGlyphs(int value);
    int Spacing() const { return m_spacing; }
    void SetSpacing(int value);

    TNotifyEvent OnChecked;
    TNotifyEvent OnChangeRollUpState;

    // Where a click toggles the check box or the roll-up (recorded at the last paint with a
    // description; the built-in strip otherwise).
    TRect CaptionHitRect() const;

    void ChangeSkinData() override;
    void SetBounds(int left, int top, int width, int height) override;
    void Loaded() override;
    void PaintAsBackground(DC& dc) override;

    static void DefineClassProperties(TPropertyTable<TzpSkinPanel>& p);

protected:
    void Paint() override;
    void WndProc(TMessage& message) override;
    void Notification(TComponent* component, TOperation operation) override;
    void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
    void AdjustClientRect(TRect& rect) override;
    void DrawDefaultImage(Bitmap& bitmap) override;
    void DrawSkinImage(Bitmap& bitmap) override;
    void ParentBackgroundChanged() override;
    // Called with the finished picture of the panel (the paint panel's event).
    virtual void PanelPainted(DC& dc, const TRect& clientRect) { (void)dc, (void)clientRect; }

    const TzpDataSkinPanelControl* PanelDescription() const;
    bool Designing() const;
    // The panel's own caption state for the looks.
    TzpPanelCaption CaptionState(const TzpDataSkinPanelControl* d) const;
    // The background and frame of the skinned look, without the caption.
    void DrawSkinBackground(Bitmap& bitmap, const TzpDataSkinPanelControl* d);
    // The target client rectangle D for the present size.
    TRect TargetClient();
    // Where the last skinned paint put the caption; empty when it drew none.
    const TRect& CaptionRect() const { return m_captionRect; }

private:
    void RealignChildren();
    void NotifyChildrenBackground();
    // Rolls to the caption (true) or back (false).
    void ApplyRollUp(bool rolled);
    int RolledHeight();
    void EnableChildren();

    bool m_emptyDrawing = false;
    bool m_ribbonStyle = false;
    TzpImagePosition m_imagePosition = zpipDefault;
    bool m_transparentMode = false;
    TCustomImageList* m_captionImageList = nullptr;
    std::unique_ptr<TChangeLink> m_captionImagesLink; // the caption follows images added later
    int m_captionImageIndex = -1;
    int m_realHeight = -1;
    bool m_autoEnabledControls = true;
    bool m_checkedMode = false;
    bool m_checked = false;
    TAlignment m_defaultAlignment = taLeftJustify;
    int m_defaultCaptionHeight = 20;
    TzpSkinBorderStyle m_borderStyle = TzpSkinBorderStyle::bvFrame;
    bool m_captionMode = false;
    bool m_rollUpMode = false;
    bool m_rollUpState = false;
    std::unique_ptr<TBitmap> m_glyph;
    int m_numGlyphs = 1;
    int m_spacing = 2;

    TRect m_captionRect; // recorded at the last skinned paint
    bool m_alignHeld = false; // rolled up: the children's alignment waits
    // The children already hidden when the panel rolled up; unrolling leaves them hidden.
    std::vector<TControl*> m_hiddenBeforeRollUp;
};

class TzpSkinPaintPanel : public TzpSkinPanel {
    ZP_CLASS(TzpSkinPaintPanel, TzpSkinPanel)
public:
    using TzpPaintPanelEvent = std::function<void(TObject* sender, TCanvas* cnvs, TRect r)>;

    explicit TzpSkinPaintPanel(TComponent* owner);

    TzpPaintPanelEvent OnPanelPaint;

    void Loaded() override;
    static void DefineClassProperties(TPropertyTable<TzpSkinPaintPanel>& p);

protected:
    void WndProc(TMessage& message) override;
    void PanelPainted(DC& dc, const TRect& clientRect) override;
};

} // namespace zp
