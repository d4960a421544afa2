#pragma once
// A moving body on the ground plane. Dynamic bodies move by their velocity and write their position
// back to the transform after each physics step; kinematic bodies follow their transform. Either way
// moving the transform teleports the body. Heights never change by physics. While the component is
// disabled its colliders are static.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/PhysicsTypes.h"

namespace engine {

class PhysicsSystem;

class Rigidbody final : public Component {
    WC_TYPE_NAME(Rigidbody)
public:
    bool IsKinematic() const { return m_isKinematic; }
    // Either way the velocity starts again from zero.
    void SetKinematic(bool kinematic);
    // Kept as a value for game code; the plane has no vertical motion to apply it to.
    bool UseGravity() const { return m_useGravity; }
    void SetUseGravity(bool useGravity) { m_useGravity = useGravity; }
    // Fraction of velocity lost per second.
    float GetDrag() const { return m_drag; }
    void SetDrag(float drag);

    // Set directly; only dynamic bodies move by it, and its height is dropped.
    void SetVelocity(const Vec3& velocity);
    // The body's velocity on the plane (y is 0); zero for a kinematic body.
    Vec3 GetVelocity() const;

    BodyId GetBodyId() const { return m_body; }

    void Fields(FieldSet& f) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsSystem;

    bool m_isKinematic = false;
    bool m_useGravity = true;
    float m_drag = 0;
    Vec3 m_velocity;

    PhysicsSystem* m_system = nullptr; // only while bound
    BodyId m_body = BodyId::None;
    std::uint32_t m_syncedVersion = 0;
};

} // namespace engine
