/*
 * Drives an extension from hidden, through purchase and build, to a rope end plugged into a
 * machine. OnPurchased swaps in the level's model and moves HIDDEN to APPEAR; once built,
 * BuildFinished restores a saved connection or settles in IDLE. Grab slides the rope end to the
 * player, Connect saves the socket and slides it to the machine, and the end of that slide
 * requests CONNECTED. m_isConnected is set when plugging in begins, so it runs ahead of the state
 * for a moment. Callbacks that may run later capture handles, since the extension can be destroyed
 * first.
 */
#include "game/machines/extensions/MachineExtensionBase.h"

#include "engine/core/DataKeyFields.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/render/components/ParticleSystemComponent.h"
#include "game/core/IFTUEItem.h"
#include "game/core/StateMachine.h"
#include "game/core/events/GameplayEvents.h"
#include "game/machines/BuyerPush.h"
#include "game/machines/MachineBase.h"
#include "game/machines/MachineBuildAnimator.h"
#include "game/machines/UpgradeSpot.h"
#include "game/machines/extensions/MachineExtensionConnectorArea.h"
#include "game/machines/extensions/MachineExtensionContainer.h"
#include "game/machines/rope/RopeDraggingController.h"
#include "game/machines/rope/RopeSizePulser.h"
#include "game/persistence/ConstructionAnalytics.h"
#include "game/persistence/records/HybridSaveRecords.h"
#include "game/purchasing/PurchaseArea.h"
#include "game/util/tweens/RoutineUtils.h"

MachineExtensionBase::MachineExtensionBase() = default;
MachineExtensionBase::~MachineExtensionBase() = default;

// Saved under this ID + level number: its purchase area's record and its connection record.
WC_DATA_KEY_FIELDS(MachineExtensionBase, "m_extensionID");

void MachineExtensionBase::Fields(engine::FieldSet& f) {
    f.Field("m_initialState", m_initialState);
    f.Field("m_extensionType", m_extensionType);
    f.Field("m_extensionID", m_extensionID);
    f.Field("m_trigger", m_trigger);
    f.Field("m_draggingController", m_draggingController);
    f.Field("m_ropeSizePulser", m_ropeSizePulser);
    f.Field("m_buildAnimator", m_buildAnimator);
    f.Field("m_purchaseArea", m_purchaseArea);
    f.Field("m_ftuePurchase", m_ftuePurchase);
    f.Field("m_purchaseExtensions", m_purchaseExtensions);
    f.Field("m_modelParent", m_modelParent);
    f.Field("m_upgradeSpot", m_upgradeSpot);
    f.Field("m_particleBuild", m_particleBuild);
    f.Field("m_machineConnectedTo", m_machineConnectedTo);
}

// Call before Start, which picks the first state from the initial state given here. The ID is also
// the stem of the save key, so changing it later loses sight of a saved connection.
void MachineExtensionBase::SetIdentity(std::string extensionID, GameEnums::ExtensionType type,
                                       InitialState initial) {
    m_extensionID = std::move(extensionID);
    m_extensionType = type;
    m_initialState = initial;
}

// Call before Start, which disables the trigger and initialises the purchase area with this
// extension.
void MachineExtensionBase::SetParts(PurchaseArea* purchaseArea, RopeDraggingController* rope,
                                    std::vector<engine::TemplateRef> levelModels,
                                    engine::Transform* modelParent, engine::Collider* trigger) {
    m_purchaseArea = purchaseArea;
    m_draggingController = rope;
    m_purchaseExtensions = std::move(levelModels);
    m_modelParent = modelParent;
    m_trigger = trigger;
}

void MachineExtensionBase::SetMachineConnectedTo(MachineBase* machine) {
    m_machineConnectedTo = machine;
}

void MachineExtensionBase::Awake() {
    m_stateMachine = std::make_unique<TQGameplay::StateMachine>(States::COUNT);
}

void MachineExtensionBase::Start() {
    m_isConnected = false;
    m_canGrab = false;
    if (engine::Collider* trigger = m_trigger.Get()) {
        trigger->SetEnabled(false);
    }
    if (PurchaseArea* area = m_purchaseArea.Get()) {
        area->Initialize(this, true);
    }
    TQGameplay::StateMachine& sm = *m_stateMachine;
    sm.RegisterState(States::HIDDEN, [this] { HiddenOnEnter(); }, {});
    sm.RegisterState(States::APPEAR, [this] { AppearOnEnter(); }, {});
    sm.RegisterState(States::PRE_BUILD, [this] { PreBuildOnEnter(); }, {});
    sm.RegisterState(States::IDLE, {}, {});
    sm.RegisterState(States::CONNECTED, [this] { ConnectedOnEnter(); }, {});
    // Requested last, when each state's enter callback has been registered.
    RequestState(m_initialState == InitialState::PRE_BUILD ? States::PRE_BUILD : States::HIDDEN);
}

