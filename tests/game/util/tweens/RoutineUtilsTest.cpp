/*
 * Runs RoutineUtils tweens, delays and frame waits in a simulated world and pins down the exact
 * frame of their writes, end snaps and finish callbacks. The fixture advances time by hand, so a
 * test knows the delta that a step will see. Starting a routine runs its first step at once with
 * the delta of the last frame; later steps come one per simulated frame. A Recorder collects the
 * reported values and counts finishes, while fake colour and alpha targets receive the writes.
 * Most behaviours are held in tables of factories, so that one loop checks many tween kinds
 * against the same rule.
 */
#include "game/util/tweens/RoutineUtils.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/util/TweenProbe.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

using namespace engine;
using TQCore::RoutineUtils;
using TQCore::TQEase;
using tweentest::FakeAlphaTarget;
using tweentest::FakeColourTarget;
using tweentest::Recorder;

namespace {

// A double, so that sums of many frame times stay close to the whole durations that the step
// counts below rely on.
constexpr double FPS60 = 1.0 / 60.0;

// Bundles borrowed pointers for the factories in the case tables. A factory receives them only
// when its case runs, so the table can be built before the recorder for that case exists. Nothing
// here is owned: whatever is pointed to must outlive the routine made from it.
struct Targets {
    Transform* transform = nullptr;
    FakeColourTarget* colour = nullptr;
    FakeAlphaTarget* alpha = nullptr;
    Recorder* rec = nullptr;
};

// Googletest builds a new fixture for each test, so frames, positions and recorded values don't
// carry over through these members from one test to the next. Within a test they do carry over,
// which is why the loops below use their own recorder and reset the transform where the start
// matters.
class RoutineUtilsTest : public ::testing::Test {
protected:
    World world;
    Recorder rec;
    FakeColourTarget colourTarget;
    FakeAlphaTarget alphaTarget;
    GameObject* object = nullptr;
    Transform* transform = nullptr;

    void SetUp() override {
        object = GameObject::Create("Target");
        transform = object->GetTransform();
        // The fakes need a living owner. A tween on a target without one writes nothing and never
        // calls back, as the end of the destroyed-target test shows.
        colourTarget.owner = object;
        alphaTarget.owner = object;
        // A tween started between frames takes the last frame's delta in its first step, as if started
        // inside that frame.
        world.Frame(FPS60);
    }
    Targets All() { return {transform, &colourTarget, &alphaTarget, &rec}; }
    // The first step runs before this returns, so recorders and variables captured by the
    // callbacks must be ready beforehand, and values may already be recorded on return. The
    // routine is moved in and can't be started twice.
    RoutineHandle Start(Routine r) { return world.GetScheduler().Start(std::move(r), nullptr); }
    bool Running(RoutineHandle h) { return world.GetScheduler().IsRunning(h); }
    // Starting a routine already performs one step, so after Start and Frames(n) a tween that is
    // still running has made n + 1 steps.
    void Frames(int n, double dt = FPS60) {
        for (int i = 0; i < n; ++i) {
            world.Frame(dt);
        }
    }
    // Sets the clocks so that the next started routine sees this delta in its first step.
    void Prime(double dt, float timeScale = 1.0f) {
        // The scale has to be set before the frame, because the frame's scaled delta is worked out
        // from it. Prime(FPS60, 0) thus leaves a scaled delta of 0 and an unscaled one of 1/60.
        // The scale stays in force afterwards, and a call without the second argument puts it back
        // to 1. The frame also advances routines that are still running.
        Time::SetTimeScale(timeScale);
        world.Frame(dt);
    }
};

float AngleFromIdentity(const Quat& q) {
    return Quat::Angle(Quat::Identity(), q);
}

} // namespace

