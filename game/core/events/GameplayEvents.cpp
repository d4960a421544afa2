/*
 * Holds the game's event channels and connects the static GameplayEvents functions to them. Each
 * channel has its own listener list and raise counter, reached through a Subscribe, Unsubscribe
 * and Send function. A Send call counts the raise, then runs the listeners one after another on
 * the calling thread before it returns. Nothing is queued or replayed, so a listener must
 * subscribe before the raise it wants to hear. The counters are also reachable through one table,
 * which serves the functions that report and reset them.
 */
#include "game/core/events/GameplayEvents.h"

#include "game/core/events/GameplayEvent.h"

namespace {

// constinit makes the compiler prove that these objects need no run-time initialisation. Static
// initialisers in other source files can therefore subscribe or raise before main, whatever order
// they run in.
constinit GameplayEvent<CameraController::VirtualCameraType> g_startedCameraBlendingEvent{
    "StartedCameraBlendingEvent"};
constinit GameplayEvent<CameraController::VirtualCameraType> g_finishedCameraBlendingEvent{
    "FinishedCameraBlendingEvent"};
// The string is the event's key in RaiseCounts, so it must be unique: two events sharing a name
// would show only the count of the later one in ALL_EVENTS.
constinit GameplayEvent<> g_vehicleFullEvent{"VehicleFullEvent"};
constinit GameplayEvent<> g_resourceCollectedEvent{"ResourceCollectedEvent"};
constinit GameplayEvent<engine::Transform*, float, float> g_focusCameraTargetEvent{"FocusCameraTargetEvent"};
constinit GameplayEvent<int, GameEnums::ResourceType> g_bagValueChangedEvent{"BagValueChangedEvent"};
constinit GameplayEvent<GameEnums::ExtensionType> g_extensionGrabbedEvent{"ExtensionGrabbedEvent"};
constinit GameplayEvent<> g_introEvent{"IntroEvent"};
constinit GameplayEvent<GameEnums::MachineType, const ResourceItemData*> g_machineBuiltEvent{
    "MachineBuiltEvent"};
constinit GameplayEvent<GameEnums::LevelUpPurchaseType, float> g_levelUpUpgradePurchasedEvent{
    "LevelUpUpgradePurchasedEvent"};
constinit GameplayEvent<> g_workerPurchasedEvent{"WorkerPurchasedEvent"};
constinit GameplayEvent<float> g_temporarilyBoostWorkerSpeedEvent{"TemporarilyBoostWorkerSpeedEvent"};
constinit GameplayEvent<> g_buildingBuiltEvent{"BuildingBuiltEvent"};
constinit GameplayEvent<float, engine::Vec3> g_increaseLevelProgressBarEvent{"IncreaseLevelProgressBarEvent"};
constinit GameplayEvent<bool> g_enableLevelPopUpEvent{"EnableLevelPopUpEvent"};
constinit GameplayEvent<> g_finishedIntroEvent{"FinishedIntroEvent"};
constinit GameplayEvent<engine::Transform*> g_showFTUEArrowEvent{"ShowFTUEArrowEvent"};
constinit GameplayEvent<GameEnums::MysteryBoxType> g_mysteryBoxRewardObtainedEvent{
    "MysteryBoxRewardObtainedEvent"};
constinit GameplayEvent<> g_levelComplete{"LevelComplete"};
constinit GameplayEvent<> g_stageComplete{"StageComplete"};
constinit GameplayEvent<> g_gameOver{"GameOver"};
constinit GameplayEvent<> g_restartedGame{"RestartedGame"};
constinit GameplayEvent<> g_gameStarted{"GameStarted"};
constinit GameplayEvent<> g_levelGeneratedEvent{"LevelGeneratedEvent"};

// Kept by hand, so a new event must be added here too, or RaiseCounts will omit it and
// ResetRaiseCounts will not clear it. The events have different signatures and share only the
// counter base class, hence the pointer type. The pointers are const but the counters are not,
// since a reset writes to them.
constinit GameplayEventCounter* const ALL_EVENTS[] = {
    &g_startedCameraBlendingEvent,
    &g_finishedCameraBlendingEvent,
    &g_vehicleFullEvent,
    &g_resourceCollectedEvent,
    &g_focusCameraTargetEvent,
    &g_bagValueChangedEvent,
    &g_extensionGrabbedEvent,
    &g_introEvent,
    &g_machineBuiltEvent,
    &g_levelUpUpgradePurchasedEvent,
    &g_workerPurchasedEvent,
    &g_temporarilyBoostWorkerSpeedEvent,
    &g_buildingBuiltEvent,
    &g_increaseLevelProgressBarEvent,
    &g_enableLevelPopUpEvent,
    &g_finishedIntroEvent,
    &g_showFTUEArrowEvent,
    &g_mysteryBoxRewardObtainedEvent,
    &g_levelComplete,
    &g_stageComplete,
    &g_gameOver,
    &g_restartedGame,
    &g_gameStarted,
    &g_levelGeneratedEvent,
};

} // namespace

