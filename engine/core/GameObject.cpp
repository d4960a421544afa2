/*
 * Builds scene nodes, attaches components and carries active-state changes down the transform
 * tree. A node counts as active only while its own flag and its parent's state are on and no
 * destruction is pending. SetActive changes the flag, then UpdateActiveInHierarchy runs the
 * component callbacks before moving on to the children. Creation and destruction are handed to the
 * current World.
 */
#include "engine/core/GameObject.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"

namespace engine {

GameObject::GameObject(std::string name) {
    m_name = std::move(name);
    auto t = std::make_unique<Transform>();
    t->m_gameObject = this;
    t->m_objectActive = &m_activeInHierarchy;
    t->m_awoken = true;
    t->m_started = true;
    t->m_callbacks = CallbackMaskOf<Transform>();
    m_transform = t.get();
    // The transform takes slot 0, already marked awake and started, which is why the callback
    // loops begin at index 1.
    m_components.push_back(std::move(t));
}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, Transform* parent) {
    return World::Current().CreateGameObject(std::move(name), parent);
}

Scene* GameObject::GetScene() const {
    const Transform* t = m_transform;
    while (t->GetParent()) {
        t = t->GetParent();
    }
    return t->GetGameObject()->m_scene;
}

Component* GameObject::AttachComponent(std::unique_ptr<Component> c) {
    Component* raw = c.get();
    raw->m_gameObject = this;
    raw->m_objectActive = &m_activeInHierarchy;
    m_components.push_back(std::move(c));
    m_transform->MarkTreeChanged();
    World& w = World::Current();
    w.OnComponentAdded(raw);
    // On an inactive object, Awake waits for the first activation in UpdateActiveInHierarchy.
    if (m_activeInHierarchy && !m_destroyPending) {
        raw->m_awoken = true;
        raw->Awake();
        // Awake may have disabled or destroyed this component or deactivated the object, so these
        // flags are read only afterwards.
        if (raw->m_enabled && !raw->m_destroyPending && m_activeInHierarchy) {
            raw->OnEnable();
            w.QueueStart(raw);
        }
    }
    return raw;
}

Component* GameObject::AddComponent(const std::string& typeName) {
    std::unique_ptr<Component> c = ComponentRegistry::Create(typeName);
    if (!c) {
        Log("unknown component type \"" + typeName + "\" on " + m_name);
        return nullptr;
    }
    return AttachComponent(std::move(c));
}

void GameObject::SetActive(bool active) {
    if (m_activeSelf == active) {
        return;
    }
    if (active && m_destroyPending) {
        return;
    }
    m_activeSelf = active;
    m_transform->MarkTreeChanged();
    Transform* parent = m_transform->GetParent();
    // A root counts as having an active parent. Under an inactive parent, switching on sets
    // m_activeSelf but the hierarchy state stays false, so no callbacks run yet.
    UpdateActiveInHierarchy(parent ? parent->GetGameObject()->m_activeInHierarchy : true);
}

void GameObject::UpdateActiveInHierarchy(bool parentActive) {
    const bool now = m_activeSelf && parentActive && !m_destroyPending;
    if (now == m_activeInHierarchy) {
        return;
    }
    m_activeInHierarchy = now;
    World& w = World::Current();
    for (size_t i = 1; i < m_components.size(); ++i) {
        w.RefreshCallbacks(m_components[i].get());
    }
    if (!now) {
        // Decided up front: a sibling's OnDisable that switches a component off must not rob it of its own.
        std::vector<Handle<Component>> enabled;
        for (size_t i = 1; i < m_components.size(); ++i) {
            Component* c = m_components[i].get();
            // A component that never awoke got no OnEnable, so it gets no OnDisable either.
            if (!c->m_destroyPending && c->m_awoken) {
                enabled.emplace_back(c->m_enabled ? c : nullptr);
                if (!c->m_enabled) {
                    w.OnDeactivated(c);
                }
            }
        }
        for (const Handle<Component>& h : enabled) {
            if (Component* c = h.Get()) {
                c->OnDisable();
                w.OnDeactivated(c);
            }
            if (m_activeInHierarchy != now) {
                return; // a callback changed our state again and has already cascaded
            }
        }
    } else {
        // Index loop: callbacks may add components to this object.
        for (size_t i = 1; i < m_components.size(); ++i) {
            Component* c = m_components[i].get();
            if (c->m_destroyPending) {
                continue;
            }
            if (!c->m_awoken) {
                // Set before the call, so a nested activation from inside Awake does not run it
                // twice.
                c->m_awoken = true;
                c->Awake();
            }
            if (c->m_enabled && m_activeInHierarchy) {
                c->OnEnable();
                w.QueueStart(c);
            }
            // If a callback deactivated the object, that nested call has already dealt with the
            // components and children, so this pass stops.
            if (m_activeInHierarchy != now) {
                return;
            }
        }
    }
    // Copied because callbacks in a child can change the child list during the loop. A child whose
    // own m_activeSelf is false sees no change and ends the cascade there.
    std::vector<Transform*> children = m_transform->GetChildren();
    for (Transform* child : children) {
        child->GetGameObject()->UpdateActiveInHierarchy(m_activeInHierarchy);
    }
}

void Destroy(GameObject* go) {
    if (go) {
        World::Current().Destroy(go);
    }
}

void Destroy(Component* c) {
    if (c) {
        World::Current().Destroy(c);
    }
}

} // namespace engine
