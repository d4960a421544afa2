#include "game/characters/PlayerStartHooks.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/CameraComponent.h"
#include "game/core/GameplayEvents.h"

void PlayerStartHooks::StartGame() {
    GameplayEvents::SendGameStartedEvent();
}

void PlayerStartHooks::SendStartGameEvent() {}

void PlayerStartHooks::FollowPlayer() {}

engine::Transform* PlayerStartHooks::FindMainCamera() {
    engine::CameraComponent* camera = engine::CameraComponent::Main();
    return camera ? camera->GetTransform() : nullptr;
}

bool PlayerStartHooks::IsEquipFinished(const Player*) {
    return true;
}
