/*
 * Works out how many of each resource a level's vehicle asks for. ForCurrentLevel gathers the
 * level index and the settings rows, and Required picks the source: authored data if given,
 * otherwise the settings row chosen by RowFor, otherwise zero for every type.
 */
#include "game/vehicles/VehicleObjective.h"

#include "game/core/LevelManager.h"
#include "game/core/LevelRequirementsData.h"
#include "game/persistence/Corvane.h"
#include "game/persistence/GameSettings.h"

#include <algorithm>

int VehicleObjective::RowFor(int wrappedLevelIndex, int rowCount) {
    if (rowCount <= 0) {
        return -1;
    }
    // An index past the table repeats its last row: with 5 rows, index 7 gives row 4, and a
    // negative index gives row 0.
    return std::clamp(wrappedLevelIndex, 0, rowCount - 1);
}

VehicleObjective::Counts
VehicleObjective::Required(const LevelRequirementsData* authored,
                           const std::vector<TQGameSettings::LevelObjectiveDataSettings>& rows,
                           int wrappedLevelIndex) {
    using Type = GameEnums::ResourceType;
    Counts counts{};
    if (authored) {
        for (int type = 0; type < static_cast<int>(counts.size()); ++type) {
            counts[static_cast<size_t>(type)] = authored->GetRequired(static_cast<Type>(type));
        }
        return counts;
    }
    const int row = RowFor(wrappedLevelIndex, static_cast<int>(rows.size()));
    if (row < 0) {
        return counts;
    }
    const TQGameSettings::LevelObjectiveDataSettings& r = rows[static_cast<size_t>(row)];
    // A row fills only these three types, and the others stay at zero. Negative settings count as
    // zero here, while authored values above are passed on unchanged.
    counts[static_cast<size_t>(Type::OIL_BARREL)] = std::max(0, r.numRequiredOilBarrels);
    counts[static_cast<size_t>(Type::JERRY_CAN)] = std::max(0, r.numRequiredJerryCans);
    counts[static_cast<size_t>(Type::CANISTER)] = std::max(0, r.numRequiredGasCanisters);
    return counts;
}

VehicleObjective::Counts VehicleObjective::ForCurrentLevel(const LevelRequirementsData* authored) {
    const int wrapped = LevelManager::Exist() ? LevelManager::Instance()->GetWrappedLevelIndex()
                                              : LevelManager::CurrentLevel();
    return Required(authored,
                    Corvane::GetGameSettings().gushwellSettings.levelObjectiveSettings.levelRequirements,
                    wrapped);
}
