#pragma once
// Where the game's short vibration pulses go: the service layer's haptics (Corvane::TriggerHaptics),
// unless a receiver has been set in its place (tests listen here). A static hook so the game can
// pulse from anywhere without knowing whether a device that vibrates exists.
#include <functional>

enum class HapticPulse : int {
    LIGHT = 1,
    MEDIUM = 2,
    HEAVY = 3,
};

class HapticHook {
public:
    using Sink = std::function<void(HapticPulse)>;

    // Replaces the receiver; an empty one gives the pulses back to the haptics service.
    static void SetSink(Sink sink);
    static void Trigger(HapticPulse pulse);
};
