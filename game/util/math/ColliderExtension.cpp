/*
 * Draws random points in a sphere or a box from the random source passed in, keeping no state of
 * its own.
 */
#include "game/util/math/ColliderExtension.h"

#include "game/util/math/RandomSource.h"

#include <cmath>

namespace TQCore {

using engine::Vec3;

Vec3 ColliderExtension::RandomPointInSphere(const Vec3& worldPosition, float radius, float localScaleX,
                                            IRandomSource& random) {
    // Direction uniform on the sphere, distance by the cube root so that volume is uniform.
    float z = random.Range(-1.0f, 1.0f);
    float phi = random.Range(0.0f, 2.0f * engine::PI);
    // Half the radius encloses an eighth of the volume, so a draw of 0.125 must give distance 0.5.
    float r = std::cbrt(random.NextFloat());
    // Rounding can push 1 - z * z just below zero, where the square root would be NaN.
    float ring = std::sqrt(std::max(0.0f, 1.0f - z * z));
    Vec3 unit{ring * std::cos(phi) * r, ring * std::sin(phi) * r, z * r};
    return worldPosition + unit * (radius * localScaleX);
}

// Draws in the order x, y, z; changing it would change the points a seeded source gives.
Vec3 ColliderExtension::RandomPointInBounds(const Vec3& min, const Vec3& max, IRandomSource& random) {
    float x = random.Range(min.x, max.x);
    float y = random.Range(min.y, max.y);
    float z = random.Range(min.z, max.z);
    return {x, y, z};
}

} // namespace TQCore
