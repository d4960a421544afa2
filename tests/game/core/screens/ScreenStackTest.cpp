/*
 * Runs the screen stack and two of its screens against a real engine world, advanced by hand in
 * steps of a sixtieth of a second. ScreenTest sets up a canvas, a temporary save directory and a
 * counter for IntroEvent; its tests push, replace and pop screens by template path and check stack
 * order, visibility and the start screen's fade. GameScreenTest adds level data, the level
 * managers and an animation system, so the level banner and the movement hint can be timed. The
 * timed tests send gameplay events or input between runs of frames, so the order and the sum of
 * the Seconds calls are part of what they check.
 */
#include "engine/anim/AnimationSystem.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/platform/PlatformTestSupport.h"
#include "game/core/events/GameplayEvents.h"
#include "game/core/levels/ClientLevelData.h"
#include "game/core/levels/LevelDataLocal.h"
#include "game/core/levels/LevelManager.h"
#include "game/core/levels/LevelOrderManager.h"
#include "game/core/scenes/MultiSceneListData.h"
#include "game/core/screens/GameOverScreen.h"
#include "game/core/screens/GameScreen.h"
#include "game/core/screens/GameScreenManager.h"
#include "game/core/screens/ScreenManager.h"
#include "game/core/screens/StageCompleteScreen.h"
#include "game/core/screens/StartScreen.h"
#include "game/persistence/Corvane.h"
#include "game/persistence/store/SaveKeys.h"
#include "game/util/tweens/TweenTargets.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using TQUserInterface::Screen;
using TQUserInterface::ScreenManager;
using ID = GameScreenManager::ScreenID;

namespace {

// An interface group whose alpha the fades write.
class AlphaProbe : public engine::Component, public TQCore::IAlphaTarget {
    WC_TYPE_NAME(AlphaProbe)
public:
    float alpha = 1.0f;
    float GetAlpha() const override { return alpha; }
    void SetAlpha(float a) override { alpha = a; }
    // GetAlpha's sibling is const but must hand out a mutable Object pointer, hence the
    // const_cast.
    engine::Object* GetOwner() const override { return const_cast<AlphaProbe*>(this); }
};

// The member initialisers build the world before SetUp runs, so one already exists when the canvas
// is created.
class ScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The root has to be set before a test pushes a screen, since screens are looked up by
        // template path.
        engine::Resources::SetRoot(WC_ASSETS_DIR);
        engine::Input::Reset();
        Corvane::Init(m_dir.Path());
        m_canvas = engine::GameObject::Create("Canvas");
        Screens().SetRootCanvas(m_canvas);
        GameplayEvents::SubscribeIntroEvent(
            GameplayEvents::BasicDelegate::Bind(this, [this] { ++m_intros; }));
    }
    void TearDown() override {
        // This lambda is not the one bound in SetUp, so the removal relies on the delegate being
        // matched by its owner, this. Without it the event would keep a callback that writes to a
        // destroyed fixture.
        GameplayEvents::UnsubscribeIntroEvent(GameplayEvents::BasicDelegate::Bind(this, [] {}));
        engine::Input::Reset();
        // The world is torn down before Corvane is reset, so objects that reach for saved values
        // while dying still find them.
        m_world.reset();
        Corvane::ResetForTests();
    }
    static ScreenManager& Screens() { return *ScreenManager::Instance(); }
    static std::string Dir(ID id) { return GameScreenManager::GetScreenDir(id); }
    // Runs whole frames of simulated time, without real waiting. Adding 0.5 rounds to the nearest
    // frame, so a product that lands just under a whole number loses no frame: 0.25 s gives 15.5,
    // cut to 15 frames.
    void Seconds(double s) {
        for (int i = 0; i < static_cast<int>(s * 60 + 0.5); ++i) {
            m_world->Frame(1.0 / 60);
        }
    }

    testsupport::TempDir m_dir;
    // Held by pointer so that TearDown can end the world at a chosen moment instead of leaving it
    // to the destructor.
    std::unique_ptr<engine::World> m_world = std::make_unique<engine::World>();
    engine::GameObject* m_canvas = nullptr;
    int m_intros = 0;
};

