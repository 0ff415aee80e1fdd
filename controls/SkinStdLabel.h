#pragma once
// TzpSkinStdLabel: the platform's label whose text takes the font and colour of a "stdlabel"
// description, looks engraved when disabled, and can end its text in an ellipsis. Transparent
// from the start. It has no window: the skin change reaches it through the form's relay like
// the windowed controls.

#include "form/SkinComponent.h"
#include "platform/stdctrls/Label.h"

#include <memory>
#include <string>

namespace zp {

class TzpSkinData;

enum TzpEllipsType { zpetNone, zpetEndEllips, zpetPathEllips };

class TzpSkinStdLabel : public TLabel, public TzpSkinChangeClient {
    ZP_CLASS(TzpSkinStdLabel, TLabel)
public:
    explicit TzpSkinStdLabel(TComponent* owner);
    ~TzpSkinStdLabel() override;

    TzpSkinData* SkinData() const { return m_skinData; }
    void SetSkinData(TzpSkinData* value);
    const std::string& SkinDataName() const { return m_skinDataName; }
    void SetSkinDataName(const std::string& value) { m_skinDataName = value; }
    TzpEllipsType EllipsType() const { return m_ellipsType; }
    void SetEllipsType(TzpEllipsType value);
    bool UseSkinFont() const { return m_useSkinFont; }
    void SetUseSkinFont(bool value);
    bool UseSkinColor() const { return m_useSkinColor; }
    void SetUseSkinColor(bool value);
    TFont* DefaultFont() const { return m_defaultFont.get(); }
    void SetDefaultFont(const TFont& font) { m_defaultFont->Assign(font); }
    int DescriptionIndex() const { return m_index; }

    TzpSkinData* SkinChangeData() const override { return m_skinData; }
    void BeforeChangeSkinData() override { m_index = -1; }
    void ChangeSkinData() override;

    static void DefineClassProperties(TPropertyTable<TzpSkinStdLabel>& p);

protected:
    void DoDrawText(TCanvas& canvas, TRect& r, uint32_t flags) override;
    void Notification(TComponent* component, TOperation operation) override;

private:
    void LoadSkinDescription();

    TzpSkinData* m_skinData = nullptr;
    std::string m_skinDataName = "stdlabel";
    TzpEllipsType m_ellipsType = zpetNone;
    bool m_useSkinFont = true;
    bool m_useSkinColor = true;
    std::unique_ptr<TFont> m_defaultFont;
    int m_index = -1;
};

} // namespace zp
