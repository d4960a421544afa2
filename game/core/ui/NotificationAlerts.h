#pragma once
// The start screen's and the customisation tabs' badges: shown exactly when the player can afford a
// random unlock (any, or of the tab's category), checked again whenever the bank's money changes.
// The customisation shop answers the question through SetCanAffordQuery; the bank raises the money
// notice. Without a shop nothing can be afforded.
#include "engine/core/Component.h"
#include "game/core/events/GameplayDelegate.h"

#include <functional>

class NotificationAlertSource {
public:
    static constexpr int ANY_CATEGORY = -1;
    using Query = std::function<bool(int category)>;

    static void SetCanAffordQuery(Query query);
    static bool CanAffordRandomUnlock(int category);

    static void SubscribeMoneyValueChanged(const GameplayDelegate<>& callback);
    static void UnsubscribeMoneyValueChanged(const GameplayDelegate<>& callback);
    static void SendMoneyValueChanged();
};

class StartScreenNotificationAlert : public engine::Component {
    WC_TYPE_NAME(StartScreenNotificationAlert)
public:
    void Refresh();

    void Start() override;
    void OnDestroy() override;
    void Fields(engine::FieldSet& f) override;

private:
    engine::Handle<engine::GameObject> m_shopNotification;
    bool m_subscribed = false;
};

class TabNotificationAlert : public engine::Component {
    WC_TYPE_NAME(TabNotificationAlert)
public:
    void Refresh();
    // The tab's category, by its place in the shop's tab order (tabs built at run time set it).
    void SetCategory(int category);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    // m_category stands for the customisation category of the tab it belongs to.
    void Fields(engine::FieldSet& f) override;

private:
    engine::Handle<engine::GameObject> m_notificationAlert;
    int m_category = 0;
};
