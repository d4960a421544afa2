/*
 * Chains movements through their end callbacks: PlayNext moves the index on, PlayCurrent starts
 * that movement, and its callback stores the overshoot in m_timeOffset and calls PlayNext again.
 * The order in which GetComponents lists the movements is the order of play.
 */
#include "game/util/splines/Pattern.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "game/util/splines/PatternMovement.h"

namespace TQCore {

WC_REGISTER_COMPONENT(Pattern);

void Pattern::Fields(engine::FieldSet& f) {
    f.Field("m_speedMultiplier", m_speedMultiplier);
    f.Field("m_pingpong", m_pingpong);
    f.Field("m_playOnStart", m_playOnStart);
}

void Pattern::Awake() {
    std::vector<PatternMovement*> movements;
    GetGameObject()->GetComponents(movements);
    for (PatternMovement* m : movements) {
        m_movements.emplace_back(m);
    }
}

void Pattern::Start() {
    if (m_playOnStart) {
        PlayNext();
    }
}

// The index starts at -1, so the first step lands on 0. With three movements, ping-pong gives 0,
// 1, 2, 2, 1, 0, 0, 1.
void Pattern::Step() {
    const int count = MovementCount();
    m_current += m_backWards ? -1 : 1;
    if (m_backWards && m_current < 0) {
        m_current = 0;
        m_backWards = false;
    } else if (!m_backWards && m_current >= count) {
        if (m_pingpong) {
            m_backWards = true;
            m_current = count - 1;
        } else {
            m_current = 0;
        }
    }
}

void Pattern::PlayNext() {
    if (m_movements.empty()) {
        return;
    }
    Step();
    PlayCurrent(MovementCount());
}

// Time left over passes through short movements: 0.5 carried into one lasting 0.2 skips it and
// leaves 0.3 for the next. skipsLeft bounds the recursion; when it runs out, nothing plays until
// PlayNext is called again.
void Pattern::PlayCurrent(int skipsLeft) {
    PatternMovement* movement = m_movements[m_current].Get();
    const float duration = movement ? movement->GetDuration() : 0;
    const float t = m_timeOffset;
    if (movement && t >= 0 && t < duration) {
        engine::Handle<Pattern> self(this);
        auto next = [self](float overshoot) {
            if (Pattern* pattern = self.Get()) {
                pattern->m_timeOffset = overshoot;
                pattern->PlayNext();
            }
        };
        if (m_backWards) {
            movement->PlayBackwards(next, t, m_speedMultiplier);
        } else {
            movement->Play(next, t, m_speedMultiplier);
        }
        return;
    }
    // Nothing to play here: the carried time lies before this movement or beyond it.
    if (skipsLeft <= 0) {
        m_timeOffset = 0;
        return;
    }
    if (t < 0) {
        // Before this movement's start: a pass earlier, on the same movement (one step back, then on).
        m_timeOffset = t + duration;
    } else {
        m_timeOffset = t - duration;
        Step();
    }
    PlayCurrent(skipsLeft - 1);
}

// Stopping drops the movement's callback, so the chain does not go on by itself. The index stays,
// so a later PlayNext begins with the movement after this one.
void Pattern::StopPattern() {
    if (m_current >= 0 && m_current < MovementCount()) {
        if (PatternMovement* movement = m_movements[m_current].Get()) {
            movement->Stop(false);
        }
    }
}

} // namespace TQCore
