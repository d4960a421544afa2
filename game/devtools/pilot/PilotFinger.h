#pragma once
// Presses interface buttons as a finger would: down on the button's centre with one frame's
// pointers, up on the same spot with the next, through engine::Input's injected pointers. The press
// is hit-tested, routed and clicked like any touch, so a button covered by a pop-up, hidden or not
// interactable cannot be pressed.
//
//     if (finger.Down(*button)) { co_await engine::NextFrame{}; finger.Up(); co_await engine::NextFrame{}; }
#include "engine/core/Math.h"

namespace engine::ui {
class Button;
}

class PilotFinger {
public:
    // Clear of the mouse (0) and of touches, which are numbered from 1 by the platform.
    static constexpr int POINTER_ID = 90;

    // Where a press on the button lands: its centre on screen, when that point reaches this button
    // (nothing covers it) and the button takes presses.
    static bool CanPress(const engine::ui::Button& button, engine::Vec2& at);

    // The press; false, doing nothing, when the button cannot be pressed now.
    bool Down(const engine::ui::Button& button);
    // The release of the press (a click when it is still over the button).
    void Up();
    bool IsDown() const { return m_down; }

private:
    engine::Vec2 m_at;
    bool m_down = false;
};
