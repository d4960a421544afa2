/*
 * SetVelocity only stores a target; Update blends the current velocity towards it, then moves and
 * turns the object by the result, leaving its height alone.
 */
#include "game/devtools/showcase/pieces/ShowcaseFlockMover.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/util/flocking/FlockAgent.h"

#include <algorithm>

WC_REGISTER_COMPONENT(ShowcaseFlockMover);

void ShowcaseFlockMover::Fields(engine::FieldSet& f) {
    f.Field("m_response", m_response);
}

void ShowcaseFlockMover::Awake() {
    if (auto* agent = GetComponent<TQCore::FlockAgent>()) {
        agent->RegisterFlockableAgent(this);
    }
}

void ShowcaseFlockMover::Update() {
    const float dt = engine::Time::DeltaTime();
    // With a response of 6 and a 0.02 s frame the blend is 0.12; the clamp stops a long frame from
    // overshooting the target.
    const float blend = std::clamp(m_response * dt, 0.0f, 1.0f);
    m_velocity = engine::Vec3::Lerp(m_velocity, m_target, blend);
    engine::Transform* t = GetTransform();
    t->SetPosition(t->GetPosition() + engine::Vec3{m_velocity.x, 0, m_velocity.z} * dt);
    // At a crawl the last facing is kept, since a tiny velocity gives no steady direction.
    if (m_velocity.Length() > 0.2f) {
        t->SetRotation(engine::Quat::LookRotation({m_velocity.x, 0, m_velocity.z}));
    }
}
