#pragma once
// A rope as a chain of particles, stepped with small-step position-based dynamics (XPBD).
// It knows no scene objects: an end attachment is a point the caller moves each step.
#include "engine/core/Math.h"

#include <limits>
#include <vector>

namespace engine {

enum class RopeEnd { START, END };

enum class RopeAttachmentMode {
    NONE,
    // The end particle sits on the target.
    STATIC,
    // The end particle and the target are joined both ways: the rope can pull the target, and the
    // caller reads back where the target was pulled to.
    DYNAMIC,
};

struct RopeSettings {
    int particleCount = 20;
    // Total rest length; 0 or less takes the distance between the ends given at creation.
    float restLength = 0.0f;
    float maxLength = std::numeric_limits<float>::infinity();
    Vec3 gravity{0.0f, -9.81f, 0.0f};
    // Constraint passes per substep; many short substeps converge better than many passes.
    int iterations = 1;
    // Substeps are at most this long; a step longer than maxDeltaTime is simulated as maxDeltaTime,
    // so a hitch makes the rope lag instead of exploding.
    float maxSubstepTime = 0.0025f;
    float maxDeltaTime = 0.1f;
    // Fraction of velocity lost per second.
    float damping = 1.0f;
    float maxSpeed = 100.0f;
    // Softness of the bending constraints (0 is stiff).
    float bendingCompliance = 1e-4f;
    float particleRadius = 0.05f;
    float groundHeight = 0.0f;
    // Share of sliding removed per substep while a particle touches the ground.
    float groundFriction = 0.3f;
    bool distanceConstraints = true;
    bool bendingConstraints = true;
    bool collisionConstraints = true;
};

class Rope {
public:
    static constexpr float MIN_REST_LENGTH = 0.01f;
    static constexpr int MAX_PARTICLES = 4096;

    // Particles are laid out evenly on the line from start to end. Bad settings are replaced by
    // their defaults with a log line.
    Rope(const Vec3& start, const Vec3& end, const RopeSettings& settings = {});

    void Step(float deltaTime);

    // Particles. Out-of-range indices read as zero and are refused by setters; non-finite values and
    // negative inverse masses are refused. A refused call returns false and changes nothing.
    int ParticleCount() const { return static_cast<int>(m_positions.size()); }
    const std::vector<Vec3>& Positions() const { return m_positions; }
    Vec3 ParticlePosition(int index) const;
    Vec3 ParticleVelocity(int index) const;
    float ParticleInverseMass(int index) const;
    Color ParticleColor(int index) const;
    // Moves the particle without giving it velocity.
    bool SetParticlePosition(int index, const Vec3& position);
    bool SetParticleVelocity(int index, const Vec3& velocity);
    // 0 pins the particle where it is.
    bool SetParticleInverseMass(int index, float inverseMass);
    bool SetParticleColor(int index, const Color& colour);
    void SetColor(const Color& colour);

    // Lengths. The rest length is kept within [MIN_REST_LENGTH, MaxLength()].
    float RestLength() const { return m_restLength; }
    float SegmentRestLength(int segment) const;
    // Scales every segment; the value is clamped into range.
    bool SetRestLength(float length);
    // Refused when the rope's total would pass the max length.
    bool SetSegmentRestLength(int segment, float length);
    float MaxLength() const { return m_maxLength; }
    // Shortens the rope when it is longer than the new limit.
    bool SetMaxLength(float length);
    // Sum of the distances between neighbouring particles.
    float CurrentLength() const;

    // Solver switches. A disabled solver leaves the rope exactly where it is.
    void SetSolverEnabled(bool enabled) { m_solverEnabled = enabled; }
    bool SolverEnabled() const { return m_solverEnabled; }
    bool SetGravity(const Vec3& gravity);
    Vec3 Gravity() const { return m_settings.gravity; }
    bool SetIterations(int iterations);
    void SetDistanceConstraintsEnabled(bool enabled) { m_settings.distanceConstraints = enabled; }
    void SetBendingConstraintsEnabled(bool enabled) { m_settings.bendingConstraints = enabled; }
    void SetCollisionConstraintsEnabled(bool enabled) { m_settings.collisionConstraints = enabled; }
    bool DistanceConstraintsEnabled() const { return m_settings.distanceConstraints; }
    bool BendingConstraintsEnabled() const { return m_settings.bendingConstraints; }
    bool CollisionConstraintsEnabled() const { return m_settings.collisionConstraints; }

    // End attachments. A new static attachment glides its particle onto the target over the next
    // step; the target given per step is reached at the end of that step. targetInverseMass is the
    // target's share of a dynamic joint (relative to the particle's).
    int EndParticle(RopeEnd end) const { return end == RopeEnd::START ? 0 : ParticleCount() - 1; }
    bool Attach(RopeEnd end, RopeAttachmentMode mode, const Vec3& target, float targetInverseMass = 1.0f);
    void Detach(RopeEnd end) { Attach(end, RopeAttachmentMode::NONE, {}); }
    bool SetAttachmentTarget(RopeEnd end, const Vec3& target);
    RopeAttachmentMode AttachmentMode(RopeEnd end) const { return Slot(end).mode; }
    // Where the attached point stands after the last step (a dynamic target may have been pulled).
    Vec3 AttachmentPosition(RopeEnd end) const { return Slot(end).solved; }
    // AttachmentPosition minus the requested target: how far the rope pulled the point.
    Vec3 AttachmentPull(RopeEnd end) const { return Slot(end).solved - Slot(end).target; }

    // The particles smoothed with Catmull-Rom for a line renderer; its ends are the rope's ends.
    std::vector<Vec3> SmoothedPath(int subdivisions = 4) const;
    // A point at `fraction` (0..1) of the smoothed path's length.
    Vec3 SamplePath(float fraction, int subdivisions = 4) const;

private:
    struct Attachment {
        RopeAttachmentMode mode = RopeAttachmentMode::NONE;
        Vec3 target;    // asked for this step
        Vec3 stepStart; // where the target stood when the step began
        Vec3 current;   // the target within the current substep
        Vec3 solved;    // the dynamic target after the solver
        float targetInverseMass = 1.0f;
    };

    const Attachment& Slot(RopeEnd end) const { return m_attachments[end == RopeEnd::START ? 0 : 1]; }
    Attachment& Slot(RopeEnd end) { return m_attachments[end == RopeEnd::START ? 0 : 1]; }
    bool ValidIndex(int index) const { return index >= 0 && index < ParticleCount(); }
    void ApplySettingsLimits();
    void Substep(float h, float progress);
    void Integrate(float h);
    void SolveDistances(bool forward);
    void SolveBending(float h);
    void SolveTethers();
    void SolveDynamicAttachments();
    void SolveGround();
    void ApplyGroundFriction();
    void UpdateVelocities(float h);
    float EffectiveInverseMass(int index) const;

    RopeSettings m_settings;
    bool m_solverEnabled = true;
    float m_restLength = 0.0f;
    float m_maxLength = std::numeric_limits<float>::infinity();
    std::vector<Vec3> m_positions;
    std::vector<Vec3> m_previous;
    std::vector<Vec3> m_velocities;
    std::vector<float> m_inverseMass;
    std::vector<float> m_effectiveInverseMass;
    std::vector<Color> m_colors;
    std::vector<float> m_segmentRest;
    std::vector<float> m_bendLambda;
    std::vector<Vec3> m_stepStartPositions;
    Attachment m_attachments[2];
};

} // namespace engine
