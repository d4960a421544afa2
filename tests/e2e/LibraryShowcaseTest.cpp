// The library showcase walked by its autoplay from the command line: every page's main action lands
// in analytics.jsonl and the save store like the game's, and the next run starts from the saved balance.
#include "E2eFixture.h"

#include "game/economy/bank/BaseBank.h"
#include "game/persistence/store/SaveKeys.h"

#include <algorithm>
#include <fstream>
#include <set>
#include <string>
#include <vector>

namespace {

using TQGameplay::BaseBank;

class LibraryShowcase : public E2eFixture {
protected:
    // One walk of the showcase; the analytics lines it added.
    std::vector<nlohmann::json> Walk(RunResult& run) {
        const size_t before = Analytics().size();
        run = Play("--scene Library --frames 20000", "walk");
        std::vector<nlohmann::json> all = Analytics();
        return {all.begin() + static_cast<std::ptrdiff_t>(std::min(before, all.size())), all.end()};
    }
    std::vector<nlohmann::json> Analytics() const {
        std::vector<nlohmann::json> events;
        std::ifstream file(m_dir + "/analytics.jsonl");
        for (std::string line; std::getline(file, line);) {
            events.push_back(nlohmann::json::parse(line, nullptr, false));
        }
        return events;
    }
    // The balance as the service layer decodes it from the store file.
    std::int64_t SavedBalance() {
        Corvane::ResetForTests();
        Corvane::Init(m_dir, "");
        const std::int64_t balance = Corvane::GetLong(SaveKeys::SIMPLE_BANK_MONEY, -1);
        Corvane::ResetForTests();
        return balance;
    }
    static bool IsBankEvent(const nlohmann::json& e) {
        const std::string name = e.value("event", "");
        return name == BaseBank::EARNED_EVENT || name == BaseBank::PURCHASE_EVENT ||
               name == BaseBank::OVERRIDE_EVENT;
    }
};

TEST_F(LibraryShowcase, TheAutoplayWalksEveryPageAndTheBankKeepsItsBalance) {
    RunResult run;
    const std::vector<nlohmann::json> first = Walk(run);
    ASSERT_EQ(run.status, 0) << run.log;
    ASSERT_TRUE(run.report.is_object()) << run.log;
    const nlohmann::json& showcase = run.report["showcase"];
    EXPECT_TRUE(showcase["finished"].get<bool>()) << run.log;
    EXPECT_EQ(showcase["gave_up"], "");
    EXPECT_LT(run.report["frames"].get<int>(), 20000) << "a finished walk ends the run";
    std::set<std::string> titles;
    for (const nlohmann::json& page : showcase["pages"]) {
        titles.insert(page["title"].get<std::string>());
        EXPECT_FALSE(page["steps"].empty()) << page["title"];
    }
    for (const char* title : {"COIN BANK", "COIN UPGRADES", "OFFLINE EARNINGS"}) {
        EXPECT_TRUE(titles.count(title)) << title;
    }

    std::multiset<std::string> names;
    std::set<std::string> earnedFrom;
    for (const nlohmann::json& e : first) {
        names.insert(e.value("event", ""));
        if (e.value("event", "") == BaseBank::EARNED_EVENT) {
            earnedFrom.insert(e["string"]["0"].get<std::string>());
        }
    }
    for (const char* name : {BaseBank::EARNED_EVENT, BaseBank::PURCHASE_EVENT, BaseBank::OVERRIDE_EVENT,
                             "item_unlocked", "reward_offline_earnings"}) {
        EXPECT_TRUE(names.count(name)) << name << " is missing from analytics.jsonl";
    }
    EXPECT_TRUE(earnedFrom.count("offline_earnings")) << "the offline pop-up paid through the bank";

    // The last transaction's total is the balance, and the store holds it.
    const nlohmann::json* last = nullptr;
    for (const nlohmann::json& e : first) {
        if (IsBankEvent(e)) {
            last = &e;
        }
    }
    ASSERT_NE(last, nullptr);
    const std::int64_t balance = SavedBalance();
    EXPECT_GT(balance, 0);
    EXPECT_EQ((*last)["int"]["3"].get<std::int64_t>(), balance);

    // The next launch starts from the saved balance: its first transaction's total less its amount.
    const std::vector<nlohmann::json> second = Walk(run);
    ASSERT_EQ(run.status, 0) << run.log;
    const auto next = std::find_if(second.begin(), second.end(), IsBankEvent);
    ASSERT_NE(next, second.end());
    EXPECT_EQ((*next)["int"]["3"].get<std::int64_t>() - (*next)["int"]["2"].get<std::int64_t>(), balance);
}

} // namespace
