#pragma once
// Shape maths on the plane solver's types; used inside the physics module only.
#include "engine/physics/Bounds.h"
#include "engine/physics/PhysicsTypes.h"

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_math.h>
#include <box2d/b2_polygon_shape.h>

#include <optional>

namespace engine::physics {

// The plane's angle runs the other way round from yaw about +Y.
inline b2Vec2 ToPlane(const Vec3& p) {
    return {p.x, p.z};
}
inline b2Transform ToTransform(const Pose& pose) {
    return b2Transform(ToPlane(pose.position), b2Rot(-pose.yaw));
}
inline float YawFromAngle(float angle) {
    return -angle;
}

// A collider's shape in its body's frame.
class ShapeInstance {
public:
    explicit ShapeInstance(const ColliderDesc& desc);
    const b2Shape& Get() const;
    bool IsCircle() const { return m_circle; }

private:
    bool m_circle = false;
    b2PolygonShape m_polygon;
    b2CircleShape m_circleShape;
};

// Collider placement in the world: body transform plus the body's height.
struct Placement {
    b2Transform xf;
    float bodyY = 0;
};

float HalfHeight(const ColliderDesc& desc);
void HeightRange(const ColliderDesc& desc, float bodyY, float& lo, float& hi);
bool HeightsOverlap(const ColliderDesc& a, float bodyYA, const ColliderDesc& b, float bodyYB);

Bounds ComputeBounds(const ColliderDesc& desc, const Placement& at);
Vec3 ClosestPoint(const ColliderDesc& desc, const Placement& at, const Vec3& point);

// Closed shapes on the plane: touching counts, the solver's contact skin does not.
bool ShapesOverlap(const b2Shape& a, const b2Transform& xfA, const b2Shape& b, const b2Transform& xfB);
// Direction to move A out of B on the plane and how far; empty unless they truly penetrate.
std::optional<Penetration> ComputePenetration(const b2Shape& a, const b2Transform& xfA, const b2Shape& b,
                                              const b2Transform& xfB);

} // namespace engine::physics
