// The coin bank: spending at and past the balance, the analytics runs of like transactions, what
// credits without a source report, and the balance across a restart.
#include "EconomyFixture.h"

#include "game/economy/bank/CoinWidget.h"
#include "game/economy/bank/DorvoBank.h"

#include "engine/core/Transform.h"
#include "engine/ui/Text.h"

#include <climits>

using TQGameplay::BaseBank;
using TQGameplay::LocalBank;

namespace {

// Hears every balance notification while it lives.
struct MoneyLog {
    std::vector<std::pair<std::int64_t, std::string>> heard;
    // Constructor and destructor each build their own delegate. Both are bound to the same `this`,
    // the one thing they share by which the second can be matched to the first, so a log must stay
    // where it was made.
    MoneyLog() { BaseBank::SubscribeMoneyValueChanged(Delegate()); }
    ~MoneyLog() { BaseBank::UnsubscribeMoneyValueChanged(Delegate()); }
    BaseBank::BankTransactionDelegate Delegate() {
        return BaseBank::BankTransactionDelegate::Bind(
            this,
            [this](std::int64_t value, const std::string& currency) { heard.emplace_back(value, currency); });
    }
};

class BankTest : public EconomyFixture {};

TEST_F(BankTest, APurchaseOfTheWholeBalanceLeavesNothingAndOneMoreIsRefusedWithoutATrace) {
    // At the balance, one past it, and free. A cost of 0 counts as a real purchase: it succeeds,
    // notifies once and is reported, although the balance stays at 100.
    const struct {
        std::int64_t cost;
        bool bought;
        std::int64_t left;
    } cases[] = {{100, true, 0}, {101, false, 100}, {0, true, 100}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cost);
        // Begins each case afresh, so events left by the one before cannot add to the counts
        // below.
        StartOver();
        LocalBank* bank = MakeBank();
        bank->OverrideMoney(100);
        // Created after the override, whose own notification would otherwise be counted along with
        // the purchase.
        MoneyLog log;
        EXPECT_EQ(bank->Purchase(c.cost), c.bought);
        EXPECT_EQ(bank->Money(), c.left);
        EXPECT_EQ(log.heard.size(), c.bought ? 1u : 0u) << "a refused purchase notifies nobody";
        bank->OnApplicationQuit(); // writes the open run
        EXPECT_EQ(Events(BaseBank::PURCHASE_EVENT).size(), c.bought ? 1u : 0u) << "and reports nothing";
    }
}

TEST_F(BankTest, LikeTransactionsInAStageAreOneEventClosedByTheNextKind) {
    LocalBank* bank = MakeBank();
    bank->OverrideMoney(200);
    bank->Purchase(50);
    bank->Purchase(50);
    EXPECT_TRUE(Events(BaseBank::PURCHASE_EVENT).empty()) << "still open while purchases go on";
    // A credit is another kind of transaction, so it closes the purchase run. The event then holds
    // -50 - 50 = -100 and the balance of 100 from before this credit, not 130.
    bank->AddMoney(30, "prize_box", "collect");
    const auto purchases = Events(BaseBank::PURCHASE_EVENT);
    ASSERT_EQ(purchases.size(), 1u);
    EXPECT_EQ(purchases[0]["int"]["2"], -100) << "the run's amount is the sum";
    EXPECT_EQ(purchases[0]["int"]["3"], 100) << "the total is the latest balance";
    EXPECT_EQ(purchases[0]["int"]["0"], 0) << "level";
    EXPECT_EQ(purchases[0]["int"]["1"], 0) << "stage";
    EXPECT_FALSE(purchases[0].contains("string")) << "purchases carry no context";
    // The override opened a run of its own, which the first purchase closed.
    const auto overrides = Events(BaseBank::OVERRIDE_EVENT);
    ASSERT_EQ(overrides.size(), 1u);
    EXPECT_EQ(overrides[0]["int"]["2"], 200);

    // The credit's run is written when the application quits.
    EXPECT_TRUE(Events(BaseBank::EARNED_EVENT).empty());
    m_world->BroadcastApplicationQuit();
    const auto earned = Events(BaseBank::EARNED_EVENT);
    ASSERT_EQ(earned.size(), 1u);
    EXPECT_EQ(earned[0]["int"]["2"], 30);
    EXPECT_EQ(earned[0]["int"]["3"], 130);
    EXPECT_EQ(earned[0]["string"]["0"], "prize_box");
    EXPECT_EQ(earned[0]["string"]["1"], "collect");
}

