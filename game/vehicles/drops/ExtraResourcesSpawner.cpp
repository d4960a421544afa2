/*
 * Turns settings and registered machines into a list of amounts, and later that list into items.
 * PopulateItemsToSpawn has to run first, since SpawnExtraResources only reads the stored list and
 * spills nothing while it is empty. Owners may populate repeatedly before opening; the drop zone
 * also reads the list for its bubble and its analytics.
 */
#include "game/vehicles/drops/ExtraResourcesSpawner.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "game/persistence/Corvane.h"
#include "game/persistence/records/HybridSaveManager.h"
#include "game/persistence/settings/GameSettings.h"
#include "game/resources/ParticlePlayback.h"
#include "game/resources/ResourceItem.h"
#include "game/resources/ResourcePools.h"
#include "game/resources/storage/StorageAreaOutput.h"

#include <algorithm>

WC_REGISTER_COMPONENT(ExtraResourcesSpawner);

namespace {
// Guards against a settings file asking for absurd piles.
constexpr int MAX_ITEMS_PER_TYPE = 50;
} // namespace

void ExtraResourcesSpawner::Fields(engine::FieldSet& f) {
    f.Field("m_storageAreaOutput", m_storageAreaOutput);
    f.Field("m_itemSpawnParticle", m_itemSpawnParticle);
}

bool ExtraResourcesSpawner::CanRewardResource(GameEnums::ResourceType type) {
    switch (type) {
    case GameEnums::ResourceType::OIL_BARREL:
        return true;
    case GameEnums::ResourceType::JERRY_CAN:
        return HybridSaveManager::DoesHaveMachineContainingKey(ID_CHECK_OIL_DISTILLATION);
    case GameEnums::ResourceType::CANISTER:
        return HybridSaveManager::DoesHaveMachineContainingKey(ID_CHECK_FURNACE);
    // Types without a case above are refused, so an amount the settings give them comes out as
    // zero.
    default:
        return false;
    }
}

void ExtraResourcesSpawner::PopulateItemsToSpawn() {
    // Populating can happen many times, but the output is configured once. While the output is
    // missing the flag stays false, so a later call can still do it.
    if (StorageAreaOutput* output = m_storageAreaOutput.Get(); output && !m_outputConfigured) {
        m_outputConfigured = true;
        output->Config(nullptr);
    }
    m_doesHaveFurnace = HybridSaveManager::DoesHaveMachineContainingKey(ID_CHECK_FURNACE);
    const auto& settings = Corvane::GetGameSettings().gushwellSettings.extraResourcesSettings;
    const std::vector<std::int32_t>& amounts =
        m_doesHaveFurnace ? settings.resourceRewardsPostFurnace : settings.resourceRewardsPreFurnace;
    m_resourcesToSpawnAmount.clear();
    for (size_t i = 0; i < amounts.size(); ++i) {
        const auto type = static_cast<GameEnums::ResourceType>(i);
        // A refused type still gets an entry, of zero, because later readers take the index for
        // the type. For allowed types 80 becomes 50 and -3 becomes 0.
        m_resourcesToSpawnAmount.push_back(
            CanRewardResource(type) ? std::clamp(amounts[i], 0, MAX_ITEMS_PER_TYPE) : 0);
    }
}

// The amounts are not used up, so a second call would spill them again; the callers guard against
// that with m_opened and m_popUpClosed.
void ExtraResourcesSpawner::SpawnExtraResources() {
    const engine::Vec3 origin = GetTransform()->GetPosition();
    if (m_itemSpawnParticle.IsSet()) {
        if (engine::GameObject* effect = engine::Instantiate(m_itemSpawnParticle, nullptr)) {
            effect->GetTransform()->SetPositionAndRotation(origin, engine::Quat::Identity());
            ParticlePlayback::PlayWithChildren(effect);
            ParticlePlayback::DestroyWhenFinished(effect);
        }
    }
    for (size_t i = 0; i < m_resourcesToSpawnAmount.size(); ++i) {
        const auto type = static_cast<GameEnums::ResourceType>(i);
        // Eligibility is asked again at spill time: a type whose machine has gone since populating
        // is skipped, while a machine built since cannot raise a stored zero.
        if (m_resourcesToSpawnAmount[i] > 0 && CanRewardResource(type)) {
            SpawnItemType(origin, m_resourcesToSpawnAmount[i], type);
        }
    }
}

void ExtraResourcesSpawner::SpawnItemType(engine::Vec3 origin, int numToSpawn, GameEnums::ResourceType type) {
    // Under the top of the hierarchy, so the goods outlive the crate that spilled them.
    engine::Transform* root = GetTransform()->GetRoot();
    StorageAreaOutput* output = m_storageAreaOutput.Get();
    for (int i = 0; i < numToSpawn; ++i) {
        ResourceItem* item = ResourcePools::CreateItem(type, root);
        if (!item) {
            // Gives up on this type only; items already made remain, and SpawnExtraResources goes
            // on to the next type.
            return;
        }
        item->GetTransform()->SetPositionAndRotation(origin, engine::Quat::Identity());
        if (output && output->DoesHaveSpace()) {
            output->StoreItem(item);
        }
    }
}

StorageAreaOutput* ExtraResourcesSpawner::GetStorageOutput() const {
    return m_storageAreaOutput.Get();
}

bool ExtraResourcesSpawner::IsStorageEmpty() const {
    const StorageAreaOutput* output = m_storageAreaOutput.Get();
    // A missing output counts as empty, otherwise a routine waiting for the goods to be taken
    // would never end.
    return !output || output->IsEmpty();
}
