#pragma once

#include <string>

// "upgrade" analytics events for buildings, workers and level-up purchases. Each call sends one event
// whose integer parameter 0 is the current level.
class ConstructionAnalytics {
public:
    static constexpr const char* EVENT_NAME = "upgrade";

    static void Built(const std::string& group, const std::string& machineID, const std::string& type,
                      int upgradeLevel);
    static void UpgradeBuildingCapacity(const std::string& group, const std::string& machineID,
                                        const std::string& type, int upgradeLevel, int upgradeValue);
    static void UpgradePurchased(const std::string& upgradeHolder, const std::string& upgradeType,
                                 int upgradeLevel, float upgradeValue, bool rvUsed);
};
