/*
 * Checks the way from a saved level and stage number to scenes standing in the world. The first
 * tests cover the bare arithmetic and key format, the next ones the scene names that
 * LevelDataLocal picks from lists built in memory. LevelManagerTest then puts the progress
 * counters and a save store in a temporary folder in front of that level data. SceneHandlerTest
 * loads small scene files it writes itself, and checks where their roots end up and how they are
 * unloaded. In the last two fixtures set-up order matters: the store is initialised before
 * progress is touched, and the content root is set before a scene is loaded.
 */
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/platform/PlatformTestSupport.h"
#include "game/core/levels/ClientLevelData.h"
#include "game/core/levels/LevelDataLocal.h"
#include "game/core/levels/LevelDisplayName.h"
#include "game/core/levels/LevelManager.h"
#include "game/core/levels/LevelOrderManager.h"
#include "game/core/levels/LevelStageOverrider.h"
#include "game/core/scenes/MultiSceneListData.h"
#include "game/core/scenes/SceneHandler.h"
#include "game/core/scenes/SceneRoot.h"
#include "game/core/scenes/SimpleSceneListData.h"
#include "game/core/ui/LevelInfoText.h"
#include "game/persistence/Corvane.h"
#include "game/persistence/ProgressManager.h"
#include "game/persistence/store/SaveKeys.h"
#include "game/services/Trellis.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>

using namespace TQGameplay;
using Strings = std::vector<std::string>;