// The start counts as step 1, so step 60 falls 59 frames later and brings elapsed time to 1 s. The
// finish callback has a frame of its own after that. Value and frame number are recorded together,
// which lets the test tell a late write from a missing one.
TEST_F(RoutineUtilsTest, MoveToOverOneSecondAtSixtyFramesWritesSixtyStepsAndCallsBackTheFrameAfter) {
    const Vec3 target{10, 0, -5};
    std::vector<int64_t> writeFrames;
    int64_t finishedFrame = -1;
    const int64_t startFrame = Time::FrameCount();
    Start(RoutineUtils::MoveTo(
        transform, Vec3{}, target, 1.0f, TQEase::Type::LINEAR,
        [&](Vec3 v) {
            rec.values.push_back({v.x, v.y, v.z});
            writeFrames.push_back(Time::FrameCount());
        },
        [&] { finishedFrame = Time::FrameCount(); }));
    ASSERT_EQ(rec.values.size(), 1u) << "the first step runs inside the start";
    Frames(70);

    ASSERT_EQ(rec.values.size(), 60u);
    // Stops one short of the end: the intermediate steps carry rounding and get a tolerance, while
    // the last value is compared exactly below. At i = 0 the expected x is 10 * 1/60, not 0,
    // because the starting step already adds a frame's time.
    for (size_t i = 0; i + 1 < rec.values.size(); ++i) {
        EXPECT_NEAR(rec.values[i][0], 10.0f * static_cast<float>(i + 1) / 60.0f, 1e-3f) << "step " << i;
    }
    EXPECT_EQ(rec.values.back(), (std::vector<float>{10, 0, -5}));
    EXPECT_EQ(writeFrames.back(), startFrame + 59) << "the target is reached when elapsed reaches 1 s";
    EXPECT_EQ(finishedFrame, startFrame + 60) << "called back the frame after";
    EXPECT_EQ(transform->GetPosition(), target);
}

