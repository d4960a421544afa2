#pragma once
// The rumble motors of the gamepad the input system has open, for short feedback pulses. Without a pad,
// or with one that cannot rumble, nothing happens.
typedef struct _SDL_GameController SDL_GameController;

namespace engine {

class Rumble {
public:
    // A pad that can rumble is connected.
    static bool IsAvailable();
    // Runs the low- and high-frequency motors (0..1) for `milliseconds`, replacing a running pulse.
    static void Play(float low, float high, int milliseconds);

    // The input system tells which pad it has open (null when none).
    static void SetController(SDL_GameController* pad);
};

} // namespace engine
