/*
 * Runs a worker that carries goods from a source machine's output to a target machine's input.
 * Update steps a state machine whose states walk the navigation agent and ask Decide for the next
 * state, using a fresh reading of bag, source and target. The type carried is the one the target's
 * input accepts, so the route depends on the machines given to Config. Awake has to come before
 * Start, since it creates the state machine that Start fills. When the vehicle is full, m_stopped
 * ends the stepping.
 */
#include "game/characters/workers/WorkerBase.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "game/characters/animation/CharacterAnimatorWorker.h"
#include "game/characters/bag/CharacterBag.h"
#include "game/core/StateMachine.h"
#include "game/core/events/GameplayEvents.h"
#include "game/machines/MachineBase.h"
#include "game/machines/MachineResourceDependant.h"
#include "game/persistence/Corvane.h"
#include "game/persistence/settings/GameSettings.h"
#include "game/resources/ParticlePlayback.h"
#include "game/resources/ResourceItem.h"
#include "game/resources/storage/StorageAreaInput.h"
#include "game/resources/storage/StorageAreaOutput.h"
#include "game/util/tweens/RoutineUtils.h"

WC_REGISTER_COMPONENT(WorkerBase);

namespace {
using GE = GameplayEvents;
using engine::Vec3;

// How far from the asked point a placement looks for the navigation mesh.
constexpr float PLACEMENT_SEARCH_RADIUS = 10.0f;
// Closer than this beyond the stopping distance, a worker is at its idle spot already.
constexpr float IDLE_SPOT_REACH = 0.1f;

} // namespace

// Constructor and destructor are defined where StateMachine is a complete type, which destroying
// the owned state machine requires.
WorkerBase::WorkerBase() = default;
WorkerBase::~WorkerBase() = default;

// The checks run in order of preference: deliver if the target has space, else fill up, else wait.
// With a half-full bag, a full target and a stocked source the result is MOVE_TO_SOURCE; with the
// bag full as well it is IDLE. DEPOSIT is never returned unless it is the current state.
WorkerBase::States WorkerBase::Decide(States current, const RouteView& view) {
    if (!view.bagHoldsType) {
        // With nothing to carry and nothing to fetch the state is kept, so a worker at an empty
        // source waits there for goods and does not walk back to its idle spot.
        return view.sourceHoldsType ? States::MOVE_TO_SOURCE : current;
    }
    if (view.targetHasSpace) {
        return States::MOVE_TO_TARGET;
    }
    if (view.bagFull || !view.sourceHoldsType) {
        return States::IDLE;
    }
    return States::MOVE_TO_SOURCE;
}

void WorkerBase::Fields(engine::FieldSet& f) {
    CharacterBase::Fields(f);
    f.Field("m_speedRVParticle", m_speedRVParticle);
}

void WorkerBase::Config(MachineBase* sourceMachine, MachineResourceDependant* targetMachine,
                        const std::string& id) {
    m_sourceMachine = sourceMachine;
    m_targetMachine = targetMachine;
    SetPlayerSavingID(id);
}

void WorkerBase::Awake() {
    CharacterBase::Awake();
    m_workerAnimator = dynamic_cast<CharacterAnimatorWorker*>(GetAnimator());
    m_stateMachine = std::make_unique<TQGameplay::StateMachine>(States::COUNT);
    m_navMeshAgent = GetComponent<engine::NavMeshAgent>();
    if (engine::NavMeshAgent* agent = m_navMeshAgent.Get()) {
        // Kept as the reference for every boost and for the restore after it.
        m_baseSpeed = agent->GetSpeed();
    }
    // Where it was created, until it is placed on the mesh.
    m_idlePosition = GetTransform()->GetPosition();
    Subscribe(true);
}

void WorkerBase::OnDestroy() {
    Subscribe(false);
}

