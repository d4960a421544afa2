/*
 * Packs one item and the bank's present balance into an event whose values are told apart by type
 * and index, then sends it.
 */
#include "game/meta/customisation/ShopCosmeticAnalytics.h"

#include "game/economy/bank/BaseBank.h"
#include "game/meta/customisation/ObjectCustomisationCategoryData.h"
#include "game/meta/customisation/ObjectCustomisationItemData.h"
#include "game/services/AnalyticsService.h"
#include "game/services/GenericAnalyticsEvent.h"
#include "game/services/Trellis.h"

namespace TQGameplay {

void ShopCosmeticAnalytics::Send(const ObjectCustomisationItemData& item) {
    TQCore::AnalyticsService* analytics = Trellis::Analytics();
    if (!analytics) {
        return;
    }
    // Read when the event is sent, so the price must be paid before Send; without a bank the
    // balance goes out as 0.
    const BaseBank* bank = BaseBank::Instance();
    TQCore::GenericAnalyticsEvent event(EVENT_NAME);
    event.SetString(0, item.category ? item.category->clientID : std::string());
    event.SetString(1, item.clientID);
    event.SetBool(0, item.isRewardVideo);
    event.SetBool(1, item.isRandomUnlock);
    event.SetInt(0, item.price);
    event.SetInt(1, bank ? bank->Money() : 0);
    analytics->Send(event);
}

} // namespace TQGameplay
