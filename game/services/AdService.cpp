/*
 * Answers ad requests inside the call from two availability flags; showing an interstitial does
 * not consult its flag, so its caller's flow continues either way.
 */
#include "game/services/AdService.h"

namespace TQCore {

void AdService::SetAvailability(bool rewardAds, bool interstitialAds) {
    m_rewardAdsAvailable = rewardAds;
    m_interstitialAdsAvailable = interstitialAds;
}

bool AdService::CanShowRewardAd(const std::string&) const {
    return m_rewardAdsAvailable;
}

bool AdService::CanShowInterstitialAd(const std::string&) const {
    return m_interstitialAdsAvailable;
}

void AdService::ShowRewardAd(const std::string& placement, const Action& success, const Action& fail) {
    if (!CanShowRewardAd(placement)) {
        if (fail) {
            fail();
        }
        return;
    }
    // The reward callback runs before the listeners, so a listener sees whatever state it left; a
    // refused request has already returned and reaches neither.
    if (success) {
        success();
    }
    m_rewardAdShownListeners.Raise(placement);
}

void AdService::ShowInterstitialAd(const std::string&, const Action& finished) {
    if (finished) {
        finished();
    }
}

int AdService::AddRewardAdShownListener(RewardAdShownListener listener) {
    return m_rewardAdShownListeners.Add(std::move(listener));
}

void AdService::RemoveRewardAdShownListener(int id) {
    m_rewardAdShownListeners.Remove(id);
}

} // namespace TQCore
