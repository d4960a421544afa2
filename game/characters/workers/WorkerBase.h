#pragma once
// A hired character that runs one carrying route on the navigation mesh: it fills its bag at a source
// machine's output with the one type that the target machine's input accepts, walks the load over and
// unloads it there, and waits at its idle spot when there is nothing to carry. Its bag is saved under
// the saving ID its spawner gives it before it wakes.
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/characters/CharacterBase.h"

#include <memory>
#include <string>

namespace engine {
class NavMeshAgent;
}
namespace TQGameplay {
class StateMachine;
}
class CharacterAnimatorWorker;
class MachineBase;
class MachineResourceDependant;
class StorageAreaInput;
class StorageAreaOutput;

class WorkerBase : public CharacterBase {
    WC_TYPE_NAME(WorkerBase)
public:
    // The longest wait at the source and the longest stay in DEPOSIT.
    static constexpr float MAX_INTERACTION_TIME = 2.0f;
    static constexpr float MIN_NAV_DISTANCE = 0.01f;

    enum class States { IDLE = 0, MOVE_TO_SOURCE = 1, MOVE_TO_TARGET = 2, DEPOSIT = 3, COUNT = 4 };

    // What a decision weighs, for the route's type t.
    struct RouteView {
        bool bagHoldsType = false;    // the bag carries at least one item of t
        bool sourceHoldsType = false; // the source's output holds at least one item of t
        bool targetHasSpace = false;  // the target's input has an empty slot
        bool bagFull = false;
    };
    // Where to go next; `current` when nothing changes.
    static States Decide(States current, const RouteView& view);

    WorkerBase();
    ~WorkerBase() override;

    void Fields(engine::FieldSet& f) override;
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // The route and the saving ID; before the worker wakes, so its bag loads under that ID.
    void Config(MachineBase* sourceMachine, MachineResourceDependant* targetMachine, const std::string& id);
    // Onto the navigation mesh near the point, which becomes the idle spot; nothing changes when no
    // mesh point lies within 10 units.
    void TryMovePosition(engine::Vec3 newWorldPos);
    // Back to the agent's authored speed.
    void ResetTempSpeed();

    void IdleOnEnter() override;
    void IdleOnUpdate() override;
    void MovementOnUpdate() override {}
    void MovementOnFixedUpdate() override {}
    // Only the type the target's input accepts.
    bool CanPickupAsset(GameEnums::ResourceType type) override;

    // IDLE until the first state is entered.
    States GetState() const;
    // The accepted type of the target's input; COUNT without one.
    GameEnums::ResourceType GetRouteType() const;
    MachineBase* GetSourceMachine() const;
    MachineResourceDependant* GetTargetMachine() const;
    engine::NavMeshAgent* GetNavMeshAgent() const;
    engine::Vec3 GetIdlePosition() const { return m_idlePosition; }
    float GetBaseSpeed() const { return m_baseSpeed; }
    float GetInteractionTimer() const { return m_interactionTimer; }
    // The stage's vehicle is full: the worker stands where it is for the rest of the stage.
    bool HasStopped() const { return m_stopped; }

private:
    void RegisterStates();
    bool HasReachedDestination() const;
    void ThinkAboutNextMove();
    RouteView ReadRoute() const;
    void SendAgentTo(engine::Vec3 destination, bool clearPath);
    void PlayIdle();
    void MoveToSourceOnEnter();
    void MoveToSourceOnUpdate();
    void MoveToTargetOnEnter();
    void MoveToTargetOnUpdate();
    void DepositOnEnter();
    void DepositOnUpdate();
    StorageAreaOutput* SourceOutput() const;
    StorageAreaInput* TargetInput() const;
    void Subscribe(bool subscribe);
    void GameplayEvents_TemporarilyBoostWorkerSpeedEvent(float speedMultiplier);
    void GameplayEvents_VehicleFullEvent();

    engine::Handle<engine::GameObject> m_speedRVParticle;
    std::unique_ptr<TQGameplay::StateMachine> m_stateMachine;
    engine::Handle<engine::NavMeshAgent> m_navMeshAgent;
    engine::Handle<MachineBase> m_sourceMachine;
    engine::Handle<MachineResourceDependant> m_targetMachine;
    engine::Handle<CharacterAnimatorWorker> m_workerAnimator;
    engine::Vec3 m_idlePosition;
    float m_interactionTimer = 0;
    float m_baseSpeed = 0;
    bool m_stopped = false;
    bool m_subscribed = false;
};
