#pragma once
// Timers of temporary machine effects: on the game manager's time controller, so they are all
// dropped when the stage completes; on the owner itself when no controller exists (a bare test
// scene), so an effect still ends.
#include <cstdint>
#include <functional>

namespace engine {
class Component;
}

class MachineEffectTimer {
public:
    static void Start(engine::Component* owner, std::int64_t ms, std::function<void()> finished);
};
