#pragma once
// TzpSkinData: the skin in force for the forms and controls that point to it. It reads a package
// from a skin list (by index) or a stored skin, and tells every form before and after the change.
//
// A load reads the whole new package beside the skin in force first; only when that succeeds do
// the forms hear of it:
//
//   Empty, SkinChanging := true   → WM_SKINDATA_BEFORECHANGE (the old skin still readable)
//   the new skin replaces the old → Empty := false → OnLoadData → WM_SKINDATA_CHANGE
//   SkinChanging := false         → WM_SKINDATA_AFTERCHANGE
//
// A package that fails to read raises its error and changes nothing, and no message is sent.

#include "platform/base/StringList.h"
#include "platform/vcl/Component.h"
#include "platform/win/Types.h"
#include "skin/SkinContent.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace zp {

class TzpCompressedStoredSkin;
class TzpCompressedSkinList;
class TzpResourceStrData;

class TzpSkinData : public TComponent {
    ZP_CLASS(TzpSkinData, TComponent)
public:
    explicit TzpSkinData(TComponent* owner);
    ~TzpSkinData() override;

    // --- the skin in force ----------------------------------------------------------------------
    bool Empty() const { return m_empty; }
    bool SkinChanging() const { return m_skinChanging; }
    // A number that names the skin in force: every load gives a new one, never used before by any
    // skin data, so pictures derived from a skin can be shared and found again by it.
    uint64_t SkinGeneration() const { return m_generation; }
    const TzpSkin& Skin() const { return m_skin; }
    const Bitmap& Picture() const { return m_skin.Picture; }
    const Bitmap& InactivePicture() const { return m_skin.InactivePicture; }
    const Bitmap& MaskPicture() const { return m_skin.MaskPicture; }
    const std::vector<std::unique_ptr<Bitmap>>& ActivePictures() const { return m_skin.ActivePictures; }
    const std::vector<std::string>& ActivePictureNames() const { return m_skin.ActivePictureNames; }
    const std::string& PictureName() const { return m_skin.PictureName; }
    const std::string& InactivePictureName() const { return m_skin.InactivePictureName; }
    const std::string& MaskName() const { return m_skin.MaskName; }
    const TzpSkinVersionInfo& VersionInfo() const { return m_skin.Version; }
    const TzpSkinFormInfo& FormInfo() const { return m_skin.FormInfo; }
    const std::vector<std::unique_ptr<TzpDataSkinObject>>& SkinObjects() const { return m_skin.SkinObjects; }
    const std::vector<std::unique_ptr<TzpDataSkinControl>>& SkinControls() const
    {
        return m_skin.SkinControls;
    }
    // The singletons keep their identity for the life of the skin data.
    const TzpDataSkinPopupWindow& PopupWindow() const { return m_skin.PopupWindow; }
    const TzpDataSkinLayerFrame& LayerFrame() const { return m_skin.LayerFrame; }
    const TzpDataSkinHintWindow& HintWindow() const { return m_skin.HintWindow; }
    const TzpSkinColors& SkinColors() const { return m_skin.SkinColors; }

    // Index of the first description whose section name equals name exactly; -1 when none.
    int FindSkinObject(std::string_view name) const;
    int FindSkinControl(std::string_view name) const;
    // The description found by name, or null.
    TzpDataSkinObject* SkinObject(std::string_view name) const;
    TzpDataSkinControl* SkinControl(std::string_view name) const;

    // --- loading --------------------------------------------------------------------------------
    // Reads the package of source and makes it the skin in force; an empty package does nothing.
    void LoadFromStoredSkin(TzpCompressedStoredSkin& source);
    // Sends msg to every form (WParam = this, LParam = 1000) in the broadcast order.
    void BroadcastToForms(UINT msg);

    // --- published ------------------------------------------------------------------------------
    TzpCompressedStoredSkin* CompressedStoredSkin() const { return m_compressedStoredSkin; }
    void SetCompressedStoredSkin(TzpCompressedStoredSkin* value);
    TzpResourceStrData* ResourceStrData() const { return m_resourceStrData; }
    void SetResourceStrData(TzpResourceStrData* value);
    TzpCompressedSkinList* SkinList() const { return m_skinList; }
    void SetSkinList(TzpCompressedSkinList* value);
    int32_t SkinIndex() const { return m_skinIndex; }
    void SetSkinIndex(int32_t value);

    bool SkinnableForm() const { return m_skinnableForm; }
    void SetSkinnableForm(bool value);
    bool ShowLayeredBorders() const { return m_showLayeredBorders; }
    void SetShowLayeredBorders(bool value);
    bool AeroBlurEnabled() const { return m_aeroBlurEnabled; }
    void SetAeroBlurEnabled(bool value);

    bool DlgTreeViewDrawSkin = true;
    std::string DlgTreeViewItemSkinDataName = "listbox";
    bool DlgListViewDrawSkin = true;
    std::string DlgListViewItemSkinDataName = "listbox";
    bool AnimationForAllWindows = false;
    bool EnableSkinEffects = true;
    bool ShowButtonGlowFrames = true;
    bool ShowCaptionButtonGlowFrames = true;

    // Called after a skin has been read, before any form hears WM_SKINDATA_CHANGE.
    std::function<void(TObject* sender)> OnLoadData;
    // The handler's name as the form resource gives it; the form binds it.
    std::string OnLoadDataName;

    static void DefineClassProperties(TPropertyTable<TzpSkinData>& p);

protected:
    void Notification(TComponent* component, TOperation operation) override;

private:
    bool Designing() const { return ComponentState().Contains(csDesigning); }
    bool BeingRead() const;
    void LoadListItem();

    TzpSkin m_skin;
    bool m_empty = true;
    bool m_skinChanging = false;
    uint64_t m_generation = 0;

    TzpCompressedStoredSkin* m_compressedStoredSkin = nullptr;
    TzpResourceStrData* m_resourceStrData = nullptr;
    TzpCompressedSkinList* m_skinList = nullptr;
    int32_t m_skinIndex = 0;
    bool m_skinnableForm = true;
    bool m_showLayeredBorders = true;
    bool m_aeroBlurEnabled = true;
};

} // namespace zp
