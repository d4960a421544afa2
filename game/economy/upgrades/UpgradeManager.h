#pragma once
// The registered coin upgrades and their saved levels ("upgrade_manager_upgrade" under each name).
// Nothing exists until an owner registers it; the game's own flow registers none. Lookups of a name
// nobody registered answer defaults (level 0, cost 0, no data) and changes to it do nothing.
//
// One registered upgrade can be the offline-earnings rate (coins a minute): once the manager is
// configured, going away stamps "while_away_time_stamp" and coming back after more than the minimum
// absence opens the offline-earnings pop-up with what the absence paid (OfflineEarnings holds the
// rule for moved clocks). Quitting stamps the time as going away does.
#include "game/core/SceneSingleton.h"
#include "game/core/events/GameplayDelegate.h"
#include "game/persistence/settings/GameSettings.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace TQGameplay {

class UpgradeData;

class UpgradeManager : public SceneSingleton<UpgradeManager> {
    WC_TYPE_NAME(UpgradeManager)
public:
    static constexpr std::int64_t MIN_TIME_AWAY = 60;
    static constexpr std::int64_t MAX_TIME_AWAY = 7200;
    static constexpr int MAX_CHANCE_FREE_UPGRADE = 100;
    static constexpr const char* ITEM_UNLOCKED_EVENT = "item_unlocked";

    using UpgradeDelegate = GameplayDelegate<const std::string&>;
    using BasicDelegate = GameplayDelegate<>;
    static void SubscribeUpgradeUpgraded(const UpgradeDelegate& callback);
    static void UnsubscribeUpgradeUpgraded(const UpgradeDelegate& callback);
    static void SubscribeConfigured(const BasicDelegate& callback);
    static void UnsubscribeConfigured(const BasicDelegate& callback);

    // The level is read from the save store (defaultLevel when there is none). Registering a name
    // again replaces its data and reads its level again.
    void Register(const std::string& name, UpgradeData* upgradeData, int defaultLevel = 0);
    // Copies the settings into data first.
    void Register(const std::string& name, UpgradeData* data, const TQGameSettings::UpgradeSettings& settings,
                  int defaultLevel = 0);
    void UpdateUpgrade(const std::string& name, const TQGameSettings::UpgradeSettings& settings);
    // With the absence limits of the settings (milliseconds, whole seconds kept) and the pop-up's
    // multiplier buttons.
    void RegisterOfflineEarnings(const std::string& name, UpgradeData* data,
                                 const TQGameSettings::UpgradeSettings& upgradeSettings,
                                 const TQGameSettings::VideoRewardButtonSettings& videoRewardButtonSettings,
                                 int defaultLevel = 0);
    // Limits MIN_TIME_AWAY and MAX_TIME_AWAY, no multiplier buttons.
    void RegisterOfflineEarnings(const std::string& name, UpgradeData* upgradeData, int defaultLevel = 0);
    // Marks the manager ready, checks the offline earnings once and raises Configured.
    void Configure();
    void ResetOfflineTime();
    void EnableOfflineEarnings(bool enabled);

    bool IsRegistered(const std::string& name) const { return IndexOf(name) >= 0; }
    int GetLevel(const std::string& name) const;
    // level -1: the current level.
    std::int64_t GetCost(const std::string& name, int level = -1) const;
    std::string GetCostFormatted(const std::string& name, int level = -1) const;
    // Level cap (internal) and decay applied.
    float GetValue(const std::string& name, int level = -1) const;
    std::string GetValueFormatted(const std::string& name, int level = -1) const;
    // The name the upgrade shows.
    std::string GetName(const std::string& name) const;
    int GetOrder(const std::string& name) const;
    // Capped from outside and at the cap: it cannot be bought any more.
    bool IsAtLevelCap(const std::string& name) const;
    const UpgradeData* GetUpgradeData(const std::string& name) const;
    std::vector<std::string> GetRegisteredNames() const;

    void SetUpgradeHintActive(const std::string& name, bool active);
    bool AreAllHintsActive() const;

    // One level up, saved; raises UpgradeUpgraded and sends "item_unlocked".
    void Upgrade(const std::string& name, bool videoReward);
    void TryDecay(const std::string& name);
    const std::string& GetLastUpgradeType() const { return m_lastUpgrade; }
    // Forgets the last upgrade when it is this one.
    void LastUpgradePurchasedForVideo(const std::string& name);

    bool IsInitialised() const { return m_initialised; }
    bool HasOfflineEarnings() const { return m_hasOfflineEarnings && !m_offlineEarningsKey.empty(); }
    const std::string& GetOfflineEarningsKey() const { return m_offlineEarningsKey; }
    std::int64_t GetMinTimeAway() const { return m_minTimeAway; }
    std::int64_t GetMaxTimeAway() const { return m_maxTimeAway; }

    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

protected:
    void Init() override {}

private:
    int IndexOf(const std::string& name) const;
    float DecayedValue(int index, float value) const;
    // Opens the pop-up when the absence since the stamp pays.
    void CheckOfflineEarnings();
    bool OfflineEarningsActive() const { return HasOfflineEarnings() && m_initialised; }

    std::vector<int> m_upgradeLevel;
    std::vector<UpgradeData*> m_upgradeData;
    std::vector<bool> m_hintsActive;
    std::vector<std::string> m_upgradeNames;
    std::map<std::string, int> m_upgradeIndex;
    int m_nUpgrades = 0;
    std::string m_lastUpgrade;

    std::string m_offlineEarningsKey;
    bool m_initialised = false;
    std::int64_t m_minTimeAway = MIN_TIME_AWAY;
    std::int64_t m_maxTimeAway = MAX_TIME_AWAY;
    bool m_hasOfflineEarnings = false;
    std::optional<TQGameSettings::VideoRewardButtonSettings> m_offlineEarningsButtonSettings;
};

} // namespace TQGameplay