void WorkerBase::Subscribe(bool subscribe) {
    // A repeated call with the same value does nothing, so the handlers are not added or removed
    // twice.
    if (subscribe == m_subscribed) {
        return;
    }
    m_subscribed = subscribe;
    const auto boost =
        GE::FloatDelegate::Bind(this, &WorkerBase::GameplayEvents_TemporarilyBoostWorkerSpeedEvent);
    const auto vehicleFull = GE::BasicDelegate::Bind(this, &WorkerBase::GameplayEvents_VehicleFullEvent);
    if (subscribe) {
        GE::SubscribeTemporarilyBoostWorkerSpeedEvent(boost);
        GE::SubscribeVehicleFullEvent(vehicleFull);
    } else {
        GE::UnsubscribeTemporarilyBoostWorkerSpeedEvent(boost);
        GE::UnsubscribeVehicleFullEvent(vehicleFull);
    }
}

void WorkerBase::Start() {
    RegisterStates();
    // Entering IDLE runs its enter step, so the states have to be registered first.
    m_stateMachine->SetState(States::IDLE);
}

void WorkerBase::RegisterStates() {
    TQGameplay::StateMachine& sm = *m_stateMachine;
    sm.RegisterState(
        States::IDLE, [this] { IdleOnEnter(); }, [this] { IdleOnUpdate(); });
    sm.RegisterState(
        States::MOVE_TO_SOURCE, [this] { MoveToSourceOnEnter(); }, [this] { MoveToSourceOnUpdate(); });
    sm.RegisterState(
        States::MOVE_TO_TARGET, [this] { MoveToTargetOnEnter(); }, [this] { MoveToTargetOnUpdate(); });
    sm.RegisterState(
        States::DEPOSIT, [this] { DepositOnEnter(); }, [this] { DepositOnUpdate(); });
}

void WorkerBase::Update() {
    if (m_stopped || !m_stateMachine) {
        return;
    }
    m_stateMachine->Update(engine::Time::DeltaTime());
    if (CharacterAnimatorWorker* animator = m_workerAnimator.Get()) {
        const CharacterBag* bag = GetBag();
        animator->SetCarrying(bag && !bag->IsBagEmpty());
    }
}

WorkerBase::States WorkerBase::GetState() const {
    const int state = m_stateMachine ? m_stateMachine->GetState() : -1;
    // A negative number means no state has been entered yet, which reads as IDLE.
    return state < 0 ? States::IDLE : static_cast<States>(state);
}

MachineBase* WorkerBase::GetSourceMachine() const {
    return m_sourceMachine.Get();
}

MachineResourceDependant* WorkerBase::GetTargetMachine() const {
    return m_targetMachine.Get();
}

engine::NavMeshAgent* WorkerBase::GetNavMeshAgent() const {
    return m_navMeshAgent.Get();
}

StorageAreaOutput* WorkerBase::SourceOutput() const {
    const MachineBase* source = m_sourceMachine.Get();
    return source ? source->GetStorageOutput() : nullptr;
}

StorageAreaInput* WorkerBase::TargetInput() const {
    const MachineResourceDependant* target = m_targetMachine.Get();
    return target ? target->GetStorageInput() : nullptr;
}

GameEnums::ResourceType WorkerBase::GetRouteType() const {
    const StorageAreaInput* input = TargetInput();
    // COUNT stands for no type: without a target input CanPickupAsset refuses everything.
    return input ? input->GetAcceptedResourceType() : GameEnums::ResourceType::COUNT;
}

bool WorkerBase::CanPickupAsset(GameEnums::ResourceType type) {
    return !m_stopped && type != GameEnums::ResourceType::COUNT && type == GetRouteType();
}

void WorkerBase::TryMovePosition(Vec3 newWorldPos) {
    engine::NavMeshHit hit;
    // With no mesh inside the radius, neither the worker nor its idle spot moves.
    if (!engine::NavMesh::SamplePosition(newWorldPos, hit, PLACEMENT_SEARCH_RADIUS,
                                         engine::NavMesh::ALL_AREAS)) {
        return;
    }
    if (engine::NavMeshAgent* agent = m_navMeshAgent.Get()) {
        agent->Warp(hit.position);
    }
    // The point on the mesh is stored, not the one asked for, so that the idle state sends the
    // agent somewhere it can stand.
    m_idlePosition = hit.position;
}

