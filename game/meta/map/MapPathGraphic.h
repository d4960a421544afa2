#pragma once
// The dotted path on the level progression map, drawn through its control points (objects placed
// in this element's space, usually its children) up to a fraction of its length.
//
// Authored: "m_controlPoints" (objects), "m_fraction" (0..1), "m_dotSpacing", "m_dotSize"
// (canvas units), "m_color".
#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"

#include <vector>

class MapPathGraphic final : public engine::ui::Graphic {
    WC_TYPE_NAME(MapPathGraphic)
public:
    void Fields(engine::FieldSet& f) override;
    void Draw(engine::QuadBatch& batch, const engine::RectF& rect, float alpha,
              const engine::ui::GraphicDrawContext& ctx) override;
    // A path is not a hit target.
    bool HitTest(engine::Vec2, const engine::RectF&) const override { return false; }

    void SetFraction(float fraction) { m_fraction = engine::Clamp01(fraction); }
    float GetFraction() const { return m_fraction; }
    void SetControlPoints(std::vector<engine::Handle<engine::GameObject>> points) {
        m_controlPoints = std::move(points);
    }

    // Dot centres of the drawn part, in this element's space.
    std::vector<engine::Vec2> DotPositions() const;

private:
    std::vector<engine::Handle<engine::GameObject>> m_controlPoints;
    float m_fraction = 1;
    float m_dotSpacing = 40;
    float m_dotSize = 18;
};
