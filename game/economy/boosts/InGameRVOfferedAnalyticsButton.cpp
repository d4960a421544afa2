/*
 * Holds one keyed analytics event open for the life of the component. Start opens it with the
 * level and stage of that moment, a click only sets a flag, and OnDestroy fills in the outcome and
 * closes it. The key in m_evKey links the two ends.
 */
#include "game/economy/boosts/InGameRVOfferedAnalyticsButton.h"

// Button.h holds a handle to Graphic and does not include it.
#include "engine/ui/Graphic.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/ui/Button.h"
#include "game/persistence/ProgressManager.h"
#include "game/services/AnalyticsService.h"
#include "game/services/GenericAnalyticsEvent.h"
#include "game/services/Trellis.h"

namespace TQGameplay {

WC_REGISTER_COMPONENT(InGameRVOfferedAnalyticsButton);

void InGameRVOfferedAnalyticsButton::Fields(engine::FieldSet& f) {
    f.Field("m_offerReward", m_offerReward);
}

void InGameRVOfferedAnalyticsButton::Awake() {
    m_click.Listen(GetComponent<engine::ui::Button>(), this, &InGameRVOfferedAnalyticsButton::OnClicked);
}

void InGameRVOfferedAnalyticsButton::Start() {
    TQCore::AnalyticsService* analytics = Trellis::Analytics();
    // Without the service the key stays at -1, and OnDestroy then has nothing to close.
    if (!analytics) {
        return;
    }
    const TQCore::ProgressManager* progress = Trellis::Progress();
    TQCore::GenericAnalyticsEvent event(EVENT_NAME);
    event.SetInt(0, progress ? progress->CurrentLevel() : 0);
    event.SetInt(1, progress ? progress->CurrentStage() : 0);
    m_evKey = analytics->AddKeyedEvent(std::move(event));
}

void InGameRVOfferedAnalyticsButton::OnDestroy() {
    if (m_evKey < 0) {
        return;
    }
    const int key = m_evKey;
    m_evKey = -1;
    TQCore::AnalyticsService* analytics = Trellis::Analytics();
    // The event is looked up again by key, because the service or the event may be gone by now.
    TQCore::GenericAnalyticsEvent* event = analytics ? analytics->GetKeyedEvent(key) : nullptr;
    if (!event) {
        return;
    }
    // The reward is read at the end, so a value set through SetOfferReward after Start is the one
    // reported.
    event->SetString(0, m_offerReward);
    event->SetBool(0, m_accepted);
    analytics->CloseKeyedEvent(key);
}

} // namespace TQGameplay
