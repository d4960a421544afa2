#pragma once
// Keeps an interface element over a world object: its position on the canvas is the object's, seen
// through the main camera, plus an offset. Placed once when it first runs, then every frame while
// following; it stays where it is once the object is gone.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class Transform;
namespace ui {
class Canvas;
}
} // namespace engine

class UIFollowWorldSpaceObject : public engine::Component {
    WC_TYPE_NAME(UIFollowWorldSpaceObject)
public:
    void Fields(engine::FieldSet& f) override;
    void Start() override;
    void Update() override;

    void SetCanvas(engine::ui::Canvas* canvas) { m_canvas = canvas; }
    void SetTarget(engine::Transform* trans) { m_followTarget = trans; }
    void SetFollow(bool follow) { m_follow = follow; }
    void SetOffset(engine::Vec2 offset) { m_offset = offset; }
    // Puts the element over the target now (nothing without a target or a canvas).
    void SetPosition();

private:
    engine::Handle<engine::Transform> m_followTarget;
    engine::Handle<engine::ui::Canvas> m_canvas;
    bool m_follow = true;
    engine::Vec2 m_offset{0, 0};
};
