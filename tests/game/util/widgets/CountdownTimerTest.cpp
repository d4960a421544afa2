/*
 * Takes a countdown badge built from JSON through showing, filling and hiding, with a real
 * animation system driving it. The rig adds that system to the world, builds the badge and runs
 * one frame before a test touches it. Showing and hiding play out over frames, so the tests call
 * the widget, advance the world and then look at the badge's scale, fill amount and active flag.
 */
#include "game/util/widgets/CountdownTimer.h"

#include "engine/anim/AnimationSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectBuilder.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

using namespace engine;
using TQCore::CountdownTimer;

namespace {

constexpr double FPS60 = 1.0 / 60.0;

// The badge as a crate template spells it, on the game's widget controller.
struct BadgeRig {
    World world;
    AnimationSystem animation;
    GameObject* badge = nullptr;
    CountdownTimer* countdown = nullptr;

    BadgeRig() {
        Resources::SetRoot(WC_ASSETS_DIR);
        world.AddSystem(&animation);
        // The badge's id serves as the root of the references: "badge" names the object itself and
        // "badge/Fill" its child. The error count checked after the build covers references that
        // fail to resolve.
        const auto node = nlohmann::json::parse(R"({
          "name": "Countdown", "id": "badge",
          "components": [
            {"type": "Animator", "m_controller": "widget"},
            {"type": "AnimatorHelper", "m_animStates": ["Appear", "Disappear"]},
            {"type": "CountdownTimer", "m_radialImage": "badge/Fill", "m_animatorHelper": "badge"}
          ],
          "children": [{"name": "Fill", "components": [{"type": "Image", "m_fillMethod": 3}]}]
        })");
        ObjectBuilder builder("test");
        badge = builder.Build(node, nullptr, nullptr);
        EXPECT_EQ(builder.Errors(), 0);
        countdown = badge->GetComponent<CountdownTimer>();
        Run(1);
    }
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) {
            world.Frame(FPS60);
        }
    }
    float Fill() const {
        return badge->GetTransform()
            ->GetChild(0)
            ->GetGameObject()
            ->GetComponent<ui::Image>()
            ->GetFillAmount();
    }
};

} // namespace

TEST(CountdownTimer, AppearsFillsAndDeactivatesOnceItHasDisappeared) {
    BadgeRig rig;
    ASSERT_NE(rig.countdown, nullptr);
    rig.countdown->ShowCountdown();
    rig.Run(30);
    EXPECT_TRUE(rig.countdown->IsShowing());
    EXPECT_FLOAT_EQ(rig.badge->GetTransform()->GetLocalScale().x, 1.0f);
    rig.countdown->UpdateFillImage(0.4f);
    EXPECT_FLOAT_EQ(rig.Fill(), 0.4f);

    rig.countdown->HideCountdown();
    rig.Run(5);
    EXPECT_TRUE(rig.badge->IsActiveSelf()) << "still disappearing";
    rig.Run(25);
    EXPECT_FALSE(rig.badge->IsActiveSelf());
    EXPECT_FALSE(rig.countdown->IsShowing());
}

TEST(CountdownTimer, ShownAgainWhileDisappearingItStays) {
    BadgeRig rig;
    rig.countdown->ShowCountdown();
    rig.Run(30);
    rig.countdown->HideCountdown();
    rig.Run(5);
    rig.countdown->ShowCountdown();
    // Twice the thirty frames in which a hidden badge is gone in the test above, so a deactivation
    // left pending by the earlier hide would have taken effect by now.
    rig.Run(60);
    EXPECT_TRUE(rig.badge->IsActiveSelf());
    EXPECT_TRUE(rig.countdown->IsShowing());
    EXPECT_FLOAT_EQ(rig.badge->GetTransform()->GetLocalScale().x, 1.0f);
}