// Takes effect from the next raise. Subscribing twice without unsubscribing makes the listener run
// twice, so calls should be paired with the Unsubscribe below.
void GameplayEvents::SubscribeStartedCameraBlendingEvent(const CameraTypeDelegate& callback) {
    g_startedCameraBlendingEvent.Subscribe(callback);
}
// The callback need not be the same delegate object, only an equal one: same object and method,
// same function, or same token. One call removes one entry, the latest match: with [A, B, A],
// removing A leaves [A, B].
void GameplayEvents::UnsubscribeStartedCameraBlendingEvent(const CameraTypeDelegate& callback) {
    g_startedCameraBlendingEvent.Unsubscribe(callback);
}
void GameplayEvents::SendStartedCameraBlendingEvent(CameraController::VirtualCameraType camera) {
    g_startedCameraBlendingEvent.Raise(camera);
}

// Has the same delegate type as the started event but a separate list, so a listener that wants
// both must subscribe to both.
void GameplayEvents::SubscribeFinishedCameraBlendingEvent(const CameraTypeDelegate& callback) {
    g_finishedCameraBlendingEvent.Subscribe(callback);
}
void GameplayEvents::UnsubscribeFinishedCameraBlendingEvent(const CameraTypeDelegate& callback) {
    g_finishedCameraBlendingEvent.Unsubscribe(callback);
}
// Nothing here pairs this with the started event; the sender has to raise both in the right order.
void GameplayEvents::SendFinishedCameraBlendingEvent(CameraController::VirtualCameraType camera) {
    g_finishedCameraBlendingEvent.Raise(camera);
}

void GameplayEvents::SubscribeVehicleFullEvent(const BasicDelegate& callback) {
    g_vehicleFullEvent.Subscribe(callback);
}
// Safe to call from inside a listener, but the running raise keeps its old list. With [A, B], if A
// removes B, B still runs this time and is gone from the next raise.
void GameplayEvents::UnsubscribeVehicleFullEvent(const BasicDelegate& callback) {
    g_vehicleFullEvent.Unsubscribe(callback);
}
void GameplayEvents::SendVehicleFullEvent() {
    g_vehicleFullEvent.Raise();
}

void GameplayEvents::SubscribeResourceCollectedEvent(const BasicDelegate& callback) {
    g_resourceCollectedEvent.Subscribe(callback);
}
// Listeners derived from engine::Object are skipped once destroyed, though their entry stays in
// the list until it is removed here. Other objects are held by plain pointer, so they must
// unsubscribe before they die.
void GameplayEvents::UnsubscribeResourceCollectedEvent(const BasicDelegate& callback) {
    g_resourceCollectedEvent.Unsubscribe(callback);
}
void GameplayEvents::SendResourceCollectedEvent() {
    g_resourceCollectedEvent.Raise();
}

