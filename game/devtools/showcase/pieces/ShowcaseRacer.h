#pragma once
// The live car of the ghost race: drives round its track at m_speed metres a second, faster for a
// while after each boost (m_boostSpeed, give or take a quarter), in the lane m_lane metres outside the
// track's centre line. Its centre-line pose is what a ghost recording keeps.
//
// Authored: "m_track" (a looped Spline), "m_speed" (10), "m_boostSpeed" (8), "m_boostFade" (seconds, 1.5),
// "m_lane" (metres outwards).
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace TQCore {
class Spline;
}

class ShowcaseRacer : public engine::Component {
    WC_TYPE_NAME(ShowcaseRacer)
public:
    static constexpr float BOOST_LOWEST = 0.75f;
    static constexpr float BOOST_HIGHEST = 1.25f;

    void Fields(engine::FieldSet& f) override;

    // Back to the start line, standing.
    void ResetLap();
    // Drives for dt seconds; true once the lap is complete.
    bool Drive(float dt);
    void Boost();

    bool LapDone() const { return m_distance >= m_lapLength && m_lapLength > 0; }
    float LapFraction() const;
    engine::Vec3 CentrePosition() const { return m_centre; }
    engine::Quat CentreRotation() const { return m_heading; }
    // The pose of a car `lane` metres outside the centre line, for a centre-line pose.
    static engine::Vec3 InLane(const engine::Vec3& centre, const engine::Quat& heading, float lane);

private:
    void Place();

    engine::Handle<TQCore::Spline> m_track;
    float m_speed = 10;
    float m_boostSpeed = 8;
    float m_boostFade = 1.5f;
    float m_lane = 1;
    float m_distance = 0;
    float m_lapLength = 0;
    float m_boost = 0;
    engine::Vec3 m_centre{};
    engine::Quat m_heading{};
};
