/*
 * Waits for the scene to settle, opens the purchase areas of eligible hidden machines and
 * extensions in one pass, then polls each frame for further levels to offer. Apply fills m_opened
 * and m_openedExtensions, and Update works from those two lists, so an object spawned later is not
 * picked up unless Apply runs again. The lists hold handles that are checked on each use, because
 * their objects may be destroyed meanwhile. m_upgradeAreas remembers the level each area was last
 * opened at, which turns the polling into one opening per level.
 */
#include "game/machines/StageInitialState.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/World.h"
#include "game/machines/MachineBase.h"
#include "game/machines/MachineResourceDependant.h"
#include "game/machines/extensions/MachineExtensionBase.h"
#include "game/machines/extensions/OilPipeExtension.h"
#include "game/persistence/Corvane.h"
#include "game/persistence/records/HybridSaveManager.h"
#include "game/persistence/store/SaveKeys.h"
#include "game/purchasing/PurchaseArea.h"
#include "game/resources/ResourceItem.h"
#include "game/resources/storage/StorageAreaInput.h"
#include "game/resources/storage/StorageAreaOutput.h"

WC_REGISTER_COMPONENT(StageInitialState);

void StageInitialState::Fields(engine::FieldSet& f) {
    f.Field("m_openAllHidden", m_openAllHidden);
    f.Field("m_openUpgrades", m_openUpgrades);
    f.Field("m_machines", m_machines);
    f.Field("m_extensions", m_extensions);
}

void StageInitialState::Start() {
    StartRoutine(ApplyWhenSettled());
}

engine::Routine StageInitialState::ApplyWhenSettled() {
    // An extension shuts its own purchase area on entering HIDDEN, so an area opened before that
    // would be closed again.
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
    // The authored lists are read only when m_openAllHidden is off. Empty handles in them are
    // dropped here, so the loops below need no null checks.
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
        // A tutorial step opens it, and closes it again whenever the step is found done.
        if (machine->GetFtuePurchase()) {
            continue;
        }
        OpenMachine(machine);
        // Recorded even if OpenMachine returned early: a machine already bought in an earlier
        // session still gets its next levels from Update.
        m_opened.emplace_back(machine);
    }
    for (MachineExtensionBase* extension : extensions) {
        OpenExtension(extension);
        // Unlike a guarded machine, an extension with a tutorial purchase is tracked too, so its
        // later levels are offered here once it stands.
        m_openedExtensions.emplace_back(extension);
    }
}

namespace {
bool Stands(const MachineBase& machine) {
    using S = MachineBase::States;
    const S state = machine.GetState();
    return state == S::PROCESSING || state == S::PROCESSED || state == S::BLOCK_INPUT ||
           state == S::BLOCK_OUTPUT;
}

// An unplugged extension in IDLE counts as standing; one in PRE_BUILD or still appearing does not.
bool Stands(const MachineExtensionBase& extension) {
    using S = MachineExtensionBase::States;
    return extension.GetState() == S::IDLE || extension.GetState() == S::CONNECTED;
}
} // namespace

void StageInitialState::Update() {
    if (!m_applied || !m_openUpgrades) {
        return;
    }
    for (const auto& handle : m_opened) {
        MachineBase* machine = handle.Get();
        if (!machine) {
            continue;
        }
        // The machine's state also gates its storages' capacity areas below.
        const bool stands = Stands(*machine);
        OpenNextLevel(machine->GetPurchaseArea(), stands);
        if (StorageAreaOutput* output = machine->GetStorageOutput();
            output && !output->GetCapacityFtueItem()) {
            OpenNextLevel(output->GetUpgradePurchaseArea(), stands);
        }
        if (auto* dependant = dynamic_cast<MachineResourceDependant*>(machine)) {
            StorageAreaInput* input = dependant->GetStorageInput();
            if (input && !input->GetCapacityFtueItem()) {
                OpenNextLevel(input->GetUpgradePurchaseArea(), stands);
            }
        }
    }
    for (const auto& handle : m_openedExtensions) {
        if (MachineExtensionBase* extension = handle.Get()) {
            OpenNextLevel(extension->GetPurchaseArea(), Stands(*extension));
        }
    }
}

// Expects a non-null area, since null would match an entry whose area has been destroyed. The
// returned reference lasts only until the next call, which may grow the vector. A new entry starts
// at -1, a level no real purchase has.
StageInitialState::UpgradeArea& StageInitialState::Tracked(PurchaseArea* area) {
    for (UpgradeArea& tracked : m_upgradeAreas) {
        if (tracked.area.Get() == area) {
            return tracked;
        }
    }
    m_upgradeAreas.push_back({engine::Handle<PurchaseArea>(area), -1});
    return m_upgradeAreas.back();
}

void StageInitialState::OpenNextLevel(PurchaseArea* area, bool ownerStands) {
    if (!area || !ownerStands || area->IsFullyPurchased()) {
        return;
    }
    // Once per level: the owner closed the area while it was built, or the bubble went with the
    // purchase just made.
    UpgradeArea& tracked = Tracked(area);
    // With level 1 bought, openedAt goes from -1 to 1 and the area opens; later frames find 1 == 1
    // and return, until the next purchase makes the level 2 and it opens again.
    const int level = area->GetPurchaseLevel();
    if (tracked.openedAt == level) {
        return;
    }
    tracked.openedAt = level;
    area->EnableArea(true);
    area->EnableSpeechBubble(true);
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
        if (!pipe->GetFtueDrill()) {
            ShowDeposit(pipe);
        }
        // A pipe never reaches the purchase area code below: its crack is shown instead.
        return;
    }
    PurchaseArea* area = extension->GetPurchaseArea();
    if (!area || extension->GetFtuePurchase() ||
        extension->GetState() != MachineExtensionBase::States::HIDDEN || area->GetPurchaseLevel() != 0) {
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
    // An upgrade level above 0 counts as drilled even if the flag was never saved.
    if (built || Corvane::GetBool(SaveKeys::BOOL_VALUE, false, key)) {
        pipe->ShowCrack(nullptr, false, built);
        return;
    }
    // The key is captured by value because the callback can run long after this function has
    // returned.
    pipe->ListenToDrilled([key] { Corvane::SetBool(SaveKeys::BOOL_VALUE, true, key); });
    pipe->ShowCrack(nullptr, true, false);
}
