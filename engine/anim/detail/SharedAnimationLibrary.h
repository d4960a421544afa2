#pragma once
// The library scene animators load from: "<assets root>/animations". It is made again when the
// assets root changes, so tests that point Resources at their own folder get their own content.
#include "engine/anim/AnimationLibrary.h"

namespace engine {

AnimationLibrary& SharedAnimationLibrary();

} // namespace engine
