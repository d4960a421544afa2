/*
 * Makes its group opaque on waking, then waits for the level generated event and destroys its own
 * object when that comes. Awake and OnDestroy bind the same object and method, and the two
 * delegates must stay matched for the removal to find the subscription.
 */
#include "game/core/screens/FakeSplashScreen.h"

#include "engine/ui/CanvasGroup.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "game/core/events/GameplayEvents.h"
#include "game/util/tweens/TweenTargets.h"

namespace TQGameplay {

WC_REGISTER_COMPONENT(FakeSplashScreen);

void FakeSplashScreen::Fields(engine::FieldSet& f) {
    f.Field("m_loadingText", m_loadingText);
    f.Field("m_canvasGroup", m_canvasGroup);
}

void FakeSplashScreen::Awake() {
    // The component's own object stands in when no group object is assigned. An alpha target on it
    // is preferred to a canvas group.
    engine::GameObject* groupObject = m_canvasGroup ? m_canvasGroup.Get() : GetGameObject();
    if (auto* group = groupObject->GetComponent<TQCore::IAlphaTarget>()) {
        group->SetAlpha(1.0f);
    } else if (auto* cg = groupObject->GetComponent<engine::ui::CanvasGroup>()) {
        cg->SetAlpha(1.0f);
    }
    GameplayEvents::SubscribeLevelGeneratedEvent(
        GameplayEvents::BasicDelegate::Bind(this, &FakeSplashScreen::GameplayEvents_LevelGeneratedEvent));
}

void FakeSplashScreen::OnDestroy() {
    GameplayEvents::UnsubscribeLevelGeneratedEvent(
        GameplayEvents::BasicDelegate::Bind(this, &FakeSplashScreen::GameplayEvents_LevelGeneratedEvent));
}

void FakeSplashScreen::GameplayEvents_LevelGeneratedEvent() {
    engine::Destroy(GetGameObject());
}

} // namespace TQGameplay
