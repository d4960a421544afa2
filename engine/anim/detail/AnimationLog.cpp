/*
 * Sends each line to the installed sink or else to Log; the sink is a function-local static, so it
 * exists before its first use.
 */
#include "engine/anim/detail/AnimationLog.h"

#include "engine/core/Log.h"

#include <string>

namespace engine {
namespace {
AnimationLogSink& Sink() {
    static AnimationLogSink sink;
    return sink;
}
} // namespace

void SetAnimationLogSink(AnimationLogSink sink) {
    Sink() = std::move(sink);
}

void AnimationLog(std::string_view line) {
    if (Sink()) {
        Sink()(line);
        return;
    }
    Log(std::string(line));
}

} // namespace engine
