/*
 * Keeps the car as a distance driven, which Place turns into a point and heading on the spline by
 * way of the lap fraction. ResetLap has to run before Drive, because it measures the lap: while
 * the length is zero the fraction stays 0 and the lap never counts as done.
 */
#include "game/devtools/showcase/pieces/ShowcaseRacer.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Transform.h"
#include "game/util/math/GameRandom.h"
#include "game/util/splines/Spline.h"

#include <algorithm>

WC_REGISTER_COMPONENT(ShowcaseRacer);

void ShowcaseRacer::Fields(engine::FieldSet& f) {
    f.Field("m_track", m_track);
    f.Field("m_speed", m_speed);
    f.Field("m_boostSpeed", m_boostSpeed);
    f.Field("m_boostFade", m_boostFade);
    f.Field("m_lane", m_lane);
}

engine::Vec3 ShowcaseRacer::InLane(const engine::Vec3& centre, const engine::Quat& heading, float lane) {
    // A forward of (0, 0, 1) gives the side (1, 0, 0), so lane -1 lies one metre towards -x. The
    // offset has no height, so the car stays level with the centre line.
    const engine::Vec3 forward = heading * engine::Vec3::Forward();
    // The ground-plane perpendicular on the right of the heading.
    return centre + engine::Vec3{forward.z, 0, -forward.x}.Normalized() * lane;
}

void ShowcaseRacer::ResetLap() {
    m_distance = 0;
    m_boost = 0;
    const TQCore::Spline* track = m_track.Get();
    m_lapLength = track ? track->GetLengthApproximately(0, 1, TQCore::Spline::DISTRIBUTION_ACCURACY) : 0;
    Place();
}

float ShowcaseRacer::LapFraction() const {
    // The last step of a lap usually runs past its end; the clamp holds the car at the finish.
    return m_lapLength > 0 ? std::clamp(m_distance / m_lapLength, 0.0f, 1.0f) : 0.0f;
}

// The new boost replaces what is left of the last one. With a boost speed of 8 it lies between 6
// and 10.
void ShowcaseRacer::Boost() {
    // No two boosts alike, so no two laps are (the run's seed decides).
    m_boost = m_boostSpeed * TQCore::GameRandom::Shared().Range(BOOST_LOWEST, BOOST_HIGHEST);
}

bool ShowcaseRacer::Drive(float dt) {
    if (LapDone()) {
        return true;
    }
    m_distance += (m_speed + m_boost) * dt;
    if (m_boostFade > 0) {
        // The fade is linear: at 8 over 1.5 s a boost loses about 5.3 a second, so one of 10 lasts
        // nearly 1.9 s. Without a positive fade time it holds until the next boost or reset.
        m_boost = std::max(0.0f, m_boost - m_boostSpeed * dt / m_boostFade);
    }
    Place();
    return LapDone();
}

void ShowcaseRacer::Place() {
    const TQCore::Spline* track = m_track.Get();
    if (!track) {
        return;
    }
    const float t = LapFraction();
    m_centre = track->GetPoint(t);
    const engine::Vec3 along = track->GetDirection(t);
    // Where the spline gives no direction, the last heading is kept.
    if (along.Length() > engine::EPSILON) {
        m_heading = engine::Quat::LookRotation(along);
    }
    GetTransform()->SetPositionAndRotation(InLane(m_centre, m_heading, m_lane), m_heading);
}
