/*
 * Turns an authored local size into the box the physics world is given, and passes size changes on
 * through ShapeChanged.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"

namespace engine {

WC_REGISTER_COMPONENT(BoxCollider);

void BoxCollider::SetSize(const Vec3& size) {
    if (size.IsFinite()) {
        m_size = size;
        ShapeChanged();
    }
}

void BoxCollider::Fields(FieldSet& f) {
    Collider::Fields(f);
    f.Field("m_size", m_size, SIZE_RANGE);
}

void BoxCollider::FillShape(ColliderDesc& desc, const Vec3& scale) const {
    desc.shape = ColliderShape::Box;
    // The sign of an authored size is dropped: x of -2 at scale 3 gives 6.
    desc.size = Vec3::Scale({std::fabs(m_size.x), std::fabs(m_size.y), std::fabs(m_size.z)}, scale);
}

} // namespace engine
