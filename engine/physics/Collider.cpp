/*
 * Builds a collider's world shape from its transform and answers shape queries from it, without
 * needing the physics world. Binding is separate: the enable, disable and destroy hooks hand the
 * collider to PhysicsSystem, which fills in m_system and m_id. Setters store the value first and
 * then call ShapeChanged, because the refresh reads the fields again.
 */
#include "engine/physics/Collider.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/TransformPose.h"
#include "engine/physics/detail/ColliderGeometry.h"

#include <cmath>

namespace engine {
namespace {

// World shapes carry their placement themselves, so they sit on a body at the origin.
physics::Placement AtOrigin() {
    physics::Placement p;
    p.xf.SetIdentity();
    return p;
}

} // namespace

void Collider::SetTrigger(bool isTrigger) {
    if (m_isTrigger != isTrigger) {
        m_isTrigger = isTrigger;
        ShapeChanged();
    }
}

void Collider::SetCenter(const Vec3& center) {
    if (center.IsFinite()) {
        m_center = center;
        ShapeChanged();
    }
}

void Collider::ShapeChanged() {
    // An unbound collider needs no refresh, since Bind reads the whole shape afresh.
    if (m_system && m_id != ColliderId::None) {
        m_system->Refresh(*this);
    }
}

ColliderDesc Collider::GetWorldShape() const {
    ColliderDesc d;
    const Transform* t = GetTransform();
    Vec3 s = t ? t->GetLossyScale() : Vec3::One();
    // Scale signs are dropped, so a mirrored object still gets positive sizes: a box 1.5 wide at x
    // scale -2 becomes 3 wide. Layer, userData and enabled are left for PhysicsSystem::DescFor to
    // fill in.
    FillShape(d, {std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)});
    d.isTrigger = m_isTrigger;
    d.center = t ? t->TransformPoint(m_center) : m_center;
    d.yaw = t ? YawOf(t->GetRotation()) : 0.0f;
    return d;
}

Bounds Collider::GetBounds() const {
    return physics::ComputeBounds(GetWorldShape(), AtOrigin());
}

Vec3 Collider::ClosestPoint(const Vec3& point) const {
    return physics::ClosestPoint(GetWorldShape(), AtOrigin(), point);
}

bool Collider::Overlaps(const Collider& other) const {
    ColliderDesc a = GetWorldShape();
    ColliderDesc b = other.GetWorldShape();
    // The shape test below works on the ground plane alone, so height has to be ruled out
    // separately.
    if (!physics::HeightsOverlap(a, 0, b, 0)) {
        return false;
    }
    physics::ShapeInstance sa(a), sb(b);
    physics::Placement o = AtOrigin();
    return physics::ShapesOverlap(sa.Get(), o.xf, sb.Get(), o.xf);
}

std::optional<Penetration> Collider::ComputePenetration(const Collider& other) const {
    ColliderDesc a = GetWorldShape();
    ColliderDesc b = other.GetWorldShape();
    if (!physics::HeightsOverlap(a, 0, b, 0)) {
        return std::nullopt;
    }
    physics::ShapeInstance sa(a), sb(b);
    physics::Placement o = AtOrigin();
    return physics::ComputePenetration(sa.Get(), o.xf, sb.Get(), o.xf);
}

Rigidbody* Collider::GetAttachedRigidbody() const {
    // m_owner outlives unbinding, so the id decides whether it still counts.
    return m_id != ColliderId::None ? m_owner.Get() : nullptr;
}

void Collider::Fields(FieldSet& f) {
    f.Field("m_isTrigger", m_isTrigger);
    f.Field("m_center", m_center, EXTENT_RANGE);
}

void Collider::OnEnable() {
    // A collider that was bound before goes back to its own system, even if another world is
    // current now.
    if (PhysicsSystem* s = m_system ? m_system : PhysicsSystem::Current()) {
        s->Bind(*this);
    }
}

void Collider::OnDisable() {
    if (m_system) {
        m_system->Unbind(*this);
    }
}

void Collider::OnDestroy() {
    // m_system survives OnDisable, so a collider destroyed while disabled still gets removed from
    // the system's lookup table.
    if (m_system) {
        m_system->Forget(*this);
    }
}

} // namespace engine
