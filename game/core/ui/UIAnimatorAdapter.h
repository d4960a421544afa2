#pragma once
// The interface animator of screens and pop-ups over the AnimatorHelper on this object: a state is
// one the helper lists, and playing it plays the animator state of that name. Where the helper would
// drop the request without a word (no animator, or it or the helper switched off) the callback runs
// at once, so no screen waits on an animation that cannot play.
#include "engine/core/Component.h"
#include "game/services/IUIAnimator.h"

namespace TQCore {
class AnimatorHelper;
}

namespace TQUserInterface {

class UIAnimatorAdapter : public engine::Component, public TQCore::UI::IUIAnimator {
    WC_TYPE_NAME(UIAnimatorAdapter)
public:
    bool HasState(const std::string& state) const override;
    void Play(const std::string& state, Callback onComplete) override;

private:
    // The helper when it can play now; null otherwise.
    TQCore::AnimatorHelper* LiveHelper() const;
};

} // namespace TQUserInterface
