/*
 * Keeps one record per animator layer and polls the animator each frame to learn when the
 * requested state has played. Play replaces the layer's record and adds the layer to m_activeKeys;
 * Update moves the record from pending to active, then on finishing releases the layer and runs
 * its callback. Requests for missing states bypass the records and wait in m_missing for the next
 * Update. Records stay after their request has finished, so OnEnable can restart layers from them
 * after OnDisable has switched the animator off.
 */
#include "game/util/animation/AnimatorHelper.h"

#include "engine/anim/AnimatorComponent.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <limits>

namespace TQCore {

WC_REGISTER_COMPONENT(AnimatorHelper);

AnimatorHelper::LayerData::LayerData(const AnimationHelperState& state, Callback callback, float start)
    : animationCompleteCallback(std::move(callback)), startTime(start), nextAnimationState(state) {}

void AnimatorHelper::LayerData::SetupNewActiveState(const AnimationHelperState& newActive) {
    // Update passes in the value held by nextAnimationState itself, so this copy must be made
    // before the reset destroys it.
    activeAnimationState = newActive;
    nextAnimationState.reset();
    currentlClipTime = startTime;
    animationFinished = false;
}

void AnimatorHelper::Fields(engine::FieldSet& f) {
    f.Field("m_continueAnimationOnEnable", m_continueAnimationOnEnable);
    f.Field("m_turnOnAnimatorOnEnable", m_turnOnAnimatorOnEnable);
    f.Field("m_animator", m_animator);
    // Authored as plain names; an override replaces the whole list.
    std::vector<std::string> names;
    for (const AnimationHelperState& s : m_animStates) {
        names.push_back(s.animationName);
    }
    f.Field("m_animStates", names);
    // Rebuilding the list also discards the cached hashes; each is worked out again when first
    // needed.
    m_animStates.clear();
    for (std::string& n : names) {
        m_animStates.emplace_back(std::move(n));
    }
}

void AnimatorHelper::Awake() {
    if (!m_animator) {
        m_animator = GetComponent<engine::AnimatorComponent>();
    }
}

// ---- requests ----

void AnimatorHelper::Play(const std::string& animationName, Callback onFinished, float startTime,
                          bool checkIsPlayingFirst, float crossFade, int layer) {
    engine::AnimatorComponent* animator = m_animator.Get();
    if (!animator || !animator->IsEnabled()) {
        return;
    }
    engine::Animator& runtime = animator->GetAnimator();
    // Returns before the layer's record is touched, so an earlier request for the same state keeps
    // its callback.
    if (checkIsPlayingFirst && runtime.GetCurrentStateName(layer) == animationName) {
        return;
    }
    engine::GameObject* go = GetGameObject();
    if (!go || !go->IsActiveSelf() || !go->IsActiveInHierarchy()) {
        return;
    }
    AnimationHelperState* state = FindState(animationName);
    // A missing state leaves the layer's current request, and that request's callback, as they
    // were.
    if (!state || !runtime.HasState(layer, state->GetAnimNameHash())) {
        FinishMissing(animationName, layer, std::move(onFinished));
        return;
    }

    // A cross-fade starts its target at 0, so that is where a resumed pending request restarts.
    const float recordedStart = crossFade > 0 ? 0.0f : startTime;
    // The record takes its own copy of the state, so later edits to m_animStates do not reach a
    // request already made. The reference stays valid below because adding a key to m_activeKeys
    // does not touch the map.
    LayerData& data = m_animatorLayerDatas[layer] = LayerData(*state, std::move(onFinished), recordedStart);
    if (!IsWatched(layer)) {
        m_activeKeys.push_back(layer);
    }
    if (crossFade > 0) {
        runtime.CrossFade(state->GetAnimNameHash(), crossFade, layer, 0);
    } else {
        runtime.Play(state->GetAnimNameHash(), layer, startTime);
    }
    // The animator enters a hard cut (and a fade into the current state) at once. Adopting it now
    // keeps a zero-length state that leaves by its own transition in the same step from being
    // waited for forever.
    if (runtime.GetCurrentStateInfo(layer).shortNameHash == state->GetAnimNameHash()) {
        data.SetupNewActiveState(*state);
    }
}

void AnimatorHelper::FinishMissing(const std::string& name, int layer, Callback onFinished) {
    if (std::find(m_reported.begin(), m_reported.end(), name) == m_reported.end()) {
        m_reported.push_back(name);
        engine::Log("AnimatorHelper on " + GetGameObject()->GetName() + ": no state \"" + name +
                    "\" to play on layer " + std::to_string(layer) + "; finished at once");
    }
    if (onFinished) {
        // Queued instead of called here, so the callback does not run while the caller is still
        // inside Play.
        m_missing.push_back(std::move(onFinished));
    }
}

void AnimatorHelper::RunMissingCallbacks() {
    if (m_missing.empty()) {
        return;
    }
    // Callbacks that ask for missing states again are called next frame.
    m_missingRun.swap(m_missing);
    // Play called from a callback appends to m_missing, not to the vector being walked, so the
    // iteration stays valid.
    for (Callback& cb : m_missingRun) {
        cb();
    }
    m_missingRun.clear();
}

// ---- watching ----

bool AnimatorHelper::IsWatched(int layer) const {
    return std::find(m_activeKeys.begin(), m_activeKeys.end(), layer) != m_activeKeys.end();
}

void AnimatorHelper::Release(int layer) {
    m_activeKeys.erase(std::remove(m_activeKeys.begin(), m_activeKeys.end(), layer), m_activeKeys.end());
}

void AnimatorHelper::Update() {
    // Comes before the animator check, so these callbacks run even when there is no animator.
    RunMissingCallbacks();
    engine::AnimatorComponent* animator = m_animator.Get();
    if (!animator) {
        return;
    }
    const engine::Animator& runtime = animator->GetAnimator();
    // Callbacks play again; layers they release or add are seen from the next frame.
    m_pass = m_activeKeys;
    for (int layer : m_pass) {
        auto it = m_animatorLayerDatas.find(layer);
        if (!IsWatched(layer) || it == m_animatorLayerDatas.end()) {
            continue;
        }
        LayerData& data = it->second;
        const engine::AnimatorStateInfo info = runtime.GetCurrentStateInfo(layer);
        data.currentlClipTime = info.normalizedTime;
        // While a request is pending, the animator still reports the state being left. Its time
        // may already be past 1, so the finish test below must not be reached until the requested
        // state shows up.
        if (data.nextAnimationState) {
            if (info.shortNameHash == data.nextAnimationState->GetAnimNameHash()) {
                data.SetupNewActiveState(*data.nextAnimationState);
            }
            continue;
        }
        const std::optional<float> clipLength = runtime.GetCurrentClipLength(layer);
        // In the active state, a normalised time of 0.6 keeps the layer watched and 1.02 finishes
        // it; so does seeing any other state. denorm_min is the smallest positive float, so the
        // length test in effect asks for zero.
        const bool finished = (clipLength && *clipLength <= std::numeric_limits<float>::denorm_min()) ||
                              !data.activeAnimationState ||
                              info.shortNameHash != data.activeAnimationState->GetAnimNameHash() ||
                              info.normalizedTime >= 1.0f;
        if (!finished) {
            continue;
        }
        data.animationFinished = true;
        // Must come before the callback: if that plays on this layer again, Play adds the key
        // anew, and a release afterwards would drop the new request from watching.
        Release(layer);
        // Moved to a local because a Play inside the callback overwrites this record, which would
        // destroy the function while it runs. The member is then cleared by hand, since a
        // moved-from std::function has an unspecified value.
        Callback callback = std::move(data.animationCompleteCallback);
        data.animationCompleteCallback = nullptr;
        if (callback) {
            callback();
        }
    }
}

// ---- enable and disable ----

void AnimatorHelper::OnEnable() {
    engine::AnimatorComponent* animator = m_animator.Get();
    if (!animator) {
        return;
    }
    // With m_turnOnAnimatorOnEnable false this switches the animator off; it does not merely leave
    // it alone.
    animator->SetEnabled(m_turnOnAnimatorOnEnable);
    if (!m_continueAnimationOnEnable) {
        return;
    }
    for (auto& [layer, data] : m_animatorLayerDatas) {
        // A finished layer still has its active state, so it is resumed too, at the time sampled
        // when its finish was seen.
        AnimationHelperState* resume = data.activeAnimationState ? &*data.activeAnimationState
                                       : data.nextAnimationState ? &*data.nextAnimationState
                                                                 : nullptr;
        if (!resume) {
            continue;
        }
        // A pending request never got going: start it where it was asked to start, not at the
        // time of the state it was leaving.
        const float time = data.activeAnimationState ? data.currentlClipTime : data.startTime;
        // Goes straight to the animator, because this class's own Play would replace the record
        // and lose the waiting callback.
        animator->GetAnimator().Play(resume->GetAnimNameHash(), layer, time);
    }
}

void AnimatorHelper::OnDisable() {
    // Records and watched layers are left in place, which is what lets OnEnable carry on from
    // them.
    if (engine::AnimatorComponent* animator = m_animator.Get()) {
        animator->SetEnabled(false);
    }
}

// ---- queries and pass-throughs ----

bool AnimatorHelper::HasAnimationStateWithName(const std::string& stateName) const {
    // Tells only whether the name is listed; Play also needs the animator's layer to have the
    // state.
    return std::any_of(m_animStates.begin(), m_animStates.end(),
                       [&](const AnimationHelperState& s) { return s.animationName == stateName; });
}

std::string AnimatorHelper::GetCurrentStateName(int layer) const {
    const LayerData* data = GetLayerData(layer);
    // Finishing does not clear the active state, so the name of a finished state is still returned
    // until another request replaces the record.
    return data && data->activeAnimationState ? data->activeAnimationState->animationName : std::string();
}

float AnimatorHelper::GetCurrentStateNormalisedTime(int layer) const {
    const engine::AnimatorComponent* animator = m_animator.Get();
    return animator ? animator->GetAnimator().GetCurrentStateInfo(layer).normalizedTime : 0.0f;
}

const AnimatorHelper::LayerData* AnimatorHelper::GetLayerData(int layer) const {
    auto it = m_animatorLayerDatas.find(layer);
    return it == m_animatorLayerDatas.end() ? nullptr : &it->second;
}

void AnimatorHelper::SetAnimatorSpeed(float speed) {
    if (engine::AnimatorComponent* animator = m_animator.Get()) {
        animator->SetSpeed(speed);
    }
}

void AnimatorHelper::StopAnimator() {
    if (engine::AnimatorComponent* animator = m_animator.Get()) {
        animator->SetEnabled(false);
    }
}

// The parameter setters leave the layer records alone. If a parameter makes the animator leave an
// active state, Update sees a different state and finishes that request.
void AnimatorHelper::SetBool(const std::string& key, bool value) {
    if (engine::AnimatorComponent* animator = m_animator.Get()) {
        animator->GetAnimator().SetBool(key, value);
    }
}

void AnimatorHelper::SetInt(const std::string& key, int value) {
    if (engine::AnimatorComponent* animator = m_animator.Get()) {
        animator->GetAnimator().SetInteger(key, value);
    }
}

void AnimatorHelper::SetFloat(const std::string& key, float value) {
    if (engine::AnimatorComponent* animator = m_animator.Get()) {
        animator->GetAnimator().SetFloat(key, value);
    }
}

void AnimatorHelper::SetTrigger(const std::string& key) {
    if (engine::AnimatorComponent* animator = m_animator.Get()) {
        animator->GetAnimator().SetTrigger(key);
    }
}

// Layer records are kept, so layers still being watched are checked against the new animator.
void AnimatorHelper::SetAnimator(engine::AnimatorComponent* animator) {
    m_animator = animator;
}

engine::AnimatorComponent* AnimatorHelper::GetAnimator() const {
    return m_animator.Get();
}

// ---- the list of states ----

AnimationHelperState* AnimatorHelper::FindState(const std::string& name) {
    // With duplicate names the first entry wins. The pointer leads into m_animStates and is good
    // only until that list is changed.
    for (AnimationHelperState& s : m_animStates) {
        if (s.animationName == name) {
            return &s;
        }
    }
    return nullptr;
}

void AnimatorHelper::SetStates(const std::vector<std::string>& allStates) {
    m_animStates.clear();
    for (const std::string& name : allStates) {
        m_animStates.emplace_back(name);
        m_animStates.back().GetAnimNameHash();
    }
}

void AnimatorHelper::ChangeAnimaState(int index, const std::string& animationName) {
    if (index < 0 || index >= static_cast<int>(m_animStates.size())) {
        return;
    }
    m_animStates[index].animationName = animationName;
    // The cached hash belongs to the old name; without this reset the entry would go on playing
    // the old state.
    m_animStates[index].animationNameHash = AnimationHelperState::HASH_NOT_COMPUTED;
}

} // namespace TQCore
