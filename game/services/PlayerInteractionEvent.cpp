/*
 * Builds one toggle event and sends it straight away, with no keyed record, if an analytics
 * service exists.
 */
#include "game/services/PlayerInteractionEvent.h"

#include "game/services/AnalyticsService.h"
#include "game/services/Trellis.h"

namespace TQCore {

void PlayerInteractionEvent::SendToggled(const std::string& name, bool value) {
    AnalyticsService* analytics = Trellis::Analytics();
    if (!analytics) {
        return;
    }
    GenericAnalyticsEvent event(EVENT_NAME);
    event.SetString(0, name);
    event.SetString(1, KIND_TOGGLED);
    event.SetBool(0, value);
    analytics->Send(event);
}

} // namespace TQCore
