#pragma once
// Seconds since the Unix epoch by the device's clock, which the player may move either way; tests
// put their own clock in its place.
#include <cstdint>
#include <functional>

namespace TQGameplay {

class UnixClock {
public:
    static std::int64_t Now();
    // An empty function goes back to the device's clock.
    static void SetForTests(std::function<std::int64_t()> now);
};

} // namespace TQGameplay
