/*
 * Simulates a rope as a chain of particles using position-based dynamics. Step splits the frame
 * time into substeps; each one predicts positions, repeatedly corrects them against the
 * constraints, and derives velocities from the distance actually moved. Inverse mass decides how
 * much of a correction a particle takes, with zero meaning immovable. Setters refuse non-finite
 * input and keep the old value, and m_restLength is kept equal to the sum of the segment rest
 * lengths.
 */
#include "engine/rope/Rope.h"

#include "engine/core/Log.h"

#include "engine/rope/RopePath.h"

#include <cmath>
#include <iostream>

namespace engine {

namespace {

constexpr int MAX_SUBSTEPS = 64;
constexpr int MAX_ITERATIONS = 64;
// Below this length a direction cannot be computed reliably, so solvers skip the pair instead of
// dividing by almost zero.
constexpr float MIN_SEPARATION = 1e-7f;
constexpr float THIRD = 1.0f / 3.0f;

void LogRefused(const char* what) {
    Log(std::string("rope: refused ") + what);
}

bool Finite(float v) {
    return std::isfinite(v);
}

// Replaces one bad setting by its default; true when it had to.
template <typename T, typename Valid> bool Repair(T& value, const T& fallback, Valid valid) {
    if (valid(value)) {
        return false;
    }
    value = fallback;
    return true;
}

} // namespace

Rope::Rope(const Vec3& start, const Vec3& end, const RopeSettings& settings) : m_settings(settings) {
    // Must run first: the array sizes and divisions below need at least two particles, and
    // SetRestLength needs m_maxLength.
    ApplySettingsLimits();
    Vec3 a = start;
    Vec3 b = end;
    if (!a.IsFinite() || !b.IsFinite()) {
        LogRefused("non-finite end points; laying the rope out from the origin");
        a = Vec3::Zero();
        b = Vec3::Right();
    }
    size_t n = static_cast<size_t>(m_settings.particleCount);
    m_positions.resize(n);
    for (size_t i = 0; i < n; ++i) {
        // Five particles sit at fractions 0, 0.25, 0.5, 0.75 and 1, so both end points are
        // included.
        m_positions[i] = Vec3::Lerp(a, b, static_cast<float>(i) / static_cast<float>(n - 1));
    }
    m_previous = m_positions;
    m_velocities.assign(n, Vec3::Zero());
    m_inverseMass.assign(n, 1.0f);
    m_effectiveInverseMass.assign(n, 1.0f);
    m_colors.assign(n, Color::White());
    // One multiplier per inner particle; a rope of two particles has none.
    m_bendLambda.assign(n - 2, 0.0f);
    // A rest length of zero or less asks for the distance between the end points.
    float length = m_settings.restLength > 0.0f ? m_settings.restLength : Vec3::Distance(a, b);
    // Starts from unit segments and their matching sum, because SetRestLength scales what is
    // there. Five particles and a length of 8 give a scale of 8 / 4, so each segment becomes 2.
    m_segmentRest.assign(n - 1, 1.0f);
    m_restLength = static_cast<float>(n - 1);
    SetRestLength(length);
    for (Attachment& slot : m_attachments) {
        slot.solved = slot.target = slot.stepStart = slot.current = a;
    }
}

// Replaces bad fields one by one and leaves the good ones alone. The range checks are phrased so
// that NaN fails them. An infinite maxLength passes and means no upper limit.
void Rope::ApplySettingsLimits() {
    RopeSettings d;
    RopeSettings& s = m_settings;
    bool repaired = false;
    auto positive = [](float v) { return Finite(v) && v > 0.0f; };
    auto nonNegative = [](float v) { return Finite(v) && v >= 0.0f; };
    repaired |= Repair(s.particleCount, d.particleCount, [](int v) { return v >= 2 && v <= MAX_PARTICLES; });
    repaired |= Repair(s.restLength, d.restLength, [](float v) { return Finite(v); });
    repaired |=
        Repair(s.maxLength, d.maxLength, [](float v) { return !std::isnan(v) && v >= MIN_REST_LENGTH; });
    repaired |= Repair(s.gravity, d.gravity, [](const Vec3& v) { return v.IsFinite(); });
    repaired |= Repair(s.iterations, d.iterations, [](int v) { return v >= 1 && v <= MAX_ITERATIONS; });
    repaired |= Repair(s.maxSubstepTime, d.maxSubstepTime, positive);
    repaired |= Repair(s.maxDeltaTime, d.maxDeltaTime, positive);
    repaired |= Repair(s.damping, d.damping, nonNegative);
    repaired |= Repair(s.maxSpeed, d.maxSpeed, positive);
    repaired |= Repair(s.bendingCompliance, d.bendingCompliance, nonNegative);
    repaired |= Repair(s.particleRadius, d.particleRadius, nonNegative);
    repaired |= Repair(s.groundHeight, d.groundHeight, [](float v) { return Finite(v); });
    repaired |= Repair(s.groundFriction, d.groundFriction, [](float v) { return v >= 0.0f && v <= 1.0f; });
    if (repaired) {
        LogRefused("bad settings; using defaults for them");
    }
    // This copy is the limit in force from here on; SetMaxLength changes it and not the settings.
    m_maxLength = s.maxLength;
}

// ---- Stepping -----------------------------------------------------------------------------------------

void Rope::Step(float deltaTime) {
    if (!Finite(deltaTime)) {
        LogRefused("a non-finite time step");
        return;
    }
    if (!m_solverEnabled || deltaTime <= 0.0f) {
        return;
    }
    // Time beyond maxDeltaTime is dropped, not caught up later. With limits of 0.5 and 0.125, a
    // step of 0.75 simulates 0.5 in four substeps of 0.125. At the MAX_SUBSTEPS cap, h may exceed
    // maxSubstepTime.
    float simulated = std::min(deltaTime, m_settings.maxDeltaTime);
    int substeps = static_cast<int>(std::ceil(simulated / m_settings.maxSubstepTime));
    substeps = std::clamp(substeps, 1, MAX_SUBSTEPS);
    float h = simulated / static_cast<float>(substeps);

    for (Attachment& slot : m_attachments) {
        slot.solved = slot.stepStart;
        slot.current = slot.stepStart;
    }
    // Computed once per step, so changes to masses or attachment modes reach the solver at the
    // next Step.
    for (int i = 0; i < ParticleCount(); ++i) {
        m_effectiveInverseMass[i] = EffectiveInverseMass(i);
    }
    m_stepStartPositions = m_positions;
    for (int k = 0; k < substeps; ++k) {
        // Progress ends at exactly 1: four substeps use 0.25, 0.5, 0.75 and 1, spreading an
        // attachment's motion over the whole step.
        Substep(h, static_cast<float>(k + 1) / static_cast<float>(substeps));
    }
    for (Attachment& slot : m_attachments) {
        // The next step glides on from here. A dynamic slot's solved point stays where the solver
        // pulled it until the next Step rewinds it.
        slot.stepStart = slot.target;
        if (slot.mode != RopeAttachmentMode::DYNAMIC) {
            slot.solved = slot.target;
        }
    }

    // Every input is checked, so this only guards against a solver fault: never hand out NaN.
    for (int i = 0; i < ParticleCount(); ++i) {
        // One bad particle restores the whole rope, since its neighbours were solved against it.
        // Zeroing the velocities keeps the fault from being integrated again.
        if (!m_positions[i].IsFinite() || !m_velocities[i].IsFinite()) {
            LogRefused("a step that went non-finite; restoring the rope");
            m_positions = m_stepStartPositions;
            m_velocities.assign(m_velocities.size(), Vec3::Zero());
            return;
        }
    }
}

// A statically attached end counts as immovable without touching its stored inverse mass, so its
// own weight applies again once the mode changes.
float Rope::EffectiveInverseMass(int index) const {
    if (index == 0 && m_attachments[0].mode == RopeAttachmentMode::STATIC) {
        return 0.0f;
    }
    if (index == ParticleCount() - 1 && m_attachments[1].mode == RopeAttachmentMode::STATIC) {
        return 0.0f;
    }
    return m_inverseMass[index];
}

// The order matters: constraints correct the positions Integrate predicted, and velocities come
// last so that they include every correction and the friction.
void Rope::Substep(float h, float progress) {
    for (Attachment& slot : m_attachments) {
        // If the solver left solved at 1.3 with current at 1, and the target path moves on to 2,
        // solved becomes 2.3.
        Vec3 next = Vec3::Lerp(slot.stepStart, slot.target, progress);
        // A dynamic target keeps the solver's pull and moves on with the caller's motion.
        slot.solved += next - slot.current;
        slot.current = next;
    }
    Integrate(h);
    // The multipliers accumulate over the iterations of one substep and must not carry over into
    // the next.
    std::fill(m_bendLambda.begin(), m_bendLambda.end(), 0.0f);
    for (int it = 0; it < m_settings.iterations; ++it) {
        SolveDynamicAttachments();
        if (m_settings.distanceConstraints) {
            SolveDistances(it % 2 == 0);
            SolveTethers();
        }
        if (m_settings.bendingConstraints) {
            SolveBending(h);
        }
        if (m_settings.collisionConstraints) {
            // Last in the iteration, so free particles that the other constraints pushed below the
            // floor are lifted again.
            SolveGround();
        }
    }
    // Closes the gap that the last iteration's other constraints may have opened between an end
    // particle and its dynamic target.
    SolveDynamicAttachments();
    if (m_settings.collisionConstraints) {
        ApplyGroundFriction();
    }
    UpdateVelocities(h);
}

void Rope::Integrate(float h) {
    // Damping of 2 over a substep of 0.25 keeps half the velocity. The clamp makes very strong
    // damping stop the particle instead of reversing it.
    float keep = std::max(0.0f, 1.0f - m_settings.damping * h);
    int last = ParticleCount() - 1;
    for (int i = 0; i <= last; ++i) {
        // Recorded for immovable particles too, because UpdateVelocities measures motion from
        // here.
        m_previous[i] = m_positions[i];
        if (m_effectiveInverseMass[i] > 0.0f) {
            // Velocity is updated before position, so the move already uses the new velocity; this
            // is more stable than the reverse order.
            m_velocities[i] = (m_velocities[i] + m_settings.gravity * h) * keep;
            m_positions[i] += m_velocities[i] * h;
        }
    }
    // Static ends were skipped by the loop and are placed on their interpolated attachment point,
    // before any constraint reads them.
    if (m_attachments[0].mode == RopeAttachmentMode::STATIC) {
        m_positions[0] = m_attachments[0].current;
    }
    if (m_attachments[1].mode == RopeAttachmentMode::STATIC) {
        m_positions[last] = m_attachments[1].current;
    }
}

void Rope::SolveDistances(bool forward) {
    int segments = ParticleCount() - 1;
    for (int s = 0; s < segments; ++s) {
        // Alternating the sweep spreads corrections from both ends equally.
        int i = forward ? s : segments - 1 - s;
        float wa = m_effectiveInverseMass[i];
        float wb = m_effectiveInverseMass[i + 1];
        float wsum = wa + wb;
        // Neither particle can move, and dividing by the sum would fail.
        if (wsum <= 0.0f) {
            continue;
        }
        Vec3 d = m_positions[i + 1] - m_positions[i];
        float len = d.Length();
        if (len < MIN_SEPARATION) {
            continue;
        }
        // With a rest length of 1, a current length of 1.5 and equal weights of 1, each particle
        // moves 0.25 towards the other. If one is immovable, the other moves the full 0.5. A
        // segment that is too short gives a negative factor and is pushed apart.
        Vec3 correction = d * ((len - m_segmentRest[i]) / (len * wsum));
        m_positions[i] += correction * wa;
        m_positions[i + 1] -= correction * wb;
    }
}

// Each inner particle is drawn towards the line of its neighbours: the constraint is the distance
// from the middle particle to the centroid of the three (zero when straight).
void Rope::SolveBending(float h) {
    // Dividing the compliance by the squared substep keeps the stiffness largely independent of
    // substep length. Zero compliance is fully rigid.
    float alpha = m_settings.bendingCompliance / (h * h);
    int n = ParticleCount();
    for (int i = 0; i + 2 < n; ++i) {
        float w0 = m_effectiveInverseMass[i];
        float w1 = m_effectiveInverseMass[i + 1];
        float w2 = m_effectiveInverseMass[i + 2];
        // Squared gradients: 2/3 for the middle particle, 1/3 for each neighbour.
        float wsum = (4.0f * w1 + w0 + w2) / 9.0f;
        if (wsum <= 0.0f) {
            continue;
        }
        Vec3 centroid = (m_positions[i] + m_positions[i + 1] + m_positions[i + 2]) * THIRD;
        Vec3 d = m_positions[i + 1] - centroid;
        float offset = d.Length();
        // Straight but with unequal segments, the middle particle sits off the centroid by this much.
        float straightOffset = std::fabs(m_segmentRest[i] - m_segmentRest[i + 1]) / 3.0f;
        // Segments of 1 and 2 laid straight at 0, 1 and 3 have their centroid at 4/3, so the
        // middle is off by 1/3 without any bend. A zero or negative remainder is left alone, so
        // this constraint does not add bend.
        float c = offset - straightOffset;
        if (offset < MIN_SEPARATION || c <= 0.0f) {
            continue;
        }
        // With zero compliance, equal segments, weights of 1 and an offset of 0.3, dLambda is -0.3
        // / (2/3) = -0.45 and step is -0.5 d. The middle particle moves by -d and each neighbour
        // by +0.5 d, which makes the three straight without shifting their centroid.
        float dLambda = (-c - alpha * m_bendLambda[i]) / (wsum + alpha);
        m_bendLambda[i] += dLambda;
        // Scaled once: divisions sit on the solver's critical path.
        Vec3 step = d * (dLambda * THIRD / offset);
        m_positions[i] -= step * w0;
        m_positions[i + 1] += step * (2.0f * w1);
        m_positions[i + 2] -= step * w2;
    }
}

// Long-range tethers from each pinned end: no particle may be farther from it than the rope
// between them allows. This keeps a long hanging rope from stretching with few iterations.
void Rope::SolveTethers() {
    int n = ParticleCount();
    int last = n - 1;
    // Tests the effective mass, so an end held by a static attachment and one given zero inverse
    // mass both act as anchors.
    bool startPinned = m_effectiveInverseMass[0] == 0.0f;
    bool endPinned = m_effectiveInverseMass[last] == 0.0f;
    // A rope pulled taut between two pins cannot satisfy both tethers; the segments alone decide.
    if (startPinned && endPinned && Vec3::Distance(m_positions[0], m_positions[last]) >= m_restLength) {
        return;
    }
    auto tether = [](Vec3& p, const Vec3& anchor, float reach) {
        Vec3 d = p - anchor;
        float sq = d.SqrLength();
        // Most particles are within reach; only those beyond it pay for the root.
        if (sq > reach * reach) {
            float len = std::sqrt(sq);
            // At a distance of 4 with a reach of 3, the particle moves a quarter of the way to the
            // anchor and lands at 3. The limit is one-sided: slack is left alone, and the anchor
            // takes no correction.
            p -= d * ((len - reach) / len);
        }
    };
    if (startPinned) {
        float reach = 0.0f;
        for (int i = 1; i < n; ++i) {
            // Reach grows with the rope between anchor and particle: with segments of 1, the third
            // particle from the pin may be at most 3 away.
            reach += m_segmentRest[i - 1];
            if (m_effectiveInverseMass[i] > 0.0f) {
                tether(m_positions[i], m_positions[0], reach);
            }
        }
        if (m_attachments[1].mode == RopeAttachmentMode::DYNAMIC) {
            // A dynamic target at the far end is held to the full rope length too, so it does not
            // drag its particle back out of reach.
            tether(m_attachments[1].solved, m_positions[0], m_restLength);
        }
    }
    if (endPinned) {
        float reach = 0.0f;
        // Walks inwards from the end so that reach adds up from this anchor.
        for (int i = last - 1; i >= 0; --i) {
            reach += m_segmentRest[i];
            if (m_effectiveInverseMass[i] > 0.0f) {
                tether(m_positions[i], m_positions[last], reach);
            }
        }
        if (m_attachments[0].mode == RopeAttachmentMode::DYNAMIC) {
            tether(m_attachments[0].solved, m_positions[last], m_restLength);
        }
    }
}

// Moves the end particle and the attached target together in proportion to their inverse masses,
// so they meet. With weights of 1 and 3 and a gap of 4, the particle moves 1 and the target 3. An
// immovable particle leaves the whole correction to the target.
void Rope::SolveDynamicAttachments() {
    for (int e = 0; e < 2; ++e) {
        Attachment& slot = m_attachments[e];
        if (slot.mode != RopeAttachmentMode::DYNAMIC) {
            continue;
        }
        int i = e == 0 ? 0 : ParticleCount() - 1;
        float wp = m_effectiveInverseMass[i];
        float wq = slot.targetInverseMass;
        float wsum = wp + wq;
        if (wsum <= 0.0f) {
            continue;
        }
        Vec3 d = slot.solved - m_positions[i];
        m_positions[i] += d * (wp / wsum);
        slot.solved -= d * (wq / wsum);
    }
}

void Rope::SolveGround() {
    // Positions are particle centres, so they rest one radius above the ground.
    float floor = m_settings.groundHeight + m_settings.particleRadius;
    for (int i = 0; i < ParticleCount(); ++i) {
        if (m_effectiveInverseMass[i] > 0.0f && m_positions[i].y < floor) {
            m_positions[i].y = floor;
        }
    }
}

void Rope::ApplyGroundFriction() {
    // The small margin still counts particles that rounding left just above the floor.
    float touching = m_settings.groundHeight + m_settings.particleRadius + 1e-4f;
    float friction = m_settings.groundFriction;
    for (int i = 0; i < ParticleCount(); ++i) {
        if (m_effectiveInverseMass[i] > 0.0f && m_positions[i].y <= touching) {
            Vec3& p = m_positions[i];
            const Vec3& q = m_previous[i];
            // Takes back part of the sideways move: at a friction of 0.25, a slide of 0.2 shrinks
            // to 0.15, and at 1 the particle stays put. Applying it once per substep keeps its
            // strength independent of the iteration count.
            p.x -= (p.x - q.x) * friction;
            p.z -= (p.z - q.z) * friction;
        }
    }
}

void Rope::UpdateVelocities(float h) {
    float maxSpeed = m_settings.maxSpeed;
    float invH = 1.0f / h;
    for (int i = 0; i < ParticleCount(); ++i) {
        // Uses the stored mass, not the effective one, so an end carried by a static attachment
        // still reports the velocity of its motion.
        if (m_inverseMass[i] == 0.0f) {
            m_velocities[i] = Vec3::Zero();
            continue;
        }
        Vec3 v = (m_positions[i] - m_previous[i]) * invH;
        float sq = v.SqrLength();
        // Limits the speed and keeps the direction; positions already reached in this substep are
        // not pulled back.
        m_velocities[i] = sq > maxSpeed * maxSpeed ? v * (maxSpeed / std::sqrt(sq)) : v;
    }
}

// ---- Particles ----------------------------------------------------------------------------------------

Vec3 Rope::ParticlePosition(int index) const {
    // Out-of-range reads return a default quietly, here and in the getters below; the setters log
    // and return false.
    return ValidIndex(index) ? m_positions[index] : Vec3{};
}
Vec3 Rope::ParticleVelocity(int index) const {
    return ValidIndex(index) ? m_velocities[index] : Vec3{};
}
float Rope::ParticleInverseMass(int index) const {
    return ValidIndex(index) ? m_inverseMass[index] : 0.0f;
}
Color Rope::ParticleColor(int index) const {
    return ValidIndex(index) ? m_colors[index] : Color{};
}

bool Rope::SetParticlePosition(int index, const Vec3& position) {
    if (!ValidIndex(index) || !position.IsFinite()) {
        LogRefused("a particle position");
        return false;
    }
    // The jump does not count as motion: the velocity is kept, and the next substep starts from
    // the new position.
    m_positions[index] = position;
    m_previous[index] = position;
    return true;
}

bool Rope::SetParticleVelocity(int index, const Vec3& velocity) {
    if (!ValidIndex(index) || !velocity.IsFinite()) {
        LogRefused("a particle velocity");
        return false;
    }
    m_velocities[index] = velocity;
    return true;
}

bool Rope::SetParticleInverseMass(int index, float inverseMass) {
    if (!ValidIndex(index) || !Finite(inverseMass) || inverseMass < 0.0f) {
        LogRefused("a particle inverse mass");
        return false;
    }
    m_inverseMass[index] = inverseMass;
    if (inverseMass == 0.0f) {
        // A fixed particle drops its speed, so it does not shoot off if it is given mass again
        // later.
        m_velocities[index] = Vec3::Zero();
    }
    return true;
}

bool Rope::SetParticleColor(int index, const Color& colour) {
    if (!ValidIndex(index)) {
        LogRefused("a particle colour");
        return false;
    }
    m_colors[index] = colour;
    return true;
}

void Rope::SetColor(const Color& colour) {
    m_colors.assign(m_colors.size(), colour);
}

// ---- Lengths ------------------------------------------------------------------------------------------

float Rope::SegmentRestLength(int segment) const {
    return segment >= 0 && segment + 1 < ParticleCount() ? m_segmentRest[segment] : 0.0f;
}

// Scales all segments by one factor, which preserves their proportions: segments of 1 and 3 set to
// a total of 8 become 2 and 6. A finite length outside the limits is clamped and still returns
// true.
bool Rope::SetRestLength(float length) {
    if (!Finite(length)) {
        LogRefused("a non-finite rest length");
        return false;
    }
    float wanted = std::clamp(length, MIN_REST_LENGTH, std::max(MIN_REST_LENGTH, m_maxLength));
    float scale = wanted / m_restLength;
    for (float& s : m_segmentRest) {
        s *= scale;
    }
    m_restLength = wanted;
    return true;
}

// Changes one segment and lets the total follow. Unlike SetRestLength it refuses an excess: with
// three segments of 2 and a maximum of 7, a segment may become 3 but not 3.5.
bool Rope::SetSegmentRestLength(int segment, float length) {
    if (segment < 0 || segment + 1 >= ParticleCount() || !Finite(length) || length <= 0.0f) {
        LogRefused("a segment rest length");
        return false;
    }
    float total = m_restLength - m_segmentRest[segment] + length;
    if (total > m_maxLength) {
        LogRefused("a segment rest length past the rope's max length");
        return false;
    }
    m_segmentRest[segment] = length;
    m_restLength = total;
    return true;
}

// Infinity is accepted and lifts the cap. A cap below the present rest length shortens every
// segment proportionally at once.
bool Rope::SetMaxLength(float length) {
    if (std::isnan(length) || length < MIN_REST_LENGTH) {
        LogRefused("a max length");
        return false;
    }
    m_maxLength = length;
    if (m_restLength > m_maxLength) {
        SetRestLength(m_maxLength);
    }
    return true;
}

float Rope::CurrentLength() const {
    // Measured along the particles as they are now, so it can differ from the rest length when the
    // rope is stretched or slack.
    return RopePath::Length(m_positions);
}

// ---- Solver switches and attachments ------------------------------------------------------------------

bool Rope::SetGravity(const Vec3& gravity) {
    if (!gravity.IsFinite()) {
        LogRefused("a non-finite gravity");
        return false;
    }
    m_settings.gravity = gravity;
    return true;
}

bool Rope::SetIterations(int iterations) {
    if (iterations < 1 || iterations > MAX_ITERATIONS) {
        LogRefused("an iteration count");
        return false;
    }
    m_settings.iterations = iterations;
    return true;
}

bool Rope::Attach(RopeEnd end, RopeAttachmentMode mode, const Vec3& target, float targetInverseMass) {
    if (!target.IsFinite() || !Finite(targetInverseMass) || targetInverseMass <= 0.0f) {
        LogRefused("an attachment");
        return false;
    }
    Attachment& slot = Slot(end);
    slot.mode = mode;
    slot.target = target;
    slot.targetInverseMass = targetInverseMass;
    // A static end glides from where its particle is; a dynamic target starts where the caller has it.
    slot.stepStart = mode == RopeAttachmentMode::STATIC ? m_positions[EndParticle(end)] : target;
    // Current and solved must restart with stepStart, or the next substep would apply a jump left
    // over from the previous attachment.
    slot.current = slot.solved = slot.stepStart;
    if (mode != RopeAttachmentMode::DYNAMIC) {
        // Readers of a non-dynamic slot see the requested target at once, although a static end
        // particle only gets there during the next Step.
        slot.solved = target;
    }
    return true;
}

bool Rope::SetAttachmentTarget(RopeEnd end, const Vec3& target) {
    if (!target.IsFinite()) {
        LogRefused("a non-finite attachment target");
        return false;
    }
    // Takes effect in the next Step, which interpolates from the previous target; of several calls
    // before it, the last one counts.
    Slot(end).target = target;
    return true;
}

std::vector<Vec3> Rope::SmoothedPath(int subdivisions) const {
    return RopePath::CatmullRom(m_positions, subdivisions);
}

Vec3 Rope::SamplePath(float fraction, int subdivisions) const {
    // Rebuilds the smoothed path on each call, so to take many samples fetch SmoothedPath once and
    // sample that.
    return RopePath::SampleAtFraction(SmoothedPath(subdivisions), fraction);
}

} // namespace engine
