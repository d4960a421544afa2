/*
 * Fades a widget in or out through its alpha target, activating it first and deactivating it after
 * a fade out.
 */
#include "game/core/ScreenFade.h"

#include "game/util/RoutineUtils.h"
#include "game/util/TweenTargets.h"

namespace TQUserInterface {

engine::Routine FadeWidgetRoutine(engine::Handle<engine::GameObject> widget, FadeAction action, float seconds,
                                  TQCore::TQEase::Type ease) {
    const bool fadeIn = action == FadeAction::FADE_IN;
    TQCore::IAlphaTarget* group = nullptr;
    if (engine::GameObject* go = widget.Get()) {
        go->SetActive(true);
        group = go->GetComponent<TQCore::IAlphaTarget>();
    }
    if (group) {
        co_await TQCore::RoutineUtils::LerpAlpha(group, fadeIn ? 0.0f : 1.0f, fadeIn ? 1.0f : 0.0f, seconds,
                                                 ease);
    } else {
        // With nothing to fade, the routine still lasts the full time, so sequences awaiting it
        // keep their pace.
        co_await engine::WaitSeconds{seconds};
    }
    if (!fadeIn && widget) {
        // The handle is tested again because the widget may have been destroyed during the wait.
        widget->SetActive(false);
    }
}

} // namespace TQUserInterface
