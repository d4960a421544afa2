/*
 * Checks how an animation clip is built from JSON text, sampled track by track, and asked which
 * events a step in time passes. The parsing tests keep a LogCapture alive while the clip is built,
 * so the reported lines can be checked beside the result that comes back. The event tests skip the
 * JSON: they hand their events straight to the clip's constructor and compare the function names
 * that CollectEvents puts in the output vector, in order.
 */
#include "engine/anim/AnimationClip.h"

#include "AnimationTestSupport.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

using test::LogCapture;

TEST(AnimationClip, ReadsTracksComponentsAndEvents) {
    LogCapture log;
    const AnimationClip clip = AnimationClip::FromJsonText(R"({
        "name": "demo", "loop": true,
        "tracks": [
            {"path": "", "property": "scale", "interpolation": "smooth",
             "keys": [{"t": 0, "v": 0}, {"t": 0.5, "v": [1.2, 1.2, 1]}, {"t": 0.8, "v": 1}]},
            {"path": "Body/Arm", "property": "position", "components": "y",
             "keys": [{"t": 0, "v": 0, "interp": "constant"}, {"t": 0.4, "v": 2}]},
            {"path": "Icon", "property": "rotation", "components": "z", "keys": [{"t": 0, "v": 90}]},
            {"path": "", "property": "rotation", "quaternion": true, "keys": [{"t": 0, "v": [0, 0, 0, 1]}]},
            {"path": "Bar", "property": "float", "channel": "_Glow", "keys": [{"t": 0, "v": 3}]},
            {"path": "", "property": "active", "keys": [{"t": 0, "v": 0}, {"t": 0.2, "v": 1}]}
        ],
        "events": [{"time": 0.6, "function": "Late"}, {"time": 0.1, "function": "Early", "string": "s", "int": 4}]
    })",
                                                           "demo.json");
    // The streamed message is evaluated only when the check fails, that is when there is a line,
    // so front() is not called on an empty vector.
    EXPECT_TRUE(log.lines.empty()) << log.lines.front();
    EXPECT_EQ(clip.Name(), "demo");
    EXPECT_TRUE(clip.IsLooping());
    // The text gives no "length", so the latest key of any track sets it: 0.8 in the first track,
    // against 0.4 and 0.2 in the others.
    EXPECT_FLOAT_EQ(clip.Length(), 0.8f); // from the last key
    ASSERT_EQ(clip.Tracks().size(), 6u);

    const AnimationTrack& arm = clip.Tracks()[1];
    EXPECT_EQ(arm.binding.path, "Body/Arm");
    // Bit 0 of the mask stands for x, bit 1 for y and bit 2 for z, so "y" gives 0b010 and the "z"
    // track below gives 0b100.
    EXPECT_EQ(arm.componentMask, 0b010);
    AnimationValue v;
    // 0.3 lies between the keys at 0 and 0.4, where a linear segment would already have reached
    // 1.5.
    clip.SampleTrack(1, 0.3f, v);
    EXPECT_FLOAT_EQ(v.v[1], 0.0f); // the key's own "constant" beats the track's linear

    // 0.5 falls exactly on a key, so the smooth interpolation has no part in the result. The track
    // also mixes plain numbers with a three-number array, and both are accepted.
    clip.SampleTrack(0, 0.5f, v);
    EXPECT_FLOAT_EQ(v.v[0], 1.2f);
    EXPECT_FLOAT_EQ(v.v[2], 1.0f);

    // A rotation track counts as Euler angles unless it sets "quaternion", which then drives all
    // four components at once.
    EXPECT_TRUE(clip.Tracks()[2].eulerRotation);
    EXPECT_EQ(clip.Tracks()[2].componentMask, 0b100);
    EXPECT_FALSE(clip.Tracks()[3].eulerRotation);
    EXPECT_EQ(clip.Tracks()[3].componentMask, 0xF);
    EXPECT_EQ(clip.Tracks()[4].binding.channel, "_Glow");

    // Halfway between the keys at 0 and 0.2 a linear track would read 0.5; a stepped one still
    // holds the first key's 0.
    clip.SampleTrack(5, 0.1f, v); // active is always stepped
    EXPECT_FLOAT_EQ(v.v[0], 0.0f);

    ASSERT_EQ(clip.Events().size(), 2u);
    EXPECT_EQ(clip.Events()[0].functionName, "Early"); // sorted by time
    EXPECT_EQ(clip.Events()[0].stringParameter, "s");
    EXPECT_EQ(clip.Events()[0].intParameter, 4);
}

