#pragma once

#include "game/persistence/store/ListenerList.h"

#include <functional>
#include <string>

namespace TQCore {

// No advert is ever shown: a rewarded request succeeds and an interstitial finishes inside the call.
// Whether adverts are available is a setting (both available unless the settings say otherwise); a
// rewarded request while none is available fails inside the call, so no reward is given for nothing.
class AdService {
public:
    using Action = std::function<void()>;
    using RewardAdShownListener = std::function<void(const std::string& placement)>;

    void SetAvailability(bool rewardAds, bool interstitialAds);

    bool CanShowRewardAd(const std::string& placement) const;
    bool CanShowInterstitialAd(const std::string& placement) const;

    // Runs `success` at once (when given), then raises the rewarded-ad-shown notice. With rewarded
    // adverts unavailable it runs `fail` instead and raises nothing.
    void ShowRewardAd(const std::string& placement, const Action& success, const Action& fail);
    void ShowInterstitialAd(const std::string& placement, const Action& finished);

    int AddRewardAdShownListener(RewardAdShownListener listener);
    void RemoveRewardAdShownListener(int id);

private:
    bool m_rewardAdsAvailable = true;
    bool m_interstitialAdsAvailable = true;
    ListenerList<const std::string&> m_rewardAdShownListeners;
};

} // namespace TQCore