void MachineExtensionBase::Update() {
    if (m_stateMachine) {
        m_stateMachine->Update(engine::Time::DeltaTime());
    }
}

void MachineExtensionBase::RequestState(States state) {
    if (m_stateMachine) {
        m_stateMachine->SetState(state);
    }
}

bool MachineExtensionBase::IsState(States state) const {
    return m_stateMachine && m_stateMachine->IsState(state);
}

// No state machine yet, or no state set yet, reads as HIDDEN, so callers may ask at any time.
MachineExtensionBase::States MachineExtensionBase::GetState() const {
    const int state = m_stateMachine ? m_stateMachine->GetState() : -1;
    return state < 0 ? States::HIDDEN : static_cast<States>(state);
}

// APPEAR is included because the rope end can already be grabbed while the build animation plays.
bool MachineExtensionBase::IsHeld() const {
    // Grabbing clears the permission that appearing gave; only plugging in ends the hold.
    return !m_canGrab && !m_isConnected && (IsState(States::APPEAR) || IsState(States::IDLE));
}

int MachineExtensionBase::GetUpgradeLevel() const {
    PurchaseArea* area = m_purchaseArea.Get();
    return area ? area->GetPurchaseLevel() : 0;
}

engine::Vec3 MachineExtensionBase::GetRopeEndPosition() const {
    const RopeDraggingController* rope = m_draggingController.Get();
    const engine::Transform* end = rope ? rope->GetRopeEndTransform() : nullptr;
    return end ? end->GetPosition() : GetTransform()->GetPosition();
}

void MachineExtensionBase::EnablePurchaseArea(bool enable) {
    if (PurchaseArea* area = m_purchaseArea.Get()) {
        area->EnableArea(enable);
        area->EnableSpeechBubble(enable);
    }
}

void MachineExtensionBase::HiddenOnEnter() {
    if (RopeDraggingController* rope = m_draggingController.Get()) {
        rope->ToggleSolver(false);
        rope->SetVisible(false);
    }
    EnablePurchaseArea(false);
}

void MachineExtensionBase::StartRope(bool loadedFromSave) {
    if (RopeDraggingController* rope = m_draggingController.Get()) {
        rope->SetVisible(true);
        rope->Initialise(loadedFromSave);
    }
}

void MachineExtensionBase::OnPurchased(int purchaseLevel, CharacterBase* buyer, bool purchasedFromSaveData) {
    // Levels index the model list: with three models, 0 to 2 are accepted, while -1 or 3 returns
    // before anything changes.
    if (purchaseLevel < 0 || purchaseLevel >= static_cast<int>(m_purchaseExtensions.size())) {
        return;
    }
    if (IsState(States::HIDDEN)) {
        // Set before the state is requested, because AppearOnEnter reads it to decide whether a
        // connection is to be restored. Later purchases leave it as the first one set it.
        m_loadedFromSave = purchasedFromSaveData;
        RequestState(States::APPEAR);
        BuyerPush::PushOutOfFootprint(m_purchaseArea.Get(), buyer, PLAYER_MOVE_TIME);
    } else {
        if (engine::GameObject* model = m_modelCurrent.Get()) {
            engine::Destroy(model);
        }
        // Only a plugged extension powers its machine; an unplugged one keeps no claim on it.
        if (!IsState(States::PRE_BUILD) && m_isConnected && m_activeSaveData) {
            auto* machine = dynamic_cast<MachineBase*>(
                HybridSaveManager::GetMachineFromID(m_activeSaveData->connectedMachineID));
            if (machine) {
                machine->OnExtensionUpgraded();
            }
        }
    }
    engine::GameObject* model =
        engine::Instantiate(m_purchaseExtensions[purchaseLevel], m_modelParent.Get(), true);
    m_modelCurrent = model;
    m_container = model ? model->GetComponentInChildren<MachineExtensionContainer>(true) : nullptr;
    UpgradeSpot::MoveAreaTo(m_purchaseArea.Get(), m_upgradeSpot.Get());
    OnModelChanged();
    // An upgrade does not enter CONNECTED again, so the new model's animation has to be started
    // here; ConnectedOnEnter only did so for the model of that time.
    if (IsState(States::CONNECTED)) {
        if (MachineExtensionContainer* container = m_container.Get()) {
            if (MachineExtensionProcessAnimator* animator = container->GetProcessAnimator()) {
                animator->PlayActive();
            }
        }
    }
    IFTUEItem::Hide(m_ftuePurchase.Get(), true);
    // Purchases replayed from the save are not reported again.
    if (!purchasedFromSaveData) {
        ConstructionAnalytics::Built("building", m_extensionID, "level", purchaseLevel);
    }
}

