#pragma once
// Lays copies of an object along its spline when it first becomes active: m_density copies at
// t = 0, 1/density, 2/density, … (below 1), each under this object with no rotation, or, with
// m_faceDirection, looking along the spline with the up vector m_rotationDirection names among the
// placer's own axes.
//
// Authored: "m_spline", "m_density" (default 3), "m_objectToSpawn" (a template), "m_faceDirection",
// "m_rotationDirection" (0 up … 5 right, see DirectionVector).
#include "engine/core/Asset.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/util/splines/DirectionVector.h"

#include <vector>

namespace TQCore {

class Spline;

class SplinePlacer : public engine::Component {
    WC_TYPE_NAME(SplinePlacer)
public:
    void Fields(engine::FieldSet& f) override;
    void Start() override;

    void SetSpline(Spline* spline);
    const std::vector<engine::Handle<engine::GameObject>>& Placed() const { return m_placed; }

private:
    engine::Handle<Spline> m_spline;
    float m_density = 3.0f;
    engine::TemplateRef m_objectToSpawn;
    bool m_faceDirection = false;
    DirectionVector m_rotationDirection = DirectionVector::UP;
    std::vector<engine::Handle<engine::GameObject>> m_placed;
};

} // namespace TQCore
