#pragma once
// Does a freshly placed object overlap any of a list of others?
// Written against two small views so it does not depend on how colliders are stored.
#include "engine/core/Math.h"

#include <functional>
#include <limits>
#include <span>
#include <string>

namespace TQCore {

// What the overlap check needs to know of a placed object.
class ICollisionCandidate {
public:
    virtual ~ICollisionCandidate() = default;
    virtual engine::Vec3 Position() const = 0;
    virtual std::string Name() const = 0;
    virtual bool HasCollider() const = 0;
    // Non-convex meshes cannot be tested for penetration.
    virtual bool HasNonConvexMeshCollider() const = 0;
};

// The physics side: do the two objects' colliders, at their current poses, penetrate?
class IPenetrationQuery {
public:
    virtual ~IPenetrationQuery() = default;
    virtual bool Penetrates(const ICollisionCandidate& a, const ICollisionCandidate& b) const = 0;
};

class CollisionHelper {
public:
    using LogSink = std::function<void(const std::string&)>;

    // True when target has no collider (it cannot be placed safely) or penetrates one of the objects
    // strictly nearer than distance. Null entries and target itself are skipped; a non-convex mesh
    // is skipped with a log line (to log, or standard error when no sink is given).
    static bool DoesIntersectWithOtherSpawnedObjects(
        const ICollisionCandidate* target, std::span<const ICollisionCandidate* const> objectsToCheck,
        const IPenetrationQuery& physics, float distance = std::numeric_limits<float>::max(),
        const LogSink& log = {});
};

} // namespace TQCore
