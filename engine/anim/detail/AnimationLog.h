#pragma once
// Where the animation module reports bad content. Defaults to stderr; the application points it at
// its own log once that is up.
#include <functional>
#include <string_view>

namespace engine {

using AnimationLogSink = std::function<void(std::string_view line)>;

// An empty sink restores the stderr default.
void SetAnimationLogSink(AnimationLogSink sink);
void AnimationLog(std::string_view line);

} // namespace engine
