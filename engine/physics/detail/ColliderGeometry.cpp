/*
 * Turns collider descriptions into Box2D shapes and works out bounds, closest points, overlap and
 * penetration from them. World x and z become the solver's x and y, while height is kept apart as
 * a range, so a caller that cares about height has to ask HeightsOverlap besides the plane tests.
 * Sizes pass through SafeExtent in the description-based functions and in ShapeInstance alike,
 * which keeps both views of a collider the same size.
 */
#include "engine/physics/detail/ColliderGeometry.h"

#include <box2d/b2_collision.h>
#include <box2d/b2_distance.h>

namespace engine::physics {
namespace {

constexpr float MIN_EXTENT = 0.005f;
// No radius or half size beyond what the solver handles (Collider::MAX_EXTENT); a scaled shape is cut.
constexpr float MAX_HALF_EXTENT = 1000.0f;
constexpr float TOUCH_TOLERANCE = 1e-5f;

// Finiteness is tested first because clamp would let NaN through. So -2 gives 2, 0 gives 0.005,
// 5000 gives 1000, and NaN or infinity gives 0.005.
float SafeExtent(float v) {
    return std::isfinite(v) ? std::clamp(std::fabs(v), MIN_EXTENT, MAX_HALF_EXTENT) : MIN_EXTENT;
}

// Rounding the solver adds to polygons; circles carry their true radius.
float Skin(const b2Shape& s) {
    return s.GetType() == b2Shape::e_polygon ? s.m_radius : 0.0f;
}
float TrueRadius(const b2Shape& s) {
    return s.GetType() == b2Shape::e_circle ? s.m_radius : 0.0f;
}

Vec3 FromPlane(b2Vec2 v, float y) {
    return {v.x, y, v.y};
}

} // namespace

ShapeInstance::ShapeInstance(const ColliderDesc& desc) : m_circle(desc.shape == ColliderShape::Sphere) {
    b2Vec2 center(desc.center.x, desc.center.z);
    if (m_circle) {
        m_circleShape.m_p = center;
        m_circleShape.m_radius = SafeExtent(desc.radius);
    } else {
        // SetAsBox takes half sizes, and the angle is negated because the plane turns the opposite
        // way from yaw.
        m_polygon.SetAsBox(SafeExtent(desc.size.x * 0.5f), SafeExtent(desc.size.z * 0.5f), center, -desc.yaw);
    }
}

const b2Shape& ShapeInstance::Get() const {
    if (m_circle) {
        return m_circleShape;
    }
    return m_polygon;
}

float HalfHeight(const ColliderDesc& desc) {
    return desc.shape == ColliderShape::Sphere ? SafeExtent(desc.radius) : SafeExtent(desc.size.y * 0.5f);
}

void HeightRange(const ColliderDesc& desc, float bodyY, float& lo, float& hi) {
    float c = bodyY + desc.center.y;
    float h = HalfHeight(desc);
    lo = c - h;
    hi = c + h;
}

// Both ends are inclusive, so ranges 0..1 and 1..2 overlap.
bool HeightsOverlap(const ColliderDesc& a, float bodyYA, const ColliderDesc& b, float bodyYB) {
    float aLo, aHi, bLo, bHi;
    HeightRange(a, bodyYA, aLo, aHi);
    HeightRange(b, bodyYB, bLo, bHi);
    return aLo <= bHi && bLo <= aHi;
}

// Turning the body merely moves a sphere's centre, so its radius applies directly. A box is turned
// corner by corner: a 2 by 2 box at 45 degrees spans about 2.83 on x and z. The solver's polygon
// skin is not included.
Bounds ComputeBounds(const ColliderDesc& desc, const Placement& at) {
    float lo, hi;
    HeightRange(desc, at.bodyY, lo, hi);
    if (desc.shape == ColliderShape::Sphere) {
        b2Vec2 c = b2Mul(at.xf, b2Vec2(desc.center.x, desc.center.z));
        float r = SafeExtent(desc.radius);
        return {{c.x - r, lo, c.y - r}, {c.x + r, hi, c.y + r}};
    }
    ShapeInstance shape(desc);
    const auto& poly = static_cast<const b2PolygonShape&>(shape.Get());
    // Starts inside out on x and z so that the first corner sets both ends.
    Bounds b{{INFINITY, lo, INFINITY}, {-INFINITY, hi, -INFINITY}};
    for (int i = 0; i < poly.m_count; ++i) {
        b2Vec2 v = b2Mul(at.xf, poly.m_vertices[i]);
        b.min.x = std::min(b.min.x, v.x);
        b.max.x = std::max(b.max.x, v.x);
        b.min.z = std::min(b.min.z, v.y);
        b.max.z = std::max(b.max.z, v.y);
    }
    return b;
}

// Unlike the plane tests, the sphere case measures in 3-D. A point inside the collider comes back
// unchanged.
Vec3 ClosestPoint(const ColliderDesc& desc, const Placement& at, const Vec3& point) {
    float lo, hi;
    HeightRange(desc, at.bodyY, lo, hi);
    b2Vec2 centerLocal(desc.center.x, desc.center.z);
    if (desc.shape == ColliderShape::Sphere) {
        b2Vec2 c = b2Mul(at.xf, centerLocal);
        Vec3 center{c.x, at.bodyY + desc.center.y, c.y};
        Vec3 d = point - center;
        float r = SafeExtent(desc.radius);
        float len = d.Length();
        // The radius is at least 0.005, so a point at the centre takes the first branch and never
        // divides by zero. With radius 2 and distance 5, the offset is scaled by 0.4.
        return len <= r ? point : center + d * (r / len);
    }
    // Into the box's own frame, clamp, and back.
    b2Rot local(-desc.yaw);
    // Undoes the body transform, then the centre offset, then the box's yaw; the way back applies
    // them in reverse order.
    b2Vec2 q = b2MulT(local, b2MulT(at.xf, ToPlane(point)) - centerLocal);
    float hx = SafeExtent(desc.size.x * 0.5f);
    float hz = SafeExtent(desc.size.z * 0.5f);
    q.x = std::clamp(q.x, -hx, hx);
    q.y = std::clamp(q.y, -hz, hz);
    b2Vec2 w = b2Mul(at.xf, b2Mul(local, q) + centerLocal);
    return FromPlane(w, std::clamp(point.y, lo, hi));
}

bool ShapesOverlap(const b2Shape& a, const b2Transform& xfA, const b2Shape& b, const b2Transform& xfB) {
    if (a.GetType() == b2Shape::e_circle && b.GetType() == b2Shape::e_circle) {
        // The distance of the two centres, worked out as the general search below does for two points.
        const b2Vec2 ca = b2Mul(xfA, static_cast<const b2CircleShape&>(a).m_p);
        const b2Vec2 cb = b2Mul(xfB, static_cast<const b2CircleShape&>(b).m_p);
        return b2Distance(ca, cb) <= TrueRadius(a) + TrueRadius(b) + TOUCH_TOLERANCE;
    }
    // With useRadii off, the distance runs between bare outlines, a circle counting as its centre
    // point. Circle radii are added by hand below, which leaves out the polygon skin.
    b2DistanceInput input;
    input.proxyA.Set(&a, 0);
    input.proxyB.Set(&b, 0);
    input.transformA = xfA;
    input.transformB = xfB;
    input.useRadii = false;
    b2SimplexCache cache;
    // b2Distance reads the cache as a starting guess, so the count must be zero before the call.
    cache.count = 0;
    b2DistanceOutput output;
    b2Distance(&output, &cache, &input);
    return output.distance <= TrueRadius(a) + TrueRadius(b) + TOUCH_TOLERANCE;
}

std::optional<Penetration> ComputePenetration(const b2Shape& a, const b2Transform& xfA, const b2Shape& b,
                                              const b2Transform& xfB) {
    // The solver's manifold functions take the polygon first; `flipped` means B was passed first.
    const b2Shape* first = &a;
    const b2Shape* second = &b;
    b2Transform xfFirst = xfA;
    b2Transform xfSecond = xfB;
    bool flipped = false;
    if (a.GetType() == b2Shape::e_circle && b.GetType() == b2Shape::e_polygon) {
        std::swap(first, second);
        std::swap(xfFirst, xfSecond);
        flipped = true;
    }
    b2Manifold manifold;
    manifold.pointCount = 0;
    bool firstCircle = first->GetType() == b2Shape::e_circle;
    bool secondCircle = second->GetType() == b2Shape::e_circle;
    if (firstCircle && secondCircle) {
        b2CollideCircles(&manifold, static_cast<const b2CircleShape*>(first), xfFirst,
                         static_cast<const b2CircleShape*>(second), xfSecond);
    } else if (secondCircle) {
        b2CollidePolygonAndCircle(&manifold, static_cast<const b2PolygonShape*>(first), xfFirst,
                                  static_cast<const b2CircleShape*>(second), xfSecond);
    } else {
        b2CollidePolygons(&manifold, static_cast<const b2PolygonShape*>(first), xfFirst,
                          static_cast<const b2PolygonShape*>(second), xfSecond);
    }
    if (manifold.pointCount == 0) {
        return std::nullopt;
    }
    b2WorldManifold world;
    world.Initialize(&manifold, xfFirst, first->m_radius, xfSecond, second->m_radius);
    float skins = Skin(*first) + Skin(*second);
    float depth = 0;
    for (int i = 0; i < manifold.pointCount; ++i) {
        // The separations already have both radii taken off, so adding the skins back gives the
        // gap between the real outlines. For two boxes 0.01 apart with skins totalling 0.02,
        // separation is -0.01 and depth -0.01, which counts as no penetration. The deepest contact
        // point decides.
        depth = std::max(depth, -(world.separations[i] + skins));
    }
    if (depth <= 0) {
        return std::nullopt;
    }
    // The manifold normal points from the first shape to the second.
    b2Vec2 n = flipped ? world.normal : -world.normal;
    return Penetration{{n.x, 0, n.y}, depth};
}

} // namespace engine::physics
