#pragma once
#include "engine/core/Math.h"

#include <vector>

namespace engine {

enum class PointerPhase { BEGAN, MOVED, STATIONARY, ENDED };

struct Pointer {
    int id = 0;
    // Pixels of the game view, origin at the bottom left, y up.
    Vec2 position;
    Vec2 delta;
    PointerPhase phase = PointerPhase::BEGAN;
};

// What the user is doing this frame: pointers (touches, the mouse as one finger), the steering vector
// from keys and the gamepad, and the back button. Fed by the input system or injected (tests, the pilot).
class Input {
public:
    static constexpr int MOUSE_POINTER_ID = 0;

    // Pointers down this frame, ended ones included for the frame they ended in.
    static const std::vector<Pointer>& GetPointers() { return s.pointers; }
    static const Pointer* GetPointer(int id);
    static bool IsPointerDown(int id);
    // WASD, arrows and the left stick, clamped to the unit circle; +y is up the screen.
    static Vec2 GetSteering() { return s.steering; }
    static bool BackPressed() { return s.backPressed; }
    static bool QuitRequested() { return s.quitRequested; }
    // Size of the game view in pixels (for converting pointer positions).
    static Vec2 GetScreenSize() { return s.screenSize; }

    // Producers.
    static void BeginFrame();
    static void PointerDown(int id, Vec2 position);
    static void PointerMove(int id, Vec2 position);
    static void PointerUp(int id, Vec2 position);
    static void SetKeySteering(Vec2 v) {
        s.keySteering = v;
        Combine();
    }
    static void SetPadSteering(Vec2 v) {
        s.padSteering = v;
        Combine();
    }
    // Overrides keys and pad while non-zero; the pilot steers through this.
    static void SetInjectedSteering(Vec2 v) {
        s.injectedSteering = v;
        Combine();
    }
    // A press or release that arrives with the next frame's pointers, exactly as a touch would (the
    // pilot presses screen buttons through these). Applied in order by the next BeginFrame.
    static void InjectPointerDown(int id, Vec2 position) { s.injected.push_back({id, position, true}); }
    static void InjectPointerUp(int id, Vec2 position) { s.injected.push_back({id, position, false}); }
    // The back button, seen with the next frame.
    static void InjectBack() { s.injectedBack = true; }
    static void PressBack() { s.backPressed = true; }
    static void RequestQuit() { s.quitRequested = true; }
    static void SetScreenSize(Vec2 size) { s.screenSize = size; }
    static void Reset() { s = State{}; }

private:
    static void Combine();
    struct Injected {
        int id;
        Vec2 position;
        bool down;
    };
    struct State {
        std::vector<Pointer> pointers;
        std::vector<Injected> injected;
        Vec2 keySteering, padSteering, injectedSteering, steering;
        Vec2 screenSize{540, 960};
        bool backPressed = false;
        bool injectedBack = false;
        bool quitRequested = false;
    };
    static State s;
};

} // namespace engine
