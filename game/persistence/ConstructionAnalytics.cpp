/*
 * Each public call builds one analytics event and hands it to the analytics service. Open starts
 * it with the shared event name and the current level, BuildingEvent adds the values both building
 * calls share, and Close sends it. Indices count separately for each value type, so integer 0 and
 * string 0 both appear in one event.
 */
#include "game/persistence/ConstructionAnalytics.h"

#include "game/services/AnalyticsService.h"
#include "game/services/Trellis.h"

namespace {

TQCore::GenericAnalyticsEvent Open() {
    TQCore::GenericAnalyticsEvent event(ConstructionAnalytics::EVENT_NAME);
    event.SetInt(0, Trellis::CurrentLevel());
    return event;
}

// Without an analytics service the event is dropped, not queued for later.
void Close(const TQCore::GenericAnalyticsEvent& event) {
    if (auto* analytics = Trellis::Analytics()) {
        analytics->Send(event);
    }
}

TQCore::GenericAnalyticsEvent BuildingEvent(const std::string& group, const std::string& machineID,
                                            const std::string& type, int upgradeLevel) {
    TQCore::GenericAnalyticsEvent event = Open();
    event.SetString(0, group);
    event.SetString(1, machineID);
    event.SetString(2, type);
    event.SetInt(1, upgradeLevel);
    return event;
}

} // namespace

void ConstructionAnalytics::Built(const std::string& group, const std::string& machineID,
                                  const std::string& type, int upgradeLevel) {
    Close(BuildingEvent(group, machineID, type, upgradeLevel));
}

void ConstructionAnalytics::UpgradeBuildingCapacity(const std::string& group, const std::string& machineID,
                                                    const std::string& type, int upgradeLevel,
                                                    int upgradeValue) {
    TQCore::GenericAnalyticsEvent event = BuildingEvent(group, machineID, type, upgradeLevel);
    event.SetInt(2, upgradeValue);
    Close(event);
}

// No machine is involved, so string 1 stays unset; the type keeps string 2 and the level integer
// 1, the same places as in building events.
void ConstructionAnalytics::UpgradePurchased(const std::string& upgradeHolder, const std::string& upgradeType,
                                             int upgradeLevel, float upgradeValue, bool rvUsed) {
    TQCore::GenericAnalyticsEvent event = Open();
    event.SetString(0, upgradeHolder);
    event.SetString(2, upgradeType);
    event.SetInt(1, upgradeLevel);
    event.SetFloat(0, upgradeValue);
    event.SetBool(0, rvUsed);
    Close(event);
}
