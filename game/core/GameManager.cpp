#include "game/core/GameManager.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/DataKeyFields.h"
#include "engine/core/Fields.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/nav/NavMeshSurface.h"
#include "game/core/GameLog.h"
#include "game/core/TimeController.h"
#include "game/core/data/ResourceItemData.h"
#include "game/core/events/GameplayEvents.h"
#include "game/core/levels/LevelCompelteAnalytics.h"
#include "game/core/levels/LevelManager.h"
#include "game/core/screens/GameScreenManager.h"
#include "game/core/screens/ScreenManager.h"
#include "game/persistence/Corvane.h"
#include "game/persistence/ProgressManager.h"
#include "game/persistence/records/HybridSaveManager.h"
#include "game/services/Trellis.h"

#include <cmath>
#include <cstdint>
#include <nlohmann/json.hpp>

WC_REGISTER_COMPONENT(GameManager);
WC_DATA_KEY_FIELDS(GameManager, "m_stageTimeID");

using Screens = GameScreenManager::ScreenID;

namespace {
int RoundedGameTime() {
    // Halves to even, like every other rounding in the game.
    return static_cast<int>(std::nearbyint(engine::Time::TimeAsDouble()));
}

// The data keys the loaded objects save under, as their components declare them.
std::vector<std::string> OwnerKeys(const engine::World& world) {
    std::vector<std::string> keys;
    for (const auto& go : world.GetObjects()) {
        for (const auto& c : go->GetComponentList()) {
            for (std::string& key : engine::DataKeyFields::ValuesOf(*c)) {
                keys.push_back(std::move(key));
            }
        }
    }
    return keys;
}

// The path carries neither root nor extension: "A/B" is read from "resources/A/B.json". An empty
// path or a failed load gives nullopt, which the getters turn into nullptr.
template <class Record> std::optional<Record> LoadRecord(const std::string& path) {
    if (path.empty()) {
        return std::nullopt;
    }
    const nlohmann::json* j = engine::Resources::LoadJson("resources/" + path + ".json");
    return j ? std::optional<Record>(Record::FromJson(*j)) : std::nullopt;
}
} // namespace

void GameManager::Fields(engine::FieldSet& f) {
    f.Field("m_barrelMaterialsData", m_barrelMaterialsPath);
    f.Field("m_environmentColourData", m_environmentColourPath);
    f.Field("m_canvas", m_canvas);
    f.Field("m_stageTimeID", m_stageTimeID);
}

void GameManager::Init() {
    m_barrelMaterialsData = LoadRecord<BarrelMaterialsData>(m_barrelMaterialsPath);
    m_environmentColourData = LoadRecord<MaterialColourData>(m_environmentColourPath);
    if (auto* screens = TQUserInterface::ScreenManager::Instance()) {
        // Handed over before the first screen is pushed, so that the canvas is known when the
        // screen is set up.
        screens->SetRootCanvas(m_canvas.Get());
    }
    GameScreenManager::PushScreen(Screens::START_SCREEN, false);
}

void GameManager::Start() {
    if (LevelManager::Exist()) {
        LoadCurrentStage();
    }
    // Filled before the stage's objects appear (they load in a later frame) and first look it up.
    m_allResourceDatas = engine::Resources::LoadAll<ResourceItemData>(RESOURCE_ITEM_FOLDER);
}

void GameManager::LoadCurrentStage() {
    // Set before the load begins, so that the callback is always the later write and its false
    // stays.
    m_stageLoading = true;
    // The load may finish after this component is gone; the handle then yields null and the
    // callback does nothing, where a captured this would dangle.
    engine::Handle<GameManager> self(this);
    LevelManager::Instance()->LoadCurrentStage([self] {
        if (GameManager* gm = self.Get()) {
            gm->OnStageLoaded();
        }
    });
}

void GameManager::OnStageLoaded() {
    // Workers walk the stage's navigation mesh, baked from its ground and static colliders.
    engine::NavMeshSurface::BakeAll();
    m_stageLoading = false;
    m_stageCompleted = false;
    m_playing = false;
    m_levelGenerated = true;
    // Once per run, on the first stage the save is loaded into: records left by objects that were
    // renamed or removed since the save was written must not come back in whatever now has a matching
    // key. Later in the run only this run's stages have written records, and the level's completion
    // deletes them.
    if (!m_unownedRecordsDropped && engine::World::HasCurrent()) {
        m_unownedRecordsDropped = true;
        HybridSaveManager::DropRecordsNoObjectOwns(OwnerKeys(engine::World::Current()));
    }
    GameplayEvents::SendLevelGeneratedEvent();
}

void GameManager::StartGame() {
    Corvane::RecordNewPlay();
    GameScreenManager::ReplaceScreen(Screens::GAME_SCREEN, false);
    m_levelStartTime = RoundedGameTime();
    m_stageTimeBefore = LoadStagePlayTime();
    m_stageTimeSaved = m_stageTimeBefore;
    m_stageTimeFinal = -1;
    m_playing = true;
    GameplayEvents::SendGameStartedEvent();
}

// Reports the start to the progress manager only; the gameplay event is sent by StartGame.
void GameManager::SendStartGameEvent() {
    if (TQCore::ProgressManager* progress = Trellis::Progress()) {
        progress->StartStage(-1);
    }
}

int GameManager::GetLevelTime() const {
    // Both ends are rounded on their own, so the result can differ from the rounded duration: a
    // start at 2.6 and a reading at 10.4 give 10 - 3 = 7, though 7.8 seconds passed.
    return RoundedGameTime() - m_levelStartTime;
}

