/*
 * Reports how an offer ended as one generic event, and does nothing when there is no analytics
 * service.
 */
#include "game/meta/rewards/ProgressRewardAnalytics.h"

#include "game/services/AnalyticsService.h"
#include "game/services/GenericAnalyticsEvent.h"
#include "game/services/Trellis.h"

namespace TQGameplay {

void ProgressRewardAnalytics::Send(const std::string& clientID, bool rewarded) {
    TQCore::AnalyticsService* analytics = Trellis::Analytics();
    if (!analytics) {
        return;
    }
    TQCore::GenericAnalyticsEvent event(EVENT_NAME);
    // Strings and bools are numbered separately, so both values use index 0.
    event.SetString(0, clientID);
    event.SetBool(0, rewarded);
    analytics->Send(event);
}

} // namespace TQGameplay
