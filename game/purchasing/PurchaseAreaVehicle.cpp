/*
 * Fills the open purchase level from stage requirements instead of the authored lists. For each
 * vehicle type, FillData takes a count from the requirements asset when one is set, otherwise from
 * the game settings row for the current stage, and passes it on with the type's resource data.
 * FinishFill must come last, because it completes the purchase if nothing is open by then.
 */
#include "game/purchasing/PurchaseAreaVehicle.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "game/core/GameManager.h"
#include "game/core/data/ResourceItemData.h"
#include "game/core/levels/LevelManager.h"
#include "game/persistence/Corvane.h"
#include "game/persistence/settings/GameSettings.h"
#include "game/purchasing/LevelRequirementsDataAsset.h"
#include "game/services/Trellis.h"

#include <algorithm>

WC_REGISTER_COMPONENT(PurchaseAreaVehicle);

namespace {
constexpr GameEnums::ResourceType VEHICLE_TYPES[] = {GameEnums::ResourceType::OIL_BARREL,
                                                     GameEnums::ResourceType::JERRY_CAN,
                                                     GameEnums::ResourceType::CANISTER};

// Asks the game manager first; without a manager, or when it has no entry for the type, searches
// the loaded ResourceItem assets. The result can still be null.
const ResourceItemData* ResourceDataFor(GameEnums::ResourceType type) {
    if (GameManager::Exist()) {
        if (const ResourceItemData* data = GameManager::Instance()->GetResourceItemDataFromType(type)) {
            return data;
        }
    }
    return FindResourceItemData(engine::Resources::LoadAll<ResourceItemData>("ResourceItem"), type);
}

int WrappedLevelIndex() {
    return LevelManager::Exist() ? LevelManager::Instance()->GetWrappedLevelIndex() : Trellis::CurrentLevel();
}
} // namespace

void PurchaseAreaVehicle::Fields(engine::FieldSet& f) {
    PurchaseArea::Fields(f);
    LevelRequirementsDataAsset* data = nullptr;
    f.Field("m_levelRequirementsData", data);
    if (data) {
        m_levelRequirementsData = data;
    }
}

bool PurchaseAreaVehicle::CanShowSpeechBubble() {
    // Only the first purchase, at level index 0, shows a bubble.
    return GetCurrentPurchaseLevelIndex() == 0;
}

int PurchaseAreaVehicle::ObjectiveCount(const TQGameSettings::LevelObjectiveSettings& objectives,
                                        int wrappedLevelIndex, GameEnums::ResourceType type) {
    const auto& rows = objectives.levelRequirements;
    if (rows.empty()) {
        return 0;
    }
    const int last = static_cast<int>(rows.size()) - 1;
    // Stages beyond the table reuse its last row: with 5 rows, index 7 reads row 4 and a negative
    // index reads row 0. The empty check above must stay first, since clamp needs last to be at
    // least 0.
    const TQGameSettings::LevelObjectiveDataSettings& row =
        rows[static_cast<std::size_t>(std::clamp(wrappedLevelIndex, 0, last))];
    int count = 0;
    switch (type) {
    case GameEnums::ResourceType::OIL_BARREL:
        count = row.numRequiredOilBarrels;
        break;
    case GameEnums::ResourceType::JERRY_CAN:
        count = row.numRequiredJerryCans;
        break;
    case GameEnums::ResourceType::CANISTER:
        count = row.numRequiredGasCanisters;
        break;
    default:
        break;
    }
    return std::max(0, count);
}

int PurchaseAreaVehicle::GetRequiredCount(GameEnums::ResourceType type) const {
    // A set asset wins outright, even when its count is 0; the stage index then plays no part.
    if (m_levelRequirementsData) {
        return m_levelRequirementsData->GetData().GetRequired(type);
    }
    return ObjectiveCount(Corvane::GetGameSettings().gushwellSettings.levelObjectiveSettings,
                          WrappedLevelIndex(), type);
}

void PurchaseAreaVehicle::FillData() {
    for (GameEnums::ResourceType type : VEHICLE_TYPES) {
        const int required = GetRequiredCount(type);
        // A type already open is left alone, so a repeated fill doesn't disturb its running count.
        if (required <= 0 || TryGetPurchaseAreaData(type)) {
            continue;
        }
        const ResourceItemData* data = ResourceDataFor(type);
        if (!data) {
            engine::Log("vehicle purchase area: no resource record for type " +
                        std::to_string(static_cast<int>(type)) + "; it is not asked for");
            continue;
        }
        AddRequirement(PurchaseAreaData(data, required));
    }
    // Runs even when the loop added nothing, so a level whose counts are all 0 still completes.
    FinishFill();
}
