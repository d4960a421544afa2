/*
 * Passes haptic pulses to one back end when three things hold: a back end exists, it reported
 * support, and the player's switch is on. Initialise must run first, since it supplies the back
 * end; until then support reads as false and nothing vibrates. Update then asks for support again
 * each frame, and bursts run as routines that send each pulse through the same Trigger check.
 */
#include "game/util/haptics/HapticsManager.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "game/persistence/Corvane.h"
#include "game/persistence/store/SaveKeys.h"
#include "game/services/DeviceServices.h"
#include "game/services/PlayerInteractionEvent.h"
#include "game/util/haptics/HapticsGamepad.h"
#include "game/util/math/RandomSource.h"
#include "game/util/widgets/InterfacePress.h"

namespace TQHaptics::Haptics {

WC_REGISTER_COMPONENT(HapticsManager);

HapticsManager::HapticsManager() = default;
HapticsManager::~HapticsManager() = default;

void HapticsManager::Initialise(std::unique_ptr<HapticsBase> backend) {
    m_haptics = backend ? std::move(backend) : std::make_unique<HapticsGamepad>();
    RefreshSupport();
}

// Keeps the cached flag and the one in DeviceServices in step, so support should be changed here
// and nowhere else.
void HapticsManager::RefreshSupport() {
    m_supported = m_haptics && m_haptics->IsSupported();
    TQCore::DeviceServices::SetSupportsHaptics(m_supported);
}

bool HapticsManager::Enabled() const {
    return Corvane::GetBool(SaveKeys::HAPTIC_ENABLED, true);
}

void HapticsManager::SetEnabled(bool enabled) {
    Corvane::SetBool(SaveKeys::HAPTIC_ENABLED, enabled);
    TQCore::PlayerInteractionEvent::SendToggled(ANALYTICS_EVENT, enabled);
}

void HapticsManager::Trigger(HapticType type) {
    if (m_haptics && m_supported && Enabled()) {
        m_haptics->Trigger(type);
    }
}

void HapticsManager::TriggerBurst(int hapticBurstAmount, float timeBetweenHapticsBurst, HapticType hapticType,
                                  bool useRealTime, std::function<void()> onComplete) {
    if (hapticBurstAmount <= 0) {
        if (onComplete) {
            onComplete();
        }
        return;
    }
    StartRoutine(
        Burst(hapticBurstAmount, timeBetweenHapticsBurst, hapticType, useRealTime, std::move(onComplete)));
}

// The arguments are taken by value because the routine outlives the call that started it. Pulses
// are checked one by one, so switching haptics off halfway silences the rest while the waits and
// onComplete still run.
engine::Routine HapticsManager::Burst(int amount, float gap, HapticType type, bool realTime,
                                      std::function<void()> onComplete) {
    // The counter gives each burst its own gaps, and the first burst of every manager uses seed 1,
    // so the timing repeats from run to run.
    TQCore::SeededRandom random(++m_bursts);
    for (int i = 0; i < amount; ++i) {
        Trigger(type);
        const float wait = gap * random.NextFloat();
        if (realTime) {
            co_await engine::WaitRealSeconds{wait};
        } else {
            co_await engine::WaitSeconds{wait};
        }
    }
    if (onComplete) {
        onComplete();
    }
}

void HapticsManager::Update() {
    RefreshSupport();
    if (!m_supported) {
        return;
    }
    engine::GameObject* pressed = InterfacePress::PressedControlThisFrame();
    // The saved switch is read last, only on frames with a press that may vibrate.
    if (pressed && !pressed->CompareTag(DONT_TRIGGER_HAPTIC_TAG) && Enabled()) {
        Corvane::TriggerHaptics(HapticType::SELECTION);
    }
}

} // namespace TQHaptics::Haptics
