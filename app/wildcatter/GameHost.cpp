#include "GameHost.h"

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "game/core/GameplayEvents.h"
#include "game/persistence/Corvane.h"

#include <atomic>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>

namespace {
std::atomic<bool> g_stopRequested{false};
void OnSignal(int) {
    g_stopRequested = true;
}

constexpr double STEP_SECONDS = 1.0 / 60.0;

double Rounded(double seconds) {
    return std::round(seconds * 1e6) / 1e6;
}

std::string AssetsDir() {
    if (const char* env = std::getenv("WILDCATTER_ASSETS"); env && *env) {
        return env;
    }
    return WC_ASSETS_DIR;
}
} // namespace

GameHost::GameHost(const Options& options) : m_options(options) {}

GameHost::~GameHost() = default;

bool GameHost::SetUp() {
    engine::Resources::SetRoot(AssetsDir());
    Corvane::Init(m_options.dataDir, m_options.settingsFile);
    m_world = std::make_unique<engine::World>();
    if (!m_options.headless) {
        engine::Log("the window is not available yet; running headless");
        m_options.headless = true;
    }
    m_world->GetScenes().LoadSceneNow("Boot");
    return true;
}

int GameHost::Run() {
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    auto wallStart = std::chrono::steady_clock::now();
    if (!SetUp()) {
        return 2;
    }
    while (!g_stopRequested) {
        if (m_options.frames >= 0 && m_frames >= m_options.frames) {
            break;
        }
        m_world->Frame(STEP_SECONDS);
        ++m_frames;
    }
    m_world->BroadcastApplicationQuit();
    Corvane::Shutdown();
    double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    WriteReport(wall);
    m_world.reset();
    return 0;
}

void GameHost::WriteReport(double wallSeconds) const {
    if (m_options.report.empty()) {
        return;
    }
    nlohmann::json r;
    r["frames"] = m_frames;
    r["game_seconds"] = Rounded(engine::Time::TimeAsDouble());
    r["wall_seconds"] = Rounded(wallSeconds);
    r["stages_completed"] = 0;
    r["levels_completed"] = 0;
    r["level"] = 0;
    r["stage"] = 0;
    r["stages"] = nlohmann::json::array();
    nlohmann::json events = nlohmann::json::object();
    for (const auto& [name, count] : GameplayEvents::RaiseCounts()) {
        events[name] = count;
    }
    r["events"] = events;
    std::ofstream out(m_options.report);
    if (!out) {
        engine::Log("could not write the report to " + m_options.report);
        return;
    }
    out << r.dump(2) << "\n";
}
