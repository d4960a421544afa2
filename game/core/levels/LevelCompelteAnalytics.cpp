/*
 * Keeps one analytics record open across calls through the shared key s_key. Opening stores the
 * key, later callers fetch the record by it, and sending fills in the values, closes the record
 * and clears the key.
 */
#include "game/core/levels/LevelCompelteAnalytics.h"

#include "game/core/GameManager.h"
#include "game/core/levels/LevelManager.h"
#include "game/persistence/Corvane.h"
#include "game/persistence/store/SaveKeys.h"
#include "game/services/AnalyticsService.h"
#include "game/services/Trellis.h"

#include <string>

void LevelCompelteAnalytics::OpenLevelEndEvent() {
    if (TQCore::AnalyticsService* analytics = Trellis::Analytics()) {
        s_key = analytics->AddKeyedEvent(TQCore::GenericAnalyticsEvent(EVENT_NAME));
    }
}

TQCore::GenericAnalyticsEvent* LevelCompelteAnalytics::GetGenericEvent() {
    TQCore::AnalyticsService* analytics = Trellis::Analytics();
    if (!analytics) {
        return nullptr;
    }
    TQCore::GenericAnalyticsEvent* event = analytics->GetKeyedEvent(s_key);
    // The key is -1 before the first opening and after each send, so a lookup that finds nothing
    // opens a record and tries once more.
    if (!event) {
        OpenLevelEndEvent();
        event = analytics->GetKeyedEvent(s_key);
    }
    if (event) {
        event->SetName(EVENT_NAME);
    }
    return event;
}

void LevelCompelteAnalytics::SendLevelEndEvent() {
    TQCore::GenericAnalyticsEvent* event = GetGenericEvent();
    if (!event) {
        return;
    }
    const int level = LevelManager::CurrentLevel();
    event->SetInt(0, level);
    event->SetString(0, LevelManager::Exist() ? LevelManager::Instance()->GetCurrentLevelSceneName() : "");
    const int stored = Corvane::GetInt(SaveKeys::LEVEL_DURATION, 0, std::to_string(level));
    const int current = GameManager::Exist() ? GameManager::Instance()->GetLevelTime() : 0;
    // Time saved earlier for this level is added to the running time: 40 stored and 25 current
    // send 65.
    event->SetInt(2, stored + current);
    Trellis::Analytics()->CloseKeyedEvent(s_key);
    s_key = -1;
}
