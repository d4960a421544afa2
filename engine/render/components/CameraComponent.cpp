/*
 * Holds the enabled cameras in one shared list and the game surface's size in one shared value,
 * and builds a Camera from a component's lens, its transform and that size when asked. The enable
 * and disable callbacks keep the list current, and Main picks from it. The setters bound what code
 * passes in, and Fields runs the loaded values through the same setters.
 */
#include "engine/render/components/CameraComponent.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/detail/EnabledList.h"

namespace engine {

WC_REGISTER_COMPONENT(CameraComponent);

namespace {
constexpr float MIN_FOV = 1.0f, MAX_FOV = 179.0f;
constexpr float MIN_NEAR = 0.001f;

// Built on first use, so it does not depend on the order in which static objects of other files
// start up. The pointers are borrowed, hence the removal in the destructor.
EnabledList<CameraComponent>& List() {
    static EnabledList<CameraComponent> list;
    return list;
}
Vec2& Screen() {
    static Vec2 size{540, 960};
    return size;
}
} // namespace

void CameraComponent::ViewportFields::Fields(FieldSet& f) {
    f.Field("x", rect.x);
    f.Field("y", rect.y);
    f.Field("w", rect.w);
    f.Field("h", rect.h);
}

CameraComponent::~CameraComponent() {
    List().Remove(this);
}

void CameraComponent::Fields(FieldSet& f) {
    f.Field("m_fieldOfView", m_fieldOfView);
    f.Field("m_nearClip", m_nearClip);
    f.Field("m_farClip", m_farClip);
    f.Field("m_orthographic", m_orthographic);
    f.Field("m_orthographicSize", m_orthographicSize);
    // The rectangle is read into a copy, so an unclipped one never sits in m_viewport; SetViewport
    // stores the checked result.
    ViewportFields vp{m_viewport};
    f.Struct("m_viewport", vp);
    SetFieldOfView(m_fieldOfView);
    SetClipPlanes(m_nearClip, m_farClip);
    SetOrthographicSize(m_orthographicSize);
    SetViewport(vp.rect);
}

void CameraComponent::OnEnable() {
    List().Add(this);
}

void CameraComponent::OnDisable() {
    List().Remove(this);
}

void CameraComponent::OnDestroy() {
    List().Remove(this);
}

// Tags are compared on each call, so a retagged camera counts at once. Callers must expect null
// when no camera is enabled.
CameraComponent* CameraComponent::Main() {
    const auto& l = List().Items();
    for (CameraComponent* c : l) {
        if (c->GetGameObject()->CompareTag(MAIN_CAMERA_TAG)) {
            return c;
        }
    }
    return l.empty() ? nullptr : l.front();
}

const std::vector<CameraComponent*>& CameraComponent::AllEnabled() {
    return List().Items();
}

Vec2 CameraComponent::ScreenSize() {
    return Screen();
}

void CameraComponent::SetScreenSize(Vec2 size) {
    // An unusable size, such as 0 x 0, leaves the last good one in place.
    if (size.x >= 1 && size.y >= 1 && std::isfinite(size.x) && std::isfinite(size.y)) {
        Screen() = size;
    }
}

void CameraComponent::SetFieldOfView(float degrees) {
    // The finite check comes first because clamp would let NaN through. 200 becomes 179, and NaN
    // becomes 60.
    m_fieldOfView = std::isfinite(degrees) ? std::clamp(degrees, MIN_FOV, MAX_FOV) : 60.0f;
}

void CameraComponent::SetClipPlanes(float nearClip, float farClip) {
    if (!std::isfinite(nearClip) || !std::isfinite(farClip)) {
        Log("camera clip planes must be finite; the old ones are kept");
        return;
    }
    m_nearClip = std::max(MIN_NEAR, nearClip);
    // Far is pushed beyond near: near 0.3 with far 0.1 gives far 0.3013. The factor matters for a
    // large near, where adding 0.001 alone would be lost to float rounding.
    m_farClip = std::max(m_nearClip * 1.001f + MIN_NEAR, farClip);
}

void CameraComponent::SetOrthographicSize(float halfHeight) {
    if (std::isfinite(halfHeight) && halfHeight > 0) {
        m_orthographicSize = halfHeight;
    }
}

void CameraComponent::SetViewport(const RectF& rect) {
    // Only the part on the screen is kept: x 0.5 with w 1 ends as w 0.5.
    RectF r = rect.Intersect({0, 0, 1, 1});
    if (r.w <= 0 || r.h <= 0) {
        Log("camera viewport has no area; the whole screen is used");
        r = {0, 0, 1, 1};
    }
    m_viewport = r;
}

// The result is a snapshot; later changes to the transform, lens or screen size need a new call.
Camera CameraComponent::GetCamera() const {
    Camera c;
    const Transform* t = GetTransform();
    c.position = t->GetPosition();
    c.rotation = t->GetRotation();
    c.fieldOfView = m_fieldOfView;
    c.nearClip = m_nearClip;
    c.farClip = m_farClip;
    c.orthographic = m_orthographic;
    c.orthographicSize = m_orthographicSize;
    c.viewport = m_viewport;
    c.screenSize = Screen();
    return c;
}

} // namespace engine