void WorkerBase::ResetTempSpeed() {
    if (engine::NavMeshAgent* agent = m_navMeshAgent.Get()) {
        agent->SetSpeed(m_baseSpeed);
    }
}

bool WorkerBase::HasReachedDestination() const {
    const engine::NavMeshAgent* agent = m_navMeshAgent.Get();
    if (!agent) {
        // Without an agent no walk can take place, so a state that waits for arrival is not held
        // up for good.
        return true;
    }
    // While a path is pending, the remaining distance may not yet belong to the new destination.
    if (agent->PathPending() || agent->GetRemainingDistance() > agent->GetStoppingDistance()) {
        return false;
    }
    // Being within the stopping distance is not enough while a path remains: the agent must also
    // have come to rest.
    return !agent->HasPath() || agent->GetVelocity() == Vec3();
}

WorkerBase::RouteView WorkerBase::ReadRoute() const {
    const GameEnums::ResourceType type = GetRouteType();
    RouteView view;
    // A missing bag, source or target leaves its part of the view at the defaults of RouteView.
    if (CharacterBag* bag = GetBag()) {
        view.bagHoldsType = bag->GetTotalBagCount(type) > 0;
        view.bagFull = bag->IsBagFull();
    }
    if (const StorageAreaOutput* output = SourceOutput()) {
        view.sourceHoldsType = output->DoesHaveStoredItems(type);
    }
    if (StorageAreaInput* input = TargetInput()) {
        view.targetHasSpace = input->DoesHaveSpace();
    }
    return view;
}

void WorkerBase::ThinkAboutNextMove() {
    const States next = Decide(GetState(), ReadRoute());
    // An unchanged decision does not reach SetState, so asking every frame does not ask for the
    // enter step, with its path and timer resets, over and over.
    if (next != GetState()) {
        m_stateMachine->SetState(next);
    }
}

void WorkerBase::SendAgentTo(Vec3 destination, bool clearPath) {
    engine::NavMeshAgent* agent = m_navMeshAgent.Get();
    if (!agent) {
        return;
    }
    if (clearPath) {
        // This has to come before SetDestination, or it would drop the new path. With clearPath
        // false, the old path is left for the new destination to replace.
        agent->ResetPath();
    }
    agent->SetDestination(destination);
}

void WorkerBase::PlayIdle() {
    if (CharacterAnimator* animator = GetAnimator()) {
        animator->PlayIdle(m_holdingType, m_movementType);
    }
}

void WorkerBase::IdleOnEnter() {
    m_interactionTimer = 0;
    PlayIdle();
    SendAgentTo(m_idlePosition, true);
    // Walking back to the idle spot is a jog, not a glide in the idle pose.
    const engine::NavMeshAgent* agent = m_navMeshAgent.Get();
    const Vec3 position = GetTransform()->GetPosition();
    // Measured on the ground plane, so a difference in height between the worker and its idle spot
    // does not count as distance.
    const float away = engine::Vec2::Distance({position.x, position.z}, {m_idlePosition.x, m_idlePosition.z});
    // With a stopping distance of 0.5, the worker must be more than 0.6 away before it starts to
    // jog.
    if (agent && agent->HasPath() && away > agent->GetStoppingDistance() + IDLE_SPOT_REACH) {
        MovementOnEnter();
    }
}

void WorkerBase::IdleOnUpdate() {
    // Ends the jog that IdleOnEnter may have started. The route is still read every frame, so new
    // work interrupts the walk back.
    if (HasReachedDestination()) {
        PlayIdle();
    }
    ThinkAboutNextMove();
}

void WorkerBase::MoveToSourceOnEnter() {
    MovementOnEnter();
    if (const StorageAreaOutput* output = SourceOutput()) {
        SendAgentTo(output->GetWorldCenterPosition(), true);
    }
    m_interactionTimer = 0;
}

