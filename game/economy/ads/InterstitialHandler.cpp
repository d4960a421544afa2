/*
 * Two clocks advanced in Update decide when an interstitial is tried: a main timer that must pass
 * the current cooldown, then a retry timer that counts only from that point on. Level generation
 * and rewarded videos set the main timer through callbacks registered in Awake and removed in
 * OnDestroy. A try that goes ahead raises m_isWatchingInt, which holds both clocks still until the
 * finish callback lowers it and uses the saved count to decide whether the cooldown shortens.
 */
#include "game/economy/ads/InterstitialHandler.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Time.h"
#include "game/core/events/GameplayEvents.h"
#include "game/economy/ads/AdLocations.h"
#include "game/persistence/Corvane.h"
#include "game/persistence/settings/GameSettings.h"
#include "game/persistence/store/SaveKeys.h"
#include "game/services/AdService.h"
#include "game/services/Trellis.h"

WC_REGISTER_COMPONENT(InterstitialHandler);

using GE = GameplayEvents;

namespace {
const TQGameSettings::InterstitialSettings& Settings() {
    return Corvane::GetGameSettings().gushwellSettings.interstitialSettings;
}
} // namespace

void InterstitialHandler::Fields(engine::FieldSet& f) {
    f.Field("m_interstitialCooldownTimeSec", m_interstitialCooldownTimeSec);
}

void InterstitialHandler::Awake() {
    GE::SubscribeLevelGeneratedEvent(
        GE::BasicDelegate::Bind(this, &InterstitialHandler::GameplayEvents_LevelGeneratedEvent));
    if (TQCore::AdService* ads = Trellis::Ads()) {
        engine::Handle<InterstitialHandler> self(this);
        // The listener captures a handle instead of this, so a call arriving after the component
        // is gone finds null and does nothing.
        m_rewardListener = ads->AddRewardAdShownListener([self](const std::string& placement) {
            if (InterstitialHandler* h = self.Get()) {
                h->OnRewardAdShown(placement);
            }
        });
    }
}

void InterstitialHandler::OnDestroy() {
    GE::UnsubscribeLevelGeneratedEvent(
        GE::BasicDelegate::Bind(this, &InterstitialHandler::GameplayEvents_LevelGeneratedEvent));
    // The id is still -1 when Awake found no ad service, and then there is nothing to remove.
    if (TQCore::AdService* ads = Trellis::Ads(); ads && m_rewardListener >= 0) {
        ads->RemoveRewardAdShownListener(m_rewardListener);
    }
    m_rewardListener = -1;
}

void InterstitialHandler::GameplayEvents_LevelGeneratedEvent() {
    m_interstitialTimer = 0;
    m_interstitialRetryTimer = INT_RETRY_TIME;
    // These two settings are seconds already, unlike the other cooldowns.
    const bool usedBefore = Corvane::GetBool(SaveKeys::BOOL_VALUE, false, INT_FTUE_USED);
    // The timer counts up, so the setting is a head start towards the cooldown. With a cooldown of
    // 120 and a setting of 90, the first try comes about 30 seconds later.
    m_interstitialTimer =
        static_cast<float>(usedBefore ? Settings().intCooldownAfterBoot : Settings().intCooldownFtue);
}

void InterstitialHandler::Update() {
    if (m_isWatchingInt) {
        return;
    }
    const float dt = engine::Time::DeltaTime();
    m_interstitialTimer += dt;
    if (!(m_interstitialTimer > m_interstitialCooldownTimeSec)) {
        return;
    }
    // This timer normally enters at its full 20 seconds, so the first frame past the cooldown
    // already exceeds the limit. After a refusal it enters at 0 and holds the next try back for 20
    // seconds.
    m_interstitialRetryTimer += dt;
    if (!(m_interstitialRetryTimer > INT_RETRY_TIME)) {
        return;
    }
    TryShowInterstitial();
}

void InterstitialHandler::TryShowInterstitial() {
    if (!Corvane::CanShowInterstitialAd(AdLocations::Int::MID_GAMEPLAY)) {
        m_interstitialRetryTimer = 0;
        return;
    }
    // Marked before the request: the ad service may finish inside the call.
    m_isWatchingInt = true;
    m_interstitialTimer = 0;
    m_interstitialRetryTimer = INT_RETRY_TIME;
    engine::Handle<InterstitialHandler> self(this);
    Corvane::ShowInterstitialAd(AdLocations::Int::MID_GAMEPLAY, [self] {
        if (InterstitialHandler* h = self.Get()) {
            h->InterstitialFinished();
        }
    });
}

void InterstitialHandler::InterstitialFinished() {
    if (!Corvane::GetBool(SaveKeys::BOOL_VALUE, false, INT_FTUE_USED)) {
        Corvane::SetBool(SaveKeys::BOOL_VALUE, true, INT_FTUE_USED);
    }
    m_interstitialRetryTimer = INT_RETRY_TIME;
    m_isWatchingInt = false;
    const int watched = Corvane::IncrementAndSetInt(SaveKeys::INTS_WATCHED, 0, {}, 1);
    // The comparison is strict: with a setting of 3, a returned count of 3 keeps the current
    // cooldown and 4 shortens it. Settings are in milliseconds, so 90000 becomes 90 seconds.
    if (watched > Settings().numWatchedIntsBeforeReduceCooldown) {
        m_interstitialCooldownTimeSec = static_cast<float>(Settings().reducedCooldownTimeMS) / 1000.0f;
    }
}

// Zeroing the saved count as well means the shorter cooldown has to be earned again from the
// start.
void InterstitialHandler::OnRewardAdShown(const std::string& /*placement*/) {
    m_interstitialTimer = 0;
    m_interstitialCooldownTimeSec = static_cast<float>(Settings().initialCooldownTimeMS) / 1000.0f;
    Corvane::SetInt(SaveKeys::INTS_WATCHED, 0);
}
