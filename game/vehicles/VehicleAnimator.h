#pragma once
// A vehicle's engine and wheel animations. The engine-start clip carries the event
// "StartMovementAnimationEvent" at the moment the vehicle should pull away; should the event not
// come (no state, no event, a dropped request), the vehicle pulls away when the clip has played
// through, so departure never hangs on authoring.
//
// Authored: "m_animator" (the AnimatorHelper; defaults to the one on this object). Sits on the object
// of the Animator whose clip events it handles.
#include "engine/anim/IAnimationEventReceiver.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

#include <functional>

namespace TQCore {
class AnimatorHelper;
}

class VehicleAnimator : public engine::Component, public engine::IAnimationEventReceiver {
    WC_TYPE_NAME(VehicleAnimator)
public:
    using Callback = std::function<void()>;

    static constexpr const char* ANIM_ENGINE_START = "Engine_start";
    static constexpr const char* ANIM_ENGINE_LOOP = "Engine-loop";
    static constexpr const char* START_MOVEMENT_EVENT = "StartMovementAnimationEvent";
    static constexpr int ENGINE_START_LAYER = 0;
    static constexpr int ENGINE_LOOP_LAYER = 1;
    static constexpr int WHEELS_LAYER = 2;

    void Fields(engine::FieldSet& f) override;
    void Awake() override;

    // Plays "Engine_start"; startMovement runs once, at the clip's event or, failing that, its end.
    void PlayEngineMovement(Callback startMovement);
    void PlayEngineLoop();
    // Wheeled vehicles play their wheel loop; the base has no wheels.
    virtual void PlayWheels() {}

    // Runs the stored start callback, once.
    void StartMovementAnimationEvent();
    void OnAnimationEvent(std::string_view functionName, std::string_view stringParameter,
                          float floatParameter, int intParameter) override;

    TQCore::AnimatorHelper* GetAnimatorHelper() const;

protected:
    void PlayLoop(const char* state, int layer);

private:
    engine::Routine StartMovementDeadline(float seconds);

    engine::Handle<TQCore::AnimatorHelper> m_animator;
    Callback m_startMovement;
};
