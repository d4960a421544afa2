/*
 * Configures a rope once, from Start or Initialise, whichever runs first, and leaves its solver
 * off until Initialise or ToggleSolver switches it on. The other methods look the rope up through
 * its handle on each call and do nothing when it is gone. A particle pinned by
 * SetExtendedAttachmentTransform is moved by FixedUpdate while the solver runs, so Solidify also
 * ends that following.
 */
#include "game/machines/rope/RopeDraggingController.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/components/LineRendererComponent.h"
#include "engine/rope/RopeComponent.h"

#include <algorithm>

WC_REGISTER_COMPONENT(RopeDraggingController);

void RopeDraggingController::Fields(engine::FieldSet& f) {
    f.Field("m_ropeEndTransform", m_ropeEndTransform);
    f.Field("m_rope", m_rope);
    f.Field("m_maxRopeLength", m_maxRopeLength);
}

void RopeDraggingController::Start() {
    EnsureStarted();
}

// The flag is set before the rope is looked up, so setup is tried a single time. SetRope and
// SetRopeEndTransform therefore have to come before the first Start or Initialise for the rest
// length and the end attachment to be applied to what they pass in.
void RopeDraggingController::EnsureStarted() {
    if (m_started) {
        return;
    }
    m_started = true;
    if (!m_rope) {
        m_rope = GetGameObject()->GetComponentInChildren<engine::RopeComponent>(true);
    }
    engine::RopeComponent* rope = m_rope.Get();
    if (!rope || !rope->GetRope()) {
        return;
    }
    rope->SetRestLength(m_maxRopeLength);
    if (engine::Transform* end = m_ropeEndTransform.Get()) {
        // The end is moved onto the last particle before it is attached, so the attachment starts
        // where the rope already ends.
        end->SetPosition(rope->GetParticlePosition(rope->GetParticleCount() - 1));
        rope->Attach(engine::RopeEnd::END, engine::RopeAttachmentMode::STATIC, end);
    }
    rope->SetSolverEnabled(false);
}

void RopeDraggingController::ToggleSolver(bool on) {
    if (engine::RopeComponent* rope = m_rope.Get()) {
        rope->SetSolverEnabled(on);
    }
}

void RopeDraggingController::ToggleGravity(bool on) {
    if (engine::RopeComponent* rope = m_rope.Get()) {
        rope->SetGravityY(on ? GRAVITY : 0.0f);
    }
}

void RopeDraggingController::ToggleCollision(bool on) {
    if (engine::RopeComponent* rope = m_rope.Get()) {
        rope->SetCollisionEnabled(on);
    }
}

void RopeDraggingController::Initialise(bool loadedFromSaveData) {
    // Setup ends by switching the solver off, so it has to run before the solver is switched on
    // here. A Start that comes later returns at the flag and leaves the solver running.
    EnsureStarted();
    ToggleSolver(true);
    // With false, gravity and collisions keep whatever setting the rope already has.
    if (loadedFromSaveData) {
        ToggleGravity(false);
        ToggleCollision(false);
    }
}

void RopeDraggingController::SetLoadedMaxLength(engine::Vec3 connectedPos) {
    engine::RopeComponent* rope = m_rope.Get();
    if (!rope) {
        return;
    }
    const float distance = engine::Vec3::Distance(connectedPos, GetTransform()->GetPosition());
    // A socket 12 units away gives a rest length of 7; one 5.5 units away would give 0.5 and is
    // raised to 1.
    rope->SetRestLength(std::max(MIN_LOADED_ROPE_LENGTH, distance - LOADED_ROPE_DISTANCE_OFFSET));
}

void RopeDraggingController::SetVisible(bool visible) {
    if (engine::RopeComponent* rope = m_rope.Get()) {
        if (auto* line = rope->GetGameObject()->GetComponent<engine::LineRendererComponent>()) {
            line->SetEnabled(visible);
        }
    }
    if (engine::Transform* end = m_ropeEndTransform.Get()) {
        end->GetGameObject()->SetActive(visible);
    }
}

void RopeDraggingController::Solidify() {
    m_solidified = true;
    if (engine::RopeComponent* rope = m_rope.Get()) {
        rope->SetSolverEnabled(false);
        rope->SetUpdaterEnabled(false);
    }
}

// With 10 particles this is index 8, with 2 it is index 1, the end itself. No rope, or a rope
// without particles, gives -1.
int RopeDraggingController::ExtendedParticle() const {
    const engine::RopeComponent* rope = m_rope.Get();
    if (!rope) {
        return -1;
    }
    const int count = rope->GetParticleCount();
    return count >= 3 ? count - 2 : count - 1;
}

void RopeDraggingController::SetExtendedAttachmentTransform(engine::Transform* point) {
    engine::RopeComponent* rope = m_rope.Get();
    const int particle = ExtendedParticle();
    if (!rope || !rope->GetRope() || particle < 0 || !point) {
        return;
    }
    engine::Rope* body = rope->GetRope();
    // An inverse mass of zero stands for infinite mass, so the solver does not move the particle
    // by itself; FixedUpdate has to write its position whenever the point moves.
    body->SetParticleVelocity(particle, engine::Vec3::Zero());
    body->SetParticlePosition(particle, point->GetPosition());
    body->SetParticleInverseMass(particle, 0.0f);
    m_extendedPoint = point;
}

void RopeDraggingController::FixedUpdate() {
    // The pinned particle follows its point while the rope still moves.
    engine::RopeComponent* rope = m_rope.Get();
    const engine::Transform* point = m_extendedPoint.Get();
    if (!rope || !rope->GetRope() || !point || !rope->IsSolverEnabled()) {
        return;
    }
    rope->GetRope()->SetParticlePosition(ExtendedParticle(), point->GetPosition());
}

engine::Transform* RopeDraggingController::GetRopeEndTransform() const {
    return m_ropeEndTransform.Get();
}

engine::RopeComponent* RopeDraggingController::GetRope() const {
    return m_rope.Get();
}

void RopeDraggingController::SetRopeEndTransform(engine::Transform* end) {
    m_ropeEndTransform = end;
}

void RopeDraggingController::SetRope(engine::RopeComponent* rope) {
    m_rope = rope;
}
