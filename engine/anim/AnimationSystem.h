#pragma once
// Steps every live AnimatorComponent once per frame in the animate phase. Add one to a world
// (`world.AddSystem(&animation)`); a second one would step every animator twice.
#include "engine/core/World.h"

namespace engine {

class AnimatorComponent;

class AnimationSystem final : public ISystem {
public:
    void OnAnimate(float deltaTime) override;

    // Every AnimatorComponent joins on creation and leaves when it is freed.
    static void Register(AnimatorComponent* animator);
    static void Unregister(AnimatorComponent* animator);
};

} // namespace engine