// The first flag puts the new screen behind the previous top, the second hides that previous top.
// The third push sets both, which shows that drawing order and stack order are separate: the new
// screen has the lower sibling index and is still the current one.
TEST_F(ScreenTest, PushKeepsOrHidesThePreviousScreenAndCanGoBehindIt) {
    Screen* first = Screens().PushScreen(Dir(ID::GAME_OVER), false, true);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetTransform()->GetParent(), m_canvas->GetTransform());
    Screen* second = Screens().PushScreen(Dir(ID::STAGE_COMPLETE), false, false);
    EXPECT_TRUE(first->GetGameObject()->IsActiveSelf()) << "not disabled when asked not to";
    Screen* behind = Screens().PushScreen(Dir(ID::GAME_OVER), true, true);
    EXPECT_FALSE(second->GetGameObject()->IsActiveSelf());
    EXPECT_LT(behind->GetTransform()->GetSiblingIndex(), second->GetTransform()->GetSiblingIndex())
        << "drawn behind the previous top";
    EXPECT_EQ(Screens().GetCurrentScreen(), behind);
    EXPECT_EQ(Screens().GetScreenStackCount(), 3);
}

TEST_F(ScreenTest, ReplaceTakesTheOldScreenAwayAtOnceAndFreesItAtTheEndOfTheFrame) {
    // A handle rather than a raw pointer, because the test asks about the screen after it has been
    // freed; the handle then reads as false.
    engine::Handle<Screen> old(Screens().PushScreen(Dir(ID::GAME_OVER), false, true));
    Screen* next = Screens().ReplaceScreen(Dir(ID::STAGE_COMPLETE), false);
    ASSERT_NE(next, nullptr);
    EXPECT_FALSE(old->GetGameObject()->IsActiveInHierarchy());
    EXPECT_EQ(Screens().GetScreenStackCount(), 1);
    EXPECT_TRUE(next->GetGameObject()->IsActiveInHierarchy());
    // The replaced screen is already inactive but still alive here; finishing one frame carries
    // out the destruction.
    m_world->Frame(1.0 / 60);
    EXPECT_FALSE(old);
}

TEST_F(ScreenTest, TheBottomScreenIsNeverPoppedAndEmptyOrMissingChangeNothing) {
    // With nothing to replace, the call returns null and does not fall back to a push, as the
    // count of 0 below confirms.
    EXPECT_EQ(Screens().ReplaceScreen(Dir(ID::GAME_OVER), false), nullptr) << "empty stack";
    EXPECT_EQ(Screens().PopScreen(), nullptr);
    EXPECT_EQ(Screens().GetScreenStackCount(), 0);

    Screen* bottom = Screens().PushScreen(Dir(ID::GAME_OVER), false, true);
    bottom->OnBackPressed();
    EXPECT_EQ(Screens().GetCurrentScreen(), bottom);
    EXPECT_EQ(Screens().ReplaceScreen("Prefabs/Screens/Missing", false), nullptr);
    // This push asks for the previous screen to be hidden, yet the bottom one must stay active: a
    // template that fails to load may not leave the player with nothing on view.
    EXPECT_EQ(Screens().PushScreen(Dir(ID::LEVEL_SELECT), false, true), nullptr) << "no template";
    EXPECT_EQ(Screens().GetCurrentScreen(), bottom);
    EXPECT_TRUE(bottom->GetGameObject()->IsActiveSelf());

    Screens().PushScreen(Dir(ID::STAGE_COMPLETE), false, true);
    // PopScreen returns the screen that is now on top, not the one removed.
    EXPECT_EQ(Screens().PopScreen(), bottom);
    EXPECT_TRUE(bottom->GetGameObject()->IsActiveSelf()) << "the screen below comes back";

    Screens().PushScreen(Dir(ID::STAGE_COMPLETE), false, true);
    Screens().PushScreen(Dir(ID::STAGE_COMPLETE), false, true);
    // Levels count from 0 at the bottom. The stack holds three screens; replacing at level 1 drops
    // both upper ones and leaves the bottom screen plus the new one.
    Screen* atOne = Screens().ReplaceScreenAtStackLevel(Dir(ID::GAME_OVER), 1);
    EXPECT_EQ(Screens().GetScreenStack(), (std::vector<Screen*>{bottom, atOne}));
    Screen* all = Screens().ReplaceAllScreens(Dir(ID::STAGE_COMPLETE));
    EXPECT_EQ(Screens().GetScreenStack(), std::vector<Screen*>{all});
}

