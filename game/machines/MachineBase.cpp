/*
 * Runs a machine from purchase to stage end through a state machine. A purchase puts up a model,
 * whose container supplies the cycle animator, the sockets and the effects; these are fetched
 * through m_container at each use because an upgrade replaces them. The animator's callback drives
 * the first half of a cycle into PROCESSED, where the product is made, while the blocked states
 * poll until a cycle can run again. Awake must create the state machine and Start must register
 * its states before a state can be entered. Connections and both reductions meet in
 * ProductionTime.
 */
#include "game/machines/MachineBase.h"

#include "engine/core/DataKeyFields.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/components/ParticleSystemComponent.h"
#include "game/core/GameManager.h"
#include "game/core/IFTUEItem.h"
#include "game/core/ITutorialConnections.h"
#include "game/core/StateMachine.h"
#include "game/core/data/ResourceItemData.h"
#include "game/core/events/GameplayEvents.h"
#include "game/machines/BuyerPush.h"
#include "game/machines/MachineBuildAnimator.h"
#include "game/machines/MachineContainer.h"
#include "game/machines/MachineEffectTimer.h"
#include "game/machines/MachineProcessAnimator.h"
#include "game/machines/MachineProductionTime.h"
#include "game/machines/UpgradeSpot.h"
#include "game/machines/extensions/MachineExtensionBase.h"
#include "game/machines/extensions/MachineExtensionConnectorArea.h"
#include "game/persistence/ConstructionAnalytics.h"
#include "game/persistence/Corvane.h"
#include "game/persistence/settings/GameSettings.h"
#include "game/persistence/store/SaveKeys.h"
#include "game/purchasing/PurchaseArea.h"
#include "game/resources/ResourceItem.h"
#include "game/resources/ResourcePoolController.h"
#include "game/resources/ResourcePools.h"
#include "game/resources/storage/StorageAreaOutput.h"
#include "game/util/animation/AnimatorHelper.h"
#include "game/util/tweens/RoutineUtils.h"

#include <algorithm>
#include <cmath>

namespace {
using GE = GameplayEvents;

// Saved reductions are seconds taken off every cycle; a corrupt value must not stall or race machines.
constexpr float MAX_SAVED_REDUCTION = 3600.0f;
} // namespace

MachineBase::MachineBase() = default;
MachineBase::~MachineBase() = default;

// Saved under this ID + level number: its purchase area's record and its storage areas' records.
WC_DATA_KEY_FIELDS(MachineBase, "m_machineID");

// Only authored data is listed. The current model, its container and both reductions are run-time
// state, filled by Start, the purchases and the events.
void MachineBase::Fields(engine::FieldSet& f) {
    f.Field("m_machineType", m_machineType);
    f.Field("m_extensionAcceptedType", m_extensionAcceptedType);
    f.Field("m_machineID", m_machineID);
    f.Field("m_stateInitial", m_stateInitial);
    f.Field("m_buildAnimator", m_buildAnimator);
    f.Field("m_blockedOutputAnimator", m_blockedOutputAnimator);
    f.Field("m_resourceData", m_resourceData);
    f.Field("m_storageAreaOutput", m_storageAreaOutput);
    f.Field("m_purchaseArea", m_purchaseArea);
    f.Field("m_purchaseMachines", m_purchaseMachines);
    f.Field("m_brokenMachine", m_brokenMachine);
    f.Field("m_particleBuild", m_particleBuild);
    f.Field("m_modelParent", m_modelParent);
    f.Field("m_ftuePurchase", m_ftuePurchase);
    f.Field("m_upgradeSpot", m_upgradeSpot);
}

void MachineBase::SetIdentity(std::string machineID, GameEnums::MachineType type,
                              GameEnums::ExtensionType accepted, InitialState initial) {
    m_machineID = std::move(machineID);
    m_machineType = type;
    m_extensionAcceptedType = accepted;
    m_stateInitial = initial;
}

