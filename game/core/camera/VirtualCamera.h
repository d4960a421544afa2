#pragma once
// One authored shot of the camera rig. Without a follow target the shot is this object's own pose;
// with one it sits at the target plus m_followOffset (world axes), turned as this object is or,
// with m_lookAtTarget, aimed at the target. The CameraBrain on the real camera films the enabled
// shot with the highest priority (the most recently enabled one on a tie).
//     {"type": "VirtualCamera", "m_priority": 10, "m_follow": "player", "m_followOffset": [0, 14, -9],
//      "m_followDamping": 0.25, "m_fieldOfView": 40}
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class Transform;
}

// Where a shot (or the brain, mid-blend) puts the camera.
struct CameraShotState {
    engine::Vec3 position;
    engine::Quat rotation;
    float fieldOfView = 60.0f;
    float nearClip = 0.3f;
    float farClip = 1000.0f;

    // Position and lens by t, rotation by spherical interpolation.
    static CameraShotState Lerp(const CameraShotState& a, const CameraShotState& b, float t);
};

class VirtualCamera final : public engine::Component {
    WC_TYPE_NAME(VirtualCamera)
public:
    ~VirtualCamera() override;
    void Fields(engine::FieldSet& f) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    int GetPriority() const { return m_priority; }
    void SetPriority(int priority) { m_priority = priority; }
    engine::Transform* GetFollowTarget() const { return m_follow.Get(); }
    void SetFollowTarget(engine::Transform* target);
    engine::Vec3 GetFollowOffset() const { return m_followOffset; }
    void SetFollowOffset(const engine::Vec3& offset) { m_followOffset = offset; }
    bool GetLookAtTarget() const { return m_lookAtTarget; }
    void SetLookAtTarget(bool v) { m_lookAtTarget = v; }
    // Seconds to close most of the gap to a moving target; 0 sticks to it.
    float GetFollowDamping() const { return m_followDamping; }
    void SetFollowDamping(float seconds);
    float GetFieldOfView() const { return m_fieldOfView; }
    void SetFieldOfView(float degrees);

    // Where the shot wants the camera right now, before damping.
    CameraShotState DesiredState() const;
    // The damped state, advanced by the brain once per frame.
    const CameraShotState& GetState() const { return m_state; }
    void UpdateState(float deltaTime);
    // The next update jumps to the desired state.
    void SnapToTarget() { m_hasState = false; }

    // Larger for shots enabled later; breaks priority ties.
    uint64_t ActivationOrder() const { return m_activation; }
    static const std::vector<VirtualCamera*>& AllEnabled();

private:
    int m_priority = 10;
    engine::Handle<engine::Transform> m_follow;
    engine::Vec3 m_followOffset{0, 10, -10};
    bool m_lookAtTarget = false;
    float m_followDamping = 0.0f;
    float m_fieldOfView = 60.0f;
    float m_nearClip = 0.3f;
    float m_farClip = 1000.0f;

    CameraShotState m_state;
    bool m_hasState = false;
    uint64_t m_activation = 0;
};
