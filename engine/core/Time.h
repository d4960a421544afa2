#pragma once
#include <cstdint>

namespace engine {

// The world's clocks. Scaled time follows the time scale; real time does not.
// Static, as game code reads the clocks from anywhere; only the running world advances them, once a
// frame, before any callback of that frame runs.
// Inside FixedUpdate, DeltaTime() is the fixed step.
class Time {
public:
    static float GetTime() { return static_cast<float>(s.time); }
    static double TimeAsDouble() { return s.time; }
    static float DeltaTime() { return s.inFixedStep ? s.fixedDeltaTime : s.deltaTime; }
    static float UnscaledDeltaTime() { return s.unscaledDeltaTime; }
    static float UnscaledTime() { return static_cast<float>(s.realtime); }
    static float RealtimeSinceStartup() { return static_cast<float>(s.realtime); }
    static double RealtimeAsDouble() { return s.realtime; }
    static float FixedDeltaTime() { return s.fixedDeltaTime; }
    static float FixedTime() { return static_cast<float>(s.fixedTime); }
    static float GetTimeScale() { return s.timeScale; }
    // Negative and non-finite scales are refused.
    static void SetTimeScale(float scale);
    static int64_t FrameCount() { return s.frameCount; }
    static bool InFixedStep() { return s.inFixedStep; }

private:
    friend class World;
    struct State {
        double time = 0;
        double realtime = 0;
        double fixedTime = 0;
        float deltaTime = 0;
        float unscaledDeltaTime = 0;
        float fixedDeltaTime = 0.02f;
        float timeScale = 1.0f;
        float maximumDeltaTime = 0.1f;
        int64_t frameCount = 0;
        bool inFixedStep = false;
    };
    static State s;
};

} // namespace engine
