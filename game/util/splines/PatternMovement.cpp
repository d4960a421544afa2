/*
 * Drives a transform's position, rotation or scale between two values, or its position along a
 * spline, or just lets time pass. Play and PlayBackwards set up the run through Begin; Update then
 * advances the timer, has Apply write the pose, and at the end of a pass either loops or hands the
 * overshoot to the callback. A Pattern on the same object uses that callback to start the next
 * movement.
 */
#include "game/util/splines/PatternMovement.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/util/splines/Pattern.h"
#include "game/util/splines/Spline.h"

#include <algorithm>

namespace TQCore {

WC_REGISTER_COMPONENT(PatternMovement);

using engine::Vec3;

void PatternMovement::Fields(engine::FieldSet& f) {
    f.Field("m_type", m_type);
    f.Field("m_initial", m_initial);
    f.Field("m_end", m_end);
    f.Field("m_pingpong", m_pingpong);
    f.Field("m_reversed", m_reversed);
    f.Field("m_duration", m_duration);
    f.Field("m_loops", m_loops);
    // The curve is exposed as a flat list, filled from m_curve beforehand and written back
    // afterwards so that changes made by the field set reach it.
    std::vector<float> curve = m_curve.Pairs();
    f.Field("m_curve", curve);
    m_curve.SetPairs(curve);
    f.Field("m_initialTime", m_initialTime);
    f.Field("m_timeOffset", m_timeOffset);
    f.Field("m_playAtStart", m_playAtStart);
    f.Field("m_spline", m_spline);
    f.Field("m_rotationDirectionVector", m_rotationDirectionVector);
    f.Field("m_orientateToSplineDirection", m_orientateToSplineDirection);
    f.Field("m_directionColour", m_directionColour);
    f.Field("m_MovementTransform", m_MovementTransform);
}

void PatternMovement::Awake() {
    // Under a Pattern the sequence decides when to play and repeat. Loops left in place would hold
    // back the end callback, and a negative count would never let it come.
    if (GetComponent<Pattern>()) {
        m_playAtStart = false;
        m_loops = 0;
        m_timeOffset = 0;
        m_pingpong = false;
    }
}

void PatternMovement::Start() {
    if (m_playAtStart) {
        Play({}, m_timeOffset, 1);
    }
}

engine::Transform* PatternMovement::Target() const {
    engine::Transform* target = m_MovementTransform.Get();
    return target ? target : GetTransform();
}

// Starting again replaces a run in progress, whose callback is then never called. m_currentLoops
// counts the extra passes: 2 plays three in all, 0 plays one, and a negative count repeats without
// end.
void PatternMovement::Begin(Callback callback, float timeOffset, float speedMultiplier, bool reversed) {
    m_active = true;
    m_internalReversed = reversed;
    m_currentLoops = m_loops;
    m_timer = m_initialTime + timeOffset;
    m_callback = std::move(callback);
    m_speedMultiplier = speedMultiplier;
}

void PatternMovement::Play(Callback callback, float timeOffset, float speedMultiplier) {
    Begin(std::move(callback), timeOffset, speedMultiplier, m_reversed);
}

// Backwards is relative to the authored direction, so a movement with m_reversed set runs from
// m_initial to m_end here.
void PatternMovement::PlayBackwards(Callback callback, float timeOffset, float speedMultiplier) {
    Begin(std::move(callback), timeOffset, speedMultiplier, !m_reversed);
}

void PatternMovement::Update() {
    if (!m_active) {
        return;
    }
    const float end = m_duration + m_initialTime;
    if (m_timer < end) {
        m_timer += engine::Time::DeltaTime() * m_speedMultiplier;
        // A pass that starts part-way (m_initialTime) wraps round to its beginning.
        float progress = m_timer;
        // With duration 2 and initial time 0.5 the timer runs from 0.5 to 2.5; at 2.1 the progress
        // is 0.1, and the pass ends where it began.
        if (progress > m_duration && m_initialTime > 0) {
            progress -= m_duration;
        }
        Apply(progress);
    } else {
        // A pass with no time to run (no length, or started past its end) still ends where it ends.
        Apply(m_duration);
    }
    if (m_timer < end) {
        return;
    }
    const float overshoot = m_timer - end;
    if (m_currentLoops != 0) {
        if (m_currentLoops > 0) {
            --m_currentLoops;
        }
        // Carrying the overshoot over keeps the loops in time; resetting to m_initialTime alone
        // would lose part of a frame on each pass.
        m_timer = m_initialTime + overshoot;
        if (m_pingpong) {
            m_internalReversed = !m_internalReversed;
        }
        return;
    }
    // Cleared before the callback, or a Play made inside it would be switched off again. Moving
    // the callback into a local likewise lets that Play assign m_callback without replacing the
    // function being run.
    m_active = false;
    // The callback may start this movement again; it runs last.
    if (Callback callback = std::move(m_callback)) {
        m_callback = nullptr;
        callback(overshoot);
    }
}

void PatternMovement::Apply(float progress) {
    if (m_type == TYPE::DELAY) {
        return;
    }
    // A movement of no length is always at its end.
    const float ratio = m_duration > 0 ? std::min(progress / m_duration, 1.0f) : 1.0f;
    if (m_type == TYPE::SPLINE) {
        // Reversed, a spline retraces its timing, reading the curve from its end, while the other
        // types swap their two values and read the curve forwards. An ease at the curve's start
        // thus comes last on a reversed spline but first on the others.
        ApplySpline(m_internalReversed ? m_curve.Evaluate(1.0f - ratio) : m_curve.Evaluate(ratio));
        return;
    }
    const float blend = m_curve.Evaluate(ratio);
    const Vec3 value =
        m_internalReversed ? Vec3::Lerp(m_end, m_initial, blend) : Vec3::Lerp(m_initial, m_end, blend);
    engine::Transform* target = Target();
    switch (m_type) {
    case TYPE::ROTATION:
        target->SetLocalEulerAngles(value);
        break;
    case TYPE::SCALE:
        target->SetLocalScale(value);
        break;
    case TYPE::POSITION: {
        Vec3 local = value;
        if (const engine::Transform* parent = target->GetParent()) {
            const Vec3 scale = parent->GetLossyScale();
            // Dividing by the parent's scale keeps the distance independent of it: x = 6 under a
            // scale of 2 becomes local 3. An axis scaled to zero keeps its value, which avoids a
            // division by zero.
            local = {scale.x != 0 ? local.x / scale.x : local.x, scale.y != 0 ? local.y / scale.y : local.y,
                     scale.z != 0 ? local.z / scale.z : local.z};
        }
        target->SetLocalPosition(local);
        break;
    }
    default:
        break;
    }
}

void PatternMovement::ApplySpline(float t) {
    const Spline* spline = m_spline.Get();
    if (!spline) {
        return;
    }
    engine::Transform* target = Target();
    const Vec3 at = spline->GetPoint(t);
    target->SetLocalPosition(at);
    if (m_orientateToSplineDirection) {
        // Standing still along a cusp keeps the last facing.
        const Vec3 along = spline->GetVelocity(t).Normalized();
        if (along.Length() > engine::EPSILON) {
            // No axes are passed, so the up vector is one of the world's directions. The facing
            // comes from the spline's velocity at t, whichever way the pass runs.
            target->LookAt(at + along, DirectionOf(m_rotationDirectionVector));
        }
    }
}

// Drops the callback without calling it and rewinds the timer, so the run can't be resumed, only
// played anew. The direction is restored before Apply(0), which therefore shows the authored
// start: m_end when m_reversed is set.
void PatternMovement::Stop(bool reset) {
    m_active = false;
    m_timer = m_initialTime;
    m_internalReversed = m_reversed;
    m_currentLoops = m_loops;
    m_callback = nullptr;
    if (!reset) {
        return;
    }
    engine::Transform* target = Target();
    switch (m_type) {
    case TYPE::SPLINE:
        if (const Spline* spline = m_spline.Get()) {
            target->SetLocalPosition(spline->GetPoint(0));
            target->SetLocalRotation(engine::Quat::Identity());
        }
        break;
    case TYPE::DELAY:
        break;
    default:
        Apply(0);
        break;
    }
}

// The grab methods store the target's present local pose as one end of the movement. Rotation and
// scale share m_initial and m_end, so a later grab overwrites an earlier one.
void PatternMovement::GrabRotationInitial() {
    m_initial = Target()->GetLocalEulerAngles();
}

void PatternMovement::GrabRotationEnd() {
    m_end = Target()->GetLocalEulerAngles();
}

void PatternMovement::GrabScaleInitial() {
    m_initial = Target()->GetLocalScale();
}

void PatternMovement::GrabScaleEnd() {
    m_end = Target()->GetLocalScale();
}

void PatternMovement::SetSpline(Spline* spline) {
    m_spline = spline;
}

// Shifts both ends alike, so the distance covered stays the same. A spline movement reads neither
// end and is unaffected.
void PatternMovement::ApplyOffset(const Vec3& offset) {
    m_initial += offset;
    m_end += offset;
}

} // namespace TQCore
