// The library showcase's competition, splines and test pages walked by the autoplay from the command
// line: the lap it drives is written as a ghost file and the marked tests' results as a results file,
// both in the data folder, the tournament is kept in the store, and the next run races that ghost.
#include "E2eFixture.h"

#include "game/meta/competition/ghosts/GhostDataJson.h"
#include "game/meta/competition/tournaments/TournamentCompetitorBase.h"
#include "game/meta/competition/tournaments/TournamentManagerBase.h"
#include "game/persistence/store/CorvaneCollections.h"
#include "game/persistence/store/SaveKeys.h"

namespace {

std::string Text(const std::string& path) {
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

} // namespace

class LibraryCompetition : public E2eFixture {};

TEST_F(LibraryCompetition, TheShowcaseRecordsAGhostAndTestResultsAndTheNextRunRacesTheGhost) {
    const std::string ghosts = m_dir + "/Resources/GhostData/";
    RunResult first = Play("--scene Library --frames 20000", "first");
    ASSERT_EQ(first.status, 0) << first.log;
    ASSERT_TRUE(first.report["showcase"]["finished"].get<bool>()) << first.log;

    TQGameplay::GhostData lap;
    std::string why;
    ASSERT_TRUE(TQGameplay::GhostDataJson::Parse(Text(ghosts + "Track_lShowcase_g0.bytes"), lap, &why))
        << why;
    EXPECT_EQ(lap.m_fileName, "Track_lShowcase_g0");
    EXPECT_GT(lap.m_recordingTime, 2.0f);
    EXPECT_GT(lap.m_frames.size(), 60u);
    int boosts = 0;
    for (const auto& frame : lap.m_frames) {
        boosts += frame.events != 0 ? 1 : 0;
    }
    EXPECT_EQ(boosts, 3) << "the three boosts the tour pressed";

    const nlohmann::json results = nlohmann::json::parse(
        Text(m_dir + "/TQTools/tmp/CorvaneUnitTestResults_EDIT_MODE.json"), nullptr, false);
    ASSERT_TRUE(results.is_object()) << first.log;
    ASSERT_GE(results["UnitTestInfo"].size(), 10u);
    for (const nlohmann::json& test : results["UnitTestInfo"]) {
        EXPECT_TRUE(test["Result"].get<bool>()) << test.dump();
    }

    // The tournament page's cup is in the store.
    Corvane::Init(m_dir, "");
    TQGameplay::TournamentManagerBase::CreateSaveBucket();
    EXPECT_FALSE(
        Corvane::GetList<TQGameplay::TournamentCompetitorBase>(SaveKeys::CURRENT_TOURNAMENT_COMPETITORS)
            .empty());
    EXPECT_NE(Corvane::GetString(SaveKeys::CURRENT_TOURNAMENT_TITLE, ""), "");
    Corvane::ResetForTests();

    RunResult second = Play("--scene Library --frames 20000", "second");
    ASSERT_EQ(second.status, 0) << second.log;
    EXPECT_NE(second.log.find("ghost race: replaying Track_lShowcase_g0"), std::string::npos) << second.log;
    EXPECT_NE(second.log.find("the ghost of Track_lShowcase_g0 finished after 3 recorded boosts"),
              std::string::npos)
        << second.log;
    EXPECT_TRUE(std::filesystem::is_regular_file(ghosts + "Track_lShowcase_g1.bytes")) << "the second lap";
}
