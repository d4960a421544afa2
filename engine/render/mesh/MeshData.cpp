/*
 * Appends flat-shaded faces to a mesh and measures its extent. AddTriangle and AddQuad do not
 * touch the bounds, so call RecomputeBounds once the last face is in.
 */
#include "engine/render/mesh/MeshData.h"

namespace engine {

void MeshData::RecomputeBounds() {
    if (vertices.empty()) {
        boundsMin = boundsMax = {};
        return;
    }
    // Starting from a real vertex rather than the origin keeps the box tight for a mesh that lies
    // away from it.
    boundsMin = boundsMax = vertices[0].position;
    for (const MeshVertex& v : vertices) {
        boundsMin = {std::min(boundsMin.x, v.position.x), std::min(boundsMin.y, v.position.y),
                     std::min(boundsMin.z, v.position.z)};
        boundsMax = {std::max(boundsMax.x, v.position.x), std::max(boundsMax.y, v.position.y),
                     std::max(boundsMax.z, v.position.z)};
    }
}

void MeshData::AddTriangle(const Vec3& a, const Vec3& b, const Vec3& c) {
    Vec3 n = Vec3::Cross(b - a, c - a);
    // The cross product is twice the area long. Legs of 0.001 at a right angle give a squared
    // length of 1e-12 and are kept; legs of 0.0001 give 1e-16 and are dropped.
    if (n.SqrLength() < 1e-14f) {
        return;
    }
    n = n.Normalized();
    auto base = static_cast<uint32_t>(vertices.size());
    vertices.push_back({a, n});
    vertices.push_back({b, n});
    vertices.push_back({c, n});
    indices.insert(indices.end(), {base, base + 1, base + 2});
}

void MeshData::AddQuad(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d) {
    // The cross product of the diagonals averages out a bend between the two halves. For a unit
    // square it has length 2, twice the area.
    Vec3 n = Vec3::Cross(c - a, d - b);
    if (n.SqrLength() < 1e-14f) {
        // Collapsed diagonal: fall back to whichever triangle has area.
        AddTriangle(a, b, c);
        AddTriangle(a, c, d);
        return;
    }
    n = n.Normalized();
    auto base = static_cast<uint32_t>(vertices.size());
    // If two corners coincide, as at the pole of a capsule, one half has no area and only the
    // other is indexed. All four vertices are still stored.
    bool firstOk = Vec3::Cross(b - a, c - a).SqrLength() > 1e-14f;
    bool secondOk = Vec3::Cross(c - a, d - a).SqrLength() > 1e-14f;
    vertices.push_back({a, n});
    vertices.push_back({b, n});
    vertices.push_back({c, n});
    vertices.push_back({d, n});
    if (firstOk) {
        indices.insert(indices.end(), {base, base + 1, base + 2});
    }
    if (secondOk) {
        indices.insert(indices.end(), {base, base + 2, base + 3});
    }
}

} // namespace engine
