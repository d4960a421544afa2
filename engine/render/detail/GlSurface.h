#pragma once
// Offscreen targets: the multisampled game surface with its resolved copy, and the shadow map.
#include "engine/render/Bitmap.h"

namespace engine {

class GlSurface {
public:
    ~GlSurface();
    // Recreates the targets when the size or sample count changed. False when unsupported.
    bool Ensure(int width, int height, int samples);
    void BindForDrawing() const;
    // Copies the multisampled picture into the resolved one.
    void Resolve() const;
    unsigned ResolvedFramebuffer() const { return m_resolveFbo; }
    bool Read(Bitmap& out) const;
    int Width() const { return m_width; }
    int Height() const { return m_height; }
    int Samples() const { return m_samples; }

private:
    void Release();
    unsigned m_msaaFbo = 0, m_msaaColor = 0, m_msaaDepth = 0;
    unsigned m_resolveFbo = 0, m_resolveColor = 0;
    int m_width = 0, m_height = 0, m_samples = -1;
};

class GlShadowMap {
public:
    ~GlShadowMap();
    bool Ensure(int size);
    void BindForDrawing() const;
    unsigned Texture() const { return m_texture; }
    int Size() const { return m_size; }

private:
    unsigned m_fbo = 0, m_texture = 0;
    int m_size = 0;
};

} // namespace engine
