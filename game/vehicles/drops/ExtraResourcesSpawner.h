#pragma once
// Works out and spills the goods of an extra-resources crate (or of a mystery box whose reward is
// extra resources) into a small output storage area beside it, from which characters pick them up as
// from any machine output. Barrels always; jerry cans once a distillation plant stands on the stage,
// canisters once a furnace does. The amounts per type come from the remote settings, the post-furnace
// list once a furnace exists. The output belongs to no machine, so it is never saved.
//
// Authored: "m_storageAreaOutput", "m_itemSpawnParticle" (an effect template played where the goods
// appear).
#include "engine/core/Asset.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/core/data/GameEnums.h"

#include <vector>

class StorageAreaOutput;

class ExtraResourcesSpawner : public engine::Component {
    WC_TYPE_NAME(ExtraResourcesSpawner)
public:
    static constexpr const char* ID_CHECK_FURNACE = "furnace";
    static constexpr const char* ID_CHECK_OIL_DISTILLATION = "distillation";

    void Fields(engine::FieldSet& f) override;

    // Sets up the output (once) and recomputes the amount of each type from the settings and the
    // machines now registered.
    void PopulateItemsToSpawn();
    static bool CanRewardResource(GameEnums::ResourceType type);
    // The effect, then every positive amount of a type that can be rewarded.
    void SpawnExtraResources();
    // numToSpawn new items of the type at origin; each that finds room in the output flies into it,
    // the others stay where they were made.
    void SpawnItemType(engine::Vec3 origin, int numToSpawn, GameEnums::ResourceType type);
    bool IsStorageEmpty() const;
    // Amount per resource type, indexed by the type's value.
    const std::vector<int>& GetGeneratedResourcesToSpawn() const { return m_resourcesToSpawnAmount; }
    bool DoesHaveFurnace() const { return m_doesHaveFurnace; }
    StorageAreaOutput* GetStorageOutput() const;

private:
    engine::Handle<StorageAreaOutput> m_storageAreaOutput;
    engine::TemplateRef m_itemSpawnParticle;
    std::vector<int> m_resourcesToSpawnAmount;
    bool m_doesHaveFurnace = false;
    bool m_outputConfigured = false;
};
