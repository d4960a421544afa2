#pragma once
// Runs an AnimatorController for one object: per layer a current state (and, while cross-fading,
// a next one), parameters, exit-time transitions, events and the blended pose. Knows nothing of
// scene objects: the pose goes to an IAnimationTarget, events to an IAnimationEventSink.
//
// Time: a state's normalised time is play time / its duration. It keeps growing past 1 when a
// non-looping state has finished (the pose holds the last frame); for a looping state its integer
// part counts completed loops. A state with zero duration reads normalised time 1 at once.
// Play and CrossFade take effect immediately; the first Update after them samples the requested
// time without advancing it. Update allocates nothing.
#include "engine/anim/AnimatorController.h"
#include "engine/anim/AnimatorParameters.h"
#include "engine/anim/AnimatorPose.h"

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace engine {

class IAnimationTarget;
class IAnimationEventSink;

struct AnimatorStateInfo {
    int shortNameHash = 0; // 0 when the layer plays nothing
    float normalizedTime = 0;
    float length = 0; // seconds of one pass at speed 1
    float speed = 1;  // the state's authored speed
    bool loop = false;
};

class Animator {
public:
    Animator() = default;
    explicit Animator(std::shared_ptr<const AnimatorController> controller);

    // Restarts every layer in its default state, parameters at their defaults; keeps the target.
    void SetController(std::shared_ptr<const AnimatorController> controller);
    const AnimatorController* Controller() const { return m_controller.get(); }

    // Resolves every binding of the controller on the target once; null writes nothing.
    void Bind(IAnimationTarget* target);
    void SetEventSink(IAnimationEventSink* sink) { m_events = sink; }

    void Update(float deltaTime);

    // An unknown state or layer is logged and changes nothing. layer -1: first layer holding it.
    void Play(std::string_view stateName, int layer = 0, float normalizedTime = 0);
    void Play(int stateHash, int layer = 0, float normalizedTime = 0);
    // Blends to the state over normalizedDuration × the target state's duration; the target starts
    // at normalizedTimeOffset. The current state stays current until the blend ends. Asking again
    // for the state already being faded to leaves that fade running. Fading the current state into
    // itself restarts it, and the current state info reports the restarted pass at once.
    void CrossFade(std::string_view stateName, float normalizedDuration, int layer = 0,
                   float normalizedTimeOffset = 0);
    void CrossFade(int stateHash, float normalizedDuration, int layer = 0, float normalizedTimeOffset = 0);
    void CrossFadeInFixedTime(int stateHash, float seconds, int layer = 0, float normalizedTimeOffset = 0);
    // Every layer back to its default state at time 0; triggers cleared.
    void ResetToDefaultStates();

    AnimatorStateInfo GetCurrentStateInfo(int layer) const;
    AnimatorStateInfo GetNextStateInfo(int layer) const; // hash 0 when not in a transition
    bool IsInTransition(int layer) const;
    // Length of the current state's clip; none when the state has no clip (or the layer no state).
    std::optional<float> GetCurrentClipLength(int layer) const;
    std::string_view GetCurrentStateName(int layer) const;
    bool HasState(int layer, int stateHash) const;
    int FindStateLayer(int stateHash) const; // first layer holding it, or -1

    int LayerCount() const { return static_cast<int>(m_layers.size()); }
    int GetLayerIndex(std::string_view name) const;
    float GetLayerWeight(int layer) const;
    void SetLayerWeight(int layer, float weight);

    void SetFloat(std::string_view name, float value);
    void SetFloat(int hash, float value);
    void SetInteger(std::string_view name, int value);
    void SetInteger(int hash, int value);
    void SetBool(std::string_view name, bool value);
    void SetBool(int hash, bool value);
    void SetTrigger(std::string_view name);
    void SetTrigger(int hash);
    void ResetTrigger(std::string_view name);
    void ResetTrigger(int hash);
    float GetFloat(std::string_view name) const;
    int GetInteger(std::string_view name) const;
    bool GetBool(std::string_view name) const; // bools and triggers

    // A disabled animator neither advances nor writes.
    void SetEnabled(bool enabled) { m_enabled = enabled; }
    bool IsEnabled() const { return m_enabled; }
    // Multiplies every state's speed; 0 freezes time (the pose is still written).
    void SetSpeed(float speed);
    float GetSpeed() const { return m_speed; }

private:
    struct Playback {
        int state = -1;
        double time = 0; // unwrapped play time, seconds
        bool fresh = true;
    };
    struct LayerRuntime {
        Playback current;
        Playback next; // state -1 when not in a transition
        double elapsed = 0;
        double duration = 0;
        float weight = 1;
    };
    struct PendingEvent {
        const AnimationEventInfo* info;
        int layer;
        int stateHash;
    };

    const AnimatorState* StateOf(int layer, int state) const;
    int ResolveLayer(int stateHash, int layer, int& stateIndex, const char* operation) const;
    bool KnowsState(std::string_view stateName, int layer, const char* operation) const;
    void Advance(int layer, Playback& playback, double step);
    void UpdateLayer(int layer, double step);
    void StartTransition(int layer, int destination, double seconds, float normalizedOffset);
    AnimatorStateInfo InfoOf(int layer, const Playback& playback) const;
    double Normalized(int layer, const Playback& playback) const;
    void EvaluatePose();
    void DispatchEvents();
    void WarnParameter(int hash, const char* operation) const;

    std::shared_ptr<const AnimatorController> m_controller;
    std::vector<LayerRuntime> m_layers;
    AnimatorParameters m_parameters;
    AnimatorPose m_pose;
    IAnimationTarget* m_target = nullptr;
    IAnimationEventSink* m_events = nullptr;
    std::vector<const AnimationEventInfo*> m_collected;
    std::vector<PendingEvent> m_pending;
    float m_speed = 1;
    bool m_enabled = true;
    bool m_updating = false;
    mutable bool m_warnedParameter = false;
};

} // namespace engine
