/*
 * Keeps a component's link to its skin data. SetSkinData hands each real change to SetReference,
 * Notification clears the pointer when that skin data is removed, and the destructor stops the
 * free notification. The link is published as the SkinData reference property.
 */
#include "form/SkinComponent.h"

#include "platform/vcl/ComponentReference.h"
#include "platform/vcl/Properties.h"
#include "skin/zpSkinData.h"

namespace zp {

TzpSkinComponent::TzpSkinComponent(TComponent* owner)
    : TComponent(owner)
{
}

TzpSkinComponent::~TzpSkinComponent()
{
    if (m_skinData)
        m_skinData->RemoveFreeNotification(this);
}

void TzpSkinComponent::SetSkinData(TzpSkinData* value)
{
    if (m_skinData == value)
        return;
    SetReference(this, m_skinData, value);
}

void TzpSkinComponent::Notification(TComponent* component, TOperation operation)
{
    TComponent::Notification(component, operation);
    // Without this the pointer would outlive the removed skin data, and the destructor would call
    // RemoveFreeNotification on it.
    if (operation == opRemove && component == m_skinData)
        m_skinData = nullptr;
}

void TzpSkinComponent::DefineClassProperties(TPropertyTable<TzpSkinComponent>& p)
{
    p.Reference<TzpSkinData>("SkinData", &TzpSkinComponent::SkinData, &TzpSkinComponent::SetSkinData);
}

} // namespace zp
