/*
 * Chooses which virtual camera shows the stage by giving one shot type its high priority and the
 * others their low one. Gameplay events, the tutorial and the save decide the type, and the
 * switches go through ChangeCamera, which also starts the routine that reports the blend's start
 * and end. Delayed switches run as routines and share m_stageOver: a full vehicle sets it, the
 * next generated level clears it, and while it is set those routines leave the shot alone.
 */
#include "game/core/camera/CameraController.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/render/components/CameraComponent.h"
#include "game/core/GameManager.h"
#include "game/core/ITutorialProgress.h"
#include "game/core/camera/VirtualCamera.h"
#include "game/core/camera/VirtualCameraBrain.h"
#include "game/core/events/GameplayEvents.h"
#include "game/persistence/Corvane.h"
#include "game/persistence/store/SaveKeys.h"
#include "game/services/Trellis.h"

#include <string>

WC_REGISTER_COMPONENT(CameraController);

using Type = CameraController::VirtualCameraType;

void CameraController::VirtualCamera::SwapToMaxPriority() {
    // The leading :: names the global camera component; a plain VirtualCamera here would be this
    // nested wrapper. An entry whose camera is unset or destroyed ignores the call.
    if (::VirtualCamera* c = m_camera.Get()) {
        c->SetPriority(m_maxPriority);
    }
}

void CameraController::VirtualCamera::SwapToMinPriority() {
    if (::VirtualCamera* c = m_camera.Get()) {
        c->SetPriority(m_minPriority);
    }
}

void CameraController::VirtualCamera::SetFollowTarget(engine::Transform* target) {
    if (::VirtualCamera* c = m_camera.Get()) {
        c->SetFollowTarget(target);
    }
}

::VirtualCamera* CameraController::VirtualCamera::GetCamera() const {
    return m_camera.Get();
}

void CameraController::VirtualCamera::Fields(engine::FieldSet& f) {
    f.Field("m_camera", m_camera);
    f.Field("m_maxPriority", m_maxPriority);
    f.Field("m_minPriority", m_minPriority);
}

void CameraController::VirtualCameraData::Fields(engine::FieldSet& f) {
    f.Struct("m_camera", m_camera);
    f.Field("m_type", m_type);
}

void CameraController::Fields(engine::FieldSet& f) {
    f.Field("m_cameraBrain", m_cameraBrain);
    f.Field("m_uiCamera", m_uiCamera);
    f.StructList("m_cameras", m_cameras);
}

void CameraController::Awake() {
    Register();
    GameplayEvents::SubscribeFocusCameraTargetEvent(GameplayEvents::TransformFloatDelegate::Bind(
        this, &CameraController::GameplayEvents_FocusCameraTargetEvent));
    GameplayEvents::SubscribeVehicleFullEvent(
        GameplayEvents::BasicDelegate::Bind(this, &CameraController::GameplayEvents_VehicleFullEvent));
    GameplayEvents::SubscribeLevelGeneratedEvent(
        GameplayEvents::BasicDelegate::Bind(this, &CameraController::GameplayEvents_LevelGeneratedEvent));
    // Tells OnDestroy that Awake ran, so it removes only handlers that were added.
    m_subscribed = true;
}

void CameraController::OnDestroy() {
    if (!m_subscribed) {
        return;
    }
    GameplayEvents::UnsubscribeFocusCameraTargetEvent(GameplayEvents::TransformFloatDelegate::Bind(
        this, &CameraController::GameplayEvents_FocusCameraTargetEvent));
    GameplayEvents::UnsubscribeVehicleFullEvent(
        GameplayEvents::BasicDelegate::Bind(this, &CameraController::GameplayEvents_VehicleFullEvent));
    GameplayEvents::UnsubscribeLevelGeneratedEvent(
        GameplayEvents::BasicDelegate::Bind(this, &CameraController::GameplayEvents_LevelGeneratedEvent));
    m_subscribed = false;
}

void CameraController::Register() {
    // The game manager may come up after this controller in the same scene; Start tries again.
    if (GameManager::Exist()) {
        GameManager::Instance()->SetCameraController(this);
    }
}

void CameraController::Start() {
    Register();
    ChooseFirstShot();
}

// The rig lives in the main scene and outlasts the stages, so every stage opens on its own first
// shot once it has been generated, with that stage's tutorial and the current level's intro flag.
void CameraController::GameplayEvents_LevelGeneratedEvent() {
    // Cleared before the new stage's first shot, otherwise its focus and overview moves would
    // never return to the follow shot.
    m_stageOver = false;
    Register();
    ChooseFirstShot();
}

