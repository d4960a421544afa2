/*
 * Sends each log line to the installed sink, or to stderr while none is set.
 */
#include "engine/anim/AnimationLog.h"

#include <cstdio>
#include <string>

namespace engine {
namespace {
AnimationLogSink& Sink() {
    // Built on first use, so logging works during static initialisation too.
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
    // The view need not end in a null, hence the explicit length.
    std::fprintf(stderr, "[anim] %.*s\n", static_cast<int>(line.size()), line.data());
}

} // namespace engine
