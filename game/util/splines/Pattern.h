#pragma once
// Plays the PatternMovements on its object one after another as a sequence: each one's overshoot is
// carried into the next, so the chain keeps time however frames fall. At the end it starts over, or
// with ping-pong plays the movements backwards from the last one (so each end movement plays twice in a
// row). A movement shorter than the carried time is passed over; a chain of nothing but empty movements
// stops after one pass instead of going round for ever.
//
// Authored: "m_speedMultiplier" (default 1), "m_pingpong", "m_playOnStart" (default true).
#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <vector>

namespace TQCore {

class PatternMovement;

class Pattern : public engine::Component {
    WC_TYPE_NAME(Pattern)
public:
    void Fields(engine::FieldSet& f) override;
    void Awake() override;
    void Start() override;

    void PlayPattern() { PlayNext(); }
    void PlayNext();
    // Stops the movement playing now, where it is.
    void StopPattern();

    int GetCurrent() const { return m_current; }
    bool IsGoingBackwards() const { return m_backWards; }
    int MovementCount() const { return static_cast<int>(m_movements.size()); }

private:
    // Advances the index one step in the current direction, turning at the ends.
    void Step();
    void PlayCurrent(int skipsLeft);

    std::vector<engine::Handle<PatternMovement>> m_movements;
    int m_current = -1;
    bool m_backWards = false;
    float m_speedMultiplier = 1;
    float m_timeOffset = 0;
    bool m_pingpong = false;
    bool m_playOnStart = true;
};

} // namespace TQCore
