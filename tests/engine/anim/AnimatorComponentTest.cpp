/*
 * Runs an animator component end to end: clip, controller and prefab JSON are written to a
 * temporary folder, loaded through Resources and stepped by a World that has an AnimationSystem.
 * Two small components on the rig receive the results, one as an alpha value and one as a list of
 * heard events. The fixture writes the files, sets the resource root and creates the world before
 * it instantiates the rig.
 */
#include "engine/anim/AnimatorComponent.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/anim/IAnimationEventReceiver.h"
#include "engine/core/AnimatableProperty.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace engine {
namespace {

namespace fs = std::filesystem;

// Owns its strings, because the views passed to the receiver need not outlive the call.
struct HeardEvent {
    std::string function, text;
    float number;
    int count;
};

class EventLog : public Component, public IAnimationEventReceiver {
    WC_TYPE_NAME(EventLog)
public:
    void OnAnimationEvent(std::string_view function, std::string_view text, float number,
                          int count) override {
        heard.push_back({std::string(function), std::string(text), number, count});
    }
    std::vector<HeardEvent> heard;
};
// Registration lets the rig's JSON create the component by its type name.
WC_REGISTER_COMPONENT(EventLog);

// Stands in for an image or canvas group: one alpha value.
class Fader : public Component, public IAnimatableProperty {
    WC_TYPE_NAME(Fader)
public:
    // There is one property, so its handle is 0 and the read and write methods can ignore the
    // handle; other kinds answer -1.
    int FindAnimatable(AnimatableKind kind, std::string_view) const override {
        return kind == AnimatableKind::Alpha ? 0 : -1;
    }
    void ReadAnimatable(int, float out[4]) const override { out[0] = alpha; }
    void WriteAnimatable(int, const float in[4]) override { alpha = in[0]; }
    // Differs from the 0.5 and 1 that the test expects, so a Fader that was never written would
    // fail.
    float alpha = 0.25f;
};
WC_REGISTER_COMPONENT(Fader);

constexpr double FRAME = 1.0 / 60.0;

// At 0.25, half its length, the arm is at x 1, alpha is 0.5 and the event is due.
const char* SLIDE_CLIP = R"({
  "length": 0.5,
  "tracks": [
    {"path": "Body/Arm", "property": "position", "keys": [{"t": 0, "v": [0, 0, 0]}, {"t": 0.5, "v": [2, 0, 0]}]},
    {"path": "", "property": "alpha", "keys": [{"t": 0, "v": 0}, {"t": 0.5, "v": 1}]}
  ],
  "events": [{"time": 0.25, "function": "Ding", "string": "half", "float": 1.5, "int": 3}]
})";
const char* REST_CLIP =
    R"({"tracks": [{"path": "Body/Arm", "property": "position", "keys": [{"t": 0, "v": 0}]}]})";
// There are no transitions, so the state changes only through Play or a restart.
const char* CONTROLLER = R"({
  "layers": [{"name": "Base", "defaultState": "Rest",
              "states": [{"name": "Rest", "clip": "rest"}, {"name": "Slide", "clip": "slide"}]}]
})";
const char* RIG = R"({"root": {
  "name": "Rig",
  "components": [
    {"type": "Animator", "m_controller": "arm"},
    {"type": "Fader"},
    {"type": "EventLog"},
    {"type": "EventLog", "enabled": false}
  ],
  "children": [{"name": "Body", "children": [{"name": "Arm"}]}]
}})";

