#pragma once
// The kinds of haptic pulse callers ask for; a backend maps each to what its device can do.
namespace TQHaptics::Haptics {

enum class HapticType : int {
    SELECTION = 0,
    LIGHT = 1,
    MEDIUM = 2,
    HEAVY = 3,
    NOTIFICATION = 4,
    SUCCESS = 5,
    WARNING = 6,
    FAIL = 7,
};

} // namespace TQHaptics::Haptics
