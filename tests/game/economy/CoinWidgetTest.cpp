// The coin display counting towards each new balance in real-time steps.
#include "EconomyFixture.h"

#include "game/economy/bank/CoinWidget.h"

#include "engine/core/Transform.h"
#include "engine/ui/Text.h"

using TQGameplay::CoinWidget;

namespace {

// A little longer than the widget's step delay, so every frame makes exactly one step.
constexpr double STEP_FRAME = 0.031;

class CoinWidgetTest : public EconomyFixture {
protected:
    // Also sets m_text, so a test must call this before it reads the label. Speed is the divisor
    // of each step: 4 covers a quarter of what remains.
    CoinWidget* MakeWidget(int speed, const std::string& currency = {}) {
        engine::GameObject* go = Build(
            {{"name", "Coins"},
             {"components",
              {{{"type", "CoinWidget"},
                {"m_currentMoney", "label"},
                {"m_valueInterpSpeed", speed},
                {"m_currencyID", currency}}}},
             {"children", {{{"name", "Label"}, {"id", "label"}, {"components", {{{"type", "Text"}}}}}}}});
        m_text = go->GetTransform()->Find("Label")->GetGameObject()->GetComponent<engine::ui::Text>();
        Frames(1, STEP_FRAME); // its first frame: it starts listening
        return go->GetComponent<CoinWidget>();
    }
    // The values shown, one per frame, until the display reaches its target.
    std::vector<std::int64_t> CountUntilDone(CoinWidget* widget, int limit = 200) {
        std::vector<std::int64_t> shown;
        // The limit is used up only while the values differ, so a display already at its target
        // gives an empty list, and one that never arrives stops after 200 frames.
        while (widget->GetDisplayedValue() != widget->GetTargetValue() && limit-- > 0) {
            Frames(1, STEP_FRAME);
            shown.push_back(widget->GetDisplayedValue());
        }
        return shown;
    }
    engine::ui::Text* m_text = nullptr;
};

TEST_F(CoinWidgetTest, EachStepCoversAShareOfWhatRemainsAndTheLastCoinsGoOneByOne) {
    // Each step is the remainder divided by speed, rounded down but at least 1. From 0 to 1000 at
    // 4 that is 250, then 750 / 4 = 187 giving 437, then 563 / 4 = 140 giving 577. Counting down
    // takes the same steps, and 7 / 4 = 1 makes the small case go coin by coin.
    const struct {
        std::int64_t from, to;
        int speed;
        std::vector<std::int64_t> firstSteps;
        size_t steps;
    } cases[] = {
        {0, 7, 4, {1, 2, 3, 4, 5, 6, 7}, 7},
        {0, 1000, 4, {250, 437, 577}, 25},
        {1000, 0, 4, {750, 563, 423}, 25},
        {0, 7, 0, {7}, 1}, // a speed below 1 counts as 1: one jump
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + " to " + std::to_string(c.to) + " at " +
                     std::to_string(c.speed));
        StartOver();
        TQGameplay::LocalBank* bank = MakeBank();
        bank->OverrideMoney(c.from);
        CoinWidget* widget = MakeWidget(c.speed);
        ASSERT_EQ(widget->GetDisplayedValue(), c.from);
        // Comes after MakeWidget, whose one frame has set the widget listening. The balance set
        // before that was taken over without a count.
        bank->OverrideMoney(c.to);
        const std::vector<std::int64_t> shown = CountUntilDone(widget);
        EXPECT_EQ(shown.size(), c.steps);
        // An assertion, because the range below would run past the end of a shorter list.
        ASSERT_GE(shown.size(), c.firstSteps.size());
        EXPECT_EQ(std::vector<std::int64_t>(shown.begin(), shown.begin() + c.firstSteps.size()),
                  c.firstSteps);
        EXPECT_EQ(m_text->GetText(), std::to_string(c.to));
    }
}

TEST_F(CoinWidgetTest, ABalanceArrivingMidCountJumpsToThePreviousTargetFirst) {
    TQGameplay::LocalBank* bank = MakeBank();
    CoinWidget* widget = MakeWidget(4);
    bank->AddMoney(1000, "prize_box", "collect");
    // Two steps towards 1000: 250, then 437.
    Frames(2, STEP_FRAME);
    ASSERT_EQ(widget->GetDisplayedValue(), 437);
    EXPECT_TRUE(widget->IsTallyPlaying());
    bank->AddMoney(1000, "prize_box", "collect");
    // Checked before another frame runs, so the jump must happen within the notification itself.
    EXPECT_EQ(widget->GetDisplayedValue(), 1000) << "jumped to the old target";
    EXPECT_EQ(m_text->GetText(), "1000");
    Frames(1, STEP_FRAME);
    // The new target is 2000, so the step is 1000 / 4 = 250 from the old target of 1000.
    EXPECT_EQ(widget->GetDisplayedValue(), 1250) << "and counts from there";
    CountUntilDone(widget);
    // One more frame after the target is reached, as the tally may still be playing on the frame
    // that shows the last value.
    Frames(1, STEP_FRAME);
    EXPECT_FALSE(widget->IsTallyPlaying()) << "the tally stops once the count is done";
}

TEST_F(CoinWidgetTest, AnotherCurrencyLeavesTheDisplayAlone) {
    TQGameplay::LocalBank* bank = MakeBank();
    CoinWidget* widget = MakeWidget(4, "gems");
    // Credited without a currency while the widget is set to "gems", so neither target nor label
    // may move, even after five frames.
    bank->AddMoney(500, "prize_box", "collect");
    Frames(5, STEP_FRAME);
    EXPECT_EQ(widget->GetTargetValue(), 0);
    EXPECT_EQ(m_text->GetText(), "0");
    bank->AddMoney(20, "prize_box", "collect", "gems");
    // No frame is needed: the target follows the notification at once, and only the displayed
    // value takes steps.
    EXPECT_EQ(widget->GetTargetValue(), 20);
}

} // namespace
