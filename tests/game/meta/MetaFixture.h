#pragma once
// The collectables on a bare scene: the service layer in a fresh data folder, a world with the
// interface and the service canvas for pop-ups, the scene's bank, the showcase's looks and shop built
// from the shipped data assets (with fields a test may replace), the log lines written and the
// analytics events sent. Restart is the next launch on the same folder, StartOver a first one.
#include "engine/core/GameObject.h"
#include "engine/core/ObjectBuilder.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/platform/PlatformTestSupport.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "game/core/GameLog.h"
#include "game/economy/bank/LocalBank.h"
#include "game/meta/cosmetics/CosmeticManager.h"
#include "game/meta/customisation/ObjectCustomisationManager.h"
#include "game/persistence/Corvane.h"
#include "game/persistence/settings/GameSettingsManager.h"
#include "game/services/PopUpBase.h"
#include "game/services/ServiceCanvas.h"
#include "game/services/Trellis.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

class MetaFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // Data assets are changed at run time (prices); each test loads them afresh.
        engine::Resources::Clear();
        engine::Resources::SetRoot(WC_ASSETS_DIR);
        Logged().clear();
        m_previousSink = SetGameLogSink([](std::string_view line) { Logged().emplace_back(line); });
        engine::Input::Reset();
        Corvane::Init(m_dir.Path());
        StartWorld();
    }
    void TearDown() override {
        StopWorld();
        Corvane::ResetForTests();
        SetGameLogSink(m_previousSink);
        engine::Input::Reset();
        engine::Resources::Clear();
    }

    // Everything is flushed and stopped, then started again on the same folder with a new world.
    void Restart() {
        StopWorld();
        Corvane::Shutdown();
        Corvane::Init(m_dir.Path());
        StartWorld();
    }

    // A first launch again: an empty data folder and a new world.
    void StartOver() {
        StopWorld();
        Corvane::ResetForTests();
        std::filesystem::remove_all(m_dir.Path());
        std::filesystem::create_directories(m_dir.Path());
        Corvane::Init(m_dir.Path());
        StartWorld();
    }

    // Applies a settings file's worth of overrides over the running record.
    void UseSettings(const nlohmann::json& overrides) {
        const std::string path = m_dir.Path() + "/test-settings.json";
        std::ofstream(path) << overrides.dump();
        Trellis::GameSettings()->LoadOverrides(path, true);
    }

    engine::GameObject* Build(const nlohmann::json& node) {
        engine::ObjectBuilder builder("test");
        return builder.Build(node, nullptr, nullptr);
    }

    // The showcase's looks: six to win (Classic the default), Midnight to buy.
    TQGameplay::CosmeticManager* MakeCosmetics(const nlohmann::json& fields = nlohmann::json::object()) {
        nlohmann::json manager = {
            {"type", "CosmeticManager"},
            {"m_subKey", "cosmetics"},
            {"m_cosmetics", Looks({"Classic", "Sunset", "Forest", "Royal", "Desert", "Arctic"})},
            {"m_purchasableCosmetics", Looks({"Midnight"})},
            {"m_defaultCosmetic", "Library/Cosmetics/Classic"}};
        manager.update(fields);
        return Build({{"name", "Cosmetics"}, {"components", {manager}}})
            ->GetComponent<TQGameplay::CosmeticManager>();
    }
    static nlohmann::json Looks(const std::vector<std::string>& names) {
        nlohmann::json paths = nlohmann::json::array();
        for (const std::string& n : names) {
            paths.push_back("Library/Cosmetics/" + n);
        }
        return paths;
    }

    // The showcase's shop: hats (one worn) and badges (several).
    TQGameplay::ObjectCustomisationManager*
    MakeShop(const nlohmann::json& fields = nlohmann::json::object()) {
        nlohmann::json manager = {
            {"type", "ObjectCustomisationManager"},
            {"m_categoryOrder",
             {"Library/Customisation/Categories/Hats", "Library/Customisation/Categories/Badges"}},
            {"m_itemsOrder", Items({"HardHat", "Cowboy", "TopHat", "Cap", "Beanie", "Party", "Crown", "Star",
                                    "Heart", "Diamond", "Coin"})},
            {"m_showDefaultItems", true},
            {"m_progressRewardList", Items({"Crown"})}};
        manager.update(fields);
        return Build({{"name", "Shop"}, {"components", {manager}}})
            ->GetComponent<TQGameplay::ObjectCustomisationManager>();
    }
    static nlohmann::json Items(const std::vector<std::string>& names) {
        nlohmann::json paths = nlohmann::json::array();
        for (const std::string& n : names) {
            paths.push_back("Library/Customisation/Items/" + n);
        }
        return paths;
    }

    TQGameplay::BaseBank* Bank() const { return TQGameplay::BaseBank::Instance(); }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            m_world->Frame(1.0 / 60);
        }
    }
    void Seconds(float seconds) { Step(static_cast<int>(seconds * 60.0f + 0.5f)); }
    bool StepUntil(const std::function<bool()>& done, float maxSeconds) {
        for (int i = 0; i < static_cast<int>(maxSeconds * 60); ++i) {
            if (done()) {
                return true;
            }
            Step();
        }
        return done();
    }

    // The written analytics events called name, oldest first.
    std::vector<nlohmann::json> Events(const std::string& name) const {
        std::vector<nlohmann::json> events;
        std::ifstream file(m_dir.File(Trellis::ANALYTICS_FILE));
        for (std::string line; std::getline(file, line);) {
            nlohmann::json event = nlohmann::json::parse(line, nullptr, false);
            if (event.value("event", "") == name) {
                events.push_back(std::move(event));
            }
        }
        return events;
    }

    static std::vector<std::string>& Logged() {
        static std::vector<std::string> lines;
        return lines;
    }
    static int LinesMentioning(const std::string& text) {
        int n = 0;
        for (const std::string& line : Logged()) {
            n += line.find(text) != std::string::npos;
        }
        return n;
    }

    testsupport::TempDir m_dir;
    std::unique_ptr<engine::World> m_world;

private:
    void StartWorld() {
        m_world = std::make_unique<engine::World>();
        m_ui = std::make_unique<engine::ui::UiSystem>();
        m_world->AddSystem(m_ui.get());
        engine::GameObject* canvas = engine::GameObject::Create("ServiceCanvas");
        canvas->AddComponent<engine::ui::RectTransform>();
        canvas->AddComponent<engine::ui::Canvas>();
        canvas->AddComponent<engine::ui::CanvasScaler>();
        canvas->AddComponent<TQCore::UI::ServiceCanvas>();
        engine::GameObject::Create("Bank")->AddComponent<TQGameplay::LocalBank>();
    }
    void StopWorld() {
        if (m_world && m_ui) {
            m_world->RemoveSystem(m_ui.get());
        }
        m_world.reset();
        m_ui.reset();
    }

    std::unique_ptr<engine::ui::UiSystem> m_ui;
    GameLogSink m_previousSink = nullptr;
};
