/*
 * Listens to the gameplay events of one run and keeps an entry for each completed stage, which
 * WriteReport later turns into JSON. Loading a stage records its level, stage and scene and starts
 * its game clock, the start of play restarts that clock, and completion reads it together with the
 * wall clock, memory, file sizes and object count. The handlers share the current stage's fields,
 * so a completion describes the stage that was loaded last.
 */
#include "RunTracker.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "game/core/events/GameplayEvents.h"
#include "game/core/levels/LevelManager.h"
#include "game/devtools/showcase/ShowcaseAutoplay.h"
#include "game/persistence/ProgressManager.h"
#include "game/services/Trellis.h"

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

namespace {
// Keeps microseconds: 1.23456789 becomes 1.234568.
double Rounded(double seconds) {
    return std::round(seconds * 1e6) / 1e6;
}

// Level and stage read as 0 while there is no progress service, so both can be asked for at any
// point of the run.
int CurrentLevel() {
    return Trellis::Progress() ? Trellis::Progress()->CurrentLevel() : 0;
}
int CurrentStage() {
    return Trellis::Progress() ? Trellis::Progress()->CurrentStage() : 0;
}

// The second number in statm is the resident size in pages. With 4096-byte pages, 5000 pages
// become 5000 * 4 = 20000 KiB. If the file cannot be read, the result is 0.
long long ResidentKib() {
    std::ifstream statm("/proc/self/statm");
    long long pages = 0;
    long long resident = 0;
    statm >> pages >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// Counts only regular files directly in the folder; subfolders are not entered. The error_code
// overloads keep a folder that cannot be opened from throwing, and it then counts as 0.
long long FolderBytes(const std::string& folder) {
    std::error_code ec;
    long long bytes = 0;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (it->is_regular_file(ec)) {
            bytes += static_cast<long long>(it->file_size(ec));
        }
    }
    return bytes;
}
long long StoreBytes(const std::string& folder) {
    std::error_code ec;
    const auto bytes =
        std::filesystem::file_size(std::filesystem::path(folder) / Trellis::PREFERENCES_FILE, ec);
    // On failure file_size returns the largest unsigned value, so ec decides; a store not written
    // yet counts as 0.
    return ec ? 0 : static_cast<long long>(bytes);
}
} // namespace

// The delegates are members so that the destructor can hand the same ones back. Their lambdas
// capture this, so the tracker must stay at one address while subscribed.
RunTracker::RunTracker()
    : m_onLevelGenerated(
          GameplayEvents::BasicDelegate::Bind(&m_onLevelGenerated, [this] { OnLevelGenerated(); })),
      m_onGameStarted(GameplayEvents::BasicDelegate::Bind(&m_onGameStarted, [this] { OnGameStarted(); })),
      m_onStageComplete(
          GameplayEvents::BasicDelegate::Bind(&m_onStageComplete, [this] { OnStageComplete(); })),
      m_onLevelComplete(
          GameplayEvents::BasicDelegate::Bind(&m_onLevelComplete, [this] { OnLevelComplete(); })) {
    GameplayEvents::SubscribeLevelGeneratedEvent(m_onLevelGenerated);
    GameplayEvents::SubscribeGameStarted(m_onGameStarted);
    GameplayEvents::SubscribeStageComplete(m_onStageComplete);
    GameplayEvents::SubscribeLevelComplete(m_onLevelComplete);
}

// Each subscription made in the constructor needs its partner here, or a later event would call
// into a destroyed tracker.
RunTracker::~RunTracker() {
    GameplayEvents::UnsubscribeLevelGeneratedEvent(m_onLevelGenerated);
    GameplayEvents::UnsubscribeGameStarted(m_onGameStarted);
    GameplayEvents::UnsubscribeStageComplete(m_onStageComplete);
    GameplayEvents::UnsubscribeLevelComplete(m_onLevelComplete);
}

// A stage is timed from its load; play starting later moves the start there.
void RunTracker::OnLevelGenerated() {
    m_stageStart = engine::Time::TimeAsDouble();
    // Remembered now, so the stage's entry names what was loaded even if progress has moved on by
    // the time completion is handled.
    m_level = CurrentLevel();
    m_stage = CurrentStage();
    m_scene = LevelManager::Exist() ? LevelManager::Instance()->GetCurrentLevelSceneName() : std::string();
}

void RunTracker::OnGameStarted() {
    m_stageStart = engine::Time::TimeAsDouble();
}

// Game time runs from m_stageStart, wall time from the previous completion. Stages completing 50
// and 80 wall seconds into the run get 50 and 30. The wall clock is read first, so the time spent
// measuring files and memory falls to the next stage. The values are matched to Stage by position
// and must follow its field order.
void RunTracker::OnStageComplete() {
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - m_wallStart).count();
    m_stages.push_back(
        {m_level, m_stage, m_scene, engine::Time::TimeAsDouble() - m_stageStart, wall - m_lastCompletionWall,
         ResidentKib(), m_dataFolder.empty() ? 0 : FolderBytes(m_dataFolder), StoreBytes(m_dataFolder),
         engine::World::HasCurrent() ? static_cast<int>(engine::World::Current().GetObjects().size()) : 0});
    // Updated only after the entry is built, which still needs the previous completion's time.
    m_lastCompletionWall = wall;
}

void RunTracker::OnLevelComplete() {
    ++m_levelsCompleted;
}

bool RunTracker::WriteReport(const std::string& path, long long frames, double wallSeconds) const {
    nlohmann::json r;
    r["frames"] = frames;
    r["game_seconds"] = Rounded(engine::Time::TimeAsDouble());
    r["wall_seconds"] = Rounded(wallSeconds);
    r["stages_completed"] = StagesCompleted();
    r["levels_completed"] = m_levelsCompleted;
    // Asked for at the time of writing, so these can differ from the last entry in stages.
    r["level"] = CurrentLevel();
    r["stage"] = CurrentStage();
    // An explicit array makes a run with no completed stage write [] instead of null; events below
    // is an explicit object for the same reason.
    nlohmann::json stages = nlohmann::json::array();
    for (const Stage& s : m_stages) {
        stages.push_back({{"level", s.level},
                          {"stage", s.stage},
                          {"scene", s.scene},
                          {"game_seconds", Rounded(s.gameSeconds)},
                          {"wall_seconds", Rounded(s.wallSeconds)},
                          {"resident_kib", s.residentKib},
                          {"data_folder_bytes", s.dataFolderBytes},
                          {"store_bytes", s.storeBytes},
                          {"objects", s.objects}});
    }
    r["stages"] = stages;
    nlohmann::json events = nlohmann::json::object();
    for (const auto& [name, count] : GameplayEvents::RaiseCounts()) {
        events[name] = count;
    }
    r["events"] = events;
    // A walked library showcase: the pages, what was pressed on each, and how the walk ended.
    if (const ShowcaseAutoplay::Record& tour = ShowcaseAutoplay::GetRecord();
        !tour.pages.empty() || !tour.gaveUp.empty()) {
        nlohmann::json pages = nlohmann::json::array();
        for (const ShowcaseAutoplay::PageRecord& page : tour.pages) {
            pages.push_back({{"title", page.title}, {"steps", page.steps}});
        }
        // The showcase key exists only when a walk left something to tell, so a reader of the
        // report must treat it as optional.
        r["showcase"] = {{"pages", pages}, {"finished", tour.finished}, {"gave_up", tour.gaveUp}};
    }
    std::ofstream out(path);
    if (!out) {
        engine::Log("could not write the report to " + path);
        return false;
    }
    out << r.dump(2) << "\n";
    return static_cast<bool>(out);
}
