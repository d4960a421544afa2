/*
 * Drives an Animator through hand-chosen time steps and checks the states it reports, the values
 * it writes to a bound target and the events it sends. The fixture tests share one JSON controller
 * and have a target bound before the test body runs; the others build an animator of their own.
 * The usual sequence is to ask for a state with Play or CrossFade, call Update(0) to use up the
 * first update, which adds no time, and then step by real amounts. Expected numbers are worked out
 * from the linear keys in the JSON, so editing a clip there shifts results in several tests.
 */
#include "engine/anim/Animator.h"

#include "AnimationTestSupport.h"
#include "engine/anim/AnimationHash.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

using test::EventRecorder;
using test::FakeTarget;
using test::LogCapture;
using test::MakeController;

// Base layer: a 1 s loop "Idle" moving x 0 -> 1; one-shots "Jump" (x 10 -> 20 over 2 s, back to
// Idle at its end) and "Once" (x 100 -> 200 over 2 s); states without clips. Overlay layer at weight
// 0.5: "Rest" (nothing) and "Lift" (x held at 50).
const char* const CONTROLLER = R"({
    "name": "test",
    "parameters": [{"name": "Go", "type": "trigger"}, {"name": "Open", "type": "bool"},
                   {"name": "Count", "type": "int"}, {"name": "Speed", "type": "float"}],
    "layers": [
        {"name": "Base", "defaultState": "Idle", "states": [
            {"name": "Idle", "clip": {"length": 1, "loop": true, "tracks": [
                {"path": "", "property": "position", "components": "x", "keys": [{"t": 0, "v": 0}, {"t": 1, "v": 1}]}]},
             "transitions": [
                {"to": "Jump", "conditions": [{"parameter": "Go"}]},
                {"to": "Open", "conditions": [{"parameter": "Open"}]},
                {"to": "Three", "conditions": [{"parameter": "Count", "mode": "equals", "threshold": 3}]},
                {"to": "Fast", "conditions": [{"parameter": "Speed", "mode": "greater", "threshold": 0.5}]}]},
            {"name": "Jump", "clip": {"length": 2, "tracks": [
                {"path": "", "property": "position", "components": "x", "keys": [{"t": 0, "v": 10}, {"t": 2, "v": 20}]}]},
             "transitions": [{"to": "Idle", "exitTime": 1}]},
            {"name": "Once", "clip": {"length": 2, "tracks": [
                {"path": "", "property": "position", "components": "x", "keys": [{"t": 0, "v": 100}, {"t": 2, "v": 200}]}]}},
            {"name": "Open", "length": 1}, {"name": "Three", "length": 1}, {"name": "Fast", "length": 1},
            {"name": "Timed", "length": 0.5},
            {"name": "Empty"},
            {"name": "Pose", "clip": {"tracks": [{"path": "", "property": "scale", "keys": [{"t": 0, "v": 0}]}]}}
        ]},
        {"name": "Overlay", "weight": 0.5, "defaultState": "Rest", "states": [
            {"name": "Rest"},
            {"name": "Lift", "clip": {"length": 1, "tracks": [
                {"path": "", "property": "position", "components": "x", "keys": [{"t": 0, "v": 50}]}]}}
        ]}
    ]
})";

// GoogleTest builds a new fixture for each test, so states, parameters and layer weights changed
// in one test do not carry over to the next.
class AnimatorTest : public ::testing::Test {
protected:
    AnimatorTest() : animator(MakeController(CONTROLLER)) { animator.Bind(&target); }

    // Reads the target rather than the animator, so it shows the pose last written, at the empty
    // path that the controller's position tracks use.
    float X() const { return target.Value("", AnimatedProperty::LocalPosition).v[0]; }
    int Current(int layer = 0) const { return animator.GetCurrentStateInfo(layer).shortNameHash; }
    // Normalized time is in clip lengths, not seconds: 0.5 s into the 2 s "Once" reads 0.25.
    float Time(int layer = 0) const { return animator.GetCurrentStateInfo(layer).normalizedTime; }

    // Declared before the animator, which holds its address through Bind, so it is constructed
    // first and destroyed last.
    FakeTarget target;
    Animator animator;
};

