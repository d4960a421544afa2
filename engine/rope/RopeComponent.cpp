/*
 * Ties the scene to the particle rope: authored fields are copied into the rope's settings on
 * wake, and from then on the Rope object holds the simulated state. Each fixed step hands the end
 * targets to the rope, steps it, then writes dynamic ends back to their transforms. The End
 * records, not the authored attachment fields, say what is attached at run time. Until the rope
 * exists, getters return authored values or empty results.
 */
#include "engine/rope/RopeComponent.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

#include <algorithm>

namespace engine {

WC_REGISTER_COMPONENT(RopeComponent);

namespace {

// Compared as an integer so a stored value outside the enumerators, such as 3 or -1, becomes NONE.
// This relies on DYNAMIC staying the last enumerator.
RopeAttachmentMode ValidMode(RopeAttachmentMode m) {
    int v = static_cast<int>(m);
    return v >= 0 && v <= static_cast<int>(RopeAttachmentMode::DYNAMIC) ? m : RopeAttachmentMode::NONE;
}

// A static, because GetParticlePositions returns a reference and a temporary would dangle.
const std::vector<Vec3>& NoPositions() {
    static const std::vector<Vec3> none;
    return none;
}

} // namespace

RopeComponent::RopeComponent() = default;
RopeComponent::~RopeComponent() = default;

void RopeComponent::Fields(FieldSet& f) {
    f.Field("m_particleCount", m_particleCount);
    f.Field("m_restLength", m_restLength);
    f.Field("m_maxLength", m_maxLength);
    f.Field("m_gravity", m_gravity);
    f.Field("m_iterations", m_iterations);
    f.Field("m_damping", m_damping);
    f.Field("m_particleRadius", m_particleRadius);
    f.Field("m_groundHeight", m_groundHeight);
    f.Field("m_collisions", m_collisions);
    f.Field("m_bending", m_bending);
    f.Field("m_color", m_color);
    f.Field("m_updater", m_updater);
    f.Field("m_pathSubdivisions", m_pathSubdivisions);
    f.Field("m_startTarget", m_startTarget);
    f.Field("m_endTarget", m_endTarget);
    f.Field("m_startAttachment", m_startAttachment);
    f.Field("m_endAttachment", m_endAttachment);
}

void RopeComponent::Awake() {
    RopeSettings s;
    s.particleCount = m_particleCount;
    s.restLength = m_restLength;
    // Zero or less leaves the infinite default of RopeSettings in place, which is how "no limit"
    // is authored.
    if (m_maxLength > 0) {
        s.maxLength = m_maxLength;
    }
    s.gravity = m_gravity;
    s.iterations = m_iterations;
    s.damping = m_damping;
    s.particleRadius = m_particleRadius;
    s.groundHeight = m_groundHeight;
    s.collisionConstraints = m_collisions;
    s.bendingConstraints = m_bending;
    Transform* own = GetTransform();
    Vec3 start = m_startTarget ? m_startTarget->GetPosition() : own->GetPosition();
    // With no end target the rope is laid along this object's forward axis. The max keeps the two
    // ends apart: a rest length of 0 uses a factor of 1, while 3 uses 3.
    Vec3 end =
        m_endTarget ? m_endTarget->GetPosition() : start + own->Forward() * std::max(m_restLength, 1.0f);
    m_rope = std::make_unique<Rope>(start, end, s);
    m_rope->SetColor(m_color);
    // Has to come after the rope is made, since Attach otherwise only records the end. These calls
    // replace anything recorded before waking, and an end without a target is left free.
    Attach(RopeEnd::START, ValidMode(m_startAttachment), m_startTarget.Get());
    Attach(RopeEnd::END, ValidMode(m_endAttachment), m_endTarget.Get());
}

// Records the end first, then passes it to the rope if there is one. If the rope refuses, the
// record falls back to NONE and the end is detached, so both sides agree.
void RopeComponent::Attach(RopeEnd end, RopeAttachmentMode mode, Transform* target, float targetInverseMass) {
    End& e = EndOf(end);
    e.target = target;
    e.mode = target ? mode : RopeAttachmentMode::NONE;
    e.targetInverseMass = targetInverseMass;
    if (!m_rope) {
        return;
    }
    // The test order matters: a mode other than NONE implies a non-null target, so the target is
    // only dereferenced on the right-hand side.
    if (e.mode == RopeAttachmentMode::NONE ||
        !m_rope->Attach(end, e.mode, target->GetPosition(), targetInverseMass)) {
        e.mode = RopeAttachmentMode::NONE;
        m_rope->Detach(end);
    }
}

void RopeComponent::SetAttachmentTarget(RopeEnd end, Transform* target) {
    End& e = EndOf(end);
    if (!target) {
        Attach(end, RopeAttachmentMode::NONE, nullptr);
        return;
    }
    // Mode and inverse mass are kept, unlike in Attach. An end whose mode is NONE just remembers
    // the transform and stays free.
    e.target = target;
    if (m_rope && e.mode != RopeAttachmentMode::NONE) {
        m_rope->SetAttachmentTarget(end, target->GetPosition());
    }
}

Transform* RopeComponent::GetAttachmentTarget(RopeEnd end) const {
    return EndOf(end).target.Get();
}

RopeAttachmentMode RopeComponent::GetAttachmentMode(RopeEnd end) const {
    return EndOf(end).mode;
}

// Needs a rope, which FixedUpdate checks. When the target is gone nothing is sent, so the rope
// keeps the last one it was given.
void RopeComponent::Follow(RopeEnd end) {
    const End& e = EndOf(end);
    if (e.mode != RopeAttachmentMode::NONE && e.target) {
        m_rope->SetAttachmentTarget(end, e.target->GetPosition());
    }
}

void RopeComponent::ApplyPull(RopeEnd end) {
    const End& e = EndOf(end);
    if (e.mode != RopeAttachmentMode::DYNAMIC || !e.target) {
        return;
    }
    Vec3 pulled = m_rope->AttachmentPosition(end);
    // Avoids writing to the transform when the solver left the point where it already stands.
    if (pulled != e.target->GetPosition()) {
        e.target->SetPosition(pulled);
    }
}

void RopeComponent::FixedUpdate() {
    if (!m_updater || !m_rope) {
        return;
    }
    // Targets go in before the step because the rope reaches them at its end; pulls are read
    // afterwards because they are the step's result.
    Follow(RopeEnd::START);
    Follow(RopeEnd::END);
    m_rope->Step(Time::DeltaTime());
    ApplyPull(RopeEnd::START);
    ApplyPull(RopeEnd::END);
}

float RopeComponent::GetRestLength() const {
    return m_rope ? m_rope->RestLength() : m_restLength;
}

// Before waking the value is stored unchecked and reaches the rope through Awake; afterwards only
// the rope is changed, not the authored field.
bool RopeComponent::SetRestLength(float length) {
    if (!m_rope) {
        m_restLength = length;
        return true;
    }
    return m_rope->SetRestLength(length);
}

// Before waking, 0 means no limit; afterwards this is the rope's own limit, which defaults to
// infinity.
float RopeComponent::GetMaxLength() const {
    return m_rope ? m_rope->MaxLength() : m_maxLength;
}

bool RopeComponent::SetMaxLength(float length) {
    if (!m_rope) {
        m_maxLength = length;
        return true;
    }
    return m_rope->SetMaxLength(length);
}

float RopeComponent::GetCurrentLength() const {
    return m_rope ? m_rope->CurrentLength() : 0.0f;
}

int RopeComponent::GetParticleCount() const {
    return m_rope ? m_rope->ParticleCount() : 0;
}

Vec3 RopeComponent::GetParticlePosition(int index) const {
    return m_rope ? m_rope->ParticlePosition(index) : Vec3{};
}

const std::vector<Vec3>& RopeComponent::GetParticlePositions() const {
    return m_rope ? m_rope->Positions() : NoPositions();
}

std::vector<Vec3> RopeComponent::GetPathPoints() const {
    return m_rope ? m_rope->SmoothedPath(m_pathSubdivisions) : std::vector<Vec3>{};
}

Vec3 RopeComponent::SamplePath(float fraction) const {
    return m_rope ? m_rope->SamplePath(fraction, m_pathSubdivisions) : GetTransform()->GetPosition();
}

void RopeComponent::SetSolverEnabled(bool enabled) {
    if (m_rope) {
        m_rope->SetSolverEnabled(enabled);
    }
}

bool RopeComponent::IsSolverEnabled() const {
    return m_rope && m_rope->SolverEnabled();
}

// Only y is replaced. The other two parts are read back from the rope, so a sideways gravity set
// directly on it survives.
void RopeComponent::SetGravityY(float y) {
    m_gravity.y = y;
    if (m_rope) {
        Vec3 g = m_rope->Gravity();
        m_rope->SetGravity({g.x, y, g.z});
    }
}

void RopeComponent::SetCollisionEnabled(bool enabled) {
    // Stored as well, so that a call made before waking still reaches the settings in Awake.
    m_collisions = enabled;
    if (m_rope) {
        m_rope->SetCollisionConstraintsEnabled(enabled);
    }
}

} // namespace engine
