/*
 * Feeds a line's points to the frame as a camera-dependent ribbon. World-space points go straight
 * from the line, while local ones are first moved through the object's matrix into a scratch list.
 */
#include "engine/render/components/LineRendererComponent.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderFrame.h"
#include "engine/render/detail/LineStyleFields.h"

namespace engine {

WC_REGISTER_COMPONENT(LineRendererComponent);

void LineRendererComponent::Fields(FieldSet& f) {
    // The line exposes its points read-only, so a copy is read and handed back through
    // SetPositions.
    std::vector<Vec3> points = m_line.Positions();
    f.Field("m_positions", points);
    m_line.SetPositions(points);
    f.Field("m_useWorldSpace", m_useWorldSpace);
    LineStyleFields::Read(f, m_line.style, f.GetContext());
}

void LineRendererComponent::WorldPositions(std::vector<Vec3>& out) const {
    out.clear();
    const std::vector<Vec3>& points = m_line.Positions();
    if (m_useWorldSpace) {
        out.assign(points.begin(), points.end());
        return;
    }
    const Mat4& m = GetTransform()->GetLocalToWorldMatrix();
    for (const Vec3& p : points) {
        out.push_back(m.MultiplyPoint(p));
    }
}

void LineRendererComponent::AppendTo(RenderFrame& frame, RenderResources&) {
    // A single point has no segment to draw.
    if (m_line.PositionCount() < 2) {
        return;
    }
    if (m_useWorldSpace) {
        m_line.AppendTo(frame.world, frame.camera);
        return;
    }
    // The member buffer keeps its capacity between frames. The style is passed unchanged, so the
    // object's scale spreads the points but does not widen the line.
    WorldPositions(m_scratch);
    LineRenderer::AppendRibbon(frame.world, m_scratch, m_line.style, frame.camera);
}

} // namespace engine
