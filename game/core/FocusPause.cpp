/*
 * Folds two window flags into one paused state and acts only when that state flips. Each setter
 * stores its flag and calls Apply, which switches the sound hold, creates or destroys the time
 * stopper, and broadcasts the change last.
 */
#include "game/core/FocusPause.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "game/core/TimeController.h"

FocusPause::FocusPause(engine::World& world, SoundHold holdSound)
    : m_world(world), m_holdSound(std::move(holdSound)) {}

void FocusPause::SetFocused(bool focused) {
    m_focused = focused;
    Apply();
}

void FocusPause::SetMinimized(bool minimized) {
    m_minimized = minimized;
    Apply();
}

void FocusPause::Apply() {
    // Minimising a window that has already lost focus changes nothing, and restoring it without
    // focus keeps the pause.
    const bool away = !m_focused || m_minimized;
    if (away == m_paused) {
        return;
    }
    m_paused = away;
    if (m_holdSound) {
        m_holdSound(away);
    }
    if (away) {
        // A stage restart while away must not take the stopper with it.
        engine::GameObject* stopper = m_world.CreateGameObject("FocusPause");
        m_world.GetScenes().DontDestroyOnLoad(stopper);
        stopper->AddComponent<TimeStopper>();
        m_stopper = stopper;
    } else if (engine::GameObject* stopper = m_stopper.Get()) {
        engine::Destroy(stopper);
        m_stopper = {};
    }
    m_world.BroadcastApplicationPause(away);
}
