#pragma once
// Base of the components that draw into the scene part of the frame (meshes, particles, lines,
// paths). Enabled ones are listed so the render system walks them without searching the world.
#include <vector>

#include "engine/core/Component.h"

namespace engine {

struct RenderFrame;
struct RenderResources;

class RendererComponent : public Component {
public:
    ~RendererComponent() override;

    // Adds this renderer's draws; the frame's camera is already set.
    virtual void AppendTo(RenderFrame& frame, RenderResources& resources) = 0;

    void OnEnable() final;
    void OnDisable() final;
    void OnDestroy() final;

    // Every enabled renderer on an active object, in no particular order.
    static const std::vector<RendererComponent*>& All();

protected:
    virtual void OnRendererEnable() {}
    virtual void OnRendererDisable() {}
    virtual void OnRendererDestroy() {}

private:
    void Unlist();
    static constexpr size_t NOT_LISTED = static_cast<size_t>(-1);
    size_t m_listIndex = NOT_LISTED;
};

} // namespace engine