// Call this before Awake, which initializes the purchase area, and before Start, which reads its
// level. Parts that are not passed here, such as the build animator, stay null, and their users
// test for that.
void MachineBase::SetParts(ResourceItemData* product, StorageAreaOutput* output, PurchaseArea* purchaseArea,
                           std::vector<engine::TemplateRef> levelModels, engine::Transform* modelParent) {
    m_resourceData = product;
    m_storageAreaOutput = output;
    m_purchaseArea = purchaseArea;
    m_purchaseMachines = std::move(levelModels);
    m_modelParent = modelParent;
}

void MachineBase::Awake() {
    // RequestState drops every request while there is no state machine, so it is made before the
    // purchase area learns of this machine.
    m_stateMachine = std::make_unique<TQGameplay::StateMachine>(States::COUNT);
    if (PurchaseArea* area = m_purchaseArea.Get()) {
        area->Initialize(this, true);
    }
    Subscribe(true);
    m_subscribed = true;
}

void MachineBase::OnDestroy() {
    // A machine destroyed before its Awake has nothing to unsubscribe.
    if (!m_subscribed) {
        return;
    }
    Subscribe(false);
    m_subscribed = false;
}

// Both directions build their delegates from the same object and methods, so what is removed
// corresponds to what was added. A new event needs a line in both branches.
void MachineBase::Subscribe(bool subscribe) {
    const auto grabbed = GE::ExtensionGrabbed::Bind(this, &MachineBase::GameplayEvents_ExtensionGrabbedEvent);
    const auto levelUp =
        GE::LevelUpUpgradePurchased::Bind(this, &MachineBase::GameplayEvents_LevelUpUpgradePurchasedEvent);
    const auto stageComplete = GE::BasicDelegate::Bind(this, &MachineBase::GameplayEvents_StageComplete);
    const auto reward =
        GE::MysteryBoxDelegate::Bind(this, &MachineBase::GameplayEvents_MysteryBoxRewardObtainedEvent);
    if (subscribe) {
        GE::SubscribeExtensionGrabbedEvent(grabbed);
        GE::SubscribeLevelUpUpgradePurchasedEvent(levelUp);
        GE::SubscribeStageComplete(stageComplete);
        GE::SubscribeMysteryBoxRewardObtainedEvent(reward);
    } else {
        GE::UnsubscribeExtensionGrabbedEvent(grabbed);
        GE::UnsubscribeLevelUpUpgradePurchasedEvent(levelUp);
        GE::UnsubscribeStageComplete(stageComplete);
        GE::UnsubscribeMysteryBoxRewardObtainedEvent(reward);
    }
}

void MachineBase::Start() {
    RegisterStates();
    const float saved = Corvane::GetFloat(SaveKeys::MACHINE_ADDITIONAL_SPEED, 0.0f);
    // The finite test comes first because clamping lets NaN through. A saved -5 becomes 0, 5000
    // becomes 3600, and NaN or infinity becomes 0.
    m_processingReduction = std::isfinite(saved) ? std::clamp(saved, 0.0f, MAX_SAVED_REDUCTION) : 0.0f;
    PurchaseArea* area = m_purchaseArea.Get();
    // A purchase area that already has a level overrides the authored initial state: the machine
    // skips the build animation and goes through PRE_BUILD.
    if (area && area->GetPurchaseLevel() != 0) {
        RequestState(States::PRE_BUILD);
    } else {
        // The cast relies on InitialState sharing its numbers with the first three States: DEFAULT
        // 0 is HIDDEN, BROKEN 1 is BROKEN and PRE_BUILD 2 is PRE_BUILD. Renumbering either enum
        // breaks it.
        RequestState(static_cast<States>(static_cast<int>(m_stateInitial)));
    }
}

void MachineBase::Update() {
    if (m_stateMachine) {
        m_stateMachine->Update(engine::Time::DeltaTime());
    }
}

