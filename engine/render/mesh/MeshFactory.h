#pragma once
// Flat-shaded low-poly primitives. Every shape is centred on the origin with +Y as its axis;
// the plane lies on y = 0 facing up.
#include <cstdint>

#include "engine/render/mesh/MeshData.h"

namespace engine {

enum class MeshKind : uint8_t { Box, RoundedBox, Cylinder, Cone, Sphere, Capsule, Torus, Plane };

// What to generate. Fields a kind does not use are ignored (and normalised away by the cache key).
struct MeshDesc {
    MeshKind kind = MeshKind::Box;
    Vec3 size{1, 1, 1};   // box and rounded box: full extents; plane: x = width, z = depth
    float radius = 0.5f;  // cylinder, cone (bottom), sphere, capsule; torus: ring radius; rounded box: corner
    float radius2 = 0.0f; // cone: top radius (0 = pointed); torus: tube radius
    float height = 1.0f;  // cylinder, cone, capsule (total, caps included)
    int segments = 12;    // around the axis
    int detail = 1;       // rounded box: facets per half bevel; sphere: subdivisions; capsule: rings per cap;
                          // torus: sides of the tube; plane: cells per side

    static MeshDesc Box(const Vec3& size);
    static MeshDesc RoundedBox(const Vec3& size, float cornerRadius, int bevelDetail = 1);
    static MeshDesc Cylinder(float radius, float height, int segments = 12);
    static MeshDesc Cone(float radius, float height, int segments = 12, float topRadius = 0.0f);
    static MeshDesc Sphere(float radius, int subdivisions = 1);
    static MeshDesc Capsule(float radius, float height, int segments = 12, int ringsPerCap = 2);
    static MeshDesc Torus(float ringRadius, float tubeRadius, int segments = 16, int sides = 8);
    static MeshDesc Plane(float width, float depth, int cells = 1);

    // Clamps counts and sizes into what the generators accept and zeroes unused fields.
    MeshDesc Normalized() const;
    bool operator==(const MeshDesc&) const = default;
};

namespace MeshFactory {
MeshData Build(const MeshDesc& desc);
MeshData Box(const Vec3& size);
MeshData RoundedBox(const Vec3& size, float radius, int detail);
MeshData Cylinder(float radius, float height, int segments);
MeshData Cone(float bottomRadius, float topRadius, float height, int segments);
MeshData Sphere(float radius, int subdivisions);
MeshData Capsule(float radius, float height, int segments, int ringsPerCap);
MeshData Torus(float ringRadius, float tubeRadius, int segments, int sides);
MeshData Plane(float width, float depth, int cells);
} // namespace MeshFactory

} // namespace engine
