#pragma once
// The interface control a pointer pressed this frame: the first object carrying an interactable button,
// from the topmost graphic under the press up through its parents. The automatic click sound and the
// selection pulse both ask for it.
namespace engine {
class GameObject;
}

class InterfacePress {
public:
    // Null when no pointer went down this frame, or it went down on no control.
    static engine::GameObject* PressedControlThisFrame();
};