void WorkerBase::MoveToSourceOnUpdate() {
    CharacterBag* bag = GetBag();
    const bool arrived = HasReachedDestination();
    if (arrived && bag && m_interactionTimer >= MAX_INTERACTION_TIME) {
        // Stopped short of the pile (others stood in the way) and touched none of its goods: with
        // nothing carried the decision would keep it standing there for good, so it walks up again.
        const RouteView view = ReadRoute();
        // Calling the enter step directly sends the agent out again and sets the timer to zero
        // without a change of state.
        if (!view.bagHoldsType && view.sourceHoldsType) {
            MoveToSourceOnEnter();
            return;
        }
    }
    // The decision is left out while the worker stands at the source with room in its bag and time
    // to spare. Decide prefers a target with space, so asking it then would send the worker off
    // after the first item picked up.
    if (!arrived || !bag || bag->IsBagFull() || m_interactionTimer >= MAX_INTERACTION_TIME) {
        ThinkAboutNextMove();
        return;
    }
    PlayIdle();
    // Counts only the time spent standing at the source, not the walk there.
    m_interactionTimer += engine::Time::DeltaTime();
}

void WorkerBase::MoveToTargetOnEnter() {
    MovementOnEnter();
    if (const StorageAreaInput* input = TargetInput()) {
        // Aims at the point of the input nearest to the worker, so the approach depends on where
        // it comes from.
        SendAgentTo(input->GetClosestPointOnBounds(GetTransform()->GetPosition()), false);
    }
    m_interactionTimer = 0;
}

void WorkerBase::MoveToTargetOnUpdate() {
    if (!HasReachedDestination()) {
        // The target may fill up on the way.
        ThinkAboutNextMove();
        return;
    }
    // Set directly, because Decide would answer MOVE_TO_TARGET again for a loaded bag and a target
    // with space.
    m_stateMachine->SetState(States::DEPOSIT);
}

void WorkerBase::DepositOnEnter() {
    PlayIdle();
    if (StorageAreaInput* input = TargetInput()) {
        // Asked for once per visit; DepositOnUpdate then just waits for the goods to leave the
        // bag.
        input->TryInteract(this);
    }
}

void WorkerBase::DepositOnUpdate() {
    const CharacterBag* bag = GetBag();
    const bool emptied = !bag || bag->GetTotalBagCount(GetRouteType()) == 0;
    // The time limit covers a target that stops taking goods. If it has space after all, Decide
    // returns MOVE_TO_TARGET, and arriving there leads to a new deposit attempt.
    if (emptied || m_stateMachine->GetStateTime() > MAX_INTERACTION_TIME) {
        ThinkAboutNextMove();
    }
}

void WorkerBase::GameplayEvents_TemporarilyBoostWorkerSpeedEvent(float speedMultiplier) {
    if (engine::NavMeshAgent* agent = m_navMeshAgent.Get()) {
        // Worked out from m_baseSpeed and not from the current speed, so overlapping boosts do not
        // multiply: a base of 4 boosted twice by 1.5 stays at 6 and does not become 9.
        agent->SetSpeed(m_baseSpeed * speedMultiplier);
    }
    ParticlePlayback::PlayWithChildren(m_speedRVParticle.Get());
    const float seconds =
        static_cast<float>(
            Corvane::GetGameSettings().gushwellSettings.workerRVSettings.workerSpeedCooldownTimeMS) /
        1000.0f;
    // Every boost brings its own restore: the first one due ends whatever boost runs then.
    engine::Handle<WorkerBase> self(this);
    // With a length of 30 seconds and boosts at 0 and 10, the restore at 30 ends both, and the one
    // at 40 sets the same base speed again.
    StartRoutine(TQCore::RoutineUtils::Delay(seconds, [self] {
        if (WorkerBase* worker = self.Get()) {
            worker->ResetTempSpeed();
        }
    }));
}

void WorkerBase::GameplayEvents_VehicleFullEvent() {
    // The stage is over: the bag no longer delivers or saves, and the worker stops where it is.
    m_stopped = true;
    if (engine::NavMeshAgent* agent = m_navMeshAgent.Get()) {
        agent->ResetPath();
    }
    // Update returns early from now on, so no state will change the pose later; it has to be set
    // here.
    PlayIdle();
}
