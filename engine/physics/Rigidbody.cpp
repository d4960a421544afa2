/*
 * Keeps a body's settings in the component and passes them on to the physics system it is bound
 * to. Setters store the new value before calling Refresh, because Refresh is handed only the
 * component. A null m_system means unbound, in which case the value just stays in the member.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/physics/PhysicsSystem.h"

#include <cmath>

namespace engine {

WC_REGISTER_COMPONENT(Rigidbody);

void Rigidbody::SetKinematic(bool kinematic) {
    if (m_isKinematic == kinematic) {
        return;
    }
    m_isKinematic = kinematic;
    // A body let go starts from rest, not from a velocity set while it was held.
    m_velocity = {};
    if (m_system) {
        m_system->Refresh(*this);
    }
}

void Rigidbody::SetDrag(float drag) {
    // NaN, infinities and negative values are ignored, and the previous drag stays in force.
    if (std::isfinite(drag) && drag >= 0) {
        m_drag = drag;
        if (m_system) {
            m_system->Refresh(*this);
        }
    }
}

void Rigidbody::SetVelocity(const Vec3& velocity) {
    if (!velocity.IsFinite()) {
        return;
    }
    m_velocity = velocity;
    if (m_system) {
        m_system->GetWorld().SetVelocity(m_body, velocity);
    }
}

Vec3 Rigidbody::GetVelocity() const {
    if (m_isKinematic) {
        return {};
    }
    if (m_system) {
        return m_system->GetWorld().GetVelocity(m_body);
    }
    // The stored vector still has the height it was set with, so (3, 5, 4) reads back as (3, 0,
    // 4).
    return {m_velocity.x, 0, m_velocity.z};
}

void Rigidbody::Fields(FieldSet& f) {
    f.Field("m_isKinematic", m_isKinematic);
    f.Field("m_useGravity", m_useGravity);
    f.Field("m_drag", m_drag);
}

void Rigidbody::OnEnable() {
    if (PhysicsSystem* s = PhysicsSystem::Current()) {
        s->Bind(*this);
    }
}

void Rigidbody::OnDisable() {
    if (m_system) {
        m_system->Unbind(*this);
    }
}

} // namespace engine
