#pragma once
// TzpSkinComponent: the base of the non-visual skinned components (the control adapter is one).
// The form's TzpZephraForm tells every TzpSkinComponent of the form before and after a skin
// change, after the skinned controls.
//
// TzpSkinChangeClient: what a skinned control answers to the same relay. The skinned control
// classes derive from it beside their control base; the relay finds them with dynamic_cast.

#include "platform/vcl/Component.h"

namespace zp {

class TzpSkinData;

class TzpSkinChangeClient {
public:
    virtual ~TzpSkinChangeClient() = default;
    // The skin data the control draws from (nullptr for none).
    virtual TzpSkinData* SkinChangeData() const = 0;
    // The skin is about to change: drop what was read from it.
    virtual void BeforeChangeSkinData() { }
    // The skin changed: re-read the skin description and repaint.
    virtual void ChangeSkinData() = 0;
};

class TzpSkinComponent : public TComponent {
    ZP_CLASS(TzpSkinComponent, TComponent)
public:
    explicit TzpSkinComponent(TComponent* owner);
    ~TzpSkinComponent() override;

    TzpSkinData* SkinData() const { return m_skinData; }
    virtual void SetSkinData(TzpSkinData* value);

    virtual void BeforeChangeSkinData() { }
    virtual void ChangeSkinData() { }

    static void DefineClassProperties(TPropertyTable<TzpSkinComponent>& p);

protected:
    void Notification(TComponent* component, TOperation operation) override;

private:
    TzpSkinData* m_skinData = nullptr;
};

} // namespace zp