// The start screen's fade waits for the stage, so IntroEvent cannot go out before the player exists. The
// title and level fade out over the whole fade; the cover over the stage lifts quickly at its start.
TEST_F(ScreenTest, TheStartScreenFadesOnlyAfterTheStageIsGenerated) {
    Screen* start = GameScreenManager::PushScreen(ID::START_SCREEN, false);
    ASSERT_NE(dynamic_cast<StartScreen*>(start), nullptr);
    engine::GameObject* heading = start->GetTransform()->Find("Heading")->GetGameObject();
    engine::GameObject* cover = start->GetTransform()->Find("Cover")->GetGameObject();
    // The template's own groups, through their alpha targets.
    auto* title = heading->GetComponent<TQCore::IAlphaTarget>();
    auto* curtain = cover->GetComponent<TQCore::IAlphaTarget>();
    ASSERT_TRUE(title && curtain);
    // Longer than the whole fade, which ends within 2.3 s of the event below, so a fade that
    // started too early would show up here.
    Seconds(3);
    EXPECT_EQ(m_intros, 0);
    EXPECT_FLOAT_EQ(title->GetAlpha(), 1.0f);
    EXPECT_FLOAT_EQ(curtain->GetAlpha(), 1.0f);

    GameplayEvents::SendLevelGeneratedEvent();
    Seconds(0.25);
    EXPECT_GT(curtain->GetAlpha(), 0.0f);
    EXPECT_LT(curtain->GetAlpha(), 1.0f);
    Seconds(0.25);
    EXPECT_FALSE(cover->IsActiveSelf()) << "the cover is gone while the title still shows";
    EXPECT_GT(title->GetAlpha(), 0.5f);
    EXPECT_EQ(m_intros, 0);
    // Now 1.7 s after the event: the title is more than half gone, but the intro must still wait.
    Seconds(1.2);
    EXPECT_EQ(m_intros, 0);
    EXPECT_GT(title->GetAlpha(), 0.0f);
    EXPECT_LT(title->GetAlpha(), 0.5f);
    // Brings the total to 2.3 s, past the end of the title's fade.
    Seconds(0.6);
    EXPECT_EQ(m_intros, 1) << "play starts when the title's fade ends";
    EXPECT_FALSE(heading->IsActiveSelf()) << "a finished fade out hides the widget";
    GameplayEvents::SendLevelGeneratedEvent();
    Seconds(3);
    EXPECT_EQ(m_intros, 1) << "once per start screen";
}

TEST_F(ScreenTest, TheIntroStillComesWhenTheFadeWidgetIsMissingOrGoesAway) {
    Screen* start = GameScreenManager::PushScreen(ID::START_SCREEN, false);
    engine::GameObject* heading = start->GetTransform()->Find("Heading")->GetGameObject();
    heading->AddComponent<AlphaProbe>();
    GameplayEvents::SendLevelGeneratedEvent();
    Seconds(0.2);
    // The heading dies 0.2 s into its fade. The remaining 2.3 s pass the normal end, so the intro
    // must arrive once although its widget is gone.
    engine::Destroy(heading);
    Seconds(2.3);
    EXPECT_EQ(m_intros, 1);
}

