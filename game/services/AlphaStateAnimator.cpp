/*
 * Runs named alpha tweens as coroutines on the shared runner, one at a time per component. Play
 * looks up the state, stops the routine held in m_playing and starts PlayRoutine, which clears
 * that handle when the tween ends and then calls back. OnDestroy stops whatever is left, so a
 * destroyed animator drops its callback.
 */
#include "game/services/AlphaStateAnimator.h"

#include "engine/ui/CanvasGroup.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "game/util/tweens/RoutineRunner.h"
#include "game/util/tweens/RoutineUtils.h"

namespace TQCore::UI {

WC_REGISTER_COMPONENT(AlphaStateAnimator);

void AlphaStateAnimator::AlphaState::Fields(engine::FieldSet& f) {
    f.Field("m_name", m_name);
    f.Field("m_from", m_from);
    f.Field("m_to", m_to);
    f.Field("m_duration", m_duration);
    f.Field("m_ease", m_ease);
}

void AlphaStateAnimator::Fields(engine::FieldSet& f) {
    f.StructList("m_states", m_states);
    f.Field("m_target", m_target);
}

bool AlphaStateAnimator::HasState(const std::string& state) const {
    for (const AlphaState& s : m_states) {
        if (s.m_name == state) {
            return true;
        }
    }
    return false;
}

void AlphaStateAnimator::Play(const std::string& state, Callback onComplete) {
    const AlphaState* found = nullptr;
    // The scan does not stop at a match, so with duplicate names the last one in the list plays.
    for (const AlphaState& s : m_states) {
        if (s.m_name == state) {
            found = &s;
        }
    }
    RoutineRunner* runner = RoutineRunner::Instance();
    // An unknown state or a missing runner finishes at once and leaves a tween already running
    // untouched.
    if (!found || !runner) {
        if (onComplete) {
            onComplete();
        }
        return;
    }
    runner->Stop(m_playing);
    engine::GameObject* targetObject = m_target ? m_target.Get() : GetGameObject();
    IAlphaTarget* target = targetObject->GetComponent<IAlphaTarget>();
    engine::ui::CanvasGroup* group = target ? nullptr : targetObject->GetComponent<engine::ui::CanvasGroup>();
    m_playing = runner->Run(PlayRoutine(this, target, group, *found, std::move(onComplete)));
}

// The state is taken by value because the coroutine outlives the call, while AddState may
// reallocate m_states.
engine::Routine AlphaStateAnimator::PlayRoutine(engine::Handle<AlphaStateAnimator> self, IAlphaTarget* target,
                                                engine::ui::CanvasGroup* group, AlphaState state,
                                                Callback onComplete) {
    if (target) {
        co_await RoutineUtils::LerpAlpha(target, state.m_from, state.m_to, state.m_duration, state.m_ease);
    } else if (group) {
        co_await RoutineUtils::LerpAlpha(group, state.m_from, state.m_to, state.m_duration, state.m_ease);
    } else {
        co_await engine::WaitSeconds{state.m_duration};
    }
    if (self) {
        // Cleared before the callback, so a callback that calls Play again keeps its new handle.
        self->m_playing = {};
        if (onComplete) {
            onComplete();
        }
    }
}

void AlphaStateAnimator::OnDestroy() {
    if (m_playing && RoutineRunner::Exist()) {
        RoutineRunner::Instance()->Stop(m_playing);
    }
}

} // namespace TQCore::UI
