/*
 * Checks how controller JSON becomes layers, states and transitions whose names are resolved to
 * indices, along with one list of property bindings for all clips. A state's clip may come by name
 * through a resolver callback, be written inline, or be absent. Bad input is expected to be
 * dropped piece by piece with a log line, so the tests look at both what is left and what was
 * logged.
 */
#include "engine/anim/AnimatorController.h"

#include "AnimationTestSupport.h"
#include "engine/anim/AnimationHash.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

using test::LogCapture;

TEST(AnimatorController, ReadsLayersStatesTransitionsAndBindings) {
    LogCapture log;
    int resolved = 0;
    auto clip = std::make_shared<const AnimationClip>(AnimationClip::FromJsonText(
        R"({"length": 2, "tracks": [{"path": "A", "property": "alpha", "keys": [{"t": 0, "v": 1}]}]})",
        "shared"));
    // Knows one name and counts its calls. Only state A refers to a clip by name, so the count
    // must end at 1; the inline clip and the state without a clip do not pass through here.
    AnimationClipResolver resolver = [&](std::string_view name) {
        ++resolved;
        return name == "shared" ? clip : nullptr;
    };
    const AnimatorController c = AnimatorController::FromJsonText(R"({
        "name": "ctl",
        "parameters": [{"name": "Go", "type": "trigger"}, {"name": "N", "type": "int", "default": 3}],
        "layers": [
            {"name": "Base", "defaultState": "B", "states": [
                {"name": "A", "clip": "shared", "speed": 2,
                 "transitions": [{"to": "B", "exitTime": 0.75, "duration": 0.2, "offset": 0.1,
                                  "conditions": [{"parameter": "N", "mode": "greater", "threshold": 1}]}]},
                {"name": "B", "length": 0.5, "loop": true,
                 "clip": {"tracks": [{"path": "A", "property": "alpha", "keys": [{"t": 0, "v": 0}]},
                                     {"path": "", "property": "scale", "keys": [{"t": 0, "v": 1}]}]}}
            ]},
            {"name": "Top", "weight": 0.25, "states": [{"name": "Timed", "length": 1.5}]}
        ]
    })",
                                                                  resolver, "ctl.json");
    EXPECT_TRUE(log.lines.empty()) << log.lines.front();
    EXPECT_EQ(resolved, 1);
    ASSERT_EQ(c.Layers().size(), 2u);
    const AnimatorLayer& base = c.Layers()[0];
    // Index 1, because "B" is named as the default although it is declared second.
    EXPECT_EQ(base.defaultState, 1);
    // Compares pointers: the state shares the resolver's clip rather than holding a copy.
    EXPECT_EQ(base.states[0].clip, clip);
    // The clip's own length of 2, not divided by the state's speed of 2, which is kept separately.
    EXPECT_FLOAT_EQ(base.states[0].duration, 2.0f);
    EXPECT_FLOAT_EQ(base.states[0].speed, 2.0f);
    ASSERT_EQ(base.states[0].transitions.size(), 1u);
    const AnimatorTransition& t = base.states[0].transitions[0];
    EXPECT_TRUE(t.hasExitTime);
    EXPECT_EQ(t.destination, 1);
    EXPECT_FLOAT_EQ(t.exitTime, 0.75f);
    // "N" is declared after "Go", so the condition refers to parameter 1.
    EXPECT_EQ(t.conditions[0].parameter, 1);
    EXPECT_TRUE(base.states[1].loop);
    // With a clip, the clip's length wins over an authored one.
    EXPECT_FLOAT_EQ(base.states[1].duration, 0.0f);
    EXPECT_FLOAT_EQ(c.Layers()[1].defaultWeight, 0.25f);
    EXPECT_EQ(c.Layers()[1].states[0].clip, nullptr);
    EXPECT_FLOAT_EQ(c.Layers()[1].states[0].duration, 1.5f);

    // "A".alpha is shared by both clips; the scale is the second binding.
    ASSERT_EQ(c.Bindings().size(), 2u);
    // One entry per track of the state's clip, giving that track's index in Bindings. Both clips
    // animate the alpha of "A" and so share index 0, while B's scale track gets index 1.
    EXPECT_EQ(base.states[0].trackBindings, std::vector<int>({0}));
    EXPECT_EQ(base.states[1].trackBindings, std::vector<int>({0, 1}));
    EXPECT_EQ(c.FindState(0, StringToHash("A")), 0);
    // State lookup is per layer: "A" exists in the base layer but not in the top one, which gives
    // -1.
    EXPECT_EQ(c.FindState(1, StringToHash("A")), -1);
    EXPECT_EQ(c.FindParameter(StringToHash("N")), 1);
    EXPECT_EQ(c.Parameters()[1].defaultInt, 3);
}

