#pragma once
// The small icon that flies from where experience was earned to the rank bar's marker: placed over
// the world point on the interface canvas, it speeds up towards the marker while shrinking to 0.3 of
// its size over half a second, then goes back to the general pool.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine::ui {
class Canvas;
class RectTransform;
} // namespace engine::ui

class LevelVisualXP : public engine::Component {
    WC_TYPE_NAME(LevelVisualXP)
public:
    static constexpr float TARGET_MOVEMENT_TIMER = 0.5f;
    static constexpr float SCALE_MULTIPLIER = 0.3f;

    void Awake() override;
    // Each showing starts at full size.
    void OnEnable() override;

    // Places the icon over world point `pos` and flies it into `target`'s origin.
    void MoveToTarget(engine::Vec3 pos, engine::Transform* target);
    bool IsMoving() const { return m_moving; }

private:
    engine::Routine MoveRoutine();
    engine::ui::Canvas* FindCanvas();
    void Finish();

    engine::Handle<engine::ui::RectTransform> m_rectTransform;
    engine::Handle<engine::ui::Canvas> m_canvas;
    engine::Vec3 m_initialScale{1, 1, 1};
    engine::Vec3 m_start;
    bool m_moving = false;
};
