#pragma once
// A haptics back end: whether the device can give feedback, and one pulse of a kind.
#include "game/util/haptics/HapticType.h"

namespace TQHaptics::Haptics {

class HapticsBase {
public:
    virtual ~HapticsBase() = default;
    virtual bool IsSupported() = 0;
    virtual void Trigger(HapticType type) = 0;
};

} // namespace TQHaptics::Haptics
