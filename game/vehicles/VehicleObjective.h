#pragma once
// What a stage's vehicle asks for: barrels, jerry cans and canisters, from the stage's authored
// requirement record when it has one, else from the remote level objectives.
#include "game/core/GameEnums.h"

#include <array>
#include <vector>

struct LevelRequirementsData;
namespace TQGameSettings {
struct LevelObjectiveDataSettings;
}

class VehicleObjective {
public:
    // Required count per real resource type, indexed by the type's value.
    using Counts = std::array<int, static_cast<int>(GameEnums::ResourceType::COUNT)>;

    // The objective row for a wrapped level index: later levels keep the last row, and a negative
    // index the first. -1 when there are no rows.
    static int RowFor(int wrappedLevelIndex, int rowCount);

    // The authored record wins when present; otherwise the row of `rows` for the level. Negative
    // counts read as 0.
    static Counts Required(const LevelRequirementsData* authored,
                           const std::vector<TQGameSettings::LevelObjectiveDataSettings>& rows,
                           int wrappedLevelIndex);

    // The same, for the level now current: the level manager's wrapped index and the settings record.
    static Counts ForCurrentLevel(const LevelRequirementsData* authored);
};
