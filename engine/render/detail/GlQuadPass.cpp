/*
 * Draws a batch of quads with one shader, one vertex upload and one draw call per visible command.
 * Init builds the program, the vertex layout and a 1x1 blank texture, and must succeed before
 * Draw. Draw grows the shared index buffer when needed, then walks the commands in order, setting
 * scissor and atlas for each. Font atlases are uploaded on first use and again when their version
 * changes.
 */
#include "engine/render/detail/GlQuadPass.h"

#include <epoxy/gl.h>

#include <vector>

#include "engine/render/Font.h"
#include "engine/render/QuadBatch.h"
#include "engine/render/detail/GlShaders.h"

namespace engine {

GlQuadPass::~GlQuadPass() {
    glDeleteVertexArrays(1, &m_vao);
    glDeleteBuffers(1, &m_vbo);
    glDeleteBuffers(1, &m_ibo);
    glDeleteTextures(1, &m_blankTexture);
    for (auto& [font, atlas] : m_atlases) {
        glDeleteTextures(1, &atlas.texture);
    }
}

bool GlQuadPass::Init() {
    if (!m_program.Build("quad", GlShaders::QUAD_VERTEX, GlShaders::QuadFragment().c_str())) {
        return false;
    }
    glGenVertexArrays(1, &m_vao);
    glGenBuffers(1, &m_vbo);
    glGenBuffers(1, &m_ibo);
    glBindVertexArray(m_vao);
    glBindBuffer(GL_ARRAY_BUFFER, m_vbo);
    // Bound while the vertex array is bound, so the array keeps it as its index buffer.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_ibo);
    auto attr = [](GLuint loc, GLint n, GLenum type, GLboolean norm, size_t offset) {
        glEnableVertexAttribArray(loc);
        glVertexAttribPointer(loc, n, type, norm, sizeof(QuadVertex), reinterpret_cast<const void*>(offset));
    };
    attr(0, 3, GL_FLOAT, GL_FALSE, offsetof(QuadVertex, position));
    // Four floats starting at u: the quad's own uv, then the atlas uv.
    attr(1, 4, GL_FLOAT, GL_FALSE, offsetof(QuadVertex, u));
    attr(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, offsetof(QuadVertex, color));
    attr(3, 4, GL_UNSIGNED_BYTE, GL_TRUE, offsetof(QuadVertex, outlineColor));
    attr(4, 4, GL_FLOAT, GL_FALSE, offsetof(QuadVertex, sizeX));
    // Not normalised, unlike the colours: a byte of 7 reaches the shader as 7.0, ready to be
    // turned back into an id.
    attr(5, 4, GL_UNSIGNED_BYTE, GL_FALSE, offsetof(QuadVertex, mode));
    attr(6, 2, GL_FLOAT, GL_FALSE, offsetof(QuadVertex, fillAmount));
    glBindVertexArray(0);

    glGenTextures(1, &m_blankTexture);
    glBindTexture(GL_TEXTURE_2D, m_blankTexture);
    uint8_t zero = 0;
    // Rows are single bytes; the default alignment of 4 would expect padded rows.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, 1, 1, 0, GL_RED, GL_UNSIGNED_BYTE, &zero);
    // Without mipmaps the default minifying filter would leave the texture incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    return true;
}

// Fills indices for at least this many quads. The pattern never depends on the batch, so it is
// rewritten only on growth. The pass's vertex array must be bound, because the index buffer
// binding goes into whichever array is current.
void GlQuadPass::EnsureIndices(size_t quads) {
    if (quads <= m_indexQuads) {
        return;
    }
    // At least doubles, from a floor of 1024: a request for 1500 after 1024 allocates 2048.
    size_t n = std::max(quads, m_indexQuads * 2);
    n = std::max<size_t>(n, 1024);
    std::vector<uint32_t> idx(n * 6);
    for (size_t q = 0; q < n; ++q) {
        // Corners go round the quad and split along 0-2: quad 2 becomes 8, 9, 10 and 8, 10, 11.
        auto b = static_cast<uint32_t>(q * 4);
        uint32_t* o = &idx[q * 6];
        o[0] = b;
        o[1] = b + 1;
        o[2] = b + 2;
        o[3] = b;
        o[4] = b + 2;
        o[5] = b + 3;
    }
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(idx.size() * sizeof(uint32_t)), idx.data(),
                 GL_STATIC_DRAW);
    m_indexQuads = n;
}

unsigned GlQuadPass::AtlasTexture(const Font* font) {
    if (font == nullptr) {
        return m_blankTexture;
    }
    Atlas& a = m_atlases[font];
    if (a.texture == 0) {
        glGenTextures(1, &a.texture);
        glBindTexture(GL_TEXTURE_2D, a.texture);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        // The complement can never equal the current version, so the test below is sure to upload
        // the first time.
        a.version = ~font->AtlasVersion();
    }
    if (a.version != font->AtlasVersion()) {
        glBindTexture(GL_TEXTURE_2D, a.texture);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, Font::ATLAS_SIZE, Font::ATLAS_SIZE, 0, GL_RED, GL_UNSIGNED_BYTE,
                     font->AtlasPixels().data());
        a.version = font->AtlasVersion();
    }
    return a.texture;
}

int GlQuadPass::Draw(const QuadBatch& batch, const Mat4& viewProj) {
    if (batch.Empty()) {
        return 0;
    }
    const std::vector<QuadVertex>& verts = batch.Vertices();
    glBindVertexArray(m_vao);
    EnsureIndices(batch.QuadCount());
    glBindBuffer(GL_ARRAY_BUFFER, m_vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(verts.size() * sizeof(QuadVertex)), verts.data(),
                 GL_STREAM_DRAW);
    m_program.Use();
    m_program.Set("u_viewProj", viewProj);
    m_program.Set("u_atlas", 0);
    // AtlasTexture and the bind in the loop act on the active unit, which must be the one u_atlas
    // names.
    glActiveTexture(GL_TEXTURE0);
    int calls = 0;
    for (const QuadCommand& cmd : batch.Commands()) {
        if (cmd.quadCount == 0) {
            continue;
        }
        if (cmd.clipped) {
            // A clip without area shows nothing, and a negative size would be a GL error.
            if (cmd.clip.w <= 0 || cmd.clip.h <= 0) {
                continue;
            }
            glEnable(GL_SCISSOR_TEST);
            // Rounds outwards so that partly covered pixels stay: a clip from 10.4 to 20.2 gives x
            // = 10 and width 11.
            auto x = static_cast<GLint>(std::floor(cmd.clip.x)),
                 y = static_cast<GLint>(std::floor(cmd.clip.y));
            glScissor(x, y, static_cast<GLsizei>(std::ceil(cmd.clip.Right()) - static_cast<float>(x)),
                      static_cast<GLsizei>(std::ceil(cmd.clip.Top()) - static_cast<float>(y)));
        } else {
            glDisable(GL_SCISSOR_TEST);
        }
        glBindTexture(GL_TEXTURE_2D, AtlasTexture(cmd.font));
        // The offset is in bytes: firstQuad = 10 starts at 10 * 6 * 4 = 240.
        glDrawElements(
            GL_TRIANGLES, static_cast<GLsizei>(cmd.quadCount * 6), GL_UNSIGNED_INT,
            reinterpret_cast<const void*>(static_cast<size_t>(cmd.firstQuad) * 6 * sizeof(uint32_t)));
        ++calls;
    }
    // Left on, the last clip would also cut later draws and clears.
    glDisable(GL_SCISSOR_TEST);
    glBindVertexArray(0);
    return calls;
}

} // namespace engine
