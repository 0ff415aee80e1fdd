#pragma once
// TzpSkinControl and TzpSkinCustomControl: the base of the engine's own windowed controls.
//
// A control names its control description (SkinDataName) in a skin data (SkinData), looks it up
// at every paint, bounds change and skin change (so an index never outlives its skin), and paints
// every pixel itself through an off-screen bitmap: DrawSkinImage with a description,
// DrawDefaultImage (the built-in look) without one. The image is kept and shown again by a repaint
// that nothing changed since (uncovering, a whole-window redraw). TzpSkinCustomControl adds the description's
// sizing rules: the size a kind allows, the window region from a mask picture, and the size taken
// without a skin (DefaultWidth, DefaultHeight).
//
// Skin changes arrive from the form's skinned-form component (TzpSkinChangeClient), or from
// setting SkinData at run time.

#include "controls/MorphDriver.h"
#include "controls/looks/SkinPart.h"
#include "form/SkinComponent.h"
#include "platform/vcl/PressBehavior.h"
#include "platform/vcl/WinControl.h"

#include <memory>
#include <optional>
#include <string>

namespace zp {

class TCustomImageList;
class TzpSkinData;
class TzpDataSkinControl;
class TzpDataSkinCustomControl;

class TzpSkinControl : public TCustomControl, public TzpSkinChangeClient {
    ZP_CLASS(TzpSkinControl, TCustomControl)
public:
    explicit TzpSkinControl(TComponent* owner);
    ~TzpSkinControl() override;

    TzpSkinData* SkinData() const { return m_skinData; }
    virtual void SetSkinData(TzpSkinData* value);
    const std::string& SkinDataName() const { return m_skinDataName; }
    virtual void SetSkinDataName(const std::string& value);
    const std::string& HintTitle() const { return m_hintTitle; }
    void SetHintTitle(const std::string& value) { m_hintTitle = value; }
    int HintImageIndex() const { return m_hintImageIndex; }
    void SetHintImageIndex(int value) { m_hintImageIndex = value; }
    // Images for the skinned hint (not owned; cleared when the list is freed).
    TCustomImageList* HintImageList() const { return m_hintImageList; }
    void SetHintImageList(TCustomImageList* value);

    // The description found by the last lookup; nullptr draws the built-in look.
    int DescriptionIndex() const { return m_index; }
    const TzpDataSkinControl* Description() const;

    // TzpSkinChangeClient
    TzpSkinData* SkinChangeData() const override { return m_skinData; }
    void BeforeChangeSkinData() override;
    void ChangeSkinData() override;

    virtual void LoadSkinDescription();
    virtual void ParentBackgroundChanged() { }
    // Every change of the control's look comes here, so the image kept from the last paint goes.
    void Invalidate() override;
    // Told by PaintParentBackground while the control paints: what lies behind it was a plain fill
    // of the parent's colour (the kept image may follow it), or other controls' pixels (the image
    // is not kept).
    void NoteParentBackground(bool plainFill);
    // Paints what the control shows behind its children into dc at (0, 0): a skinned container
    // is the background of the transparent controls on it.
    virtual void PaintAsBackground(DC& dc) { PaintInto(dc); }

    static void DefineClassProperties(TPropertyTable<TzpSkinControl>& p);

protected:
    // The whole control into bitmap (already of the control's size).
    virtual void DrawDefaultImage(Bitmap& bitmap) { (void)bitmap; }
    virtual void DrawSkinImage(Bitmap& bitmap) { (void)bitmap; }
    void Paint() override;
    void WndProc(TMessage& message) override;
    void Notification(TComponent* component, TOperation operation) override;
    // Paints the control's own image into dc at (0, 0) (the paint and erase requests from
    // outside use it).
    void PaintInto(DC& dc);
    bool Painting() const { return m_painting; }
    bool IsLoadingOrDesigning() const;
    // The skin data is present and holds a skin.
    bool HasSkin() const;

    int m_index = -1;

private:
    TzpSkinData* m_skinData = nullptr;
    std::string m_skinDataName;
    std::string m_hintTitle;
    int m_hintImageIndex = 0;
    TCustomImageList* m_hintImageList = nullptr;
    bool m_painting = false;

