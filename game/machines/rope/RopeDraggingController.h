#pragma once
// The rope of an extension: from its anchor (this object) to a free end the player carries and plugs
// into a socket. Inert until the extension appears, hanging under gravity while idle or carried, and
// frozen in place once plugged in.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class RopeComponent;
class Transform;
} // namespace engine

class RopeDraggingController : public engine::Component {
    WC_TYPE_NAME(RopeDraggingController)
public:
    static constexpr float GRAVITY = -20.0f;
    static constexpr float LOADED_ROPE_DISTANCE_OFFSET = 5.0f;
    // A restored socket closer than the offset would give a rope of no length.
    static constexpr float MIN_LOADED_ROPE_LENGTH = 1.0f;

    void Fields(engine::FieldSet& f) override;
    void Start() override;
    void FixedUpdate() override;

    void ToggleSolver(bool on);
    void ToggleGravity(bool on);
    void ToggleCollision(bool on);
    // Solver on; a rope restored from saved data also without gravity and collisions.
    void Initialise(bool loadedFromSaveData);
    void SetLoadedMaxLength(engine::Vec3 connectedPos);
    // Solver and its fixed-step updater off: the rope stays where it is.
    void Solidify();
    // Shows or hides the drawn rope and its end (a hidden extension shows no rope).
    void SetVisible(bool visible);
    // Pins the particle before the end at point and keeps it there.
    void SetExtendedAttachmentTransform(engine::Transform* point);

    engine::Transform* GetRopeEndTransform() const;
    engine::RopeComponent* GetRope() const;
    float GetMaxRopeLength() const { return m_maxRopeLength; }
    bool IsSolidified() const { return m_solidified; }

    // For ropes built in code.
    void SetRopeEndTransform(engine::Transform* end);
    void SetRope(engine::RopeComponent* rope);

private:
    void EnsureStarted();
    int ExtendedParticle() const;

    engine::Handle<engine::Transform> m_ropeEndTransform;
    engine::Handle<engine::RopeComponent> m_rope;
    engine::Handle<engine::Transform> m_extendedPoint;
    float m_maxRopeLength = 12.0f;
    bool m_started = false;
    bool m_solidified = false;
};
