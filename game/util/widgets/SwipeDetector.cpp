/*
 * Follows one pointer from press to release and turns the straight line between those two points
 * into at most one direction event. Update stores the pointer's id, position and game time on the
 * press, waits through the frames between, and on release hands the offset and the elapsed time to
 * Classify. The path in between is not looked at, so a curved drag counts by its end points alone.
 */
#include "game/util/widgets/SwipeDetector.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"

#include <algorithm>
#include <cmath>

namespace TQCore {

WC_REGISTER_COMPONENT(SwipeDetector);

namespace {

constexpr float RAD_TO_DEG = 57.29577951308232f;

// Both vectors must have length 1. Rounding can push their dot product just past 1, where acos
// gives NaN and every angle test would fail; the clamp prevents that.
float AngleBetween(engine::Vec2 unit, engine::Vec2 axis) {
    return std::acos(std::clamp(unit.x * axis.x + unit.y * axis.y, -1.0f, 1.0f)) * RAD_TO_DEG;
}

} // namespace

void SwipeDetector::Fields(engine::FieldSet& f) {
    f.Field("m_maxAngleDiff", m_maxAngleDiff);
    f.Field("m_minDist", m_minDist);
    f.Field("m_minSpeed", m_minSpeed);
    f.Struct("m_onSwipeUp", m_onSwipeUp);
    f.Struct("m_onSwipeDown", m_onSwipeDown);
    f.Struct("m_onSwipeLeft", m_onSwipeLeft);
    f.Struct("m_onSwipeRight", m_onSwipeRight);
}

SwipeDetector::Direction SwipeDetector::Classify(engine::Vec2 v, float seconds) const {
    // With the default limits, 200 pixels in 0.1 s is 2000 pixels per second and passes, while the
    // same 200 pixels in 0.2 s is 1000 and gives NONE.
    const float distance = v.Length();
    // A release in the frame of the press is as fast as can be.
    const bool fastEnough = seconds > 0 ? distance / seconds > m_minSpeed : distance > 0;
    if (!fastEnough || !(distance > m_minDist)) {
        return Direction::NONE;
    }
    const engine::Vec2 unit = v / distance;
    // A limit under 45 degrees leaves gaps between the four sectors, and a swipe in a gap gives
    // NONE. Over 45 the sectors overlap and the order of these tests decides: at 60, a swipe 50
    // degrees above the right axis is RIGHT, not UP.
    if (AngleBetween(unit, {-1, 0}) <= m_maxAngleDiff) {
        return Direction::LEFT;
    }
    if (AngleBetween(unit, {1, 0}) <= m_maxAngleDiff) {
        return Direction::RIGHT;
    }
    if (AngleBetween(unit, {0, 1}) <= m_maxAngleDiff) {
        return Direction::UP;
    }
    if (AngleBetween(unit, {0, -1}) <= m_maxAngleDiff) {
        return Direction::DOWN;
    }
    return Direction::NONE;
}

void SwipeDetector::Update() {
    if (m_pointerId < 0) {
        // The first pointer found in its press phase is taken; others are ignored until it is let
        // go.
        for (const engine::Pointer& p : engine::Input::GetPointers()) {
            if (p.phase == engine::PointerPhase::BEGAN) {
                m_pointerId = p.id;
                m_startPos = p.position;
                m_mouseDownTime = engine::Time::GetTime();
                break;
            }
        }
        return;
    }
    const engine::Pointer* pointer = engine::Input::GetPointer(m_pointerId);
    if (!pointer) {
        m_pointerId = -1; // gone without a release (input reset)
        return;
    }
    if (pointer->phase != engine::PointerPhase::ENDED) {
        return;
    }
    m_pointerId = -1;
    switch (Classify(pointer->position - m_startPos, engine::Time::GetTime() - m_mouseDownTime)) {
    case Direction::UP:
        m_onSwipeUp.Invoke();
        break;
    case Direction::DOWN:
        m_onSwipeDown.Invoke();
        break;
    case Direction::LEFT:
        m_onSwipeLeft.Invoke();
        break;
    case Direction::RIGHT:
        m_onSwipeRight.Invoke();
        break;
    case Direction::NONE:
        break;
    }
}

} // namespace TQCore