TEST_F(AnimatorTest, StartsEachLayerInItsDefaultState) {
    EXPECT_EQ(Current(0), StringToHash("Idle"));
    EXPECT_EQ(Current(1), StringToHash("Rest"));
    EXPECT_EQ(animator.GetCurrentStateName(0), "Idle");
    // No Update has run yet, so the default states must be in place as soon as the animator has
    // its controller.
    EXPECT_FLOAT_EQ(Time(0), 0.0f);
}

TEST_F(AnimatorTest, PlayStartsAtTheRequestedNormalizedTime) {
    animator.Play("Once", 0, 0.25f);
    EXPECT_EQ(Current(), StringToHash("Once"));
    // The requested time can be read right after Play, before an Update has written a pose.
    EXPECT_FLOAT_EQ(Time(), 0.25f);
    animator.Update(0.1f); // the first update shows the requested time itself
    EXPECT_FLOAT_EQ(Time(), 0.25f);
    // A quarter of the way from 100 to 200 is 125; the 0.1 s passed to Update is not added.
    EXPECT_FLOAT_EQ(X(), 125.0f);
    // From here steps count in full: 0.5 s of a 2 s clip adds 0.25, giving 0.5 and x 150.
    animator.Update(0.5f);
    EXPECT_FLOAT_EQ(Time(), 0.5f);
    EXPECT_FLOAT_EQ(X(), 150.0f);
}

TEST_F(AnimatorTest, NonLoopingTimeGrowsPastOneAndHoldsTheLastFrame) {
    animator.Play("Once");
    animator.Update(0);
    // 3 s over a 2 s clip gives 1.5. The time is not clamped, so a caller can see how long ago the
    // clip ended, while sampling stays on the last key.
    animator.Update(3.0f);
    EXPECT_FLOAT_EQ(Time(), 1.5f);
    EXPECT_FLOAT_EQ(X(), 200.0f);
    animator.Update(1.0f);
    EXPECT_FLOAT_EQ(Time(), 2.0f);
    EXPECT_EQ(Current(), StringToHash("Once"));
}

TEST_F(AnimatorTest, LoopingTimeCountsLoopsInItsIntegerPart) {
    // Uses up the first update, so that the nine steps below count in full: 9 * 0.25 s = 2.25
    // lengths of the 1 s loop.
    animator.Update(0);
    for (int i = 0; i < 9; ++i) {
        animator.Update(0.25f);
    }
    EXPECT_FLOAT_EQ(Time(), 2.25f);
    // Sampling uses the fraction only: two loops done and 0.25 into the third, where x equals the
    // time.
    EXPECT_NEAR(X(), 0.25f, 1e-5f);
}

TEST_F(AnimatorTest, CrossFadeStartsTheTargetAtItsOffsetAndSwitchesWhenTheBlendEnds) {
    // Both passes use the same animator. The second starts with "Jump" as the current state, and
    // the Play below moves it back to "Once".
    for (float offset : {0.0f, 0.5f}) {
        SCOPED_TRACE(offset);
        animator.Play("Once", 0, 0.7f); // where the source was does not matter to the target
        animator.Update(0);
        animator.CrossFade("Jump", 0.5f, 0, offset); // half of Jump's 2 s
        // Until the blend ends the source stays the current state and the target is reported as
        // the next one.
        EXPECT_EQ(Current(), StringToHash("Once"));
        EXPECT_TRUE(animator.IsInTransition(0));
        EXPECT_EQ(animator.GetNextStateInfo(0).shortNameHash, StringToHash("Jump"));
        EXPECT_FLOAT_EQ(animator.GetNextStateInfo(0).normalizedTime, offset);

        // Takes the update that adds no time, so the next 0.5 s is exactly half of the 1 s blend.
        animator.Update(0);
        animator.Update(0.5f);
        // Jump climbs 5 per second from 10, and the offset times 2 turns it into seconds. Offset
        // 0.5 gives 10 + 5 * 1.5 = 17.5, so the blended x is 97.5 + 8.75 = 106.25.
        const float jumpX = 10 + 5 * (offset * 2 + 0.5f);
        EXPECT_NEAR(X(), 0.5f * 195 + 0.5f * jumpX, 1e-3f); // half way: Once at 1.9 s, Jump at offset + 0.5 s
        EXPECT_EQ(Current(), StringToHash("Once"));

        animator.Update(0.5f);
        EXPECT_FALSE(animator.IsInTransition(0));
        // With offset 0.5 Jump reaches normalized time 1, its exit time, in the same update that
        // ends the blend. It must still be current here and not already have left for Idle.
        EXPECT_EQ(Current(), StringToHash("Jump"));
        // The target keeps the time it gathered while blending: 1 s is half of its 2 s, added to
        // the offset.
        EXPECT_NEAR(Time(), offset + 0.5f, 1e-5f);
        EXPECT_NEAR(X(), 10 + 5 * (offset * 2 + 1), 1e-3f);
    }
}

