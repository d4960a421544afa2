/*
 * Drives the rank bar and its pop-up through the same events the game sends, and records what
 * comes back. Setup writes the settings, starts the service layer, subscribes the counters and
 * then builds the world; teardown undoes this, world first. A test earns points, steps frames
 * until the pop-up offers a purchase, taps it and reads the recorded types and values. The
 * counters and the data folder live as long as the fixture object, so they carry on across a
 * restart, while pointers into the world do not.
 */
#pragma once
// The rank bar and the level-up pop-up in a world of their own: clips playing, the service canvas the
// pop-up opens on, and a fresh data folder whose settings give the examples' numbers: capacity
// 10 * rank + 20, speed steps 0.5, 0.75, 1 (5 purchases), carry steps 1, 2 (2 purchases), production
// 0.25 s (3 purchases). Restart() is a quit and a relaunch on the same folder.
#include "engine/anim/AnimationSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/platform/PlatformTestSupport.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "game/core/events/GameplayEvents.h"
#include "game/economy/levelup/LevelUpButton.h"
#include "game/economy/levelup/LevelUpPopUp.h"
#include "game/economy/rank/LevelProgressBar.h"
#include "game/persistence/Corvane.h"
#include "game/services/ServiceCanvas.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

class RankFixture : public ::testing::Test {
protected:
    using PurchaseType = GameEnums::LevelUpPurchaseType;

    void SetUp() override {
        engine::Resources::SetRoot(WC_ASSETS_DIR);
        // The file must exist before Init is given its path.
        WriteSettings(false);
        Corvane::Init(m_dir.Path(), m_settings);
        GameplayEvents::SubscribeEnableLevelPopUpEvent(
            GameplayEvents::BoolDelegate::Bind(this, [this](bool on) { ++(on ? m_opened : m_closed); }));
        GameplayEvents::SubscribeLevelUpUpgradePurchasedEvent(
            GameplayEvents::LevelUpUpgradePurchased::Bind(this, [this](PurchaseType type, float value) {
                m_bought.push_back(type);
                m_values.push_back(value);
            }));
        NewWorld();
    }
    void TearDown() override {
        m_world.reset();
        // The empty lambda shares nothing with the subscribed one except the owner `this`, so keep
        // the same owner in both places.
        GameplayEvents::UnsubscribeEnableLevelPopUpEvent(
            GameplayEvents::BoolDelegate::Bind(this, [](bool) {}));
        GameplayEvents::UnsubscribeLevelUpUpgradePurchasedEvent(
            GameplayEvents::LevelUpUpgradePurchased::Bind(this, [](PurchaseType, float) {}));
        Corvane::ResetForTests();
    }

    void WriteSettings(bool allRV) {
        // A list of numbers such as {1, 2} becomes a JSON array, while a list of string-keyed
        // pairs becomes an object. A single-entry object therefore needs its double braces: with
        // one pair, {"key", value} would turn into a two-element array.
        const nlohmann::json rankUp = {
            {"rankUpSettingsSpeed", {{"rankUpMaxLevel", 5}, {"rankUpIncrease", {0.5, 0.75, 1.0}}}},
            {"rankUpSettingsCarry", {{"rankUpMaxLevel", 2}, {"rankUpIncrease", {1, 2}}}},
            {"rankUpSettingsOil", {{"rankUpMaxLevel", 3}, {"rankUpIncrease", 0.25}}},
            {"rankUpEnableAllRV", allRV}};
        const nlohmann::json settings = {{"gushwellSettings",
                                          {{"upgradeLevelSettings",
                                            {{"levelProgressMultiplier", 10},
                                             {"levelProgressInitial", 20},
                                             {"rankUpSettings", rankUp}}}}}};
        // Opening truncates the file, so a second call replaces the settings. The temporary stream
        // closes at the end of the statement, which flushes the text before anyone reads it.
        std::ofstream(m_settings) << settings.dump();
    }
    void NewWorld(bool serviceCanvas = true) {
        // Resetting first destroys the old world before the new one is constructed; assignment
        // alone would have both alive for a moment.
        m_world.reset();
        m_world = std::make_unique<engine::World>();
        m_world->AddSystem(&m_animation);
        if (serviceCanvas) {
            engine::GameObject::Create("ServiceCanvas")->AddComponent<TQCore::UI::ServiceCanvas>();
        }
    }
    void Restart() {
        // Objects go while the service layer is still up.
        m_world.reset();
        Corvane::Shutdown();
        Corvane::Init(m_dir.Path(), m_settings);
        NewWorld();
    }

    // The authored bar, started.
    LevelProgressBar* MakeBar() {
        engine::GameObject* go = engine::Instantiate(std::string("Prefabs/UI/LevelProgressBar"));
        LevelProgressBar* bar = go ? go->GetComponent<LevelProgressBar>() : nullptr;
        Step();
        return bar;
    }
    LevelUpPopUp* PopUp() const { return m_world->FindObjectOfType<LevelUpPopUp>(); }
    static void Earn(float points) { GameplayEvents::SendIncreaseLevelProgressBarEvent(points, {}); }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            m_world->Frame(1.0 / 60.0);
        }
    }
    bool RunUntil(const std::function<bool()>& done, int maxFrames = 600) {
        // The condition is tested before each frame, so one that already holds costs none. The
        // default 600 frames are 10 seconds of game time.
        for (int i = 0; i < maxFrames && !done(); ++i) {
            Step();
        }
        return done();
    }
    // The offer of that type on the open pop-up, once it takes presses.
    LevelUpButton* Offer(PurchaseType type) {
        // Looks the pop-up up afresh on every call, so no pointer is kept across frames in which
        // it may be destroyed.
        auto ready = [this, type] {
            LevelUpButton* offer = PopUp() ? PopUp()->GetOffer(type) : nullptr;
            return offer && offer->IsInteractable() ? offer : nullptr;
        };
        RunUntil([&] { return ready() != nullptr; });
        return ready();
    }
    static void Tap(LevelUpButton* offer) { offer->GetButton()->OnClick().Invoke(); }
    // Taps the offer and waits until the pop-up has gone.
    bool Buy(PurchaseType type) {
        LevelUpButton* offer = Offer(type);
        if (!offer) {
            return false;
        }
        Tap(offer);
        return RunUntil([this] { return PopUp() == nullptr; });
    }

    testsupport::TempDir m_dir;
    std::string m_settings = m_dir.File("rank_settings.json");
    // Declared before the world, which holds a pointer to it, so that it is destroyed after the
    // world.
    engine::AnimationSystem m_animation;
    std::unique_ptr<engine::World> m_world;
    int m_opened = 0;
    int m_closed = 0;
    // Filled together with m_values: the same index in both is the same purchase.
    std::vector<PurchaseType> m_bought;
    std::vector<float> m_values;
};
