/*
 * Feeds pointer presses and releases through the input system and checks which swipe event a
 * detector raises. The rig collects the names of the raised events in one string, so a missing,
 * wrong or doubled event changes the result. Some tests skip the input and ask Classify directly
 * with a movement and a time. The last one checks events authored in JSON, which send a message to
 * target objects.
 */
#include "game/util/widgets/SwipeDetector.h"

#include "engine/core/GameObject.h"
#include "engine/core/ObjectBuilder.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "game/util/widgets/IStringEventListener.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

using namespace engine;
using TQCore::SwipeDetector;

namespace {

constexpr double FPS60 = 1.0 / 60.0;

struct SwipeRig {
    World world;
    SwipeDetector* swipe = GameObject::Create("Swipe")->AddComponent<SwipeDetector>();
    std::string heard;

    SwipeRig() {
        // Input is shared by all rigs, so it is cleared before and after each one to keep a press
        // from leaking into the next case.
        Input::Reset();
        swipe->OnSwipeUp().AddListener([this] { heard += "up"; });
        swipe->OnSwipeDown().AddListener([this] { heard += "down"; });
        swipe->OnSwipeLeft().AddListener([this] { heard += "left"; });
        swipe->OnSwipeRight().AddListener([this] { heard += "right"; });
    }
    ~SwipeRig() { Input::Reset(); }

    // Press, wait, and release `frames` frames (of 1/60 s) after the press.
    void Swipe(Vec2 move, int frames) {
        const Vec2 from{500, 800};
        Input::BeginFrame();
        Input::PointerDown(0, from);
        world.Frame(FPS60);
        for (int i = 1; i < frames; ++i) {
            Input::BeginFrame();
            world.Frame(FPS60);
        }
        Input::BeginFrame();
        // The pointer stays where it was pressed until this release, so the whole movement arrives
        // at once and only the end points and the time count.
        Input::PointerUp(0, from + move);
        world.Frame(FPS60);
        // One more frame after the release, in which a repeated event would still be heard.
        Input::BeginFrame();
        world.Frame(FPS60);
    }
};

} // namespace

TEST(SwipeDetector, NeedsSpeedAndDistanceAndRaisesTheEventOfItsDirection) {
    // The first two cases cover the same distance at about 2000 and 1000 px/s, and only the faster
    // one counts. The 50 px case is faster still, about 3000 px/s, but too short. The slanted
    // moves are 100 px long and go to the nearer axis: 30 degrees above leftward is 60 degrees
    // away from up, so it is left.
    const struct {
        const char* name;
        Vec2 move;
        int frames;
        const char* heard;
    } cases[] = {
        {"100 px up in 0.05 s", {0, 100}, 3, "up"},
        {"100 px up in 0.1 s is too slow", {0, 100}, 6, ""},
        {"down", {0, -100}, 3, "down"},
        {"leftward raises left", {-100, 0}, 3, "left"},
        {"rightward raises right", {100, 0}, 3, "right"},
        {"fast but short", {0, 50}, 1, ""},
        {"30 degrees above leftward", {-86.6f, 50}, 3, "left"},
        {"60 degrees above rightward", {50, 86.6f}, 3, "up"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SwipeRig rig;
        rig.Swipe(c.move, c.frames);
        EXPECT_EQ(rig.heard, c.heard);
    }
}

TEST(SwipeDetector, ANarrowAngleLimitLeavesDiagonalsUnclaimed) {
    SwipeRig rig;
    // This diagonal is equally far from right and from up, and with the default limit right wins.
    EXPECT_EQ(rig.swipe->Classify({100, 100}, 0.05f), SwipeDetector::Direction::RIGHT)
        << "45 degrees, default";
    nlohmann::json node = {{"name", "Narrow"},
                           {"components", {{{"type", "SwipeDetector"}, {"m_maxAngleDiff", 30}}}}};
    ObjectBuilder builder("test");
    auto* narrow = builder.Build(node, nullptr, nullptr)->GetComponent<SwipeDetector>();
    ASSERT_NE(narrow, nullptr);
    // The same diagonal is 45 degrees from either axis, beyond the authored limit of 30, so no
    // direction claims it.
    EXPECT_EQ(narrow->Classify({100, 100}, 0.05f), SwipeDetector::Direction::NONE);
    // A time of zero gives no finite speed, but the move must still count as a swipe.
    EXPECT_EQ(narrow->Classify({100, 0}, 0), SwipeDetector::Direction::RIGHT)
        << "released in the press frame";
}

namespace {

// Keeps each message it is sent, in order, so that a message delivered twice would show.
class HeardMessages : public Component, public IStringEventListener {
    WC_TYPE_NAME(HeardMessages)
public:
    std::vector<std::string> heard;
    void OnStringEvent(const std::string& value) override { heard.push_back(value); }
};

} // namespace

TEST(SwipeDetector, AuthoredEventsTellTheirTargetsTheirMessage) {
    SwipeRig rig;
    nlohmann::json node = nlohmann::json::parse(R"({
      "name": "Authored",
      "components": [{"type": "SwipeDetector",
                      "m_onSwipeUp": {"m_targets": ["hud"], "m_message": "SwipedUp"}}],
      "children": [{"name": "Hud", "id": "hud"}]
    })");
    ObjectBuilder builder("test");
    GameObject* root = builder.Build(node, nullptr, nullptr);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(builder.Errors(), 0);
    // Added after the build, so the event has to find the listeners on its target when it is
    // raised, not when it is authored.
    auto* hud = root->GetTransform()->GetChild(0)->GetGameObject()->AddComponent<HeardMessages>();
    rig.Swipe({0, 100}, 3); // both detectors see it
    EXPECT_EQ(hud->heard, (std::vector<std::string>{"SwipedUp"}));
    EXPECT_EQ(rig.heard, "up");
}
