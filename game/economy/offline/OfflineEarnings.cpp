/*
 * Works out what an absence pays in two steps, from clock stamps to paid seconds and from paid
 * seconds to money, keeping no state.
 */
#include "game/economy/offline/OfflineEarnings.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace TQGameplay {

std::int64_t OfflineEarnings::PaidSeconds(std::int64_t now, std::int64_t stamp, std::int64_t minTimeAway,
                                          std::int64_t maxTimeAway) {
    // Both are 32-bit stamps in practice; a wild pair must not wrap round into a long absence.
    std::int64_t away = 0;
    // On overflow the result is pinned to the end of the range on the side it left, so the
    // comparisons below still hold.
    if (__builtin_sub_overflow(now, stamp, &away)) {
        away =
            now > stamp ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
    }
    if (away <= minTimeAway) {
        return -1;
    }
    return std::max<std::int64_t>(0, std::min(away, maxTimeAway));
}

int OfflineEarnings::Amount(std::int64_t paidSeconds, float earningsPerMinute) {
    // The integer division drops a started minute: 150 seconds at a rate of 2.5 pay 2 minutes
    // times 2, which is 4.
    const double minutes = static_cast<double>(std::max<std::int64_t>(paidSeconds, 0) / 60);
    const double rate = std::isfinite(earningsPerMinute) ? std::nearbyint(double{earningsPerMinute}) : 0.0;
    const double amount = minutes * rate;
    constexpr double MAX = std::numeric_limits<int>::max();
    // Clamped while still a double, because casting an out-of-range double to int is undefined.
    return static_cast<int>(std::clamp(amount, 0.0, MAX));
}

} // namespace TQGameplay
