#pragma once
// A path through control points drawn up to a fraction of its length, as a line or a row of dots.
//     {"type": "PathRendererComponent", "m_controlPoints": [[0,0,0], [2,0,1], [4,0,0]],
//      "m_fraction": 0.5, "m_dotSpacing": 0.4, "m_dotSize": 0.2, "m_startColor": "#FFFFFF"}
#include <vector>

#include "engine/render/PathRenderer.h"
#include "engine/render/components/RendererComponent.h"

namespace engine {

class PathRendererComponent final : public RendererComponent {
    WC_TYPE_NAME(PathRendererComponent)
public:
    void Fields(FieldSet& f) override;
    void AppendTo(RenderFrame& frame, RenderResources& resources) override;

    // In world space, or relative to this object when m_useWorldSpace is off.
    void SetControlPoints(std::vector<Vec3> points);
    const std::vector<Vec3>& ControlPoints() const { return m_controls; }
    // Clamped to 0..1.
    void SetFraction(float fraction) { m_path.SetFraction(fraction); }
    float GetFraction() const { return m_path.Fraction(); }
    bool GetUseWorldSpace() const { return m_useWorldSpace; }
    void SetUseWorldSpace(bool v);

    // World length of the whole path and the world point where the drawn part ends.
    float Length();
    Vec3 Head();
    PathRenderer& Path() { return m_path; }

private:
    void Sync();

    PathRenderer m_path;
    std::vector<Vec3> m_controls;
    bool m_useWorldSpace = true;
    bool m_dirty = true;
    uint32_t m_syncedVersion = 0;
};

} // namespace engine
