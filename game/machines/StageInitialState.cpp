#include "game/machines/StageInitialState.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/World.h"
#include "game/machines/MachineBase.h"
#include "game/machines/extensions/MachineExtensionBase.h"
#include "game/machines/extensions/OilPipeExtension.h"
#include "game/persistence/Corvane.h"
#include "game/persistence/records/HybridSaveManager.h"
#include "game/persistence/store/SaveKeys.h"
#include "game/purchasing/PurchaseArea.h"

WC_REGISTER_COMPONENT(StageInitialState);

void StageInitialState::Fields(engine::FieldSet& f) {
    f.Field("m_openAllHidden", m_openAllHidden);
    f.Field("m_machines", m_machines);
    f.Field("m_extensions", m_extensions);
}

void StageInitialState::Start() {
    StartRoutine(ApplyWhenSettled());
}

engine::Routine StageInitialState::ApplyWhenSettled() {
    co_await engine::WaitFrames{SETTLE_FRAMES};
    Apply();
}

std::string StageInitialState::DrilledSubKey(const std::string& extensionID) {
    return extensionID + DRILLED_SUFFIX + HybridSaveManager::GetLevelAdjustment();
}

void StageInitialState::Apply() {
    m_applied = true;
    std::vector<MachineBase*> machines;
    std::vector<MachineExtensionBase*> extensions;
    if (m_openAllHidden) {
        engine::World::Current().FindObjectsOfType<MachineBase>(machines);
        engine::World::Current().FindObjectsOfType<MachineExtensionBase>(extensions);
    } else {
        for (const auto& machine : m_machines) {
            if (machine) {
                machines.push_back(machine.Get());
            }
        }
        for (const auto& extension : m_extensions) {
            if (extension) {
                extensions.push_back(extension.Get());
            }
        }
    }
    for (MachineBase* machine : machines) {
        OpenMachine(machine);
    }
    for (MachineExtensionBase* extension : extensions) {
        OpenExtension(extension);
    }
}

void StageInitialState::OpenMachine(MachineBase* machine) {
    PurchaseArea* area = machine->GetPurchaseArea();
    if (!area || machine->GetState() != MachineBase::States::HIDDEN || area->GetPurchaseLevel() != 0) {
        return;
    }
    area->EnableArea(true);
    area->EnableSpeechBubble(true);
}

void StageInitialState::OpenExtension(MachineExtensionBase* extension) {
    if (auto* pipe = dynamic_cast<OilPipeExtension*>(extension)) {
        ShowDeposit(pipe);
        return;
    }
    PurchaseArea* area = extension->GetPurchaseArea();
    if (!area || extension->GetState() != MachineExtensionBase::States::HIDDEN ||
        area->GetPurchaseLevel() != 0) {
        return;
    }
    area->EnableArea(true);
    area->EnableSpeechBubble(true);
}

void StageInitialState::ShowDeposit(OilPipeExtension* pipe) {
    if (pipe->GetState() == MachineExtensionBase::States::PRE_BUILD) {
        return;
    }
    const std::string key = DrilledSubKey(pipe->GetClientID());
    const bool built = pipe->GetUpgradeLevel() > 0;
    if (built || Corvane::GetBool(SaveKeys::BOOL_VALUE, false, key)) {
        pipe->ShowCrack(nullptr, false, built);
        return;
    }
    pipe->ListenToDrilled([key] { Corvane::SetBool(SaveKeys::BOOL_VALUE, true, key); });
    pipe->ShowCrack(nullptr, true, false);
}