void GameplayEvents::SubscribeFocusCameraTargetEvent(const TransformFloatDelegate& callback) {
    g_focusCameraTargetEvent.Subscribe(callback);
}
void GameplayEvents::UnsubscribeFocusCameraTargetEvent(const TransformFloatDelegate& callback) {
    g_focusCameraTargetEvent.Unsubscribe(callback);
}
// Forwards the pointer and both delays unchecked. The pointer is borrowed, so a listener that
// keeps it past the call must deal with the target being destroyed.
void GameplayEvents::SendFocusCameraTargetEvent(engine::Transform* newTarget, float delayBeforeMove,
                                                float delayAfterMove) {
    g_focusCameraTargetEvent.Raise(newTarget, delayBeforeMove, delayAfterMove);
}

void GameplayEvents::SubscribeBagValueChangedEvent(const BagValueDelegate& callback) {
    g_bagValueChangedEvent.Subscribe(callback);
}
void GameplayEvents::UnsubscribeBagValueChangedEvent(const BagValueDelegate& callback) {
    g_bagValueChangedEvent.Unsubscribe(callback);
}
// Passes on the amount it is given; it neither stores the last value nor skips a raise when
// nothing changed.
void GameplayEvents::SendBagValueChangedEvent(int newAmount, GameEnums::ResourceType type) {
    g_bagValueChangedEvent.Raise(newAmount, type);
}

void GameplayEvents::SubscribeExtensionGrabbedEvent(const ExtensionGrabbed& callback) {
    g_extensionGrabbedEvent.Subscribe(callback);
}
// A callback bound with a token matches on that token alone, so the callable itself may differ but
// must not be empty. Two callables under one token are removed latest first.
void GameplayEvents::UnsubscribeExtensionGrabbedEvent(const ExtensionGrabbed& callback) {
    g_extensionGrabbedEvent.Unsubscribe(callback);
}
void GameplayEvents::SendExtensionGrabbedEvent(GameEnums::ExtensionType type) {
    g_extensionGrabbedEvent.Raise(type);
}

void GameplayEvents::SubscribeIntroEvent(const BasicDelegate& callback) {
    g_introEvent.Subscribe(callback);
}
void GameplayEvents::UnsubscribeIntroEvent(const BasicDelegate& callback) {
    g_introEvent.Unsubscribe(callback);
}
// Only raises the intro event; the end of the intro has a channel of its own, FinishedIntroEvent.
void GameplayEvents::SendIntroEvent() {
    g_introEvent.Raise();
}

void GameplayEvents::SubscribeMachineBuiltEvent(const MachineBuilt& callback) {
    g_machineBuiltEvent.Subscribe(callback);
}
void GameplayEvents::UnsubscribeMachineBuiltEvent(const MachineBuilt& callback) {
    g_machineBuiltEvent.Unsubscribe(callback);
}
// resourceData is not checked or copied, so a null reaches the listeners as null and they must be
// ready for it.
void GameplayEvents::SendMachineBuiltEvent(GameEnums::MachineType machineType,
                                           const ResourceItemData* resourceData) {
    g_machineBuiltEvent.Raise(machineType, resourceData);
}

void GameplayEvents::SubscribeLevelUpUpgradePurchasedEvent(const LevelUpUpgradePurchased& callback) {
    g_levelUpUpgradePurchasedEvent.Subscribe(callback);
}
void GameplayEvents::UnsubscribeLevelUpUpgradePurchasedEvent(const LevelUpUpgradePurchased& callback) {
    g_levelUpUpgradePurchasedEvent.Unsubscribe(callback);
}
// Announces the purchase only; applying value is left to the listeners, and no range is enforced
// on it here.
void GameplayEvents::SendLevelUpUpgradePurchasedEvent(GameEnums::LevelUpPurchaseType purchaseType,
                                                      float value) {
    g_levelUpUpgradePurchasedEvent.Raise(purchaseType, value);
}

