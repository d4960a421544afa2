/*
 * Guards the purchase area of an extension, which supplies both the area and the key. OnCreated
 * registers the item with the extension, so the extension can reach it. Opening is inherited from
 * GuardedAreaFTUEItem, while hiding follows a narrower rule of its own.
 */
#include "game/tutorial/items/MachineExtensionPurchaseFTUEItem.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "game/machines/extensions/MachineExtensionBase.h"

WC_REGISTER_COMPONENT(MachineExtensionPurchaseFTUEItem);

void MachineExtensionPurchaseFTUEItem::Fields(engine::FieldSet& f) {
    GuardedAreaFTUEItem::Fields(f);
    f.Field("m_extension", m_extension);
}

void MachineExtensionPurchaseFTUEItem::OnCreated() {
    if (MachineExtensionBase* extension = m_extension.Get()) {
        extension->SetFtuePurchase(this);
    }
}

void MachineExtensionPurchaseFTUEItem::HideFTUE(bool unlockedDuringGameplay) {
    // Closes the area only for a step that is showing and ends during play; any other hide leaves
    // the area as it is. The test has to come before the base call, which may change the showing
    // state.
    if (IsShowingFTUE() && unlockedDuringGameplay) {
        SetAreaOpen(GetGuardedArea(), false);
    }
    // Skips GuardedAreaFTUEItem::HideFTUE, which would close the area in every case.
    FTUEItemBase::HideFTUE(unlockedDuringGameplay);
}

PurchaseArea* MachineExtensionPurchaseFTUEItem::GetGuardedArea() const {
    const MachineExtensionBase* extension = m_extension.Get();
    return extension ? extension->GetPurchaseArea() : nullptr;
}

std::string MachineExtensionPurchaseFTUEItem::GetFTUEKeyFor(int stepIndex) const {
    const MachineExtensionBase* extension = m_extension.Get();
    return (extension ? extension->GetClientID() : std::string()) + std::to_string(stepIndex);
}

void MachineExtensionPurchaseFTUEItem::SetExtension(MachineExtensionBase* extension) {
    m_extension = extension;
}
