#pragma once
// The desktop's stand-in for a phone's vibration: a short rumble of the connected gamepad, stronger and
// longer for heavier kinds. Supported while a pad that can rumble is connected.
#include "game/util/haptics/HapticsBase.h"

namespace TQHaptics::Haptics {

class HapticsGamepad final : public HapticsBase {
public:
    struct Pulse {
        float low;  // 0..1, the heavy motor
        float high; // 0..1, the light motor
        int milliseconds;
    };
    static Pulse PulseFor(HapticType type);

    bool IsSupported() override;
    void Trigger(HapticType type) override;
};

} // namespace TQHaptics::Haptics
