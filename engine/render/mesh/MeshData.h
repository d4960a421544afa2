#pragma once
// CPU-side triangle mesh. Flat shading: every face owns its vertices and carries its face normal.
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct MeshVertex {
    Vec3 position;
    Vec3 normal;
};

struct MeshData {
    std::vector<MeshVertex> vertices;
    std::vector<uint32_t> indices; // counter-clockwise seen from outside (right-handed)
    Vec3 boundsMin;
    Vec3 boundsMax;

    size_t TriangleCount() const { return indices.size() / 3; }
    void RecomputeBounds();
    // Appends a triangle with its own face normal; degenerate triangles are dropped.
    void AddTriangle(const Vec3& a, const Vec3& b, const Vec3& c);
    // Appends a quad a-b-c-d (counter-clockwise) as two triangles sharing one normal, so a slightly
    // bent quad still reads as one facet.
    void AddQuad(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d);
};

} // namespace engine