void MachineBase::RegisterStates() {
    TQGameplay::StateMachine& sm = *m_stateMachine;
    sm.RegisterState(States::HIDDEN, [this] { HiddenOnEnter(); }, {});
    sm.RegisterState(
        States::BROKEN, [this] { BrokenOnEnter(); }, {},
        [this] {
            if (MachineBuildAnimator* build = m_buildAnimator.Get()) {
                build->PlayHidden();
            }
        });
    // The built event goes out on leaving APPEAR, thus after the build animation, or earlier if
    // the stage ends during it. PRE_BUILD sends none, so a reloaded machine is not announced as
    // newly built.
    sm.RegisterState(
        States::APPEAR, [this] { AppearOnEnter(); }, {},
        [this] { GE::SendMachineBuiltEvent(m_machineType, m_resourceData); });
    sm.RegisterState(States::PRE_BUILD, [this] { PreBuildOnEnter(); }, {});
    sm.RegisterState(States::PROCESSING, [this] { ProcessingOnEnter(); }, {});
    sm.RegisterState(States::PROCESSED, [this] { ProcessedOnEnter(); }, {});
    // Only the two blocked states have an update handler; the others move on through callbacks or
    // purchases.
    sm.RegisterState(
        States::BLOCK_INPUT, [this] { BlockInputOnEnter(); }, [this] { BlockedOnUpdate(); });
    sm.RegisterState(
        States::BLOCK_OUTPUT, [this] { BlockOutputOnEnter(); }, [this] { BlockedOnUpdate(); },
        [this] {
            if (MachineBlockedAnimator* sign = m_blockedOutputAnimator.Get()) {
                sign->PlayDisappear();
            }
        });
    sm.RegisterState(States::LEVEL_OVER, [this] { LevelOverOnEnter(); }, {});
}

// The single gate for state changes. Once the stage is over, a late animation callback or delay
// may still call this, and only LEVEL_OVER gets through.
void MachineBase::RequestState(States state) {
    if (!m_stateMachine || (m_levelOver && state != States::LEVEL_OVER)) {
        return;
    }
    m_stateMachine->SetState(state);
}

bool MachineBase::IsState(States state) const {
    return m_stateMachine && m_stateMachine->IsState(state);
}

MachineBase::States MachineBase::GetState() const {
    // A negative number means that no state has been entered yet, which callers see as HIDDEN.
    const int state = m_stateMachine ? m_stateMachine->GetState() : -1;
    return state < 0 ? States::HIDDEN : static_cast<States>(state);
}

StorageAreaOutput* MachineBase::GetStorageOutput() const {
    return m_storageAreaOutput.Get();
}

PurchaseArea* MachineBase::GetPurchaseArea() const {
    return m_purchaseArea.Get();
}

MachineExtensionConnectorArea* MachineBase::GetConnectorArea() const {
    const MachineContainer* container = m_container.Get();
    return container ? container->GetExtensionConnectorArea() : nullptr;
}

int MachineBase::GetConnectionCount() const {
    const MachineExtensionConnectorArea* area = GetConnectorArea();
    return area ? area->GetNumConnectionsAndUpgrades() : 0;
}

MachineProcessAnimator* MachineBase::GetProcessAnimator() const {
    const MachineContainer* container = m_container.Get();
    return container ? container->GetProcessAnimator() : nullptr;
}

float MachineBase::ProductionTime(const std::vector<std::int64_t>& tableMS) const {
    // The table is in milliseconds but the reductions are in seconds, and they add up: a permanent
    // 2 and a temporary 1.5 take 3.5 seconds off. The connection count selects the table entry.
    return MachineProductionTime::Seconds(tableMS, GetConnectionCount(),
                                          m_processingReduction + m_temporaryProcessingSpeedReduction);
}

void MachineBase::PlayParticle(engine::ParticleSystemComponent* particle) {
    if (particle && !particle->IsPlaying()) {
        particle->Play();
    }
}

