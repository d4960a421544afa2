#pragma once
#include "engine/core/Component.h"
#include "engine/core/Transform.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

class Scene;

// A named node of the scene: a transform plus components, active or not, destroyed at the end of a frame.
class GameObject final : public Object {
public:
    // Creates an active object in the world's active scene, or under parent when given.
    static GameObject* Create(std::string name, Transform* parent = nullptr);
    ~GameObject() override;

    Transform* GetTransform() const { return m_transform; }
    const std::string& GetTag() const { return m_tag; }
    void SetTag(std::string tag) { m_tag = std::move(tag); }
    bool CompareTag(const std::string& tag) const { return m_tag == tag; }
    int GetLayer() const { return m_layer; }
    void SetLayer(int layer) { m_layer = layer; }

    bool IsActiveSelf() const { return m_activeSelf; }
    bool IsActiveInHierarchy() const { return m_activeInHierarchy; }
    // Runs the enable/disable callbacks of every object whose active-in-hierarchy changes, before returning.
    void SetActive(bool active);
    bool IsDestroyPending() const { return m_destroyPending; }

    // The scene this object's root belongs to.
    Scene* GetScene() const;

    template <class T, class... Args> T* AddComponent(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        c->m_callbacks = CallbackMaskOf<T>();
        return static_cast<T*>(AttachComponent(std::move(c)));
    }
    // By registered type name; null (and a log line) when the name is unknown.
    Component* AddComponent(const std::string& typeName);

    template <class T> T* GetComponent() const {
        for (const auto& c : m_components) {
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->m_destroyPending && !c->m_destroyQueued) {
                return t;
            }
        }
        return nullptr;
    }
    template <class T> void GetComponents(std::vector<T*>& out) const {
        for (const auto& c : m_components) {
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->m_destroyPending && !c->m_destroyQueued) {
                out.push_back(t);
            }
        }
    }
    // Depth first, this object included; inactive objects only when asked.
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !m_activeInHierarchy) {
            return nullptr;
        }
        if (T* t = GetComponent<T>()) {
            return t;
        }
        for (Transform* child : m_transform->GetChildren()) {
            if (T* t = child->GetGameObject()->GetComponentInChildren<T>(includeInactive)) {
                return t;
            }
        }
        return nullptr;
    }
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !m_activeInHierarchy) {
            return;
        }
        GetComponents<T>(out);
        for (Transform* child : m_transform->GetChildren()) {
            child->GetGameObject()->GetComponentsInChildren<T>(out, includeInactive);
        }
    }
    template <class T> T* GetComponentInParent() const {
        for (const Transform* t = m_transform; t; t = t->GetParent()) {
            if (T* c = t->GetGameObject()->GetComponent<T>()) {
                return c;
            }
        }
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& GetComponentList() const { return m_components; }

private:
    friend class World;
    friend class Transform;
    friend class Component;
    friend class ObjectBuilder;
    friend class SceneManager;
    explicit GameObject(std::string name);
    Component* AttachComponent(std::unique_ptr<Component> c);
    void UpdateActiveInHierarchy(bool parentActive);

    Transform* m_transform = nullptr;
    std::vector<std::unique_ptr<Component>> m_components;
    std::string m_tag = "Untagged";
    int m_layer = 0;
    bool m_activeSelf = true;
    bool m_activeInHierarchy = true;
    bool m_destroyPending = false;
    Scene* m_scene = nullptr;
    size_t m_worldIndex = 0;
};

template <class T> T* Component::GetComponent() const {
    return m_gameObject ? m_gameObject->GetComponent<T>() : nullptr;
}

// Destroys at the end of the frame; a game object goes inactive at once.
void Destroy(GameObject* go);
void Destroy(Component* c);

} // namespace engine
