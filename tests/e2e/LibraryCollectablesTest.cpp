// The showcase's collectables walked by the autoplay from the command line: the progress rewards,
// prize box and shop report their events into analytics.jsonl, the items land in the save store's
// inventories and stay there for the next launch, and the same --seed draws the same random unlocks.
#include "E2eFixture.h"

#include "game/persistence/store/CorvaneCollections.h"
#include "game/persistence/store/SaveKeys.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using List = std::vector<std::string>;

class LibraryCollectables : public E2eFixture {
protected:
    RunResult Walk(const std::string& dir, std::uint32_t seed, const std::string& name) {
        const std::string previous = m_dir;
        m_dir = dir;
        RunResult run = Play("--scene Library --frames 20000 --seed " + std::to_string(seed), name);
        m_dir = previous;
        return run;
    }
    static std::vector<nlohmann::json> Events(const std::string& dir, const std::string& name) {
        std::vector<nlohmann::json> events;
        std::ifstream file(dir + "/analytics.jsonl");
        for (std::string line; std::getline(file, line);) {
            nlohmann::json event = nlohmann::json::parse(line, nullptr, false);
            if (event.value("event", "") == name) {
                events.push_back(std::move(event));
            }
        }
        return events;
    }
    // The items got at random in the shop, in order.
    static List RandomUnlocks(const std::string& dir) {
        List ids;
        for (const nlohmann::json& e : Events(dir, "shop_cosmetic")) {
            if (e["bool"]["1"].get<bool>()) {
                ids.push_back(e["string"]["1"].get<std::string>());
            }
        }
        return ids;
    }
    // One inventory list as the service layer decodes it from the store file.
    static List Saved(const std::string& dir, const char* key, const char* inventory) {
        Corvane::ResetForTests();
        Corvane::Init(dir, "");
        List list = Corvane::GetList<std::string>(key, inventory);
        Corvane::ResetForTests();
        return list;
    }
    static bool Has(const List& list, const std::string& id) {
        return std::find(list.begin(), list.end(), id) != list.end();
    }
};

TEST_F(LibraryCollectables, TheWalkReportsEverythingSavesTheItemsAndTheSeedRepeatsTheDraws) {
    RunResult run = Walk(m_dir, 7, "first");
    ASSERT_EQ(run.status, 0) << run.log;
    EXPECT_TRUE(run.report["showcase"]["finished"].get<bool>()) << run.log;

    const std::vector<nlohmann::json> rewards = Events(m_dir, "progress_reward");
    ASSERT_EQ(rewards.size(), 2u) << "one look claimed, the next declined";
    EXPECT_TRUE(rewards[0]["bool"]["0"].get<bool>());
    EXPECT_FALSE(rewards[1]["bool"]["0"].get<bool>());
    bool paidByPrizeBox = false;
    for (const nlohmann::json& e : Events(m_dir, "currency_earned")) {
        paidByPrizeBox = paidByPrizeBox || e["string"]["0"] == "prize_box";
    }
    EXPECT_TRUE(paidByPrizeBox) << "the prize box's coins went through the bank";
    const List random = RandomUnlocks(m_dir);
    EXPECT_EQ(random.size(), 3u) << "two hats and a badge drawn at random";
    EXPECT_GE(Events(m_dir, "shop_cosmetic").size(), random.size() + 3) << "and the bought and watched ones";

    const List looks = Saved(m_dir, SaveKeys::UNLOCKED_ITEMS, "cosmetics");
    const List shop = Saved(m_dir, SaveKeys::UNLOCKED_ITEMS, "ociid");
    EXPECT_TRUE(Has(looks, rewards[0]["string"]["0"].get<std::string>())) << "the claimed look is kept";
    EXPECT_TRUE(Has(Saved(m_dir, SaveKeys::SKIPPED_ITEMS, "cosmetics"),
                    rewards[1]["string"]["0"].get<std::string>()));
    for (const std::string& id : random) {
        EXPECT_TRUE(Has(shop, id)) << id;
    }
    EXPECT_FALSE(Saved(m_dir, SaveKeys::EQUIPED_ITEMS, "ociid").empty());

    // The same seed on a fresh folder draws the same items.
    const std::string twin = m_dir + "/twin";
    std::filesystem::create_directories(twin);
    run = Walk(twin, 7, "twin");
    ASSERT_EQ(run.status, 0) << run.log;
    EXPECT_EQ(RandomUnlocks(twin), random);

    // The next launch on the first folder starts from what it won.
    run = Walk(m_dir, 8, "again");
    ASSERT_EQ(run.status, 0) << run.log;
    for (const std::string& id : looks) {
        EXPECT_TRUE(Has(Saved(m_dir, SaveKeys::UNLOCKED_ITEMS, "cosmetics"), id)) << id;
    }
    for (const std::string& id : shop) {
        EXPECT_TRUE(Has(Saved(m_dir, SaveKeys::UNLOCKED_ITEMS, "ociid"), id)) << id;
    }
}

} // namespace
