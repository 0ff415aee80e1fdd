/*
 * Declares the skinned push button as stored options plus private helpers. The inline setters
 * store their value directly, and the drawing, animation, auto-repeat and glow helpers read these
 * fields when the control repaints or reacts. Pointer input arrives through WndProc and is tracked
 * by m_press, whose one item, index 0, is the button itself. LookState builds the snapshot that
 * the look draws from. Morphs and MorphTowardsHot tell the control base whether to blend the
 * normal and hot pictures, and in which direction. The button owns its image link, glyph, both
 * timers and the glow layer through unique pointers.
 */
#pragma once
// TzpSkinButton: the engine's push button. Its states (normal, mouse over, pressed, focused,
// disabled) come from a "button" description; it morphs between the normal and the mouse-over
// picture, plays a strip of frames on state changes, shows a glow frame in a layer window, and
// acts as a push button, a toggle (CheckedMode), a grouped toggle (GroupIndex), an auto-repeat
// button (RepeatMode) and a dialog default or cancel button.
//
// Hover and hold come from the shared press behaviour (one item: the button); the look is drawn
// by controls/looks/ButtonLook from a snapshot of the state.

#include "controls/SkinControl.h"
#include "controls/looks/ButtonLook.h"
#include "platform/vcl/PressBehavior.h"

#include <functional>
#include <memory>

namespace zp {

class TBitmap;
class TCustomImageList;
class TChangeLink;
class TTimer;
class TzpLayerManager;
class TzpDataSkinButtonControl;

constexpr UINT WM_SHOW_GLOW_FRAME = WM_USER + 400;
constexpr UINT WM_HIDE_GLOW_FRAME = WM_USER + 401;

using TzpButtonPaintEvent = std::function<void(
    TObject* sender, TCanvas* canvas, TRect r, bool down, bool mouseIn, bool& drawDefault)>;

class TzpSkinButton : public TzpSkinCustomControl {
    ZP_CLASS(TzpSkinButton, TzpSkinCustomControl)
public:
    static constexpr UINT kRepeatDelay = 500;

    explicit TzpSkinButton(TComponent* owner);
    ~TzpSkinButton() override;

    bool Down() const { return m_down; }
    void SetDown(bool value);
    bool Transparent() const { return m_transparent; }
    void SetTransparent(bool value);
    bool CheckedMode() const { return m_checkedMode; }
    void SetCheckedMode(bool value);
    int GroupIndex() const { return m_groupIndex; }
    void SetGroupIndex(int value);
    bool AllowAllUp() const { return m_allowAllUp; }
    void SetAllowAllUp(bool value) { m_allowAllUp = value; }
    bool CanFocused() const { return m_canFocused; }
    void SetCanFocused(bool value);
    bool RepeatMode() const { return m_repeatMode; }
    void SetRepeatMode(bool value) { m_repeatMode = value; }
    int RepeatInterval() const { return m_repeatInterval; }
    // Values below 1 are raised to 1, so SetRepeatInterval(0) and SetRepeatInterval(-5) both store
    // 1 and the interval never reaches zero.
    void SetRepeatInterval(int value) { m_repeatInterval = std::max(1, value); }
    bool UseSkinSize() const { return m_useSkinSize; }
    void SetUseSkinSize(bool value);
    bool UseSkinFontColor() const { return m_useSkinFontColor; }
    void SetUseSkinFontColor(bool value);
    bool AlwaysShowLayeredFrame() const { return m_alwaysShowLayeredFrame; }
    void SetAlwaysShowLayeredFrame(bool value) { m_alwaysShowLayeredFrame = value; }
    TCustomImageList* ImageList() const { return m_imageList; }
    void SetImageList(TCustomImageList* value);
    int ImageIndex() const { return m_imageIndex; }
    void SetImageIndex(int value);
    TBitmap* Glyph() const { return m_glyph.get(); }
    int NumGlyphs() const { return m_numGlyphs; }
    void SetNumGlyphs(int value);
    int Margin() const { return m_margin; }
    void SetMargin(int value);
    int Spacing() const { return m_spacing; }
    void SetSpacing(int value);
    TzpButtonLayout Layout() const { return m_layout; }
    void SetLayout(TzpButtonLayout value);
    bool Default() const { return m_default; }
    void SetDefault(bool value);
    bool Cancel() const { return m_cancel; }
    void SetCancel(bool value) { m_cancel = value; }
    TModalResult ModalResult() const { return m_modalResult; }
    void SetModalResult(TModalResult value) { m_modalResult = value; }

