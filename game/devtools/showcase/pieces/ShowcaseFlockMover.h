#pragma once
// Moves one flock agent of the flock page: the velocity the flock hands over is followed every frame
// on the ground, easing towards it, and the agent faces the way it goes.
//
// Authored: "m_response" (how quickly it takes up a new velocity, per second; 6).
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/util/flocking/IFlockableAgent.h"

class ShowcaseFlockMover : public engine::Component, public TQCore::IFlockableAgent {
    WC_TYPE_NAME(ShowcaseFlockMover)
public:
    void Fields(engine::FieldSet& f) override;
    void Awake() override;
    void Update() override;

    void SetVelocity(const engine::Vec3& velocity) override { m_target = velocity; }
    engine::Vec3 GetCurrentVelocity() const override { return m_velocity; }

private:
    float m_response = 6;
    engine::Vec3 m_target{};
    engine::Vec3 m_velocity{};
};