// Authored content in a folder of its own, read through the same paths as the game's.
class AnimatorComponentTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes running at the same time out of each other's
        // folders.
        m_root = fs::temp_directory_path() / ("wc_animator_component_" + std::to_string(::getpid()));
        Write("animations/clips/slide.json", SLIDE_CLIP);
        Write("animations/clips/rest.json", REST_CLIP);
        Write("animations/controllers/arm.json", CONTROLLER);
        Write("resources/Prefabs/Rig.json", RIG);
        Resources::SetRoot(m_root.string());
        m_world = std::make_unique<World>();
        m_world->AddSystem(&m_animation);
        rig = Instantiate("Prefabs/Rig");
        ASSERT_NE(rig, nullptr);
        animator = rig->GetComponent<AnimatorComponent>();
        arm = rig->GetTransform()->Find("Body/Arm");
        ASSERT_NE(animator, nullptr);
        ASSERT_NE(arm, nullptr);
    }
    void TearDown() override {
        // The world goes first, while the animation system it was given still exists. Left to the
        // destructor, the system would go before the world, as members are destroyed in reverse
        // order of declaration.
        m_world.reset();
        // The root is shared by the whole process, so later tests need it put back.
        Resources::SetRoot(WC_ASSETS_DIR);
        fs::remove_all(m_root);
    }
    void Write(const std::string& relative, const char* text) {
        fs::create_directories((m_root / relative).parent_path());
        std::ofstream(m_root / relative) << text;
    }
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) {
            m_world->Frame(FRAME);
        }
    }

    GameObject* rig = nullptr;
    AnimatorComponent* animator = nullptr;
    Transform* arm = nullptr;

private:
    fs::path m_root;
    std::unique_ptr<World> m_world;
    AnimationSystem m_animation;
};

TEST_F(AnimatorComponentTest, AuthoredClipMovesChildWritesPropertiesAndRaisesEventsOnItsObject) {
    animator->GetAnimator().Play("Slide");
    Run(16); // sampled at 0, then 15 steps: a quarter second
    // One frame moves x by about 0.067 and alpha by 0.033, so a tolerance of 0.02 still catches a
    // run that is one frame off.
    EXPECT_NEAR(arm->GetLocalPosition().x, 1.0f, 0.02f);
    EXPECT_NEAR(rig->GetComponent<Fader>()->alpha, 0.5f, 0.02f);

    // Now 0.75 seconds in, past the clip's end: the last keys hold and the event must not have
    // fired again.
    Run(30);
    EXPECT_FLOAT_EQ(arm->GetLocalPosition().x, 2.0f);
    EXPECT_FLOAT_EQ(rig->GetComponent<Fader>()->alpha, 1.0f);

    std::vector<EventLog*> logs;
    rig->GetComponents(logs);
    ASSERT_EQ(logs.size(), 2u);
    ASSERT_EQ(logs[0]->heard.size(), 1u);
    EXPECT_EQ(logs[0]->heard[0].function, "Ding");
    EXPECT_EQ(logs[0]->heard[0].text, "half");
    EXPECT_FLOAT_EQ(logs[0]->heard[0].number, 1.5f);
    EXPECT_EQ(logs[0]->heard[0].count, 3);
    EXPECT_TRUE(logs[1]->heard.empty()) << "a disabled receiver hears nothing";
}

TEST_F(AnimatorComponentTest, ReactivatingRestartsTheDefaultStateAndUnscaledTimeIgnoresTimeScale) {
    animator->GetAnimator().Play("Slide");
    // Nine steps take the arm to about x 0.6, so the later check for 0 proves that the rest pose
    // was written.
    Run(10);
    rig->SetActive(false);
    rig->SetActive(true);
    // Checked before another frame runs, so the restart must come from the reactivation itself.
    EXPECT_EQ(animator->GetAnimator().GetCurrentStateName(0), "Rest");
    Run(1);
    EXPECT_FLOAT_EQ(arm->GetLocalPosition().x, 0.0f);

    Time::SetTimeScale(0);
    animator->GetAnimator().Play("Slide");
    Run(10);
    EXPECT_FLOAT_EQ(arm->GetLocalPosition().x, 0.0f) << "scaled time is stopped";
    animator->SetUnscaledTime(true);
    // 15 frames rather than 16, because the sample at time 0 was already taken while time stood
    // still.
    Run(15);
    EXPECT_NEAR(arm->GetLocalPosition().x, 1.0f, 0.02f);
}

} // namespace
} // namespace engine