TEST_F(AnimatorTest, CrossFadeRequestedEveryFrameStillArrives) {
    animator.Play("Once");
    // Stays at -1 if Jump is not reached, which fails the lower bound below.
    int arrivedAt = -1;
    // The loop ends on arrival, because one more request would then be a fade to the current
    // state, which starts that state over.
    for (int frame = 0; frame < 60 && arrivedAt < 0; ++frame) {
        // Repeating the request must leave the running blend alone. If each call restarted it, the
        // blend would never get past its first frame.
        animator.CrossFade("Jump", 0.25f); // 0.5 s
        animator.Update(1.0f / 60.0f);
        if (Current() == StringToHash("Jump")) {
            arrivedAt = frame;
        }
    }
    // 0.5 s is 30 frames at 60 per second. The range leaves room for the first update, which adds
    // no time, and for rounding in the summed steps.
    EXPECT_GE(arrivedAt, 29);
    EXPECT_LE(arrivedAt, 32);
}

TEST_F(AnimatorTest, CrossFadeToTheCurrentStateRestartsItsTime) {
    // A finished one-shot faded into again must read as started again, or a watcher would take the
    // old pass's time for the new one and call it finished at once.
    animator.Play("Once");
    animator.Update(0);
    animator.Update(3.0f);
    animator.CrossFade("Once", 0.1f);
    EXPECT_EQ(Current(), StringToHash("Once"));
    // The restart shows at once, before an Update, so code that polls right after the request does
    // not see the old 1.5.
    EXPECT_FLOAT_EQ(Time(), 0.0f);
    animator.Update(0);
    animator.Update(0.1f);
    // 0.1 s of a 2 s clip is 0.05; the zero step before it took the update that adds no time.
    EXPECT_NEAR(Time(), 0.05f, 1e-5f);
}

TEST_F(AnimatorTest, TriggersAreConsumedByTheTransitionTheyFire) {
    animator.SetTrigger("Go");
    // A pending trigger reads as true through GetBool, which is how the test sees it being used
    // up.
    EXPECT_TRUE(animator.GetBool("Go"));
    animator.Update(0.1f);
    // This transition has no duration, so the state changes within the update that finds the
    // trigger set.
    EXPECT_EQ(Current(), StringToHash("Jump"));
    EXPECT_FALSE(animator.GetBool("Go"));
    animator.Update(0);
    animator.Update(2.0f); // Jump ends: back to Idle by exit time
    EXPECT_EQ(Current(), StringToHash("Idle"));
    // Idle was entered by a transition inside an Update, so it takes this step in full. A state
    // begun by Play would still read its start time after its first step.
    animator.Update(0.25f);
    EXPECT_EQ(Current(), StringToHash("Idle")); // no second jump
    EXPECT_FLOAT_EQ(Time(), 0.25f);             // and Idle runs from the frame after it started

    animator.SetTrigger("Go");
    // Withdrawn before an Update has looked at it, so the transition never sees the trigger.
    animator.ResetTrigger("Go");
    animator.Update(0.1f);
    EXPECT_EQ(Current(), StringToHash("Idle"));
}

TEST(AnimatorConditions, BoolIntAndFloatConditions) {
    struct Case {
        const char* name;
        std::function<void(Animator&)> set;
        const char* expected;
    };
    // The refusals matter as much as the matches. "greater" is strict, so a Speed of 0.5 against
    // the threshold 0.5 stays in Idle and 0.6 leaves it. Setting the trigger Go through SetBool
    // must not fire the jump, and an unknown name changes nothing.
    const Case cases[] = {
        {"bool set", [](Animator& a) { a.SetBool("Open", true); }, "Open"},
        {"int not equal", [](Animator& a) { a.SetInteger("Count", 2); }, "Idle"},
        {"int equal", [](Animator& a) { a.SetInteger("Count", 3); }, "Three"},
        {"float at threshold", [](Animator& a) { a.SetFloat("Speed", 0.5f); }, "Idle"},
        {"float above", [](Animator& a) { a.SetFloat("Speed", 0.6f); }, "Fast"},
        {"wrong type is refused", [](Animator& a) { a.SetBool("Go", true); }, "Idle"},
        {"unknown parameter", [](Animator& a) { a.SetFloat("Nope", 1); }, "Idle"},
    };
    for (const Case& c : cases) {
        LogCapture log;
        // Each case gets its own animator, so a parameter set by one cannot satisfy a condition in
        // the next. No target is bound: transitions do not depend on one.
        Animator animator(MakeController(CONTROLLER));
        c.set(animator);
        animator.Update(0.1f);
        EXPECT_EQ(animator.GetCurrentStateName(0), c.expected) << c.name;
    }
}