namespace {

// Puts both indices into the name, so an expected "L7S0" says directly that level 7, stage 0 was
// chosen.
std::string StageName(int level, int stage) {
    std::string name = "L";
    name += std::to_string(level);
    name += 'S';
    name += std::to_string(stage);
    return name;
}

// levels[i] has stagesPerLevel scenes named L<i>S<j>; custom data is the given asset for every level.
std::unique_ptr<MultiSceneListData> MultiList(int levels, int stagesPerLevel) {
    // The caller keeps ownership and has to hold on to the list, because SetLists is given only
    // the raw pointer. A later change to the list is seen through it, which the start scene added
    // in SceneNameAndWrappedIndexOfTheCurrentStage relies on.
    auto list = std::make_unique<MultiSceneListData>();
    for (int i = 0; i < levels; ++i) {
        MultiSceneListData::SceneData level;
        level.clientId = "level" + std::to_string(i);
        for (int j = 0; j < stagesPerLevel; ++j) {
            level.scenes.push_back({StageName(i, j)});
        }
        list->levels.push_back(level);
    }
    return list;
}

// Inside the list the index stays as it is. Past it the result is first + (index - count) %
// buffer, where first = count - buffer. With 10 levels and a buffer of 3, first is 7, so index 11
// gives 7 + 1 % 3 = 8 and index 13 gives 7 + 3 % 3 = 7.
TEST(LoopedLevelTest, PastTheListTheLastLevelsOfTheBufferRepeat) {
    struct Case {
        int index, count, buffer, expected;
    };
    // The last rows hold the edges. A buffer of 0 or one larger than the list repeats the whole
    // list, so index 12 of 10 gives 2. A negative index gives level 0, and an empty list gives -1,
    // which is not a usable index.
    const Case cases[] = {
        {0, 10, 3, 0},  {9, 10, 3, 9},  {10, 10, 3, 7},  {11, 10, 3, 8}, {12, 10, 3, 9}, {13, 10, 3, 7},
        {14, 10, 3, 8}, {12, 10, 0, 2}, {12, 10, 25, 2}, {3, 1, 1, 0},   {-4, 10, 3, 0}, {5, 0, 3, -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LoopedLevel(c.index, c.count, c.buffer), c.expected)
            << c.index << " of " << c.count << " with buffer " << c.buffer;
    }
}

// Both numbers are counted from zero and written without padding. The manager's loaded key has
// this same form, as "l0s0" in the unloading test shows.
TEST(LevelOrderManagerTest, ScenarioKeysNameLevelAndStage) {
    EXPECT_EQ(LevelOrderManager::GetSenarioKey(0, 0), "l0s0");
    EXPECT_EQ(LevelOrderManager::GetSenarioKey(12, 3), "l12s3");
}

class LevelDataTest : public ::testing::Test {
protected:
    // Each call makes a new game object with its own level data, so one test can hold several side
    // by side. The lists are only borrowed, and the order can be changed later on the returned
    // component.
    LevelDataLocal* Data(MultiSceneListData* multi, int buffer,
                         LevelOrderType order = LevelOrderType::LEVELS_WITH_STAGES,
                         SimpleSceneListData* simple = nullptr) {
        auto* data = engine::GameObject::Create("levels")->AddComponent<LevelDataLocal>();
        // SetLists takes the simple list first, the reverse of this helper's own parameter order.
        data->SetLists(simple, multi, buffer);
        data->SetOrder(order);
        return data;
    }
    engine::World m_world;
};

// Ten levels with a buffer of 3 repeat levels 7 to 9: index 10 gives 7, index 14 gives 7 + 4 % 3 =
// 8, and index 9 is still in the list. The level count stays at the 10 authored ones however far
// the player gets.
TEST_F(LevelDataTest, StagesLoopOverTheLastLevelsOfTheList) {
    auto list = MultiList(10, 3);
    LevelDataLocal* data = Data(list.get(), 3);
    EXPECT_EQ(data->GetScenesInternal(10, 0), Strings{"L7S0"});
    EXPECT_EQ(data->GetScenesInternal(14, 2), Strings{"L8S2"});
    EXPECT_EQ(data->GetScenesInternal(9, 1), Strings{"L9S1"});
    EXPECT_EQ(data->GetLevelSizeInternal(13), 3);
    EXPECT_EQ(data->GetLevelCount(), 10);
}

// The buffer of 25 is cut down to the 4 levels there are, so index 4 starts again at level 0 and
// index 7 reaches level 3.
TEST_F(LevelDataTest, ABufferLargerThanTheListRepeatsTheWholeList) {
    auto list = MultiList(4, 2);
    LevelDataLocal* data = Data(list.get(), 25);
    EXPECT_EQ(data->LoopedLevelBuffer(), 4);
    EXPECT_EQ(data->GetScenesInternal(4, 0), Strings{"L0S0"});
    EXPECT_EQ(data->GetScenesInternal(7, 1), Strings{"L3S1"});
}

// The stage is clamped and does not wrap: with stages 0 to 2, a saved 7 plays stage 2 and -1 plays
// stage 0. This covers a save whose stage number no longer fits the level.
TEST_F(LevelDataTest, ASavedStagePastTheLevelsEndPlaysItsLastStage) {
    auto list = MultiList(2, 3);
    LevelDataLocal* data = Data(list.get(), 0);
    EXPECT_EQ(data->GetScenesInternal(1, 7), Strings{"L1S2"});
    EXPECT_EQ(data->GetScenesInternal(1, -1), Strings{"L1S0"});
}

// The order type decides how one level and stage number becomes a list of scenes. With stages,
// only the asked stage is played, so the in-between scene has no place to go.
TEST_F(LevelDataTest, OrdersPutStartInBetweenAndFinalScenesAroundTheLevels) {
    auto list = MultiList(2, 3);
    list->startScene = {"Start"};
    list->inbetweenScene = {"Gap"};
    list->finalScene = {"End"};
    LevelDataLocal* data = Data(list.get(), 0);
    EXPECT_EQ(data->GetScenesInternal(0, 1), (Strings{"Start", "L0S1", "End"}));
    data->SetOrder(LevelOrderType::LEVELS_WITH_CHUNKS);
    // With chunks the whole level is returned at once, whatever the stage. Three stages need two
    // gaps, which with the start and final scenes makes seven entries.
    EXPECT_EQ(data->GetScenesInternal(1, 0), (Strings{"Start", "L1S0", "Gap", "L1S1", "Gap", "L1S2", "End"}));
    // The unique id still names the single stage asked for, without the scenes around it.
    EXPECT_EQ(data->GetUniqueIdInternal(1, 2), "L1S2");
    data->SetOrder(LevelOrderType::OVERRIDE);
    EXPECT_TRUE(data->GetScenesInternal(0, 0).empty());

    SimpleSceneListData simple;
    simple.finalScene = {"Outro"};
    simple.levels.resize(2);
    simple.levels[0].scene = {"Only0"};
    simple.levels[1].scene = {"Only1"};
    LevelDataLocal* single = Data(list.get(), 0, LevelOrderType::LEVELS, &simple);
    // The simple list has one scene per level and ignores the stage. Index 3 of two levels with no
    // buffer gives 3 - 2 = 1, hence "Only1". No start scene is set, so the list begins with the
    // level itself.
    EXPECT_EQ(single->GetScenesInternal(3, 5), (Strings{"Only1", "Outro"}));
    EXPECT_EQ(single->GetLevelSizeInternal(3), 1);
    EXPECT_EQ(single->GetUniqueIdInternal(2, 0), "Only0");
}

// The start scene is set on purpose: with no level to play it must not be returned on its own. A
// missing list behaves like an empty one.
TEST_F(LevelDataTest, NoLevelsGiveNoScenesAndNoStages) {
    MultiSceneListData empty;
    empty.startScene = {"Start"};
    LevelDataLocal* data = Data(&empty, 3);
    EXPECT_TRUE(data->GetScenesInternal(0, 0).empty());
    EXPECT_TRUE(data->GetScenesInternal(12, 2).empty());
    EXPECT_EQ(data->GetLevelSizeInternal(5), 0);
    EXPECT_EQ(data->GetLevelCustomDataAsset(5), nullptr);
    LevelDataLocal* none = Data(nullptr, 3);
    EXPECT_TRUE(none->GetScenesInternal(0, 0).empty());
}

// Three levels with a buffer of 2 loop over levels 1 and 2, so index 3 finds the data of level 1
// and index 4 that of level 2.
TEST_F(LevelDataTest, CustomDataFollowsTheLoopedLevel) {
    auto list = MultiList(3, 1);
    ClientLevelData a, b, c;
    list->levels[0].m_customData = &a;
    list->levels[1].m_customData = &b;
    list->levels[2].m_customData = &c;
    LevelDataLocal* data = Data(list.get(), 2);
    EXPECT_EQ(data->GetLevelCustomData<ClientLevelData>(0), &a);
    EXPECT_EQ(data->GetLevelCustomData<ClientLevelData>(3), &b);
    EXPECT_EQ(data->GetLevelCustomData<ClientLevelData>(4), &c);
    // The typed getter answers null when the asset is of another type, so callers have to check
    // the result.
    EXPECT_EQ(data->GetLevelCustomData<MultiSceneListData>(4), nullptr) << "custom data of another type";
}

// The progress counters and the save store of a fresh data folder, with the level structure in a scene.
class LevelManagerTest : public ::testing::Test {
protected:
    void SetUp() override { Corvane::Init(m_dir.Path()); }
    // The world goes first, so that no scene object outlives the save store. The temporary folder
    // is a member and is removed only after this has run.
    void TearDown() override {
        m_world.reset();
        Corvane::ResetForTests();
    }
    // The level data is added and given its lists before the order manager joins it on the same
    // object, so the manager never stands beside half-filled data.
    void Levels(MultiSceneListData* list, int buffer) {
        engine::GameObject* go = engine::GameObject::Create("LevelOrderManager");
        go->AddComponent<LevelDataLocal>()->SetLists(nullptr, list, buffer);
        go->AddComponent<LevelOrderManager>();
    }
    // Writes the saved progress directly, without fitting it to the list. That lets tests ask for
    // level 6 of 5 or stage 5 of 4.
    void At(int level, int stage) {
        Trellis::Progress()->OverrideLevel(level);
        Trellis::Progress()->OverrideStage(stage);
    }
    testsupport::TempDir m_dir;
    std::unique_ptr<engine::World> m_world = std::make_unique<engine::World>();
};

// With four stages the last index is 3. Stages 4 and 5 lie past the end and count as last too, so
// a progress counter that has run over still finishes the level.
TEST_F(LevelManagerTest, OnlyTheFinalStageOfALevelIsItsLast) {
    auto list = MultiList(2, 4);
    Levels(list.get(), 0);
    LevelManager* levels = LevelManager::Instance();
    for (int stage = 0; stage < 6; ++stage) {
        At(1, stage);
        EXPECT_EQ(levels->IsLastStage(), stage >= 3) << "stage " << stage;
    }
    EXPECT_EQ(levels->CurrentLevelSize(), 4);
    EXPECT_EQ(levels->NumLevels(), 2);
}

// Five levels with a buffer of 2 loop over levels 3 and 4: index 6 gives 3 + (6 - 5) % 2 = 4. Once
// a start scene is set, the name returned is that of the first scene in the stage's list and not
// the stage's own.
TEST_F(LevelManagerTest, SceneNameAndWrappedIndexOfTheCurrentStage) {
    auto list = MultiList(5, 2);
    Levels(list.get(), 2);
    LevelManager* levels = LevelManager::Instance();
    At(6, 1);
    EXPECT_EQ(levels->GetCurrentLevelSceneName(), "L4S1");
    EXPECT_EQ(levels->GetWrappedLevelIndex(), 4);
    list->startScene = {"Start"};
    EXPECT_EQ(levels->GetCurrentLevelSceneName(), "Start");
}

TEST_F(LevelManagerTest, AStageIsUnloadedOnceAndNothingLoadedMeansNoCallback) {
    auto list = MultiList(1, 1);
    Levels(list.get(), 0);
    LevelManager* levels = LevelManager::Instance();
    int unloaded = 0;
    // The return value says whether the callback will come. On false it is dropped, so a caller
    // waiting for it has to go on by itself.
    EXPECT_FALSE(levels->UnloadLastStage([&] { ++unloaded; }));
    levels->LoadCurrentStage({});
    EXPECT_EQ(levels->GetLoadedScenarioKey(), "l0s0");
    EXPECT_TRUE(levels->UnloadLastStage([&] { ++unloaded; }));
    EXPECT_FALSE(levels->UnloadLastStage([&] { ++unloaded; }));
    // The callback arrives in a later frame and not inside the call. Stepping several frames also
    // gives a wrongly kept second callback the time to show up in the count.
    for (int i = 0; i < 3; ++i) {
        m_world->Frame(1.0 / 60);
    }
    EXPECT_EQ(unloaded, 1);
}

TEST_F(LevelManagerTest, TheStartUpAidJumpsToTheStageHoldingItsScene) {
    auto list = MultiList(3, 3);
    Levels(list.get(), 0);
    // An empty or unknown scene name is refused and leaves the progress alone, which the check on
    // level 0 below confirms.
    EXPECT_FALSE(LevelStageOverrider::ApplyDebugScene(""));
    EXPECT_FALSE(LevelStageOverrider::ApplyDebugScene("Nowhere"));
    EXPECT_EQ(Trellis::Progress()->CurrentLevel(), 0);
    EXPECT_TRUE(LevelStageOverrider::ApplyDebugScene("L2S1"));
    EXPECT_EQ(Trellis::Progress()->CurrentLevel(), 2);
    EXPECT_EQ(Trellis::Progress()->CurrentStage(), 1);
}

// The position in the name list is kept in the save store under the scene's name. Reading a name
// does not move it; FinishedLevel does, and after the last name it returns to the first.
TEST_F(LevelManagerTest, LevelNamesCycleWithEachFinishedVisit) {
    ClientLevelData data;
    EXPECT_EQ(data.GetLevelName("L0S0"), "") << "no names";

    const nlohmann::json authored = {{"m_levelNames", {"Dune", "Mesa", "Oasis"}}};
    engine::FieldSet fields(authored, nullptr, "test");
    data.Fields(fields);
    Strings shown;
    // The name is read before the visit is finished. Three names over four visits give positions
    // 0, 1, 2 and 0 again.
    for (int visit = 0; visit < 4; ++visit) {
        shown.push_back(data.GetLevelName("L0S0"));
        data.FinishedLevel("L0S0");
    }
    EXPECT_EQ(shown, (Strings{"Dune", "Mesa", "Oasis", "Dune"}));
    EXPECT_EQ(data.GetLevelName("L0S1"), "Dune") << "each scene counts its own visits";
    Corvane::SetInt(SaveKeys::LEVEL_NAME_INDEX, -3, "L0S1");
    EXPECT_EQ(data.GetLevelName("L0S1"), "Dune");
    // The fallback of 9 proves that the 0 was really written to the store: a missing entry would
    // answer 9, and an untouched one -3.
    EXPECT_EQ(Corvane::GetInt(SaveKeys::LEVEL_NAME_INDEX, 9, "L0S1"), 0) << "a bad index is repaired";
}

TEST_F(LevelManagerTest, ALoopedLevelIsShownWithItsPassWhileItsNumberKeepsCounting) {
    // Eight authored levels, the last five looping: index 8 plays the fourth again, 13 the fourth a third
    // time.
    struct Case {
        int level;
        int pass;
    };
    // Past the list the pass is (index - count) / buffer + 2, with whole-number division. For
    // index 12 that is 4 / 5 + 2 = 2 and for index 18 it is 10 / 5 + 2 = 4. Inside the list it is
    // 1.
    for (const Case c : {Case{0, 1}, Case{7, 1}, Case{8, 2}, Case{12, 2}, Case{13, 3}, Case{18, 4}}) {
        EXPECT_EQ(LevelOrderManager::LevelPass(c.level, 8, 5), c.pass) << "level index " << c.level;
    }
    EXPECT_EQ(LevelOrderManager::LevelPass(3, 3, 0), 2) << "no buffer: the whole list repeats";
    EXPECT_EQ(LevelOrderManager::LevelPass(8, 3, 9), 3) << "a buffer past the list: the whole list";
    EXPECT_EQ(LevelOrderManager::LevelPass(4, 0, 2), 1) << "no levels";

    auto list = MultiList(3, 1);
    ClientLevelData names[3];
    const char* const authored[3] = {"Dune", "Mesa", "Oasis"};
    for (int i = 0; i < 3; ++i) {
        const nlohmann::json j = {{"m_levelNames", {authored[i]}}};
        engine::FieldSet fields(j, nullptr, "test");
        names[i].Fields(fields);
        // One name per level, so the text shown tells which authored level was picked.
        list->levels[static_cast<size_t>(i)].m_customData = &names[i];
    }
    Levels(list.get(), 2);
    const std::string separator = LevelDisplayName::PASS_SEPARATOR;
    // Three levels with a buffer of 2 loop over "Mesa" and "Oasis". Index 5 gives level 1 + (5 -
    // 3) % 2 = 1 in pass (5 - 3) / 2 + 2 = 3. The first pass carries no number.
    for (const auto& [level, shown] :
         std::vector<std::pair<int, std::string>>{{0, "Dune"},
                                                  {2, "Oasis"},
                                                  {3, "Mesa" + separator + "2"},
                                                  {4, "Oasis" + separator + "2"},
                                                  {5, "Mesa" + separator + "3"}}) {
        At(level, 0);
        EXPECT_EQ(LevelDisplayName::ForCurrentLevel(), shown) << "level index " << level;
        // The number shown is the index plus one and is never wrapped, so the third pass of "Mesa"
        // is shown as level 6.
        EXPECT_EQ(TQUserInterface::LevelInfoText::Current(0, 0).level, level + 1);
    }
    EXPECT_EQ(LevelDisplayName::Compose("", 4), "") << "no name stays no name";
}

// Scenes written to a content folder of the test's own, so the roots' points are known.
class SceneHandlerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Opening a file for writing does not create its folder, so this has to come before the
        // first Scene call.
        std::filesystem::create_directories(m_dir.Path() + "/scenes");
        using nlohmann::json;
        const json handler = {
            {"type", "SceneHandler"}, {"m_sceneStartOffset", {1, 0, 0}}, {"m_useOrientation", true}};
        Scene("Handler", json::array({json{{"name", "Handler"}, {"components", json::array({handler})}}}));
        Scene("A", json::array({Root("A", {0, 0, -5}, {0, 0, 5}, 0)}));
        Scene("B", json::array({Root("B", {0, 0, 0}, {0, 0, 4}, 90)}));
        Scene("Bare", json::array({json{{"name", "Rock"}}}));
        // The root must point at the test's folder before the handler scene is loaded, and the
        // handler instance can be fetched only after that load.
        engine::Resources::SetRoot(m_dir.Path());
        m_world.GetScenes().LoadSceneNow("Handler");
        m_handler = SceneHandler::Instance();
    }
    // The content root is shared by the whole process, while this fixture's folder disappears with
    // it. Later tests need the real assets back.
    void TearDown() override { engine::Resources::SetRoot(WC_ASSETS_DIR); }

    void Scene(const std::string& name, const nlohmann::json& objects) {
        // The stream is a temporary and closes at the end of this statement, so the file is
        // complete on disk before a scene is loaded from it.
        std::ofstream(m_dir.Path() + "/scenes/" + name + ".json")
            << nlohmann::json{{"objects", objects}}.dump();
    }
    // The two points are relative to the root object, so they move and turn with it when the
    // handler places it.
    static nlohmann::json Root(const std::string& name, engine::Vec3 start, engine::Vec3 end, float yaw) {
        const nlohmann::json root = {{"type", "SceneRoot"},
                                     {"m_startPosition", {start.x, start.y, start.z}},
                                     {"m_endPosition", {end.x, end.y, end.z}}};
        return {{"name", name}, {"rotation", {0, yaw, 0}}, {"components", nlohmann::json::array({root})}};
    }
    engine::Vec3 RootPosition(const std::string& scenario) {
        auto roots = m_handler->GetAllRootsForScenario(scenario);
        // A position that no scene here uses stands for a missing root. The test then fails on the
        // comparison instead of reading from an empty list.
        return roots.empty() ? engine::Vec3(-99, -99, -99) : roots[0]->GetTransform()->GetPosition();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            m_world.Frame(1.0 / 60);
        }
    }
    // Compares with a tolerance because turning a point by 90 degrees leaves small rounding errors
    // in its coordinates.
    static void ExpectNear(engine::Vec3 a, engine::Vec3 b) {
        EXPECT_NEAR(a.x, b.x, 1e-4f);
        EXPECT_NEAR(a.y, b.y, 1e-4f);
        EXPECT_NEAR(a.z, b.z, 1e-4f);
    }

    testsupport::TempDir m_dir;
    engine::World m_world;
    SceneHandler* m_handler = nullptr;
};

