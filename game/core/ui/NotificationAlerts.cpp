/*
 * Keeps badges in step with what the player can afford. One file-wide query answers the question
 * and one file-wide event announces money changes; both badge components subscribe to the event
 * and put the query's answer on their badge object. Each takes its subscription off in OnDestroy,
 * so the event does not call a destroyed component.
 */
#include "game/core/ui/NotificationAlerts.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "game/core/events/GameplayEvent.h"

WC_REGISTER_COMPONENT(StartScreenNotificationAlert);
WC_REGISTER_COMPONENT(TabNotificationAlert);

namespace {
// A function-local static is built on first use, so the query can be set even during another
// file's static initialisation.
NotificationAlertSource::Query& CanAfford() {
    static NotificationAlertSource::Query query;
    return query;
}
constinit GameplayEvent<> g_moneyValueChanged{"MoneyValueChanged"};

void Show(const engine::Handle<engine::GameObject>& badge, bool visible) {
    if (badge) {
        badge->SetActive(visible);
    }
}
} // namespace

// Replaces any earlier query. Badges are not refreshed here; they ask again at their next Refresh.
void NotificationAlertSource::SetCanAffordQuery(Query query) {
    CanAfford() = std::move(query);
}

bool NotificationAlertSource::CanAffordRandomUnlock(int category) {
    // An empty std::function would throw when called, so it is tested first and counts as "cannot
    // afford".
    return CanAfford() && CanAfford()(category);
}

void NotificationAlertSource::SubscribeMoneyValueChanged(const GameplayDelegate<>& callback) {
    g_moneyValueChanged.Subscribe(callback);
}

void NotificationAlertSource::UnsubscribeMoneyValueChanged(const GameplayDelegate<>& callback) {
    g_moneyValueChanged.Unsubscribe(callback);
}

void NotificationAlertSource::SendMoneyValueChanged() {
    g_moneyValueChanged.Raise();
}

void StartScreenNotificationAlert::Fields(engine::FieldSet& f) {
    f.Field("m_shopNotification", m_shopNotification);
}

void StartScreenNotificationAlert::Start() {
    NotificationAlertSource::SubscribeMoneyValueChanged(
        GameplayDelegate<>::Bind(this, &StartScreenNotificationAlert::Refresh));
    m_subscribed = true;
    Refresh();
}

// The flag is set in Start, so a component destroyed before Start has nothing to remove.
void StartScreenNotificationAlert::OnDestroy() {
    if (m_subscribed) {
        NotificationAlertSource::UnsubscribeMoneyValueChanged(
            GameplayDelegate<>::Bind(this, &StartScreenNotificationAlert::Refresh));
    }
}

void StartScreenNotificationAlert::Refresh() {
    Show(m_shopNotification,
         NotificationAlertSource::CanAffordRandomUnlock(NotificationAlertSource::ANY_CATEGORY));
}

void TabNotificationAlert::Fields(engine::FieldSet& f) {
    f.Field("m_notificationAlert", m_notificationAlert);
    f.Field("m_category", m_category);
}

void TabNotificationAlert::Awake() {
    NotificationAlertSource::SubscribeMoneyValueChanged(
        GameplayDelegate<>::Bind(this, &TabNotificationAlert::Refresh));
}

void TabNotificationAlert::Start() {
    Refresh();
}

void TabNotificationAlert::OnDestroy() {
    NotificationAlertSource::UnsubscribeMoneyValueChanged(
        GameplayDelegate<>::Bind(this, &TabNotificationAlert::Refresh));
}

// Refreshes at once, because Start may already have shown the badge for the earlier category.
void TabNotificationAlert::SetCategory(int category) {
    m_category = category;
    Refresh();
}

void TabNotificationAlert::Refresh() {
    Show(m_notificationAlert, NotificationAlertSource::CanAffordRandomUnlock(m_category));
}
