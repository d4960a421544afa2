#pragma once
#include "engine/physics/Collider.h"

namespace engine {

// A sphere; on the ground plane a circle, with the radius as its half height.
class SphereCollider final : public Collider {
    WC_TYPE_NAME(SphereCollider)
public:
    // In the object's local units; the largest axis of the object's scale applies.
    float GetRadius() const { return m_radius; }
    void SetRadius(float radius);
    void Fields(FieldSet& f) override;

protected:
    void FillShape(ColliderDesc& desc, const Vec3& scale) const override;

private:
    float m_radius = 0.5f;
};

} // namespace engine
