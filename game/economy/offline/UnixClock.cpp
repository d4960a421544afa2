/*
 * Gives the time in whole seconds from a single replaceable source: Now asks the function held
 * there and, while that is empty, reads the system clock.
 */
#include "game/economy/offline/UnixClock.h"

#include <chrono>

namespace TQGameplay {

namespace {
std::function<std::int64_t()>& Override() {
    static std::function<std::int64_t()> now;
    return now;
}
} // namespace

std::int64_t UnixClock::Now() {
    if (const auto& now = Override()) {
        return now();
    }
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

void UnixClock::SetForTests(std::function<std::int64_t()> now) {
    Override() = std::move(now);
}

} // namespace TQGameplay
