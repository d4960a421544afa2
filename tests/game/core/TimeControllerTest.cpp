/*
 * Drives timers, slow motion and time stoppers with hand-stepped frames, then checks when
 * callbacks fire, when they are dropped and which time scale is left behind. RunSeconds turns a
 * duration into frames of a sixtieth of a second, so waits are counted in World::Frame calls and
 * the tests never sleep.
 */
#include "game/core/TimeController.h"
#include "game/core/events/GameplayEvents.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {
void RunSeconds(World& w, double seconds) {
    // Adding 0.5 before the cast rounds to the nearest frame: 0.9 s gives 54 frames, 1.1 s gives
    // 66, and 0.0 gives none.
    for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) {
        w.Frame(1.0 / 60.0);
    }
}
} // namespace

TEST(TimeController, TimersWaitWholeSecondsOfScaledTime) {
    struct Case {
        int64_t ms;
        double waitBefore;
        double waitAfter;
    };
    // Milliseconds are cut down to whole seconds. 1999 waits one second, not two: nothing after 54
    // frames, fired by 66. 999 becomes zero and fires within one frame, while 3000 is still
    // waiting after 174 frames and has fired by 186.
    const Case cases[] = {{1999, 0.9, 0.2}, {999, 0.0, 1.0 / 60.0}, {3000, 2.9, 0.2}};
    for (const Case& c : cases) {
        World world;
        auto* tc = GameObject::Create("time")->AddComponent<TimeController>();
        int fired = 0;
        tc->StartTimer(c.ms, [&] { ++fired; });
        RunSeconds(world, c.waitBefore);
        EXPECT_EQ(fired, 0) << c.ms;
        RunSeconds(world, c.waitAfter);
        EXPECT_EQ(fired, 1) << c.ms;
    }
}

TEST(TimeController, StageCompletionDropsPendingTimersAndStoppingAnEndedOneIsHarmless) {
    World world;
    auto* tc = GameObject::Create("time")->AddComponent<TimeController>();
    int a = 0, b = 0;
    RoutineHandle handle;
    tc->StartTimer(
        2000, [&] { ++a; }, handle);
    tc->StartTimer(2000, [&] { ++b; });
    RunSeconds(world, 0.5);
    // Sent at 0.5 s, before either two-second timer is due; the three seconds that follow would be
    // enough for both to fire.
    GameplayEvents::SendStageCompleteEvent();
    RunSeconds(world, 3);
    EXPECT_EQ(a + b, 0);
    // This handle belongs to a timer that was already dropped, so stopping it must change nothing,
    // and the controller must still accept the new timer below.
    tc->StopRoutine(handle);
    RoutineHandle again;
    tc->StartTimer(
        0, [&] { ++a; }, again);
    RunSeconds(world, 0.1);
    EXPECT_EQ(a, 1);
    tc->StopRoutine(again);
}

TEST(TimeController, TimersStandStillWhileTimeIsStopped) {
    World world;
    GameObject* go = GameObject::Create("time");
    auto* tc = go->AddComponent<TimeController>();
    int fired = 0;
    tc->StartTimer(1000, [&] { ++fired; });
    GameObject* stopper = GameObject::Create("stopper");
    stopper->AddComponent<TimeStopper>();
    RunSeconds(world, 3);
    EXPECT_EQ(fired, 0);
    Destroy(stopper);
    // The three stopped seconds count for nothing, so the timer needs its whole second from here.
    RunSeconds(world, 1.1);
    EXPECT_EQ(fired, 1);
}

TEST(TimeStopper, NestedStoppersRestoreTheScaleTheFirstFoundWhicheverGoesLast) {
    World world;
    GameObject::Create("slowmo")->AddComponent<SlowmoToggler>()->Slowmo(true);
    GameObject* first = GameObject::Create("a");
    first->AddComponent<TimeStopper>();
    GameObject* second = GameObject::Create("b");
    second->AddComponent<TimeStopper>();
    // The stopper that found the slowed scale goes first, while the second still holds time at
    // zero. When the second goes, the scale must return to slow motion's 0.25, not to the zero it
    // found itself.
    Destroy(first);
    world.Frame(0.016);
    EXPECT_EQ(Time::GetTimeScale(), 0.0f);
    Destroy(second);
    world.Frame(0.016);
    EXPECT_FLOAT_EQ(Time::GetTimeScale(), 0.25f);
}