TEST_F(BankTest, CreditsWithoutAnAmountOrASourceAreStoredAndAnnouncedButNotReported) {
    LocalBank* bank = MakeBank();
    MoneyLog log;
    bank->AddMoney(0, "prize_box", "collect");
    bank->AddMoney(40, "", "");
    bank->AddMoney(-15, "prize_box", "collect"); // a debit, unchecked
    // 0 + 40 - 15 = 25. The balance takes each amount as it comes, with or without a source.
    EXPECT_EQ(bank->Money(), 25);
    // Three calls, three notifications: the credit of zero is announced as well.
    ASSERT_EQ(log.heard.size(), 3u);
    EXPECT_EQ(log.heard.back(), std::make_pair(std::int64_t{25}, std::string()));
    m_world->BroadcastApplicationQuit();
    // Asks for events of any name after the quit has closed open runs, so it also covers the
    // debit, which did name a source.
    EXPECT_TRUE(Events().empty());
}

TEST_F(BankTest, AmountsPastThirtyTwoBitsAreHeldAtTheLimitInTheReportButKeptInFull) {
    LocalBank* bank = MakeBank();
    bank->AddMoney(5'000'000'000, "prize_box", "collect");
    // Like the first credit, so both fall into one run of 10,000,000,000. The sum and the balance
    // each exceed INT_MAX, 2,147,483,647, and are held there in the event.
    bank->AddMoney(5'000'000'000, "prize_box", "collect");
    EXPECT_EQ(bank->Money(), 10'000'000'000);
    m_world->BroadcastApplicationQuit();
    const auto earned = Events(BaseBank::EARNED_EVENT);
    ASSERT_EQ(earned.size(), 1u);
    EXPECT_EQ(earned[0]["int"]["2"], INT_MAX);
    EXPECT_EQ(earned[0]["int"]["3"], INT_MAX);
}

TEST_F(BankTest, TheBalanceSurvivesARestartAndADisplayStartsFromIt) {
    MakeBank()->AddMoney(1234, "prize_box", "collect");
    Restart();
    LocalBank* bank = MakeBank();
    EXPECT_EQ(bank->Money(), 1234);
    engine::GameObject* widget = Build(
        {{"name", "Coins"},
         {"components", {{{"type", "CoinWidget"}, {"m_currentMoney", "label"}, {"m_currencyPrefix", "$"}}}},
         {"children", {{{"name", "Label"}, {"id", "label"}, {"components", {{{"type", "Text"}}}}}}}});
    ASSERT_NE(widget, nullptr);
    const auto* text =
        widget->GetTransform()->Find("Label")->GetGameObject()->GetComponent<engine::ui::Text>();
    // No frame has run since the widget was built, so the label must start at the stored balance
    // and not count up to it from zero.
    EXPECT_EQ(text->GetText(), "$1234");
}

TEST_F(BankTest, TheMarketBankKeepsNothingButStillReportsAndAnnounces) {
    auto* bank = engine::GameObject::Create("Bank")->AddComponent<TQGameplay::DorvoBank>();
    MoneyLog log;
    bank->AddMoney(50, "prize_box", "collect");
    EXPECT_EQ(bank->Money(), 0);
    // The balance reads 0 even after the credit, so a cost of 10 is refused like any other
    // purchase past the balance.
    EXPECT_FALSE(bank->Purchase(10)) << "there is never a balance to pay from";
    ASSERT_EQ(log.heard.size(), 1u);
    // Listeners hear the 50 although Money() stays at 0, so the announced value cannot be taken as
    // the stored balance here.
    EXPECT_EQ(log.heard[0].first, 50);
    m_world->BroadcastApplicationQuit();
    EXPECT_EQ(Events(BaseBank::EARNED_EVENT).size(), 1u);
}

} // namespace