void MachineBase::StopParticle(engine::ParticleSystemComponent* particle, bool clear) {
    if (!particle || !particle->IsPlaying()) {
        return;
    }
    if (clear) {
        particle->StopAndClear();
    } else {
        particle->Stop();
    }
}

// Shared by the two ways into service, APPEAR and PRE_BUILD, so that the output knows its machine
// before the first cycle can store a product.
void MachineBase::Register() {
    HybridSaveManager::RegisterMachine(this);
    if (StorageAreaOutput* output = m_storageAreaOutput.Get()) {
        output->Config(this);
    }
    if (PurchaseArea* area = m_purchaseArea.Get()) {
        area->EnableArea(false);
    }
}

void MachineBase::HiddenOnEnter() {
    if (PurchaseArea* area = m_purchaseArea.Get()) {
        area->EnableArea(false);
        area->EnableSpeechBubble(false);
    }
    if (StorageAreaOutput* output = m_storageAreaOutput.Get()) {
        output->ShowVisualArea(false);
    }
}

void MachineBase::BrokenOnEnter() {
    if (engine::GameObject* model = m_modelCurrent.Get()) {
        engine::Destroy(model);
    }
    // The container stays null while the broken model stands. The purchase that follows therefore
    // finds no old container, so it carries no connections over and restarts no cycle, but it
    // still destroys the broken model through m_modelCurrent.
    m_modelCurrent = nullptr;
    m_container = nullptr;
    if (!m_brokenMachine.path.empty()) {
        m_modelCurrent = engine::Instantiate(m_brokenMachine, m_modelParent.Get(), true);
    }
    if (MachineBuildAnimator* build = m_buildAnimator.Get()) {
        build->PlayIdle();
    }
    if (StorageAreaOutput* output = m_storageAreaOutput.Get()) {
        output->ShowVisualArea(false);
    }
}

void MachineBase::AppearOnEnter() {
    Register();
    PlayParticle(m_particleBuild.Get());
    // The animation can outlast the machine, so the callback holds a handle and does nothing once
    // the machine is gone. Without a build animator it runs at once, inside this enter handler.
    engine::Handle<MachineBase> self(this);
    auto finished = [self] {
        if (MachineBase* machine = self.Get()) {
            machine->AppearFinished();
        }
    };
    if (MachineBuildAnimator* build = m_buildAnimator.Get()) {
        build->PlayAppear(finished);
    } else {
        finished();
    }
}

void MachineBase::PreBuildOnEnter() {
    Register();
    if (MachineBuildAnimator* build = m_buildAnimator.Get()) {
        build->PlayIdle();
    }
    // A machine authored as PRE_BUILD has no purchase yet, so its first level is forced here. With
    // a saved level this is skipped, since a second purchase would raise it.
    if (PurchaseArea* area = m_purchaseArea.Get(); area && area->GetPurchaseLevel() == 0) {
        area->ForcePurchase();
    }
    engine::Handle<MachineBase> self(this);
    // The one-frame wait gives the purchased model time to be in place before AppearFinished asks
    // whether a cycle can run.
    StartRoutine(TQCore::RoutineUtils::WaitFrames(1, [self] {
        if (MachineBase* machine = self.Get()) {
            machine->AppearFinished();
        }
    }));
}

void MachineBase::AppearFinished() {
    if (CanProcess()) {
        RequestState(States::PROCESSING);
        return;
    }
    StorageAreaOutput* output = m_storageAreaOutput.Get();
    // When no cycle can run, free output space means that the input is what is lacking. A missing
    // output counts as a full one.
    RequestState(output && output->DoesHaveSpace() ? States::BLOCK_INPUT : States::BLOCK_OUTPUT);
}

void MachineBase::ProcessingOnEnter() {
    MachineProcessAnimator* animator = GetProcessAnimator();
    if (!animator) {
        // A model without a cycle animator cannot time a cycle; wait for one like a blocked machine.
        RequestState(States::BLOCK_INPUT);
        return;
    }
    PlayFirstHalf(animator);
    PlayProcessingEffects(true);
}

