/*
 * Pins the order in which a frame runs system phases, component callbacks and routines by having
 * each append its name to one shared log. The log is compared as a whole, so an extra, missing or
 * moved call fails the test. Each test clears the log first and creates its World before its
 * objects, since GameObject::Create is not told which world to use.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace engine;

namespace {
// Global because components, a system and a static routine all write to it. It outlives a test,
// hence the clear at the start of each.
std::vector<std::string> g_log;

class Recorder : public Component {
    WC_TYPE_NAME(Recorder)
public:
    void Awake() override { g_log.push_back("Awake"); }
    void OnEnable() override { g_log.push_back("OnEnable"); }
    void Start() override {
        g_log.push_back("Start");
        // Runs the routine up to its first wait inside this call, which puts "routine:first"
        // between "Start" and "Update".
        StartRoutine(Loop());
    }
    void FixedUpdate() override { g_log.push_back("FixedUpdate"); }
    void Update() override { g_log.push_back("Update"); }
    void LateUpdate() override { g_log.push_back("LateUpdate"); }

private:
    // Never returns. Each pass waits once for the next frame, resuming after Update, and once for
    // the end of the frame, resuming after rendering.
    static Routine Loop() {
        g_log.push_back("routine:first");
        for (;;) {
            co_await NextFrame();
            g_log.push_back("routine:frame");
            co_await WaitEndOfFrame();
            g_log.push_back("routine:endOfFrame");
        }
    }
};

// Marks the engine's own phases in the same log, so callbacks can be placed relative to input,
// physics, animation and rendering.
class PhaseRecorder : public ISystem {
public:
    void OnInput() override { g_log.push_back("input"); }
    void OnPhysicsStep(float) override { g_log.push_back("physics"); }
    void OnTriggerDispatch() override { g_log.push_back("triggers"); }
    void OnAnimate(float) override { g_log.push_back("animators"); }
    void OnRender() override { g_log.push_back("render"); }
};

class DestroyRecorder : public Component {
    WC_TYPE_NAME(DestroyRecorder)
public:
    void OnDisable() override { g_log.push_back("OnDisable"); }
    void OnDestroy() override { g_log.push_back("OnDestroy"); }
};
} // namespace

TEST(FrameOrder, CallbacksAndRoutinesRunInTheFixedOrderOverTwoFrames) {
    g_log.clear();
    World world;
    PhaseRecorder phases;
    world.AddSystem(&phases);
    GameObject* go = GameObject::Create("probe");
    go->AddComponent<Recorder>();
    // One fixed step per frame: a frame of exactly the fixed step.
    const float dt = Time::FixedDeltaTime();
    world.Frame(dt);
    world.Frame(dt);
    // Awake and OnEnable come from AddComponent, before a frame has run. Start falls after the
    // physics phases, so FixedUpdate first appears in frame 2. The routine begins waiting for a
    // next frame during frame 1, so its frame and end-of-frame entries also come in frame 2.
    const std::vector<std::string> expected = {
        "Awake", "OnEnable",
        // frame 1: the component has not started, so it gets no FixedUpdate.
        "input", "physics", "triggers", "Start", "routine:first", "Update", "animators", "LateUpdate",
        "render",
        // frame 2
        "input", "physics", "triggers", "FixedUpdate", "Update", "routine:frame", "animators", "LateUpdate",
        "render", "routine:endOfFrame"};
    EXPECT_EQ(g_log, expected);
}

TEST(FrameOrder, DestroyIsDeferredToTheEndOfTheFrameAndDeactivatesAtOnce) {
    g_log.clear();
    World world;
    GameObject* go = GameObject::Create("doomed");
    go->AddComponent<DestroyRecorder>();
    Handle<GameObject> h(go);
    Destroy(go);
    // OnDisable runs inside Destroy itself, while OnDestroy waits for the end of the frame.
    EXPECT_EQ(g_log, (std::vector<std::string>{"OnDisable"}));
    EXPECT_FALSE(go->IsActiveInHierarchy());
    EXPECT_TRUE(h) << "the object lives until the end of the frame";
    world.Frame(0.016f);
    // The handle turns false once the object is gone; the raw pointer must not be used from here
    // on.
    EXPECT_FALSE(h);
    EXPECT_EQ(g_log, (std::vector<std::string>{"OnDisable", "OnDestroy"}));
}