TEST_F(AnimatorTest, AbsentStatesAndLayersAreReportedNotFatal) {
    LogCapture log;
    EXPECT_FALSE(animator.HasState(0, StringToHash("Nope")));
    EXPECT_FALSE(animator.HasState(0, StringToHash("idle"))); // names are case-sensitive
    // The search stays inside the given layer. Lift exists, but in layer 1.
    EXPECT_FALSE(animator.HasState(0, StringToHash("Lift")));
    EXPECT_TRUE(animator.HasState(1, StringToHash("Lift")));
    // A layer index out of range answers false, like an absent state.
    EXPECT_FALSE(animator.HasState(7, StringToHash("Idle")));
    EXPECT_EQ(animator.FindStateLayer(StringToHash("Lift")), 1);

    // Four requests that cannot be met: an unknown name for Play and for CrossFade, a layer that
    // is not there, and a state that belongs to another layer.
    animator.Play("Nope");
    animator.CrossFade("Nope", 0.1f);
    animator.Play(StringToHash("Idle"), 9);
    animator.CrossFade(StringToHash("Lift"), 0.1f, 0);
    // Exactly four lines also means that the HasState and FindStateLayer calls above log nothing,
    // so callers can probe for a state without noise.
    EXPECT_EQ(log.lines.size(), 4u);
    EXPECT_TRUE(log.Contains("Nope"));
    // Refused requests leave the layer as it was, still in its default state and with no blend
    // begun.
    EXPECT_EQ(Current(), StringToHash("Idle"));
    EXPECT_FALSE(animator.IsInTransition(0));
    // For an absent layer the info is blank, with hash 0, and the clip length is an empty
    // optional.
    EXPECT_EQ(animator.GetCurrentStateInfo(9).shortNameHash, 0);
    EXPECT_FALSE(animator.GetCurrentClipLength(9).has_value());

    Animator empty; // no controller at all
    empty.Play("Idle");
    empty.Update(0.1f);
    EXPECT_FALSE(empty.HasState(0, StringToHash("Idle")));
    EXPECT_EQ(empty.GetCurrentStateInfo(0).shortNameHash, 0);
}

TEST_F(AnimatorTest, ClipLengthAndStatesWithoutClips) {
    animator.Play("Once");
    // The length follows the state chosen by Play without waiting for an Update.
    EXPECT_EQ(animator.GetCurrentClipLength(0), std::optional<float>(2.0f));

    animator.Play("Timed"); // no clip: its authored length paces it
    EXPECT_FALSE(animator.GetCurrentClipLength(0).has_value());
    animator.Update(0);
    animator.Update(0.25f);
    // 0.25 s of the authored 0.5 s is half way, and the second quarter second brings the time to
    // 1.
    EXPECT_FLOAT_EQ(Time(), 0.5f);
    animator.Update(0.25f);
    EXPECT_FLOAT_EQ(Time(), 1.0f);

    animator.Play("Empty"); // neither clip nor length: over at once
    EXPECT_FALSE(animator.GetCurrentClipLength(0).has_value());
    // There is no length to divide by, so the time reads 1 straight after Play, and code waiting
    // for the end of the state is not left waiting.
    EXPECT_FLOAT_EQ(Time(), 1.0f);

    animator.Play("Pose"); // a one-key clip has zero length
    // An optional holding 0 is not the same as an empty one: this state has a clip, which merely
    // has no duration.
    EXPECT_EQ(animator.GetCurrentClipLength(0), std::optional<float>(0.0f));
    EXPECT_FLOAT_EQ(Time(), 1.0f);
    // Over from the start, yet its single key must still be written to the target.
    animator.Update(0.1f);
    EXPECT_FLOAT_EQ(target.Value("", AnimatedProperty::LocalScale).v[1], 0.0f);
}

