/*
 * Places a tutorial hint at a machine, which supplies the fallback anchor and the key, and without
 * which HasWhatItNeeds is false.
 */
#include "game/tutorial/items/MachineExtensionFTUEItem.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "game/machines/MachineBase.h"

WC_REGISTER_COMPONENT(MachineExtensionFTUEItem);

void MachineExtensionFTUEItem::Fields(engine::FieldSet& f) {
    FTUEItemBase::Fields(f);
    f.Field("m_machine", m_machine);
}

// An authored anchor comes first, then the machine's transform, and null when there is neither.
engine::Transform* MachineExtensionFTUEItem::GetAnchor() const {
    if (engine::Transform* anchor = FTUEItemBase::GetAnchor()) {
        return anchor;
    }
    MachineBase* machine = m_machine.Get();
    return machine ? machine->GetTransform() : nullptr;
}

// The step index is left out, so the key survives a change in the order of steps, but two of these
// items for one machine would share it.
std::string MachineExtensionFTUEItem::GetFTUEKeyFor(int /*stepIndex*/) const {
    const MachineBase* machine = m_machine.Get();
    return machine ? machine->GetMachineID() : std::string();
}

void MachineExtensionFTUEItem::SetMachine(MachineBase* machine) {
    m_machine = machine;
}

bool MachineExtensionFTUEItem::HasWhatItNeeds() const {
    return m_machine.Get() != nullptr;
}
