#pragma once
// Draws a QuadBatch: one streamed vertex buffer, font atlases as textures, scissor for clips.
#include <unordered_map>

#include "engine/core/Math.h"
#include "engine/render/detail/GlProgram.h"

namespace engine {

class Font;
class QuadBatch;

class GlQuadPass {
public:
    ~GlQuadPass();
    bool Init();
    // viewProj maps batch space to clip space; clips are in surface pixels (UI batches only).
    // Returns the number of draw calls.
    int Draw(const QuadBatch& batch, const Mat4& viewProj);

private:
    unsigned AtlasTexture(const Font* font);
    void EnsureIndices(size_t quads);

    GlProgram m_program;
    unsigned m_vao = 0, m_vbo = 0, m_ibo = 0;
    size_t m_indexQuads = 0;
    unsigned m_blankTexture = 0;
    struct Atlas {
        unsigned texture = 0;
        uint32_t version = 0;
    };
    std::unordered_map<const Font*, Atlas> m_atlases;
};

} // namespace engine
