#pragma once
// A camera on an object: the lens here, the pose from the transform (looking along its +Z).
// The main camera is the enabled one tagged "MainCamera", else the first enabled one.
//     {"type": "CameraComponent", "m_fieldOfView": 40, "m_nearClip": 0.5, "m_farClip": 150,
//      "m_viewport": {"x": 0, "y": 0, "w": 1, "h": 1}}
// Screen points are pixels of the game surface, origin bottom-left; z is the distance in front.
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Camera.h"

namespace engine {

class CameraComponent final : public Component {
    WC_TYPE_NAME(CameraComponent)
public:
    static constexpr const char* MAIN_CAMERA_TAG = "MainCamera";

    ~CameraComponent() override;
    void Fields(FieldSet& f) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    static CameraComponent* Main();
    static const std::vector<CameraComponent*>& AllEnabled();
    // Pixels of the game surface; the render system keeps it current.
    static Vec2 ScreenSize();
    static void SetScreenSize(Vec2 size);

    // The camera as drawn now: transform pose, this lens, the current screen size.
    Camera GetCamera() const;

    float GetFieldOfView() const { return m_fieldOfView; }
    void SetFieldOfView(float degrees);
    float GetNearClip() const { return m_nearClip; }
    float GetFarClip() const { return m_farClip; }
    // Keeps 0 < near < far.
    void SetClipPlanes(float nearClip, float farClip);
    bool IsOrthographic() const { return m_orthographic; }
    void SetOrthographic(bool v) { m_orthographic = v; }
    float GetOrthographicSize() const { return m_orthographicSize; }
    void SetOrthographicSize(float halfHeight);
    // Part of the screen drawn into, 0..1.
    RectF GetViewport() const { return m_viewport; }
    void SetViewport(const RectF& rect);

    Vec3 WorldToScreenPoint(const Vec3& world) const { return GetCamera().WorldToScreenPoint(world); }
    Vec3 WorldToViewportPoint(const Vec3& world) const { return GetCamera().WorldToViewportPoint(world); }
    Vec3 ScreenToWorldPoint(const Vec3& screen) const { return GetCamera().ScreenToWorldPoint(screen); }
    Vec3 ViewportToWorldPoint(const Vec3& viewport) const {
        return GetCamera().ViewportToWorldPoint(viewport);
    }
    Vec3 ScreenToViewportPoint(const Vec3& screen) const { return GetCamera().ScreenToViewportPoint(screen); }
    Ray ScreenPointToRay(Vec2 screen) const { return GetCamera().ScreenPointToRay(screen); }
    Ray ViewportPointToRay(Vec2 viewport) const { return GetCamera().ViewportPointToRay(viewport); }

private:
    struct ViewportFields {
        RectF rect{0, 0, 1, 1};
        void Fields(FieldSet& f);
    };

    float m_fieldOfView = 60.0f;
    float m_nearClip = 0.3f;
    float m_farClip = 1000.0f;
    bool m_orthographic = false;
    float m_orthographicSize = 5.0f;
    RectF m_viewport{0, 0, 1, 1};
};

} // namespace engine