// Level 0 is the desert with three names; stage scenes are L<level>S<stage>.
class GameScreenTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        TQGameplay::MultiSceneListData::SceneData level;
        level.scenes = {{"L0S0"}};
        // The level data points at the fixture's own m_names, so a name advanced by the game can
        // be read back from there.
        level.m_customData = &m_names;
        m_list.levels = {level};
        const nlohmann::json names = {{"m_levelNames", {"Dune", "Mesa", "Oasis"}}};
        engine::FieldSet f(names, nullptr, "test");
        m_names.Fields(f);
        engine::GameObject* go = engine::GameObject::Create("LevelOrderManager");
        // The lists are handed over before the two managers are added, so the level data is in
        // place when they start.
        go->AddComponent<TQGameplay::LevelDataLocal>()->SetLists(nullptr, &m_list, 0);
        go->AddComponent<TQGameplay::LevelOrderManager>();
        go->AddComponent<LevelManager>();
        // The world gets a pointer to a fixture member. TearDown ends the world before the members
        // are destroyed, so the pointer stays valid for as long as the world can use it.
        m_world->AddSystem(&m_animation);
    }
    GameScreen* Show() {
        return dynamic_cast<GameScreen*>(GameScreenManager::PushScreen(ID::GAME_SCREEN, false));
    }
    // Reads the saved flag for level 0; an unset flag counts as not shown.
    static bool BannerShown() {
        return Corvane::GetBool(SaveKeys::BOOL_VALUE, false, GameScreen::IntroLevelKey(0));
    }

    TQGameplay::MultiSceneListData m_list;
    ClientLevelData m_names;
    engine::AnimationSystem m_animation;
};

TEST_F(GameScreenTest, TheLevelBannerShowsOncePerLevelAndEndsWithItsDisappear) {
    // The template's banner plays its animator's "Appear" and, 2 s later, its 0.25 s "Disappear".
    GameScreen* screen = Show();
    ASSERT_NE(screen, nullptr);
    Seconds(0.1);
    EXPECT_EQ(screen->GetLevelName(), "Dune");
    // At 2.1 s Disappear has begun but, ending at about 2.25 s, has not finished. The next 0.5 s
    // takes it past that point.
    Seconds(2.0);
    EXPECT_FALSE(BannerShown()) << "set only when Disappear has played";
    Seconds(0.5);
    EXPECT_TRUE(BannerShown());

    GameScreen* again = dynamic_cast<GameScreen*>(GameScreenManager::ReplaceScreen(ID::GAME_SCREEN, false));
    Seconds(0.1);
    EXPECT_EQ(again->GetLevelName(), "") << "the banner is not shown twice in a level";
}

// Hiding takes both elapsed time and input. A press from 0.5 s to 1.0 s comes too early and is not
// remembered: after release the hint is still there at 2.5 s, and a fresh press then removes it
// within 0.1 s.
TEST_F(GameScreenTest, TheHintGoesOnlyAfterItsHoldAndAFilledVehicleAdvancesTheName) {
    GameScreen* screen = Show();
    Seconds(0.5);
    engine::Input::PointerDown(0, {10, 10});
    Seconds(0.5);
    EXPECT_TRUE(screen->IsFTUEShowing()) << "too early to hide";
    engine::Input::PointerUp(0, {10, 10});
    // Moves the input on to a new frame, so the release is over before the next press.
    engine::Input::BeginFrame();
    Seconds(1.5);
    EXPECT_TRUE(screen->IsFTUEShowing());
    engine::Input::PointerDown(0, {10, 10});
    Seconds(0.1);
    EXPECT_FALSE(screen->IsFTUEShowing());

    GameplayEvents::SendVehicleFullEvent();
    // The full vehicle moves the name on by one entry, from "Dune" to "Mesa".
    EXPECT_EQ(m_names.GetLevelName("L0S0"), "Mesa");
}

// Walking by keys (or stick, or the pilot's steering) counts as moving as much as a drag does.
TEST_F(GameScreenTest, TheHintGoesOnceThePlayerHasMovedByAnyInput) {
    GameScreen* screen = Show();
    Seconds(0.5);
    // Steering lasts from 0.5 s to 0.8 s. Unlike an early press without movement, it is
    // remembered: the hint is still up at 1.3 s and gone by 2.3 s with no further input.
    engine::Input::SetKeySteering({1, 0});
    Seconds(0.3);
    engine::Input::SetKeySteering({0, 0});
    Seconds(0.5);
    EXPECT_TRUE(screen->IsFTUEShowing()) << "too early to hide";
    Seconds(1.0);
    EXPECT_FALSE(screen->IsFTUEShowing()) << "gone once its hold is over, though no finger ever touched";
}

} // namespace
