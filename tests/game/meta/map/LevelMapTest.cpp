#include "game/meta/map/PopUpLevelProgressionMap.h"

#include "engine/anim/AnimationSystem.h"
#include "engine/anim/AnimatorComponent.h"
#include "engine/core/ObjectBuilder.h"
#include "engine/ui/Image.h"
#include "game/core/FlowFixture.h"
#include "game/core/screens/LevelCompleteScreen.h"
#include "game/meta/map/MapPathGraphic.h"
#include "game/meta/map/ProgressMapIsland.h"
#include "game/services/ServiceCanvas.h"
#include "game/util/haptics/HapticHook.h"

#include <filesystem>
#include <nlohmann/json.hpp>

namespace {

using TQCore::UI::PopUpBase;

class LevelMapTest : public FlowFixture {
protected:
    void SetUp() override {
        FlowFixture::SetUp();
        // Clips play, so the flow follows its animations rather than their deadlines.
        m_world->AddSystem(&m_animation);
        m_pulses.clear();
        HapticHook::SetSink([this](HapticPulse p) { m_pulses.push_back(p); });
    }
    void TearDown() override {
        HapticHook::SetSink({});
        FlowFixture::TearDown();
        engine::Resources::SetRoot(WC_ASSETS_DIR);
        engine::Resources::Clear();
    }

    PopUpLevelProgressionMap* Map() const { return m_world->FindObjectOfType<PopUpLevelProgressionMap>(); }

    // The authored pop-up with some of its fields replaced, opened as the level-complete screen would.
    PopUpLevelProgressionMap* OpenMap(const nlohmann::json& overrides, int* closed) {
        nlohmann::json node = {{"template", PopUpLevelProgressionMap::PREFAB_NAME}, {"overrides", overrides}};
        engine::ObjectBuilder builder("test");
        engine::GameObject* go = builder.Build(node, nullptr, nullptr);
        return PopUpBase::InitialisePopup<PopUpLevelProgressionMap>(go, [closed] { ++*closed; });
    }

