#pragma once
// The flock page's leader: whatever moves its object (a pattern along the path), it tells the flock
// on its object where it is and how fast it went over the last frame.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/util/flocking/IFlockLead.h"

class ShowcaseFlockLeader : public engine::Component, public TQCore::IFlockLead {
    WC_TYPE_NAME(ShowcaseFlockLeader)
public:
    void Awake() override;
    void Start() override;
    void LateUpdate() override;

    engine::Vec3 GetVelocity() const override { return m_velocity; }
    engine::Transform* GetTransform() const override { return Component::GetTransform(); }

private:
    engine::Vec3 m_last{};
    engine::Vec3 m_velocity{};
};
