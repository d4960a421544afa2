/*
 * Assembles a frame and hands it to the renderer: camera and lighting first, then the contributors
 * in their listed order, with the scene's renderers slotted in at SCENE_ORDER. BuildFrame does
 * this both for OnRender, which then draws the result and counts it, and for the public overload.
 * Contributors run even without a camera or draw lists; AppendScene does not.
 */
#include "engine/render/components/RenderSystem.h"

#include "engine/render/components/CameraComponent.h"
#include "engine/render/components/LightingSettings.h"
#include "engine/render/components/RenderContributor.h"
#include "engine/render/components/RendererComponent.h"

namespace engine {

RenderSystem::RenderSystem(IRenderer& renderer) : m_renderer(renderer) {
    CameraComponent::SetScreenSize(renderer.ScreenSize());
}

void RenderSystem::AppendScene(RenderFrame& frame) {
    if (!frame.drawScene || !frame.buildDrawLists) {
        return;
    }
    RenderResources& resources = m_renderer.Resources();
    // Walks the live list, so an AppendTo must not enable or disable renderers.
    for (RendererComponent* r : RendererComponent::All()) {
        r->AppendTo(frame, resources);
    }
}

void RenderSystem::BuildFrame(RenderFrame& frame, bool drawLists) {
    frame.Clear();
    frame.buildDrawLists = drawLists;
    Vec2 screen = m_renderer.ScreenSize();
    CameraComponent::SetScreenSize(screen);
    if (CameraComponent* main = CameraComponent::Main()) {
        frame.camera = main->GetCamera();
        frame.drawScene = true;
    } else {
        // Nothing films the scene: the interface still draws over the clear colour.
        frame.camera = Camera{};
        frame.drawScene = false;
    }
    // Set after the branch so that the default camera gets the surface size too.
    frame.camera.screenSize = screen;
    const LightingSettings* lighting = LightingSettings::Active();
    frame.lighting = lighting ? lighting->Lighting() : SceneLighting{};

    bool sceneDone = false;
    // A contributor may add or remove contributors while it runs; walk a copy.
    m_contributors = RenderContributors::All();
    for (IRenderContributor* c : m_contributors) {
        // With orders -5, 0 and 10 the scene goes in after -5 and before the contributor at 0.
        if (!sceneDone && c->RenderOrder() >= SCENE_ORDER) {
            AppendScene(frame);
            sceneDone = true;
        }
        c->Contribute(frame);
    }
    // Reached with no contributors, or only negative orders.
    if (!sceneDone) {
        AppendScene(frame);
    }
}

void RenderSystem::OnRender() {
    BuildFrame(m_frame, m_buildDrawLists);
    m_renderer.Render(m_frame);
    ++m_frames;
}

} // namespace engine
