// Offline earnings: what an absence pays with the device clock moved either way, the plain and the
// multiplied collections, and the pop-up coming back after it was closed unpaid.
#include "EconomyFixture.h"

#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "game/economy/boosts/InGameRVOfferedAnalyticsButton.h"
#include "game/economy/boosts/VideoEarningsButtons.h"
#include "game/economy/offline/OfflineEarningsPopUp.h"
#include "game/economy/upgrades/UpgradeData.h"
#include "game/economy/upgrades/UpgradeManager.h"
#include "game/persistence/store/SaveKeys.h"
#include "game/services/AdService.h"
#include "game/services/ServiceCanvas.h"

using TQGameplay::OfflineEarningsPopUp;
using TQGameplay::UpgradeData;
using TQGameplay::UpgradeManager;
using TQGameplay::VideoEarningsButtons;

namespace {

// Fake device time in seconds at which the absences start. The cases add an offset to it, so no
// result depends on the real clock.
constexpr std::int64_t T0 = 1'700'000'000;
constexpr const char* RATE = "offline";

// Offline earnings against a clock that the test moves by hand. Launch builds the scene and Away
// plays one absence. A test that calls StartOver has to call Launch again, because the objects
// went with the old world.
class OfflineEarningsTest : public EconomyFixture {
protected:
    void SetUp() override {
        EconomyFixture::SetUp();
        // The clock reads m_now anew at every call, so assigning m_now is enough to move time. The
        // function holds this; the base TearDown replaces it before the fixture is destroyed.
        // StartOver leaves it in place.
        TQGameplay::UnixClock::SetForTests([this] { return m_now; });
    }
    // The scene: a bank, the service canvas and a manager with the rate (coins a minute) registered.
    void Launch(float rate, bool multiplierButtons) {
        m_bank = MakeBank();
        engine::GameObject::Create("ServiceCanvas")->AddComponent<TQCore::UI::ServiceCanvas>();
        m_manager = engine::GameObject::Create("Upgrades")->AddComponent<UpgradeManager>();
        // The manager is handed a pointer to m_data, so the data has to outlive it. As a fixture
        // member it does, since the world is reset first, in TearDown or StartOver.
        m_data.Value().initialValue = rate;
        if (multiplierButtons) {
            TQGameSettings::UpgradeSettings settings;
            settings.value.initialValue = rate;
            // These limits are in milliseconds, one minute and two hours, while the fake clock
            // counts seconds. The 479-second absence used with these buttons lies between them.
            settings.minTimeAway = 60'000;
            settings.maxTimeAway = 7'200'000;
            m_manager->RegisterOfflineEarnings(RATE, &m_data, settings,
                                               Corvane::GetGameSettings().offlineEarningsVideoRewardButton);
        } else {
            m_manager->RegisterOfflineEarnings(RATE, &m_data);
        }
        m_manager->Configure();
    }
    // Going away at T0 and coming back `seconds` later by the device clock.
    OfflineEarningsPopUp* Away(std::int64_t seconds) {
        // The order matters: the pause stamps the time while the clock still reads T0, and only
        // then does the clock move. The return compares the two. The result is null when no pop-up
        // opened.
        m_now = T0;
        m_world->BroadcastApplicationPause(true);
        m_now = T0 + seconds;
        m_world->BroadcastApplicationPause(false);
        return m_world->FindObjectOfType<OfflineEarningsPopUp>();
    }
    // The default of -1 tells a stamp that was never saved from one taken at T0 or later.
    std::int64_t Stamp() const { return Corvane::GetInt(SaveKeys::WHILE_AWAY_TIME_STAMP, -1); }

