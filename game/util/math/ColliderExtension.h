#pragma once
// Random points inside collider shapes, given by the numbers that define them.
#include "engine/core/Math.h"

namespace TQCore {

class IRandomSource;

class ColliderExtension {
public:
    // Uniform inside a sphere collider: its world position, its radius and its local scale on x.
    static engine::Vec3 RandomPointInSphere(const engine::Vec3& worldPosition, float radius,
                                            float localScaleX, IRandomSource& random);
    // Each component uniform between the box's minimum and maximum.
    static engine::Vec3 RandomPointInBounds(const engine::Vec3& min, const engine::Vec3& max,
                                            IRandomSource& random);
};

} // namespace TQCore