    engine::AnimationSystem m_animation;
    std::vector<HapticPulse> m_pulses;
};

// Completing a level's last stage shows the map of the new level; it unlocks the next island, moves the
// icon there, and only then closes into the restart that loads the next level.
TEST_F(LevelMapTest, TheLastStageOfALevelShowsTheMapAndItsEndRestartsIntoTheNextLevel) {
    StartMain(0, 2);
    ASSERT_TRUE(RunUntilPlaying());
    Game().StageComplete();
    ASSERT_TRUE(RunUntil([this] { return Map() != nullptr; }, 180)) << "the map opens after the fade";
    PopUpLevelProgressionMap* map = Map();
    EXPECT_TRUE(map->IsConfigured());

    // The icon starts on the level just completed and travels to the new one: for new level 1 the islands
    // are nothing (before the first level), desert, snow and jungle, each with its theme's picture at
    // level mod 3; the snow island, the one unlocked, carries the snow level's name.
    EXPECT_FALSE(map->GetIsland(0)->GetGameObject()->IsActiveSelf());
    const engine::Color expected[] = {engine::Color::Hex(0xE8C872), engine::Color::Hex(0xD6E9F5),
                                      engine::Color::Hex(0x86C95B)};
    for (int i = 1; i < PopUpLevelProgressionMap::ISLAND_COUNT; ++i) {
        SCOPED_TRACE(i);
        ProgressMapIsland* island = map->GetIsland(i);
        ASSERT_NE(island, nullptr);
        EXPECT_EQ(island->GetIslandImage()->GetColor(), expected[i - 1]);
    }
    EXPECT_EQ(map->GetIsland(1)->GetLabel(), "LEVEL 1 CLEARED");
    EXPECT_EQ(map->GetIsland(2)->GetLabel(), "FROST HOLLOW\nUNLOCKED!");
    // Level 1 is odd: island 0's picture sits left (the island is turned half a turn), then they alternate.
    EXPECT_LT(map->GetIsland(0)->GetIslandPos().x, 0);
    EXPECT_GT(map->GetIsland(1)->GetIslandPos().x, 0);
    EXPECT_LT(map->GetIsland(2)->GetIslandPos().x, 0);

    engine::Handle<PopUpLevelProgressionMap> handle(map);
    Frames(60 * 6);
    EXPECT_TRUE(handle) << "the flow takes its time: intro, unlock, travel and the end wait";
    EXPECT_EQ(Count("RestartedGame"), 0u);
    // A light pulse as the island unlocks, a medium one as the icon arrives; then the end wait.
    EXPECT_EQ(m_pulses, (std::vector<HapticPulse>{HapticPulse::LIGHT, HapticPulse::MEDIUM}));

    ASSERT_TRUE(RunUntil([&] { return Count("RestartedGame") > 0; }, 60 * 2));
    EXPECT_FALSE(handle);
    EXPECT_EQ(PopUpBase::NumPopupsActive(), 0);
    ASSERT_TRUE(RunUntil([this] { return Loaded("Snow_Stage1"); }));
    EXPECT_FALSE(Loaded("Desert_Stage3"));
    Frames(60);
    EXPECT_EQ(Count("RestartedGame"), 1u);
}

TEST_F(LevelMapTest, TheIconTravelsToTheUnlockedIslandAlongThePath) {
    StartMain(0, 2);
    ASSERT_TRUE(RunUntilPlaying());
    int closed = 0;
    PopUpLevelProgressionMap* map = OpenMap(nlohmann::json::object(), &closed);
    ASSERT_NE(map, nullptr);
    int finished = 0;
    map->Config(2, [&finished, &closed] {
        EXPECT_EQ(closed, 0) << "the map's callback runs before the pop-up closes";
        ++finished;
    });
    map->Config(5, [&finished] { finished += 10; });
    engine::Transform* seat = map->GetIsland(2)->GetPlayerIconParent();
    auto* path = m_world->FindObjectOfType<MapPathGraphic>(true);
    ASSERT_NE(path, nullptr);
    // Level 2 is even: the first island's picture goes to the other side.
    EXPECT_GT(map->GetIsland(0)->GetIslandPos().x, 0);
    engine::Handle<PopUpLevelProgressionMap> handle(map);
    engine::GameObject* icon = m_world->Find("PlayerIcon");
    ASSERT_NE(icon, nullptr);
    ASSERT_TRUE(RunUntil([&] { return icon->GetTransform()->GetParent() == seat; }, 60 * 8));
    EXPECT_EQ(path->GetFraction(), 1.0f) << "the path is drawn in full as the icon arrives";
    ASSERT_TRUE(handle);
    EXPECT_EQ(icon->GetTransform()->GetLocalPosition(), engine::Vec3());
    ASSERT_TRUE(RunUntil([&] { return !handle; }, 60 * 4));
    EXPECT_EQ(finished, 1) << "only the first Config counts";
    EXPECT_EQ(closed, 1);
}

// Whatever is missing, the flow reaches its end: the callback runs once and the pop-up closes.
TEST_F(LevelMapTest, TheFlowEndsWhenPartsOrAnimationsAreMissing) {
    struct Case {
        const char* name;
        nlohmann::json overrides;
        bool breakIslandAnimators;
        int islands;
        bool breakMapAnimator = false;
    };
    const Case cases[] = {
        {"no island template",
         {{"PopUpLevelProgressionMap", {{"m_islandTemplate", "Prefabs/Popups/NoSuchIsland"}}}},
         false,
         0},
        {"no intro state", {{"AnimatorHelper", {{"m_animStates", nlohmann::json::array()}}}}, false, 4},
        // Switched off once running (the helper switches it on when enabled): requests are dropped.
        {"pop-up animator switched off", nlohmann::json::object(), false, 4, true},
        {"island animators switched off", nlohmann::json::object(), true, 4},
        {"no scroll view, icon or path",
         {{"PopUpLevelProgressionMap",
           {{"m_scrollRect", ""},
            {"m_playerIconObject", ""},
            {"m_splineParent", ""},
            {"m_buildRasterizedPath", ""}}}},
         false,
         4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        StartMain();
        ASSERT_TRUE(RunUntilPlaying());
        int closed = 0;
        int finished = 0;
        PopUpLevelProgressionMap* map = OpenMap(c.overrides, &closed);
        ASSERT_NE(map, nullptr);
        if (c.breakMapAnimator) {
            map->GetComponent<engine::AnimatorComponent>()->SetEnabled(false);
        }
        map->Config(1, [&finished] { ++finished; });
        int islands = 0;
        for (int i = 0; i < PopUpLevelProgressionMap::ISLAND_COUNT; ++i) {
            if (ProgressMapIsland* island = map->GetIsland(i)) {
                ++islands;
                if (c.breakIslandAnimators) {
                    island->GetGameObject()->GetComponent<engine::AnimatorComponent>()->SetEnabled(false);
                }
            }
        }
        EXPECT_EQ(islands, c.islands);
        engine::Handle<PopUpLevelProgressionMap> handle(map);
        EXPECT_TRUE(RunUntil([&] { return !handle; }, 60 * 12));
        EXPECT_EQ(finished, 1);
        EXPECT_EQ(closed, 1);
    }
}

// A pop-up template that cannot be found must not leave the game on the level-complete screen.
TEST_F(LevelMapTest, WithoutThePopUpTemplateTheLevelCompleteScreenStillRestarts) {
    testsupport::TempDir assets;
    std::filesystem::copy(WC_ASSETS_DIR, assets.Path(), std::filesystem::copy_options::recursive);
    ASSERT_TRUE(std::filesystem::remove(assets.Path() + "/resources/" +
                                        PopUpLevelProgressionMap::PREFAB_NAME + ".json"));
    engine::Resources::SetRoot(assets.Path());
    engine::Resources::Clear();
    StartMain(0, 2);
    ASSERT_TRUE(RunUntilPlaying());
    Game().StageComplete();
    ASSERT_TRUE(RunUntil([this] { return Loaded("Snow_Stage1"); }, 60 * 4));
    EXPECT_EQ(Map(), nullptr);
    EXPECT_EQ(Count("RestartedGame"), 1u);
}

TEST(MapSpriteData, PicturesRepeatByLevelAndAThemeWithoutPicturesHasNone) {
    MapSpriteData data;
    const engine::Color a = engine::Color::Hex(0x110000), b = engine::Color::Hex(0x001100),
                        c = engine::Color::Hex(0x000011);
    data.mapSprites = {a, b, c};
    EXPECT_EQ(*data.PictureForLevel(7), b);
    EXPECT_EQ(*data.PictureForLevel(-1), c);
    data.mapSprites.clear();
    EXPECT_EQ(data.PictureForLevel(7), nullptr);

    std::vector<MapSpriteData> datas(2);
    datas[1].theme = GameEnums::ThemeType::JUNGLE;
    EXPECT_EQ(MapSpriteData::FindForTheme(datas, GameEnums::ThemeType::JUNGLE), &datas[1]);
    EXPECT_EQ(MapSpriteData::FindForTheme(datas, GameEnums::ThemeType::SNOW), nullptr);
}

} // namespace
