#pragma once
#include "engine/core/Component.h"
// Hidden development commands. Completing a stage goes through GameManager::StageComplete exactly as
// the stage's vehicle would, and going on presses the stage-complete screen's button.
//
// Put one DevCommands component in the main scene; it carries out requests in its Update:
// - SetAutoCompleteStages(n): each of the next n stages is completed one frame after its intro has
//   run (the start screen's fade raising IntroEvent), and the stage-complete screen's button is
//   pressed a frame after it appears. A level's last stage goes on through the level-complete screen.
// - RequestCompleteStage(): the debug key (F9); completes the current stage on the next Update.
// - SetShowOverview(true): a frame after each stage's intro the camera goes to the stage's overview
//   shot, the whole site at once, with the screens' interface hidden (for pictures of it).
class DevCommands : public engine::Component {
    WC_TYPE_NAME(DevCommands)
public:
    static void SetAutoCompleteStages(int n);
    static int GetAutoCompleteStagesLeft() { return s_autoStages; }
    static void RequestCompleteStage() { s_completeRequested = true; }
    static void SetShowOverview(bool show) { s_showOverview = show; }

    // At once, from code (tests, the pilot). False when there is no game manager or the stage cannot
    // be completed now (already complete, or still loading).
    static bool CompleteStageNow();
    // The stage-complete screen's button; false when that screen is not on top.
    static bool PressStageCompleteButton();

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void GameplayEvents_IntroEvent();
    void GameplayEvents_RestartedGame();

    inline static int s_autoStages = 0;
    inline static bool s_completeRequested = false;
    inline static bool s_showOverview = false;
    int m_framesSinceIntro = -1;
    int m_framesToOverview = -1;
    bool m_overviewShown = false;
    int m_framesOnCompleteScreen = 0;
    bool m_pendingContinue = false;
};
