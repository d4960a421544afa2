/*
 * Feeds a sphere's stored radius, scaled by its object, into the collider description.
 */
#include "engine/physics/SphereCollider.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"

#include <algorithm>
#include <cmath>

namespace engine {

WC_REGISTER_COMPONENT(SphereCollider);

void SphereCollider::SetRadius(float radius) {
    if (std::isfinite(radius)) {
        m_radius = radius;
        ShapeChanged();
    }
}

void SphereCollider::Fields(FieldSet& f) {
    Collider::Fields(f);
    f.Field("m_radius", m_radius, SIZE_RANGE);
}

// The largest scale axis wins and a negative radius loses its sign: -0.5 under scale (1, 3, 2)
// gives 1.5.
void SphereCollider::FillShape(ColliderDesc& desc, const Vec3& scale) const {
    desc.shape = ColliderShape::Sphere;
    desc.radius = std::fabs(m_radius) * std::max({scale.x, scale.y, scale.z});
}

} // namespace engine
