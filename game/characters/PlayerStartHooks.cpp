/*
 * Announces the start of the game and finds the main camera's transform by tag.
 */
#include "game/characters/PlayerStartHooks.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/core/GameplayEvents.h"

void PlayerStartHooks::StartGame() {
    GameplayEvents::SendGameStartedEvent();
}

void PlayerStartHooks::SendStartGameEvent() {}

void PlayerStartHooks::FollowPlayer() {}

// Scans the world's objects on each call and returns the first active match, or null, which
// callers must handle.
engine::Transform* PlayerStartHooks::FindMainCamera() {
    for (const auto& go : engine::World::Current().GetObjects()) {
        if (go->IsActiveInHierarchy() && go->CompareTag("MainCamera")) {
            return go->GetTransform();
        }
    }
    return nullptr;
}

bool PlayerStartHooks::IsEquipFinished(const Player*) {
    return true;
}