// With a duration of 0.25 s and frames of 0.1 s, progress runs 0.4, 0.8, 1.2 and never hits 1
// exactly. Unclamped linear therefore writes x = 12 before the final snap to 10. Clamping limits
// the eased result too: out-back is already about 1.03 at progress 0.4, so all three clamped
// writes are 10.
TEST_F(RoutineUtilsTest, ClampFlattensOvershootAndAnUnclampedTweenSnapsToTheEnd) {
    struct Case {
        const char* name;
        TQEase::Type ease;
        bool clamp;
        std::vector<float> writes; // x at elapsed 0.1, 0.2, 0.3 of 0.25 s
    };
    // Takes the expected unclamped positions from the curve itself, scaled to the 10 units of
    // travel. For progress 1.2 that is about 10.9, so the curve is still evaluated past its end.
    auto back = [](float t) { return 10.0f * TQEase::EaseOutBack(t); };
    const Case cases[] = {
        {"clamped linear", TQEase::Type::LINEAR, true, {4, 8, 10}},
        {"unclamped linear runs one frame past the end", TQEase::Type::LINEAR, false, {4, 8, 12}},
        {"clamped out-back is flattened", TQEase::Type::OUT_BACK, true, {10, 10, 10}},
        {"unclamped out-back overshoots",
         TQEase::Type::OUT_BACK,
         false,
         {back(0.4f), back(0.8f), back(1.2f)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Recorder r;
        transform->SetPosition({});
        // Makes the starting step see 0.1 s instead of the length of whatever frame ran before.
        // Together with the two frames after the start this gives the elapsed times 0.1, 0.2 and
        // 0.3.
        Prime(0.1);
        Start(RoutineUtils::MoveTo(transform, Vec3{}, Vec3{10, 0, 0}, 0.25f, c.ease, r.Vector(), r.Finished(),
                                   c.clamp));
        Frames(2, 0.1);
        ASSERT_EQ(r.values.size(), 3u);
        for (size_t i = 0; i < 3; ++i) {
            EXPECT_NEAR(r.values[i][0], c.writes[i], 1e-3f) << "step " << i;
        }
        EXPECT_EQ(r.finishedCalls, 0);
        // This frame does the snap and the callback. It must change the position without adding a
        // recorded value, so a listener that needs the final value has to read the target or use
        // the finish callback.
        Frames(1, 0.1);
        EXPECT_EQ(r.finishedCalls, 1);
        EXPECT_EQ(r.values.size(), 3u) << "the snap is not reported";
        EXPECT_EQ(transform->GetPosition().x, 10.0f) << "snapped exactly to the end";
    }
}

// Dividing elapsed time by a duration of 0 gives infinity, or NaN when the delta is 0 as well. The
// time scale of 0 covers the second case. Whatever the curve, the end value must arrive in the
// starting step, with the callback one frame later.
TEST_F(RoutineUtilsTest, ZeroDurationWritesTheEndOnceAndFinishesNextFrameEvenWithTimeStopped) {
    using RoutineFactory = std::function<Routine(Targets)>;
    const Color c0{0, 0, 0, 0};
    const Color c1{1, 0.5f, 0.25f, 1};
    auto colourAt = [](const Targets& t, std::vector<float> v) {
        return t.colour->colour == Color{v[0], v[1], v[2], v[3]};
    };
    struct Case {
        const char* name;
        RoutineFactory make;
        std::vector<float> end;
        // Left null for tweens that only report values and have no target to inspect; the loop
        // tests it before calling. The others are compared with exact equality, since the end
        // value should be stored as given and not come out of an interpolation.
        std::function<bool(const Targets&)> targetAtEnd;
    };
    const Case cases[] = {
        {"MoveTo",
         [](Targets t) {
             return RoutineUtils::MoveTo(t.transform, {}, {1, 2, 3}, 0, TQEase::Type::LINEAR, t.rec->Vector(),
                                         t.rec->Finished());
         },
         {1, 2, 3},
         [](const Targets& t) {
             return t.transform->GetPosition() == Vec3{1, 2, 3};
         }},
        {"MoveToLocal",
         [](Targets t) {
             return RoutineUtils::MoveToLocal(t.transform, {}, {1, 2, 3}, 0, TQEase::Type::OUT_ELASTIC,
                                              t.rec->Vector(), t.rec->Finished());
         },
         {1, 2, 3},
         [](const Targets& t) {
             return t.transform->GetLocalPosition() == Vec3{1, 2, 3};
         }},
        {"ScaleTo",
         [](Targets t) {
             return RoutineUtils::ScaleTo(t.transform, {1, 1, 1}, {2, 3, 4}, 0, TQEase::Type::IN_EXPO,
                                          t.rec->Vector(), t.rec->Finished());
         },
         {2, 3, 4},
         [](const Targets& t) {
             return t.transform->GetLocalScale() == Vec3{2, 3, 4};
         }},
        {"LerpFloat",
         [](Targets t) { return RoutineUtils::LerpFloat(5, 7, 0, t.rec->Float(), t.rec->Finished()); },
         {7},
         nullptr},
        {"LerpFloat with a pass-through curve",
         [](Targets t) {
             return RoutineUtils::LerpFloat(5, 7, 0, t.rec->Float(), t.rec->Finished(),
                                            [](float x) { return x; });
         },
         {7},
         nullptr},
        {"LerpVector",
         [](Targets t) {
             return RoutineUtils::LerpVector({}, {1, 2, 3}, 0, t.rec->Vector(), TQEase::Type::LINEAR,
                                             t.rec->Finished());
         },
         {1, 2, 3},
         nullptr},
        {"LerpColour",
         [=](Targets t) {
             return RoutineUtils::LerpColour(c0, c1, 0, t.rec->Colour(), TQEase::Type::LINEAR,
                                             t.rec->Finished());
         },
         {1, 0.5f, 0.25f, 1},
         nullptr},
        {"LerpGraphicColour",
         [=](Targets t) {
             return RoutineUtils::LerpGraphicColour(t.colour, c0, c1, 0, TQEase::Type::LINEAR,
                                                    t.rec->Colour(), t.rec->Finished());
         },
         {1, 0.5f, 0.25f, 1},
         [=](const Targets& t) {
             return colourAt(t, {1, 0.5f, 0.25f, 1});
         }},
        {"LerpSpriteColour",
         [=](Targets t) {
             return RoutineUtils::LerpSpriteColour(t.colour, c0, c1, 0, TQEase::Type::LINEAR, t.rec->Colour(),
                                                   t.rec->Finished());
         },
         {1, 0.5f, 0.25f, 1},
         [=](const Targets& t) {
             return colourAt(t, {1, 0.5f, 0.25f, 1});
         }},
        {"LerpMaterialColour",
         [=](Targets t) {
             return RoutineUtils::LerpMaterialColour(t.colour, c0, c1, 0, TQEase::Type::LINEAR,
                                                     t.rec->Colour(), t.rec->Finished());
         },
         {1, 0.5f, 0.25f, 1},
         [=](const Targets& t) {
             return colourAt(t, {1, 0.5f, 0.25f, 1});
         }},
        {"LerpRendererColour",
         [=](Targets t) {
             return RoutineUtils::LerpRendererColour(t.colour, c0, c1, 0, TQEase::Type::LINEAR,
                                                     t.rec->Colour(), t.rec->Finished());
         },
         {1, 0.5f, 0.25f, 1},
         [=](const Targets& t) {
             return colourAt(t, {1, 0.5f, 0.25f, 1});
         }},
        {"LerpAlpha colour",
         [](Targets t) {
             // This overload works on a plain colour: it reports the whole colour with only the
             // alpha replaced, so the red, green and blue passed in must come back unchanged.
             return RoutineUtils::LerpAlpha(Color{0.1f, 0.2f, 0.3f, 1}, 1, 0, 0, t.rec->Colour(),
                                            TQEase::Type::LINEAR, t.rec->Finished());
         },
         {0.1f, 0.2f, 0.3f, 0},
         nullptr},
        {"LerpAlpha graphic",
         [](Targets t) {
             // Unlike the plain-colour overload, this one reports the alpha alone while it writes
             // a full colour to the target. That is why the recorder takes a float here and the
             // colour is checked separately.
             return RoutineUtils::LerpAlpha(t.colour, 1, 0.5f, 0, TQEase::Type::LINEAR, t.rec->Float(),
                                            t.rec->Finished());
         },
         {0.5f},
         [=](const Targets& t) {
             // The red, green and blue are those of the fresh FakeColourTarget assigned before
             // each case. Only the alpha comes from the tween.
             return colourAt(t, {0.2f, 0.4f, 0.6f, 0.5f});
         }},
        {"LerpAlpha group",
         [](Targets t) {
             return RoutineUtils::LerpAlpha(t.alpha, 1, 0.25f, 0, TQEase::Type::LINEAR, t.rec->Float(),
                                            t.rec->Finished());
         },
         {0.25f},
         [](const Targets& t) { return t.alpha->alpha == 0.25f; }},
    };
    for (float timeScale : {1.0f, 0.0f}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + " at time scale " + std::to_string(timeScale));
            Recorder r;
            // Puts back the default colour that the graphic alpha case relies on and clears what
            // earlier cases left. The assignment also replaces the owner, so it has to be set
            // again or the tween would treat its target as gone.
            colourTarget = FakeColourTarget{};
            colourTarget.owner = object;
            alphaTarget.alpha = 1;
            Targets t{transform, &colourTarget, &alphaTarget, &r};
            Prime(FPS60, timeScale);
            Start(c.make(t));
            ASSERT_EQ(r.values.size(), 1u) << "written in the starting step";
            ASSERT_EQ(r.values[0].size(), c.end.size());
            for (size_t i = 0; i < c.end.size(); ++i) {
                EXPECT_FLOAT_EQ(r.values[0][i], c.end[i]);
            }
            EXPECT_EQ(r.finishedCalls, 0);
            Frames(1);
            EXPECT_EQ(r.finishedCalls, 1) << "finished on the next frame";
            // Extra frames after the finish show that the routine has really ended: neither
            // another write nor a second callback may follow.
            Frames(3);
            EXPECT_EQ(r.values.size(), 1u);
            EXPECT_EQ(r.finishedCalls, 1);
            EXPECT_TRUE(r.AllFinite());
            if (c.targetAtEnd) {
                EXPECT_TRUE(c.targetAtEnd(t));
            }
        }
    }
}

