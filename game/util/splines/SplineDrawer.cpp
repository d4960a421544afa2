/*
 * Gets a line renderer once in Start, then copies spline samples into it through Refill, there and
 * on fixed steps when realtime updating is on. Refill reads both handles afresh, so a spline set
 * later shows at the next refill.
 */
#include "game/util/splines/SplineDrawer.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/render/MaterialAsset.h"
#include "engine/render/components/LineRendererComponent.h"
#include "game/core/GameLog.h"
#include "game/util/animation/AuthoredCurve.h"
#include "game/util/splines/Spline.h"

#include <cmath>

namespace TQCore {

WC_REGISTER_COMPONENT(SplineDrawer);

void SplineDrawer::Fields(engine::FieldSet& f) {
    f.Field("m_updateInRealtime", m_updateInRealtime);
    f.Field("m_spline", m_spline);
    f.Field("m_lineRenderTemplate", m_lineRenderTemplate);
    f.Field("m_lineMat", m_lineMat);
    f.Field("m_lineCurve", m_lineCurve);
    f.Field("m_accuracy", m_accuracy);
}

void SplineDrawer::Start() {
    if (!m_spline) {
        GameLog("Spline is null");
        return;
    }
    // Colour and widths are applied only to a line created here; one from the template keeps its
    // own style.
    if (m_lineRenderTemplate.IsSet()) {
        if (engine::GameObject* line = engine::Instantiate(m_lineRenderTemplate, GetTransform())) {
            m_lr = line->GetComponentInChildren<engine::LineRendererComponent>(true);
        }
    } else {
        engine::GameObject* line = engine::GameObject::Create(LINE_OBJECT_NAME, GetTransform());
        auto* lr = line->AddComponent<engine::LineRendererComponent>();
        if (m_lineMat) {
            lr->Style().startColor = lr->Style().endColor = m_lineMat->m_color;
        }
        const AuthoredCurve widths(m_lineCurve);
        // Without a curve the new line keeps its default widths.
        if (!m_lineCurve.empty()) {
            lr->Style().startWidth = widths.Evaluate(0.0f);
            lr->Style().endWidth = widths.Evaluate(1.0f);
        }
        m_lr = lr;
    }
    m_ready = true;
    Refill();
}

void SplineDrawer::SetSpline(Spline* spline) {
    m_spline = spline;
}

void SplineDrawer::FixedUpdate() {
    if (m_ready && m_updateInRealtime) {
        Refill();
    }
}

void SplineDrawer::Refill() {
    engine::LineRendererComponent* lr = m_lr.Get();
    const Spline* spline = m_spline.Get();
    if (!lr || !spline) {
        return;
    }
    std::vector<engine::Vec3> points;
    // Accuracy 2.5 gives three samples, at t = 0, 0.4 and 0.8; zero gives one at the start. A
    // negative or non-finite accuracy hands over an empty list.
    if (m_accuracy >= 0 && std::isfinite(m_accuracy)) {
        const int samples = static_cast<int>(std::floor(m_accuracy)) + 1;
        points.reserve(static_cast<size_t>(samples));
        for (int i = 0; i < samples; ++i) {
            points.push_back(spline->GetPoint(m_accuracy > 0 ? static_cast<float>(i) / m_accuracy : 0.0f));
        }
    }
    // GetPoint's results already count as world positions, so the line must not apply its own
    // transform to them.
    lr->SetUseWorldSpace(true);
    lr->SetPositions(points);
}

} // namespace TQCore
