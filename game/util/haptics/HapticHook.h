#pragma once
// Where the game's short vibration pulses go. Nothing is connected until the haptics service
// registers its trigger; until then pulses are dropped. A static hook so the game can pulse from
// anywhere without knowing whether a device that vibrates exists.
#include <functional>

enum class HapticPulse : int {
    LIGHT = 1,
    MEDIUM = 2,
    HEAVY = 3,
};

class HapticHook {
public:
    using Sink = std::function<void(HapticPulse)>;

    // Replaces the receiver; an empty one disconnects.
    static void SetSink(Sink sink);
    static void Trigger(HapticPulse pulse);
};
