// The library's own marked checks of rankings and rival names, run by the showcase's test page.
#include "game/devtools/testing/TQUnitTestRegistry.h"
#include "game/meta/competition/rankings/RandomAINameLists.h"
#include "game/meta/competition/rankings/RankedPlayer.h"
#include "game/meta/competition/rankings/RankingManager.h"

#include <set>

namespace TQCore::UnitTest {

using TQGameplay::RankedPlayer;
using TQGameplay::RankingManager;

class RankingChecks {
public:
    // Competitors compared as they are, outside any scene's ranking.
    static void TiesOrder(TQUnitTestCallback& callback) {
        // No points are given to these three, so the order rests on the player flag and the names
        // alone.
        RankedPlayer you, alice, zoe;
        you.Init("Mo", true);
        alice.Init("Alice", false);
        zoe.Init("Zoe", false);
        // By name from Z to A, Zoe would come before Mo, so you leading shows that the player flag
        // outranks the name. The last term asks that nobody comes before themselves, which a
        // comparison used for sorting must guarantee.
        const bool ok = RankingManager::ComesBefore(you, zoe) && RankingManager::ComesBefore(zoe, alice) &&
                        !RankingManager::ComesBefore(alice, zoe) && !RankingManager::ComesBefore(you, you);
        callback.Check(ok);
    }

    // The general list repeats some names: 455 entries hold 386 distinct ones, so 69 are repeats.
    // Adding or removing a name means changing these counts, and the test's registered name, along
    // with the list.
    static void BuiltInNames(TQUnitTestCallback& callback) {
        const auto general = TQGameplay::RandomAINameLists::General();
        const auto restricted = TQGameplay::RandomAINameLists::Restricted();
        const std::set<std::string> distinct(general.begin(), general.end());
        callback.Check(general.size() == 455 && restricted.size() == 271 && distinct.size() == 386);
    }
};

TQ_UNIT_TEST(RankingChecks, TiesOrder, UnitTestType::EDIT_MODE, "Rankings",
             "On equal points the player leads, then names from Z to A", 1);
TQ_UNIT_TEST(RankingChecks, BuiltInNames, UnitTestType::EDIT_MODE, "Rankings",
             "The name lists hold 455 and 271 names", 2);

} // namespace TQCore::UnitTest
