/*
 * Signs itself up with the flock lead on its own object, then measures its velocity as the step
 * between two late updates divided by the frame time.
 */
#include "game/devtools/showcase/pieces/ShowcaseFlockLeader.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/util/flocking/FlockLead.h"

WC_REGISTER_COMPONENT(ShowcaseFlockLeader);

void ShowcaseFlockLeader::Awake() {
    if (auto* flock = GetComponent<TQCore::FlockLead>()) {
        flock->RegisterFlockable(this);
    }
}

void ShowcaseFlockLeader::Start() {
    // The first step is measured from the starting place, not from m_last's initial value.
    m_last = GetTransform()->GetPosition();
}

void ShowcaseFlockLeader::LateUpdate() {
    const engine::Vec3 now = GetTransform()->GetPosition();
    const float dt = engine::Time::DeltaTime();
    // A frame time of zero gives no velocity instead of a division by zero.
    m_velocity = dt > 0 ? (now - m_last) / dt : engine::Vec3{};
    m_last = now;
}
