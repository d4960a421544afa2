/*
 * Moves stages forward without a player. Static requests wait until the component's Update picks
 * them up, and Update counts frames from the gameplay events to decide when to act. IntroEvent
 * starts the counters, while RestartedGame stops the auto-complete count and drops the hold on the
 * overview shot. The requests are shared by the whole class, whereas the frame counters belong to
 * the instance.
 */
#include "game/devtools/DevCommands.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "game/core/GameManager.h"
#include "game/core/camera/CameraController.h"
#include "game/core/camera/VirtualCamera.h"
#include "game/core/events/GameplayEvents.h"
#include "game/core/screens/ScreenManager.h"
#include "game/core/screens/StageCompleteScreen.h"

#include <algorithm>

WC_REGISTER_COMPONENT(DevCommands);

void DevCommands::SetAutoCompleteStages(int n) {
    s_autoStages = std::max(n, 0);
}

bool DevCommands::CompleteStageNow() {
    if (!GameManager::Exist()) {
        return false;
    }
    GameManager* gm = GameManager::Instance();
    if (gm->IsStageCompleted() || gm->IsStageLoading()) {
        return false;
    }
    gm->StageComplete();
    return true;
}

bool DevCommands::PressStageCompleteButton() {
    if (!TQUserInterface::ScreenManager::Exist()) {
        return false;
    }
    auto* screen =
        dynamic_cast<StageCompleteScreen*>(TQUserInterface::ScreenManager::Instance()->GetCurrentScreen());
    if (!screen) {
        return false;
    }
    screen->ResetGame();
    return true;
}

void DevCommands::Awake() {
    GameplayEvents::SubscribeIntroEvent(
        GameplayEvents::BasicDelegate::Bind(this, &DevCommands::GameplayEvents_IntroEvent));
    GameplayEvents::SubscribeRestartedGame(
        GameplayEvents::BasicDelegate::Bind(this, &DevCommands::GameplayEvents_RestartedGame));
}

void DevCommands::OnDestroy() {
    // Mirrors the two subscriptions in Awake, so that no event keeps a delegate bound to this
    // object after it is destroyed.
    GameplayEvents::UnsubscribeIntroEvent(
        GameplayEvents::BasicDelegate::Bind(this, &DevCommands::GameplayEvents_IntroEvent));
    GameplayEvents::UnsubscribeRestartedGame(
        GameplayEvents::BasicDelegate::Bind(this, &DevCommands::GameplayEvents_RestartedGame));
}

void DevCommands::GameplayEvents_IntroEvent() {
    m_framesSinceIntro = 0;
    // A value of 1 lets one Update pass first: that one takes the counter from 1 to 0, and the
    // next finds 0, switches the camera and leaves -1, which means idle.
    m_framesToOverview = s_showOverview ? 1 : -1;
}

void DevCommands::GameplayEvents_RestartedGame() {
    m_framesSinceIntro = -1;
    m_overviewShown = false;
}

namespace {

// Whether a shot other than the overview has been switched to since (a lesson's camera flight).
bool OverviewLeft(const CameraController& camera) {
    for (const CameraController::VirtualCameraData& data : camera.GetCameras()) {
        const ::VirtualCamera* shot = data.GetVirtualCamera().GetCamera();
        const bool overview = data.GetVirtualCameraType() == CameraController::VirtualCameraType::OVERVIEW;
        // A mismatch either way counts: the overview below its maximum priority, or another shot
        // that has reached its own.
        if (shot && overview != (shot->GetPriority() >= data.GetVirtualCamera().m_maxPriority)) {
            return true;
        }
    }
    return false;
}

} // namespace

void DevCommands::Update() {
    // Filming the overview, it stays on the overview: the first lesson's flights would take it away.
    if (m_framesToOverview < 0 && m_overviewShown && GameManager::Exist()) {
        CameraController* camera = GameManager::Instance()->GetCameraController();
        if (camera && OverviewLeft(*camera)) {
            camera->ChangeCamera(CameraController::VirtualCameraType::OVERVIEW);
        }
    }
    if (m_framesToOverview >= 0 && m_framesToOverview-- == 0 && GameManager::Exist()) {
        m_overviewShown = true;
        if (CameraController* camera = GameManager::Instance()->GetCameraController()) {
            camera->ChangeCamera(CameraController::VirtualCameraType::OVERVIEW);
        }
        // The site alone: the screens' interface would cover its edges.
        if (engine::GameObject* canvas = GameManager::Instance()->GetCanvas()) {
            canvas->SetActive(false);
        }
    }
    if (s_completeRequested) {
        // Cleared before the attempt, so a request made while the stage cannot be completed is
        // dropped and not kept for later.
        s_completeRequested = false;
        CompleteStageNow();
    }
    // A frame on the stage-complete screen, then its button; the level-complete screen goes on by itself.
    if (m_pendingContinue && ++m_framesOnCompleteScreen > 1) {
        m_pendingContinue = false;
        PressStageCompleteButton();
    }
    // A frame after the intro, so the player has had its chance to start play.
    if (s_autoStages > 0 && m_framesSinceIntro >= 0 && ++m_framesSinceIntro > 1) {
        // Reset whether or not the stage completes, so each intro gets one attempt; a refused one
        // leaves s_autoStages unspent for the next intro.
        m_framesSinceIntro = -1;
        if (CompleteStageNow()) {
            --s_autoStages;
            // The check for this flag stands earlier in Update, so counting starts on the next
            // call: it reaches 1 there, and the button is pressed on the call after that, at 2.
            m_pendingContinue = true;
            m_framesOnCompleteScreen = 0;
        }
    }
}
