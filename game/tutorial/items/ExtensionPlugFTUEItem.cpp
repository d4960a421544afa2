/*
 * Leads the player through plugging in an extension by moving the item's own transform while its
 * step shows. Update polls the extension: once it is connected the step is hidden as done,
 * otherwise the item moves to whatever GuidePosition works out from the rope and the machine at
 * that moment.
 */
#include "game/tutorial/items/ExtensionPlugFTUEItem.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Transform.h"
#include "game/machines/MachineBase.h"
#include "game/machines/extensions/MachineExtensionBase.h"
#include "game/machines/extensions/MachineExtensionConnectorArea.h"

WC_REGISTER_COMPONENT(ExtensionPlugFTUEItem);

void ExtensionPlugFTUEItem::Fields(engine::FieldSet& f) {
    FTUEItemBase::Fields(f);
    f.Field("m_extension", m_extension);
    f.Field("m_machine", m_machine);
}

void ExtensionPlugFTUEItem::SetParts(MachineExtensionBase* extension, MachineBase* machine) {
    m_extension = extension;
    m_machine = machine;
}

engine::Vec3 ExtensionPlugFTUEItem::GuidePosition() const {
    MachineExtensionBase* extension = m_extension.Get();
    // Without an extension the item keeps its own position, so Update moves it nowhere.
    if (!extension) {
        return GetTransform()->GetPosition();
    }
    const engine::Vec3 ropeEnd = extension->GetRopeEndPosition();
    MachineBase* machine = m_machine.Get();
    if (!extension->IsHeld() || !machine) {
        return ropeEnd;
    }
    // The nearest zone is measured from the rope end, not from the player. With no connector area
    // or no zone found, the machine's own position is used instead.
    MachineExtensionConnectorArea* sockets = machine->GetConnectorArea();
    int index = -1;
    const engine::Transform* spot = sockets ? sockets->GetClosestZone(ropeEnd, index) : nullptr;
    return spot ? spot->GetPosition() : machine->GetTransform()->GetPosition();
}

void ExtensionPlugFTUEItem::Update() {
    if (!IsShowingFTUE()) {
        return;
    }
    const MachineExtensionBase* extension = m_extension.Get();
    // Tested before the move, so a finished step does not shift the item once more. An extension
    // that is already connected when the step shows completes it on the next Update.
    if (extension && extension->IsConnected()) {
        HideFTUE(true);
        return;
    }
    GetTransform()->SetPosition(GuidePosition());
}

// Extension ID "pump" at step 4 gives "pumpplug4"; KEY_PART keeps this key apart from the purchase
// step's "pump4".
std::string ExtensionPlugFTUEItem::GetFTUEKeyFor(int stepIndex) const {
    const MachineExtensionBase* extension = m_extension.Get();
    return (extension ? extension->GetClientID() : std::string()) + KEY_PART + std::to_string(stepIndex);
}

bool ExtensionPlugFTUEItem::HasWhatItNeeds() const {
    return m_extension.Get() && m_machine.Get();
}
