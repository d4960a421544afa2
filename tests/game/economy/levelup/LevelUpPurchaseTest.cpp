#include "game/economy/levelup/LevelUpKeyController.h"

#include "game/core/data/LevelUpData.h"
#include "game/economy/levelup/LevelUpButtonRV.h"
#include "game/economy/rank/RankFixture.h"
#include "game/persistence/store/SaveKeys.h"
#include "game/services/CoreEvents.h"
#include "game/services/Trellis.h"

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

} // namespace
