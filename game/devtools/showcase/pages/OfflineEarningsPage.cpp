/*
 * Sets up an offline-earnings upgrade with this page's own time limits and lets buttons act out an
 * absence. Awake registers the upgrade, configures the manager and gives each absence button its
 * own listener. A press runs FakeAbsence, which sends a pause, rewrites the saved time stamp and
 * sends a resume, so the normal return path does the paying. The page then works out the paid time
 * separately, just to describe it. The rate line is redrawn when the page is enabled and when its
 * upgrade changes.
 */
#include "game/devtools/showcase/pages/OfflineEarningsPage.h"

// Button.h holds a handle to Graphic and does not include it.
#include "engine/ui/Graphic.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/economy/offline/OfflineEarnings.h"
#include "game/economy/offline/UnixClock.h"
#include "game/economy/upgrades/UpgradeData.h"
#include "game/economy/upgrades/UpgradeManager.h"
#include "game/persistence/Corvane.h"
#include "game/persistence/store/SaveKeys.h"
#include "game/util/text/NumberFormat.h"

#include <algorithm>
#include <cmath>
#include <limits>

WC_REGISTER_COMPONENT(OfflineEarningsPage);

namespace {

// Settings whose curves are the authored ones, so registering from them changes only the limits.
TQGameSettings::UpgradeSettings SettingsFor(const TQGameplay::UpgradeData& data, std::int64_t minMs,
                                            std::int64_t maxMs) {
    TQGameSettings::UpgradeSettings s;
    const TQGameplay::UpgradeCost& c = data.Cost();
    s.cost.exponential = c.exponential;
    s.cost.quadratic = c.quadratic;
    s.cost.initialValue = c.initialValue;
    s.cost.increaseValue = c.increaseValue;
    s.cost.gamesPlayedThisBootBeforeAdsOffered = c.gamesPlayedThisBootBeforeAdsOffered;
    s.cost.attemptsWhilstAvailableBeforeUpgradeHint = c.attemptsWhilstAvailableBeforeUpgradeHint;
    s.cost.forceUpgradeOnHint = c.forceUpgradeOnHint;
    s.cost.freeUpgradeAfterUpgradingChance = c.freeUpgradeAfterUpgradingChance;
    const TQGameplay::UpgradeValue& v = data.Value();
    // These brace lists fill the members by position, so the values must stay in the order in
    // which the settings structs declare them. The same holds for the level cap and decay lists
    // below.
    s.value = {v.initialValue, v.increaseValue, v.maxValue, v.decay, v.exponential, v.quadratic};
    const TQGameplay::UpgradeLevelCap& cap = data.LevelCap();
    s.levelCapSettings = {cap.isCapped, cap.cappedInternal, cap.maxLevel};
    const TQGameplay::UpgradeDecayData& decay = data.DecayData();
    s.decaySettings = {decay.minValue, decay.maxValue, decay.decay, decay.enabled};
    // The two limits come from the page, not from the upgrade data, and are in milliseconds.
    s.minTimeAway = minMs;
    s.maxTimeAway = maxMs;
    s.freeUpgradeAfterUpgrading = data.GetFreeUpgradeAfterUpgrading();
    s.order = data.GetOrder();
    return s;
}

std::string Minutes(std::int64_t seconds) {
    // Whole minutes, with the rest dropped: 59 seconds gives "0 min", 5400 gives "1 h 30 min" and
    // 7200 gives "2 h".
    const std::int64_t minutes = seconds / 60;
    if (minutes < 60 || minutes % 60 != 0) {
        return minutes < 60 ? std::to_string(minutes) + " min"
                            : std::to_string(minutes / 60) + " h " + std::to_string(minutes % 60) + " min";
    }
    return std::to_string(minutes / 60) + " h";
}

} // namespace

void OfflineEarningsPage::Absence::Fields(engine::FieldSet& f) {
    f.Field("m_button", m_button);
    f.Field("m_hoursAway", m_hoursAway);
}

void OfflineEarningsPage::Fields(engine::FieldSet& f) {
    f.Field("m_key", m_key);
    f.Field("m_data", m_data);
    f.Field("m_minTimeAway", m_minTimeAway);
    f.Field("m_maxTimeAway", m_maxTimeAway);
    f.StructList("m_absences", m_absences);
    f.Field("m_rateText", m_rateText);
    f.Field("m_statusText", m_statusText);
}

