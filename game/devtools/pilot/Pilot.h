#pragma once
// The built-in pilot behind --autoplay: plays the game as a person would, through the same joystick
// (engine::Input::SetInjectedSteering) and the buttons a tap would press, reading only what the
// screen shows. It waits out the start screen, plays each stage (see PilotPlanner), presses the
// stage-complete button and waits out the level-complete screen. When nothing has moved for the
// stuck limit it gives up with one log line saying what it was trying; the host then ends the run
// with a failure status.
//
//     Pilot::Install({});                // once the main scene is loading
//     ... if (Pilot::HasGivenUp()) exit 1
#include "engine/core/Component.h"
#include "game/core/data/GameEnums.h"
#include "game/devtools/pilot/PilotCaption.h"
#include "game/devtools/pilot/PilotLevelUpChoice.h"
#include "game/devtools/pilot/PilotNavigator.h"
#include "game/devtools/pilot/PilotOfferChoice.h"
#include "game/devtools/pilot/PilotPlanner.h"
#include "game/devtools/pilot/PilotTask.h"
#include "game/devtools/pilot/PilotWatchdog.h"

#include <memory>
#include <string>

class Pilot : public engine::Component {
    WC_TYPE_NAME(Pilot)
public:
    struct Settings {
        // Game seconds without progress before giving up.
        float stuckSeconds = 60.0f;
        // One log line per new task (for watching in a window).
        bool logTasks = false;
        // A line on screen saying what the pilot is doing (for watching in a window).
        bool showCaption = false;
    };
    // How long a screen's button waits before it is pressed, as a person reads the screen first.
    static constexpr float BUTTON_DELAY = 0.5f;
    // Seconds of game time between two looks at the stage.
    static constexpr float LOOK_INTERVAL = 0.1f;
    // A stand-still task whose zone has not taken the worker in after this long is walked in again.
    static constexpr float REENTER_AFTER = 1.0f;

    // Creates the pilot on an object that outlives stage loads, replacing an earlier one.
    static Pilot* Install(const Settings& settings);
    static bool HasGivenUp() { return s_gaveUp; }
    static const std::string& GiveUpReason() { return s_reason; }

    Pilot();
    ~Pilot() override;
    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    // A run that stops right after a stage still says it.
    void OnApplicationQuit() override { ReportCompletedStage(); }

    void Configure(const Settings& settings);
    const pilot::Task& GetTask() const { return m_task; }

private:
    enum class Phase { BOOT, START_SCREEN, PLAYING, STAGE_COMPLETE, LEVEL_COMPLETE, GAME_OVER, OTHER };
    Phase ReadPhase() const;
    void HandleScreen(Phase phase, float deltaTime);
    void Play(float deltaTime);
    // True while a pop-up is open over play; closes it through its close button after a moment.
    bool ClosePopUp(float deltaTime);
    void Drive(const pilot::StageView& view, float deltaTime);
    // Where to walk now: the task's target, or a point outside its zone when a new visit is needed.
    engine::Vec3 CurrentGoal(const pilot::StageView& view, float& arriveRadius);
    bool InsideSubject(const pilot::StageView& view) const;
    // Out of the task's zone on the side of `from`, to walk in again.
    void StepOut(const engine::Vec3& from);
    void SetTask(pilot::Task task);
    void GiveUp();
    void GameplayEvents_LevelGeneratedEvent();
    void GameplayEvents_StageComplete();
    void ReportCompletedStage();
    void GameplayEvents_ExtensionGrabbedEvent(GameEnums::ExtensionType type);

    inline static bool s_gaveUp = false;
    inline static std::string s_reason;

    Settings m_settings;
    pilot::Planner m_planner;
    PilotNavigator m_navigator;
    std::unique_ptr<PilotWatchdog> m_watchdog;
    std::unique_ptr<PilotCaption> m_caption;
    PilotLevelUpChoice m_levelUpChoice;
    PilotOfferChoice m_offers;
    pilot::StageView m_view;
    pilot::Task m_task;
    Phase m_phase = Phase::BOOT;
    float m_phaseTime = 0;
    float m_sinceLook = LOOK_INTERVAL;
    bool m_buttonPressed = false;
    GameEnums::ExtensionType m_heldType = GameEnums::ExtensionType::NONE;
    // A new visit to the task's zone: walk out to this point, then back in.
    bool m_steppingOut = false;
    engine::Vec3 m_stepOutPoint;
    float m_standingTime = 0;
    float m_popUpTime = 0;
    double m_stageStart = 0;
    // Game seconds of the stage just completed, said in the next frame: by then the completion's
    // flush is on disk, so a line in the log means the progress it names is saved. Negative: none.
    double m_completedStageSeconds = -1;
    std::string m_completedStageTutorial; // how far its tutorial got, read while the stage stood
    std::string m_tutorialStep;           // the tutorial step last said to be next
};
