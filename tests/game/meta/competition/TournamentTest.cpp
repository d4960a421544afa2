// Tournaments: moving through the list (wrapping to the reset index), rounds and the final, failed
// rounds, a field restored mid-round after a restart, and knock-out rounds with ties and down to one.
// The tournament bucket is created here as a game that plays tournaments creates it.
#include "game/meta/competition/rankings/RandomAINameManager.h"
#include "game/meta/competition/rankings/RankedPlayer.h"
#include "game/meta/competition/rankings/RankingManager.h"
#include "game/meta/competition/tournaments/ITournamentResultsArea.h"
#include "game/meta/competition/tournaments/KnockoutRound.h"
#include "game/meta/competition/tournaments/TournamentManagerBase.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "game/persistence/PersistenceFixture.h"
#include "game/persistence/store/SaveKeys.h"
#include "game/util/math/GameRandom.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>

using namespace TQGameplay;

namespace {

class TestTournaments : public TournamentManagerBase {
    WC_TYPE_NAME(TestTournaments)
public:
    void Use(const TQGameSettings::TournamentSettings& settings) { CacheSettings(settings); }
};

TQGameSettings::TournamentSettings ThreeCups() {
    TQGameSettings::TournamentSettings s;
    s.tournamentIsActive = true;
    s.tournamentResetIndex = 1;
    // Each entry is an id, the number knocked out per round, the field size and the number of
    // rounds: A drops 2 of 7 over 3 rounds. The field sizes all differ, so a test can tell from
    // them which tournament is running.
    s.tournaments = {{"A", 2, 7, 3}, {"B", 1, 5, 2}, {"C", 3, 9, 4}};
    return s;
}

class TournamentTest : public PersistenceFixture {
protected:
    void SetUp() override {
        PersistenceFixture::SetUp();
        RandomAINameManager::ResetForTests();
        // The bucket has to exist before the manager is made, because the manager picks up the
        // stored tournament when it is set up.
        TournamentManagerBase::CreateSaveBucket();
        world = std::make_unique<engine::World>();
        manager = Make(ThreeCups());
    }
    void TearDown() override {
        // The world goes first, so its objects, the manager among them, are gone before the names
        // and saves they work with are torn down.
        world.reset();
        RandomAINameManager::ResetForTests();
        PersistenceFixture::TearDown();
    }
    TestTournaments* Make(const TQGameSettings::TournamentSettings& settings) {
        auto* m = engine::GameObject::Create("Tournaments")->AddComponent<TestTournaments>();
        m->SetTournamentBadges({"Star", "Heart", "Coin"});
        m->Use(settings);
        return m;
    }
    std::set<std::string> Names() {
        std::set<std::string> names;
        for (const auto& c : manager->GetCompetitorData()) {
            names.insert(c.GetName());
        }
        return names;
    }
    // Held by pointer so that a test can destroy and rebuild the world to act out a restart.
    // manager points into it and has to be made again each time.
    std::unique_ptr<engine::World> world;
    TestTournaments* manager = nullptr;
};

} // namespace

TEST_F(TournamentTest, TheFirstCallStartsTournamentZeroWithItsField) {
    manager->PopulateNewTournamentData(false);
    EXPECT_EQ(manager->GetCurrentTournamentClientID(), "A");
    EXPECT_EQ(Corvane::GetString(SaveKeys::CURRENT_TOURNAMENT_TITLE, ""), "A");
    EXPECT_EQ(manager->GetCurrentRound(), 1);
    EXPECT_EQ(manager->GetFinalRound(), 3);
    EXPECT_EQ(manager->GetEliminationAmount(), 2);
    EXPECT_EQ(manager->GetCompetitorData().size(), 7u);
    EXPECT_EQ(Names().size(), 7u) << "seven different generated names";
    EXPECT_TRUE(manager->HasActiveTournament());
    manager->PopulateNewTournamentData(false);
    EXPECT_EQ(manager->GetCompetitorData().size(), 7u) << "mid-tournament, only a forced call starts anew";
}