void CameraController::ChooseFirstShot() {
    // Without a game manager there is no tutorial to ask, but a shot is still chosen from the
    // level and its saved intro flag.
    GameManager* manager = GameManager::Exist() ? GameManager::Instance() : nullptr;
    if (manager) {
        manager->SetCanvasCamera(m_uiCamera.Get());
    }
    const int level = Trellis::CurrentLevel();
    // The slot is read as a plain component and then cast to the interface, so this code needs no
    // concrete tutorial type. An empty slot or a controller without the interface counts as not
    // focusing.
    const auto* tutorial =
        manager ? dynamic_cast<const ITutorialProgress*>(manager->GetLevelFTUEController<engine::Component>())
                : nullptr;
    const bool tutorialFocusing = tutorial && !tutorial->AreAllStepsComplete() && tutorial->IsFocusing();
    // Written by the player once the level's intro walk has run.
    const bool introCompleted = Corvane::GetBool(
        SaveKeys::BOOL_VALUE, false, std::string(SaveKeys::SUB_INTRO_COMPLETED) + std::to_string(level));
    ChangeCamera(FirstShot(level, tutorialFocusing, introCompleted));
}

// The tutorial matters only on level 0, where it wins even over a completed intro. On level 3 a
// focusing tutorial is ignored: the result is START until the intro flag is saved, then FOLLOW.
Type CameraController::FirstShot(int currentLevel, bool tutorialFocusing, bool introCompleted) {
    if (currentLevel == 0 && tutorialFocusing) {
        return Type::FOCUS;
    }
    return introCompleted ? Type::FOLLOW : Type::START;
}

void CameraController::ChangeCamera(VirtualCameraType cameraType) {
    // Visits every entry so that the previous shot loses its high priority in the same pass.
    // Entries sharing the type are all raised; if none matches, all are lowered and the blend
    // events are still sent.
    for (VirtualCameraData& entry : m_cameras) {
        if (entry.GetVirtualCameraType() == cameraType) {
            entry.GetVirtualCamera().SwapToMaxPriority();
        } else {
            entry.GetVirtualCamera().SwapToMinPriority();
        }
    }
    // Earlier reports are not cancelled, so two quick changes each send their own finished event,
    // and listeners must check the type it carries.
    StartRoutine(BlendReport(cameraType));
}

engine::Routine CameraController::BlendReport(VirtualCameraType cameraType) {
    GameplayEvents::SendStartedCameraBlendingEvent(cameraType);
    // Waits a minimum time before the first poll, so a blend that has not begun yet is not taken
    // for one that has ended.
    co_await engine::WaitSeconds{CAMERA_BLENDING_MIN};
    for (;;) {
        CameraBrain* brain = m_cameraBrain.Get();
        // The handle is read again each frame, so a brain destroyed during the blend ends the wait
        // and the finished event still goes out.
        if (!brain || !brain->IsBlending()) {
            break;
        }
        co_await engine::NextFrame{};
    }
    GameplayEvents::SendFinishedCameraBlendingEvent(cameraType);
}

void CameraController::SetFocusCameraTarget(engine::Transform* newTarget) {
    SetShotTarget(Type::FOCUS, newTarget);
}

void CameraController::SetShotTarget(VirtualCameraType cameraType, engine::Transform* target) {
    for (VirtualCameraData& entry : m_cameras) {
        if (entry.GetVirtualCameraType() == cameraType) {
            entry.GetVirtualCamera().SetFollowTarget(target);
        }
    }
}

void CameraController::SwitchToOverviewCamera(float delayAfterMove) {
    ChangeCamera(Type::OVERVIEW);
    // The delay counts from the switch request, not from the end of the blend, so a short one can
    // start the return while the camera is still moving.
    StartRoutine(FollowAfter(delayAfterMove));
}

engine::Routine CameraController::FollowAfter(float delay) {
    co_await engine::WaitSeconds{delay};
    // A vehicle that filled meanwhile keeps the end shot.
    if (!m_stageOver) {
        ChangeCamera(Type::FOLLOW);
    }
}

void CameraController::GameplayEvents_FocusCameraTargetEvent(engine::Transform* target, float delayBeforeMove,
                                                             float delayAfterMove) {
    // The target is set before the delay starts, so the focus camera has it when its turn comes; a
    // focus shot already showing follows it at once.
    SetFocusCameraTarget(target);
    StartRoutine(FocusThenFollow(delayBeforeMove, delayAfterMove));
}

engine::Routine CameraController::FocusThenFollow(float delayBeforeMove, float delayAfterMove) {
    co_await engine::WaitSeconds{delayBeforeMove};
    // The flag is checked after each wait, because the vehicle may fill during either one. If it
    // fills during the first, the focus shot is skipped; during the second, only the return to
    // follow is.
    if (m_stageOver) {
        co_return;
    }
    ChangeCamera(Type::FOCUS);
    co_await engine::WaitSeconds{delayAfterMove};
    if (!m_stageOver) {
        ChangeCamera(Type::FOLLOW);
    }
}

void CameraController::GameplayEvents_VehicleFullEvent() {
    // Routines still waiting are not stopped here; the flag makes them finish without replacing
    // the end shot.
    m_stageOver = true;
    ChangeCamera(Type::END);
}

CameraBrain* CameraController::GetCameraBrain() const {
    return m_cameraBrain.Get();
}

void CameraController::SetCameraBrain(CameraBrain* brain) {
    // A report already waiting picks up the new brain on its next poll, since it keeps no pointer
    // between frames.
    m_cameraBrain = brain;
}

engine::CameraComponent* CameraController::GetUiCamera() const {
    return m_uiCamera.Get();
}
