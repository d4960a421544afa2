#pragma once
// Draws its spline as a line: m_accuracy + 1 samples of GetPoint from t = 0 in steps of 1/m_accuracy,
// filled into a line renderer when the drawer first becomes active, and on every fixed step again
// with m_updateInRealtime (for splines that are edited while shown).
//
// The line comes from m_lineRenderTemplate, built under this object, when given; otherwise a child
// "LineRender" gets a new line in m_lineMat's colour with m_lineCurve's widths at its two ends.
//
// Authored: "m_spline", "m_updateInRealtime", "m_lineRenderTemplate", "m_lineMat" (a material),
// "m_lineCurve" (time/value pairs, see AuthoredCurve), "m_accuracy" (default 100).
#include "engine/core/Asset.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <vector>

namespace engine {
class LineRendererComponent;
class MaterialAsset;
} // namespace engine

namespace TQCore {

class Spline;

class SplineDrawer : public engine::Component {
    WC_TYPE_NAME(SplineDrawer)
public:
    static constexpr const char* LINE_OBJECT_NAME = "LineRender";

    void Fields(engine::FieldSet& f) override;
    void Start() override;
    void FixedUpdate() override;

    engine::LineRendererComponent* LineRender() const { return m_lr.Get(); }
    void SetSpline(Spline* spline);
    // Samples the spline into the line again.
    void Refill();

private:
    bool m_updateInRealtime = false;
    engine::Handle<Spline> m_spline;
    engine::TemplateRef m_lineRenderTemplate;
    engine::MaterialAsset* m_lineMat = nullptr;
    std::vector<float> m_lineCurve;
    float m_accuracy = 100.0f;
    engine::Handle<engine::LineRendererComponent> m_lr;
    bool m_ready = false;
};

} // namespace TQCore
