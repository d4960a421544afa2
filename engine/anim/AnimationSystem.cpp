/*
 * Keeps one process-wide list of animators and steps the active ones in order of registration.
 * Event handlers may create or free animators during that walk, so additions wait for the next
 * pass and removals leave gaps that are closed at the end.
 */
#include "engine/anim/AnimationSystem.h"

#include "engine/anim/AnimatorComponent.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <vector>

namespace engine {
namespace {

struct Registry {
    std::vector<AnimatorComponent*> animators;
    bool stepping = false;
    bool holes = false; // animators freed during a step leave null slots until it ends
};

Registry& R() {
    static Registry r;
    return r;
}

} // namespace

void AnimationSystem::Register(AnimatorComponent* animator) {
    R().animators.push_back(animator);
}

void AnimationSystem::Unregister(AnimatorComponent* animator) {
    Registry& r = R();
    auto it = std::find(r.animators.begin(), r.animators.end(), animator);
    if (it == r.animators.end()) {
        return;
    }
    // Erasing now would shift later animators down one slot, and the running loop would skip one.
    if (r.stepping) {
        *it = nullptr;
        r.holes = true;
    } else {
        r.animators.erase(it);
    }
}

void AnimationSystem::OnAnimate(float deltaTime) {
    Registry& r = R();
    // A handler that leads back here must not start a second pass inside the first.
    if (r.stepping) {
        return;
    }
    r.stepping = true;
    const float unscaled = Time::UnscaledDeltaTime();
    // Animators created by event handlers during the pass take their first step next frame.
    const size_t count = r.animators.size();
    // Goes by index, since Register may reallocate the vector during a step.
    for (size_t i = 0; i < count; ++i) {
        AnimatorComponent* a = r.animators[i];
        if (a && a->IsActiveAndEnabled()) {
            a->Step(a->UsesUnscaledTime() ? unscaled : deltaTime);
        }
    }
    r.stepping = false;
    if (r.holes) {
        r.animators.erase(std::remove(r.animators.begin(), r.animators.end(), nullptr), r.animators.end());
        r.holes = false;
    }
}

} // namespace engine
