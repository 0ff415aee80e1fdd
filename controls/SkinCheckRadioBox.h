#pragma once
// TzpSkinCheckRadioBox: the engine's check box and radio button in one class. Three states
// (unchecked, checked, grayed), radio grouping by GroupIndex among the boxes of one parent, and
// two looks: the flat look (check picture and caption over what lies behind the box) and the
// framed look (the whole box composed from the description, morphing while hot or focused).
// Hover and the press come from the shared press behaviour; pictures from looks/CheckLook.

#include "controls/SkinControl.h"
#include "controls/looks/CheckLook.h"
#include "platform/vcl/PressBehavior.h"

#include <memory>

namespace zp {

class TCustomImageList;
class TChangeLink;
class TzpDataSkinCheckRadioControl;

class TzpSkinCheckRadioBox : public TzpSkinCustomControl {
    ZP_CLASS(TzpSkinCheckRadioBox, TzpSkinCustomControl)
public:
    explicit TzpSkinCheckRadioBox(TComponent* owner);
    ~TzpSkinCheckRadioBox() override;

    bool Checked() const { return m_state == cbChecked; }
    void SetChecked(bool value);
    TCheckBoxState State() const { return m_state; }
    void SetState(TCheckBoxState value);
    bool AllowGrayed() const { return m_allowGrayed; }
    void SetAllowGrayed(bool value);
    bool Radio() const { return m_radio; }
    void SetRadio(bool value);
    int GroupIndex() const { return m_groupIndex; }
    void SetGroupIndex(int value) { m_groupIndex = value; }
    bool Flat() const { return m_flat; }
    void SetFlat(bool value);
    bool WordWrap() const { return m_wordWrap; }
    void SetWordWrap(bool value);
    TCustomImageList* Images() const { return m_images; }
    void SetImages(TCustomImageList* value);
    int ImageIndex() const { return m_imageIndex; }
    void SetImageIndex(int value);
    bool UseSkinFontColor() const { return m_useSkinFontColor; }
    void SetUseSkinFontColor(bool value);
    bool CanFocused() const { return m_canFocused; }
    void SetCanFocused(bool value);

    // The click: a check box flips, a radio button only checks.
    void Toggle();
    bool Hot() const { return m_press.Hovered() == 0; }

    void LoadSkinDescription() override;
    void ChangeSkinData() override;
    void ParentBackgroundChanged() override;

    static void DefineClassProperties(TPropertyTable<TzpSkinCheckRadioBox>& p);

protected:
    void WndProc(TMessage& message) override;
    void Notification(TComponent* component, TOperation operation) override;
    void AdjustSkinSize(int& width, int& height) override;
    void DrawDefaultImage(Bitmap& bitmap) override;
    void DrawSkinImage(Bitmap& bitmap) override;
    bool Morphs() const override;
    bool MorphTowardsHot() const override { return Hot() || IsFocused(); }

private:
    const TzpDataSkinCheckRadioControl* BoxDescription() const;
    bool IsFocused() const;
    void Fire();
    FontSpec TextFont() const;
    void DrawFlat(Bitmap& bitmap);
    void DrawFramedPicture(Bitmap& bitmap, const TRect& S, bool active);
    void DrawImage(DC& dc, int x, int y);

    TCheckBoxState m_state = cbUnchecked;
    bool m_allowGrayed = false;
    bool m_radio = false;
    int m_groupIndex = 0;
    bool m_flat = true;
    bool m_wordWrap = false;
    TCustomImageList* m_images = nullptr;
    std::unique_ptr<TChangeLink> m_imagesLink; // the face follows images added later
    int m_imageIndex = 0;
    bool m_useSkinFontColor = true;
    bool m_canFocused = true;
    TRect m_checkRect; // framed look, control coordinates
    TRect m_textRect;
};

} // namespace zp
