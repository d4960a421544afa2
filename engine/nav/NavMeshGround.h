#pragma once
// Marks the object's box as walkable ground for NavMeshSurface: its BoxCollider when it has one,
// else the box given here. A ground's collider is never an obstacle. Prefer the box given here: the
// physics is on the plane, so a solid floor collider meets every character whose height range touches
// it, and nothing needs holding up.
#include "engine/core/Component.h"
#include "engine/nav/NavBakeInput.h"

namespace engine {

class NavMeshGround final : public Component {
    WC_TYPE_NAME(NavMeshGround)
public:
    // The ground box in world space; its top face is what agents walk on.
    NavBox GetWorldBox() const;

    // In the object's local space; the default is a thin 10 x 10 slab whose top is the object's height.
    Vec3 GetCenter() const { return m_center; }
    void SetCenter(const Vec3& center) { m_center = center; }
    Vec3 GetSize() const { return m_size; }
    void SetSize(const Vec3& size) { m_size = size; }

    void Fields(FieldSet& f) override;

private:
    Vec3 m_center{0, -0.05f, 0};
    Vec3 m_size{10, 0.1f, 10};
};

} // namespace engine