void MachineExtensionBase::AppearOnEnter() {
    EnablePurchaseArea(false);
    MachineBase::PlayParticle(m_particleBuild.Get());
    engine::Handle<MachineExtensionBase> self(this);
    auto finished = [self] {
        if (MachineExtensionBase* extension = self.Get()) {
            extension->BuildFinished();
        }
    };
    if (engine::Collider* trigger = m_trigger.Get()) {
        trigger->SetEnabled(true);
    }
    m_canGrab = true;
    // A restored connection is not up for grabs while it waits to be plugged back in.
    m_waitingForMachine =
        m_loadedFromSave && HybridSaveManager::GetSavedDataFromKey<MachineExtensionSaveData>(GetSaveKey());
    StartRope(m_loadedFromSave);
    // Without an animator the build finishes inside this call, and BuildFinished may clear
    // m_waitingForMachine. The flags above must therefore be set first, or the extension would
    // stay blocked from being grabbed.
    if (MachineBuildAnimator* build = m_buildAnimator.Get()) {
        build->PlayAppear(finished);
    } else {
        finished();
    }
}

void MachineExtensionBase::BuildFinished() {
    // Plugged in while it was still appearing: the connection stands.
    if (m_isConnected) {
        return;
    }
    engine::Handle<MachineExtensionBase> self(this);
    // Runs when no socket was taken: the extension becomes IDLE and its rope end hangs loose with
    // gravity and collision. It may run many frames later, so it checks again that the extension
    // exists and is still unplugged.
    auto failed = [self] {
        MachineExtensionBase* extension = self.Get();
        if (!extension || extension->m_isConnected) {
            return;
        }
        extension->RequestState(States::IDLE);
        if (RopeDraggingController* rope = extension->m_draggingController.Get()) {
            rope->ToggleGravity(true);
            rope->ToggleCollision(true);
        }
    };
    std::optional<MachineExtensionSaveData> saved =
        HybridSaveManager::GetSavedDataFromKey<MachineExtensionSaveData>(GetSaveKey());
    m_activeSaveData = saved;
    // An empty machine ID counts as no connection; Connect writes one when it is given no machine.
    if (!saved || saved->connectedMachineID.empty()) {
        m_waitingForMachine = false;
        failed();
        return;
    }
    // The machine may still be waiting for its model; the saved socket is asked for once it has one.
    auto* machine =
        dynamic_cast<MachineBase*>(HybridSaveManager::GetMachineFromID(saved->connectedMachineID));
    // If the lookup gave no machine, the handle is empty and the call fails at once, which leads
    // to IDLE.
    ConnectWhenMachineReady(engine::Handle<MachineBase>(machine), saved->connectionIndex, true, failed);
}

void MachineExtensionBase::PreBuildOnEnter() {
    if (MachineBuildAnimator* build = m_buildAnimator.Get()) {
        build->PlayIdle();
    }
    // Forced only at level 0, so an extension whose purchase was already restored is not bought a
    // second time.
    if (PurchaseArea* area = m_purchaseArea.Get(); area && area->GetPurchaseLevel() == 0) {
        area->ForcePurchase();
    }
    EnablePurchaseArea(false);
    StartRope(m_loadedFromSave);
    // Copied now, so a SetMachineConnectedTo made during the one-frame wait has no effect on this
    // attempt.
    engine::Handle<MachineBase> machine = m_machineConnectedTo;
    engine::Handle<MachineExtensionBase> self(this);
    StartRoutine(TQCore::RoutineUtils::WaitFrames(1, [self, machine] {
        if (MachineExtensionBase* extension = self.Get()) {
            // There is no failure callback: if the machine is missing or refuses, the extension
            // stays in PRE_BUILD, and as m_canGrab was never set it cannot be grabbed either.
            extension->ConnectWhenMachineReady(machine, -1, false, {});
        }
    }));
}

