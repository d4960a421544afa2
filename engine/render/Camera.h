#pragma once
// A camera as plain data plus the conversions the game needs. Screen points are pixels of the game
// surface with the origin at the bottom-left and y up; the z of a screen or viewport point is the
// distance in front of the camera along its forward (+Z) axis. The camera's +X shows to the right.
#include "engine/core/Math.h"
#include "engine/render/RenderTypes.h"

namespace engine {

struct Ray {
    Vec3 origin;
    Vec3 direction; // unit length
    Vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

struct Camera {
    Vec3 position;
    Quat rotation;
    float fieldOfView = 60.0f; // vertical, degrees
    float nearClip = 0.3f;
    float farClip = 1000.0f;
    bool orthographic = false;
    float orthographicSize = 5.0f; // half the view height, world units
    RectF viewport{0, 0, 1, 1};    // part of the screen drawn into, 0..1
    Vec2 screenSize{540, 960};     // pixels of the whole game surface

    Vec3 Forward() const { return rotation * Vec3::Forward(); }
    Vec3 Right() const { return rotation * Vec3::Right(); }
    Vec3 Up() const { return rotation * Vec3::Up(); }

    // Width over height of the viewport in pixels.
    float Aspect() const;
    RectF PixelRect() const;
    Mat4 ViewMatrix() const;
    Mat4 ProjectionMatrix() const;
    Mat4 ViewProjection() const { return ProjectionMatrix() * ViewMatrix(); }

    Vec3 WorldToViewportPoint(const Vec3& world) const;
    Vec3 WorldToScreenPoint(const Vec3& world) const;
    Vec3 ViewportToWorldPoint(const Vec3& viewportPoint) const;
    Vec3 ScreenToWorldPoint(const Vec3& screenPoint) const;
    Vec3 ScreenToViewportPoint(const Vec3& screenPoint) const;
    Ray ViewportPointToRay(Vec2 viewportPoint) const;
    Ray ScreenPointToRay(Vec2 screenPoint) const;
};

// Where the ray meets the horizontal plane y = groundY in front of its origin.
bool IntersectGround(const Ray& ray, Vec3& hit, float groundY = 0.0f);

// Six planes (a, b, c, d with a·x + b·y + c·z + d >= 0 inside) for sphere culling.
struct Frustum {
    Vec4 planes[6];
    static Frustum FromMatrix(const Mat4& viewProjection);
    bool IntersectsSphere(const Vec3& centre, float radius) const;
};

} // namespace engine
