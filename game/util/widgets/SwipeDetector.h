#pragma once
// Recognises a swipe of the primary pointer: from its press to its release it must travel further
// than the minimum distance, faster than the minimum speed (game time), and within the angle limit
// of one of the four screen directions. Horizontal directions are tried first.
//
// Authored fields: "m_maxAngleDiff" (degrees, default 45), "m_minDist" (pixels, default 60),
// "m_minSpeed" (pixels per second, default 1500), "m_onSwipeUp", "m_onSwipeDown", "m_onSwipeLeft",
// "m_onSwipeRight" (AuthoredEvent).
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/util/animation/AuthoredEvent.h"

namespace TQCore {

class SwipeDetector : public engine::Component {
    WC_TYPE_NAME(SwipeDetector)
public:
    enum class Direction { NONE, UP, DOWN, LEFT, RIGHT };

    void Fields(engine::FieldSet& f) override;
    void Update() override;

    AuthoredEvent& OnSwipeUp() { return m_onSwipeUp; }
    AuthoredEvent& OnSwipeDown() { return m_onSwipeDown; }
    AuthoredEvent& OnSwipeLeft() { return m_onSwipeLeft; }
    AuthoredEvent& OnSwipeRight() { return m_onSwipeRight; }

    // What a movement of v pixels over the given seconds counts as.
    Direction Classify(engine::Vec2 v, float seconds) const;

private:
    float m_maxAngleDiff = 45.0f;
    float m_minDist = 60.0f;
    float m_minSpeed = 1500.0f;
    AuthoredEvent m_onSwipeUp;
    AuthoredEvent m_onSwipeDown;
    AuthoredEvent m_onSwipeLeft;
    AuthoredEvent m_onSwipeRight;
    engine::Vec2 m_startPos;
    float m_mouseDownTime = 0;
    int m_pointerId = -1; // the pointer being followed, -1 for none
};

} // namespace TQCore
