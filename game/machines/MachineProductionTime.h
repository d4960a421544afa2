#pragma once
// The processing-time rule shared by the machines: a table of milliseconds indexed by the connection
// count (the last entry beyond its end), less the permanent and temporary reductions in seconds.
#include "game/core/data/GameEnums.h"

#include <cstdint>
#include <vector>

class MachineProductionTime {
public:
    // Unclamped: the cycle animator keeps each half at its minimum. An empty table counts as 0 ms.
    static float Seconds(const std::vector<std::int64_t>& tableMS, int connections, float reductionSeconds);
    // The boost's reduction for a machine type; a type past the table's end counts as 0 ms.
    static float BoostReductionSeconds(const std::vector<std::int64_t>& tableMS, GameEnums::MachineType type);
};
