#pragma once
// A sample oil site built straight on the render layer: ground, pump jack, tank, barrels, a worker,
// trees, smoke, lines, labels and a phone-sized HUD.
#include <memory>

#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/PathRenderer.h"
#include "engine/render/RenderFrame.h"
#include "engine/render/RenderResources.h"

namespace demo {

class DemoScene {
public:
    explicit DemoScene(engine::RenderResources& resources);
    void Update(float dt);
    // Fills the frame for a screen of the given size.
    void Build(engine::RenderFrame& frame, engine::Vec2 screenSize);

private:
    struct Part {
        engine::MeshHandle mesh;
        engine::MaterialHandle material;
        engine::Mat4 world;
    };
    void Add(const engine::MeshDesc& mesh, engine::MaterialHandle material, const engine::Vec3& position,
             const engine::Quat& rotation = {}, const engine::Vec3& scale = {1, 1, 1});
    engine::MaterialHandle Mat(const char* name, uint32_t hex);
    void BuildSite();
    void BuildUi(engine::RenderFrame& frame, engine::Vec2 screen);

    engine::RenderResources& m_res;
    std::vector<Part> m_parts;
    engine::ParticleSystem m_smoke;
    engine::ParticleSystem m_sparkles;
    engine::LineRenderer m_guide;
    engine::LineRenderer m_hose;
    engine::PathRenderer m_mapPath;
    float m_time = 0;
    engine::Font* m_font = nullptr;
};

} // namespace demo
