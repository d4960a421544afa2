/*
 * Fills a spline with copies of a template once, at start, as children of this object. Positions
 * come from GetPoint and facing from GetVelocity, and the copies are recorded in m_placed.
 */
#include "game/util/splines/SplinePlacer.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "game/core/GameLog.h"
#include "game/util/splines/Spline.h"

#include <cmath>

namespace TQCore {

WC_REGISTER_COMPONENT(SplinePlacer);

void SplinePlacer::Fields(engine::FieldSet& f) {
    f.Field("m_spline", m_spline);
    f.Field("m_density", m_density);
    f.Field("m_objectToSpawn", m_objectToSpawn);
    f.Field("m_faceDirection", m_faceDirection);
    f.Field("m_rotationDirection", m_rotationDirection);
}

void SplinePlacer::SetSpline(Spline* spline) {
    m_spline = spline;
}

void SplinePlacer::Start() {
    const Spline* spline = m_spline.Get();
    if (!spline) {
        GameLog("Spline is null");
        return;
    }
    if (!m_objectToSpawn.IsSet()) {
        GameLog("Object to spawn on spline is null");
        return;
    }
    // An infinite density would keep the loop below from ending.
    if (!std::isfinite(m_density)) {
        return;
    }
    engine::Transform* self = GetTransform();
    // Density 2.5 places copies at t = 0, 0.4 and 0.8; zero or less places none. As t stays below
    // 1, a closed loop gets no second copy at its seam.
    for (int i = 0; static_cast<float>(i) < m_density; ++i) {
        const float t = static_cast<float>(i) / m_density;
        engine::GameObject* copy = engine::Instantiate(m_objectToSpawn, self);
        if (!copy) {
            return;
        }
        const engine::Vec3 at = spline->GetPoint(t);
        copy->GetTransform()->SetPositionAndRotation(at, engine::Quat::Identity());
        // Each copy looks along the spline from where it stands.
        const engine::Vec3 along = spline->GetVelocity(t);
        // A vanishing derivative gives no direction to look in, so that copy keeps the identity
        // rotation.
        if (m_faceDirection && along.Length() > engine::EPSILON) {
            copy->GetTransform()->LookAt(at + along, DirectionOf(m_rotationDirection, self));
        }
        m_placed.emplace_back(copy);
    }
}

} // namespace TQCore
