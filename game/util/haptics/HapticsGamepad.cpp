/*
 * Turns a haptic kind into a gamepad rumble: a fixed table gives the strength of both motors and
 * the length, and the engine plays it. No state is kept, and Trigger does not check for a pad, so
 * callers ask IsSupported first.
 */
#include "game/util/haptics/HapticsGamepad.h"

#include "engine/input/Rumble.h"

namespace TQHaptics::Haptics {

HapticsGamepad::Pulse HapticsGamepad::PulseFor(HapticType type) {
    switch (type) {
    case HapticType::SELECTION:
        return {0.0f, 0.25f, 20};
    case HapticType::LIGHT:
        return {0.1f, 0.3f, 30};
    case HapticType::MEDIUM:
        return {0.35f, 0.5f, 45};
    case HapticType::HEAVY:
        return {0.7f, 0.8f, 60};
    case HapticType::NOTIFICATION:
        return {0.3f, 0.5f, 70};
    case HapticType::SUCCESS:
        return {0.4f, 0.6f, 90};
    case HapticType::WARNING:
        return {0.55f, 0.6f, 100};
    case HapticType::FAIL:
        return {0.8f, 0.9f, 130};
    }
    // Reached only by a value outside the enumerators, which a cast from int can produce; it then
    // feels like MEDIUM.
    return {0.35f, 0.5f, 45};
}

bool HapticsGamepad::IsSupported() {
    return engine::Rumble::IsAvailable();
}

void HapticsGamepad::Trigger(HapticType type) {
    const Pulse p = PulseFor(type);
    engine::Rumble::Play(p.low, p.high, p.milliseconds);
}

} // namespace TQHaptics::Haptics
