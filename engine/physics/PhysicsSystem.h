#pragma once
// One per world: keeps a PhysicsWorld in step with the scene's colliders and rigid bodies, and tells
// components about trigger contacts.
//
// Each fixed step: transforms that moved are pushed into the physics world, the world steps, dynamic
// bodies write their positions back. Then every trigger notice goes to OnTriggerEnter / Stay / Exit of
// every active and enabled component on both colliders' objects (and on the objects of the rigid bodies
// they ride on, when those differ). Exits raised by disabling or destroying a collider come with the
// next notices, or while the collider is being destroyed when that comes first, so no notice ever
// names a freed collider.
#include "engine/core/Layers.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"

#include <array>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class Collider;
class GameObject;
class Rigidbody;

class PhysicsSystem final : public ISystem {
public:
    // Joins `world` at once (colliders already there are picked up) and leaves it when destroyed,
    // which must happen before the world goes.
    explicit PhysicsSystem(World& world);
    ~PhysicsSystem() override;
    PhysicsSystem(const PhysicsSystem&) = delete;
    PhysicsSystem& operator=(const PhysicsSystem&) = delete;

    // The current world's system; null when it has none.
    static PhysicsSystem* Current();

    void OnPhysicsStep(float fixedDelta) override;
    void OnTriggerDispatch() override;

    // Collision matrix by object layer name (engine/core Layers). Contacts and triggers alike.
    // Every pair meets unless a default rule (below) or this call says otherwise.
    void SetLayerCollision(const std::string& a, const std::string& b, bool meet);
    // A rule every physics system created afterwards starts with; the game states its matrix this way
    // at start-up. A later rule for the same pair replaces the earlier one.
    static void SetDefaultLayerCollision(const std::string& a, const std::string& b, bool meet);
    bool GetLayerCollision(const std::string& a, const std::string& b);
    // The physics layer an object layer maps to (by name; Default when it has none or the table is full).
    int PhysicsLayerOf(int objectLayer);
    // Object layer bits (Layers::Mask) to physics layer bits.
    LayerMask ToPhysicsMask(unsigned objectLayerMask);

    Vec3 GetGravity() const { return m_world.Gravity(); }
    void SetGravity(const Vec3& gravity) { m_world.SetGravity(gravity); }

    // Enabled colliders touching the sphere whose objects' layers are in `objectLayerMask`, with the
    // scene's transforms and layers as they are now.
    std::vector<Collider*> OverlapSphere(const Vec3& center, float radius, unsigned objectLayerMask = ~0u,
                                         bool includeTriggers = true);
    // The collider with that id, or null.
    Collider* Find(ColliderId id) const;

    // Grows whenever a solid collider without a rigid body (a static obstacle) appears, goes, moves or
    // changes shape, so whatever is built from the obstacles (a navigation mesh) can tell it is stale.
    std::uint32_t StaticObstacleVersion() const { return m_staticObstacleVersion; }

    PhysicsWorld& GetWorld() { return m_world; }
    std::size_t BoundColliderCount() const { return m_colliders.size(); }
    std::size_t BoundBodyCount() const { return m_bodies.size(); }

    // Called by the components.
    void Bind(Collider& collider);
    void Unbind(Collider& collider);
    // Delivers what is pending, then forgets the collider for good.
    void Forget(Collider& collider);
    void Refresh(Collider& collider);
    void Bind(Rigidbody& body);
    void Unbind(Rigidbody& body);
    void Refresh(Rigidbody& body);

private:
    Rigidbody* OwnerOf(const Collider& collider, const Rigidbody* excluded) const;
    // The collider's shape (`world`, its GetWorldShape()) in the frame of the body it goes on.
    ColliderDesc DescFor(const Collider& collider, const Rigidbody* owner, const ColliderDesc& world);
    void Rebind(Collider& collider, Rigidbody* owner);
    void SyncColliders();
    void SyncBodies();
    void ReadBackBodies();
    void DeliverPending();
    void Notify(GameObject* go, TriggerEventKind kind, std::uint64_t otherKey);
    void Deliver(TriggerEventKind kind, std::uint64_t selfKey, std::uint64_t otherKey);
    Collider* Lookup(std::uint64_t key) const;
    void SetDefaultMatrix();
    void NoteObstacleChange(Collider& collider);

    World& m_host;
    PhysicsWorld m_world;
    std::vector<Collider*> m_colliders; // bound now
    std::vector<Rigidbody*> m_bodies;   // bound now
    // Every collider bound at least once and not yet destroyed, by instance id (the notices' user data).
    std::unordered_map<std::uint64_t, Collider*> m_known;
    std::array<int, Layers::COUNT> m_layerMap;
    std::vector<TriggerEvent> m_events; // the notices being delivered, kept between steps
    bool m_delivering = false;
    uint64_t m_parentingSeen = ~0ull; // Transform::ParentingVersion() at the last collider sync
    std::uint32_t m_staticObstacleVersion = 0;
};

} // namespace engine