void MachineExtensionBase::ConnectedOnEnter() {
    if (MachineExtensionContainer* container = m_container.Get()) {
        if (MachineExtensionProcessAnimator* animator = container->GetProcessAnimator()) {
            animator->PlayActive();
        }
    }
}

// A missing machine fails at once, one with a connector area is tried at once, and one without is
// waited for. In the first two cases onFailed may run before this returns.
void MachineExtensionBase::ConnectWhenMachineReady(engine::Handle<MachineBase> machine, int index,
                                                   bool loadFromSave, Callback onFailed) {
    if (!machine || machine->GetConnectorArea()) {
        m_waitingForMachine = false;
        const bool connected = machine && TryConnectNow(machine.Get(), index, loadFromSave);
        if (!connected && onFailed) {
            onFailed();
        }
        return;
    }
    // Keeps CanGrab false for the whole wait, so the player cannot take a rope end that is about
    // to be plugged in.
    m_waitingForMachine = true;
    StartRoutine(WaitForMachine(machine, index, loadFromSave, std::move(onFailed)));
}

// The parameters are taken by value because the routine outlives the call that started it. It
// gives up after 120 frames, or as soon as the machine is destroyed.
engine::Routine MachineExtensionBase::WaitForMachine(engine::Handle<MachineBase> machine, int index,
                                                     bool loadFromSave, Callback onFailed) {
    for (int frame = 0; frame < MACHINE_WAIT_FRAMES; ++frame) {
        co_await engine::NextFrame{};
        if (!machine || machine->GetConnectorArea()) {
            break;
        }
    }
    // Cleared whatever the outcome, otherwise a failed restore would leave the extension
    // impossible to grab.
    m_waitingForMachine = false;
    const bool connected =
        machine && machine->GetConnectorArea() && TryConnectNow(machine.Get(), index, loadFromSave);
    if (!connected && onFailed) {
        onFailed();
    }
}

bool MachineExtensionBase::TryConnectNow(MachineBase* machine, int index, bool loadFromSave) {
    engine::Vec3 pos;
    // On success the machine has already called Connect on this extension, so the connection is
    // recorded before the rope's loaded length is set from pos.
    if (!machine->TryConnectExtension(this, pos, index, loadFromSave)) {
        return false;
    }
    if (loadFromSave) {
        if (RopeDraggingController* rope = m_draggingController.Get()) {
            rope->SetLoadedMaxLength(pos);
        }
    }
    return true;
}

bool MachineExtensionBase::Grab(engine::Transform* parent, Callback grabSuccessCallback) {
    // All refusals come before the first change, so a failed grab leaves trigger, flags and rope
    // as they were.
    if (!CanGrab() || !parent) {
        return false;
    }
    RopeDraggingController* rope = m_draggingController.Get();
    engine::Transform* end = rope ? rope->GetRopeEndTransform() : nullptr;
    if (!end) {
        return false;
    }
    if (engine::Collider* trigger = m_trigger.Get()) {
        trigger->SetEnabled(false);
    }
    m_canGrab = false;
    end->SetParent(parent, true);
    // No spot is passed, so no attachment point is made on the player. The success callback waits
    // for the slide to end, while the grabbed event below goes out immediately.
    MoveRopeEnd(nullptr, std::move(grabSuccessCallback));
    GameplayEvents::SendExtensionGrabbedEvent(m_extensionType);
    return true;
}

void MachineExtensionBase::Connect(MachineBase* connectedTo, int connectionIndex, engine::Transform* parent,
                                   Callback callBack, bool loadFromSave) {
    RopeDraggingController* rope = m_draggingController.Get();
    engine::Transform* end = rope ? rope->GetRopeEndTransform() : nullptr;
    if (end && parent) {
        end->SetParent(parent, true);
    }
    m_activeSaveData =
        MachineExtensionSaveData{connectedTo ? connectedTo->GetMachineID() : std::string(), connectionIndex};
    // Saved before the rope end arrives, so leaving the stage during the slide does not lose the
    // connection.
    HybridSaveManager::SaveDataUsingKey(GetSaveKey(), *m_activeSaveData, -1);
    if (loadFromSave && rope) {
        rope->ToggleGravity(false);
        rope->ToggleCollision(false);
    }
    // Set before the slide, so that a build animation ending meanwhile finds the extension plugged
    // in and does not send it to IDLE.
    m_isConnected = true;
    m_canGrab = false;
    if (engine::Collider* trigger = m_trigger.Get()) {
        trigger->SetEnabled(false);
    }
    engine::Handle<MachineExtensionBase> self(this);
    MoveRopeEnd(parent, [self, callBack = std::move(callBack)] {
        if (MachineExtensionBase* extension = self.Get()) {
            extension->OnReachedSpot(callBack);
        }
    });
}