TEST_F(SceneHandlerTest, EachScenarioStartsWhereThePreviousOneEnded) {
    bool objectsThere = false;
    m_handler->LoadScenario(
        "a", Strings{"A"}, [&] { objectsThere = m_world.Find("A") != nullptr; }, false, false);
    Frames(2);
    EXPECT_TRUE(objectsThere) << "the loaded callback runs once the scene's objects exist";
    // Start point (0,0,-5) on the offset (1,0,0); the next scene starts at the end point.
    ExpectNear(RootPosition("a"), {1, 0, 5});
    // The root stands at (1,0,5) and its end point is (0,0,5), which puts the joint to the next
    // scene at (1,0,10).
    ExpectNear(m_handler->PositionForNextRoot(), {1, 0, 10});

    m_handler->LoadScenario("b", "B", {}, false, false);
    Frames(2);
    // The joint (1,0,10) plus the handler's offset (1,0,0), as the start point of B is its own
    // origin.
    ExpectNear(RootPosition("b"), {2, 0, 10});
    // The load left no direction to face, so B keeps its authored turn; its end point turns with it.
    ExpectNear(m_handler->GetAllRootsForScenario("b")[0]->GetTransform()->Forward(), {1, 0, 0});
    // B's end point (0,0,4), turned by 90 degrees, becomes (4,0,0). Added to (2,0,10) this gives
    // (6,0,10).
    ExpectNear(m_handler->PositionForNextRoot(), {6, 0, 10});
    // The scenario's start is remembered without the offset: it is the joint handed over by the
    // first scene, not the place of B's root.
    ExpectNear(m_handler->LastScenarioStartlPosition(), {1, 0, 10});
}

// Both scenarios are started in one frame, so their scenes load together.
TEST_F(SceneHandlerTest, UnloadingCallsBackAFrameLaterAndKeepsSceneWithoutRoot) {
    m_handler->LoadScenario("a", Strings{"A"}, {}, false, false);
    m_handler->LoadScenario("bare", Strings{"Bare"}, {}, false, false);
    Frames(2);
    int called = 0;
    m_handler->UnloadScenario("a", [&] { ++called; });
    m_handler->UnloadScenario("bare", [&] { ++called; });
    // Neither callback may run inside the unload call itself, so a caller can still finish its own
    // work after asking.
    EXPECT_EQ(called, 0);
    Frames(1);
    EXPECT_EQ(called, 2);
    Frames(1);
    EXPECT_FALSE(m_world.GetScenes().IsLoaded("A"));
    EXPECT_TRUE(m_world.GetScenes().IsLoaded("Bare")) << "no root registered, so it stays";
    EXPECT_TRUE(m_handler->GetScenesForScenario("bare").empty()) << "its bookkeeping goes all the same";
    EXPECT_TRUE(m_handler->GetAllRootsForScenario("a").empty());
}

} // namespace
