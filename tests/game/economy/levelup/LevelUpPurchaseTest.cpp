#include "game/economy/levelup/LevelUpKeyController.h"

#include "game/core/data/LevelUpData.h"
#include "game/economy/levelup/LevelUpButtonRV.h"
#include "game/economy/rank/RankFixture.h"
#include "game/persistence/store/SaveKeys.h"
#include "game/services/CoreEvents.h"
#include "game/services/Trellis.h"

#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

#include <fstream>
#include <sstream>

namespace {

using Keys = LevelUpKeyController;
using TQCore::UI::PopUpBase;

using LevelUpPurchaseTest = RankFixture;

// Speed: entries 0..2, the last repeating up to 5 purchases, then nothing; carry has 2; production 3.
// Every purchase is counted and ends with the max flag of its type once the table is used up.
TEST_F(LevelUpPurchaseTest, EachPurchaseIsWorthItsTableEntryTheLastRepeatingUntilTheMaximum) {
    struct Case {
        PurchaseType type;
        std::vector<float> values;
    };
    const Case cases[] = {
        {PurchaseType::SPEED, {0.5f, 0.75f, 1.0f, 1.0f, 1.0f, 0.0f}},
        {PurchaseType::CARRY, {1, 2, 0}},
        {PurchaseType::PRODUCTION, {0.25f, 0.25f, 0.25f, 0}},
    };
    engine::GameObject* go = engine::GameObject::Create("Keys");
    Keys* keys = go->AddComponent<Keys>();
    for (const Case& c : cases) {
        SCOPED_TRACE(Keys::GetAnalyticsType(c.type));
        m_values.clear();
        const LevelUpData data{c.type, "", ""};
        for (std::size_t i = 0; i < c.values.size(); ++i) {
            EXPECT_EQ(Keys::IsMaxPurchase(c.type), i >= c.values.size() - 1);
            keys->IncreasePurchaseLevel(data, false);
        }
        EXPECT_EQ(m_values, c.values);
        EXPECT_EQ(Keys::GetPurchaseLevel(c.type), static_cast<int>(c.values.size()));
        EXPECT_TRUE(Keys::IsMaxPurchase(c.type));
        EXPECT_EQ(Keys::GetCurrentRV(), c.type);
    }
    EXPECT_EQ(Keys::GetPurchaseLevel(static_cast<PurchaseType>(7)), 0);
}

TEST_F(LevelUpPurchaseTest, APurchaseIsReportedWithTheLevelBeforeAndThePlayersNewStat) {
    Corvane::SetInt(SaveKeys::PLAYER_ADDITIONAL_CAPACITY, 1); // a bag that heard an earlier purchase
    Corvane::SetInt(SaveKeys::KEY_LEVEL_UP_PURCHASE_LEVEL_CARRY, 1);
    engine::GameObject* go = engine::GameObject::Create("Keys");
    go->AddComponent<Keys>()->IncreasePurchaseLevel({PurchaseType::CARRY, "", ""}, true);
    Corvane::Shutdown();
    std::ifstream in(m_dir.File(Trellis::ANALYTICS_FILE));
    std::string line;
    nlohmann::json upgrade;
    while (std::getline(in, line)) {
        nlohmann::json event = nlohmann::json::parse(line);
        if (event["event"] == "upgrade") {
            upgrade = event;
        }
    }
    EXPECT_EQ(upgrade["string"], (nlohmann::json{{"0", "player"}, {"2", "capacity"}}));
    EXPECT_EQ(upgrade["int"]["1"], 1);
    EXPECT_EQ(upgrade["float"]["0"], 11.0) << "the minimum of 10 slots and the 1 bought before";
    EXPECT_EQ(upgrade["bool"]["0"], true);
    Corvane::Init(m_dir.Path(), m_settings);
}

// The first pop-up ever highlights production; the offers take presses only once they have appeared;
// two presses in one frame buy one purchase; the type bought is highlighted next time.
TEST_F(LevelUpPurchaseTest, TheOffersAppearThenOnePressBuysOnePurchase) {
    LevelProgressBar* bar = MakeBar();
    Earn(30);
    ASSERT_TRUE(RunUntil([&] { return PopUp() != nullptr; }, 40));
    LevelUpPopUp* popUp = PopUp();
    ASSERT_EQ(popUp->GetButtons().size(), 3u);
    const PurchaseType order[] = {PurchaseType::SPEED, PurchaseType::CARRY, PurchaseType::PRODUCTION};
    for (int i = 0; i < 3; ++i) {
        LevelUpButton* offer = popUp->GetButtons()[static_cast<std::size_t>(i)].Get();
        EXPECT_EQ(offer->GetData().purchaseType, order[i]);
        EXPECT_EQ(dynamic_cast<LevelUpButtonRV*>(offer) != nullptr, order[i] == PurchaseType::PRODUCTION);
        EXPECT_FALSE(offer->IsInteractable());
        Tap(offer);
    }
    EXPECT_TRUE(m_bought.empty()) << "presses before the offers appeared";
    EXPECT_EQ(PopUpBase::NumPopupsActive(), 1);

    LevelUpButton* speed = Offer(PurchaseType::SPEED);
    LevelUpButton* carry = Offer(PurchaseType::CARRY);
    ASSERT_TRUE(speed && carry);
    Tap(speed);
    Tap(carry);
    EXPECT_EQ(m_bought, std::vector<PurchaseType>{PurchaseType::SPEED});
    EXPECT_FALSE(carry->IsInteractable());
    EXPECT_EQ(m_closed, 0) << "closes once everything has disappeared";
    ASSERT_TRUE(RunUntil([this] { return PopUp() == nullptr; }, 120));
    EXPECT_EQ(m_closed, 1);
    EXPECT_EQ(PopUpBase::NumPopupsActive(), 0);
    EXPECT_EQ(bar->GetLevelText(), "Rank 2");

    Earn(40);
    ASSERT_TRUE(RunUntil([&] { return PopUp() != nullptr; }, 40));
    for (const auto& offer : PopUp()->GetButtons()) {
        EXPECT_EQ(dynamic_cast<LevelUpButtonRV*>(offer.Get()) != nullptr,
                  offer->GetData().purchaseType == PurchaseType::SPEED);
    }
}

TEST_F(LevelUpPurchaseTest, TheBackButtonClosesItWithoutAPurchaseAndReleasesTheWait) {
    LevelProgressBar* bar = MakeBar();
    Earn(30);
    ASSERT_TRUE(RunUntil([&] { return PopUp() != nullptr; }, 40));
    Step(2);
    TQCore::CoreEvents::SendSystemBackPressed();
    Step(1);
    EXPECT_EQ(PopUp(), nullptr);
    EXPECT_EQ(m_opened, 1);
    EXPECT_EQ(m_closed, 1);
    EXPECT_TRUE(m_bought.empty());
    EXPECT_FALSE(bar->IsPopUpShown());
    EXPECT_EQ(LevelProgressBar::GetLevel(), 1);
    EXPECT_FLOAT_EQ(bar->GetFillFraction(), 0);
    Step(120);
    EXPECT_EQ(m_closed, 1) << "raised once however it closed";
}

// With every offer a video offer, the decline button takes a press only after 2 s and its appearance,
// and declining buys nothing.
TEST_F(LevelUpPurchaseTest, WithEveryOfferHighlightedTheDeclineButtonComesAfterTwoSeconds) {
    WriteSettings(true);
    Restart();
    MakeBar();
    Earn(30);
    ASSERT_TRUE(RunUntil([&] { return PopUp() != nullptr; }, 40));
    LevelUpPopUp* popUp = PopUp();
    for (const auto& offer : popUp->GetButtons()) {
        EXPECT_NE(dynamic_cast<LevelUpButtonRV*>(offer.Get()), nullptr);
    }
    ASSERT_NE(Offer(PurchaseType::SPEED), nullptr);
    engine::ui::Button* no = popUp->GetNoButton();
    ASSERT_NE(no, nullptr);
    Step(100); // the offers have appeared; under 2 s since
    EXPECT_FALSE(no->IsInteractable());
    popUp->OnNoPressed();
    EXPECT_FALSE(popUp->IsChoiceMade());
    ASSERT_TRUE(RunUntil([&] { return no->IsInteractable(); }, 60));
    no->OnClick().Invoke();
    ASSERT_TRUE(RunUntil([this] { return PopUp() == nullptr; }, 120));
    EXPECT_TRUE(m_bought.empty());
    EXPECT_EQ(m_closed, 1);
}

// The offers under a real finger: the interface routes the frame's pointers, so a press counts only
// where it went down. A walk's drag that the pop-up opens under, and a press made in the moment after
// it opened, buy nothing; a fresh tap on a shown offer does.
class LevelUpPointerTest : public RankFixture {
protected:
    static constexpr int FINGER = engine::Input::MOUSE_POINTER_ID;
    enum class Finger { DOWN, MOVE, UP };
    // Starts every frame's input as the platform does, so a held finger is pressed only once.
    struct FrameInput final : engine::ISystem {
        void OnInput() override { engine::Input::BeginFrame(); }
    };
    void SetUp() override {
        RankFixture::SetUp();
        engine::Input::Reset();
        engine::Input::SetScreenSize({540, 960});
        // The service canvas as the game's scene dresses it.
        engine::GameObject* canvas = m_world->FindObjectOfType<TQCore::UI::ServiceCanvas>()->GetGameObject();
        canvas->AddComponent<engine::ui::RectTransform>();
        canvas->AddComponent<engine::ui::Canvas>()->SetSortingOrder(10);
        canvas->AddComponent<engine::ui::CanvasScaler>();
        m_world->AddSystem(&m_input);
        m_world->AddSystem(&m_ui);
    }
    void TearDown() override {
        m_world->RemoveSystem(&m_ui);
        m_world->RemoveSystem(&m_input);
        engine::Input::Reset();
        RankFixture::TearDown();
    }
    // One frame with the finger pressed, moved or lifted there.
    void Frame(Finger what, engine::Vec2 at) {
        if (what == Finger::DOWN) {
            engine::Input::InjectPointerDown(FINGER, at);
        } else if (what == Finger::UP) {
            engine::Input::InjectPointerUp(FINGER, at);
        } else {
            engine::Input::PointerMove(FINGER, at);
        }
        Step();
    }
    static engine::Vec2 Centre(LevelUpButton* offer) {
        engine::Vec2 c[4];
        offer->GetGameObject()->GetComponent<engine::ui::RectTransform>()->GetScreenCorners(c);
        return (c[0] + c[2]) * 0.5f;
    }
    FrameInput m_input;
    engine::ui::UiSystem m_ui;
};

TEST_F(LevelUpPointerTest, OnlyAPressThatBeganOnAShownOfferBuysIt) {
    MakeBar();
    // Walking: the drag starts on the ground, the rank fills, the pop-up opens under the finger.
    Frame(Finger::DOWN, {270, 100});
    Earn(30);
    ASSERT_TRUE(RunUntil([&] { return PopUp() != nullptr; }, 40));
    LevelUpButton* speed = Offer(PurchaseType::SPEED);
    ASSERT_NE(speed, nullptr);
    Frame(Finger::MOVE, Centre(speed) + engine::Vec2{0, 3});
    Frame(Finger::MOVE, Centre(speed));
    Frame(Finger::UP, Centre(speed));
    Step(2);
    EXPECT_TRUE(m_bought.empty()) << "the walk's release picked an offer";

    // A press that lands on an offer already in its place, but less than the guard after the opening
    // (someone walking on), is not a choice, not even released once the offer takes presses.
    TQCore::CoreEvents::SendSystemBackPressed();
    ASSERT_TRUE(RunUntil([this] { return PopUp() == nullptr; }, 10));
    Earn(40);
    ASSERT_TRUE(RunUntil([&] { return PopUp() != nullptr; }, 40));
    Step(static_cast<int>(LevelUpPopUp::PRESS_GUARD * 60) - 6);
    LevelUpButton* carry = PopUp()->GetOffer(PurchaseType::CARRY);
    ASSERT_NE(carry, nullptr);
    EXPECT_FALSE(carry->IsInteractable()) << "within the guard";
    const engine::Vec2 at = Centre(carry);
    Frame(Finger::DOWN, at);
    ASSERT_TRUE(RunUntil([&] { return carry->IsInteractable(); }, 30));
    EXPECT_NEAR((Centre(carry) - at).Length(), 0, 1) << "the card was in place when pressed";
    Frame(Finger::UP, at);
    Step(2);
    EXPECT_TRUE(m_bought.empty()) << "a press made before the offer could take it";

    Frame(Finger::DOWN, at);
    Frame(Finger::UP, at);
    EXPECT_EQ(m_bought, std::vector<PurchaseType>{PurchaseType::CARRY});
}

} // namespace
