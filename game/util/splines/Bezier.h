#pragma once
// Points and first derivatives of quadratic and cubic Bézier curves; the parameter is clamped to [0, 1].
#include "engine/core/Math.h"

namespace TQCore::Bezier {

engine::Vec3 GetPoint(const engine::Vec3& p0, const engine::Vec3& p1, const engine::Vec3& p2, float t);
engine::Vec3 GetFirstDerivative(const engine::Vec3& p0, const engine::Vec3& p1, const engine::Vec3& p2,
                                float t);
engine::Vec3 GetPoint(const engine::Vec3& p0, const engine::Vec3& p1, const engine::Vec3& p2,
                      const engine::Vec3& p3, float t);
engine::Vec3 GetFirstDerivative(const engine::Vec3& p0, const engine::Vec3& p1, const engine::Vec3& p2,
                                const engine::Vec3& p3, float t);

} // namespace TQCore::Bezier
