#include "game/characters/player/PlayerStartHooks.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/components/CameraComponent.h"
#include "game/characters/transport/PlayerTransport.h"
#include "game/core/GameManager.h"
#include "game/core/camera/CameraController.h"
#include "game/core/events/GameplayEvents.h"

namespace {
GameManager* Manager() {
    return GameManager::Exist() ? GameManager::Instance() : nullptr;
}
} // namespace

void PlayerStartHooks::StartGame() {
    if (GameManager* manager = Manager()) {
        manager->StartGame();
    } else {
        // A stage run without the game's flow (tools, tests) still starts its listeners.
        GameplayEvents::SendGameStartedEvent();
    }
}

void PlayerStartHooks::SendStartGameEvent() {
    if (GameManager* manager = Manager()) {
        manager->SendStartGameEvent();
    }
}

void PlayerStartHooks::FollowPlayer(engine::Transform* player) {
    GameManager* manager = Manager();
    CameraController* camera = manager ? manager->GetCameraController() : nullptr;
    if (!camera) {
        // The stage's controller, when it has not put itself in the game manager's slot.
        camera = engine::World::Current().FindObjectOfType<CameraController>();
    }
    if (camera) {
        camera->SetShotTarget(CameraController::VirtualCameraType::FOLLOW, player);
        camera->SetShotTarget(CameraController::VirtualCameraType::DRILL, player);
        camera->ChangeCamera(CameraController::VirtualCameraType::FOLLOW);
    }
}

engine::Transform* PlayerStartHooks::FindMainCamera() {
    engine::CameraComponent* camera = engine::CameraComponent::Main();
    return camera ? camera->GetTransform() : nullptr;
}

bool PlayerStartHooks::IsEquipFinished(const Player* player) {
    // Without a transport there is no get-on or get-off animation to wait for.
    const PlayerTransport* transport = PlayerTransport::For(player);
    return !transport || transport->HasFinishedEquipAnimation();
}
