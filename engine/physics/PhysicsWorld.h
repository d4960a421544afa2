#pragma once
// Rigid bodies, colliders and triggers on the ground plane (world x, z), stepped by the caller.
// Every collider belongs to a body; a collider without a rigid body lives on a static body of its own.
#include "engine/physics/Bounds.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/PhysicsTypes.h"

#include <memory>
#include <optional>
#include <vector>

namespace engine {

class PhysicsWorld {
public:
    static constexpr float FIXED_STEP = 0.02f;

    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // Layers. Change the matrix through SetLayerCollision so existing colliders follow it.
    const PhysicsLayers& Layers() const;
    int AddLayer(std::string_view name);
    void SetLayerCollision(int a, int b, bool meet);
    // Vertical gravity for callers that build 3-D velocities; the plane itself has none.
    Vec3 Gravity() const;
    void SetGravity(const Vec3& g);

    // Bodies. Unknown ids are ignored by setters and read as defaults.
    BodyId CreateBody(const BodyDesc& desc);
    // Destroys the body's colliders too, raising their trigger exits.
    void DestroyBody(BodyId id);
    bool IsValid(BodyId id) const;
    // Teleport (any body type). Height is kept as given; the plane step never changes it.
    void SetBodyPose(BodyId id, const Pose& pose);
    Pose GetBodyPose(BodyId id) const;
    void SetBodyType(BodyId id, BodyType type);
    BodyType GetBodyType(BodyId id) const;
    // Switches between kinematic and dynamic; a static body stays static.
    void SetKinematic(BodyId id, bool kinematic);
    bool IsKinematic(BodyId id) const;
    // Only dynamic bodies move by velocity; y is ignored and reads back as 0.
    void SetVelocity(BodyId id, const Vec3& velocity);
    Vec3 GetVelocity(BodyId id) const;
    // Fraction of velocity lost per second (negative reads as 0).
    void SetLinearDamping(BodyId id, float damping);
    std::uint64_t GetBodyUserData(BodyId id) const;

    // Colliders.
    ColliderId CreateCollider(BodyId body, const ColliderDesc& desc);
    // Raises exit for every trigger pair the collider was in.
    void DestroyCollider(ColliderId id);
    bool IsValid(ColliderId id) const;
    // Disabling raises exit for every pair at once; enabling again enters on the next step.
    void SetColliderEnabled(ColliderId id, bool enabled);
    bool IsColliderEnabled(ColliderId id) const;
    void SetColliderLayer(ColliderId id, int layer);
    // Replaces shape, placement, trigger flag, layer, material, user data and enabled state.
    void UpdateCollider(ColliderId id, const ColliderDesc& desc);
    // The stored description (a default one for an unknown id).
    const ColliderDesc& GetCollider(ColliderId id) const;
    // Moves the collider onto another body, keeping its id and description.
    void AttachCollider(ColliderId id, BodyId body);
    BodyId GetColliderBody(ColliderId id) const;

    // One fixed step: moves bodies, then finds trigger overlaps and queues their notices.
    void Step(float dt = FIXED_STEP);
    // Notices since the last call: each step's, plus the exits raised by disable and destroy.
    std::vector<TriggerEvent> TakeEvents();
    // The same into `out` (emptied first), which keeps its capacity for the next step's notices.
    void TakeEvents(std::vector<TriggerEvent>& out);

    // Shape queries work on disabled colliders too (they read the shape, not the solver).
    Bounds GetBounds(ColliderId id) const;
    Vec3 ClosestPoint(ColliderId id, const Vec3& point) const;
    bool Overlap(ColliderId a, ColliderId b) const;
    std::optional<Penetration> ComputePenetration(ColliderId a, ColliderId b) const;

    // World queries see enabled colliders only.
    std::vector<ColliderId> OverlapSphere(const Vec3& center, float radius, LayerMask mask = ALL_LAYERS,
                                          bool includeTriggers = true) const;
    std::vector<ColliderId> OverlapBox(const Vec3& center, const Vec3& halfExtents, float yaw,
                                       LayerMask mask = ALL_LAYERS, bool includeTriggers = true) const;
    // Along the plane: direction's y is dropped, maxDistance is measured on the plane.
    std::optional<RayHit> RayCast(const Vec3& origin, const Vec3& direction, float maxDistance,
                                  LayerMask mask = ALL_LAYERS, bool hitTriggers = false) const;

    std::size_t BodyCount() const;
    std::size_t ColliderCount() const;

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

} // namespace engine
