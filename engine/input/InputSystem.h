#pragma once
#include "engine/core/Math.h"
#include "engine/core/World.h"

#include <functional>
#include <vector>

union SDL_Event;
typedef struct _SDL_GameController SDL_GameController;

namespace engine {

// Pumps the SDL event queue at the start of each frame: pointers, keys, the first gamepad and the
// back button go to Input; every event also goes to the listeners (the window watches resizes).
class InputSystem : public ISystem {
public:
    using Listener = std::function<void(const SDL_Event&)>;
    // Maps window pixels (origin top left) to game-view pixels (origin bottom left).
    using PointMapper = std::function<Vec2(float x, float y)>;

    InputSystem();
    ~InputSystem() override;

    void AddListener(Listener l) { m_listeners.push_back(std::move(l)); }
    void SetPointMapper(PointMapper m) { m_mapper = std::move(m); }
    void OnInput() override;

private:
    void Handle(const SDL_Event& e);
    void UpdateKeys();
    void UpdatePad();
    Vec2 Map(float x, float y) const;

    std::vector<Listener> m_listeners;
    PointMapper m_mapper;
    SDL_GameController* m_pad = nullptr;
    bool m_mouseDown = false;
};

} // namespace engine
