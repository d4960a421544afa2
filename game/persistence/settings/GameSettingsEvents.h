#pragma once

#include "game/persistence/store/ListenerList.h"

// Told when the settings record is replaced while running. Nothing in the game replaces it, so
// listeners build from the start-up record; they must still cope with a call at any time.
class GameSettingsEvents {
public:
    using Handler = std::function<void()>;

    static int SubscribeGameSettingsUpdated(Handler handler);
    static void UnsubscribeGameSettingsUpdated(int id);
    static void SendGameSettingsUpdatedEvent();

private:
    static ListenerList<>& Listeners();
};
