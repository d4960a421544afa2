/*
 * Runs a delayed play of m_state as a routine on each showing and chains m_nextState from its
 * completion callback. Start makes the first run and sets m_started; later OnEnable calls make the
 * following ones.
 */
#include "game/core/ui/UIAnimatorAutoPlay.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "game/services/IUIAnimator.h"

namespace TQUserInterface {

WC_REGISTER_COMPONENT(UIAnimatorAutoPlay);

using TQCore::UI::IUIAnimator;

void UIAnimatorAutoPlay::Fields(engine::FieldSet& f) {
    f.Field("m_state", m_state);
    f.Field("m_nextState", m_nextState);
    f.Field("m_delay", m_delay);
}

void UIAnimatorAutoPlay::Start() {
    m_started = true;
    m_done = false;
    StartRoutine(PlayAfterDelay());
}

void UIAnimatorAutoPlay::OnEnable() {
    // Skips an enable that comes before Start, which would otherwise launch the routine twice on
    // the first showing.
    if (m_started) {
        m_done = false;
        StartRoutine(PlayAfterDelay());
    }
}

engine::Routine UIAnimatorAutoPlay::PlayAfterDelay() {
    if (m_delay > 0.0f) {
        co_await engine::WaitSeconds{m_delay};
    }
    // The callback may run after this component is gone, so it captures a handle and not this.
    engine::Handle<UIAnimatorAutoPlay> self(this);
    IUIAnimator::PlayOrFinish(GetComponent<IUIAnimator>(), m_state, [self] {
        if (UIAnimatorAutoPlay* me = self.Get()) {
            me->PlayNext();
        }
    });
}

void UIAnimatorAutoPlay::PlayNext() {
    m_done = true;
    if (!m_nextState.empty() && IsActiveAndEnabled()) {
        IUIAnimator::PlayOrFinish(GetComponent<IUIAnimator>(), m_nextState, {});
    }
}

} // namespace TQUserInterface
