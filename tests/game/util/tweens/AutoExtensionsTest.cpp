/*
 * Runs the tween shortcuts inside a real world and checks where their targets end up, how often
 * they call back and what stops them. The shortcuts start routines on a shared runner rather than
 * on the calling component, so a tween goes on when its caller is disabled or destroyed. A handle
 * from a shortcut can be stopped through the runner or looked up in the world's scheduler. Each
 * test advances time by running frames.
 */
#include "game/util/tweens/AutoExtensions.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/util/TweenProbe.h"
#include "game/util/tweens/RoutineRunner.h"

#include <gtest/gtest.h>

#include <string>

using namespace engine;
using TQCore::AutoExtensions;
using TQCore::RoutineRunner;
using TQCore::RoutineUtils;
using TQCore::TQEase;
using tweentest::FakeAlphaTarget;
using tweentest::FakeColourTarget;
using tweentest::Recorder;

namespace {

constexpr double FPS60 = 1.0 / 60.0;

// From its first update, starts one tween through the shortcuts and one on itself. The counters live
// with the test, so they can be read after the caller is gone.
struct CallerLog {
    int autoFinished = 0;
    int ownFinished = 0;
    RoutineHandle autoHandle;
};

// Starts two equal tweens in its first Update, one on the shared runner and one as its own
// routine, so that their fates can be compared once the caller is gone.
class Caller : public Component {
    WC_TYPE_NAME(Caller)
public:
    Transform* autoTarget = nullptr;
    Transform* ownTarget = nullptr;
    CallerLog* log = nullptr;
    void Update() override {
        // The stored handle doubles as the mark that both tweens have started; without this check
        // each frame would start another pair.
        if (log->autoHandle) {
            return;
        }
        // The callbacks capture this local pointer instead of reaching the log through `this`,
        // because the runner's tween finishes after the component may have been destroyed.
        CallerLog* l = log;
        l->autoHandle = AutoExtensions::AutoMoveTo(autoTarget, {}, {3, 0, 0}, 0.25f, TQEase::Type::LINEAR, {},
                                                   [l] { ++l->autoFinished; });
        StartRoutine(RoutineUtils::MoveTo(ownTarget, {}, {3, 0, 0}, 0.25f, TQEase::Type::LINEAR, {},
                                          [l] { ++l->ownFinished; }));
    }
};

void RunFrames(World& world, int n) {
    for (int i = 0; i < n; ++i) {
        world.Frame(FPS60);
    }
}

} // namespace

TEST(AutoExtensions, TweensOnTheRunnerOutliveTheirCallerBeingDisabledOrDestroyed) {
    for (bool destroy : {false, true}) {
        SCOPED_TRACE(destroy ? "caller destroyed" : "caller disabled");
        World world;
        CallerLog log;
        GameObject* callerObject = GameObject::Create("Caller");
        Caller* caller = callerObject->AddComponent<Caller>();
        // The targets are objects of their own, so removing the caller does not take them away and
        // their positions can still be read.
        Transform* autoTarget = GameObject::Create("AutoTarget")->GetTransform();
        Transform* ownTarget = GameObject::Create("OwnTarget")->GetTransform();
        caller->autoTarget = autoTarget;
        caller->ownTarget = ownTarget;
        caller->log = &log;
        // One frame gives the caller its Update, so both tweens are under way before it is
        // switched off or destroyed.
        world.Frame(FPS60);
        ASSERT_TRUE(log.autoHandle);
        ASSERT_TRUE(RoutineRunner::Exist()) << "the runner is made on first use";
        if (destroy) {
            Destroy(callerObject);
        } else {
            callerObject->SetActive(false);
        }
        // 30 frames are 0.5 s, twice the tween's length, so a tween that stops short was halted
        // rather than given too little time.
        RunFrames(world, 30);
        EXPECT_EQ(log.autoFinished, 1);
        EXPECT_EQ(autoTarget->GetPosition(), (Vec3{3, 0, 0}));
        EXPECT_EQ(log.ownFinished, 0);
        EXPECT_LT(ownTarget->GetPosition().x, 3.0f) << "the caller's own tween stopped with it";
    }
}

TEST(AutoExtensions, StoppingOnTheRunnerEndsATweenWithoutCallingBack) {
    World world;
    world.Frame(FPS60);
    Recorder rec;
    RoutineHandle h = AutoExtensions::AutoLerpTo(0, 1, 1.0f, rec.Float(), rec.Finished());
    RunFrames(world, 3);
    // Three frames yield four values: one reported at the start, then one per frame.
    ASSERT_EQ(rec.values.size(), 4u);
    RoutineRunner::Instance()->Stop(h);
    // 90 frames are 1.5 s, longer than the whole tween, so a routine that was still alive would
    // have finished by now.
    RunFrames(world, 90);
    EXPECT_EQ(rec.values.size(), 4u);
    EXPECT_EQ(rec.finishedCalls, 0);
}

