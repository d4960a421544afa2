#pragma once
// The collision helpers over real scene objects and their colliders.
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/util/math/CollisionHelper.h"

#include <limits>
#include <span>
#include <string>

namespace engine {
class Collider;
class GameObject;
class SphereCollider;
struct Bounds;
} // namespace engine

namespace TQCore {

class IRandomSource;

// A scene object as the overlap check sees it: its position, its name and its (first) collider.
class GameObjectCandidate final : public ICollisionCandidate {
public:
    explicit GameObjectCandidate(engine::GameObject* go);
    engine::GameObject* GetGameObject() const { return m_object.Get(); }
    engine::Collider* GetCollider() const;

    engine::Vec3 Position() const override;
    std::string Name() const override;
    bool HasCollider() const override { return GetCollider() != nullptr; }
    // The engine has boxes and spheres only, all convex.
    bool HasNonConvexMeshCollider() const override { return false; }

private:
    engine::Handle<engine::GameObject> m_object;
};

// Penetration of two GameObjectCandidates' colliders as their transforms stand now.
class ColliderPenetrationQuery final : public IPenetrationQuery {
public:
    bool Penetrates(const ICollisionCandidate& a, const ICollisionCandidate& b) const override;
};

class SceneCollision {
public:
    // CollisionHelper::DoesIntersectWithOtherSpawnedObjects for scene objects; null entries are skipped.
    static bool DoesIntersectWithOtherSpawnedObjects(engine::GameObject* target,
                                                     std::span<engine::GameObject* const> objectsToCheck,
                                                     float distance = std::numeric_limits<float>::max());
    // ColliderExtension::RandomPointInSphere for a sphere collider: around its object's world position,
    // its radius times its local scale on x.
    static engine::Vec3 RandomPointInSphere(const engine::SphereCollider& collider, IRandomSource& random);
    static engine::Vec3 RandomPointInBounds(const engine::Bounds& bounds, IRandomSource& random);
};

} // namespace TQCore
