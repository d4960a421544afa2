#pragma once
// The player character: start, intro walk, idle and movement states; camera-relative movement on
// physics steps; the interaction area it stands in; the carry buff; and the reasons it may not move.
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/characters/CharacterBase.h"
#include "game/core/StateMachine.h"
#include "game/core/data/GameEnums.h"

#include <array>
#include <memory>

class IPlayerInteractionInterface;
class PlayerInput;
class PlayerTransport;
class MachineExtensionBase;

class Player : public CharacterBase {
    WC_TYPE_NAME(Player)
public:
    enum class States { START = 0, INTRO = 1, IDLE = 2, MOVEMENT = 3, COUNT = 4 };

    // Each source that stops the player holds its own reason; the player moves only when no reason is
    // held. A source that blocks twice (two camera focuses) must release twice.
    enum class MoveBlock {
        GAME_NOT_STARTED = 0, // until play starts (returning player) or the intro walk ends
        LEVEL_POPUP,
        CAMERA_FOCUS,
        HULK_BUFF,
        DRILLING,
        TRANSPORT,
        CRATE,
        COUNT
    };

    static constexpr float MIN_MOVE_TIME_BEFORE_GAME_START = 0.5f;
    static constexpr float HULK_TRANSFORM_TIME = 0.5f;

    Player();
    ~Player() override;

    void Fields(engine::FieldSet& f) override;
    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnDestroy() override;
    void OnTriggerStay(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;

    void StartGame();
    // false adds the reason, true releases one hold of it.
    void SetCanMove(bool canMove, MoveBlock reason);
    bool CanMove() const;
    bool IsBlocked(MoveBlock reason) const { return m_moveBlocks[static_cast<int>(reason)] > 0; }
    void ClearInteractionArea();
    IPlayerInteractionInterface* GetInteractionArea() const;
    // Where the intro walk ends and play begins; null when play begins where the player stands.
    engine::Transform* GetIntroPoint() const { return m_introInitPoint.Get(); }
    class CharacterAnimatorPlayer* GetCharacterAnimator() const;
    void TogglePipelineHolder();
    // Grabbing an extension's rope end ("Pipeline") and plugging it into a machine ("Connector").
    void TryGrabOrPlugExtension(engine::Collider* other);
    void ReplayHoldingAnimation();
    // Drilling lives in the PlayerDrilling beside the player; these reach it.
    void StartDrilling(engine::Transform* drillingPoint, Callback enablePostDrillFxCallback,
                       Callback playerMovedCallback) override;
    bool IsDrilling() const override;
    States GetState() const { return static_cast<States>(m_stateMachine->GetState()); }
    bool HasGameOfficiallyStarted() const { return m_gameOfficiallyStarted; }
    float GetAdditionalSpeed() const { return m_additionalSpeed; }

    // The bool sub key of the level's intro flag.
    static std::string IntroSubKey(int level);

    void StartOnEnter() override;
    void IdleOnEnter() override;
    void IdleOnUpdate() override;
    void MovementOnEnter() override;
    void MovementOnUpdate() override;
    void MovementOnFixedUpdate() override;
    void OnCharacterTriggerEnter(engine::Collider* other) override;
    MachineExtensionBase* GetHeldExtension() const;

private:
    void RegisterStates();
    void StartOnUpdate();
    void IntroOnEnter();
    void IntroOnExit();
    void CheckCanStartGame();
    bool IsInputInUse() const;
    void ApplyMovement();
    void TurnModel();
    void SetInteractionArea(IPlayerInteractionInterface* area);
    void SetKinematic(bool kinematic);
    void PlayIdleAnimation();

    void GameplayEvents_VehicleFullEvent();
    void GameplayEvents_FocusCameraTargetEvent(engine::Transform* trans, float delayBeforeMove,
                                               float delayAfterMove);
    void GameplayEvents_IntroEvent();
    void GameplayEvents_LevelUpUpgradePurchasedEvent(GameEnums::LevelUpPurchaseType purchaseType,
                                                     float value);
    void GameplayEvents_EnableLevelPopUpEvent(bool enable);
    void GameplayEvents_MysteryBoxRewardObtainedEvent(GameEnums::MysteryBoxType type);

    void StartHulkBuff();
    void EndHulkBuff(unsigned generation);
    engine::Routine ReleaseAfter(float seconds, MoveBlock reason);

    std::unique_ptr<TQGameplay::StateMachine> m_stateMachine;
    engine::Handle<PlayerInput> m_input;
    engine::Handle<PlayerTransport> m_transport;
    IPlayerInteractionInterface* m_interactionArea = nullptr;
    engine::HandleBase m_interactionAreaOwner;
    engine::Handle<engine::Transform> m_introInitPoint;
    float m_introTimer = 1.0f;
    bool m_introExecuted = false;
    engine::Handle<engine::GameObject> m_despawnParticle;
    engine::Handle<engine::GameObject> m_upgradeParticle;
    engine::Handle<engine::Transform> m_extensionPoint;
    engine::Handle<MachineExtensionBase> m_currentHeldExtension;
    engine::Handle<engine::GameObject> m_extensionOil;
    engine::Handle<engine::GameObject> m_extensionElectric;
    engine::Handle<engine::GameObject> m_extensionPump;
    GameEnums::ExtensionType m_heldExtensionType = GameEnums::ExtensionType::NONE;
    float m_scaleMulti = 1.4f;
    engine::Vec3 m_normalScale{1, 1, 1};
    engine::Handle<engine::Transform> m_mainCamera;
    float m_gameStartMovementTimer = 0;
    bool m_intoFinished = false;
    bool m_gameOfficiallyStarted = false;
    bool m_hasConnection = true;
    bool m_forceConnectionPopupShowing = false;
    std::array<int, static_cast<int>(MoveBlock::COUNT)> m_moveBlocks{};
    bool m_hulkActive = false;
    bool m_hulkTransforming = false;
    unsigned m_hulkGeneration = 0;
};