// All steps run on one animator, so each row starts where the rows above left it. Inserting or
// reordering rows changes what the later ones should expect.
TEST(AnimatorEvents, FireOncePerPassAcrossLargeStepsAndOnEveryLoop) {
    // No default state is named, so the first in the list, "Loop", is the one running when the
    // steps begin.
    auto controller = MakeController(R"({"layers": [{"states": [
        {"name": "Loop", "clip": {"length": 1, "loop": true,
            "events": [{"time": 0, "function": "Start"}, {"time": 0.5, "function": "Tick"}]}},
        {"name": "Shot", "clip": {"length": 1, "events": [{"time": 0.5, "function": "Hit"}]}}]}]})");
    using Names = std::vector<std::string>;
    struct Step {
        const char* play; // state to play before the step, or null
        float dt;
        Names expected;
    };
    // The loop stands at 0, 0.4, 0.6, 0.9, 1.0 and 4.0 s after its six steps. An event exactly at
    // the end of a step belongs to that step: the 3 s step from 1.0 does not repeat the Start at
    // 1.0, but does include the one at 4.0, which makes three pairs.
    const Step steps[] = {
        {nullptr, 0, {"Start"}},
        {nullptr, 0.4f, {}},
        {nullptr, 0.2f, {"Tick"}},
        {nullptr, 0.3f, {}},
        {nullptr, 0.1f, {"Start"}}, // into the second loop
        {nullptr, 3.0f, {"Tick", "Start", "Tick", "Start", "Tick", "Start"}},
        {"Shot", 0, {}},
        {nullptr, 5.0f, {"Hit"}}, // one large step over the event and past the end
        {nullptr, 5.0f, {}},
        {"Shot", 0, {}},
        {nullptr, 1.0f, {"Hit"}}, // played again, fires again
    };
    Animator animator(controller);
    EventRecorder events;
    // Attached before the first Update, or the Start event at time 0 would be missed.
    animator.SetEventSink(&events);
    int i = 0;
    for (const Step& s : steps) {
        if (s.play) {
            animator.Play(s.play);
        }
        // Cleared after Play, so the comparison covers just the events sent during Update.
        events.names.clear();
        animator.Update(s.dt);
        EXPECT_EQ(events.names, s.expected) << "step " << i;
        ++i;
    }
}

TEST(AnimatorEvents, AHandlerMayPlayAnotherState) {
    Animator animator(MakeController(R"({"layers": [{"states": [
        {"name": "Shot", "clip": {"length": 1, "events": [{"time": 0.5, "function": "Hit"}]}},
        {"name": "After", "length": 1}]}]})"));
    EventRecorder events;
    // Runs in the middle of an Update, while the animator is still working through the state that
    // the handler replaces.
    events.onEvent = [&](const AnimationEvent& e) {
        // The event carries the state it came from, which a handler needs once states change under
        // it.
        EXPECT_EQ(e.stateHash, StringToHash("Shot"));
        animator.Play("After");
        animator.Update(1.0f); // ignored: already updating
    };
    animator.SetEventSink(&events);
    animator.Update(0);
    // Passes the event at 0.5 s with 0.1 s to spare.
    animator.Update(0.6f);
    EXPECT_EQ(events.names, std::vector<std::string>{"Hit"});
    EXPECT_EQ(animator.GetCurrentStateName(0), "After");
    // After is still at 0: neither the nested 1 s nor the rest of the outer step is added to the
    // state the handler started.
    EXPECT_FLOAT_EQ(animator.GetCurrentStateInfo(0).normalizedTime, 0.0f);
}