// A faulty part is dropped and logged while the rest of the clip loads, so each row gives the
// number of tracks that survive and a fragment of the expected log line.
TEST(AnimationClip, BadInputIsLoggedAndNeverThrows) {
    struct Case {
        const char* json;
        size_t tracks;
        const char* logged;
    };
    // Rows that keep one track still have a usable key after the bad ones go. With times -1, 1 and
    // 2, for example, the first fails on its time and the second on its value "x", which leaves
    // the key at 2.
    const Case cases[] = {
        {"{ not json", 0, "malformed JSON"},
        {"[1, 2]", 0, "JSON object"},
        {R"({"tracks": 5})", 0, "should be an array"},
        {R"({"tracks": [{"property": "wobble", "keys": [{"t": 0, "v": 1}]}]})", 0, "unknown property"},
        {R"({"tracks": [{"property": "scale", "keys": [{"t": 0, "v": [1, 2]}]}]})", 0, "no valid keys"},
        {R"({"tracks": [{"property": "scale", "components": "xq", "keys": [{"t": 0, "v": 1}]}]})", 0,
         "components"},
        {R"({"tracks": [{"property": "rotation", "quaternion": true, "components": "xy", "keys": []}]})", 0,
         "quaternion"},
        {R"({"tracks": [{"property": "float", "keys": [{"t": 0, "v": 1}]}]})", 0, "channel"},
        {R"({"tracks": [{"property": "alpha", "keys": [{"t": -1, "v": 1}, {"t": 1, "v": "x"}, {"t": 2, "v": 0}]}]})",
         1, "bad time or value"},
        {R"({"length": "long", "tracks": [{"property": "alpha", "keys": [{"t": 0.5, "v": 1}]}]})", 1,
         "finite number"},
        // Finite doubles that no float holds (the cast would be undefined).
        {R"({"length": 1e39, "tracks": [{"property": "alpha", "keys": [{"t": 0.5, "v": 1}]}]})", 1,
         "float can hold"},
        {R"({"tracks": [{"property": "alpha", "keys": [{"t": 1e39, "v": 1}, {"t": 1, "v": -1e300}, {"t": 2, "v": 0}]}]})",
         1, "bad time or value"},
        {R"({"events": [{"time": 1}], "tracks": []})", 0, "function"},
    };
    for (const Case& c : cases) {
        // A fresh capture for each row keeps a line logged by an earlier row from satisfying this
        // one.
        LogCapture log;
        // Declared outside the macro so that the checks after it can still read the clip.
        AnimationClip clip;
        EXPECT_NO_THROW(clip = AnimationClip::FromJsonText(c.json, "bad.json")) << c.json;
        EXPECT_EQ(clip.Tracks().size(), c.tracks) << c.json;
        EXPECT_TRUE(log.Contains(c.logged)) << c.json;
        EXPECT_TRUE(log.Contains("bad.json")) << "log line names the file: " << c.json;
    }
}

TEST(AnimationClip, MissingFileGivesAnEmptyClip) {
    LogCapture log;
    const AnimationClip clip = AnimationClip::LoadFromFile("/nonexistent/clip.json");
    EXPECT_TRUE(clip.IsEmpty());
    EXPECT_TRUE(log.Contains("/nonexistent/clip.json"));
}

// A step covers the times after `from` up to and including `to`; includeFrom adds the start
// itself. Steps laid end to end therefore report an event on their shared boundary once.
TEST(AnimationClip, CollectsEventsOncePerPass) {
    // The clip is built as non-looping, yet one row below loops it: the flag passed to
    // CollectEvents decides, not the clip's own.
    const AnimationClip clip("e", 1.0f, false, {},
                             {{0.0f, "start", "", 0, 0}, {0.5f, "mid", "", 0, 0}, {1.0f, "end", "", 0, 0}});
    struct Case {
        const char* name;
        double from, to;
        bool includeFrom, loop;
        std::vector<std::string> expected;
    };
    // The loop row runs from 0.6 to 2.6 on a clip of length 1: "end" at 1.0 is followed by "start"
    // of the next pass at the same moment, "mid" at 1.5, "end" and "start" at 2.0, and "mid" at
    // 2.5.
    const Case cases[] = {
        {"a fresh start takes the event at its time", 0, 0, true, false, {"start"}},
        {"a continuing step leaves the event at its start", 0, 0.4, false, false, {}},
        {"one step over two events", 0.2, 1.0, false, false, {"mid", "end"}},
        {"a non-looping clip past its end", 0.6, 5.0, false, false, {"end"}},
        {"nothing after the end", 5.0, 6.0, false, false, {}},
        {"a large step on a loop passes each event once per loop",
         0.6,
         2.6,
         false,
         true,
         {"end", "start", "mid", "end", "start", "mid"}},
        {"playing backwards", 0.9, 0.1, false, false, {"mid"}},
    };
    for (const Case& c : cases) {
        std::vector<const AnimationEventInfo*> out;
        clip.CollectEvents(c.from, c.to, c.includeFrom, c.loop, out);
        std::vector<std::string> names;
        for (const AnimationEventInfo* e : out) {
            names.push_back(e->functionName);
        }
        EXPECT_EQ(names, c.expected) << c.name;
    }
}

// A million seconds on a 0.1 s loop would be ten million passes. The clip holds one event, so the
// size of the output equals the number of passes made and shows the cap directly.
TEST(AnimationClip, BoundsEventPassesOfAHugeStep) {
    const AnimationClip clip("e", 0.1f, true, {}, {{0.05f, "tick", "", 0, 0}});
    std::vector<const AnimationEventInfo*> out;
    clip.CollectEvents(0, 1e6, false, true, out);
    EXPECT_EQ(out.size(), static_cast<size_t>(AnimationClip::MAX_EVENT_PASSES));
}

} // namespace
} // namespace engine