// Differs from the other zero-duration tweens: the callback comes inside the start, with no frame
// in between. The parent is turned by 30 degrees so that world and local results can't be
// confused; a world yaw of 90 needs a local yaw of 60 here.
TEST_F(RoutineUtilsTest, RotateToWithZeroDurationSetsTheEndAndCallsBackAtOnce) {
    auto parent = GameObject::Create("Parent")->GetTransform();
    parent->SetRotation(Quat::Euler(0, 30, 0));
    transform->SetParent(parent);
    const Quat end = Quat::Euler(0, 90, 0);
    for (float timeScale : {1.0f, 0.0f}) {
        for (bool local : {false, true}) {
            SCOPED_TRACE((local ? "local at scale " : "world at scale ") + std::to_string(timeScale));
            Recorder r;
            // RotateTo takes its start from the current orientation, so the transform is turned
            // away from the end again. Otherwise the check could pass on the rotation left by the
            // pass before.
            transform->SetLocalRotation(Quat::Identity());
            Prime(FPS60, timeScale);
            Start(local ? RoutineUtils::RotateToLocal(transform, {0, 90, 0}, 0, TQEase::Type::LINEAR,
                                                      r.Vector(), r.Finished())
                        : RoutineUtils::RotateTo(transform, {0, 90, 0}, 0, TQEase::Type::LINEAR, r.Vector(),
                                                 r.Finished()));
            EXPECT_EQ(r.finishedCalls, 1);
            const Quat q = local ? transform->GetLocalRotation() : transform->GetRotation();
            EXPECT_TRUE(std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w));
            EXPECT_LT(Quat::Angle(q, end), 0.01f);
        }
    }
}

