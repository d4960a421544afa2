/*
 * Checks how a fade widget drives its group's alpha, its image's colour and its object's active
 * flag, and when it calls back. The rig configures the widget while its object is inactive and
 * then activates it, which triggers the start action. Tests that want a fade of their own start
 * with NOTHING, which leaves the widget hidden, then call Fade and advance the world frame by
 * frame. A fade reports its end through its callback, and a fade that is replaced or destroyed
 * never does.
 */
#include "game/util/widgets/FadeWidget.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

#include <gtest/gtest.h>

using namespace engine;
using TQCore::FadeWidget;
using TQCore::TQEase;
using Action = FadeWidget::FadeAction;

namespace {

constexpr double FPS60 = 1.0 / 60.0;
const Color OPAQUE{0, 0, 0, 1};
const Color CLEAR{0, 0, 0, 0};

// A widget with its group and background image, built inactive so that its start action runs when
// the rig activates it, as for an authored widget.
struct FadeRig {
    World world;
    GameObject* go = nullptr;
    ui::CanvasGroup* group = nullptr;
    ui::Image* image = nullptr;
    FadeWidget* fade = nullptr;

    explicit FadeRig(Action onStart, int fadeTimeMs = 500) {
        go = GameObject::Create("Fade");
        go->SetActive(false);
        group = go->AddComponent<ui::CanvasGroup>();
        image = go->AddComponent<ui::Image>();
        fade = go->AddComponent<FadeWidget>();
        fade->SetBackgroundImage(image);
        fade->SetColours(OPAQUE, CLEAR);
        fade->SetFadeTime(fadeTimeMs, TQEase::Type::LINEAR);
        // Like the image, colours and time above, this has to be set before the activation below,
        // which is what runs the start action.
        fade->SetFadeActionOnStart(onStart);
        go->SetActive(true);
    }
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) {
            world.Frame(FPS60);
        }
    }
};

} // namespace

TEST(FadeWidget, TheStartActionRunsWhenTheWidgetFirstBecomesActive) {
    const struct {
        Action action;
        bool activeAfter;
        float alphaAfter;
        Color colourAfter;
    } cases[] = {
        {Action::NOTHING, false, 0.0f, Color::White()}, // hidden at once, image untouched
        {Action::FADE_IN, true, 1.0f, OPAQUE},
        {Action::FADE_OUT, false, 0.0f, CLEAR},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.action));
        FadeRig rig(c.action);
        if (c.action == Action::NOTHING) {
            EXPECT_FALSE(rig.go->IsActiveSelf()) << "hidden before any frame";
            EXPECT_EQ(rig.group->GetAlpha(), 0.0f);
        }
        rig.Run(40); // 0.5 s and a few frames
        EXPECT_EQ(rig.go->IsActiveSelf(), c.activeAfter);
        EXPECT_EQ(rig.group->GetAlpha(), c.alphaAfter);
        EXPECT_EQ(rig.image->GetColor(), c.colourAfter);
    }
}

TEST(FadeWidget, AFadeOutWithAZeroOverrideHidesAndCallsBackAfterOneStep) {
    FadeRig rig(Action::NOTHING);
    int calls = 0;
    bool hiddenAtCallback = false;
    rig.fade->Fade(
        Action::FADE_OUT,
        [&] {
            ++calls;
            // Captured inside the callback, because a check after the frame could not tell whether
            // hiding came before or after the call.
            hiddenAtCallback = !rig.go->IsActiveSelf();
        },
        TQEase::Type::NONE, 0);
    EXPECT_TRUE(rig.go->IsActiveSelf()) << "a fade out shows the widget first";
    EXPECT_EQ(calls, 0);
    rig.Run(1);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(hiddenAtCallback) << "hidden before the callback runs";
    EXPECT_EQ(rig.group->GetAlpha(), 0.0f);
    // Further frames show that the finished fade does not call back again.
    rig.Run(5);
    EXPECT_EQ(calls, 1);
}

TEST(FadeWidget, AFadeInRaisesAlphaOverItsDurationAndCallsBackOnceAtTheEnd) {
    FadeRig rig(Action::NOTHING, 1000);
    int calls = 0;
    // Below any alpha, so the first comparison passes even when the fade starts at zero.
    float lastAlpha = -1;
    rig.fade->Fade(
        Action::FADE_IN, [&] { ++calls; }, TQEase::Type::NONE, 200);
    for (int frame = 0; frame < 30; ++frame) {
        EXPECT_GE(rig.group->GetAlpha(), lastAlpha);
        lastAlpha = rig.group->GetAlpha();
        // The 200 ms override spans twelve frames, so six frames in a linear fade is near 0.5.
        // Over the authored 1000 ms it would be near 0.1 and fail the lower bound.
        if (frame == 6) {
            EXPECT_GT(lastAlpha, 0.2f);
            EXPECT_LT(lastAlpha, 0.8f) << "the override, not the authored 1000 ms";
            EXPECT_EQ(calls, 0);
        }
        rig.Run(1);
    }
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(rig.group->GetAlpha(), 1.0f);
    EXPECT_EQ(rig.image->GetColor(), OPAQUE);
    EXPECT_TRUE(rig.go->IsActiveSelf());
}

TEST(FadeWidget, ANewFadeOrTheWidgetsDestructionDropsTheRunningFade) {
    FadeRig rig(Action::NOTHING);
    int first = 0, second = 0;
    rig.fade->Fade(Action::FADE_IN, [&] { ++first; });
    rig.Run(10);
    rig.fade->Fade(
        Action::FADE_OUT, [&] { ++second; }, TQEase::Type::NONE, 100);
    // Enough for the 100 ms fade out and also for the rest of the replaced fade in, whose callback
    // would have been counted by now.
    rig.Run(60);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_FALSE(rig.go->IsActiveSelf());

    // Counts into the same variable as the first dropped fade, so it must still be zero at the end
    // of the test.
    rig.fade->Fade(Action::FADE_IN, [&] { ++first; });
    rig.Run(5);
    Destroy(rig.go);
    rig.Run(60);
    EXPECT_EQ(first, 0);
}

// The fade has nothing to draw on, yet its timing, its callback and the hiding at the end must
// still work. 100 ms is about six frames, and twenty are run.
TEST(FadeWidget, AFadeStillEndsWithoutAGroupOrAnImage) {
    World world;
    GameObject* go = GameObject::Create("Bare");
    auto* fade = go->AddComponent<FadeWidget>(); // starts with NOTHING: hidden
    int calls = 0;
    fade->Fade(
        Action::FADE_OUT, [&] { ++calls; }, TQEase::Type::NONE, 100);
    for (int i = 0; i < 20; ++i) {
        world.Frame(FPS60);
    }
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(go->IsActiveSelf());
}
