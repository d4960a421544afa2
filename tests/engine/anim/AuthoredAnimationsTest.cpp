/*
 * Loads the clips and controllers from the assets folder and checks that they load without a log
 * message and move as intended. File names are read from the folders, so a newly added JSON file
 * is covered by the load test with no change here. Single clips are sampled directly through
 * ScaleProfile, while the popup controller is played frame by frame by an Animator on a fake
 * target. Other tests ask for clips by name, so renaming those assets breaks them.
 */
#include "engine/anim/AnimationHash.h"
#include "engine/anim/AnimationLibrary.h"
#include "engine/anim/Animator.h"

#include "AnimationTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace engine {
namespace {

using test::FakeTarget;
using test::LogCapture;

const std::string ROOT = std::string(WC_ASSETS_DIR) + "/animations";

// Gives names without folder or extension, as the library expects them: pulse.json becomes
// "pulse". Subfolders are not searched, the order is unspecified, and a missing folder throws.
std::vector<std::string> NamesIn(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(ROOT + "/" + folder)) {
        if (entry.path().extension() == ".json") {
            names.push_back(entry.path().stem().string());
        }
    }
    return names;
}

TEST(AuthoredAnimations, EveryFileLoadsCleanly) {
    // Starts capturing before the library exists, so messages from loading are caught for the
    // check at the end.
    LogCapture log;
    AnimationLibrary library(ROOT);
    const auto clips = NamesIn("clips");
    const auto controllers = NamesIn("controllers");
    // With an empty list the loops below would pass without testing anything.
    ASSERT_FALSE(clips.empty());
    ASSERT_FALSE(controllers.empty());
    for (const std::string& name : clips) {
        EXPECT_FALSE(library.GetClip(name)->Tracks().empty()) << name;
    }
    for (const std::string& name : controllers) {
        auto controller = library.GetController(name);
        // An assertion rather than an expectation, because the loop goes on to read layer 0.
        ASSERT_FALSE(controller->Layers().empty()) << name;
        // Only the first layer is held to this; states in further layers may be without a clip.
        for (const AnimatorState& s : controller->Layers()[0].states) {
            EXPECT_TRUE(s.clip && !s.clip->Tracks().empty()) << name << " " << s.name;
        }
    }
    // GoogleTest evaluates the streamed message only on failure, so front() is not called on an
    // empty list.
    EXPECT_TRUE(log.lines.empty()) << log.lines.front();
}

// Highest and final scale.y of a clip played once at 60 frames per second.
std::pair<float, float> ScaleProfile(const std::shared_ptr<const AnimationClip>& clip) {
    // A clip without a scale track gives 0 for both.
    float highest = 0, last = 0;
    AnimationValue v;
    for (const AnimationTrack& t : clip->Tracks()) {
        if (t.binding.property != AnimatedProperty::LocalScale) {
            continue;
        }
        // SampleTrack wants an index, so it is found from the element's address. That works only
        // while t is a reference into the same array; a copy would break it.
        const size_t index = &t - clip->Tracks().data();
        // The small margin lets the last frame count even when the summed steps land slightly past
        // the length.
        for (float time = 0; time <= clip->Length() + 1e-4f; time += 1.0f / 60.0f) {
            clip->SampleTrack(index, time, v);
            highest = std::max(highest, v.v[1]);
        }
        // Sampled at the exact length, since the frame steps may stop short of it.
        clip->SampleTrack(index, clip->Length(), v);
        last = v.v[1];
    }
    return {highest, last};
}

TEST(AuthoredAnimations, ClipsDoWhatTheirNamesSay) {
    AnimationLibrary library(ROOT);
    auto [appearPeak, appearEnd] = ScaleProfile(library.GetClip("appear"));
    EXPECT_GT(appearPeak, 1.05f); // pops past full size before settling
    EXPECT_FLOAT_EQ(appearEnd, 1.0f);
    EXPECT_FLOAT_EQ(ScaleProfile(library.GetClip("disappear")).second, 0.0f);
    EXPECT_TRUE(library.GetClip("pulse")->IsLooping());
    EXPECT_TRUE(library.GetClip("idle_bob")->IsLooping());
    EXPECT_FLOAT_EQ(ScaleProfile(library.GetClip("bounce")).second, 1.0f);
}

TEST(AuthoredAnimations, PopUpOpensWithIntroSettlesInIdleAndClosesWithOutro) {
    AnimationLibrary library(ROOT);
    Animator animator(library.GetController("popup"));
    FakeTarget target;
    animator.Bind(&target);
    EXPECT_EQ(animator.GetCurrentStateName(0), "Intro");
    EXPECT_TRUE(animator.HasState(0, StringToHash("Outro")));
    int frames = 0;
    // The limit of 120 frames, 2 s, keeps the test from hanging if Idle never comes; the check
    // after the loop then fails.
    for (; frames < 120 && animator.GetCurrentStateName(0) != "Idle"; ++frames) {
        animator.Update(1.0f / 60.0f);
    }
    EXPECT_EQ(animator.GetCurrentStateName(0), "Idle");
    // 0.3 s is 18 frames at 60 per second, which leaves three for the first update and for
    // rounding.
    EXPECT_LE(frames, 21); // 0.3 s of Intro
    // One more update, so that the values checked next are posed by Idle and not left over from
    // Intro.
    animator.Update(1.0f / 60.0f);
    EXPECT_FLOAT_EQ(target.Value("", AnimatedProperty::LocalScale).v[0], 1.0f);
    EXPECT_FLOAT_EQ(target.Value("", AnimatedProperty::Alpha).v[0], 1.0f);

    animator.Play("Outro");
    // 30 frames are about 0.5 s, enough for Outro to pass its end. It must then hold its last
    // frame rather than move on to another state.
    for (int i = 0; i < 30; ++i) {
        animator.Update(1.0f / 60.0f);
    }
    EXPECT_EQ(animator.GetCurrentStateName(0), "Outro"); // stays closed
    EXPECT_GE(animator.GetCurrentStateInfo(0).normalizedTime, 1.0f);
    EXPECT_FLOAT_EQ(target.Value("", AnimatedProperty::Alpha).v[0], 0.0f);
}

} // namespace
} // namespace engine
