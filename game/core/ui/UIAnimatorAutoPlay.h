#pragma once
// Plays a state of the interface animator on this object each time the object is shown, after an
// optional delay (staggered entrances), then optionally a second state once the first has played
// (an appear followed by a looping pulse). Waits in scaled time, like the animator itself. The first
// showing starts from Start, so the animator and helper beside it have woken whatever their order.
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

#include <string>

namespace TQUserInterface {

class UIAnimatorAutoPlay : public engine::Component {
    WC_TYPE_NAME(UIAnimatorAutoPlay)
public:
    void Start() override;
    void OnEnable() override;
    void Fields(engine::FieldSet& f) override;

    // The first state has played (or could not play) and the second has been asked for.
    bool IsDone() const { return m_done; }

private:
    engine::Routine PlayAfterDelay();
    void PlayNext();

    std::string m_state = "Appear";
    std::string m_nextState;
    float m_delay = 0.0f;
    bool m_done = false;
    bool m_started = false;
};

} // namespace TQUserInterface