// Thirty frames of 1/60 s are 0.5 s of real time, twice the 0.25 s that the tweens need. At time
// scale 0 an unscaled tween must therefore finish, while a scaled one keeps writing its first
// value and never calls back. The clamp flag and the curve vary between cases, as neither should
// affect which clock is used.
TEST_F(RoutineUtilsTest, ScaledTweensStandStillAtTimeScaleZeroWhileUnscaledOnesRun) {
    using RoutineFactory = std::function<Routine(Targets, bool unscaled)>;
    const struct {
        const char* name;
        RoutineFactory make;
    } cases[] = {
        {"MoveTo",
         [](Targets t, bool u) {
             return RoutineUtils::MoveTo(t.transform, {}, {4, 0, 0}, 0.25f, TQEase::Type::IN_OUT_SINE,
                                         t.rec->Vector(), t.rec->Finished(), true, u);
         }},
        {"ScaleTo",
         [](Targets t, bool u) {
             return RoutineUtils::ScaleTo(t.transform, {1, 1, 1}, {2, 2, 2}, 0.25f, TQEase::Type::OUT_BOUNCE,
                                          t.rec->Vector(), t.rec->Finished(), false, u);
         }},
        {"RotateTo",
         [](Targets t, bool u) {
             return RoutineUtils::RotateTo(t.transform, {0, 90, 0}, 0.25f, TQEase::Type::IN_OUT_BACK,
                                           t.rec->Vector(), t.rec->Finished(), true, u);
         }},
        {"RotateToLocal",
         [](Targets t, bool u) {
             return RoutineUtils::RotateToLocal(t.transform, {0, 90, 0}, 0.25f, TQEase::Type::LINEAR,
                                                t.rec->Vector(), t.rec->Finished(), false, u);
         }},
        {"Rotate",
         [](Targets t, bool u) {
             // The third argument is a speed, not a duration. At 4 per second the turn takes 0.25
             // s, the same as the timed cases.
             return RoutineUtils::Rotate(t.transform, {0, 90, 0}, 4.0f, TQEase::Type::OUT_QUAD,
                                         t.rec->Vector(), t.rec->Finished(), u);
         }},
        {"LerpFloat",
         [](Targets t, bool u) {
             return RoutineUtils::LerpFloat(0, 1, 0.25f, t.rec->Float(), t.rec->Finished(),
                                            TQEase::Type::IN_CIRC, false, u);
         }},
        {"LerpColour",
         [](Targets t, bool u) {
             return RoutineUtils::LerpColour(Color::Black(), Color::White(), 0.25f, t.rec->Colour(),
                                             TQEase::Type::LINEAR, t.rec->Finished(), true, u);
         }},
        {"LerpAlpha group",
         [](Targets t, bool u) {
             return RoutineUtils::LerpAlpha(t.alpha, 0, 1, 0.25f, TQEase::Type::IN_OUT_ELASTIC,
                                            t.rec->Float(), t.rec->Finished(), false, u);
         }},
    };
    for (const auto& c : cases) {
        for (bool unscaled : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (unscaled ? " unscaled" : " scaled"));
            Recorder r;
            // The rotation tweens start from the current orientation. Without this reset one that
            // begins where an earlier case ended would have nothing to turn, and the first and
            // last values would be equal even on the unscaled clock.
            transform->SetLocalRotation(Quat::Identity());
            Prime(FPS60, 0.0f);
            RoutineHandle h = Start(c.make({transform, &colourTarget, &alphaTarget, &r}, unscaled));
            Frames(30);
            world.GetScheduler().Stop(h); // the scaled one would run on, into the next case's recorder
            // Has to stop the test on failure: front() and back() need an element, and the
            // comparison over all values would hold trivially for an empty list.
            ASSERT_FALSE(r.values.empty());
            EXPECT_TRUE(r.AllFinite());
            if (unscaled) {
                EXPECT_EQ(r.finishedCalls, 1);
                EXPECT_NE(r.values.front(), r.values.back());
            } else {
                EXPECT_EQ(r.finishedCalls, 0);
                EXPECT_TRUE(std::all_of(r.values.begin(), r.values.end(), [&](const auto& v) {
                    return v == r.values.front();
                })) << "stands still";
            }
        }
    }
}