void MachineBase::PlayFirstHalf(MachineProcessAnimator* animator) {
    // The length is taken afresh for each first half, so connections and reductions gained since
    // the last one count from here. Continue is needed because BLOCK_OUTPUT leaves the animator
    // stopped.
    animator->SetTime(GetProcessingTime());
    animator->Continue();
    engine::Handle<MachineBase> self(this);
    // PROCESSED is entered when the first half ends, so the product appears in the middle of the
    // cycle and not at its end.
    animator->PlayProcessing([self] {
        if (MachineBase* machine = self.Get()) {
            machine->RequestState(States::PROCESSED);
        }
    });
}

void MachineBase::PlayProcessingEffects(bool play) {
    const MachineContainer* container = m_container.Get();
    if (!container || !HasFamilyContainer()) {
        return;
    }
    std::vector<engine::ParticleSystemComponent*> effects;
    container->GetProcessingEffects(effects);
    // PlayParticle skips an effect that is already playing, so back-to-back cycles keep it running
    // without a restart. The blocked states are what stop it.
    for (engine::ParticleSystemComponent* effect : effects) {
        if (play) {
            PlayParticle(effect);
        } else {
            StopParticle(effect);
        }
    }
}

// The base only makes the product and then stays in this state. Leaving it is up to the concrete
// class, whose PlaySecondHalf chooses what follows.
void MachineBase::ProcessedOnEnter() {
    ProduceItem();
}

// Unlike BLOCK_OUTPUT, this leaves the animator as it is and shows no sign.
void MachineBase::BlockInputOnEnter() {
    PlayProcessingEffects(false);
}

void MachineBase::BlockOutputOnEnter() {
    PlayProcessingEffects(false);
    if (MachineProcessAnimator* animator = GetProcessAnimator()) {
        animator->PlayIdle();
        animator->Stop();
    }
    if (MachineBlockedAnimator* sign = m_blockedOutputAnimator.Get()) {
        sign->PlayAppear();
    }
}

// Serves both blocked states, as CanProcess alone decides when to resume. A machine waiting for
// input does not switch to BLOCK_OUTPUT from here.
void MachineBase::BlockedOnUpdate() {
    if (CanProcess()) {
        RequestState(States::PROCESSING);
    }
}

void MachineBase::LevelOverOnEnter() {
    if (MachineProcessAnimator* animator = GetProcessAnimator()) {
        animator->PlayIdle();
        animator->Stop();
    }
}

void MachineBase::ProduceItem() {
    StorageAreaOutput* output = m_storageAreaOutput.Get();
    ResourcePoolController* pool = ResourcePools::Get();
    // Without an output, a pool or product data the cycle still runs but yields nothing.
    if (!output || !pool || !m_resourceData) {
        return;
    }
    // Only this machine fills its output, so the space found before the cycle is still there; a
    // product without a slot goes straight back rather than piling up outside the grid.
    if (!output->DoesHaveSpace()) {
        return;
    }
    // The pool is asked only after a free slot is known, so no item is taken that would have to be
    // given back.
    ResourceItem* item = pool->EnableResource(m_resourceData->type);
    if (!item) {
        return;
    }
    const MachineContainer* container = m_container.Get();
    // Without a container the product starts at the machine's own position.
    const engine::Vec3 spawn =
        container ? container->GetResourceSpawnPosition() : GetTransform()->GetPosition();
    item->GetTransform()->SetPositionAndRotation(spawn, engine::Quat::Identity());
    output->StoreItem(item);
}

