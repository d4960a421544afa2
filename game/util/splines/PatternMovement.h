#pragma once
// One authored movement of an object: a wait, a turn, a scale, a move, or a trip along a spline, each
// pass taking m_duration seconds with its progress shaped by m_curve. After the first pass it repeats
// m_loops more times (without end when negative), turning round at each repeat with ping-pong; when it
// stops it calls back with the time it ran past its end, so what follows can carry on seamlessly.
// Advanced once per frame in scaled time while playing.
//
// The value moves from m_initial to m_end (the other way when reversed): Euler angles in degrees for
// ROTATION, the local scale for SCALE, the local position for POSITION (divided by the parent's scale,
// axis by axis). SPLINE sets the local position to the spline's point at the curve's value, facing
// along it when m_orientateToSplineDirection.
//
// A movement that belongs to a Pattern (one on the same object) leaves playing, repeating and ping-pong
// to the pattern.
//
// Authored: "m_type" (0 delay, 1 rotation, 2 scale, 3 position, 4 spline), "m_initial", "m_end",
// "m_pingpong", "m_reversed", "m_duration", "m_loops", "m_curve" (time/value pairs), "m_initialTime",
// "m_timeOffset", "m_playAtStart", "m_spline", "m_rotationDirectionVector", "m_orientateToSplineDirection",
// "m_directionColour", "m_MovementTransform" (the object moved; this one when absent).
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/util/animation/AuthoredCurve.h"
#include "game/util/splines/DirectionVector.h"

#include <functional>

namespace TQCore {

class Spline;

class PatternMovement : public engine::Component {
    WC_TYPE_NAME(PatternMovement)
public:
    enum class TYPE { DELAY = 0, ROTATION = 1, SCALE = 2, POSITION = 3, SPLINE = 4 };
    using Callback = std::function<void(float overshoot)>;

    void Fields(engine::FieldSet& f) override;
    void Awake() override;
    void Start() override;
    void Update() override;

    void Play(Callback callback = {}, float timeOffset = 0, float speedMultiplier = 1);
    void PlayBackwards(Callback callback = {}, float timeOffset = 0, float speedMultiplier = 1);
    // Back to the start values; with reset the object returns to where the movement starts.
    void Stop(bool reset);
    void Pause() { m_active = false; }
    bool IsPlaying() const { return m_active; }

    void GrabRotationInitial();
    void GrabRotationEnd();
    void GrabScaleInitial();
    void GrabScaleEnd();
    void SetPositionInitial(const engine::Vec3& position) { m_initial = position; }
    void SetPositionEnd(const engine::Vec3& position) { m_end = position; }
    void ApplyOffset(const engine::Vec3& offset);
    void SetMovementTarget(engine::Transform* target) { m_MovementTransform = target; }
    void SetEditorValues(const engine::Color& colour) { m_directionColour = colour; }
    engine::Color GetSplineDirectionColour() const { return m_directionColour; }

    TYPE GetMovementType() const { return m_type; }
    float GetDuration() const { return m_duration; }
    void SetDuration(float seconds) { m_duration = seconds; }
    void SetType(TYPE type) { m_type = type; }
    void SetSpline(Spline* spline);
    void SetLoops(int loops) { m_loops = loops; }
    void SetPingPong(bool on) { m_pingpong = on; }
    void SetOrientate(bool on) { m_orientateToSplineDirection = on; }
    bool Orientate() const { return m_orientateToSplineDirection; }
    DirectionVector RotationDirectionVector() const { return m_rotationDirectionVector; }
    engine::Vec3 GetInitial() const { return m_initial; }
    engine::Vec3 GetEnd() const { return m_end; }

private:
    engine::Transform* Target() const;
    void Begin(Callback callback, float timeOffset, float speedMultiplier, bool reversed);
    // Puts the object where the movement is at this much progress through a pass.
    void Apply(float progress);
    void ApplySpline(float t);

    TYPE m_type = TYPE::DELAY;
    engine::Vec3 m_initial{0, 0, 0};
    engine::Vec3 m_end{1, 1, 1};
    bool m_pingpong = false;
    bool m_reversed = false;
    float m_duration = 0;
    int m_loops = 0;
    AuthoredCurve m_curve;
    float m_initialTime = 0;
    float m_timeOffset = 0;
    bool m_playAtStart = false;
    engine::Handle<Spline> m_spline;
    DirectionVector m_rotationDirectionVector = DirectionVector::UP;
    bool m_orientateToSplineDirection = false;
    engine::Color m_directionColour{0, 1, 0, 1};
    engine::Handle<engine::Transform> m_MovementTransform;

    float m_timer = 0;
    bool m_active = false;
    bool m_internalReversed = false;
    int m_currentLoops = 0;
    Callback m_callback;
    float m_speedMultiplier = 1;
};

} // namespace TQCore