// The colour is read when the routine is made, not when it starts, and then written whole at each
// step. A change made by other code is lost at the next step, whether it happens before the start
// or in the middle of the tween. Code that animates red, green or blue at the same time can't
// share a target with this tween.
TEST_F(RoutineUtilsTest, LerpAlphaOnAGraphicKeepsTheRedGreenBlueItHadWhenTheRoutineWasMade) {
    colourTarget.colour = {0.2f, 0.4f, 0.6f, 1};
    Routine routine = RoutineUtils::LerpAlpha(&colourTarget, 1, 0, 1.0f, TQEase::Type::LINEAR, rec.Float());
    colourTarget.colour = {0.9f, 0.8f, 0.7f, 1};
    Start(std::move(routine));
    EXPECT_EQ(colourTarget.colour, Color(0.2f, 0.4f, 0.6f, rec.values.back()[0]));

    Frames(5);
    colourTarget.colour = {1, 1, 1, 1};
    Frames(1);
    const Color c = colourTarget.colour;
    EXPECT_EQ(Color(c.r, c.g, c.b, 0), Color(0.2f, 0.4f, 0.6f, 0)) << "red, green and blue overwritten";
    // Seven steps have run by now: one in the start, five frames, and one more after the outside
    // change. The alpha is 1 - 7/60, about 0.883.
    EXPECT_NEAR(c.a, 1.0f - 7.0f / 60.0f, 1e-4f);
    EXPECT_EQ(c.a, rec.values.back()[0]) << "the callback receives the alpha";
}

