#pragma once
// Draws nothing and holds no GPU state; keeps a screen size so camera conversions still work.
#include "engine/render/IRenderer.h"

namespace engine {

class NullRenderer final : public IRenderer {
public:
    explicit NullRenderer(RenderResources& resources, Vec2 screenSize = {540, 960})
        : m_resources(resources), m_screenSize(screenSize) {}

    bool IsHeadless() const override { return true; }
    Vec2 ScreenSize() const override { return m_screenSize; }
    void SetScreenSize(Vec2 size) { m_screenSize = size; }
    RenderResources& Resources() override { return m_resources; }
    void Render(const RenderFrame&) override { ++m_frames; }
    void Present() override {}
    bool ReadPixels(Bitmap&) override { return false; }
    uint64_t FramesRendered() const { return m_frames; }

private:
    RenderResources& m_resources;
    Vec2 m_screenSize;
    uint64_t m_frames = 0;
};

} // namespace engine
