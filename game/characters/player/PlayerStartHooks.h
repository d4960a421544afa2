#pragma once
// The player's calls into the rest of the game: the game flow, the camera and the ride, kept in one
// place so the controller does not reach into their members.
namespace engine {
class Transform;
}
class Player;

class PlayerStartHooks {
public:
    // Begins play (the game manager's StartGame).
    static void StartGame();
    // Reports the stage as started (the game manager's SendStartGameEvent).
    static void SendStartGameEvent();
    // Camera shot that follows the player during the intro walk.
    static void FollowPlayer(engine::Transform* player);
    // The scene's main camera, whose flattened axes steer the player; null for world axes.
    static engine::Transform* FindMainCamera();
    // The ride's get-on or get-off animation has finished (always, on foot).
    static bool IsEquipFinished(const Player* player);
};