// RotateTo passes raw progress to the easing function even when clamping is on, here 0.3 / 0.25 =
// 1.2 in the last step. Clamping applies only to the factor the function returns. A custom curve
// given to RotateTo must therefore cope with input above 1.
TEST_F(RoutineUtilsTest, RotateToProgressIsNeverClampedOnlyItsBlendFactor) {
    struct Case {
        const char* name;
        bool clamp;
        bool beyondEnd;
    };
    const Case cases[] = {{"clamped", true, false}, {"unclamped", false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Recorder r;
        std::vector<float> ts;
        float maxAngle = 0;
        transform->SetRotation(Quat::Identity());
        Prime(0.1);
        Start(RoutineUtils::RotateTo(
            transform, {0, 90, 0}, 0.25f,
            [&](float t) {
                ts.push_back(t);
                return TQEase::EaseOutBack(t);
            },
            [&](Vec3) { maxAngle = std::max(maxAngle, AngleFromIdentity(transform->GetRotation())); },
            r.Finished(), c.clamp));
        Frames(2, 0.1);
        EXPECT_EQ(r.finishedCalls, 0);
        Frames(1, 0.1);
        EXPECT_EQ(r.finishedCalls, 1);
        ASSERT_EQ(ts.size(), 3u);
        EXPECT_NEAR(ts.back(), 1.2f, 1e-4f) << "the last step overshoots in time, clamp or not";
        // Out-back at 1.2 gives about 1.09, which turns the unclamped case to roughly 98 degrees.
        // The half degree above 90 leaves room for rounding in the clamped case.
        EXPECT_EQ(maxAngle > 90.5f, c.beyondEnd) << maxAngle;
        EXPECT_LT(Quat::Angle(transform->GetRotation(), Quat::Euler(0, 90, 0)), 0.01f) << "ends exactly";
    }

    // The duration step, by contrast, clamps progress before easing.
    std::vector<float> ts;
    Prime(0.1);
    Start(RoutineUtils::MoveTo(transform, {}, {1, 0, 0}, 0.25f, [&](float t) {
        ts.push_back(t);
        return t;
    }));
    Frames(3, 0.1);
    ASSERT_FALSE(ts.empty());
    EXPECT_EQ(*std::max_element(ts.begin(), ts.end()), 1.0f);
}

// The parent's yaw of 90 separates the two spaces: a local yaw of 10 is a world yaw of 100. Both
// variants aim at 45, but the world one turns back from 100 and the local one forward from 10,
// ending at a world yaw of 135.
TEST_F(RoutineUtilsTest, RotateToTurnsTheWorldOrientationAndRotateToLocalTheLocalOne) {
    Transform* parent = GameObject::Create("Parent")->GetTransform();
    parent->SetRotation(Quat::Euler(0, 90, 0));
    transform->SetParent(parent, false);
    for (bool local : {false, true}) {
        SCOPED_TRACE(local ? "local" : "world");
        transform->SetLocalRotation(Quat::Euler(0, 10, 0));
        Recorder r;
        Start(local ? RoutineUtils::RotateToLocal(transform, {0, 45, 0}, 0.1f, TQEase::Type::LINEAR,
                                                  r.Vector(), r.Finished())
                    : RoutineUtils::RotateTo(transform, {0, 45, 0}, 0.1f, TQEase::Type::LINEAR, r.Vector(),
                                             r.Finished()));
        ASSERT_EQ(r.values.size(), 1u);
        const Vec3 written = local ? transform->GetLocalEulerAngles() : transform->GetEulerAngles();
        // Compares the reported angle with the one read back in the same space, so a callback that
        // gave the local angle for a world tween would be off by 90 degrees.
        EXPECT_NEAR(r.values[0][1], written.y, 0.01f) << "reports the orientation it writes";
        // A sixth of the way from its own start: local 10 -> 45, world 100 -> 45.
        EXPECT_NEAR(written.y, local ? 10.0f + 35.0f / 6.0f : 100.0f - 55.0f / 6.0f, 0.5f);
        Frames(10);
        EXPECT_EQ(r.finishedCalls, 1);
        EXPECT_NEAR(transform->GetEulerAngles().y, local ? 135.0f : 45.0f, 0.01f);
    }
}

// Progress per frame is speed times delta, 4 * 0.0625 = 0.25, or 22.5 degrees of the 90. The
// starting step adds no time, so the reports are 0, 22.5, 45 and 67.5. The fourth frame after the
// start sets the end and calls back without reporting 90. A delta of 1/16 is exact in binary, so
// the sum reaches 1 without rounding.
TEST_F(RoutineUtilsTest, RotateIsSpeedBasedAndItsFirstStepAddsNoTime) {
    Prime(0.0625);
    std::vector<int64_t> frames;
    const int64_t startFrame = Time::FrameCount();
    int64_t finishedFrame = -1;
    Start(RoutineUtils::Rotate(
        transform, {0, 90, 0}, 4.0f, TQEase::Type::LINEAR, [&](Vec3 e) { rec.values.push_back({e.y}); },
        [&] { finishedFrame = Time::FrameCount(); }));
    Frames(6, 0.0625);
    ASSERT_EQ(rec.values.size(), 4u);
    for (size_t i = 0; i < rec.values.size(); ++i) {
        EXPECT_NEAR(rec.values[i][0], 22.5f * static_cast<float>(i), 0.01f) << "step " << i;
    }
    EXPECT_EQ(finishedFrame, startFrame + 4);
    EXPECT_LT(Quat::Angle(transform->GetRotation(), Quat::Euler(0, 90, 0)), 0.01f);
}

// The tweens must notice by themselves that their target is gone, end, and stay silent; owners get
// no finish callback in that case. Code that waits for the callback to clean up has to handle
// destruction separately.
TEST_F(RoutineUtilsTest, ATweenWhoseTargetIsDestroyedNeitherWritesNorCallsBack) {
    using RoutineFactory = std::function<Routine(Targets)>;
    const struct {
        const char* name;
        RoutineFactory make;
    } cases[] = {
        {"MoveTo",
         [](Targets t) {
             return RoutineUtils::MoveTo(t.transform, {}, {1, 0, 0}, 1, TQEase::Type::LINEAR, t.rec->Vector(),
                                         t.rec->Finished());
         }},
        {"ScaleTo",
         [](Targets t) {
             return RoutineUtils::ScaleTo(t.transform, {}, {1, 1, 1}, 1, TQEase::Type::LINEAR,
                                          t.rec->Vector(), t.rec->Finished());
         }},
        {"RotateTo",
         [](Targets t) {
             return RoutineUtils::RotateTo(t.transform, {0, 90, 0}, 1, TQEase::Type::LINEAR, t.rec->Vector(),
                                           t.rec->Finished());
         }},
        {"Rotate",
         [](Targets t) {
             return RoutineUtils::Rotate(t.transform, {0, 90, 0}, 1, TQEase::Type::LINEAR, t.rec->Vector(),
                                         t.rec->Finished());
         }},
        {"LerpGraphicColour",
         [](Targets t) {
             return RoutineUtils::LerpGraphicColour(t.colour, Color::Black(), Color::White(), 1,
                                                    TQEase::Type::LINEAR, t.rec->Colour(), t.rec->Finished());
         }},
        {"LerpAlpha graphic",
         [](Targets t) {
             return RoutineUtils::LerpAlpha(t.colour, 1, 0, 1, TQEase::Type::LINEAR, t.rec->Float(),
                                            t.rec->Finished());
         }},
        {"LerpAlpha group",
         [](Targets t) {
             return RoutineUtils::LerpAlpha(t.alpha, 1, 0, 1, TQEase::Type::LINEAR, t.rec->Float(),
                                            t.rec->Finished());
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* victim = GameObject::Create("Victim");
        FakeColourTarget colour;
        FakeAlphaTarget alpha;
        colour.owner = victim;
        alpha.owner = victim;
        Recorder r;
        RoutineHandle h = Start(c.make({victim->GetTransform(), &colour, &alpha, &r}));
        Frames(2);
        Destroy(victim);
        // Destroy takes effect only at the end of the frame, so a tween may still write during
        // this one. The counts used as a baseline are therefore taken after it.
        Frames(1); // the object goes at the end of this frame
        const size_t reports = r.values.size();
        const int writes = colour.writes + alpha.writes;
        ASSERT_GT(reports, 0u);
        // Ninety frames are 1.5 s, longer than the tweens of 1 s would have lasted, so a surviving
        // tween would have shown further writes and its callback by now.
        Frames(90);
        EXPECT_EQ(r.values.size(), reports);
        EXPECT_EQ(colour.writes + alpha.writes, writes);
        EXPECT_EQ(r.finishedCalls, 0);
        EXPECT_FALSE(Running(h));
    }

    // A target with no owner counts as gone from the start.
    FakeColourTarget orphan;
    Start(RoutineUtils::LerpGraphicColour(&orphan, Color::Black(), Color::White(), 0.1f, TQEase::Type::LINEAR,
                                          rec.Colour(), rec.Finished()));
    Frames(10);
    EXPECT_EQ(orphan.writes, 0);
    EXPECT_EQ(rec.finishedCalls, 0);
}

// Zero and negative counts call back inside the start, when elapsedFrames is still 0, so both
// expect max(frames, 0) = 0.
TEST_F(RoutineUtilsTest, WaitFramesCallsBackAfterThatManyFramesAndAtOnceForNone) {
    for (int frames : {-1, 0, 1, 3}) {
        SCOPED_TRACE(frames);
        int calledAfter = -1;
        int elapsedFrames = 0;
        Start(RoutineUtils::WaitFrames(frames, [&] { calledAfter = elapsedFrames; }));
        // The counter goes up before the frame runs, so a callback within that frame records its
        // number, counted from 1. The limit of 5 ends the loop if the callback never comes, and
        // calledAfter then stays at -1.
        for (; elapsedFrames < 5 && calledAfter < 0;) {
            ++elapsedFrames;
            Frames(1);
        }
        EXPECT_EQ(calledAfter, std::max(frames, 0));
    }
}

// Five frames are 0.083 s, short of the delay, and eight are 0.133 s, clearly past it. The gap
// keeps the test independent of how 0.1 s rounds to frames. The scaled delay stays pending at
// scale 0 and resumes once the scale is 1 again.
TEST_F(RoutineUtilsTest, DelayWaitsInScaledTimeAndDelayRealtimeInRealTime) {
    Prime(FPS60, 0.0f);
    int scaled = 0;
    int real = 0;
    Start(RoutineUtils::Delay(0.1f, [&] { ++scaled; }));
    Start(RoutineUtils::DelayRealtime(0.1f, [&] { ++real; }));
    Frames(5);
    EXPECT_EQ(real, 0);
    Frames(3);
    EXPECT_EQ(real, 1);
    EXPECT_EQ(scaled, 0) << "time stands still";
    Time::SetTimeScale(1.0f);
    Frames(8);
    EXPECT_EQ(scaled, 1);
}
