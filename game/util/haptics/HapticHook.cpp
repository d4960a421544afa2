#include "game/util/haptics/HapticHook.h"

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
    }
}
