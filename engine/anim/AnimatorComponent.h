#pragma once
// The scene side of an Animator (registered as "Animator"). Owns one engine::Animator and binds its
// tracks to this object's tree: local position, rotation, scale and the active flag of the
// Transform at each track's relative path, and colour, alpha, fill amount and named float channels
// of the first component there that implements IAnimatableProperty.
//
// Stepped by AnimationSystem in the animate phase (after routines, before LateUpdate), with the
// scaled frame delta or, when m_unscaledTime is set, the unscaled one.
//
// Clip events go to every enabled component on this object that implements
// IAnimationEventReceiver, in component order, once the frame's pose has been written; a receiver
// that disables the animator or deactivates the object stops the rest of that frame's events.
//
// Disabling the component or deactivating its object rewinds every layer to its default state at
// time 0 (triggers cleared, other parameters kept); it plays from there when it is next live, so a
// re-shown object starts its default animation again. Whoever wants to resume replays the state.
//
// Authored fields: "m_controller" (a controller under assets/animations/controllers), "m_speed"
// (default 1), "m_unscaledTime" (default false); "enabled" as on every component.
#include "engine/anim/Animator.h"
#include "engine/anim/IAnimationEventSink.h"
#include "engine/anim/IAnimationTarget.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

class IAnimatableProperty;

class AnimatorComponent final : public Component, public IAnimationTarget, public IAnimationEventSink {
public:
    static constexpr const char* TYPE_NAME = "Animator";
    const char* GetTypeName() const override { return TYPE_NAME; }

    AnimatorComponent();
    ~AnimatorComponent() override;

    void Fields(FieldSet& f) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // Loads the named controller through the shared library and restarts every layer in its
    // default state. An unknown name is logged by the library and leaves an empty controller.
    void SetControllerName(const std::string& name);
    const std::string& GetControllerName() const { return m_controllerName; }
    // For controllers built in code; the name is left as it was.
    void SetController(std::shared_ptr<const AnimatorController> controller);

    // The full runtime API: Play, CrossFade, state info, parameters, layer weights.
    Animator& GetAnimator() { return m_animator; }
    const Animator& GetAnimator() const { return m_animator; }

    void SetSpeed(float speed);
    float GetSpeed() const { return m_animator.GetSpeed(); }
    void SetUnscaledTime(bool unscaled) { m_unscaledTime = unscaled; }
    bool UsesUnscaledTime() const { return m_unscaledTime; }

    // Resolves the tracks again at the next step; for children added or renamed after binding.
    void Rebind() { m_bindPending = true; }

    // One animation step; AnimationSystem calls it for every live animator.
    void Step(float deltaTime);

    int ResolveBinding(const AnimationBindingKey& key) override;
    AnimationValue ReadValue(int binding) const override;
    void WriteValue(int binding, const AnimationValue& value) override;
    void OnAnimationEvent(const AnimationEvent& event) override;

private:
    struct Binding {
        Handle<Transform> transform;
        Handle<Component> component; // set for the properties an IAnimatableProperty holds
        IAnimatableProperty* property = nullptr;
        int id = -1;
        AnimatedProperty kind = AnimatedProperty::LocalPosition;
    };
    IAnimatableProperty* LiveProperty(const Binding& b) const;

    Animator m_animator;
    std::vector<Binding> m_bindings;
    std::string m_controllerName;
    float m_speed = 1;
    bool m_unscaledTime = false;
    bool m_bindPending = true;
    bool m_live = false; // enabled and active since the last OnEnable, as far as we were told
};

} // namespace engine
