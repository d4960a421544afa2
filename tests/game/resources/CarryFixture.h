#pragma once
// A world with physics, the authored assets and a running service layer in a fresh data folder.
// Restart() is a quit and a relaunch on the same folder.
#include "engine/anim/AnimationSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/platform/PlatformTestSupport.h"
#include "game/characters/player/Player.h"
#include "game/core/events/GameplayEvents.h"
#include "game/persistence/Corvane.h"
#include "game/persistence/ProgressManager.h"
#include "game/persistence/store/SaveKeys.h"
#include "game/services/Trellis.h"

#include <gtest/gtest.h>

#include <memory>

class CarryFixture : public ::testing::Test {
protected:
    static constexpr double FRAME = 1.0 / 60.0;

    void SetUp() override {
        engine::Resources::SetRoot(WC_ASSETS_DIR);
        Corvane::Init(m_dir.Path());
        NewWorld();
    }
    void TearDown() override {
        DropWorld();
        Corvane::ResetForTests();
    }

    void NewWorld() {
        m_world = std::make_unique<engine::World>();
        m_physics = std::make_unique<engine::PhysicsSystem>(*m_world);
        m_animation = std::make_unique<engine::AnimationSystem>();
        m_world->AddSystem(m_animation.get());
    }
    void DropWorld() {
        if (m_world && m_animation) {
            m_world->RemoveSystem(m_animation.get());
        }
        m_animation.reset();
        m_physics.reset();
        m_world.reset();
    }
    // Quit (flushing the save store, dropping every object) and launch again on the same folder.
    void Restart() {
        DropWorld();
        Corvane::Shutdown();
        Corvane::Init(m_dir.Path());
        NewWorld();
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            m_world->Frame(FRAME);
        }
    }
    void SetLevel(int level) { Trellis::Progress()->OverrideLevel(level); }
    // The authored player, whose level intro was played before: play starts at once on the intro event.
    Player* SpawnReturningPlayer(engine::Vec3 position = {}) {
        Corvane::SetBool(SaveKeys::BOOL_VALUE, true, Player::IntroSubKey(Trellis::CurrentLevel()));
        engine::GameObject* go = engine::Instantiate("Prefabs/Characters/Player");
        go->GetTransform()->SetPosition(position);
        auto* player = go->GetComponent<Player>();
        Step();
        GameplayEvents::SendIntroEvent();
        Step(2);
        return player;
    }

    testsupport::TempDir m_dir;
    std::unique_ptr<engine::World> m_world;
    std::unique_ptr<engine::PhysicsSystem> m_physics;
    std::unique_ptr<engine::AnimationSystem> m_animation;
};
