// The offer report of a button: opened once the button is on screen, marked by a click, written when the
// button goes; a button that never showed reports nothing.
#include "game/economy/EconomyFixture.h"

#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "game/economy/boosts/InGameRVOfferedAnalyticsButton.h"
#include "game/persistence/ProgressManager.h"

using TQGameplay::InGameRVOfferedAnalyticsButton;

namespace {

class OfferedAnalyticsTest : public EconomyFixture {};

TEST_F(OfferedAnalyticsTest, AnOfferOnScreenIsReportedWhenItGoesWithWhetherItWasTaken) {
    // Level and stage get different numbers, so a report that swapped the two slots would fail the
    // check at the end.
    Trellis::Progress()->OverrideLevel(4);
    Trellis::Progress()->OverrideStage(2);
    // The cases share one analytics file, so the expected count runs 1, 2, 2: the third button
    // adds nothing.
    const struct {
        const char* name;
        bool shown;
        bool clicked;
    } cases[] = {{"taken", true, true}, {"passed over", true, false}, {"never shown", false, false}};
    std::size_t written = 0;
    for (const auto& c : cases) {
        engine::GameObject* go = Build({{"name", c.name},
                                        {"active", c.shown},
                                        {"components",
                                         {{{"type", "Button"}},
                                          {{"type", "InGameRVOfferedAnalyticsButton"},
                                           {"m_offerReward", std::string("reward_") + c.name}}}}});
        go->SetActive(c.shown);
        Frames(1);
        auto* report = go->GetComponent<InGameRVOfferedAnalyticsButton>();
        // One frame is enough for an active button to open its report, and an inactive one has to
        // stay without.
        EXPECT_EQ(report->HasOpenEvent(), c.shown) << c.name;
        if (c.clicked) {
            go->GetComponent<engine::ui::Button>()->OnClick().Invoke();
        }
        // Checked after the click and before the button is destroyed: a click only marks the open
        // report and writes nothing yet.
        EXPECT_EQ(Events(InGameRVOfferedAnalyticsButton::EVENT_NAME).size(), written) << "written as it goes";
        engine::Destroy(go);
        // The count is read after a further frame, once the destroyed button has gone and its
        // report has been written.
        Frames(1);
        written += c.shown ? 1 : 0;
        EXPECT_EQ(Events(InGameRVOfferedAnalyticsButton::EVENT_NAME).size(), written) << c.name;
    }
    const std::vector<nlohmann::json> events = Events(InGameRVOfferedAnalyticsButton::EVENT_NAME);
    ASSERT_EQ(events.size(), 2u) << "the button that never showed reports nothing";
    // Events come oldest first, so they stand in the order of the cases, and the reward name made
    // from each case confirms it.
    EXPECT_EQ(events[0]["string"]["0"], "reward_taken");
    EXPECT_EQ(events[0]["bool"]["0"], true);
    EXPECT_EQ(events[1]["string"]["0"], "reward_passed over");
    EXPECT_EQ(events[1]["bool"]["0"], false);
    for (const nlohmann::json& event : events) {
        EXPECT_EQ(event["int"]["0"], 4);
        EXPECT_EQ(event["int"]["1"], 2);
    }
}

} // namespace
