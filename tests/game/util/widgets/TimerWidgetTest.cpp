/*
 * Runs a timer widget for several seconds of simulated frames and checks its value, its displayed
 * text and the actions tied to given seconds. The rig connects the timer to a text component, and
 * each test starts a count down or a count up and advances the world. Actions are registered
 * before the start and record the timer's value when they fire. Formatting is tested separately on
 * fixed values.
 */
#include "game/util/widgets/TimerWidget.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using namespace engine;
using TQCore::TimerWidget;
using Format = TimerWidget::Format;

namespace {

constexpr double FPS60 = 1.0 / 60.0;

struct TimerRig {
    World world;
    GameObject* go = GameObject::Create("Timer");
    ui::Text* text = go->AddComponent<ui::Text>();
    TimerWidget* timer = go->AddComponent<TimerWidget>();

    TimerRig() { timer->SetDisplay(text); }
};

// When an action fired: the timer's value then and the shared action time.
struct Fired {
    int label;
    float timer;
    int actionTime;
};

} // namespace

TEST(TimerWidget, ACountDownShownPlusOneFiresItsActionsAtTheirSecondsOnceEach) {
    TimerRig rig;
    rig.timer->SetDisplayFormat(Format::SECONDS_PLUS_1);
    std::vector<Fired> fired;
    for (int at : {2, 5}) {
        // The second is captured by value because the loop variable is gone by the time the action
        // fires. The rest is captured by reference and outlives the run.
        rig.timer->AddTimeAction(at, [&, at] {
            fired.push_back({at, rig.timer->GetTime(), TimerWidget::ActionTime()});
        });
    }
    int finished = 0;
    rig.timer->StartCountDown(10, [&] { ++finished; });
    // Ten seconds take about 600 frames, and the extra hundred show that neither the actions nor
    // the finish callback run again.
    for (int frame = 0; frame < 700; ++frame) {
        rig.world.Frame(FPS60);
        const float t = rig.timer->GetTime();
        const std::string shown = rig.text->GetText();
        if (t > 9) {
            EXPECT_EQ(shown, "10") << "first second, timer " << t;
        } else if (t < 1) {
            EXPECT_EQ(shown, "1") << "last second or over, timer " << t;
        }
    }
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(rig.timer->IsRunning());
    EXPECT_EQ(rig.timer->GetTime(), 0.0f);
    ASSERT_EQ(fired.size(), 2u);
    for (const Fired& f : fired) {
        SCOPED_TRACE(f.label);
        EXPECT_EQ(static_cast<int>(std::floor(f.timer)), f.label)
            << "fires in the frame its second is reached";
        // Counting down, second 5 is reached when the timer drops below 6, so the action sees a
        // value between 5.975 and 6. The margin is one and a half frames.
        EXPECT_GT(f.timer, f.label + 1.0f - 1.5f / 60.0f);
        EXPECT_EQ(f.actionTime, f.label);
    }
    // The action for 2 was added first, but the count down reaches 5 first: time decides the
    // order, not registration.
    EXPECT_EQ(fired[0].label, 5);
}

TEST(TimerWidget, ACountUpFiresEachActionWhenItsSecondIsReached) {
    TimerRig rig;
    std::vector<float> fired;
    // Registered in the opposite order to the one in which a count up reaches them, so the checks
    // below expect 1 before 3.
    for (int at : {3, 1}) {
        rig.timer->AddTimeAction(at, [&] { fired.push_back(rig.timer->GetTime()); });
    }
    rig.timer->StartTimer();
    for (int frame = 0; frame < 300; ++frame) {
        rig.world.Frame(FPS60);
    }
    ASSERT_EQ(fired.size(), 2u);
    EXPECT_EQ(std::floor(fired[0]), 1.0f);
    EXPECT_EQ(std::floor(fired[1]), 3.0f);
    EXPECT_TRUE(rig.timer->IsRunning());
}

// Fractions are cut off, not rounded: 75.4 is one minute and 15 seconds, and 59.99 still shows
// 00:59. The plus-one format cuts first and then adds, so 9.5 shows 10 and 0 shows 1.
TEST(TimerWidget, FormatsTheTimer) {
    const struct {
        float timer;
        Format format;
        const char* shown;
    } cases[] = {
        {75.4f, Format::MINUTES_SECONDS, "01:15"}, {59.99f, Format::MINUTES_SECONDS, "00:59"},
        {600, Format::MINUTES_SECONDS, "10:00"},   {3.7f, Format::SECONDS, "3"},
        {9.5f, Format::SECONDS_PLUS_1, "10"},      {0, Format::SECONDS_PLUS_1, "1"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TimerWidget::FormatTime(c.timer, c.format), c.shown) << c.timer;
    }
}

TEST(TimerWidget, ResetGoesBackToTheStartOfTheCount) {
    for (bool countDown : {true, false}) {
        SCOPED_TRACE(countDown ? "count-down" : "count-up");
        TimerRig rig;
        if (countDown) {
            rig.timer->StartCountDown(10);
        } else {
            rig.timer->StartTimer();
        }
        // Two seconds move the timer well away from its start, to about 8 counting down or 2
        // counting up, so the reset has something to undo.
        for (int frame = 0; frame < 120; ++frame) {
            rig.world.Frame(FPS60);
        }
        rig.timer->PauseTimer();
        rig.timer->Reset();
        EXPECT_EQ(rig.timer->GetTime(), countDown ? 10.0f : 0.0f);
        EXPECT_FALSE(rig.timer->IsRunning());
        // A further frame must leave the value alone, as the reset does not set a paused timer
        // running.
        rig.world.Frame(FPS60);
        EXPECT_EQ(rig.timer->GetTime(), countDown ? 10.0f : 0.0f) << "paused";
    }
}
