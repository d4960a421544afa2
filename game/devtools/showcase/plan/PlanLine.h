#pragma once
// An interface graphic that draws a line through points given in its own element space (canvas
// units from its pivot): what a plan view draws the ground's line renderers with.
#include "engine/core/Math.h"
#include "engine/ui/Graphic.h"

#include <vector>

class PlanLine : public engine::ui::Graphic {
    WC_TYPE_NAME(PlanLine)
public:
    void Fields(engine::FieldSet& f) override;
    void Draw(engine::QuadBatch& batch, const engine::RectF& rect, float alpha,
              const engine::ui::GraphicDrawContext& ctx) override;
    bool HitTest(engine::Vec2, const engine::RectF&) const override { return false; }

    void SetPoints(std::vector<engine::Vec2> points) { m_points = std::move(points); }
    const std::vector<engine::Vec2>& Points() const { return m_points; }
    void SetWidth(float width) { m_width = width; }
    void SetClosed(bool closed) { m_closed = closed; }

private:
    std::vector<engine::Vec2> m_points;
    float m_width = 8;
    bool m_closed = false;
};
