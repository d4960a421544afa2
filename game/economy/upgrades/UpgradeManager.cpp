/*
 * Holds the registered upgrades in parallel vectors that share one index per name, and answers
 * cost and value by combining the current level with the curves in UpgradeData. Register comes
 * first, because lookups go through the name index; Configure then opens the offline-earnings
 * path, which stamps the time on pause or quit and compares it on return. Upgrade and TryDecay
 * move progress on and write it to Corvane; afterwards levels are read from memory, but decay is
 * read from the store.
 */
#include "game/economy/upgrades/UpgradeManager.h"

#include "engine/core/ComponentRegistry.h"
#include "game/core/events/GameplayEvent.h"
#include "game/economy/offline/OfflineEarnings.h"
#include "game/economy/offline/OfflineEarningsPopUp.h"
#include "game/economy/offline/UnixClock.h"
#include "game/economy/upgrades/UpgradeData.h"
#include "game/persistence/Corvane.h"
#include "game/persistence/store/SaveKeys.h"
#include "game/services/AnalyticsService.h"
#include "game/services/Trellis.h"

#include <algorithm>
#include <limits>

namespace TQGameplay {

WC_REGISTER_COMPONENT(UpgradeManager);

namespace {
// The events live outside the manager, so subscriptions do not depend on an instance. With
// constinit they are ready before any dynamic initialisation runs.
constinit GameplayEvent<const std::string&> g_upgradeUpgraded{"UpgradeUpgraded"};
constinit GameplayEvent<> g_configured{"Configured"};

// The store keeps the stamp as 32-bit seconds.
std::int32_t ToStamp(std::int64_t seconds) {
    // Clamping keeps a time past 2147483647 at that limit instead of letting it wrap to a negative
    // stamp.
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(
        seconds, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}
} // namespace

void UpgradeManager::SubscribeUpgradeUpgraded(const UpgradeDelegate& callback) {
    g_upgradeUpgraded.Subscribe(callback);
}
void UpgradeManager::UnsubscribeUpgradeUpgraded(const UpgradeDelegate& callback) {
    g_upgradeUpgraded.Unsubscribe(callback);
}
void UpgradeManager::SubscribeConfigured(const BasicDelegate& callback) {
    g_configured.Subscribe(callback);
}
void UpgradeManager::UnsubscribeConfigured(const BasicDelegate& callback) {
    g_configured.Unsubscribe(callback);
}

// Returns -1 for an unknown name. Any other result is valid in all the parallel vectors, because
// they grow together in Register and nothing removes entries.
int UpgradeManager::IndexOf(const std::string& name) const {
    auto it = m_upgradeIndex.find(name);
    return it == m_upgradeIndex.end() ? -1 : it->second;
}

// The manager stores the raw pointer and does not delete it, so the data must outlive its
// registration. Null is accepted: the name then has a level, but its cost and value are 0.
void UpgradeManager::Register(const std::string& name, UpgradeData* upgradeData, int defaultLevel) {
    const int level = std::max(0, Corvane::GetInt(SaveKeys::UPGRADE_MANAGER_UPGRADE, defaultLevel, name));
    // A known name keeps its index and its hint flag; only the data and the level are replaced.
    if (int index = IndexOf(name); index >= 0) {
        m_upgradeData[index] = upgradeData;
        m_upgradeLevel[index] = level;
        return;
    }
    // The old count is the index that the following push_backs fill, so a new per-upgrade vector
    // must be extended here too.
    m_upgradeIndex[name] = m_nUpgrades++;
    m_upgradeNames.push_back(name);
    m_upgradeLevel.push_back(level);
    m_upgradeData.push_back(upgradeData);
    m_hintsActive.push_back(false);
}

void UpgradeManager::Register(const std::string& name, UpgradeData* data,
                              const TQGameSettings::UpgradeSettings& settings, int defaultLevel) {
    if (data) {
        data->CopyFrom(settings);
    }
    Register(name, data, defaultLevel);
}

void UpgradeManager::UpdateUpgrade(const std::string& name, const TQGameSettings::UpgradeSettings& settings) {
    // The level is left alone, so new settings change the cost and value of levels already
    // reached.
    if (int index = IndexOf(name); index >= 0 && m_upgradeData[index]) {
        m_upgradeData[index]->CopyFrom(settings);
    }
}

void UpgradeManager::RegisterOfflineEarnings(
    const std::string& name, UpgradeData* data, const TQGameSettings::UpgradeSettings& upgradeSettings,
    const TQGameSettings::VideoRewardButtonSettings& videoRewardButtonSettings, int defaultLevel) {
    Register(name, data, upgradeSettings, defaultLevel);
    // There is a single key, so registering another name moves offline earnings to it, while the
    // earlier one remains an ordinary upgrade.
    m_offlineEarningsKey = name;
    m_hasOfflineEarnings = true;
    // Integer division drops the rest: 90500 ms becomes 90 s.
    m_minTimeAway = upgradeSettings.minTimeAway / 1000;
    m_maxTimeAway = upgradeSettings.maxTimeAway / 1000;
    m_offlineEarningsButtonSettings = videoRewardButtonSettings;
}

void UpgradeManager::RegisterOfflineEarnings(const std::string& name, UpgradeData* upgradeData,
                                             int defaultLevel) {
    Register(name, upgradeData, defaultLevel);
    m_offlineEarningsKey = name;
    m_hasOfflineEarnings = true;
    m_minTimeAway = MIN_TIME_AWAY;
    m_maxTimeAway = MAX_TIME_AWAY;
    // Drops buttons left by an earlier registration, so the pop-up receives null for them.
    m_offlineEarningsButtonSettings.reset();
}

void UpgradeManager::Configure() {
    // Set before the event is raised, so listeners already see IsInitialised as true; pause and
    // quit are ignored until then.
    m_initialised = true;
    if (HasOfflineEarnings()) {
        CheckOfflineEarnings();
    }
    g_configured.Raise();
}

void UpgradeManager::ResetOfflineTime() {
    Corvane::SetInt(SaveKeys::WHILE_AWAY_TIME_STAMP, ToStamp(UnixClock::Now()));
}

void UpgradeManager::EnableOfflineEarnings(bool enabled) {
    // The key and the limits survive switching off, so switching on again needs no new
    // registration.
    m_hasOfflineEarnings = enabled;
}

void UpgradeManager::OnApplicationPause(bool paused) {
    if (!OfflineEarningsActive()) {
        return;
    }
    if (paused) {
        ResetOfflineTime();
    } else {
        CheckOfflineEarnings();
    }
}

void UpgradeManager::OnApplicationQuit() {
    // A desktop window closes without pausing first; leaving is going away all the same.
    if (OfflineEarningsActive()) {
        ResetOfflineTime();
    }
}

void UpgradeManager::CheckOfflineEarnings() {
    const std::int64_t now = UnixClock::Now();
    // Without a saved stamp the current time stands in, which makes the absence zero.
    const std::int64_t stamp = Corvane::GetInt(SaveKeys::WHILE_AWAY_TIME_STAMP, ToStamp(now));
    const std::int64_t paid = OfflineEarnings::PaidSeconds(now, stamp, m_minTimeAway, m_maxTimeAway);
    // A negative result means there is nothing to pay. A pop-up still on screen is kept rather
    // than covered by a second one.
    if (paid < 0 || OfflineEarningsPopUp::IsShowing()) {
        return;
    }
    auto* popUp = TQCore::UI::PopUpBase::ShowPopup<OfflineEarningsPopUp>(OfflineEarningsPopUp::PREFAB_NAME);
    if (!popUp) {
        return;
    }
    const int time = static_cast<int>(std::min<std::int64_t>(paid, std::numeric_limits<int>::max()));
    // The rate is the value at the current level with cap and decay applied. The settings pointer
    // refers to the manager's own copy.
    popUp->Configure(time, GetValue(m_offlineEarningsKey),
                     m_offlineEarningsButtonSettings ? &*m_offlineEarningsButtonSettings : nullptr);
}

int UpgradeManager::GetLevel(const std::string& name) const {
    const int index = IndexOf(name);
    return index < 0 ? 0 : m_upgradeLevel[index];
}

const UpgradeData* UpgradeManager::GetUpgradeData(const std::string& name) const {
    const int index = IndexOf(name);
    return index < 0 ? nullptr : m_upgradeData[index];
}

std::vector<std::string> UpgradeManager::GetRegisteredNames() const {
    return m_upgradeNames;
}

std::int64_t UpgradeManager::GetCost(const std::string& name, int level) const {
    const UpgradeData* data = GetUpgradeData(name);
    if (!data) {
        return 0;
    }
    // Any negative level, not just -1, stands for the current one.
    return data->GetCost(level < 0 ? GetLevel(name) : level);
}

std::string UpgradeManager::GetCostFormatted(const std::string& name, int level) const {
    const UpgradeData* data = GetUpgradeData(name);
    return data ? data->FormatCost(GetCost(name, level)) : std::string();
}

float UpgradeManager::DecayedValue(int index, float value) const {
    const UpgradeData* data = m_upgradeData[index];
    if (!data || !data->DecayData().enabled) {
        return value;
    }
    const UpgradeDecayData& decay = data->DecayData();
    const float decayed = value - Corvane::GetFloat(SaveKeys::UPGRADE_DECAY, 0.0f, m_upgradeNames[index]);
    // With value 10, minimum 5 and maximum 8, a saved decay of 3 gives 7 and one of 6 gives 5. The
    // inner max keeps the bounds in order, because std::clamp is undefined when the lower one
    // exceeds the upper.
    return std::clamp(decayed, decay.minValue, std::max(decay.minValue, decay.maxValue));
}

float UpgradeManager::GetValue(const std::string& name, int level) const {
    const int index = IndexOf(name);
    if (index < 0 || !m_upgradeData[index]) {
        return 0;
    }
    const float value = m_upgradeData[index]->GetValue(level < 0 ? m_upgradeLevel[index] : level, true);
    return DecayedValue(index, value);
}

std::string UpgradeManager::GetValueFormatted(const std::string& name, int level) const {
    const UpgradeData* data = GetUpgradeData(name);
    return data ? data->FormatValue(GetValue(name, level)) : std::string();
}

std::string UpgradeManager::GetName(const std::string& name) const {
    const UpgradeData* data = GetUpgradeData(name);
    return data ? data->GetName() : std::string();
}

int UpgradeManager::GetOrder(const std::string& name) const {
    const UpgradeData* data = GetUpgradeData(name);
    return data ? data->GetOrder() : -1;
}

bool UpgradeManager::IsAtLevelCap(const std::string& name) const {
    const UpgradeData* data = GetUpgradeData(name);
    if (!data) {
        return false;
    }
    const UpgradeLevelCap& cap = data->LevelCap();
    // Internal caps answer false here because they act inside UpgradeData::GetValue instead. With
    // an external maxLevel of 5, level 4 is still open and level 5 is capped.
    return cap.isCapped && !cap.cappedInternal && GetLevel(name) >= cap.maxLevel;
}

void UpgradeManager::SetUpgradeHintActive(const std::string& name, bool active) {
    if (int index = IndexOf(name); index >= 0) {
        m_hintsActive[index] = active;
    }
}

bool UpgradeManager::AreAllHintsActive() const {
    // True when nothing is registered, as all_of is for an empty range.
    return std::all_of(m_hintsActive.begin(), m_hintsActive.end(), [](bool on) { return on; });
}

// Takes no payment and tests no cap; each call for a registered name raises the level, so callers
// settle both beforehand.
void UpgradeManager::Upgrade(const std::string& name, bool videoReward) {
    const int index = IndexOf(name);
    if (index < 0) {
        return;
    }
    const int level = ++m_upgradeLevel[index];
    Corvane::SetInt(SaveKeys::UPGRADE_MANAGER_UPGRADE, level, name);
    // Raised after the level is stored, so listeners that ask for level or cost get the new ones.
    // GetLastUpgradeType still gives the previous upgrade at this point.
    g_upgradeUpgraded.Raise(name);
    if (TQCore::AnalyticsService* analytics = Trellis::Analytics()) {
        TQCore::GenericAnalyticsEvent event(ITEM_UNLOCKED_EVENT);
        event.SetString(0, name + "_" + std::to_string(level));
        event.SetString(1, name);
        event.SetString(2, videoReward ? "reward" : "currency");
        analytics->Send(event);
    }
    m_lastUpgrade = name;
}

void UpgradeManager::TryDecay(const std::string& name) {
    const int index = IndexOf(name);
    if (index < 0 || !m_upgradeData[index] || !m_upgradeData[index]->DecayData().enabled) {
        return;
    }
    const UpgradeDecayData& decay = m_upgradeData[index]->DecayData();
    const float saved = Corvane::GetFloat(SaveKeys::UPGRADE_DECAY, 0.0f, name);
    const float current = m_upgradeData[index]->GetValue(m_upgradeLevel[index], true);
    // Compares the undecayed value less the saved amount, so decay stops once the minimum is
    // reached. With value 10, minimum 5 and step 2, the saved amount goes 2, 4, 6 and stays there;
    // DecayedValue hides the overshoot. A higher level can set it going again.
    if (decay.minValue < current - saved) {
        Corvane::SetFloat(SaveKeys::UPGRADE_DECAY, saved + decay.decay, name);
        Corvane::Save();
    }
}

void UpgradeManager::LastUpgradePurchasedForVideo(const std::string& name) {
    if (m_lastUpgrade == name) {
        m_lastUpgrade.clear();
    }
}

} // namespace TQGameplay
