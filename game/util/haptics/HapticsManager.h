#pragma once
// Short vibration feedback: single pulses of a kind, bursts of pulses, and a selection pulse on every
// press of an interface control (unless the control is tagged "DontTriggerHaptic"). The player can
// switch haptics off ("haptic_enabled"); a device the back end does not support never vibrates. The
// service layer creates the manager on a persistent object named "Haptics"; game code reaches it
// through the Corvane facade (the game's HapticHook pulses arrive that way too).
#include "engine/core/Component.h"
#include "game/util/haptics/HapticsBase.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace engine {
class Routine;
}

namespace TQHaptics::Haptics {

class HapticsManager : public engine::Component {
    WC_TYPE_NAME(HapticsManager)
public:
    static constexpr const char* OBJECT_NAME = "Haptics";
    static constexpr const char* DONT_TRIGGER_HAPTIC_TAG = "DontTriggerHaptic";
    static constexpr const char* ANALYTICS_EVENT = "Haptics";

    HapticsManager();
    ~HapticsManager() override;

    // Takes the back end (the gamepad's rumble when none is given) and asks it for support.
    void Initialise(std::unique_ptr<HapticsBase> backend = nullptr);

    bool Enabled() const;
    // Stores the switch and reports the toggle.
    void SetEnabled(bool enabled);
    bool Supported() const { return m_supported; }

    void Trigger(HapticType type);
    // Gaps are drawn from [0, timeBetweenHapticsBurst), in real or game time; `onComplete` runs after
    // the last gap even when nothing vibrates.
    void TriggerBurst(int hapticBurstAmount, float timeBetweenHapticsBurst, HapticType hapticType,
                      bool useRealTime, std::function<void()> onComplete);

    // Follows a pad connecting or going, and gives the selection pulse.
    void Update() override;

private:
    engine::Routine Burst(int amount, float gap, HapticType type, bool realTime,
                          std::function<void()> onComplete);
    void RefreshSupport();

    std::unique_ptr<HapticsBase> m_haptics;
    bool m_supported = false;
    uint64_t m_bursts = 0; // seeds each burst's own random source
};

} // namespace TQHaptics::Haptics
