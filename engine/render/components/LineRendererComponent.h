#pragma once
// A line through points on an object, in world space or in the object's local space.
//     {"type": "LineRendererComponent", "m_positions": [[0,0,0], [1,0,2]], "m_useWorldSpace": false,
//      "m_startWidth": 0.1, "m_startColor": "#34495E", "m_alignment": "Flat"}
#include <span>
#include <vector>

#include "engine/render/LineRenderer.h"
#include "engine/render/components/RendererComponent.h"

namespace engine {

class LineRendererComponent final : public RendererComponent {
    WC_TYPE_NAME(LineRendererComponent)
public:
    void Fields(FieldSet& f) override;
    void AppendTo(RenderFrame& frame, RenderResources& resources) override;

    void SetPositions(std::span<const Vec3> points) { m_line.SetPositions(points); }
    void SetPositionCount(int count) { m_line.SetPositionCount(count); }
    void SetPosition(int index, const Vec3& p) { m_line.SetPosition(index, p); }
    int PositionCount() const { return m_line.PositionCount(); }
    Vec3 GetPosition(int index) const { return m_line.GetPosition(index); }
    const std::vector<Vec3>& Positions() const { return m_line.Positions(); }

    // Positions in world space (the default) or relative to this object.
    bool GetUseWorldSpace() const { return m_useWorldSpace; }
    void SetUseWorldSpace(bool v) { m_useWorldSpace = v; }
    LineStyle& Style() { return m_line.style; }

    // The points as drawn, in world space.
    void WorldPositions(std::vector<Vec3>& out) const;

private:
    LineRenderer m_line;
    bool m_useWorldSpace = true;
    std::vector<Vec3> m_scratch;
};

} // namespace engine
