/*
 * Forwards interface animation requests to the AnimatorHelper on the same object, which is looked
 * up afresh on every call and not cached. A request ends either in the helper, which takes over
 * the callback, or in an immediate callback when nothing can play.
 */
#include "game/core/ui/UIAnimatorAdapter.h"

#include "engine/anim/AnimatorComponent.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "game/util/animation/AnimatorHelper.h"

namespace TQUserInterface {

WC_REGISTER_COMPONENT(UIAnimatorAdapter);

bool UIAnimatorAdapter::HasState(const std::string& state) const {
    const auto* helper = GetComponent<TQCore::AnimatorHelper>();
    return helper && helper->HasAnimationStateWithName(state);
}

TQCore::AnimatorHelper* UIAnimatorAdapter::LiveHelper() const {
    auto* helper = GetComponent<TQCore::AnimatorHelper>();
    if (!helper || !helper->IsActiveAndEnabled()) {
        return nullptr;
    }
    const engine::AnimatorComponent* animator = helper->GetAnimator();
    return animator && animator->IsActiveAndEnabled() ? helper : nullptr;
}

void UIAnimatorAdapter::Play(const std::string& state, Callback onComplete) {
    TQCore::AnimatorHelper* helper = LiveHelper();
    // A state the helper does not list counts as finished too, so a caller chaining on the
    // callback still moves on.
    if (!helper || !helper->HasAnimationStateWithName(state)) {
        if (onComplete) {
            onComplete();
        }
        return;
    }
    helper->Play(state, std::move(onComplete));
}

} // namespace TQUserInterface
