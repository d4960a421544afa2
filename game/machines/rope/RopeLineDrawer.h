#pragma once
// Draws a rope with the line renderer on the same object, from the rope's smoothed path. A frozen
// rope is drawn once more and then left alone.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <vector>

namespace engine {
class LineRendererComponent;
class RopeComponent;
} // namespace engine

class RopeLineDrawer : public engine::Component {
    WC_TYPE_NAME(RopeLineDrawer)
public:
    void Fields(engine::FieldSet& f) override;
    void Start() override;
    void LateUpdate() override;

private:
    engine::Handle<engine::RopeComponent> m_rope;
    engine::Handle<engine::LineRendererComponent> m_line;
    bool m_drawnFrozen = false;
};
