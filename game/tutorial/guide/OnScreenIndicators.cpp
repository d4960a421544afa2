/*
 * Keeps a list of tracked objects, each with an optional marker instance, and lays the markers out
 * once per frame. AddTarget picks a template from m_indicators, creates the marker hidden and
 * appends an entry; LateUpdate then passes each live entry to Place, which tests visibility, fires
 * the notifications, and hides, moves, turns or scales the marker. Entries are addressed by
 * object, by list position or by id, and only the id survives a removal earlier in the list.
 */
#include "game/tutorial/guide/OnScreenIndicators.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/components/CameraComponent.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

WC_REGISTER_COMPONENT(OnScreenIndicators);

using engine::Vec2;
using engine::Vec3;

namespace {
engine::Handle<OnScreenIndicators> s_instance;

// Reads from the same place SetMarkerPosition writes to, so a glide continues from the last
// placement for interface rectangles and plain transforms alike.
Vec2 MarkerPosition(engine::GameObject& marker) {
    if (auto* rect = marker.GetComponent<engine::ui::RectTransform>()) {
        return rect->GetAnchoredPosition();
    }
    const Vec3 p = marker.GetTransform()->GetLocalPosition();
    return {p.x, p.y};
}

void SetMarkerPosition(engine::GameObject& marker, Vec2 position) {
    if (auto* rect = marker.GetComponent<engine::ui::RectTransform>()) {
        rect->SetAnchoredPosition(position);
    } else {
        marker.GetTransform()->SetLocalPosition({position.x, position.y, 0});
    }
}

// Degrees from (0, 1) to v, counter-clockwise positive.
float SignedAngleFromUp(Vec2 v) {
    // Too short to have a direction. The negated test also catches NaN.
    if (!(v.x * v.x + v.y * v.y > 1e-12f)) {
        return 0;
    }
    // A marker to the right, (1, 0), gives atan2(-1, 0), or -90 degrees; one to the left gives
    // +90.
    return std::atan2(-v.x, v.y) * 57.29578f;
}
} // namespace

OnScreenIndicators* OnScreenIndicators::Instance() {
    return s_instance.Get();
}

void OnScreenIndicators::Fields(engine::FieldSet& f) {
    f.Field("m_indicatorModel", m_indicatorModel);
    f.Field("m_rotate", m_rotate);
    f.Field("m_clearOnScreenExit", m_clearOnScreenExit);
    f.Field("m_projectDirection", m_projectDirection);
    f.Field("m_scaleWithDistance", m_scaleWithDistance);
    f.Field("m_framerateIndependent", m_framerateIndependent);
    f.Field("m_edgeBuffer", m_edgeBuffer);
    f.Field("m_projectionStep", m_projectionStep);
    f.Field("m_maxScale", m_maxScale);
    f.Field("m_minScale", m_minScale);
}

void OnScreenIndicators::Awake() {
    s_instance = this;
    // Goes in front of templates registered before Awake, so index 0, AddTarget's default, is the
    // default template. Those earlier templates move up by one position.
    m_indicators.insert(m_indicators.begin(), m_indicatorModel);
    const Vec2 screen = engine::CameraComponent::ScreenSize();
    // The step is a fraction of the screen diagonal: at 1920 by 1080 that is about 2203 * 0.005 =
    // 11 units. It is measured once, so a later change of screen size does not alter it.
    m_moveSpeedScaled = MOVE_SPEED * std::sqrt(screen.x * screen.x + screen.y * screen.y);
}

void OnScreenIndicators::OnDestroy() {
    // A newer instance may have taken the slot; the old one must not clear it.
    if (s_instance.Get() == this) {
        s_instance = nullptr;
    }
}

void OnScreenIndicators::SetOptions(bool rotate, bool clearOnScreenExit, bool projectDirection,
                                    bool scaleWithDistance) {
    m_rotate = rotate;
    m_clearOnScreenExit = clearOnScreenExit;
    m_projectDirection = projectDirection;
    m_scaleWithDistance = scaleWithDistance;
}

int OnScreenIndicators::AddTarget(engine::GameObject* target, const engine::TemplateRef& indicatorTemplate,
                                  bool forceShowOnScreen, Callback enterScreenCallback,
                                  Callback exitScreenCallback) {
    // Templates are the same when their paths are, so repeated calls with one template do not grow
    // the list.
    auto it = std::find_if(m_indicators.begin(), m_indicators.end(),
                           [&](const engine::TemplateRef& t) { return t.path == indicatorTemplate.path; });
    if (it == m_indicators.end()) {
        RegisterIndicatorObject(indicatorTemplate);
        it = m_indicators.end() - 1;
    }
    return AddTarget(target, forceShowOnScreen, static_cast<int>(it - m_indicators.begin()),
                     std::move(enterScreenCallback), std::move(exitScreenCallback));
}

int OnScreenIndicators::AddTarget(engine::GameObject* target, bool forceShowOnScreen, int indicatorModelIndex,
                                  Callback enterScreenCallback, Callback exitScreenCallback) {
    // A negative index falls back to the default template as well.
    const bool known =
        indicatorModelIndex >= 0 && indicatorModelIndex < static_cast<int>(m_indicators.size());
    const engine::TemplateRef& model = known ? m_indicators[indicatorModelIndex] : m_indicatorModel;
    OnScreenIndicatorTargetData data;
    data.target = target;
    // With an empty path there is no marker, but the entry is still tracked and its notifications
    // still fire.
    data.indicator = model.path.empty() ? nullptr : engine::Instantiate(model, GetTransform(), true);
    if (engine::GameObject* marker = data.indicator.Get()) {
        if (auto* rect = marker->GetComponent<engine::ui::RectTransform>()) {
            // Anchored at the parent's centre, because Place computes positions as offsets from
            // that centre.
            rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        }
        // Placed on the next placement pass; until then out of sight.
        marker->SetActive(false);
    }
    data.uniqueId = m_nextId++;
    data.forceShowOnScreen = forceShowOnScreen;
    data.EnterScreenCallback = std::move(enterScreenCallback);
    data.ExitScreenCallback = std::move(exitScreenCallback);
    m_targetData.push_back(std::move(data));
    return m_targetData.back().uniqueId;
}

void OnScreenIndicators::RemoveTarget(engine::GameObject* target) {
    auto it =
        std::find_if(m_targetData.begin(), m_targetData.end(),
                     [target](const OnScreenIndicatorTargetData& d) { return d.target.Get() == target; });
    if (it == m_targetData.end()) {
        return;
    }
    // The entry holds the handle to its marker, so the marker is destroyed before the entry is
    // erased.
    if (engine::GameObject* marker = it->indicator.Get()) {
        engine::Destroy(marker);
    }
    // Later entries move down one position, so an index from GetIndicatorIndex must be fetched
    // again after a removal.
    m_targetData.erase(it);
}

void OnScreenIndicators::ClearAllTargets() {
    for (OnScreenIndicatorTargetData& data : m_targetData) {
        if (engine::GameObject* marker = data.indicator.Get()) {
            engine::Destroy(marker);
        }
    }
    m_targetData.clear();
}

void OnScreenIndicators::RegisterIndicatorObject(const engine::TemplateRef& indicator) {
    m_indicators.push_back(indicator);
}

// Takes a list position, not the id AddTarget returns; convert with GetIndicatorIndex first. The
// change shows at the next placement.
void OnScreenIndicators::ToggleIndicator(int indicatorIndex, bool isActive) {
    if (indicatorIndex >= 0 && indicatorIndex < static_cast<int>(m_targetData.size())) {
        m_targetData[indicatorIndex].active = isActive;
    }
}

int OnScreenIndicators::GetIndicatorIndex(int uniqueID) const {
    for (int i = 0; i < static_cast<int>(m_targetData.size()); ++i) {
        if (m_targetData[i].uniqueId == uniqueID) {
            return i;
        }
    }
    return -1;
}

void OnScreenIndicators::SetTargetCamera(engine::CameraComponent* camera) {
    m_targetCamera = camera;
}

engine::CameraComponent* OnScreenIndicators::Camera() const {
    engine::CameraComponent* camera = m_targetCamera.Get();
    // Chosen afresh on each call, so placement falls back to the main camera once the set one is
    // gone.
    return camera ? camera : engine::CameraComponent::Main();
}

bool OnScreenIndicators::InView(const Vec3& v) {
    // The borders count as in view: x = 1 is inside, x = 1.01 is outside.
    return v.x >= 0 && v.x <= 1 && v.y >= 0 && v.y <= 1;
}

// An exit counts only after an entry, so a target that starts off screen reports nothing until it
// has been seen. For in, out, in, out the callbacks are enter, exit, then none. They run inside
// LateUpdate's loop over m_targetData, so a callback must not add or remove targets, which would
// invalidate that loop.
void OnScreenIndicators::Notify(OnScreenIndicatorTargetData& data, bool entered) {
    if (entered) {
        if (!data.onScreenNotified) {
            data.onScreenNotified = true;
            if (data.EnterScreenCallback) {
                data.EnterScreenCallback();
            }
        }
    } else if (data.onScreenNotified && !data.outOfScreenNotified) {
        data.outOfScreenNotified = true;
        if (data.ExitScreenCallback) {
            data.ExitScreenCallback();
        }
    }
}

void OnScreenIndicators::LateUpdate() {
    engine::CameraComponent* camera = Camera();
    const Vec2 screen = engine::CameraComponent::ScreenSize();
    const engine::Transform* parent = GetTransform()->GetParent();
    const auto* parentRect =
        parent ? parent->GetGameObject()->GetComponent<engine::ui::RectTransform>() : nullptr;
    // Without a parent rectangle, positions are laid out in screen pixels.
    const Vec2 rect = parentRect ? parentRect->GetSize() : screen;
    // Place divides by the screen size, so a zero size must stop here.
    const bool placeable = camera && screen.x > 0 && screen.y > 0 && rect.x > 0 && rect.y > 0;
    for (OnScreenIndicatorTargetData& data : m_targetData) {
        engine::GameObject* marker = data.indicator.Get();
        // A lost target only hides its marker; the entry stays until it is removed. Notifications
        // pause too, as Place is skipped.
        if (!m_showing || !placeable || !data.target) {
            if (marker) {
                marker->SetActive(false);
            }
            continue;
        }
        Place(data, *camera, screen, rect, engine::Time::DeltaTime());
    }
}

Vec3 OnScreenIndicators::ProjectAlongForward(OnScreenIndicatorTargetData& data,
                                             const engine::CameraComponent& camera) const {
    // The found point is kept while the target stays off screen, sparing up to MAX_ITERATIONS
    // camera projections per frame. Place drops it when the target comes into view.
    if (data.projectionCalculated) {
        return data.projectedPosition;
    }
    const engine::Transform* target = data.target->GetTransform();
    const Vec3 step = target->Forward() * m_projectionStep;
    Vec3 p = target->GetPosition();
    // With a step of 1 the march looks at most 1000 units ahead of the target.
    for (int i = 0; i < MAX_ITERATIONS; ++i) {
        p = p + step;
        if (InView(camera.WorldToViewportPoint(p))) {
            data.projectedPosition = p;
            data.projectionCalculated = true;
            return p;
        }
    }
    // Never comes into view: the last point, and the march again next frame.
    return p;
}

// Visibility and notifications are settled before the marker is looked at, so entries without one
// still report. Then come the two reasons to hide, and last position, rotation and scale.
void OnScreenIndicators::Place(OnScreenIndicatorTargetData& data, const engine::CameraComponent& camera,
                               Vec2 screen, Vec2 rect, float deltaTime) {
    engine::GameObject* marker = data.indicator.Get();
    Vec3 p = data.target->GetTransform()->GetPosition();
    const bool onScreen = InView(camera.WorldToViewportPoint(p));
    if (onScreen) {
        // The target may leave at another place, so the next exit has to march again.
        data.projectionCalculated = false;
        data.wasOnScreen = true;
        Notify(data, true);
        data.onceOnScreen = true;
    } else {
        if (m_projectDirection) {
            p = ProjectAlongForward(data, camera);
        }
        Notify(data, false);
    }
    if (!marker) {
        return;
    }
    // With this option the marker leads to the target until it is first seen, stays over it while
    // in view, and is hidden whenever it is off screen after that, since onceOnScreen is never
    // lowered.
    if (m_clearOnScreenExit && !onScreen && data.onceOnScreen) {
        marker->SetActive(false);
        return;
    }
    if (onScreen && !m_clearOnScreenExit && !data.forceShowOnScreen) {
        marker->SetActive(false);
        return;
    }
    // Behind the camera too: its projected point is clamped like any other.
    const Vec3 s = camera.WorldToScreenPoint(p);
    // Offset from the screen centre as a fraction of the screen: the middle of the right edge
    // gives (0.5, 0).
    const Vec2 c{(s.x - screen.x / 2) / screen.x, (s.y - screen.y / 2) / screen.y};
    // Scales screen pixels to the parent rectangle, clamps inside the margin, then shifts to the
    // centre. With a screen 1920 wide, a rectangle 960 wide and a margin of 50, x = 2400 becomes
    // 1200, is clamped to 910 and ends as 430. The inner max keeps the upper bound from falling
    // below the lower one, which std::clamp requires, when the rectangle is narrower than two
    // margins.
    const Vec2 wanted{
        std::clamp(s.x * rect.x / screen.x, m_edgeBuffer, std::max(m_edgeBuffer, rect.x - m_edgeBuffer)) -
            rect.x / 2,
        std::clamp(s.y * rect.y / screen.y, m_edgeBuffer, std::max(m_edgeBuffer, rect.y - m_edgeBuffer)) -
            rect.y / 2};
    // Also true for a new entry, whose marker would otherwise glide in from wherever its template
    // put it.
    if (data.wasOnScreen) {
        SetMarkerPosition(*marker, wanted);
    } else {
        const Vec2 from = MarkerPosition(*marker);
        // The same number is a distance per second with m_framerateIndependent and per frame
        // without it, so switching the option changes the speed greatly.
        const float step = m_moveSpeedScaled * (m_framerateIndependent ? deltaTime : 1.0f);
        const Vec3 moved = Vec3::MoveTowards({from.x, from.y, 0}, {wanted.x, wanted.y, 0}, step);
        SetMarkerPosition(*marker, {moved.x, moved.y});
    }
    if (m_rotate) {
        const float a = SignedAngleFromUp(wanted);
        // The two minus signs cancel: the marker's own up direction is turned to face outward from
        // the centre.
        marker->GetTransform()->SetLocalRotation(engine::Quat::AngleAxis(-a, Vec3(0, 0, -1)));
    }
    if (m_scaleWithDistance) {
        const float distance = std::sqrt(c.x * c.x + c.y * c.y);
        // The scale shrinks with distance and stays between the limits. With limits 1 and 2,
        // distance 0.5 gives k = 1 and scale 2, 0.75 gives 1.5, and 1 gives k = 2 and scale 1.
        // m_minScale must not exceed m_maxScale.
        const float k =
            std::clamp((m_maxScale - m_minScale) * DOUBLE_SCREEN_SIZE * distance, m_minScale, m_maxScale);
        const float target = m_maxScale - k + m_minScale;
        const Vec3 scale{target, target, target};
        if (data.wasOnScreen) {
            marker->GetTransform()->SetLocalScale(scale);
        } else {
            // This step is per frame, whatever m_framerateIndependent says.
            marker->GetTransform()->SetLocalScale(
                Vec3::MoveTowards(marker->GetTransform()->GetLocalScale(), scale, SCALE_SPEED));
        }
    }
    // Applied last, so a marker switched off still follows its place and reappears there.
    marker->SetActive(data.active);
    // A marker kept visible over its target therefore glides to the edge when the target leaves.
    // One hidden on screen returned earlier with the flag still set, so it snaps there.
    data.wasOnScreen = false;
}
