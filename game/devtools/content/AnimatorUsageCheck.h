#pragma once
// The animators of a built file: every Animator names a controller that exists, every AnimatorHelper
// reaches an animator whose controller holds the states it lists, and every state a component
// declares it plays (AnimationStateRequirements) is there on the animator it is played on.
#include "game/devtools/content/ObjectProblem.h"

namespace engine {
class AnimatorComponent;
class AnimatorController;
} // namespace engine

namespace TQCore {
class AnimatorHelper;
}

namespace devtools {

class AnimationContent;

class AnimatorUsageCheck {
public:
    explicit AnimatorUsageCheck(const AnimationContent& animations) : m_animations(animations) {}

    void Check(const engine::GameObject& go, ObjectProblems& out) const;

private:
    void CheckAnimator(const engine::AnimatorComponent& animator, ObjectProblems& out) const;
    void CheckHelper(const TQCore::AnimatorHelper& helper, ObjectProblems& out) const;
    void CheckRequirements(const engine::GameObject& go, ObjectProblems& out) const;
    // The controller an animator plays, or null when it has none that exists (reported on the animator).
    const engine::AnimatorController* ControllerOf(const engine::AnimatorComponent* animator) const;

    const AnimationContent& m_animations;
};

} // namespace devtools
