/*
 * Joins one Animator to the scene by acting as both its binding target and its event sink. A Step
 * first resolves the tracks if a bind is pending, then updates the animator, which reads and
 * writes values through the indexes ResolveBinding gave it and sends clip events back to
 * OnAnimationEvent. Those indexes point into m_bindings and mean nothing once it is cleared, so a
 * clear is followed by a new bind. Enabling, disabling and changing the controller only set flags
 * or rewind; the scene lookup waits for the next Step.
 */
#include "engine/anim/AnimatorComponent.h"

#include "engine/anim/AnimationSystem.h"
#include "engine/anim/IAnimationEventReceiver.h"
#include "engine/anim/detail/SharedAnimationLibrary.h"
#include "engine/core/AnimatableProperty.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"

namespace engine {
namespace {

// nullopt means the value lives on the Transform or its object, so ResolveBinding needs no
// component for it.
std::optional<AnimatableKind> KindOf(AnimatedProperty property) {
    switch (property) {
    case AnimatedProperty::Color:
        return AnimatableKind::Color;
    case AnimatedProperty::Alpha:
        return AnimatableKind::Alpha;
    case AnimatedProperty::FillAmount:
        return AnimatableKind::FillAmount;
    case AnimatedProperty::Float:
        return AnimatableKind::Float;
    default:
        return std::nullopt;
    }
}

} // namespace

WC_REGISTER_COMPONENT(AnimatorComponent);

AnimatorComponent::AnimatorComponent() {
    m_animator.SetEventSink(this);
    AnimationSystem::Register(this);
}

AnimatorComponent::~AnimatorComponent() {
    AnimationSystem::Unregister(this);
}

void AnimatorComponent::Fields(FieldSet& f) {
    f.Field("m_controller", m_controllerName);
    f.Field("m_speed", m_speed);
    f.Field("m_unscaledTime", m_unscaledTime);
}

// With no authored name, a controller set from code before Awake stays in place.
void AnimatorComponent::Awake() {
    m_animator.SetSpeed(m_speed);
    if (!m_controllerName.empty()) {
        SetControllerName(m_controllerName);
    }
}

void AnimatorComponent::OnEnable() {
    // Deactivated without an OnDisable (a sibling switched us off while the object was going
    // inactive): rewind now, as the disable would have.
    if (m_live) {
        m_animator.ResetToDefaultStates();
    }
    m_live = true;
    // The tree may have changed while this was off, so the tracks are looked up again.
    m_bindPending = true;
}

void AnimatorComponent::OnDisable() {
    // Tells the next OnEnable that the rewind has already been done.
    m_live = false;
    m_animator.ResetToDefaultStates();
}

void AnimatorComponent::SetControllerName(const std::string& name) {
    // Awake passes m_controllerName itself, so this may be a self-assignment, which std::string
    // allows.
    m_controllerName = name;
    SetController(SharedAnimationLibrary().GetController(name));
}

void AnimatorComponent::SetController(std::shared_ptr<const AnimatorController> controller) {
    m_bindings.clear(); // the animator resolves its new tracks against the old target at once
    m_animator.SetController(std::move(controller));
    // Before the first Step the animator has no target, so this flag is what gets the tracks bound
    // at all.
    m_bindPending = true;
}

void AnimatorComponent::SetSpeed(float speed) {
    m_animator.SetSpeed(speed);
    // Read back so that the authored field holds the speed the animator really took.
    m_speed = m_animator.GetSpeed();
}

void AnimatorComponent::Step(float deltaTime) {
    if (m_bindPending) {
        // Cleared before binding, so a Rebind requested meanwhile is kept for the next step.
        m_bindPending = false;
        // ResolveBinding appends, so without this the old entries would pile up in front of the
        // new ones.
        m_bindings.clear();
        m_animator.Bind(this);
    }
    m_animator.Update(deltaTime);
}

// ---- binding ----

int AnimatorComponent::ResolveBinding(const AnimationBindingKey& key) {
    // An empty path means this object itself. The result -1 marks an unresolved track, which
    // ReadValue and WriteValue ignore.
    Transform* root = GetTransform();
    Transform* t = !root ? nullptr : key.path.empty() ? root : root->Find(key.path);
    if (!t) {
        return -1;
    }
    Binding b;
    b.transform = t;
    b.kind = key.property;
    // The first component that returns an id of 0 or more wins. If the first returns -1 and the
    // second 3, the binding holds the second with id 3.
    if (std::optional<AnimatableKind> kind = KindOf(key.property)) {
        for (const auto& c : t->GetGameObject()->GetComponentList()) {
            auto* p = dynamic_cast<IAnimatableProperty*>(c.get());
            const int id = p ? p->FindAnimatable(*kind, key.channel) : -1;
            if (id >= 0) {
                b.component = c.get();
                b.property = p;
                b.id = id;
                break;
            }
        }
        if (!b.property) {
            return -1;
        }
    }
    // Only resolved tracks take a slot: after one success and one failure, the next success gets
    // index 1.
    m_bindings.push_back(b);
    return static_cast<int>(m_bindings.size()) - 1;
}

IAnimatableProperty* AnimatorComponent::LiveProperty(const Binding& b) const {
    // The interface pointer is only good while the component it came from lives.
    return b.component ? b.property : nullptr;
}

AnimationValue AnimatorComponent::ReadValue(int binding) const {
    AnimationValue v;
    // An unresolved index or a vanished Transform yields a default AnimationValue.
    if (binding < 0 || binding >= static_cast<int>(m_bindings.size())) {
        return v;
    }
    const Binding& b = m_bindings[binding];
    Transform* t = b.transform.Get();
    if (!t) {
        return v;
    }
    switch (b.kind) {
    case AnimatedProperty::LocalPosition:
        return AnimationValue::FromVec3(t->GetLocalPosition());
    case AnimatedProperty::LocalRotation:
        return AnimationValue::FromQuat(t->GetLocalRotation());
    case AnimatedProperty::LocalScale:
        return AnimationValue::FromVec3(t->GetLocalScale());
    case AnimatedProperty::Active:
        return AnimationValue::FromFloat(t->GetGameObject()->IsActiveSelf() ? 1.0f : 0.0f);
    default:
        if (IAnimatableProperty* p = LiveProperty(b)) {
            p->ReadAnimatable(b.id, v.v);
        }
        return v;
    }
}

// Values for unresolved tracks or vanished objects are dropped silently, so the rest of the pose
// can still be written.
void AnimatorComponent::WriteValue(int binding, const AnimationValue& value) {
    if (binding < 0 || binding >= static_cast<int>(m_bindings.size())) {
        return;
    }
    const Binding& b = m_bindings[binding];
    Transform* t = b.transform.Get();
    if (!t) {
        return;
    }
    switch (b.kind) {
    case AnimatedProperty::LocalPosition:
        t->SetLocalPosition(value.AsVec3());
        break;
    case AnimatedProperty::LocalRotation:
        t->SetLocalRotation(value.AsQuat());
        break;
    case AnimatedProperty::LocalScale:
        t->SetLocalScale(value.AsVec3());
        break;
    case AnimatedProperty::Active:
        t->GetGameObject()->SetActive(value.AsFlag());
        break;
    default:
        if (IAnimatableProperty* p = LiveProperty(b)) {
            p->WriteAnimatable(b.id, value.v);
        }
        break;
    }
}

// ---- events ----

void AnimatorComponent::OnAnimationEvent(const AnimationEvent& event) {
    GameObject* go = GetGameObject();
    // Index loop: a receiver may add components; stop once one has switched us off.
    for (size_t i = 0; go && i < go->GetComponentList().size() && IsActiveAndEnabled(); ++i) {
        // Fetched from the list on each pass, because a receiver that adds a component can make
        // the vector move its elements.
        Component* c = go->GetComponentList()[i].get();
        auto* receiver = dynamic_cast<IAnimationEventReceiver*>(c);
        if (receiver && c->IsEnabled() && !c->IsDestroyQueued()) {
            receiver->OnAnimationEvent(event.functionName, event.stringParameter, event.floatParameter,
                                       event.intParameter);
        }
    }
}

} // namespace engine
