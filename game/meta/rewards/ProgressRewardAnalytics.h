#pragma once
// The outcome of a progress reward offer, "progress_reward": string 0 the item's id, bool 0 whether
// it was taken (true) or declined.
#include <string>

namespace TQGameplay {

class ProgressRewardAnalytics {
public:
    static constexpr const char* EVENT_NAME = "progress_reward";
    static void Send(const std::string& clientID, bool rewarded);
};

} // namespace TQGameplay