void GameplayEvents::SubscribeWorkerPurchasedEvent(const BasicDelegate& callback) {
    g_workerPurchasedEvent.Subscribe(callback);
}
void GameplayEvents::UnsubscribeWorkerPurchasedEvent(const BasicDelegate& callback) {
    g_workerPurchasedEvent.Unsubscribe(callback);
}
// An exception from a listener leaves through this call, and the listeners after it do not run,
// although the raise has already been counted.
void GameplayEvents::SendWorkerPurchasedEvent() {
    g_workerPurchasedEvent.Raise();
}

void GameplayEvents::SubscribeTemporarilyBoostWorkerSpeedEvent(const FloatDelegate& callback) {
    g_temporarilyBoostWorkerSpeedEvent.Subscribe(callback);
}
void GameplayEvents::UnsubscribeTemporarilyBoostWorkerSpeedEvent(const FloatDelegate& callback) {
    g_temporarilyBoostWorkerSpeedEvent.Unsubscribe(callback);
}
// Carries the multiplier but no duration, so the listeners must decide when the boost ends.
void GameplayEvents::SendTemporarilyBoostWorkerSpeedEvent(float speedMultiplier) {
    g_temporarilyBoostWorkerSpeedEvent.Raise(speedMultiplier);
}

void GameplayEvents::SubscribeBuildingBuiltEvent(const BasicDelegate& callback) {
    g_buildingBuiltEvent.Subscribe(callback);
}
void GameplayEvents::UnsubscribeBuildingBuiltEvent(const BasicDelegate& callback) {
    g_buildingBuiltEvent.Unsubscribe(callback);
}
void GameplayEvents::SendBuildingBuiltEvent() {
    g_buildingBuiltEvent.Raise();
}

void GameplayEvents::SubscribeIncreaseLevelProgressBarEvent(const IncreaseLevelProgressBar& callback) {
    g_increaseLevelProgressBarEvent.Subscribe(callback);
}
void GameplayEvents::UnsubscribeIncreaseLevelProgressBarEvent(const IncreaseLevelProgressBar& callback) {
    g_increaseLevelProgressBarEvent.Unsubscribe(callback);
}
// pos is handed on by value, so a listener that alters its copy does not affect the next one.
// amount is not clamped.
void GameplayEvents::SendIncreaseLevelProgressBarEvent(float amount, engine::Vec3 pos) {
    g_increaseLevelProgressBarEvent.Raise(amount, pos);
}

void GameplayEvents::SubscribeEnableLevelPopUpEvent(const BoolDelegate& callback) {
    g_enableLevelPopUpEvent.Subscribe(callback);
}
void GameplayEvents::UnsubscribeEnableLevelPopUpEvent(const BoolDelegate& callback) {
    g_enableLevelPopUpEvent.Unsubscribe(callback);
}
// One channel serves both states, so listeners must look at enable and not treat the raise itself
// as a request to show the pop-up.
void GameplayEvents::SendEnableLevelPopUpEvent(bool enable) {
    g_enableLevelPopUpEvent.Raise(enable);
}

void GameplayEvents::SubscribeFinishedIntroEvent(const BasicDelegate& callback) {
    g_finishedIntroEvent.Subscribe(callback);
}
void GameplayEvents::UnsubscribeFinishedIntroEvent(const BasicDelegate& callback) {
    g_finishedIntroEvent.Unsubscribe(callback);
}
void GameplayEvents::SendFinishedIntroEvent() {
    g_finishedIntroEvent.Raise();
}

void GameplayEvents::SubscribeShowFTUEArrowEvent(const TransformDelegate& callback) {
    g_showFTUEArrowEvent.Subscribe(callback);
}
void GameplayEvents::UnsubscribeShowFTUEArrowEvent(const TransformDelegate& callback) {
    g_showFTUEArrowEvent.Unsubscribe(callback);
}
// A null target is forwarded like any other value and is not filtered out.
void GameplayEvents::SendShowFTUEArrowEvent(engine::Transform* newTarget) {
    g_showFTUEArrowEvent.Raise(newTarget);
}