int GameManager::GetStagePlayTime() const {
    if (m_stageTimeFinal >= 0) {
        return m_stageTimeFinal;
    }
    return m_playing ? m_stageTimeBefore + GetLevelTime() : m_stageTimeBefore;
}

void GameManager::Update() {
    if (!IsPlaying() || m_stageTimeID.empty()) {
        return;
    }
    const int seconds = GetStagePlayTime();
    if (seconds != m_stageTimeSaved) {
        SaveStagePlayTime(seconds);
    }
}

int GameManager::LoadStagePlayTime() const {
    if (m_stageTimeID.empty()) {
        return 0;
    }
    const nlohmann::json record =
        nlohmann::json::parse(HybridSaveManager::GetSavedJsonFromKey(m_stageTimeID), nullptr, false);
    if (!record.is_object() || record.value("stage", -1) != LevelManager::CurrentStage()) {
        return 0;
    }
    const auto seconds = record.find("seconds");
    if (seconds == record.end() || !seconds->is_number_integer()) {
        return 0;
    }
    // A damaged count starts the stage's clock afresh rather than rating it on nonsense.
    constexpr std::int64_t MOST = 100LL * 24 * 3600;
    const std::int64_t value = seconds->get<std::int64_t>();
    return value >= 0 && value <= MOST ? static_cast<int>(value) : 0;
}

void GameManager::SaveStagePlayTime(int seconds) {
    m_stageTimeSaved = seconds;
    const nlohmann::json record = {{"stage", LevelManager::CurrentStage()}, {"seconds", seconds}};
    HybridSaveManager::SaveJsonUsingKey(m_stageTimeID, record.dump());
}

void GameManager::StageComplete() {
    if (m_stageCompleted || IsStageLoading()) {
        GameLog("stage completion ignored: the stage is already complete or not loaded");
        return;
    }
    m_stageTimeFinal = GetStagePlayTime();
    m_stageCompleted = true;
    LevelManager* levels = LevelManager::Exist() ? LevelManager::Instance() : nullptr;
    // Decided before the counters move.
    const bool isLast = levels && levels->IsLastStage();
    const int levelSize = levels ? levels->CurrentLevelSize() : 0;
    LevelCompelteAnalytics::SendLevelEndEvent();
    TQCore::ProgressManager* progress = Trellis::Progress();
    const int completedLevel = progress ? progress->CurrentLevel() : 0;
    const bool levelDone = progress && progress->CompleteStage(levelSize, -1, -1);
    if (isLast) {
        GameScreenManager::ReplaceScreen(Screens::LEVEL_COMPLETE, false);
        GameplayEvents::SendLevelCompleteEvent();
    } else {
        GameScreenManager::ReplaceScreen(Screens::STAGE_COMPLETE, false);
    }
    GameplayEvents::SendStageCompleteEvent();
    // After the listeners have stored their records and before the flush, so the completed level's
    // records do not pile up in the save.
    if (levelDone) {
        HybridSaveManager::DeleteLevelRecords(completedLevel);
    }
    // The completion screen is up from this frame on: the frame waits until the progress it shows is
    // on disk, so a crash from here on cannot take the stage back.
    Corvane::SaveAndWait();
}

// Records the failure and shows the screen but leaves the stage loaded; Restart is what replaces
// it.
void GameManager::GameOver() {
    GameScreenManager::ReplaceScreen(Screens::GAME_OVER, false);
    if (TQCore::ProgressManager* progress = Trellis::Progress()) {
        progress->FailStage(-1, -1);
    }
    GameplayEvents::SendGameOverEvent();
}

void GameManager::Restart() {
    if (IsStageLoading()) {
        GameLog("restart ignored: a stage is already being unloaded or loaded");
        return;
    }
    engine::Handle<GameManager> self(this);
    // The unload finishes later through the callback, while the start screen and the restart event
    // below do not wait for it.
    if (LevelManager::Exist() && LevelManager::Instance()->UnloadLastStage([self] {
            if (GameManager* gm = self.Get()) {
                gm->OnStageUnloaded();
            }
        })) {
        // Set only when an unload really began: otherwise no callback would come to clear it, and
        // later restarts would be refused.
        m_stageUnloading = true;
        m_levelGenerated = false;
    }
    m_playing = false;
    GameScreenManager::ReplaceScreen(Screens::START_SCREEN, false);
    GameplayEvents::SendRestartGameEvent();
    m_oilDeposits = 0;
}

void GameManager::OnStageUnloaded() {
    m_stageUnloading = false;
    // Loaded assets stay cached for the run, so there is nothing to release here.
    HybridSaveManager::ClearRegisteredMachines();
    if (LevelManager::Exist()) {
        LoadCurrentStage();
    }
}

const BarrelMaterialsData* GameManager::GetBarrelMaterialData() const {
    return m_barrelMaterialsData ? &*m_barrelMaterialsData : nullptr;
}

const MaterialColourData* GameManager::GetEnvironmentColourData() const {
    return m_environmentColourData ? &*m_environmentColourData : nullptr;
}

void GameManager::SetTimeController(TimeController* controller) {
    m_timeController = controller;
}

TimeController* GameManager::GetTimeController() const {
    // The handle is read through a cast, so a controller that is gone gives null.
    return dynamic_cast<TimeController*>(m_timeController.Get());
}

std::string GameManager::GetResourceItemFromType(GameEnums::ResourceType type) const {
    const ResourceItemData* data = GetResourceItemDataFromType(type);
    return data ? data->item : std::string();
}

const ResourceItemData* GameManager::GetResourceItemDataFromType(GameEnums::ResourceType type) const {
    // The list is filled in Start, so lookups belong after it.
    return FindResourceItemData(m_allResourceDatas, type);
}
