#pragma once
// A rope in the scene: an engine::Rope stepped on every fixed step, its ends attached to transforms.
// The rope lives in world space; a static end sits on its transform, a dynamic end may pull its
// transform (the pull is written back after each step). An end whose transform is destroyed stays
// where it was last put.
#include "engine/core/Component.h"
#include "engine/rope/Rope.h"

#include <memory>
#include <vector>

namespace engine {

class RopeComponent final : public Component {
    WC_TYPE_NAME(RopeComponent)
public:
    RopeComponent();
    ~RopeComponent() override;

    // Made when the component wakes, from its authored settings and its ends' positions; null before.
    Rope* GetRope() const { return m_rope.get(); }

    float GetRestLength() const;
    // Clamped into [Rope::MIN_REST_LENGTH, max length].
    bool SetRestLength(float length);
    float GetMaxLength() const;
    bool SetMaxLength(float length);
    float GetCurrentLength() const;
    int GetParticleCount() const;
    Vec3 GetParticlePosition(int index) const;
    const std::vector<Vec3>& GetParticlePositions() const;
    // The particles smoothed for a line renderer, from the start end to the end end.
    std::vector<Vec3> GetPathPoints() const;
    // A point at `fraction` (0..1) of the smoothed path's length.
    Vec3 SamplePath(float fraction) const;

    // Attaches an end to a transform (null detaches it); targetInverseMass is the transform's share of
    // a dynamic joint.
    void Attach(RopeEnd end, RopeAttachmentMode mode, Transform* target, float targetInverseMass = 1.0f);
    // Keeps the end's mode and follows another transform.
    void SetAttachmentTarget(RopeEnd end, Transform* target);
    Transform* GetAttachmentTarget(RopeEnd end) const;
    RopeAttachmentMode GetAttachmentMode(RopeEnd end) const;

    // Off, the rope stays exactly where it is.
    void SetSolverEnabled(bool enabled);
    bool IsSolverEnabled() const;
    // The vertical part of the solver's gravity.
    void SetGravityY(float y);
    void SetCollisionEnabled(bool enabled);
    // The fixed-step updater: off, the rope is not stepped and its ends do not follow their targets.
    void SetUpdaterEnabled(bool enabled) { m_updater = enabled; }
    bool IsUpdaterEnabled() const { return m_updater; }

    void Fields(FieldSet& f) override;
    void Awake() override;
    void FixedUpdate() override;

private:
    struct End {
        Handle<Transform> target;
        RopeAttachmentMode mode = RopeAttachmentMode::NONE;
        float targetInverseMass = 1.0f;
    };
    End& EndOf(RopeEnd end) { return end == RopeEnd::START ? m_start : m_end; }
    const End& EndOf(RopeEnd end) const { return end == RopeEnd::START ? m_start : m_end; }
    void Follow(RopeEnd end);
    void ApplyPull(RopeEnd end);

    // Authored.
    int m_particleCount = 20;
    float m_restLength = 0; // 0: the distance between the ends when the rope is made
    float m_maxLength = 0;  // 0: no limit
    Vec3 m_gravity{0, -9.81f, 0};
    int m_iterations = 1;
    float m_damping = 1.0f;
    float m_particleRadius = 0.05f;
    float m_groundHeight = 0;
    bool m_collisions = true;
    bool m_bending = true;
    Color m_color = Color::White();
    bool m_updater = true;
    int m_pathSubdivisions = 4;
    Handle<Transform> m_startTarget;
    Handle<Transform> m_endTarget;
    RopeAttachmentMode m_startAttachment = RopeAttachmentMode::STATIC;
    RopeAttachmentMode m_endAttachment = RopeAttachmentMode::STATIC;

    End m_start;
    End m_end;
    std::unique_ptr<Rope> m_rope;
};

} // namespace engine
