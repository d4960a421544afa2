#pragma once
// Builds each frame's RenderFrame and draws it through the renderer (GL or null). The camera is
// the main CameraComponent, the lighting the active LightingSettings; the scene's renderers add
// their draws at order 0 among the render contributors (negative orders before, the interface after).
#include <cstdint>
#include <vector>

#include "engine/core/World.h"
#include "engine/render/IRenderer.h"
#include "engine/render/RenderFrame.h"

namespace engine {

class IRenderContributor;

class RenderSystem final : public ISystem {
public:
    static constexpr int SCENE_ORDER = 0;

    explicit RenderSystem(IRenderer& renderer);
    void OnRender() override;

    IRenderer& Renderer() { return m_renderer; }
    RenderResources& Resources() { return m_renderer.Resources(); }
    // The frame handed to the renderer last.
    const RenderFrame& LastFrame() const { return m_frame; }
    uint64_t FramesRendered() const { return m_frames; }

    // Fills frame as OnRender would, draw lists included, without drawing; for tools and tests.
    void BuildFrame(RenderFrame& frame) { BuildFrame(frame, true); }

    // Headless runs nobody watches switch the draw lists off: each frame still gets its camera and
    // lighting and the interface its layout, but no scene or interface draws are built.
    void SetBuildsDrawLists(bool build) { m_buildDrawLists = build; }
    bool BuildsDrawLists() const { return m_buildDrawLists; }

private:
    void BuildFrame(RenderFrame& frame, bool drawLists);
    void AppendScene(RenderFrame& frame);

    IRenderer& m_renderer;
    RenderFrame m_frame;
    std::vector<IRenderContributor*> m_contributors;
    uint64_t m_frames = 0;
    bool m_buildDrawLists = true;
};

} // namespace engine