TEST_F(AnimatorTest, LayersOverrideByWeightAndUnkeyedComponentsKeepTheirValue) {
    FakeTarget preset;
    // Gives y and z values that no track writes, so a write of the whole vector would show up.
    preset.Preset("", AnimatedProperty::LocalPosition, AnimationValue::FromVec3({0, 5, 7}));
    // Rebinding moves the output from the fixture's target to this one.
    animator.Bind(&preset);
    animator.Update(0);
    EXPECT_EQ(preset.Value("", AnimatedProperty::LocalPosition).AsVec3(), Vec3(0, 5, 7));

    animator.Play("Lift", 1);
    animator.Update(0);
    // Every step here is zero, so Idle holds x at 0, and Lift at weight 0.5 gives 0 * 0.5 + 50 *
    // 0.5 = 25. The y and z stay as preset, since both tracks name x alone.
    EXPECT_EQ(preset.Value("", AnimatedProperty::LocalPosition).AsVec3(), Vec3(25, 5, 7));
    // At full weight the overlay replaces the base value instead of mixing with it.
    animator.SetLayerWeight(1, 1);
    animator.Update(0);
    EXPECT_FLOAT_EQ(preset.Value("", AnimatedProperty::LocalPosition).v[0], 50.0f);
}

TEST(AnimatorProperties, EulerRotationKeepsUnkeyedAxesAndActiveIsStepped) {
    Animator animator(MakeController(R"({"layers": [{"states": [{"name": "S", "clip": {"tracks": [
        {"path": "Wheel", "property": "rotation", "components": "z", "keys": [{"t": 0, "v": 0}, {"t": 1, "v": 90}]},
        {"path": "Flag", "property": "active", "keys": [{"t": 0, "v": 0}, {"t": 0.5, "v": 1}]}]}}]}]})"));
    FakeTarget target;
    // The preset yaw of 30 has no key. It has to survive while the z track turns the wheel.
    target.Preset("Wheel", AnimatedProperty::LocalRotation, AnimationValue::FromQuat(Quat::Euler(0, 30, 0)));
    animator.Bind(&target);
    animator.Update(0);
    animator.Update(0.25f);
    // Half way between the keys 0 and 1 the value is still 0, not 0.5, and it flips when the
    // second key is reached.
    EXPECT_FLOAT_EQ(target.Value("Flag", AnimatedProperty::Active).v[0], 0.0f);
    animator.Update(0.25f);
    const Quat q = target.Value("Wheel", AnimatedProperty::LocalRotation).AsQuat();
    // 0.5 s along 0 to 90 degrees is 45. The absolute value is needed because a quaternion and its
    // negative are the same rotation, so the dot product may be 1 or -1.
    EXPECT_NEAR(std::fabs(Quat::Dot(q, Quat::Euler(0, 30, 45))), 1.0f, 1e-4f);
    EXPECT_FLOAT_EQ(target.Value("Flag", AnimatedProperty::Active).v[0], 1.0f);
}

TEST_F(AnimatorTest, DisabledAnimatorsStandStillAndSpeedScalesTime) {
    animator.Update(0);
    // The zero step before this uses up the first update, so later times show only what the
    // enabled flag and the speed do.
    const int writes = target.TotalWrites();
    animator.SetEnabled(false);
    animator.Update(1.0f);
    EXPECT_FLOAT_EQ(Time(), 0.0f);
    // A disabled animator writes nothing at all, so other code can move the target meanwhile.
    EXPECT_EQ(target.TotalWrites(), writes);

    animator.SetEnabled(true);
    animator.SetSpeed(0);
    animator.Update(1.0f);
    EXPECT_FLOAT_EQ(Time(), 0.0f);
    EXPECT_GT(target.TotalWrites(), writes); // frozen, still posed

    animator.SetSpeed(2);
    // 0.25 s at double speed is 0.5 s, half of Idle's 1 s loop.
    animator.Update(0.25f);
    EXPECT_FLOAT_EQ(Time(), 0.5f);
}

TEST(AnimatorBindings, UnresolvedPathsAreSkipped) {
    Animator animator(MakeController(R"({"layers": [{"states": [{"name": "S", "clip": {"tracks": [
        {"path": "Missing", "property": "alpha", "keys": [{"t": 0, "v": 0.5}]},
        {"path": "", "property": "alpha", "keys": [{"t": 0, "v": 0.25}]}]}}]}]})"));
    FakeTarget target;
    // Set before Bind, so the path is already refused whenever the animator comes to resolve it.
    target.Refuse("Missing");
    animator.Bind(&target);
    animator.Update(0.1f);
    // Null means that nothing was stored for the refused path. The second track must be applied
    // all the same, so one missing child does not stop the rest of a clip.
    EXPECT_EQ(target.Find("Missing", AnimatedProperty::Alpha), nullptr);
    EXPECT_FLOAT_EQ(target.Value("", AnimatedProperty::Alpha).v[0], 0.25f);
}

} // namespace
} // namespace engine