TEST(AutoExtensions, EachShortcutRunsItsTweenToTheEnd) {
    World world;
    world.Frame(FPS60);
    Transform* parent = GameObject::Create("Parent")->GetTransform();
    // The parent is both moved and turned so that world and local results differ. A shortcut that
    // worked in the wrong space would miss its end value.
    parent->SetPosition({5, 0, 0});
    parent->SetRotation(Quat::Euler(0, 90, 0));
    GameObject* object = GameObject::Create("Target", parent);
    Transform* t = object->GetTransform();
    FakeColourTarget colour;
    FakeAlphaTarget alpha;
    colour.owner = object;
    alpha.owner = object;
    // Compares by the angle between rotations, since q and -q are the same rotation with different
    // components.
    auto near = [](const Quat& a, const Quat& b) { return Quat::Angle(a, b) < 0.01f; };
    // A curve stuck at one half shows what each shortcut does at its end when the curve does not
    // reach 1.
    auto half = [](float) { return 0.5f; };

    using Launch = std::function<RoutineHandle(Recorder&)>;
    // The cases run in order on the same targets, so each begins from the state the one before it
    // left. An atEnd check has to hold whatever the earlier cases did.
    const struct {
        const char* name;
        Launch launch;
        std::function<bool()> atEnd;
    } cases[] = {
        {"AutoMoveTo",
         [&](Recorder& r) {
             return AutoExtensions::AutoMoveTo(t, {}, {1, 0, 0}, 0.25f, TQEase::Type::LINEAR, {},
                                               r.Finished());
         },
         [&] {
             return Vec3::Distance(t->GetPosition(), {1, 0, 0}) < 1e-5f;
         }},
        {"AutoMoveToLocal",
         [&](Recorder& r) {
             return AutoExtensions::AutoMoveToLocal(t, {}, {0, 2, 0}, 0.25f, TQEase::Type::LINEAR, {},
                                                    r.Finished());
         },
         [&] {
             return t->GetLocalPosition() == Vec3{0, 2, 0};
         }},
        {"AutoScaleTo with a curve",
         [&](Recorder& r) {
             // Despite the flat curve, the scale must land exactly on its end value.
             return AutoExtensions::AutoScaleTo(t, {1, 1, 1}, {2, 2, 2}, 0.25f, half, r.Vector(),
                                                r.Finished());
         },
         [&] {
             return t->GetLocalScale() == Vec3{2, 2, 2};
         }},
        {"AutoRotate",
         [&](Recorder& r) {
             // The 4.0 cannot be a duration in seconds: the tween has to finish within the 20
             // frames each case gets, about 0.33 s.
             return AutoExtensions::AutoRotate(t, {0, 30, 0}, 4.0f, TQEase::Type::LINEAR, {}, r.Finished());
         },
         [&] { return near(t->GetRotation(), Quat::Euler(0, 30, 0)); }},
        {"AutoRotateTo",
         [&](Recorder& r) {
             return AutoExtensions::AutoRotateTo(t, {0, 60, 0}, 0.25f, TQEase::Type::LINEAR, {},
                                                 r.Finished());
         },
         [&] { return near(t->GetRotation(), Quat::Euler(0, 60, 0)); }},
        {"AutoRotateToLocal",
         [&](Recorder& r) {
             return AutoExtensions::AutoRotateToLocal(t, {0, 60, 0}, 0.25f, TQEase::Type::LINEAR, {},
                                                      r.Finished());
         },
         [&] { return near(t->GetLocalRotation(), Quat::Euler(0, 60, 0)); }},
        {"AutoLerpColourTo",
         [&](Recorder& r) {
             return AutoExtensions::AutoLerpColourTo(&colour, Color::Black(), Color::White(), 0.25f,
                                                     TQEase::Type::LINEAR, {}, r.Finished());
         },
         [&] { return colour.colour == Color::White(); }},
        {"AutoLerpAlphaTo graphic",
         [&](Recorder& r) {
             // The case before left the target white; distinct channels here let the end check
             // show that fading changes alpha and leaves the colour alone.
             colour.colour = {0.1f, 0.2f, 0.3f, 1};
             return AutoExtensions::AutoLerpAlphaTo(&colour, 1, 0, 0.25f, TQEase::Type::LINEAR, {},
                                                    r.Finished());
         },
         [&] { return colour.colour == Color(0.1f, 0.2f, 0.3f, 0); }},
        {"AutoLerpAlphaTo group with a curve",
         [&](Recorder& r) {
             // Unlike the scale case, the alpha is expected to stay at the curve's own last value,
             // 0.5, not to jump to 1.
             return AutoExtensions::AutoLerpAlphaTo(&alpha, 0, 1, 0.25f, half, r.Float(), r.Finished());
         },
         [&] { return alpha.alpha == 0.5f; }},
        {"AutoLerpTo",
         [&](Recorder& r) { return AutoExtensions::AutoLerpTo(2, 4, 0.25f, r.Float(), r.Finished()); },
         nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Recorder r;
        RoutineHandle h = c.launch(r);
        ASSERT_TRUE(h);
        // 20 frames are about 0.33 s, enough for the 0.25 s tweens to end and for a second
        // callback to be noticed.
        RunFrames(world, 20);
        EXPECT_EQ(r.finishedCalls, 1);
        EXPECT_FALSE(world.GetScheduler().IsRunning(h));
        // The plain lerp moves no target, so its case has no end check and rests on the callback
        // count and the stopped routine.
        if (c.atEnd) {
            EXPECT_TRUE(c.atEnd());
        }
    }
}

TEST(AutoExtensions, AutoLerpToRunsOnScaledTime) {
    World world;
    // With time standing still the tween may report its start value but must not progress, however
    // many frames pass.
    Time::SetTimeScale(0);
    world.Frame(FPS60);
    Recorder rec;
    AutoExtensions::AutoLerpTo(2, 4, 0.25f, rec.Float(), rec.Finished(), TQEase::Type::OUT_QUAD);
    RunFrames(world, 30);
    EXPECT_EQ(rec.finishedCalls, 0);
    EXPECT_EQ(rec.values.back(), std::vector<float>{2});
    // Lets the tween run to its end and also puts the scale back to 1 for whatever runs next.
    Time::SetTimeScale(1);
    RunFrames(world, 30);
    EXPECT_EQ(rec.finishedCalls, 1);
    EXPECT_FLOAT_EQ(rec.values.back()[0], 4);
}
