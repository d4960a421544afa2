/*
 * Yields a ground object's world-space box for baking, from its BoxCollider when it has one, else
 * from its own centre and size put through the transform.
 */
#include "engine/nav/NavMeshGround.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/TransformPose.h"

#include <cmath>

namespace engine {

WC_REGISTER_COMPONENT(NavMeshGround);

NavBox NavMeshGround::GetWorldBox() const {
    if (const auto* box = GetComponent<BoxCollider>()) {
        ColliderDesc d = box->GetWorldShape();
        return {d.center, d.size, d.yaw};
    }
    const Transform* t = GetTransform();
    Vec3 s = t->GetLossyScale();
    // Absolute values keep the box real under a mirrored scale: 10 wide at scale -2 is 20.
    Vec3 size = Vec3::Scale({std::fabs(m_size.x), std::fabs(m_size.y), std::fabs(m_size.z)},
                            {std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)});
    return {t->TransformPoint(m_center), size, YawOf(t->GetRotation())};
}

void NavMeshGround::Fields(FieldSet& f) {
    f.Field("m_center", m_center);
    f.Field("m_size", m_size);
}

} // namespace engine
