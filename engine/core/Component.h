#pragma once
#include "engine/core/Object.h"

#include <type_traits>

namespace engine {

class GameObject;
class Transform;
class Collider;
class FieldSet;
class Routine;

struct RoutineHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

// Behaviour attached to a game object. The world calls the virtual callbacks in its fixed frame order.
class Component : public Object {
public:
    Component() = default;
    ~Component() override;

    GameObject* GetGameObject() const { return m_gameObject; }
    Transform* GetTransform() const;
    // The registered type name, as scenes and templates spell it.
    virtual const char* GetTypeName() const = 0;

    bool IsEnabled() const { return m_enabled; }
    void SetEnabled(bool enabled);
    // Enabled and on an object active in the hierarchy.
    bool IsActiveAndEnabled() const {
        return m_enabled && m_objectActive && *m_objectActive && !m_destroyPending && !m_destroyQueued;
    }
    // Destroy() was called; the component goes at the end of the frame and gets no more updates.
    bool IsDestroyQueued() const { return m_destroyQueued || m_destroyPending; }

    // Authored fields, declared once: read from scenes and templates, listed by the content check.
    virtual void Fields(FieldSet&) {}

    // Routines started here stop when this component is destroyed or its object deactivated.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

    // Callbacks.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void LateUpdate() {}
    virtual void OnTriggerEnter(Collider*) {}
    virtual void OnTriggerStay(Collider*) {}
    virtual void OnTriggerExit(Collider*) {}
    virtual void OnApplicationPause(bool) {}
    virtual void OnApplicationQuit() {}
    virtual void OnDestroy() {}

    // Typed lookups on the owning object.
    template <class T> T* GetComponent() const;

    // The per-frame callbacks a type overrides, so the world only calls those (see CallbackMaskOf).
    enum Callbacks : uint8_t {
        CALLS_UPDATE = 1,
        CALLS_LATE_UPDATE = 2,
        CALLS_FIXED_UPDATE = 4,
        CALLS_TRIGGERS = 8, // any of the trigger enter, stay and exit callbacks
        CALLS_ALL = 15,
    };
    // False when the type overrides none of the trigger callbacks: trigger notices skip it.
    bool ReceivesTriggers() const { return (m_callbacks & CALLS_TRIGGERS) != 0; }

private:
    friend class GameObject;
    friend class World;
    friend class RoutineScheduler;
    friend class CallbackList;
    friend class ComponentRegistry;

    // Started, enabled, on an object active in the hierarchy and not on its way out.
    bool IsLiveForCallbacks() const { return m_started && IsActiveAndEnabled(); }

    GameObject* m_gameObject = nullptr;
    // The object's active-in-hierarchy flag, read here without the object's class.
    const bool* m_objectActive = nullptr;
    bool m_enabled = true;
    bool m_awoken = false;
    bool m_started = false;
    bool m_startQueued = false;
    bool m_destroyPending = false;
    bool m_destroyQueued = false;
    // In the world's callback lists (see World::RefreshCallbacks).
    bool m_listed = false;
    // Unknown types (built without AddComponent<T> or the registry) get every callback.
    uint8_t m_callbacks = CALLS_ALL;
    int m_routineCount = 0;
    // Order of joining the world: the order the per-frame callbacks run in.
    uint64_t m_worldSeq = 0;
};

// Which of Update, LateUpdate, FixedUpdate and the trigger callbacks T (or a base between it and
// Component) overrides.
template <class T> constexpr uint8_t CallbackMaskOf() {
    uint8_t mask = 0;
    if constexpr (!std::is_same_v<decltype(&T::Update), void (Component::*)()>) {
        mask |= Component::CALLS_UPDATE;
    }
    if constexpr (!std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>) {
        mask |= Component::CALLS_LATE_UPDATE;
    }
    if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>) {
        mask |= Component::CALLS_FIXED_UPDATE;
    }
    using Trigger = void (Component::*)(Collider*);
    if constexpr (!std::is_same_v<decltype(&T::OnTriggerEnter), Trigger> ||
                  !std::is_same_v<decltype(&T::OnTriggerStay), Trigger> ||
                  !std::is_same_v<decltype(&T::OnTriggerExit), Trigger>) {
        mask |= Component::CALLS_TRIGGERS;
    }
    return mask;
}

} // namespace engine

// Declares the registered type name of a component or asset class.
#define WC_TYPE_NAME(T)                                                                                      \
public:                                                                                                      \
    static constexpr const char* TYPE_NAME = #T;                                                             \
    const char* GetTypeName() const override {                                                               \
        return TYPE_NAME;                                                                                    \
    }                                                                                                        \
                                                                                                             \
private:
