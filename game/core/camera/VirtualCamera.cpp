/*
 * Keeps the list of enabled shots and works out where each wants the camera. OnEnable adds a shot
 * and stamps its activation order; disabling or destroying it takes it out. UpdateState gets the
 * wanted pose from DesiredState and jumps or eases to it, leaving the result in m_state for the
 * brain to read. The list and the activation counter are shared by all shots.
 */
#include "game/core/camera/VirtualCamera.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Transform.h"

using engine::Quat;
using engine::Vec3;

WC_REGISTER_COMPONENT(VirtualCamera);

namespace {
// The enabled shots, in the order they were enabled; the brain picks among them.
class ShotList {
public:
    void Add(VirtualCamera* shot) {
        if (std::find(m_shots.begin(), m_shots.end(), shot) == m_shots.end()) {
            m_shots.push_back(shot);
        }
    }
    // Removing an absent shot does nothing, which lets OnDisable, OnDestroy and the destructor
    // each call this.
    void Remove(VirtualCamera* shot) {
        m_shots.erase(std::remove(m_shots.begin(), m_shots.end(), shot), m_shots.end());
    }
    const std::vector<VirtualCamera*>& Items() const { return m_shots; }

private:
    // Not owned. No pointer here outlives its shot, because the destructor removes it at the
    // latest.
    std::vector<VirtualCamera*> m_shots;
};

ShotList& List() {
    // Built on first use, so it does not depend on the order in which globals are set up.
    static ShotList list;
    return list;
}
// Starts at 1, so an activation of 0 means the shot was never enabled.
uint64_t g_nextActivation = 1;
} // namespace

CameraShotState CameraShotState::Lerp(const CameraShotState& a, const CameraShotState& b, float t) {
    CameraShotState s;
    s.position = Vec3::Lerp(a.position, b.position, t);
    s.rotation = Quat::Slerp(a.rotation, b.rotation, t);
    s.fieldOfView = engine::Lerp(a.fieldOfView, b.fieldOfView, t);
    s.nearClip = engine::Lerp(a.nearClip, b.nearClip, t);
    s.farClip = engine::Lerp(a.farClip, b.farClip, t);
    return s;
}

VirtualCamera::~VirtualCamera() {
    List().Remove(this);
}

void VirtualCamera::Fields(engine::FieldSet& f) {
    f.Field("m_priority", m_priority);
    f.Field("m_follow", m_follow);
    f.Field("m_followOffset", m_followOffset);
    f.Field("m_lookAtTarget", m_lookAtTarget);
    f.Field("m_followDamping", m_followDamping);
    f.Field("m_fieldOfView", m_fieldOfView);
    f.Field("m_nearClip", m_nearClip);
    f.Field("m_farClip", m_farClip);
    // Values just read are passed through the setters, so authored data meets the same limits as
    // calls from code.
    SetFollowDamping(m_followDamping);
    SetFieldOfView(m_fieldOfView);
    m_nearClip = std::max(0.001f, std::isfinite(m_nearClip) ? m_nearClip : 0.3f);
    // Far is limited after near because its lower bound derives from it: near 10 with far 5 gives
    // far 10.1.
    m_farClip = std::max(m_nearClip * 1.01f, std::isfinite(m_farClip) ? m_farClip : 1000.0f);
}

void VirtualCamera::OnEnable() {
    List().Add(this);
    // Enabling a shot again gives it a new number, so it then wins ties against shots enabled
    // before.
    m_activation = g_nextActivation++;
    m_hasState = false;
}

void VirtualCamera::OnDisable() {
    List().Remove(this);
}

void VirtualCamera::OnDestroy() {
    List().Remove(this);
}

const std::vector<VirtualCamera*>& VirtualCamera::AllEnabled() {
    return List().Items();
}

void VirtualCamera::SetFollowTarget(engine::Transform* target) {
    m_follow = target;
}

void VirtualCamera::SetFollowDamping(float seconds) {
    m_followDamping = std::isfinite(seconds) ? std::max(0.0f, seconds) : 0.0f;
}

void VirtualCamera::SetFieldOfView(float degrees) {
    m_fieldOfView = std::isfinite(degrees) ? std::clamp(degrees, 1.0f, 179.0f) : 60.0f;
}

CameraShotState VirtualCamera::DesiredState() const {
    CameraShotState s;
    const engine::Transform* own = GetTransform();
    s.rotation = own->GetRotation();
    s.position = own->GetPosition();
    if (const engine::Transform* target = m_follow.Get()) {
        Vec3 aim = target->GetPosition();
        s.position = aim + m_followOffset;
        // With a zero offset the camera sits on the target and there is no direction to aim in, so
        // the object's own rotation stays.
        if (m_lookAtTarget && (aim - s.position).SqrLength() > engine::EPSILON) {
            s.rotation = Quat::LookRotation(aim - s.position);
        }
    }
    s.fieldOfView = m_fieldOfView;
    s.nearClip = m_nearClip;
    s.farClip = m_farClip;
    return s;
}

void VirtualCamera::UpdateState(float deltaTime) {
    CameraShotState desired = DesiredState();
    // Easing needs an earlier state, a positive damping and a target; lacking one of them, the
    // shot takes the desired state at once.
    if (!m_hasState || m_followDamping <= 0.0f || !m_follow) {
        m_state = desired;
        m_hasState = true;
        return;
    }
    // Frame-rate independent exponential approach.
    float k = 1.0f - std::exp(-std::max(0.0f, deltaTime) / m_followDamping);
    // With damping 0.25, a step of 0.25 s gives k = 0.63, and two steps of 0.125 s close the same
    // share of a fixed gap. A zero step changes nothing. The lens eases along with the pose.
    m_state = CameraShotState::Lerp(m_state, desired, k);
}