TEST_F(TournamentTest, RoundsAdvanceToTheFinalWhichStartsTheNextAndTheListWrapsToTheResetIndex) {
    manager->PopulateNewTournamentData(true);
    // The first argument says whether the round was failed, and the result is true when the final
    // has been won. Rounds 1 and 2 of A therefore return false and move the round on to 3.
    EXPECT_FALSE(manager->CheckTournamentComplete(false, true, true));
    EXPECT_FALSE(manager->CheckTournamentComplete(false, true, true));
    EXPECT_EQ(manager->GetCurrentRound(), 3);
    EXPECT_TRUE(manager->IsFinalRound());
    EXPECT_TRUE(manager->CheckTournamentComplete(false, true, true));
    EXPECT_EQ(manager->GetCurrentTournamentClientID(), "B") << "the next one started";
    EXPECT_EQ(manager->GetCurrentRound(), 1);
    EXPECT_EQ(manager->GetCompetitorData().size(), 5u);
    EXPECT_EQ(manager->GetHighestBeatenTournamentIndex(), 0);
    EXPECT_EQ(manager->GetPlayersCurrentBadge(), "Star");

    // Beat B and C: the next is the reset index's, and the best beaten stays at C.
    for (int rounds : {2, 4}) {
        // A tournament of n rounds takes n - 1 calls that move on and one that completes it. B has
        // 2 rounds and C has 4.
        for (int r = 1; r < rounds; ++r) {
            manager->CheckTournamentComplete(false, true, true);
        }
        EXPECT_TRUE(manager->CheckTournamentComplete(false, true, true));
    }
    // C is the last entry, at index 2, so play goes on at the reset index 1. The best beaten index
    // is kept apart and does not fall back with it.
    EXPECT_EQ(manager->GetCurrentTournamentIndex(), 1);
    EXPECT_EQ(manager->GetHighestBeatenTournamentIndex(), 2);
    EXPECT_EQ(manager->GetCurrentTournamentSprite(), "Heart");
    EXPECT_EQ(manager->GetTournamentBadgeSprite(-1), "");
}

TEST_F(TournamentTest, AFailedRoundKeepsItsNumberWithAFreshFieldOfTheSameSize) {
    manager->PopulateNewTournamentData(true);
    // Wins round 1 first, so that the failure happens in round 2 and staying there can be told
    // from starting over at 1.
    manager->CheckTournamentComplete(false, true, true);
    const std::set<std::string> before = Names();
    EXPECT_FALSE(manager->CheckTournamentComplete(true, true, true));
    EXPECT_EQ(manager->GetCurrentRound(), 2);
    EXPECT_EQ(manager->GetCompetitorData().size(), 7u);
    EXPECT_NE(Names(), before);
}

TEST_F(TournamentTest, ATournamentIsRestoredMidRoundAfterARestart) {
    manager->PopulateNewTournamentData(true);
    manager->CheckTournamentComplete(false, true, true);
    // Two are taken out, the number A drops per round, which leaves 7 - 2 = 5. Removing them from
    // the middle and the front shows that the remaining field is what gets restored, and not a new
    // one made to size.
    manager->RemoveCompetitor(manager->GetCompetitorData()[3]);
    manager->RemoveCompetitor(manager->GetCompetitorData()[0]);
    Corvane::Save();
    // A copy, because the manager and the list it holds are destroyed together with the world.
    const auto field = manager->GetCompetitorData();
    ASSERT_EQ(field.size(), 5u);

    // The world ends before the saves are restarted, and the bucket is created before the new
    // manager, the same order as in SetUp. A manager made before the bucket would find no stored
    // round.
    world.reset();
    Restart();
    TournamentManagerBase::CreateSaveBucket();
    world = std::make_unique<engine::World>();
    manager = Make(ThreeCups());
    EXPECT_EQ(manager->GetCurrentRound(), 2);
    EXPECT_EQ(manager->GetFinalRound(), 3);
    EXPECT_EQ(manager->GetCurrentTournamentClientID(), "A");
    EXPECT_EQ(manager->GetCompetitorData(), field);

    // Without the bucket the keys are not kept, as in the game itself.
    world.reset();
    Restart();
    world = std::make_unique<engine::World>();
    manager = Make(ThreeCups());
    EXPECT_EQ(manager->GetCurrentRound(), 1);
    EXPECT_TRUE(manager->GetCompetitorData().empty());
}

