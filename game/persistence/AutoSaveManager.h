#pragma once
#include "engine/core/Component.h"
#include "game/persistence/AutoSaveClock.h"

// Flushes the save store every 10 seconds of real time, and when the application pauses or quits.
class AutoSaveManager : public engine::Component {
    WC_TYPE_NAME(AutoSaveManager)
public:
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    AutoSaveClock m_clock;
};
