#pragma once
// A running service layer in a fresh data folder with a world, the scene's bank and what the
// analytics file holds; Restart is the next launch of the game on the same folder.
#include "engine/core/GameObject.h"
#include "engine/core/ObjectBuilder.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/platform/PlatformTestSupport.h"
#include "game/economy/bank/LocalBank.h"
#include "game/economy/offline/UnixClock.h"
#include "game/persistence/Corvane.h"
#include "game/services/Trellis.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

class EconomyFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Resources::SetRoot(WC_ASSETS_DIR);
        Corvane::Init(m_dir.Path());
        m_world = std::make_unique<engine::World>();
    }
    void TearDown() override {
        m_world.reset();
        Corvane::ResetForTests();
        TQGameplay::UnixClock::SetForTests({});
    }

    TQGameplay::LocalBank* MakeBank() {
        return engine::GameObject::Create("Bank")->AddComponent<TQGameplay::LocalBank>();
    }

    // A first launch again: an empty data folder and a new world.
    void StartOver() {
        m_world.reset();
        Corvane::ResetForTests();
        std::filesystem::remove_all(m_dir.Path());
        std::filesystem::create_directories(m_dir.Path());
        Corvane::Init(m_dir.Path());
        m_world = std::make_unique<engine::World>();
    }

    // Everything is flushed and stopped, then started again on the same folder with a new world.
    void Restart() {
        m_world.reset();
        Corvane::Shutdown();
        Corvane::Init(m_dir.Path());
        m_world = std::make_unique<engine::World>();
    }

    // Objects authored as a template would author them (references by local id).
    engine::GameObject* Build(const nlohmann::json& node) {
        engine::ObjectBuilder builder("test");
        return builder.Build(node, nullptr, nullptr);
    }

    void Frames(int n, double realDelta = 1.0 / 60) {
        for (int i = 0; i < n; ++i) {
            m_world->Frame(realDelta);
        }
    }

    // The written analytics events called name (all of them when empty), oldest first.
    std::vector<nlohmann::json> Events(const std::string& name = {}) const {
        std::vector<nlohmann::json> events;
        std::ifstream file(m_dir.File(Trellis::ANALYTICS_FILE));
        for (std::string line; std::getline(file, line);) {
            nlohmann::json event = nlohmann::json::parse(line, nullptr, false);
            if (name.empty() || event.value("event", "") == name) {
                events.push_back(std::move(event));
            }
        }
        return events;
    }

    testsupport::TempDir m_dir;
    std::unique_ptr<engine::World> m_world;
};
