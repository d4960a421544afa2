#pragma once
// Plays authored animator states by name, on a layer, and calls the caller back once the state has
// played through: the one way game code starts authored animations.
//
// A request is pending until the animator is seen in the state (a hard cut enters it at once, a
// cross-fade when its blend ends), then active until the clip has played once (normalised time
// reaches 1, so a looping state counts as done after its first cycle and keeps looping), the
// animator leaves the state, or the state has no length. The callback runs once, from this
// component's Update, after the layer has been released, so it may play again.
//
// Requests are dropped without a callback while the animator is disabled, while the object is
// inactive, and with checkIsPlayingFirst when the state is already current; a later request on a
// layer drops the earlier one's callback. A state this helper does not list, or that the
// animator's layer lacks, plays nothing, is logged once per name, and its callback runs at the next
// Update, so no flow waits on an animation that can never play.
//
// Authored fields: "m_animator" (reference; defaults to the animator on this object),
// "m_animStates" (list of state names), "m_continueAnimationOnEnable" and
// "m_turnOnAnimatorOnEnable" (both default true).
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/util/animation/AnimationHelperState.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class AnimatorComponent;
}

namespace TQCore {

class AnimatorHelper : public engine::Component {
    WC_TYPE_NAME(AnimatorHelper)
public:
    using Callback = std::function<void()>;

    // The last request on one animator layer.
    struct LayerData {
        std::optional<AnimationHelperState> activeAnimationState;
        Callback animationCompleteCallback;
        float currentlClipTime = 0;
        float startTime = 0;
        std::optional<AnimationHelperState> nextAnimationState;
        bool animationFinished = false;

        LayerData() = default;
        LayerData(const AnimationHelperState& state, Callback callback, float startTime);
        void SetupNewActiveState(const AnimationHelperState& newActive);
    };

    void Fields(engine::FieldSet& f) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    // startTime is normalised (0.5 = half way) and unused when crossFade > 0; crossFade is the blend
    // as a fraction of the target state's length, 0 for a hard cut.
    void Play(const std::string& animationName, Callback onFinished = nullptr, float startTime = 0,
              bool checkIsPlayingFirst = false, float crossFade = 0, int layer = 0);

    bool HasAnimationStateWithName(const std::string& stateName) const;
    // "" while the layer was never played or its request is still pending.
    std::string GetCurrentStateName(int layer = 0) const;
    // The animator's own normalised time on the layer, whatever it plays; 0 without an animator.
    float GetCurrentStateNormalisedTime(int layer = 0) const;

    void SetAnimatorSpeed(float speed);
    void StopAnimator();
    void SetBool(const std::string& key, bool value);
    void SetInt(const std::string& key, int value);
    void SetFloat(const std::string& key, float value);
    void SetTrigger(const std::string& key);

    void SetAnimator(engine::AnimatorComponent* animator);
    engine::AnimatorComponent* GetAnimator() const;

    const std::vector<AnimationHelperState>& GetAnimationList() const { return m_animStates; }
    const std::vector<AnimationHelperState>& AnimStates() const { return m_animStates; }
    // For the authoring tool that fills the list from the animator.
    void SetStates(const std::vector<std::string>& allStates);
    void ChangeAnimaState(int index, const std::string& animationName);

    // The request record of a layer, or null when it was never played; for tests and tools.
    const LayerData* GetLayerData(int layer) const;

private:
    AnimationHelperState* FindState(const std::string& name);
    void FinishMissing(const std::string& name, int layer, Callback onFinished);
    void RunMissingCallbacks();
    bool IsWatched(int layer) const;
    void Release(int layer);

    bool m_continueAnimationOnEnable = true;
    bool m_turnOnAnimatorOnEnable = true;
    engine::Handle<engine::AnimatorComponent> m_animator;
    std::vector<AnimationHelperState> m_animStates;
    std::map<int, LayerData> m_animatorLayerDatas;
    std::vector<int> m_activeKeys;

    std::vector<int> m_pass;             // snapshot of m_activeKeys for one Update
    std::vector<Callback> m_missing;     // callbacks of requests for states that cannot play
    std::vector<Callback> m_missingRun;  // the batch being called
    std::vector<std::string> m_reported; // missing names already logged
};

} // namespace TQCore
