/*
 * Turns millisecond tables into seconds with two different edge rules: the connection table clamps
 * its index, while the boost table gives 0 outside its range.
 */
#include "game/machines/MachineProductionTime.h"

#include <algorithm>

float MachineProductionTime::Seconds(const std::vector<std::int64_t>& tableMS, int connections,
                                     float reductionSeconds) {
    std::int64_t ms = 0;
    if (!tableMS.empty()) {
        const int last = static_cast<int>(tableMS.size()) - 1;
        // With {6000, 4000, 3000}, 5 connections read 3000, and a reduction of 0.5 s then leaves
        // 2.5 s. A negative count reads the first entry.
        ms = tableMS[static_cast<size_t>(std::clamp(connections, 0, last))];
    }
    return static_cast<float>(ms) / 1000.0f - reductionSeconds;
}

float MachineProductionTime::BoostReductionSeconds(const std::vector<std::int64_t>& tableMS,
                                                   GameEnums::MachineType type) {
    const int index = static_cast<int>(type);
    if (index < 0 || index >= static_cast<int>(tableMS.size())) {
        return 0.0f;
    }
    return static_cast<float>(tableMS[static_cast<size_t>(index)]) / 1000.0f;
}
