/*
 * Streams the frame's mesh instances into one vertex buffer and points shader attributes 2 to 11
 * at a chosen start. Upload comes before Attach, and the mesh's vertex array must be bound for
 * Attach, since it records the attribute state.
 */
#include "engine/render/detail/GlInstanceBuffer.h"

#include <epoxy/gl.h>

#include <cstddef>

namespace engine {

GlInstanceBuffer::~GlInstanceBuffer() {
    glDeleteBuffers(1, &m_vbo);
}

void GlInstanceBuffer::Upload(const std::vector<MeshInstance>& instances) {
    if (m_vbo == 0) {
        glGenBuffers(1, &m_vbo);
    }
    glBindBuffer(GL_ARRAY_BUFFER, m_vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instances.size() * sizeof(MeshInstance)),
                 instances.data(), GL_STREAM_DRAW);
}

void GlInstanceBuffer::Attach(size_t first) const {
    glBindBuffer(GL_ARRAY_BUFFER, m_vbo);
    // The start goes into the pointers because GL 3.3 draws take no base instance. With 136-byte
    // instances, first = 3 starts at byte 408.
    size_t base = first * sizeof(MeshInstance);
    auto attr = [&](GLuint loc, GLint n, size_t offset) {
        glEnableVertexAttribArray(loc);
        glVertexAttribPointer(loc, n, GL_FLOAT, GL_FALSE, sizeof(MeshInstance),
                              reinterpret_cast<const void*>(base + offset));
        // Advances once per instance, not per vertex.
        glVertexAttribDivisor(loc, 1);
    };
    for (GLuint c = 0; c < 4; ++c) {
        attr(2 + c, 4, offsetof(MeshInstance, model) + c * 4 * sizeof(float));
    }
    for (GLuint c = 0; c < 3; ++c) {
        attr(6 + c, 3, offsetof(MeshInstance, normal) + c * 3 * sizeof(float));
    }
    attr(9, 4, offsetof(MeshInstance, albedo));
    attr(10, 3, offsetof(MeshInstance, emission));
    attr(11, 2, offsetof(MeshInstance, flags));
}

} // namespace engine
