#pragma once
// Blends the states an Animator is playing into one value per binding and writes it to the target.
// Layers override the ones below by their weight; within a layer the playing states are averaged
// by weight over the bindings each of them animates. Buffers are sized once, at Resolve.
#include "engine/anim/AnimatedProperty.h"
#include "engine/anim/AnimatorController.h"

#include <vector>

namespace engine {

class IAnimationTarget;

class AnimatorPose {
public:
    // Resolves every binding of the controller on the target (either may be null).
    void Resolve(const AnimatorController* controller, IAnimationTarget* target);
    bool HasTarget() const { return m_target != nullptr; }

    void BeginFrame();
    void BeginLayer();
    void AddState(const AnimatorState& state, double playTime, float weight);
    void EndLayer(float layerWeight);
    void Write();

private:
    struct Slot {
        int binding = -1; // target's id, -1 when unresolved
        AnimatedProperty property = AnimatedProperty::LocalPosition;
        uint8_t fullMask = 0;
        uint8_t layerMask = 0;
        uint8_t finalMask = 0;
        bool baseRead = false;
        float layerSum[4] = {};
        float layerWeight[4] = {};
        float value[4] = {};
        AnimationValue base;
    };
    const AnimationValue& Base(Slot& slot);
    void AddRotation(Slot& slot, const AnimationTrack& track, const AnimationValue& sample, float weight);

    IAnimationTarget* m_target = nullptr;
    std::vector<Slot> m_slots;
};

} // namespace engine
