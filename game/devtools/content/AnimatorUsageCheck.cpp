/*
 * Checks that the animator states an object's components ask for exist where they will be looked
 * up. Check goes through the components, testing each animator's controller name and each helper's
 * listed states, and then tests the states declared through AnimationStateRequirements.
 * Controllers come from AnimationContent, which must be loaded beforehand, or every named
 * controller would be reported as missing. Problems are appended to the caller's list, and the
 * checks go on after the first one.
 */
#include "game/devtools/content/AnimatorUsageCheck.h"

#include "engine/anim/AnimatorComponent.h"
#include "engine/core/AnimationStateRequirements.h"
#include "engine/core/GameObject.h"
#include "game/devtools/content/AnimationContent.h"
#include "game/util/animation/AnimatorHelper.h"

#include <algorithm>

namespace devtools {

namespace {
// What AnimatorHelper::Awake falls back to when m_animator is not authored.
engine::AnimatorComponent* AnimatorOf(const TQCore::AnimatorHelper& helper) {
    engine::AnimatorComponent* a = helper.GetAnimator();
    return a ? a : helper.GetComponent<engine::AnimatorComponent>();
}

bool Lists(const TQCore::AnimatorHelper& helper, const std::string& state) {
    const auto& states = helper.AnimStates();
    // This is the helper's own list, kept apart from the controller's states: a name can be in one
    // and lacking in the other.
    return std::any_of(states.begin(), states.end(), [&](const auto& s) { return s.animationName == state; });
}

std::string OnLayer(int layer) {
    // Carries its own leading space so it can be appended to a message: layer 1 gives " on layer
    // 1", and ANY_LAYER adds nothing.
    return layer == engine::AnimationStateRequirements::ANY_LAYER ? std::string()
                                                                  : " on layer " + std::to_string(layer);
}
} // namespace

const engine::AnimatorController*
AnimatorUsageCheck::ControllerOf(const engine::AnimatorComponent* animator) const {
    // Null stands both for no animator and for a controller name that was not loaded, so callers
    // test a single pointer.
    return animator ? m_animations.Controller(animator->GetControllerName()) : nullptr;
}

void AnimatorUsageCheck::Check(const engine::GameObject& go, ObjectProblems& out) const {
    for (const auto& c : go.GetComponentList()) {
        if (const auto* animator = dynamic_cast<const engine::AnimatorComponent*>(c.get())) {
            CheckAnimator(*animator, out);
        } else if (const auto* helper = dynamic_cast<const TQCore::AnimatorHelper*>(c.get())) {
            CheckHelper(*helper, out);
        }
    }
    CheckRequirements(go, out);
}

void AnimatorUsageCheck::CheckAnimator(const engine::AnimatorComponent& animator, ObjectProblems& out) const {
    const std::string& name = animator.GetControllerName();
    if (name.empty()) {
        out.push_back({animator.GetGameObject(), "Animator has no m_controller"});
    } else if (!m_animations.Controller(name)) {
        out.push_back({animator.GetGameObject(), "Animator: controller \"" + name + "\" does not exist"});
    }
}

void AnimatorUsageCheck::CheckHelper(const TQCore::AnimatorHelper& helper, ObjectProblems& out) const {
    const engine::AnimatorComponent* animator = AnimatorOf(helper);
    if (!animator) {
        out.push_back({helper.GetGameObject(), "AnimatorHelper has no animator: m_animator is empty and the "
                                               "object has no Animator"});
        return;
    }
    const engine::AnimatorController* controller = ControllerOf(animator);
    // Adds nothing here, since CheckAnimator reports the empty or unknown controller when the
    // animator's own object is checked; otherwise one problem would be repeated for every listed
    // state.
    if (!controller) {
        return;
    }
    for (const auto& s : helper.AnimStates()) {
        if (!AnimationContent::HasState(*controller, s.animationName,
                                        engine::AnimationStateRequirements::ANY_LAYER)) {
            out.push_back({helper.GetGameObject(), "AnimatorHelper: state \"" + s.animationName +
                                                       "\" is not in controller \"" +
                                                       animator->GetControllerName() + "\""});
        }
    }
}

void AnimatorUsageCheck::CheckRequirements(const engine::GameObject& go, ObjectProblems& out) const {
    const auto* helper = go.GetComponent<TQCore::AnimatorHelper>();
    // With a helper, the states are looked up in the helper's animator, which may sit on another
    // object; without one, the object's own animator is used.
    const engine::AnimatorComponent* animator =
        helper ? AnimatorOf(*helper) : go.GetComponent<engine::AnimatorComponent>();
    const engine::AnimatorController* controller = ControllerOf(animator);
    for (const auto& c : go.GetComponentList()) {
        for (const auto* r : engine::AnimationStateRequirements::For(*c)) {
            const std::string type = c->GetTypeName();
            // Tested inside the loop, so an object without an animator is a problem only if one of
            // its components declares states to play.
            if (!animator) {
                out.push_back({&go, type + " plays animator states, but the object has no " +
                                        (helper ? "animator for its AnimatorHelper" : "Animator")});
                continue;
            }
            for (const std::string& state : r->states) {
                // The helper's list and the controller are tested separately, so a state missing
                // from both gives two entries. A state required on layer 1 that the helper lists
                // but the controller holds only on layer 0 passes here and is reported by the next
                // test.
                if (helper && !Lists(*helper, state)) {
                    out.push_back({&go, type + " plays state \"" + state +
                                            "\" through its AnimatorHelper, whose m_animStates lacks it"});
                }
                if (controller && !AnimationContent::HasState(*controller, state, r->layer)) {
                    out.push_back({&go, type + " plays state \"" + state + "\", which controller \"" +
                                            animator->GetControllerName() + "\" does not hold" +
                                            OnLayer(r->layer)});
                }
            }
        }
    }
}

} // namespace devtools