TEST_F(TournamentTest, StoredIndicesAreKeptInsideTheListAndAnEmptyListIsNoTournament) {
    // Writes the index straight into the store, as if the list had been longer when it was saved.
    // 9 is past the three entries, so the reset index 1 applies; the negative value further down
    // becomes 0.
    Corvane::SetInt(SaveKeys::CURRENT_TOURNAMENT_INDEX, 9);
    manager->PopulateNewTournamentData(true);
    EXPECT_EQ(manager->GetCurrentTournamentClientID(), "B") << "past the end: the reset index";
    Corvane::SetInt(SaveKeys::CURRENT_TOURNAMENT_INDEX, -4);
    EXPECT_EQ(manager->GetCurrentTournamentIndex(), 0);

    TQGameSettings::TournamentSettings empty = ThreeCups();
    // tournamentIsActive is still true in these settings, so it is the empty list alone that makes
    // the manager inactive.
    empty.tournaments.clear();
    TestTournaments* none = Make(empty);
    EXPECT_FALSE(none->IsActive());
    none->PopulateNewTournamentData(true);
    EXPECT_EQ(none->GetCurrentTournamentClientID(), "");
    EXPECT_EQ(none->GetCurrentTournamentSprite(), "");
    none->SetTournamentBadges({});
    EXPECT_EQ(none->GetRandomTournamentBadgeID(), -1) << "no badges, no badge";
}

TEST_F(TournamentTest, AboutHalfTheRivalsCarryABadge) {
    TQCore::GameRandom::Seed(5);
    int badges = 0;
    for (int i = 0; i < 2000; ++i) {
        const int id = manager->GetRandomTournamentBadgeID();
        ASSERT_GE(id, -1);
        ASSERT_LT(id, 3);
        badges += id >= 0 ? 1 : 0;
    }
    // About 1000 are expected. The standard deviation is the root of 2000 / 4, about 22, so a
    // margin of 100 does not hang on the chosen seed.
    EXPECT_GT(badges, 900);
    EXPECT_LT(badges, 1100);
}

namespace {

struct Podium : engine::Component, ITournamentResultsArea<TournamentCompetitorBase> {
    WC_TYPE_NAME(Podium)
public:
    void HandleNonPlayerObjects(const std::vector<TournamentCompetitorBase>&) override {}
    void HandlePlayerObject(const TournamentCompetitorBase&) override {}
};

} // namespace

TEST_F(TournamentTest, TheResultsAreaIsAScenarioOfItsOwn) {
    testsupport::TempDir assets;
    std::filesystem::create_directories(assets.Path() + "/scenes");
    // The scene has an object named Podium but no component of that type. The test adds the
    // component later and so can first see the lookup return null.
    std::ofstream(assets.Path() + "/scenes/Podium.json")
        << R"({"objects": [{"name": "Podium", "components": [{"type": "SceneRoot"}]}]})";
    engine::Resources::SetRoot(assets.Path());
    const nlohmann::json fields{{"m_resultsAreaScene", "Podium"}};
    engine::FieldSet f(fields, nullptr, "test");
    manager->Fields(f);
    int loaded = 0;
    int unloaded = 0;
    // The load may take several frames, so the callback is counted: after three frames it must
    // have run exactly once.
    manager->LoadTournamentArea([&] { ++loaded; });
    for (int i = 0; i < 3; ++i) {
        world->Frame(1.0 / 60.0);
    }
    EXPECT_EQ(loaded, 1);
    EXPECT_TRUE(world->GetScenes().IsLoaded("Podium"));
    EXPECT_EQ(manager->GetResultsArea<Podium>(), nullptr);
    // The component sits on an object of the loaded scene, so unloading the scene destroys it. The
    // manager must then answer null and not keep a dangling pointer.
    Podium* podium = world->Find("Podium")->AddComponent<Podium>();
    manager->SetResultsArea(podium);
    EXPECT_EQ(manager->GetResultsArea<Podium>(), podium);
    manager->UnloadTournamentArea([&] { ++unloaded; });
    for (int i = 0; i < 3; ++i) {
        world->Frame(1.0 / 60.0);
    }
    EXPECT_EQ(unloaded, 1);
    EXPECT_FALSE(world->GetScenes().IsLoaded("Podium"));
    EXPECT_EQ(manager->GetResultsArea<Podium>(), nullptr) << "held weakly";
    // The resource root is shared by the whole program and assets is deleted when the test ends,
    // so the usual folder is put back for the tests that follow.
    engine::Resources::SetRoot(WC_ASSETS_DIR);
}

