/*
 * Fades a widget's alpha between 0 and 1 as a routine its caller can await. An alpha target is
 * preferred to a canvas group, and with neither the same time simply passes.
 */
#include "game/core/screens/ScreenFade.h"

#include "engine/ui/CanvasGroup.h"
#include "game/util/tweens/RoutineUtils.h"
#include "game/util/tweens/TweenTargets.h"

namespace TQUserInterface {

// The handle is taken by value, so the routine keeps its own copy across the waits.
engine::Routine FadeWidgetRoutine(engine::Handle<engine::GameObject> widget, FadeAction action, float seconds,
                                  TQCore::TQEase::Type ease) {
    const bool fadeIn = action == FadeAction::FADE_IN;
    TQCore::IAlphaTarget* target = nullptr;
    engine::ui::CanvasGroup* group = nullptr;
    if (engine::GameObject* go = widget.Get()) {
        go->SetActive(true);
        target = go->GetComponent<TQCore::IAlphaTarget>();
        group = go->GetComponent<engine::ui::CanvasGroup>();
    }
    const float from = fadeIn ? 0.0f : 1.0f;
    const float to = fadeIn ? 1.0f : 0.0f;
    if (target) {
        co_await TQCore::RoutineUtils::LerpAlpha(target, from, to, seconds, ease);
    } else if (group) {
        co_await TQCore::RoutineUtils::LerpAlpha(group, from, to, seconds, ease);
    } else {
        co_await engine::WaitSeconds{seconds};
    }
    // Tested again because the widget may have been destroyed during the fade. After a fade in it
    // stays active.
    if (!fadeIn && widget) {
        widget->SetActive(false);
    }
}

} // namespace TQUserInterface
