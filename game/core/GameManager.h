#pragma once
// Drives the game from launch to the end of each stage: start screen, stage loading, start of play,
// stage and level completion, restart into the next stage, game over. Also the registry through which
// stage objects reach the scene-wide controllers and the table of resource types.
#include "game/core/SceneSingleton.h"
#include "game/core/data/BarrelMaterialsData.h"
#include "game/core/data/GameEnums.h"
#include "game/core/data/MaterialColourData.h"

#include <optional>
#include <string>
#include <vector>

struct ResourceItemData;
class TimeController;
class CameraController;
class ResourcePoolController;
class GeneralPoolController;
class RewardController;
class FTUEController;

class GameManager : public SceneSingleton<GameManager> {
    WC_TYPE_NAME(GameManager)
public:
    // Where the resource-type table's data assets live.
    static constexpr const char* RESOURCE_ITEM_FOLDER = "ResourceItem";

    void StartGame();
    // Once per loaded stage; later calls (a second vehicle, a repeated callback) do nothing.
    void StageComplete();
    void GameOver();
    // Unloads the stage and loads the current one (the next, after a completion). Ignored while an
    // unload or load is under way.
    void Restart();
    void SendStartGameEvent();
    // Whole seconds of game time since StartGame.
    int GetLevelTime() const;
    // Whole seconds the current stage has been played, in this run and the earlier ones (kept in the
    // save as the stage goes, so quitting and relaunching does not set the clock back); it stops
    // when the stage is complete.
    int GetStagePlayTime() const;

    // Flow state, for screens and tools.
    bool IsStageLoading() const { return m_stageLoading || m_stageUnloading; }
    // LevelGeneratedEvent has been raised for the stage now loaded.
    bool IsLevelGenerated() const { return m_levelGenerated; }
    bool IsStageCompleted() const { return m_stageCompleted; }
    // Play has started on the loaded stage and it has not been completed.
    bool IsPlaying() const { return m_playing && !m_stageCompleted; }

    // Null when not authored (or unreadable): callers keep their own defaults.
    const BarrelMaterialsData* GetBarrelMaterialData() const;
    const MaterialColourData* GetEnvironmentColourData() const;
    engine::GameObject* GetCanvas() const { return m_canvas.Get(); }
    // The camera the root canvas draws with; the canvas takes it once the interface exists.
    void SetCanvasCamera(engine::Component* newCam) { m_canvasCamera = newCam; }
    engine::Component* GetCanvasCamera() const { return m_canvasCamera.Get(); }

    // Registry slots, held weakly: a slot whose controller was destroyed with its stage reads null.
    void SetTimeController(TimeController* controller);
    TimeController* GetTimeController() const;
    void SetCameraController(engine::Component* controller) { m_cameraController = controller; }
    template <class T = CameraController> T* GetCameraController() const {
        return dynamic_cast<T*>(m_cameraController.Get());
    }
    void SetResourcePoolController(engine::Component* controller) { m_resourcePoolController = controller; }
    template <class T = ResourcePoolController> T* GetResourcePoolController() const {
        return dynamic_cast<T*>(m_resourcePoolController.Get());
    }
    void SetGeneralPoolController(engine::Component* controller) { m_generalPoolController = controller; }
    template <class T = GeneralPoolController> T* GetGeneralPoolController() const {
        return dynamic_cast<T*>(m_generalPoolController.Get());
    }
    void RegisterRewardController(engine::Component* rewardController) {
        m_rewardController = rewardController;
    }
    template <class T = RewardController> T* GetRewardController() const {
        return dynamic_cast<T*>(m_rewardController.Get());
    }
    void RegisterFTUEController(engine::Component* controller) { m_levelFTUEController = controller; }
    template <class T = FTUEController> T* GetLevelFTUEController() const {
        return dynamic_cast<T*>(m_levelFTUEController.Get());
    }

    int GetOilDepositQuantity() const { return m_oilDeposits; }
    void AddOilDepositQuantity() { ++m_oilDeposits; }

    // The item template path of the first record of that type; empty when none describes it.
    std::string GetResourceItemFromType(GameEnums::ResourceType type) const;
    const ResourceItemData* GetResourceItemDataFromType(GameEnums::ResourceType type) const;
    const std::vector<ResourceItemData*>& GetAllResourceDatas() const { return m_allResourceDatas; }

    void Start() override;
    // Keeps the stage's play time in the save, once a second.
    void Update() override;
    void Fields(engine::FieldSet& f) override;

protected:
    void Init() override;

private:
    void LoadCurrentStage();
    void OnStageLoaded();
    void OnStageUnloaded();
    // The seconds an earlier run played the current stage: 0 for another stage's record or none.
    int LoadStagePlayTime() const;
    void SaveStagePlayTime(int seconds);

    std::string m_barrelMaterialsPath;
    std::string m_environmentColourPath;
    std::optional<BarrelMaterialsData> m_barrelMaterialsData;
    std::optional<MaterialColourData> m_environmentColourData;
    engine::Handle<engine::GameObject> m_canvas;
    engine::Handle<engine::Component> m_canvasCamera;
    std::vector<ResourceItemData*> m_allResourceDatas;
    engine::Handle<engine::Component> m_cameraController;
    engine::Handle<engine::Component> m_resourcePoolController;
    engine::Handle<engine::Component> m_generalPoolController;
    engine::Handle<engine::Component> m_rewardController;
    engine::Handle<engine::Component> m_timeController;
    engine::Handle<engine::Component> m_levelFTUEController;
    int m_oilDeposits = 0;
    int m_levelStartTime = 0;
    // The per-level record of the stage's play time: {"stage": index, "seconds": n}.
    std::string m_stageTimeID = "stage_play_time";
    int m_stageTimeBefore = 0;
    int m_stageTimeSaved = -1;
    int m_stageTimeFinal = -1; // set at completion

    bool m_stageLoading = false;
    bool m_stageUnloading = false;
    bool m_levelGenerated = false;
    bool m_stageCompleted = false;
    bool m_playing = false;
    bool m_unownedRecordsDropped = false;
};
