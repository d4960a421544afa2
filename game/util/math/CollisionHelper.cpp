/*
 * Tests one target against a list, running the cheap rejections before the penetration query and
 * stopping at the first hit. An empty list gives false when the target has a collider.
 */
#include "game/util/math/CollisionHelper.h"

#include "engine/core/Log.h"

#include <iostream>

namespace TQCore {

bool CollisionHelper::DoesIntersectWithOtherSpawnedObjects(
    const ICollisionCandidate* target, std::span<const ICollisionCandidate* const> objectsToCheck,
    const IPenetrationQuery& physics, float distance, const LogSink& log) {
    if (target == nullptr || !target->HasCollider()) {
        return true;
    }
    engine::Vec3 origin = target->Position();
    for (const ICollisionCandidate* other : objectsToCheck) {
        if (other == nullptr || other == target) {
            continue;
        }
        // Written as a negated less-than so that a NaN distance is skipped as well.
        if (!(engine::Vec3::Distance(other->Position(), origin) < distance)) {
            continue;
        }
        if (!other->HasCollider()) {
            continue;
        }
        // Comes after the distance check, so only meshes near enough to matter are logged.
        if (other->HasNonConvexMeshCollider()) {
            std::string line = "Overlapping will happen. " + other->Name() + " needs a convex mesh collider";
            if (log) {
                log(line);
            } else {
                engine::Log(line);
            }
            continue;
        }
        if (physics.Penetrates(*target, *other)) {
            return true;
        }
    }
    return false;
}

} // namespace TQCore
