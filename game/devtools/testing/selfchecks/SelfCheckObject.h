#pragma once
// A throwaway object for the library's marked self-checks: made in the running world, destroyed (at
// the frame's end) when the check lets go of it.
#include "engine/core/GameObject.h"

#include <string>

namespace TQCore::UnitTest {

class SelfCheckObject {
public:
    explicit SelfCheckObject(const std::string& name) : m_object(engine::GameObject::Create(name)) {}
    ~SelfCheckObject() {
        if (engine::GameObject* go = m_object.Get()) {
            engine::Destroy(go);
        }
    }
    SelfCheckObject(const SelfCheckObject&) = delete;
    SelfCheckObject& operator=(const SelfCheckObject&) = delete;

    engine::GameObject* operator->() const { return m_object.Get(); }
    engine::GameObject* Get() const { return m_object.Get(); }

private:
    engine::Handle<engine::GameObject> m_object;
};

inline bool Near(const engine::Vec3& a, const engine::Vec3& b, float tolerance = 1e-3f) {
    return engine::Vec3::Distance(a, b) <= tolerance;
}

} // namespace TQCore::UnitTest
