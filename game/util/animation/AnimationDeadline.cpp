/*
 * Puts an upper time limit on waiting for an animation callback. PlayAndWait measures the state
 * with StateLength, starts it, then hands a shared flag to WaitForCallback, which polls it once
 * per frame.
 */
#include "game/util/animation/AnimationDeadline.h"

#include "engine/anim/AnimationHash.h"
#include "engine/anim/AnimatorComponent.h"
#include "engine/core/Time.h"
#include "game/util/animation/AnimatorHelper.h"

#include <algorithm>
#include <memory>

float AnimationDeadline::StateLength(const TQCore::AnimatorHelper* helper, const std::string& state,
                                     int layer) {
    if (!helper || !helper->HasAnimationStateWithName(state)) {
        return -1;
    }
    const engine::AnimatorComponent* animator = helper->GetAnimator();
    const engine::AnimatorController* controller = animator ? animator->GetAnimator().Controller() : nullptr;
    if (!controller || layer < 0 || layer >= static_cast<int>(controller->Layers().size())) {
        return -1;
    }
    const int index = controller->FindState(layer, engine::StringToHash(state));
    if (index < 0) {
        return -1;
    }
    const engine::AnimatorState& s =
        controller->Layers()[static_cast<size_t>(layer)].states[static_cast<size_t>(index)];
    const float speed = s.speed * animator->GetSpeed();
    // A 3 second state at state speed 1.5 and animator speed 2 takes 1 second. A speed of zero or
    // below leaves the duration undivided.
    return speed > 0 ? s.duration / speed : s.duration;
}

engine::Routine AnimationDeadline::PlayAndWait(engine::Handle<TQCore::AnimatorHelper> helper,
                                               std::string state, int layer) {
    const float length = StateLength(helper.Get(), state, layer);
    // A length of 0 or more also proves the helper exists, so it can be dereferenced below.
    if (length < 0) {
        co_return;
    }
    // Shared because the helper may still hold the callback after the deadline has ended this
    // routine and its locals.
    auto done = std::make_shared<bool>(false);
    helper->Play(
        state, [done] { *done = true; }, 0, false, 0, layer);
    co_await WaitForCallback(done, length);
}

engine::Routine AnimationDeadline::WaitForCallback(std::shared_ptr<bool> done, float stateLength) {
    float elapsed = 0;
    const float limit = std::max(0.0f, stateLength) + MARGIN;
    while (!*done && elapsed < limit) {
        co_await engine::NextFrame{};
        elapsed += engine::Time::DeltaTime();
    }
}
