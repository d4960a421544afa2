#pragma once
// Paces the interstitial adverts during play: once the time since the last one passes the cooldown,
// one is tried at "during_level", and retried every 20 s while the ad service refuses. A rewarded
// video anywhere restarts the count and the long cooldown; after enough interstitials in a row the
// cooldown shortens. The watched count and the first-interstitial flag are saved.
#include "engine/core/Component.h"

#include <string>

class InterstitialHandler : public engine::Component {
    WC_TYPE_NAME(InterstitialHandler)
public:
    static constexpr const char* INT_FTUE_USED = "interstitial_ftue_timer_used";
    static constexpr float INT_RETRY_TIME = 20.0f;

    void Fields(engine::FieldSet& f) override;
    void Awake() override;
    void OnDestroy() override;
    void Update() override;

    float GetTimer() const { return m_interstitialTimer; }
    void SetCooldown(float seconds) { m_interstitialCooldownTimeSec = seconds; }
    float GetCooldown() const { return m_interstitialCooldownTimeSec; }
    bool IsWatching() const { return m_isWatchingInt; }

    void GameplayEvents_LevelGeneratedEvent();
    void OnRewardAdShown(const std::string& placement);

private:
    void TryShowInterstitial();
    void InterstitialFinished();

    float m_interstitialTimer = 0;
    float m_interstitialRetryTimer = INT_RETRY_TIME;
    float m_interstitialCooldownTimeSec = 0; // authored
    bool m_isWatchingInt = false;
    int m_rewardListener = -1;
};
