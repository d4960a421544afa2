#pragma once
// What an absence pays. The away time is now minus the stamp left when the game last went away,
// computed in 64 bits. The rule for a clock the player has moved: an absence at or below the minimum
// pays nothing, and that includes a negative one (the clock moved back past the stamp); an absence
// above the maximum pays for the maximum only, however far the clock jumped forward. The pay-out is
// whole minutes times the per-minute rate rounded half to even, never below 0 (a decayed rate) and
// held at the 32-bit limit.
#include <cstdint>

namespace TQGameplay {

class OfflineEarnings {
public:
    // Seconds to pay for, or -1 when the absence pays nothing.
    static std::int64_t PaidSeconds(std::int64_t now, std::int64_t stamp, std::int64_t minTimeAway,
                                    std::int64_t maxTimeAway);
    static int Amount(std::int64_t paidSeconds, float earningsPerMinute);
};

} // namespace TQGameplay