void MachineBase::OnPurchased(int purchaseLevel, CharacterBase* buyer, bool purchasedFromSavedData) {
    // A hidden or broken machine is being built for the first time; in other states the purchase
    // is an upgrade. With three models, upgrade levels up to 2 go on, while level 3 returns with
    // nothing changed.
    if (IsState(States::HIDDEN) || IsState(States::BROKEN)) {
        if (IsState(States::BROKEN)) {
            if (MachineBuildAnimator* build = m_buildAnimator.Get()) {
                build->PlayHidden();
            }
        }
        RequestState(States::APPEAR);
        BuyerPush::PushOutOfFootprint(m_purchaseArea.Get(), buyer, PLAYER_MOVE_TIME);
    } else if (purchaseLevel >= static_cast<int>(m_purchaseMachines.size())) {
        return;
    }
    ReplaceModel(purchaseLevel);
    UpgradeSpot::MoveAreaTo(m_purchaseArea.Get(), m_upgradeSpot.Get());
    if (StorageAreaOutput* output = m_storageAreaOutput.Get()) {
        output->ShowVisualArea(true);
    }
    IFTUEItem::Hide(m_ftuePurchase.Get(), true);
    // A reload replays purchases that were reported when they were made, so only new ones are
    // counted.
    if (!purchasedFromSavedData) {
        ConstructionAnalytics::Built("building", m_machineID, "level", purchaseLevel);
    }
}

void MachineBase::ReplaceModel(int purchaseLevel) {
    if (purchaseLevel < 0 || purchaseLevel >= static_cast<int>(m_purchaseMachines.size())) {
        return;
    }
    // Old and new model exist side by side for a moment. The rope ends are children of the old
    // sockets and would be destroyed with them, so they must move before the old model goes.
    engine::GameObject* oldModel = m_modelCurrent.Get();
    MachineContainer* oldContainer = m_container.Get();
    engine::GameObject* model =
        engine::Instantiate(m_purchaseMachines[purchaseLevel], m_modelParent.Get(), true);
    m_modelCurrent = model;
    m_container = model ? model->GetComponentInChildren<MachineContainer>(true) : nullptr;
    if (oldContainer && m_container) {
        CarryConnectionsOver(oldContainer, m_container.Get());
    }
    if (oldModel) {
        engine::Destroy(oldModel);
    }
    OnModelChanged();
    // An old container means an upgrade of a model that was already in use. A first build has
    // none, and AppearFinished starts its cycle.
    if (oldContainer) {
        RestartCycleOnNewModel();
    }
}

void MachineBase::CarryConnectionsOver(MachineContainer* from, MachineContainer* to) {
    // An upgrade swaps the model under plugged ropes: keep their sockets, power and rope ends.
    MachineExtensionConnectorArea* oldArea = from->GetExtensionConnectorArea();
    MachineExtensionConnectorArea* newArea = to->GetExtensionConnectorArea();
    if (!oldArea) {
        return;
    }
    // Sockets are matched by index, so the models of a machine need the same socket numbering for
    // ropes to stay in their places. Each used index is also taken out of the new area's free
    // ones.
    for (int index : oldArea->GetUsedIndices()) {
        engine::Transform* oldSpot = oldArea->GetSpotAt(index);
        engine::Transform* newSpot = newArea ? newArea->GetSpotAt(index) : nullptr;
        if (newArea) {
            newArea->RemovePointOnIndex(index);
        }
        if (!oldSpot) {
            continue;
        }
        // The list is copied because SetParent changes the old socket's children during the loop.
        const std::vector<engine::Transform*> plugged = oldSpot->GetChildren();
        for (engine::Transform* child : plugged) {
            if (newSpot) {
                child->SetParent(newSpot, false);
            } else {
                // If the new model lacks this socket, the rope end goes to the model parent, which
                // outlives the old model.
                child->SetParent(m_modelParent.Get(), true);
            }
        }
    }
    if (newArea) {
        // Adding the difference makes the totals equal whatever the new area starts with: with 5
        // on the old and 1 on the new, 4 are added.
        newArea->AddConnections(oldArea->GetNumConnectionsAndUpgrades() -
                                newArea->GetNumConnectionsAndUpgrades());
    }
}

