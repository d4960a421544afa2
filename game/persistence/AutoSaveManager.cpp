/*
 * Each frame feeds unscaled time to the clock, whose tick triggers a save; pause and quit calls go
 * straight to Corvane, which flushes.
 */
#include "game/persistence/AutoSaveManager.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Time.h"
#include "game/persistence/Corvane.h"

WC_REGISTER_COMPONENT(AutoSaveManager);

void AutoSaveManager::Update() {
    if (m_clock.Tick(engine::Time::UnscaledDeltaTime())) {
        Corvane::Save();
    }
}

void AutoSaveManager::OnApplicationPause(bool paused) {
    Corvane::OnApplicationPause(paused);
}

void AutoSaveManager::OnApplicationQuit() {
    Corvane::OnApplicationQuit();
}
