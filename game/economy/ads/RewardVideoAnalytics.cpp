/*
 * Keeps a single pending event in a function-local static, so the calls need an order: SetupEvent
 * first, then SetResourcesGiven, then RVWatched. The latter two do nothing when no event is
 * pending.
 */
#include "game/economy/ads/RewardVideoAnalytics.h"

#include "game/services/AnalyticsService.h"
#include "game/services/GenericAnalyticsEvent.h"
#include "game/services/Trellis.h"

#include <optional>

namespace {
std::optional<TQCore::GenericAnalyticsEvent>& OpenEvent() {
    static std::optional<TQCore::GenericAnalyticsEvent> event;
    return event;
}
} // namespace

void RewardVideoAnalytics::SetupEvent(const std::string& location) {
    TQCore::GenericAnalyticsEvent event(EVENT_NAME);
    event.SetInt(0, Trellis::CurrentLevel());
    event.SetString(0, location);
    OpenEvent() = std::move(event);
}

void RewardVideoAnalytics::SetResourcesGiven(const std::vector<int>& numResourcesGiven) {
    auto& event = OpenEvent();
    if (!event) {
        return;
    }
    // Slot 0 already holds the level, hence the shift by one: a list of {5, 2} writes 5, 2 and 0
    // to slots 1 to 3.
    for (int i = 0; i < 3; ++i) {
        const std::size_t index = static_cast<std::size_t>(i);
        event->SetInt(i + 1, index < numResourcesGiven.size() ? numResourcesGiven[index] : 0);
    }
}

void RewardVideoAnalytics::RVWatched() {
    auto& event = OpenEvent();
    if (!event) {
        return;
    }
    if (auto* analytics = Trellis::Analytics()) {
        analytics->Send(*event);
    }
    // The event is dropped even without an analytics service, so it cannot leak into the next
    // video.
    event.reset();
}

bool RewardVideoAnalytics::HasOpenEvent() {
    return OpenEvent().has_value();
}
