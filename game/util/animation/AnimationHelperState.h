#pragma once
// One state an AnimatorHelper may play: the animator state's exact name and its hash, worked out
// on first use.
#include "engine/anim/AnimationHash.h"

#include <string>

namespace TQCore {

struct AnimationHelperState {
    static constexpr int HASH_NOT_COMPUTED = -1;

    std::string animationName;
    int animationNameHash = HASH_NOT_COMPUTED;

    AnimationHelperState() = default;
    explicit AnimationHelperState(std::string name) : animationName(std::move(name)) {}

    int GetAnimNameHash() {
        if (animationNameHash == HASH_NOT_COMPUTED) {
            animationNameHash = engine::StringToHash(animationName);
        }
        return animationNameHash;
    }
    const std::string& ToString() const { return animationName; }
};

} // namespace TQCore