void OfflineEarningsPage::Awake() {
    TQGameplay::UpgradeManager* manager = TQGameplay::UpgradeManager::Instance();
    // Without data nothing is registered or configured here, but the buttons are still connected;
    // FakeAbsence then checks for itself whether the manager is ready.
    if (manager && m_data) {
        manager->RegisterOfflineEarnings(m_key, m_data, SettingsFor(*m_data, m_minTimeAway, m_maxTimeAway),
                                         Corvane::GetGameSettings().offlineEarningsVideoRewardButton);
        // Follows the registration so that the new upgrade is there when the manager is
        // configured.
        manager->Configure();
    }
    TQGameplay::UpgradeManager::SubscribeUpgradeUpgraded(TQGameplay::UpgradeManager::UpgradeDelegate::Bind(
        this, &OfflineEarningsPage::UpgradeManager_UpgradeUpgraded));
    m_subscribed = true;
    // The click handlers hold this handle rather than a bare pointer, so a click that arrives
    // after the page is gone finds nothing and does nothing.
    engine::Handle<OfflineEarningsPage> self(this);
    // Sized in one go before the loop, so the vector doesn't grow and move listeners that are
    // already connected.
    m_clicks.resize(m_absences.size());
    for (size_t i = 0; i < m_absences.size(); ++i) {
        // Copied into the handler by value, so the click doesn't read m_absences again.
        const float hours = m_absences[i].m_hoursAway;
        m_clicks[i].Listen(m_absences[i].m_button.Get(), [self, hours] {
            if (OfflineEarningsPage* page = self.Get()) {
                const std::string line = page->FakeAbsence(hours);
                if (engine::ui::Text* status = page->m_statusText.Get()) {
                    status->SetText(line);
                }
            }
        });
    }
}

void OfflineEarningsPage::OnEnable() {
    RefreshRate();
}

void OfflineEarningsPage::OnDestroy() {
    // Unsubscribes only if Awake got as far as subscribing.
    if (m_subscribed) {
        TQGameplay::UpgradeManager::UnsubscribeUpgradeUpgraded(
            TQGameplay::UpgradeManager::UpgradeDelegate::Bind(
                this, &OfflineEarningsPage::UpgradeManager_UpgradeUpgraded));
    }
}

void OfflineEarningsPage::UpgradeManager_UpgradeUpgraded(const std::string& name) {
    // The event carries the name of whichever upgrade changed, and the others don't affect this
    // rate.
    if (name == m_key) {
        RefreshRate();
    }
}

void OfflineEarningsPage::RefreshRate() {
    engine::ui::Text* text = m_rateText.Get();
    const TQGameplay::UpgradeManager* manager =
        TQGameplay::UpgradeManager::Exist() ? TQGameplay::UpgradeManager::Instance() : nullptr;
    if (!text || !manager) {
        return;
    }
    const float rate = manager->GetValue(m_key);
    // The rate is rounded to a whole number and grouped, so 1234.4 reads "1,234". Minutes expects
    // seconds, so the manager's limits are used as seconds here, unlike the page's own millisecond
    // fields.
    text->SetText(TQCore::NumberFormat::Format(std::nearbyint(double{rate}), "#,##0") +
                  " coins a minute away, for more than " + Minutes(manager->GetMinTimeAway()) +
                  " and up to " + Minutes(manager->GetMaxTimeAway()));
}

std::string OfflineEarningsPage::FakeAbsence(float hoursAway) {
    TQGameplay::UpgradeManager* manager = TQGameplay::UpgradeManager::Instance();
    // Checked before the pause is sent, so a manager that isn't ready causes no broadcast and
    // leaves the saved stamp alone.
    if (!manager || !manager->IsInitialised()) {
        return "Offline earnings are not set up";
    }
    engine::World& world = engine::World::Current();
    // The pause must come before the stamp is rewritten: going away saves the current time, which
    // would otherwise replace the faked one.
    world.BroadcastApplicationPause(true);
    const std::int64_t now = TQGameplay::UnixClock::Now();
    // Hours become seconds: 3 hours is 10800, so a clock at 1700000000 gives a stamp of
    // 1699989200. A negative value puts the stamp in the future, as if the clock had been moved
    // back since.
    const std::int64_t stamp = now - static_cast<std::int64_t>(std::llround(double{hoursAway} * 3600.0));
    // The save slot holds 32 bits, so a stamp outside that range is pinned to the nearest end
    // instead of wrapping round.
    Corvane::SetInt(SaveKeys::WHILE_AWAY_TIME_STAMP, static_cast<std::int32_t>(std::clamp<std::int64_t>(
                                                         stamp, std::numeric_limits<std::int32_t>::min(),
                                                         std::numeric_limits<std::int32_t>::max())));
    // Coming back reads the saved stamp, so this has to follow the write above.
    world.BroadcastApplicationPause(false);
    // Uses the same clock reading as the stamp, so the time away in the message is exactly the
    // faked one, even if the resume took a while.
    const std::int64_t paid = TQGameplay::OfflineEarnings::PaidSeconds(now, stamp, manager->GetMinTimeAway(),
                                                                       manager->GetMaxTimeAway());
    // A negative result means nothing is paid. The sign of hoursAway then tells the two reasons
    // apart: -2 reads "Clock moved back 2 h", while a short positive absence reads as too short.
    if (paid < 0) {
        return hoursAway < 0
                   ? "Clock moved back " + Minutes(std::llround(-hoursAway * 3600.0)) + ": nothing paid"
                   : "Away " + Minutes(now - stamp) + ": too short, nothing paid";
    }
    const std::string paidFor = "paid for " + Minutes(paid);
    // The note in brackets appears when less time is paid than was spent away. If 3 hours away
    // pays 7200 seconds, 7200 is below 10800 and the line reads "Away 3 h: paid for 2 h (the most
    // an absence pays)".
    return "Away " + Minutes(now - stamp) + ": " + paidFor +
           (paid < now - stamp ? " (the most an absence pays)" : "");
}
