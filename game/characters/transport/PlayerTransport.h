#pragma once
// The rides a mystery box can put the player on: a segway or a hoverboard for a limited time. On a
// ride reward the player gets on (its get-on animation, standing still meanwhile), rides with the
// ride's own idle and run poses, model and speed, and gets off when the time is up, unless it is
// drilling, a level-up pop-up is showing or the level's vehicle is full at that moment; then the
// ride stays until the pop-up closes or the drilling ends. A new ride replaces the current one at
// once. The time limit runs on the stage's time controller, so it dies with the stage.
//
// Lives on the player's object. Authored: "m_segwayModel", "m_hoverboardModel" (shown while riding),
// "m_segwaySpeedMultiplier", "m_hoverboardSpeedMultiplier" (the player's speed is multiplied by them
// while riding).
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/core/data/GameEnums.h"

#include <functional>

class CharacterAnimatorPlayer;
class Player;

class PlayerTransport : public engine::Component {
    WC_TYPE_NAME(PlayerTransport)
public:
    using Callback = std::function<void()>;

    // Declared for the get-on and get-off timing; the animations set it.
    static constexpr float TRANSPORT_ON_DELAY_TIMER = 0.1f;
    static constexpr float TRANSPORT_OFF_DELAY_TIMER = 0.1f;

    void Fields(engine::FieldSet& f) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // The transport of that player, or null.
    static PlayerTransport* For(const Player* player);

    void EquipTransport(GameEnums::CharacterMovementType movementType, Callback finished);
    void RemoveTransport(GameEnums::CharacterMovementType movementType, Callback finished);
    bool HasFinishedEquipAnimation() const { return m_animationEquipFinished; }
    void StopTimerRoutine();
    void FinishedTimerRoutine();
    // The drill has stopped spinning: back on the ride while its time runs, else on foot at once.
    void FinishedDrilling(GameEnums::CharacterMovementType movementType);

    bool IsTimerRunning() const { return static_cast<bool>(m_timerRoutine); }
    // What the ride does to the player's speed (1 on foot).
    float GetSpeedMultiplier() const;

private:
    void GameplayEvents_MysteryBoxRewardObtainedEvent(GameEnums::MysteryBoxType type);
    void GameplayEvents_EnableLevelPopUpEvent(bool enable);
    void GameplayEvents_VehicleFullEvent();
    engine::Routine EquipWhenFree(GameEnums::CharacterMovementType ride);
    void StartRideTimer(std::int64_t ms);
    // Shows the model of that ride and hides the other.
    void ShowRideModel(GameEnums::CharacterMovementType type);
    // Sets the movement type, lets the player move again and replays its pose.
    void ChangeFinished(GameEnums::CharacterMovementType movementType, Callback finished, unsigned change);
    void BeginChange();

    engine::Handle<CharacterAnimatorPlayer> m_characterAnimator;
    engine::Handle<Player> m_player;
    engine::Handle<engine::GameObject> m_segwayModel;
    engine::Handle<engine::GameObject> m_hoverboardModel;
    float m_segwaySpeedMultiplier = 1.5f;
    float m_hoverboardSpeedMultiplier = 1.6f;
    // Declared beside the timer; nothing reads it.
    GameEnums::CharacterMovementType m_movementTypeTimerLast = GameEnums::CharacterMovementType::FOOT;
    bool m_levelPopUpEnabled = false;
    bool m_vehicleFull = false;
    bool m_animationEquipFinished = false;
    // Held while a get-on or get-off plays; released once, by the change that took it.
    bool m_holdsMoveBlock = false;
    unsigned m_change = 0;
    engine::RoutineHandle m_timerRoutine;
};
