#pragma once
// The OpenGL 3.3 renderer: shadow pass, lit meshes, world quads (particles, lines, labels), UI.
// Draws into its own multisampled surface, so screenshots work with a hidden window too.
#include <memory>
#include <vector>

#include "engine/render/IRenderer.h"
#include "engine/render/detail/GlInstanceBuffer.h"
#include "engine/render/detail/GlMeshStore.h"
#include "engine/render/detail/GlProgram.h"
#include "engine/render/detail/GlQuadPass.h"
#include "engine/render/detail/GlSurface.h"

namespace engine {

class Window;

struct RenderStats {
    int meshesSubmitted = 0;
    int meshesDrawn = 0;
    int shadowCasters = 0;
    int quadDrawCalls = 0;
    int meshDrawCalls = 0; // instanced runs, shadow pass included
};

class GlRenderer final : public IRenderer {
public:
    // Null (logged) when the shaders or targets cannot be made. The window's context must be current.
    static std::unique_ptr<GlRenderer> Create(Window& window, RenderResources& resources, int samples = 4);
    ~GlRenderer() override;

    bool IsHeadless() const override { return false; }
    Vec2 ScreenSize() const override;
    RenderResources& Resources() override { return m_resources; }
    void Render(const RenderFrame& frame) override;
    void Present() override;
    bool ReadPixels(Bitmap& out) override;
    void SetQuality(GraphicsQuality quality) override;
    void Finish() override;

    // Renders at this size whatever the window's size (screenshots, tests); {0, 0} follows the window.
    void SetFixedScreenSize(Vec2 size) { m_fixedSize = size; }
    const RenderStats& LastStats() const { return m_stats; }
    // The light's view-projection of the last frame (for tests and debugging).
    const Mat4& LightViewProjection() const { return m_lightViewProj; }

private:
    GlRenderer(Window& window, RenderResources& resources) : m_window(window), m_resources(resources) {}

    struct PreparedDraw {
        const GpuMesh* mesh;
        uint32_t instance; // into m_scratch
        float depth;       // along the camera's forward
        bool transparent;
        bool visible;
        bool castShadows;
        bool xrayOwner;  // drawn after the outlines of hidden parts, so it covers its own
        bool silhouette; // the flat outline of an x-ray owner, drawn only where something hides it
    };
    struct Run {
        const GpuMesh* mesh;
        uint32_t first, count; // into the uploaded instances
        bool transparent;
    };
    void Prepare(const RenderFrame& frame, const Camera& camera);
    void BuildRuns(std::vector<uint32_t>& order, std::vector<Run>& runs);
    void DrawRuns(const std::vector<Run>& runs, bool depthOnly, bool transparent = true, bool opaque = true);
    void DrawMeshes(const RenderFrame& frame, const Camera& camera);
    // The steps of Render(), in order.
    void OrderDraws(const Camera& camera, const SceneLighting& lighting, bool shadows);
    void DrawShadowPass();
    void DrawScenePass(const RenderFrame& frame, const Camera& camera);
    void DrawInterfacePass(const RenderFrame& frame, Vec2 size);

    Window& m_window;
    RenderResources& m_resources;
    Vec2 m_fixedSize{0, 0};
    int m_samples = 4;
    int m_maxShadowMapSize = 4096;
    GlSurface m_surface;
    GlShadowMap m_shadowMap;
    GlMeshStore m_meshes;
    GlQuadPass m_quads;
    GlProgram m_lit;
    GlProgram m_depth;
    GlInstanceBuffer m_instanceBuffer;
    std::vector<PreparedDraw> m_draws;
    std::vector<MeshInstance> m_scratch;   // one per submitted item
    std::vector<MeshInstance> m_instances; // upload order: visible runs, then shadow caster runs
    std::vector<uint32_t> m_visibleOrder, m_casterOrder, m_silhouetteOrder, m_ownerOrder;
    std::vector<Run> m_visibleRuns, m_casterRuns, m_silhouetteRuns, m_ownerRuns;
    Mat4 m_lightViewProj;
    bool m_shadowsValid = false;
    bool m_hasFrame = false;
    RenderStats m_stats;
};

} // namespace engine