    std::int64_t m_now = T0;
    // Both pointers lead into the current world and are stale after StartOver until Launch sets
    // them again.
    TQGameplay::LocalBank* m_bank = nullptr;
    UpgradeManager* m_manager = nullptr;
    UpgradeData m_data;
};

TEST_F(OfflineEarningsTest, AnAbsencePaysWholeMinutesUpToTheMaximumHoweverTheClockMoved) {
    constexpr std::int64_t YEAR = 365LL * 24 * 3600;
    // The rate is rounded to a whole number, halves to the even one, before it is multiplied by
    // the whole minutes. So 479 s at 10.5 is 7 x 10 = 70, and 420 s at 11.5 is 7 x 12 = 84. Three
    // hours count as 120 minutes, which gives 1200 at a rate of 10. The minimum itself is not
    // enough: 60 s opens nothing and 61 s pays one minute.
    const struct {
        const char* what;
        std::int64_t away;
        float rate;
        int amount; // -1: no pop-up
    } cases[] = {
        {"clock moved back an hour", -3600, 10, -1},
        {"clock moved back past the epoch", -T0 - 5, 10, -1},
        {"just the minimum", 60, 10, -1},
        {"a second past it: one whole minute", 61, 10, 10},
        {"7 min 59 s at 10.5 a minute (rounds to 10)", 7 * 60 + 59, 10.5f, 70},
        {"7 min at 11.5 a minute (rounds to 12)", 7 * 60, 11.5f, 84},
        {"3 hours pay for the 2-hour maximum", 3 * 3600, 10, 1200},
        {"clock moved on ten years", 10 * YEAR, 10, 1200},
        {"a decayed, negative rate pays nothing", 3600, -4, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // An empty folder per case removes the stamp, balance and analytics of the case before;
        // otherwise the count of one interaction below would grow from case to case.
        StartOver();
        Launch(c.rate, false);
        // A balance other than zero shows that the collection adds to the money and does not
        // replace it.
        m_bank->OverrideMoney(5);
        OfflineEarningsPopUp* popUp = Away(c.away);
        // No pop-up and a pop-up worth 0 are different results. The rate of -4 takes the path
        // below: it opens, is collected, leaves the balance at 5 and still reports an interaction.
        if (c.amount < 0) {
            EXPECT_EQ(popUp, nullptr);
            EXPECT_FALSE(OfflineEarningsPopUp::IsShowing());
            continue;
        }
        ASSERT_NE(popUp, nullptr);
        EXPECT_EQ(popUp->GetAmount(), c.amount);
        Frames(20); // read before it is collected
        popUp->OnContinueButtonPressed();
        EXPECT_EQ(m_bank->Money(), 5 + c.amount);
        // Going away had stamped T0, so finding T0 + c.away here proves that collecting wrote a
        // new stamp. Without it the same absence could be counted again.
        EXPECT_EQ(Stamp(), m_now) << "a collection stamps the time anew";
        EXPECT_FALSE(OfflineEarningsPopUp::IsShowing());
        const auto interactions = Events(OfflineEarningsPopUp::PLAYER_INTERACTION_SCHEMA);
        ASSERT_EQ(interactions.size(), 1u);
        // Slot 0 is the kind of press, 1 being the plain collect, and slot 1 is the amount paid.
        EXPECT_EQ(interactions[0]["int"]["0"], 1);
        EXPECT_EQ(interactions[0]["int"]["1"], c.amount);
        Frames(20); // the pop-up's outro
        // IsShowing turns false at the collection itself, while the object stays in the world
        // until its outro has played.
        EXPECT_EQ(m_world->FindObjectOfType<OfflineEarningsPopUp>(), nullptr);
    }
}

TEST_F(OfflineEarningsTest, NothingIsPaidBeforeTheGameHasEverGoneAway) {
    Launch(10, false);
    // No pause came first, so nothing was stamped. Ten hours at this rate would pay the maximum of
    // 1200 if the stamp were taken as some early time; read as now, the absence is zero.
    m_now = T0 + 10 * 3600;
    m_world->BroadcastApplicationPause(false);
    EXPECT_EQ(m_world->FindObjectOfType<OfflineEarningsPopUp>(), nullptr) << "a missing stamp reads as now";
}

// The factor applies to the amount already rounded: 479 s at 10.5 a minute is 70, so double pays
// 140 and triple 210, not multiples of 73.5.
TEST_F(OfflineEarningsTest, TheMultiplierButtonsPayOnceTwiceOrThreeTimesTheAmount) {
    const struct {
        const char* what;
        int ignoredBefore; // the triple is offered from 3 on
        VideoEarningsButtons::ButtonTypePressed press;
        std::int64_t paid;
    } cases[] = {
        {"collect", 0, VideoEarningsButtons::ButtonTypePressed::COLLECT, 70},
        {"double", 0, VideoEarningsButtons::ButtonTypePressed::DOUBLE, 140},
        {"triple", 3, VideoEarningsButtons::ButtonTypePressed::TRIPLE, 210},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        StartOver();
        Launch(10.5f, true);
        // Fetched in each round, because StartOver has shut the services down and started them
        // again.
        const auto& settings = Corvane::GetGameSettings().offlineEarningsVideoRewardButton;
        // The count is stored under the earnings type and has to be in place before the pop-up
        // opens, since it decides which multiplier is offered.
        Corvane::SetInt(SaveKeys::DOUBLE_BUTTON_IGNORE_COUNT, c.ignoredBefore, settings.earningsType);
        OfflineEarningsPopUp* popUp = Away(7 * 60 + 59);
        ASSERT_NE(popUp, nullptr);
        auto* buttons = popUp->GetGameObject()->GetComponentInChildren<VideoEarningsButtons>();
        ASSERT_NE(buttons, nullptr) << "the pop-up's template carries its earnings buttons";
        Frames(20); // the multiplier is offered at once
        EXPECT_EQ(buttons->GetOffered(), c.ignoredBefore >= 3
                                             ? VideoEarningsButtons::ButtonTypePressed::TRIPLE
                                             : VideoEarningsButtons::ButtonTypePressed::DOUBLE);
        if (c.press == VideoEarningsButtons::ButtonTypePressed::COLLECT) {
            buttons->OnCollectPressed();
        } else {
            // Through the button, as a tap: the offer's report hears the click too.
            const bool dbl = c.press == VideoEarningsButtons::ButtonTypePressed::DOUBLE;
            engine::Transform* button =
                popUp->GetTransform()->Find(dbl ? "Card/Buttons/Double" : "Card/Buttons/Triple");
            ASSERT_NE(button, nullptr);
            button->GetGameObject()->GetComponent<engine::ui::Button>()->OnClick().Invoke();
        }
        // The first press settles the pop-up. After a double the balance has to stay at 140 and
        // not become 210, and the interaction count below has to stay at one.
        buttons->OnCollectPressed(); // a second press in the same moment pays nothing more
        EXPECT_EQ(m_bank->Money(), c.paid);
        const auto interactions = Events(OfflineEarningsPopUp::PLAYER_INTERACTION_SCHEMA);
        ASSERT_EQ(interactions.size(), 1u);
        EXPECT_EQ(interactions[0]["int"]["0"], static_cast<int>(c.press));
        EXPECT_EQ(interactions[0]["int"]["1"], c.paid);
        // Passing over the double counts towards the triple; taking the triple starts again.
        const int ignored = Corvane::GetInt(SaveKeys::DOUBLE_BUTTON_IGNORE_COUNT, -1, settings.earningsType);
        // Collect takes the count from 0 to 1, double leaves it at 0, and triple takes it from 3
        // back to 0. A result of -1 would mean that no count was saved.
        EXPECT_EQ(ignored, c.press == VideoEarningsButtons::ButtonTypePressed::COLLECT  ? 1
                           : c.press == VideoEarningsButtons::ButtonTypePressed::DOUBLE ? 0
                                                                                        : 0);
        // Payments from one source are gathered into a run, and quitting closes it. The earned
        // event is therefore read after this call, with the total of the run in slot 2.
        m_world->BroadcastApplicationQuit();
        const auto earned = Events(TQGameplay::BaseBank::EARNED_EVENT);
        ASSERT_EQ(earned.size(), 1u) << "both payments are one run";
        EXPECT_EQ(earned[0]["int"]["2"], c.paid);
        EXPECT_EQ(earned[0]["string"]["0"], OfflineEarningsPopUp::OFFLINE_EARNINGS_DESCRIPTION);
        Frames(30); // the pop-up has gone, and with it its offer
        const auto offered = Events(TQGameplay::InGameRVOfferedAnalyticsButton::EVENT_NAME);
        ASSERT_EQ(offered.size(), 1u) << "only the multiplier on show was offered";
        EXPECT_EQ(offered[0]["string"]["0"],
                  c.ignoredBefore >= 3 ? "offline_earnings_triple" : "offline_earnings_double");
        // The flag tells whether the offer was taken, so it is false when the plain collect was
        // pressed and the multiplier passed over.
        EXPECT_EQ(offered[0]["bool"]["0"], c.press != VideoEarningsButtons::ButtonTypePressed::COLLECT);
    }
}

// With no video to watch only the plain collect is offered; a multiplier press already on its way pays
// nothing, and the collect still pays the amount once.
TEST_F(OfflineEarningsTest, WithoutAVideoOnlyThePlainCollectIsOfferedAndPays) {
    Launch(10.5f, true);
    // Switched off before the pop-up opens, so that the buttons find no video from their first
    // frame on.
    Trellis::Ads()->SetAvailability(false, true);
    OfflineEarningsPopUp* popUp = Away(7 * 60 + 59);
    ASSERT_NE(popUp, nullptr);
    auto* buttons = popUp->GetGameObject()->GetComponentInChildren<VideoEarningsButtons>();
    ASSERT_NE(buttons, nullptr);
    // 150 frames are 2.5 seconds of play. With a video the multiplier is already on offer after 20
    // frames, so a late offer would show up here too.
    Frames(150); // past both delays
    EXPECT_EQ(buttons->GetOffered(), VideoEarningsButtons::ButtonTypePressed::NONE);
    for (const char* multiplier : {"Card/Buttons/Double", "Card/Buttons/Triple"}) {
        engine::Transform* button = popUp->GetTransform()->Find(multiplier);
        ASSERT_NE(button, nullptr) << multiplier;
        EXPECT_FALSE(button->GetGameObject()->IsActiveInHierarchy()) << multiplier;
    }
    EXPECT_TRUE(popUp->GetTransform()->Find("Card/Buttons/Collect")->GetGameObject()->IsActiveInHierarchy());
    // Called directly because the hidden button cannot be tapped. The press must not be recorded
    // either: a recorded press would make the collect below count as the second one and pay
    // nothing.
    buttons->OnDoublePressed();
    EXPECT_EQ(m_bank->Money(), 0);
    EXPECT_EQ(buttons->GetPressed(), VideoEarningsButtons::ButtonTypePressed::NONE);
    buttons->OnCollectPressed();
    EXPECT_EQ(m_bank->Money(), 70);
    Frames(30);
    EXPECT_TRUE(Events(TQGameplay::InGameRVOfferedAnalyticsButton::EVENT_NAME).empty());
}

TEST_F(OfflineEarningsTest, APopUpClosedWithoutCollectingOpensAgainAtTheNextReturn) {
    Launch(10, false);
    OfflineEarningsPopUp* popUp = Away(600);
    ASSERT_NE(popUp, nullptr);
    Frames(20);     // shown
    popUp->Close(); // the back button
    // Away looks a pop-up up by its type, so the closed one gets time to leave before the next
    // return; otherwise the old one could be taken for a new one.
    Frames(20);
    EXPECT_FALSE(OfflineEarningsPopUp::IsShowing());
    EXPECT_EQ(m_bank->Money(), 0);
    // Away sets the clock back to T0 and stamps again, so this is a full second absence of ten
    // minutes. A showing flag left on by Close would keep the pop-up from opening.
    ASSERT_NE(Away(600), nullptr) << "the feature is not left stuck";
}

TEST_F(OfflineEarningsTest, QuittingStampsTheTimeAsGoingAwayDoes) {
    Launch(10, false);
    // The clock moves off T0 without any pause, so the stamp can only match if it is taken at the
    // moment of quitting.
    m_now = T0 + 42;
    m_world->BroadcastApplicationQuit();
    EXPECT_EQ(Stamp(), T0 + 42);
}

} // namespace