TEST(AnimatorController, DropsWhatCannotWorkAndSaysSo) {
    struct Case {
        const char* layerStates;
        size_t transitions; // of the first state
        const char* logged;
    };
    // A transition needs an exit time or a condition, a known destination and conditions that fit
    // their parameters; otherwise it is dropped and its state stays. In the duplicate-name case
    // the first "A" keeps its transition. In the last two cases the state survives without its
    // clip.
    const Case cases[] = {
        {R"([{"name": "A", "transitions": [{"to": "Nowhere", "exitTime": 1}]}])", 0, "Nowhere"},
        {R"([{"name": "A", "transitions": [{"to": "A"}]}])", 0, "neither"},
        {R"([{"name": "A", "transitions": [{"to": "A", "conditions": [{"parameter": "Missing"}]}]}])", 0,
         "Missing"},
        // A trigger cannot be compared with a number.
        {R"([{"name": "A", "transitions": [{"to": "A", "conditions": [{"parameter": "T", "mode": "greater"}]}]}])",
         0, "unfit"},
        {R"([{"name": "A", "transitions": [{"to": "A", "conditions": [{"parameter": "T"}]}]}, {"name": "A"}])",
         1, "declared twice"},
        {R"([{"name": "A", "clip": 7}])", 0, "clip"},
        {R"([{"name": "A", "clip": "unknown"}])", 0, "not found"},
    };
    for (const Case& c : cases) {
        LogCapture log;
        // Each case supplies only the states array; the wrapper adds the layer and the trigger "T"
        // that some conditions refer to.
        const std::string json = std::string(R"({"parameters": [{"name": "T", "type": "trigger"}],
                                                "layers": [{"name": "L", "states": )") +
                                 c.layerStates + "}]}";
        // With a null resolver no clip name can be found, which the "unknown" case relies on.
        const AnimatorController ctl = AnimatorController::FromJsonText(json, nullptr, "bad.json");
        // Must be fatal, since the next line indexes the first layer.
        ASSERT_EQ(ctl.Layers().size(), 1u) << c.layerStates;
        EXPECT_EQ(ctl.Layers()[0].states[0].transitions.size(), c.transitions) << c.layerStates;
        EXPECT_TRUE(log.Contains(c.logged)) << c.layerStates;
    }
    // Text that is not JSON at all leaves no layers, and the log still names the source.
    LogCapture log;
    EXPECT_TRUE(AnimatorController::FromJsonText("{oops", nullptr, "x.json").Layers().empty());
    EXPECT_TRUE(log.Contains("x.json"));
}

// The bad name costs only the choice of default: both states load, index 0 is used and the log
// quotes the name.
TEST(AnimatorController, UnknownDefaultStateFallsBackToTheFirst) {
    LogCapture log;
    const AnimatorController c = AnimatorController::FromJsonText(
        R"({"layers": [{"defaultState": "Zed", "states": [{"name": "A"}, {"name": "B"}]}]})", nullptr,
        "d.json");
    EXPECT_EQ(c.Layers()[0].defaultState, 0);
    EXPECT_TRUE(log.Contains("Zed"));
}

} // namespace
} // namespace engine