namespace {

struct Field {
    std::vector<RankedPlayer*> players;
    RankedPlayer* Add(const std::string& name, int points, bool isPlayer = false) {
        auto* p = engine::GameObject::Create(name)->AddComponent<RankedPlayer>();
        p->Init(name, isPlayer);
        p->SetPoints(points);
        players.push_back(p);
        return p;
    }
    std::vector<RankedPlayer*> Ranked() {
        // No world frames run in the knock-out tests, so the sort that normally comes with the end
        // of a frame is asked for here.
        RankingManager::Instance()->SortIfChanged();
        return RankingManager::Instance()->SortedPlayers();
    }
    static std::vector<std::string> Names(const std::vector<RankedPlayer*>& list) {
        std::vector<std::string> names;
        for (const RankedPlayer* p : list) {
            names.push_back(p->GetName());
        }
        return names;
    }
};

} // namespace

TEST(KnockoutRound, TiesAreBrokenByTheRankingOrder) {
    engine::World world;
    Field field;
    field.Add("Anna", 40);
    field.Add("Zed", 40);
    field.Add("You", 40, true);
    field.Add("Bo", 90);
    field.Add("Cy", 10);
    // The ranking is Bo on 90, then You, Zed and Anna on 40, then Cy on 10. Two of five go, so the
    // cut falls inside the tie. Decide works on the order it is given and takes those who leave
    // from its end.
    const KnockoutRound::Outcome outcome = KnockoutRound::Decide(field.Ranked(), 2, false);
    EXPECT_EQ(Field::Names(outcome.staying), (std::vector<std::string>{"Bo", "You", "Zed"}));
    EXPECT_EQ(Field::Names(outcome.out), (std::vector<std::string>{"Anna", "Cy"}))
        << "of the three on 40 the player stays, then Z before A";
    EXPECT_FALSE(outcome.playerOut);

    // The order is now Bo, Eve, Dee, You, Zed, Anna, Cy. Four of seven go, so the player in fourth
    // place is the first one below the cut.
    field.Add("Dee", 45);
    field.Add("Eve", 45);
    const KnockoutRound::Outcome worse = KnockoutRound::Decide(field.Ranked(), 4, false);
    EXPECT_TRUE(worse.playerOut);
}

TEST(KnockoutRound, EliminationsComeDownToOneInTheFinal) {
    // A normal round leaves the field minus the eliminations but at least one, where 2 - 5 would
    // be negative. In the final one stays whatever the elimination number is, and an empty field
    // stays empty.
    EXPECT_EQ(KnockoutRound::Survivors(12, 3, false), 9);
    EXPECT_EQ(KnockoutRound::Survivors(2, 5, false), 1) << "never the whole field";
    EXPECT_EQ(KnockoutRound::Survivors(6, 3, true), 1);
    EXPECT_EQ(KnockoutRound::Survivors(0, 3, true), 0);

    engine::World world;
    Field field;
    for (int i = 0; i < 12; ++i) {
        std::string name = "R";
        name += std::to_string(i); // (a concatenation of temporaries trips g++ 12's -Wrestrict)
        // Points rise with the number, so R11 with 110 leads in each round and has to be the one
        // left.
        field.Add(name, 10 * i);
    }
    // Three rounds of a cup eliminating three a round: 12, 9, 6, and the final leaves one.
    std::vector<RankedPlayer*> left = field.Ranked();
    for (int round = 1; round <= 3; ++round) {
        // Each round decides on the list the last one kept. That list is still in ranking order
        // and no points change, so no new sort is needed.
        const KnockoutRound::Outcome o = KnockoutRound::Decide(left, 3, round == 3);
        for (RankedPlayer* out : o.out) {
            RankingManager::Instance()->DeregisterElement(out);
        }
        left = o.staying;
    }
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0]->GetName(), "R11");
}
