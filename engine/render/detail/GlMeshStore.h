#pragma once
// GPU copies of the mesh cache's meshes, uploaded on first draw and refreshed when a mesh changes.
#include <cstdint>
#include <deque>

#include "engine/core/Math.h"
#include "engine/render/RenderTypes.h"

namespace engine {

class MeshCache;

struct GpuMesh {
    unsigned vao = 0, vbo = 0, ibo = 0;
    int indexCount = 0;
    uint32_t version = 0;
    Vec3 centre;      // of the bounds, mesh space
    float radius = 0; // bounding sphere about centre
};

class GlMeshStore {
public:
    ~GlMeshStore();
    // Null for an invalid or empty mesh.
    const GpuMesh* Get(MeshCache& cache, MeshHandle handle);

private:
    std::deque<GpuMesh> m_meshes; // by handle id - 1; a deque so handed-out pointers stay valid
};

} // namespace engine
