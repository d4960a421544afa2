/*
 * Mirrors cached meshes on the GPU, one vertex array with its two buffers per handle. Get compares
 * versions on each call and uploads only on a difference, so callers ask again for each draw
 * instead of tracking changes.
 */
#include "engine/render/detail/GlMeshStore.h"

#include <epoxy/gl.h>

#include "engine/render/mesh/MeshCache.h"

namespace engine {

GlMeshStore::~GlMeshStore() {
    for (GpuMesh& m : m_meshes) {
        glDeleteVertexArrays(1, &m.vao);
        glDeleteBuffers(1, &m.vbo);
        glDeleteBuffers(1, &m.ibo);
    }
}

const GpuMesh* GlMeshStore::Get(MeshCache& cache, MeshHandle handle) {
    if (!handle.IsValid() || handle.id > cache.Count()) {
        return nullptr;
    }
    // Ids start at 1: id 3 needs three slots and uses index 2. Growing a deque at its end leaves
    // references to existing elements valid.
    if (m_meshes.size() < handle.id) {
        m_meshes.resize(handle.id);
    }
    GpuMesh& g = m_meshes[handle.id - 1];
    uint32_t version = cache.Version(handle);
    if (g.version != version) {
        const MeshData* data = cache.Data(handle);
        if (g.vao == 0) {
            glGenVertexArrays(1, &g.vao);
            glGenBuffers(1, &g.vbo);
            glGenBuffers(1, &g.ibo);
        }
        glBindVertexArray(g.vao);
        glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data->vertices.size() * sizeof(MeshVertex)),
                     data->vertices.data(), GL_STATIC_DRAW);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ibo);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                     static_cast<GLsizeiptr>(data->indices.size() * sizeof(uint32_t)), data->indices.data(),
                     GL_STATIC_DRAW);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), nullptr);
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                              reinterpret_cast<const void*>(offsetof(MeshVertex, normal)));
        // The vertex array remembers its index buffer, so it is unbound before other code can bind
        // a different one into it.
        glBindVertexArray(0);
        g.indexCount = static_cast<int>(data->indices.size());
        g.version = version;
        g.centre = (data->boundsMin + data->boundsMax) * 0.5f;
        // Half the box diagonal: bounds from -1 to 1 on each axis give about 1.73.
        g.radius = (data->boundsMax - data->boundsMin).Length() * 0.5f;
    }
    // An empty mesh still records its version, so it is not uploaded again on each call.
    return g.indexCount > 0 ? &g : nullptr;
}

} // namespace engine
