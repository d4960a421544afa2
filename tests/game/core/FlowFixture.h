#pragma once
// The game from its main scene, headless, in a fresh data folder, stepped at 60 frames a second.
// On a stage without a player a stand-in answers IntroEvent with StartGame, as the player does once
// the service layer lets it play.
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/platform/PlatformTestSupport.h"
#include "game/characters/player/Player.h"
#include "game/core/GameManager.h"
#include "game/core/events/GameplayEvents.h"
#include "game/core/levels/LevelOrderManager.h"
#include "game/core/screens/Screen.h"
#include "game/core/screens/ScreenManager.h"
#include "game/devtools/DevCommands.h"
#include "game/persistence/Corvane.h"
#include "game/persistence/ProgressManager.h"
#include "game/services/Trellis.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class FlowFixture : public ::testing::Test {
protected:
    using Delegate = GameplayEvents::BasicDelegate;
    using Hook = void (*)(const Delegate&);
    // Pairs an event's name with its two hub functions, so one loop can subscribe to the events
    // and another can undo it.
    struct Watched {
        const char* name;
        Hook subscribe;
        Hook unsubscribe;
    };

    void SetUp() override {
        engine::Resources::SetRoot(WC_ASSETS_DIR);
        engine::Input::Reset();
        Corvane::Init(m_dir.Path());
        GameplayEvents::ResetRaiseCounts();
        DevCommands::SetAutoCompleteStages(0);
        m_world = std::make_unique<engine::World>();
        for (const Watched& w : WATCHED) {
            // Copied into the lambda, so a raised event is recorded under its own name.
            const std::string name = w.name;
            // The address of the table entry identifies the subscription. TearDown passes the same
            // address with an empty lambda to remove it.
            w.subscribe(Delegate::Bind(&w, [this, name] { m_events.push_back(name); }));
        }
        GameplayEvents::SubscribeIntroEvent(Delegate::Bind(this, [this] {
            if (m_playerStartsPlay && GameManager::Exist() && !m_world->FindObjectOfType<Player>()) {
                GameManager::Instance()->StartGame();
            }
        }));
    }

    // The subscriptions go first, because their lambdas hold this fixture. The world is then
    // destroyed while the persistence layer is still up, and that layer is reset last.
    void TearDown() override {
        for (const Watched& w : WATCHED) {
            w.unsubscribe(Delegate::Bind(&w, [] {}));
        }
        GameplayEvents::UnsubscribeIntroEvent(Delegate::Bind(this, [] {}));
        DevCommands::SetAutoCompleteStages(0);
        m_world.reset();
        Corvane::ResetForTests();
    }

    // Sets the saved counters, as an earlier run would have left them, then loads the main scene.
    void StartMain(int level = 0, int stage = 0) {
        Progress().OverrideLevel(level);
        Progress().OverrideStage(stage);
        m_world->GetScenes().LoadSceneNow("Main");
    }

    bool RunUntil(const std::function<bool()>& done, int maxFrames = 1200) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) {
                return true;
            }
            m_world->Frame(1.0 / 60.0);
        }
        return done();
    }
    // Each stage of the authored campaign (every level of the level order, each of its stages),
    // loaded afresh in a new data folder's worth of state and played until play starts, then handed
    // to `check`. The order is read once the main scene holds it.
    void ForEachCampaignStage(const std::function<void()>& check) {
        int levels = 1;
        for (int level = 0; level < levels; ++level) {
            int stages = 1;
            for (int stage = 0; stage < stages; ++stage) {
                SCOPED_TRACE("level " + std::to_string(level) + " stage " + std::to_string(stage));
                TearDown();
                SetUp();
                StartMain(level, stage);
                ASSERT_TRUE(RunUntilPlaying());
                const TQGameplay::LevelOrderManager* order = TQGameplay::LevelOrderManager::Instance();
                ASSERT_NE(order, nullptr);
                levels = order->GetlevelCount();
                stages = order->GetStageCount(level);
                check();
            }
        }
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            m_world->Frame(1.0 / 60.0);
        }
    }
    // Until play has started on a freshly loaded stage.
    bool RunUntilPlaying() {
        return RunUntil([] { return GameManager::Exist() && GameManager::Instance()->IsPlaying(); });
    }

    // Counts raises since SetUp or the latest ResetRaiseCounts. A test that waits for an event a
    // second time must reset in between, or the old count satisfies it at once.
    static std::uint64_t Count(const std::string& event) { return GameplayEvents::RaiseCounts()[event]; }
    // Needs a live GameManager, so call it only once the main scene has brought one up.
    static GameManager& Game() { return *GameManager::Instance(); }
    static TQCore::ProgressManager& Progress() { return *Trellis::Progress(); }
    bool Loaded(const std::string& scene) const { return m_world->GetScenes().IsLoaded(scene); }
    static TQUserInterface::Screen* Top() {
        return TQUserInterface::ScreenManager::Exist()
                   ? TQUserInterface::ScreenManager::Instance()->GetCurrentScreen()
                   : nullptr;
    }
    // False when there is no screen, since casting null gives null. A screen derived from T counts
    // too.
    template <class T> static bool TopIs() { return dynamic_cast<T*>(Top()) != nullptr; }

    // Static, so the entry addresses used as subscription keys are the same in SetUp and TearDown.
    // A further event needs only a row here.
    static constexpr Watched WATCHED[] = {
        {"LevelGeneratedEvent", &GameplayEvents::SubscribeLevelGeneratedEvent,
         &GameplayEvents::UnsubscribeLevelGeneratedEvent},
        {"IntroEvent", &GameplayEvents::SubscribeIntroEvent, &GameplayEvents::UnsubscribeIntroEvent},
        {"GameStarted", &GameplayEvents::SubscribeGameStarted, &GameplayEvents::UnsubscribeGameStarted},
        {"LevelComplete", &GameplayEvents::SubscribeLevelComplete, &GameplayEvents::UnsubscribeLevelComplete},
        {"StageComplete", &GameplayEvents::SubscribeStageComplete, &GameplayEvents::UnsubscribeStageComplete},
        {"RestartedGame", &GameplayEvents::SubscribeRestartedGame, &GameplayEvents::UnsubscribeRestartedGame},
    };

    testsupport::TempDir m_dir;
    // Held by pointer so that TearDown can end the world at a chosen point, before the persistence
    // reset and before m_dir goes.
    std::unique_ptr<engine::World> m_world;
    std::vector<std::string> m_events; // the flow's events in the order raised
    bool m_playerStartsPlay = true;
};