    // State for tests and tools.
    bool MouseIn() const { return m_press.Hovered() == 0; }
    // The press behaviour reports item indices, and index 0 is its only item, the button, so both
    // queries compare against 0.
    bool Held() const { return m_press.Held() == 0; }
    bool ActiveDefault() const { return m_activeDefault; }
    bool Morphing() const;
    // Returns a borrowed pointer; the layer stays owned by m_glow and is freed with the button.
    TzpLayerManager* GlowLayer() const { return m_glow.get(); }

    virtual void FireClick();
    // Programmatic clicks also run through FireClick, so an override of FireClick governs Click()
    // as well.
    void Click() override { FireClick(); }
    void BeforeChangeSkinData() override;
    void ChangeSkinData() override;
    void LoadSkinDescription() override;
    void ParentBackgroundChanged() override;
    void Loaded() override;

    // drawDefault is passed by reference, so a handler can write back a value that the caller
    // reads after the call.
    TzpButtonPaintEvent OnPaint;

    static void DefineClassProperties(TPropertyTable<TzpSkinButton>& p);

protected:
    void WndProc(TMessage& message) override;
    void Notification(TComponent* component, TOperation operation) override;
    void AdjustSkinSize(int& width, int& height) override;
    void UpdateRegion() override;
    void DrawDefaultImage(Bitmap& bitmap) override;
    void DrawSkinImage(Bitmap& bitmap) override;
    // Draws one state of the button into bitmap from the skin rectangle S; it is virtual, so a
    // subclass can replace the state picture.
    virtual void RenderStateImage(Bitmap& bitmap, const TRect& S, bool active, bool down);
    // The control base asks Morphs, and it gives the same answer as the public Morphing.
    bool Morphs() const override { return Morphing(); }
    bool MorphTowardsHot() const override;

private:
    const TzpDataSkinButtonControl* ButtonDescription() const;
    TzpButtonLookState LookState() const;
    bool IsFocused() const;
    bool LookChangesOnHover() const;
    void DrawContent(DC& dc, const TRect& T, bool down, bool active, TColor color);
    void StartAnimation(bool forward);
    void StopAnimation();
    void AnimationTick();
    void StartRepeat();
    void StopRepeat();
    void RepeatTick();
    void MouseEntered();
    void MouseLeft();
    void PressDown();
    void PressUp(bool inside);
    void ShowGlowFrame();
    void HideGlowFrame();
    bool GlowFrameAllowed(bool forHide) const;
    void UpdateActiveDefault(TWinControl* focus);

    bool m_down = false;
    bool m_transparent = false;
    bool m_checkedMode = false;
    int m_groupIndex = 0;
    bool m_allowAllUp = false;
    bool m_canFocused = true;
    bool m_repeatMode = false;
    int m_repeatInterval = 100;
    bool m_useSkinSize = true;
    bool m_useSkinFontColor = true;
    bool m_alwaysShowLayeredFrame = false;
    TCustomImageList* m_imageList = nullptr;
    std::unique_ptr<TChangeLink> m_imageLink; // the face follows images added later
    int m_imageIndex = -1;
    std::unique_ptr<TBitmap> m_glyph;
    int m_numGlyphs = 1;
    int m_margin = -1;
    int m_spacing = 1;
    TzpButtonLayout m_layout = blGlyphLeft;
    bool m_default = false;
    bool m_cancel = false;
    TModalResult m_modalResult = mrNone;

    bool m_checkedPress = false;
    bool m_wasDownAtPress = false;
    bool m_activeDefault = false;
    bool m_spaceDown = false;
    int m_frame = 0; // frame animation: the current frame, 0 none
    int m_frameStep = 0; // +1 forward, -1 backward, 0 stopped
    // The button owns both timers and the glow layer; they are destroyed with it.
    std::unique_ptr<TTimer> m_animationTimer;
    std::unique_ptr<TTimer> m_repeatTimer;
    std::unique_ptr<TzpLayerManager> m_glow;
};

} // namespace zp
