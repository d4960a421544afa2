/*
 * Draws the stored points as one polyline in the graphic's colour and alpha, joined end to start
 * when closed.
 */
#include "game/devtools/showcase/plan/PlanLine.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/render/QuadBatch.h"

WC_REGISTER_COMPONENT(PlanLine);

void PlanLine::Fields(engine::FieldSet& f) {
    GraphicFields(f);
    f.Field("m_width", m_width);
    f.Field("m_closed", m_closed);
}

void PlanLine::Draw(engine::QuadBatch& batch, const engine::RectF&, float alpha,
                    const engine::ui::GraphicDrawContext&) {
    // Fewer than two points make no segment, so nothing is drawn.
    if (m_points.size() >= 2) {
        batch.AddPolyline(m_points, m_width, DrawColor(m_color, alpha), m_closed);
    }
}
