/*
 * Allocates OpenGL render targets on demand and reuses them while the requested size and sample
 * count stay the same. For the surface the order is Ensure, BindForDrawing, the draw calls,
 * Resolve, then Read or use of the resolved framebuffer; without Resolve that copy holds stale
 * pixels. The shadow map needs Ensure and BindForDrawing, after which its depth is sampled through
 * the texture. Destructors issue GL calls too, so the owning context must still be current when
 * these objects die. Ensure can leave framebuffer 0 bound, so bind the target after it.
 */
#include "engine/render/detail/GlSurface.h"

#include <epoxy/gl.h>

#include <algorithm>

#include "engine/render/detail/RenderLog.h"

namespace engine {

GlSurface::~GlSurface() {
    Release();
}

// GL ignores deletion of name 0, so this also works on a surface that was never built. The names
// must be zeroed afterwards: the destructor or Ensure may call this again, and Ensure reads
// m_msaaFbo == 0 as nothing to reuse.
void GlSurface::Release() {
    glDeleteFramebuffers(1, &m_msaaFbo);
    glDeleteRenderbuffers(1, &m_msaaColor);
    glDeleteRenderbuffers(1, &m_msaaDepth);
    glDeleteFramebuffers(1, &m_resolveFbo);
    glDeleteRenderbuffers(1, &m_resolveColor);
    m_msaaFbo = m_msaaColor = m_msaaDepth = m_resolveFbo = m_resolveColor = 0;
}

bool GlSurface::Ensure(int width, int height, int samples) {
    // Zero or negative sizes become 1, because an attachment without area makes the framebuffer
    // incomplete.
    width = std::max(1, width);
    height = std::max(1, height);
    if (width == m_width && height == m_height && samples == m_samples && m_msaaFbo != 0) {
        return true;
    }
    Release();
    GLint maxSamples = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
    // GL gets the clamped count while m_samples keeps the requested one. With a limit of 8, a
    // request for 16 builds 8 samples but stores 16, so the next request for 16 takes the early
    // return instead of rebuilding.
    int s = std::clamp(samples, 0, static_cast<int>(maxSamples));
    glGenFramebuffers(1, &m_msaaFbo);
    glGenRenderbuffers(1, &m_msaaColor);
    glGenRenderbuffers(1, &m_msaaDepth);
    glBindRenderbuffer(GL_RENDERBUFFER, m_msaaColor);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, s, GL_RGBA8, width, height);
    glBindRenderbuffer(GL_RENDERBUFFER, m_msaaDepth);
    // Depth must have the same sample count as colour, or the framebuffer is incomplete.
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, s, GL_DEPTH_COMPONENT24, width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, m_msaaFbo);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, m_msaaColor);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, m_msaaDepth);
    bool ok = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;

    glGenFramebuffers(1, &m_resolveFbo);
    glGenRenderbuffers(1, &m_resolveColor);
    glBindRenderbuffer(GL_RENDERBUFFER, m_resolveColor);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, m_resolveFbo);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, m_resolveColor);
    ok = ok && glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!ok) {
        RenderLog("surface: %dx%d with %d samples is not supported", width, height, s);
        Release();
        // With the names zeroed by Release, the next Ensure tries again even for the same size.
        m_width = m_height = 0;
        return false;
    }
    m_width = width;
    m_height = height;
    m_samples = samples;
    return true;
}

void GlSurface::BindForDrawing() const {
    glBindFramebuffer(GL_FRAMEBUFFER, m_msaaFbo);
    glViewport(0, 0, m_width, m_height);
}

void GlSurface::Resolve() const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m_msaaFbo);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, m_resolveFbo);
    // A multisample resolve needs source and target rectangles of the same size. Depth is not
    // copied; the resolved framebuffer has none.
    glBlitFramebuffer(0, 0, m_width, m_height, 0, 0, m_width, m_height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

bool GlSurface::Read(Bitmap& out) const {
    if (m_resolveFbo == 0) {
        return false;
    }
    out.width = m_width;
    out.height = m_height;
    out.rgba.assign(static_cast<size_t>(m_width) * m_height * 4, 0);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m_resolveFbo);
    // Rows are packed without padding to match the width * 4 stride of the buffer. The setting
    // stays in force afterwards.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, m_width, m_height, GL_RGBA, GL_UNSIGNED_BYTE, out.rgba.data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    // glReadPixels delivers the bottom row first.
    out.FlipVertically();
    // The picture is opaque; blending leaves odd alpha values behind.
    for (size_t i = 3; i < out.rgba.size(); i += 4) {
        out.rgba[i] = 255;
    }
    return true;
}

GlShadowMap::~GlShadowMap() {
    glDeleteFramebuffers(1, &m_fbo);
    glDeleteTextures(1, &m_texture);
}

bool GlShadowMap::Ensure(int size) {
    // The clamped size is what gets compared and stored, so repeated requests for 100 all match a
    // 256 map.
    size = std::clamp(size, 256, 4096);
    if (size == m_size && m_fbo != 0) {
        return true;
    }
    glDeleteFramebuffers(1, &m_fbo);
    glDeleteTextures(1, &m_texture);
    glGenTextures(1, &m_texture);
    glBindTexture(GL_TEXTURE_2D, m_texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size, size, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT,
                 nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Sampling now yields the result of reference <= stored depth instead of the depth itself, and
    // linear filtering can blend neighbouring results.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glGenFramebuffers(1, &m_fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, m_fbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, m_texture, 0);
    // There is no colour attachment, so colour output and reads are switched off for this
    // framebuffer.
    GLenum none = GL_NONE;
    glDrawBuffers(1, &none);
    glReadBuffer(GL_NONE);
    bool ok = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!ok) {
        RenderLog("shadow map of %d pixels is not supported", size);
        return false;
    }
    m_size = size;
    return true;
}

void GlShadowMap::BindForDrawing() const {
    glBindFramebuffer(GL_FRAMEBUFFER, m_fbo);
    glViewport(0, 0, m_size, m_size);
}

} // namespace engine