void MachineExtensionBase::MoveRopeEnd(engine::Transform* spot, Callback done) {
    // Only one slide runs at a time. Stopping the earlier one also drops its done callback:
    // plugging in within the 0.1 seconds after a grab means the grab's success callback never
    // runs.
    if (m_movementRoutine) {
        StopRoutine(m_movementRoutine);
        m_movementRoutine = {};
    }
    m_movementRoutine = StartRoutine(RopeEndMove(engine::Handle<engine::Transform>(spot), std::move(done)));
}

engine::Routine MachineExtensionBase::RopeEndMove(engine::Handle<engine::Transform> spot, Callback done) {
    RopeDraggingController* rope = m_draggingController.Get();
    engine::Handle<engine::Transform> end(rope ? rope->GetRopeEndTransform() : nullptr);
    // Without a rope end the slide is skipped, but done still runs, so the connection can
    // complete.
    if (end) {
        const engine::Vec3 start = end->GetLocalPosition();
        float timer = 0;
        while (timer < CONNECTION_TIME) {
            if (!end) {
                break;
            }
            // With frames of 0.04 seconds the timer reads 0, 0.04 and 0.08, giving fractions 0,
            // 0.4 and 0.8; at 0.12 the loop ends. The fraction never reaches 1, so the position is
            // set to exactly zero afterwards.
            end->SetLocalPosition(engine::Vec3::Lerp(start, engine::Vec3::Zero(), timer / CONNECTION_TIME));
            timer += engine::Time::DeltaTime();
            co_await engine::NextFrame{};
        }
        if (end) {
            end->SetLocalPosition(engine::Vec3::Zero());
        }
    }
    if (engine::Transform* target = spot.Get()) {
        // The rope is attached to a new child point 0.5 along the socket's local y axis, not to
        // the socket itself.
        engine::GameObject* point = engine::GameObject::Create(EXTENDED_POINT_NAME, target);
        point->GetTransform()->SetLocalPosition({0, ATTACHMENT_EXTEND_OFFSET, 0});
        if (RopeDraggingController* dragging = m_draggingController.Get()) {
            dragging->SetExtendedAttachmentTransform(point->GetTransform());
        }
    }
    // Cleared before done runs, so a callback that starts another slide neither stops this routine
    // from within nor has its new handle wiped.
    m_movementRoutine = {};
    if (done) {
        done();
    }
}

void MachineExtensionBase::OnReachedSpot(Callback callBack) {
    engine::Handle<MachineExtensionBase> self(this);
    // The rope is solidified and its pulse enabled 0.25 seconds later, whereas the callback and
    // the CONNECTED request below do not wait for that.
    StartRoutine(TQCore::RoutineUtils::Delay(SOLIDIFY_TIME, [self] {
        if (MachineExtensionBase* extension = self.Get()) {
            if (RopeDraggingController* rope = extension->m_draggingController.Get()) {
                rope->Solidify();
            }
            if (RopeSizePulser* pulser = extension->m_ropeSizePulser.Get()) {
                pulser->EnablePulse();
            }
        }
    }));
    // Runs before CONNECTED is requested, so the callback can already rely on IsConnected but
    // should not expect the CONNECTED state.
    if (callBack) {
        callBack();
    }
    RequestState(States::CONNECTED);
}

RopeDraggingController* MachineExtensionBase::GetDraggingController() const {
    return m_draggingController.Get();
}

// Belongs to the current level's model, so a pointer kept across an upgrade would refer to a
// destroyed model.
MachineExtensionContainer* MachineExtensionBase::GetContainer() const {
    return m_container.Get();
}

PurchaseArea* MachineExtensionBase::GetPurchaseArea() const {
    return m_purchaseArea.Get();
}

// Null until the first purchase has created a model.
engine::GameObject* MachineExtensionBase::GetCurrentModel() const {
    return m_modelCurrent.Get();
}
