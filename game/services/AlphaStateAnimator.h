#pragma once

namespace engine::ui {
class CanvasGroup;
}
// An interface animator whose states are alpha tweens of the interface group on its object (or on
// m_target): "Intro" 0 -> 1, "Outro" 1 -> 0, as authored. Without a group the state still takes its
// time and calls back, so waiting flows finish.
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "game/services/IUIAnimator.h"
#include "game/util/tweens/TQEase.h"
#include "game/util/tweens/TweenTargets.h"

#include <string>
#include <vector>

namespace engine {
class GameObject;
}

namespace TQCore::UI {

class AlphaStateAnimator : public engine::Component, public IUIAnimator {
    WC_TYPE_NAME(AlphaStateAnimator)
public:
    struct AlphaState {
        std::string m_name;
        float m_from = 0.0f;
        float m_to = 1.0f;
        float m_duration = 0.25f; // seconds of scaled time
        TQEase::Type m_ease = TQEase::Type::LINEAR;
        void Fields(engine::FieldSet& f);
    };

    bool HasState(const std::string& state) const override;
    // Plays on the shared runner, so deactivating this object does not strand the callback; a state
    // played while another runs replaces it, and the earlier callback is dropped.
    void Play(const std::string& state, Callback onComplete) override;
    void AddState(AlphaState state) { m_states.push_back(std::move(state)); }
    bool IsPlaying() const { return static_cast<bool>(m_playing); }

    void OnDestroy() override;
    void Fields(engine::FieldSet& f) override;

private:
    static engine::Routine PlayRoutine(engine::Handle<AlphaStateAnimator> self, IAlphaTarget* target,
                                       engine::ui::CanvasGroup* group, AlphaState state, Callback onComplete);

    std::vector<AlphaState> m_states;
    engine::Handle<engine::GameObject> m_target;
    engine::RoutineHandle m_playing;
};

} // namespace TQCore::UI