    // The image of the last paint, shown again by a repaint that nothing has changed since
    // (uncovering, a whole-window redraw): the control's own changes all invalidate it, and the
    // key holds what can change from outside without the control being told.
    struct RetainedKey {
        int width = 0, height = 0;
        const TzpSkinData* skin = nullptr;
        uint64_t generation = 0;
        int index = -1;
        bool enabled = false, focused = false;
        TColor parentColor = clNone;
        bool operator==(const RetainedKey&) const = default;
    };
    RetainedKey CurrentKey() const;
    std::unique_ptr<Bitmap> m_retained;
    RetainedKey m_retainedKey;
    bool m_retainedValid = false;
    bool m_keepImage = true; // cleared by a paint that copied other controls' pixels
};

class TzpSkinCustomControl : public TzpSkinControl {
    ZP_CLASS(TzpSkinCustomControl, TzpSkinControl)
public:
    static constexpr UINT kMorphInterval = TzpMorphDriver::kInterval;

    explicit TzpSkinCustomControl(TComponent* owner);
    ~TzpSkinCustomControl() override;

    TFont* DefaultFont() const { return m_defaultFont.get(); }
    void SetDefaultFont(const TFont& font);
    int DefaultWidth() const { return m_defaultWidth; }
    void SetDefaultWidth(int value);
    int DefaultHeight() const { return m_defaultHeight; }
    void SetDefaultHeight(int value);
    bool UseSkinFont() const { return m_useSkinFont; }
    void SetUseSkinFont(bool value);
    // With a nine-part description: compose only the four border bands and paint the centre
    // straight into the window (PaintClient: whether it is painted at all).
    bool SeparateBorders() const { return m_separateBorders; }
    void SetSeparateBorders(bool value);
    bool PaintClient() const { return m_paintClient; }
    void SetPaintClient(bool value);

    void LoadSkinDescription() override;
    void ChangeSkinData() override;
    void SetBounds(int left, int top, int width, int height) override;

    // The sizing geometry copied from the description and the target geometry for the present
    // size; the sizing kind is -1 without a description of the custom-control family.
    const TzpPartGeometry& Geometry() const { return m_geometry; }
    const TzpPartTarget& Target() const { return m_target; }
    int SizingKind() const { return m_geometry.kind; }
    const Bitmap* SkinPicture() const { return m_picture; }
    // 0 the normal look, 1 the hot look, between: both blended (controls that morph).
    double MorphProgress() const { return m_morph.Progress(); }

    static void DefineClassProperties(TPropertyTable<TzpSkinCustomControl>& p);

protected:
    void DrawDefaultImage(Bitmap& bitmap) override;
    void DrawSkinImage(Bitmap& bitmap) override;
    void Paint() override;
    // The control's parts hover and hold through the shared press behaviour, attached to the
    // control's present window (AttachPress at the top of WndProc follows a window made anew).
    void AttachPress();
    // A press on a control that takes the focus takes it first; false when the focus was refused
    // or the control went away meanwhile: the press is dropped.
    bool TakeFocusForPress(bool canFocus);
    TPressBehavior m_press;
    // The morph between the normal and the hot look: a control that morphs says when it does and
    // which look it wants; m_morph.Start() whenever that may have changed.
    virtual bool Morphs() const { return false; }
    virtual bool MorphTowardsHot() const { return false; }
    TzpMorphDriver m_morph;
    virtual void DefaultFontUpdated() { }
    // Brings w x h to what the sizing kind allows and computes the target geometry.
    virtual void AdjustSkinSize(int& width, int& height);
    virtual void UpdateRegion();
    // Composes the state rectangle S of picture into bitmap by the control's sizing kind. The
    // bitmap must be fresh (as made, nothing drawn yet): the face may come from the face cache.
    void ComposeControlImage(Bitmap& bitmap, const Bitmap* picture, const TRect& S);
    // The description as the custom-control family, or nullptr.
    const TzpDataSkinCustomControl* CustomDescription() const;

    TzpPartGeometry m_geometry;
    TzpPartTarget m_target;
    const Bitmap* m_picture = nullptr;
    const Bitmap* m_mask = nullptr;

private:
    std::unique_ptr<TFont> m_defaultFont;
    int m_defaultWidth = 0;
    int m_defaultHeight = 0;
    bool m_useSkinFont = true;
    bool m_hasRegion = false;
    bool m_separateBorders = false;
    bool m_paintClient = true;
};

// Paints into dc (origin at control's top-left) what lies behind control: its parent's
// background and the graphic controls below it, so a transparent control can draw over them.
void PaintParentBackground(TControl* control, DC& dc);

} // namespace zp