void GameplayEvents::SubscribeMysteryBoxRewardObtainedEvent(const MysteryBoxDelegate& callback) {
    g_mysteryBoxRewardObtainedEvent.Subscribe(callback);
}
void GameplayEvents::UnsubscribeMysteryBoxRewardObtainedEvent(const MysteryBoxDelegate& callback) {
    g_mysteryBoxRewardObtainedEvent.Unsubscribe(callback);
}
void GameplayEvents::SendMysteryBoxRewardObtainedEvent(GameEnums::MysteryBoxType type) {
    g_mysteryBoxRewardObtainedEvent.Raise(type);
}

void GameplayEvents::SubscribeLevelComplete(const BasicDelegate& callback) {
    g_levelComplete.Subscribe(callback);
}
void GameplayEvents::UnsubscribeLevelComplete(const BasicDelegate& callback) {
    g_levelComplete.Unsubscribe(callback);
}
// The Send name ends in Event while the channel's name does not: this raise is counted under
// "LevelComplete".
void GameplayEvents::SendLevelCompleteEvent() {
    g_levelComplete.Raise();
}

void GameplayEvents::SubscribeStageComplete(const BasicDelegate& callback) {
    g_stageComplete.Subscribe(callback);
}
void GameplayEvents::UnsubscribeStageComplete(const BasicDelegate& callback) {
    g_stageComplete.Unsubscribe(callback);
}
// Independent of the level event: raising one does not raise the other.
void GameplayEvents::SendStageCompleteEvent() {
    g_stageComplete.Raise();
}

void GameplayEvents::SubscribeGameOver(const BasicDelegate& callback) {
    g_gameOver.Subscribe(callback);
}
void GameplayEvents::UnsubscribeGameOver(const BasicDelegate& callback) {
    g_gameOver.Unsubscribe(callback);
}
// Does not latch: a second call runs the listeners again and adds another to the count.
void GameplayEvents::SendGameOverEvent() {
    g_gameOver.Raise();
}

void GameplayEvents::SubscribeRestartedGame(const BasicDelegate& callback) {
    g_restartedGame.Subscribe(callback);
}
void GameplayEvents::UnsubscribeRestartedGame(const BasicDelegate& callback) {
    g_restartedGame.Unsubscribe(callback);
}
// Counted under "RestartedGame", which differs from this function's name.
void GameplayEvents::SendRestartGameEvent() {
    g_restartedGame.Raise();
}

void GameplayEvents::SubscribeGameStarted(const BasicDelegate& callback) {
    g_gameStarted.Subscribe(callback);
}
void GameplayEvents::UnsubscribeGameStarted(const BasicDelegate& callback) {
    g_gameStarted.Unsubscribe(callback);
}
void GameplayEvents::SendGameStartedEvent() {
    g_gameStarted.Raise();
}

void GameplayEvents::SubscribeLevelGeneratedEvent(const BasicDelegate& callback) {
    g_levelGeneratedEvent.Subscribe(callback);
}
void GameplayEvents::UnsubscribeLevelGeneratedEvent(const BasicDelegate& callback) {
    g_levelGeneratedEvent.Unsubscribe(callback);
}
// Listeners that subscribe after this call hear nothing until the next raise.
void GameplayEvents::SendLevelGeneratedEvent() {
    g_levelGeneratedEvent.Raise();
}

// Events that were never raised appear with 0, so a key missing from the map means the event is
// not in ALL_EVENTS. The counters are read one by one, so raises on other threads can fall between
// two reads, and the result is not a single-moment snapshot.
std::map<std::string, std::uint64_t> GameplayEvents::RaiseCounts() {
    std::map<std::string, std::uint64_t> counts;
    for (const GameplayEventCounter* event : ALL_EVENTS) {
        // The map orders its keys by name, not in table order.
        counts[event->Name()] = event->RaiseCount();
    }
    return counts;
}

// Clears the counters only; listeners stay subscribed. A raise on another thread during the loop
// may be counted before or after its counter is cleared.
void GameplayEvents::ResetRaiseCounts() {
    for (GameplayEventCounter* event : ALL_EVENTS) {
        event->ResetRaiseCount();
    }
}
