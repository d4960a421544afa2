/*
 * Turns SDL events and polled device state into calls on Input once per frame. OnInput drains the
 * event queue, passing each event to Handle and then to the listeners, and afterwards reads the
 * held keys and the stick. The open gamepad is owned here and lent to Rumble, which must be told
 * before the pad is closed.
 */
#include "engine/input/InputSystem.h"

#include "engine/input/Input.h"
#include "engine/input/Rumble.h"

#include <SDL.h>

namespace engine {

namespace {
constexpr float STICK_DEAD_ZONE = 0.2f;
// Touch finger ids start above the mouse's.
int TouchId(SDL_FingerID f) {
    // Keeps 30 bits so the result fits a positive int, and adds 1 so that finger 0 becomes 1 and
    // cannot clash with MOUSE_POINTER_ID.
    return 1 + static_cast<int>(f & 0x3fffffff);
}
} // namespace

InputSystem::InputSystem() {
    if (SDL_WasInit(SDL_INIT_GAMECONTROLLER) == 0) {
        SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
    }
}

InputSystem::~InputSystem() {
    if (m_pad) {
        Rumble::SetController(nullptr);
        SDL_GameControllerClose(m_pad);
    }
}

Vec2 InputSystem::Map(float x, float y) const {
    if (m_mapper) {
        return m_mapper(x, y);
    }
    // Flips y without a mapper: on a view 960 high, 100 from the top becomes 860 from the bottom.
    return {x, Input::GetScreenSize().y - y};
}

void InputSystem::OnInput() {
    // Must precede the polling: it resets phases and the back button, and would wipe out what this
    // frame's events set.
    Input::BeginFrame();
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        Handle(e);
        for (auto& l : m_listeners) {
            l(e);
        }
    }
    UpdateKeys();
    UpdatePad();
}

void InputSystem::Handle(const SDL_Event& e) {
    switch (e.type) {
    case SDL_QUIT:
        Input::RequestQuit();
        break;
    case SDL_MOUSEBUTTONDOWN:
        // SDL also reports touches as mouse events; without the second test a finger would press
        // twice, as itself and as the mouse.
        if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID) {
            m_mouseDown = true;
            Input::PointerDown(Input::MOUSE_POINTER_ID, Map(float(e.button.x), float(e.button.y)));
        }
        break;
    case SDL_MOUSEMOTION:
        if (m_mouseDown && e.motion.which != SDL_TOUCH_MOUSEID) {
            Input::PointerMove(Input::MOUSE_POINTER_ID, Map(float(e.motion.x), float(e.motion.y)));
        }
        break;
    case SDL_MOUSEBUTTONUP:
        if (e.button.button == SDL_BUTTON_LEFT && m_mouseDown) {
            m_mouseDown = false;
            Input::PointerUp(Input::MOUSE_POINTER_ID, Map(float(e.button.x), float(e.button.y)));
        }
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        int w = 0, h = 0;
        if (SDL_Window* win = SDL_GetWindowFromID(e.tfinger.windowID)) {
            SDL_GetWindowSize(win, &w, &h);
        }
        // Finger coordinates are fractions of the window, so 0.5 in a window 540 wide maps from x
        // = 270.
        Vec2 p = Map(e.tfinger.x * float(w), e.tfinger.y * float(h));
        int id = TouchId(e.tfinger.fingerId);
        if (e.type == SDL_FINGERDOWN) {
            Input::PointerDown(id, p);
        } else if (e.type == SDL_FINGERMOTION) {
            Input::PointerMove(id, p);
        } else {
            Input::PointerUp(id, p);
        }
        break;
    }
    case SDL_KEYDOWN:
        // Holding the key sends repeats; only the first counts as a press.
        if (e.key.keysym.sym == SDLK_ESCAPE && !e.key.repeat) {
            Input::PressBack();
        }
        break;
    case SDL_CONTROLLERDEVICEADDED:
        if (!m_pad) {
            m_pad = SDL_GameControllerOpen(e.cdevice.which);
            Rumble::SetController(m_pad);
        }
        break;
    case SDL_CONTROLLERDEVICEREMOVED:
        // On removal `which` is an instance id, whereas on adding it is a device index, hence the
        // lookup. Other pads being unplugged leave m_pad alone.
        if (m_pad && SDL_GameControllerFromInstanceID(e.cdevice.which) == m_pad) {
            Rumble::SetController(nullptr);
            SDL_GameControllerClose(m_pad);
            m_pad = nullptr;
        }
        break;
    case SDL_CONTROLLERBUTTONDOWN:
        if (e.cbutton.button == SDL_CONTROLLER_BUTTON_B || e.cbutton.button == SDL_CONTROLLER_BUTTON_BACK) {
            Input::PressBack();
        }
        break;
    default:
        break;
    }
}

void InputSystem::UpdateKeys() {
    const Uint8* k = SDL_GetKeyboardState(nullptr);
    if (!k) {
        return;
    }
    // Opposite keys cancel out. W with D gives (1, 1), which Input shortens to unit length.
    Vec2 v;
    if (k[SDL_SCANCODE_W] || k[SDL_SCANCODE_UP]) {
        v.y += 1;
    }
    if (k[SDL_SCANCODE_S] || k[SDL_SCANCODE_DOWN]) {
        v.y -= 1;
    }
    if (k[SDL_SCANCODE_D] || k[SDL_SCANCODE_RIGHT]) {
        v.x += 1;
    }
    if (k[SDL_SCANCODE_A] || k[SDL_SCANCODE_LEFT]) {
        v.x -= 1;
    }
    Input::SetKeySteering(v);
}

void InputSystem::UpdatePad() {
    if (!m_pad) {
        // Without this the last stick position would keep steering after the pad is gone.
        Input::SetPadSteering({});
        return;
    }
    float x = SDL_GameControllerGetAxis(m_pad, SDL_CONTROLLER_AXIS_LEFTX) / 32767.0f;
    // Negated because SDL's stick axis grows downwards.
    float y = -SDL_GameControllerGetAxis(m_pad, SDL_CONTROLLER_AXIS_LEFTY) / 32767.0f;
    Vec2 v{x, y};
    // Tests the length, not each axis: (0.15, 0.15) is about 0.21 long and passes, (0.1, 0.1)
    // becomes zero.
    Input::SetPadSteering(v.Length() < STICK_DEAD_ZONE ? Vec2{} : v);
}

} // namespace engine
