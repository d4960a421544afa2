#pragma once
// Per-instance data of lit meshes, streamed once per frame and drawn in runs of one mesh.
#include <cstddef>
#include <vector>

namespace engine {

struct MeshInstance {
    float model[16];
    float normal[9];
    float albedo[4];
    float emission[3];
    float flags[2]; // unlit, receives shadows
};

class GlInstanceBuffer {
public:
    ~GlInstanceBuffer();
    void Upload(const std::vector<MeshInstance>& instances);
    // Points the bound vertex array's instance attributes at `first`.
    void Attach(size_t first) const;

private:
    unsigned m_vbo = 0;
};

} // namespace engine
