#pragma once
// The "rv_info" analytics event of a rewarded video: opened when the video is asked for (current
// level, placement), given the resources it paid out, closed once watched. One event is open at a
// time; opening another replaces it unsent.
#include <string>
#include <vector>

class RewardVideoAnalytics {
public:
    static constexpr const char* EVENT_NAME = "rv_info";
    static constexpr const char* FEATURE_VALUE = "value";
    static constexpr const char* FEATURE_TIMER = "timer";

    static void SetupEvent(const std::string& location);
    // Integer parameters 1, 2 and 3: oil barrels, jerry cans and canisters given. Missing entries
    // count as 0 (a short list must not fail the payout that reports it).
    static void SetResourcesGiven(const std::vector<int>& numResourcesGiven);
    // Sends and closes the open event; nothing when none is open.
    static void RVWatched();
    static bool HasOpenEvent();
};
