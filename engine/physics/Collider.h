#pragma once
// Base of the shapes scenes author on objects. A collider rides on the nearest Rigidbody among its
// object and parents; without one it is static and follows its transform. Disabling or destroying it
// (or deactivating its object) raises trigger exit for every pair it was in. Shapes meet on the ground
// plane wherever their height ranges touch, so a solid floor would push every character standing on it.
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Math.h"
#include "engine/physics/Bounds.h"
#include "engine/physics/PhysicsTypes.h"

#include <optional>

namespace engine {

class PhysicsSystem;
class Rigidbody;

class Collider : public Component {
public:
    // The largest size or offset the plane solver is given, in world units (a scene is tens of units
    // across); authored values beyond it are content errors, scaled shapes are cut to it.
    static constexpr float MAX_EXTENT = 1000.0f;
    static constexpr FieldRange EXTENT_RANGE{-MAX_EXTENT, MAX_EXTENT};
    static constexpr FieldRange SIZE_RANGE{0, MAX_EXTENT};

    bool IsTrigger() const { return m_isTrigger; }
    void SetTrigger(bool isTrigger);
    // Offset of the shape in the object's local space.
    Vec3 GetCenter() const { return m_center; }
    void SetCenter(const Vec3& center);

    // Shape queries read the transform as it is now, enabled or not.
    // The shape in world space: center and yaw are world values, sizes include the object's scale.
    ColliderDesc GetWorldShape() const;
    Bounds GetBounds() const;
    // The point of the shape nearest `point`; `point` itself when inside.
    Vec3 ClosestPoint(const Vec3& point) const;
    // Touching counts as overlapping.
    bool Overlaps(const Collider& other) const;
    // How far and which way this collider must move to stop overlapping `other`; empty unless they
    // truly penetrate.
    std::optional<Penetration> ComputePenetration(const Collider& other) const;

    // The rigid body it rides on; null for a static collider or one not in a physics world.
    Rigidbody* GetAttachedRigidbody() const;
    // Its id in the world's PhysicsSystem; None while disabled or outside one.
    ColliderId GetId() const { return m_id; }

    void Fields(FieldSet& f) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

protected:
    // Shape kind and sizes in world units for an object scaled by `scale` (absolute values).
    virtual void FillShape(ColliderDesc& desc, const Vec3& scale) const = 0;
    // Call after changing a size so the physics world follows.
    void ShapeChanged();

private:
    friend class PhysicsSystem;

    bool m_isTrigger = false;
    Vec3 m_center;

    PhysicsSystem* m_system = nullptr; // set from the first bind until destroyed
    ColliderId m_id = ColliderId::None;
    BodyId m_ownBody = BodyId::None; // the static body of a collider without a rigid body
    // Kept after unbinding so the last exits still reach the body's object.
    Handle<Rigidbody> m_owner;
    ColliderDesc m_sent; // what the physics world holds, in its body's frame
    // Its world shape when last counted as a static obstacle (see PhysicsSystem::StaticObstacleVersion).
    ColliderDesc m_obstacleShape;
    bool m_wasObstacle = false;
    std::uint32_t m_syncedVersion = 0;
};

} // namespace engine