void MachineBase::RestartCycleOnNewModel() {
    // The old model's half routine died with it; run the current half again on the new animator.
    MachineProcessAnimator* animator = GetProcessAnimator();
    const bool running = IsState(States::PROCESSING) || IsState(States::PROCESSED);
    if (running && !animator) {
        RequestState(States::BLOCK_INPUT);
    } else if (IsState(States::PROCESSING)) {
        // The interrupted half starts again from its beginning, so an upgrade near its end makes
        // that half run nearly twice.
        PlayFirstHalf(animator);
    } else if (IsState(States::PROCESSED)) {
        // The second half is replayed directly and the state is not entered again, because
        // ProcessedOnEnter would make a second product for the same cycle.
        animator->SetTime(GetProcessingTime());
        animator->Continue();
        PlaySecondHalf();
    } else if (animator && (IsState(States::BLOCK_OUTPUT) || IsState(States::LEVEL_OVER))) {
        animator->PlayIdle();
        animator->Stop();
    }
}

bool MachineBase::TryConnectExtension(MachineExtensionBase* extension, engine::Vec3& connectedPos,
                                      int overrideIndex, bool loadFromSaveData) {
    // Refused calls also reset this to zero, so a caller must go by the return value and not by
    // the position.
    connectedPos = engine::Vec3::Zero();
    MachineExtensionConnectorArea* area = GetConnectorArea();
    if (!extension || extension->IsConnected() || !area ||
        extension->GetExtensionType() != m_extensionAcceptedType) {
        return false;
    }
    const engine::Vec3 ropeEnd = extension->GetRopeEndPosition();
    int index = -1;
    engine::Transform* spot = nullptr;
    if (overrideIndex >= 0) {
        index = overrideIndex;
        spot = area->GetZoneFromIndex(index, ropeEnd);
    } else {
        spot = area->GetClosestZone(ropeEnd, index);
    }
    if (!spot || index < 0) {
        return false;
    }
    // The socket and the power are claimed before the rope arrives, so no other extension can
    // choose the same socket meanwhile. An extension of level 2 adds 2 at once, and a cycle that
    // begins before the arrival already counts them.
    area->RemovePointOnIndex(index);
    area->AddConnections(extension->GetUpgradeLevel());
    engine::Handle<MachineBase> self(this);
    extension->Connect(
        this, index, spot,
        [self] {
            if (MachineBase* machine = self.Get()) {
                machine->OnExtensionReachedSpot();
            }
        },
        loadFromSaveData);
    connectedPos = spot->GetPosition();
    return true;
}

// Runs when the rope end arrives. The new length is handed to the animator now, without waiting
// for the next first half; the plug-in hint then gives way to the connected effect.
void MachineBase::OnExtensionReachedSpot() {
    if (MachineProcessAnimator* animator = GetProcessAnimator()) {
        animator->SetTime(GetProcessingTime());
    }
    if (MachineContainer* container = m_container.Get()) {
        if (TQCore::AnimatorHelper* hint = container->GetFtueAnimator()) {
            hint->Play(MachineContainer::ANIM_HINT_DISAPPEAR);
        }
        StopParticle(container->GetExtensionConnect(), true);
        PlayParticle(container->GetExtensionConnected());
    }
    if (GameManager::Exist()) {
        if (auto* tutorial = GameManager::Instance()->GetLevelFTUEController<ITutorialConnections>()) {
            tutorial->IncreaseConnections(1);
        }
    }
}

// The count rises at once, but no new time is set here; the shorter cycle comes with the next
// SetTime, at the latest in the next first half.
void MachineBase::OnExtensionUpgraded() {
    if (MachineExtensionConnectorArea* area = GetConnectorArea()) {
        area->AddConnections(1);
    }
}

