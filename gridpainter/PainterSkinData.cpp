/*
 * Holds the painter's skin data in one function-local static watcher component, created on first
 * use. When the watched skin data is removed, Notification clears the pointer, so PainterSkinData
 * returns null instead of a freed object. Changes go through Set, which hands the swap to
 * SetReference.
 */
#include "gridpainter/PainterSkinData.h"

#include "platform/vcl/ComponentReference.h"
#include "skin/SkinData.h"

#include <memory>

namespace zp {

namespace {

// Watches the skin data for its destruction through free notification.
class TPainterSkinDataWatch : public TComponent {
public:
    TPainterSkinDataWatch()
        : TComponent(nullptr)
    {
    }
    ~TPainterSkinDataWatch() override { Set(nullptr); }

    TzpSkinData* Get() const { return m_skinData; }
    void Set(TzpSkinData* skinData)
    {
        // Setting the same pointer again returns early and leaves the reference as it is.
        if (skinData == m_skinData)
            return;
        SetReference(this, m_skinData, skinData);
    }

protected:
    void Notification(TComponent* component, TOperation operation) override
    {
        TComponent::Notification(component, operation);
        if (operation == opRemove && component == m_skinData)
            m_skinData = nullptr;
    }

private:
    TzpSkinData* m_skinData = nullptr;
};

TPainterSkinDataWatch& Watch()
{
    static TPainterSkinDataWatch watch;
    return watch;
}

} // namespace

TzpSkinData* PainterSkinData() { return Watch().Get(); }

void SetPainterSkinData(TzpSkinData* skinData) { Watch().Set(skinData); }

bool PainterHasSkin()
{
    const TzpSkinData* s = PainterSkinData();
    // A set but empty skin data counts as no skin.
    return s && !s->Empty();
}

} // namespace zp
