#pragma once
// A queue of inactive instances of one template, handed out and taken back instead of creating and
// destroying objects. Elements are held weakly: one destroyed by someone else is simply skipped.
#include "engine/core/Asset.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"

#include <algorithm>
#include <deque>

namespace TQGameplay {

template <class T> class Pool {
public:
    Pool() = default;
    Pool(bool dynamicSize, engine::TemplateRef element, int initialSize, engine::Transform* defaultParent)
        : m_element(std::move(element)), m_dynamicSize(dynamicSize), m_defaultParent(defaultParent) {
        for (int i = 0; i < initialSize; ++i) {
            if (T* t = Create()) {
                m_elements.emplace_back(t);
            }
        }
    }

    // An active element under the default parent (world position kept).
    T* GetElement() { return GetElement(nullptr, true); }
    // The oldest queued element, or a new one when the pool is dynamic; null when empty and fixed.
    T* GetElement(engine::Transform* newParent, bool worldPositionStays) {
        if (!newParent) {
            newParent = m_defaultParent.Get();
        }
        T* element = nullptr;
        while (!element && !m_elements.empty()) {
            element = m_elements.front().Get();
            m_elements.pop_front();
        }
        if (!element && m_dynamicSize) {
            element = Create();
        }
        if (!element) {
            return nullptr;
        }
        element->GetTransform()->SetParent(newParent, worldPositionStays);
        element->GetGameObject()->SetActive(true);
        return element;
    }

    // Back under the default parent (world position kept), queued and deactivated. An element that is
    // already queued stays queued once, so it can never be handed out twice.
    void ReturnElement(T* element) {
        if (!element) {
            return;
        }
        element->GetTransform()->SetParent(m_defaultParent.Get(), true);
        if (!IsQueued(element)) {
            m_elements.emplace_back(element);
        }
        element->GetGameObject()->SetActive(false);
    }

    // Destroys every queued element.
    void Clear() {
        for (const engine::Handle<T>& h : m_elements) {
            if (T* t = h.Get()) {
                engine::Destroy(t->GetGameObject());
            }
        }
        m_elements.clear();
    }

    bool IsQueued(const T* element) const {
        return std::any_of(m_elements.begin(), m_elements.end(),
                           [element](const engine::Handle<T>& h) { return h.Get() == element; });
    }
    int QueuedCount() const { return static_cast<int>(m_elements.size()); }
    const engine::TemplateRef& GetTemplate() const { return m_element; }

private:
    // Named like the template, inactive under the default parent with its authored local placement.
    T* Create() {
        engine::GameObject* go = engine::Instantiate(m_element, m_defaultParent.Get(), false);
        if (!go) {
            return nullptr;
        }
        T* t = go->GetComponent<T>();
        if (!t) {
            engine::Destroy(go);
        }
        return t;
    }

    std::deque<engine::Handle<T>> m_elements;
    engine::TemplateRef m_element;
    bool m_dynamicSize = false;
    engine::Handle<engine::Transform> m_defaultParent;
};

} // namespace TQGameplay
