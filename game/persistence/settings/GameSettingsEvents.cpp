/*
 * Keeps one shared listener list, built on first use; the id returned by subscribing is what
 * unsubscribing needs.
 */
#include "game/persistence/settings/GameSettingsEvents.h"

ListenerList<>& GameSettingsEvents::Listeners() {
    static ListenerList<> listeners;
    return listeners;
}

int GameSettingsEvents::SubscribeGameSettingsUpdated(Handler handler) {
    return Listeners().Add(std::move(handler));
}

void GameSettingsEvents::UnsubscribeGameSettingsUpdated(int id) {
    Listeners().Remove(id);
}

void GameSettingsEvents::SendGameSettingsUpdatedEvent() {
    Listeners().Raise();
}