void MachineBase::GameplayEvents_ExtensionGrabbedEvent(GameEnums::ExtensionType type) {
    MachineContainer* container = m_container.Get();
    const MachineExtensionConnectorArea* area = GetConnectorArea();
    // The hint shows only where the grabbed extension could be plugged in: a matching type, a
    // model with sockets and at least one of them free.
    if (type == GameEnums::ExtensionType::NONE || !container || !area || type != m_extensionAcceptedType ||
        area->AllZonesConnected()) {
        return;
    }
    // The handle is to the container and not to the machine: if an upgrade replaces the model
    // before the hint has appeared, the callback finds nothing and plays no particle on it.
    engine::Handle<MachineContainer> hintOwner(container);
    auto showParticle = [hintOwner] {
        if (MachineContainer* c = hintOwner.Get()) {
            PlayParticle(c->GetExtensionConnect());
        }
    };
    if (TQCore::AnimatorHelper* hint = container->GetFtueAnimator()) {
        hint->Play(MachineContainer::ANIM_HINT_APPEAR, showParticle);
    } else {
        showParticle();
    }
}

void MachineBase::GameplayEvents_LevelUpUpgradePurchasedEvent(GameEnums::LevelUpPurchaseType purchaseType,
                                                              float value) {
    // Writing the test as not greater than zero also rejects NaN, which would otherwise spoil the
    // sum and the saved value.
    if (purchaseType != GameEnums::LevelUpPurchaseType::PRODUCTION || !(value > 0) || !std::isfinite(value)) {
        return;
    }
    m_processingReduction += value;
    // The saved value is the total and not the step. Machines share this key and each adds the
    // step to its own copy: if three hold 2 and the step is 1, each writes 3, and the step is not
    // counted three times.
    Corvane::SetFloat(SaveKeys::MACHINE_ADDITIONAL_SPEED, m_processingReduction);
}

void MachineBase::GameplayEvents_StageComplete() {
    RequestState(States::LEVEL_OVER);
    // From here on RequestState lets nothing but LEVEL_OVER through, so callbacks still pending
    // from a half or the build animation cannot restart the machine.
    m_levelOver = true;
}

void MachineBase::GameplayEvents_MysteryBoxRewardObtainedEvent(GameEnums::MysteryBoxType type) {
    if (type == GameEnums::MysteryBoxType::PRODUCTION) {
        ApplyTemporarySpeedIncrease();
    }
}

void MachineBase::ApplyTemporarySpeedIncrease() {
    const TQGameSettings::MysteryBoxRewardSettings& reward =
        Corvane::GetGameSettings().gushwellSettings.mysteryBoxSettings.mysteryBoxRewardSettings;
    // Assigned and not added, so a second reward during a boost does not stack. The reduction
    // enters the cycle length at the next SetTime, while SpeedUp below acts on the animator
    // directly.
    m_temporaryProcessingSpeedReduction =
        MachineProductionTime::BoostReductionSeconds(reward.stationReducedProductionTime, m_machineType);
    engine::Handle<MachineBase> self(this);
    MachineEffectTimer::Start(this, reward.stationBoostTimeMS, [self] {
        if (MachineBase* machine = self.Get()) {
            machine->OnTempIncreaseFinished();
        }
    });
    if (MachineProcessAnimator* animator = GetProcessAnimator()) {
        animator->SpeedUp();
    }
    if (MachineContainer* container = m_container.Get(); container && HasFamilyContainer()) {
        PlayParticle(container->GetSpeedBoostParticle());
    }
}

void MachineBase::OnTempIncreaseFinished() {
    // Back to zero, leaving the permanent reduction untouched. The animator and container are
    // fetched again because an upgrade may have replaced the model during the boost.
    m_temporaryProcessingSpeedReduction = 0;
    if (MachineProcessAnimator* animator = GetProcessAnimator()) {
        animator->StopSpeedUp();
    }
    if (MachineContainer* container = m_container.Get(); container && HasFamilyContainer()) {
        StopParticle(container->GetSpeedBoostParticle());
    }
}

MachineContainer* MachineBase::GetContainer() const {
    return m_container.Get();
}

engine::GameObject* MachineBase::GetCurrentModel() const {
    return m_modelCurrent.Get();
}
