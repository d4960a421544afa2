#pragma once
// The game's pause while its window is in the background (focus lost or minimised): game time stops as
// under a pop-up's time stopper, sound holds, and every component hears OnApplicationPause (the save is
// flushed there); all of it comes back when the window does. Runs without a window never hear of it.
#include "engine/core/Object.h"

#include <functional>

namespace engine {
class GameObject;
class World;
} // namespace engine

class FocusPause {
public:
    using SoundHold = std::function<void(bool paused)>;

    explicit FocusPause(engine::World& world, SoundHold holdSound = {});

    void SetFocused(bool focused);
    void SetMinimized(bool minimized);
    bool IsPaused() const { return m_paused; }

private:
    void Apply();

    engine::World& m_world;
    SoundHold m_holdSound;
    bool m_focused = true;
    bool m_minimized = false;
    bool m_paused = false;
    engine::Handle<engine::GameObject> m_stopper;
};
