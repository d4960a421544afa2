#include "game/util/haptics/HapticHook.h"

#include "game/persistence/Corvane.h"

namespace {
HapticHook::Sink& CurrentSink() {
    static HapticHook::Sink sink;
    return sink;
}
} // namespace

void HapticHook::SetSink(Sink sink) {
    CurrentSink() = std::move(sink);
}

void HapticHook::Trigger(HapticPulse pulse) {
    if (const Sink& sink = CurrentSink()) {
        sink(pulse);
    } else {
        // The pulses name the haptic types of the same number.
        Corvane::TriggerHaptics(static_cast<TQHaptics::Haptics::HapticType>(pulse));
    }
}
