/*
 * Declares one trio of static functions per gameplay event: one adds a callback, one removes it,
 * and one raises the event with the values its listeners receive. The delegate aliases that open
 * the class fix those values, so the signature of a handler follows from the alias its event uses.
 * Events without arguments only say that something happened, and their listeners look up any state
 * they need themselves. A last pair of functions reports and clears the number of raises.
 */
#pragma once
// The static hub through which gameplay objects that do not know each other announce what happened.
// A listener subscribes with a callback bound to its own object and handler, and unsubscribes with an
// equal one; raises run the listeners synchronously, in subscription order. Every raise is counted.
// A static hub on purpose: machines, bags, screens and the tutorial live in different scenes and are
// created and destroyed at different times, so none can hold another; they meet here instead. Scene
// objects are held weakly, so a destroyed listener is skipped, never called.
#include "engine/core/Math.h"
#include "game/core/camera/CameraController.h"
#include "game/core/data/GameEnums.h"
#include "game/core/events/GameplayDelegate.h"

#include <cstdint>
#include <map>
#include <string>

namespace engine {
// A forward declaration is enough because transforms only pass through here as pointers. A
// listener that uses one must include the full type itself.
class Transform;
}
struct ResourceItemData;

// Events sharing an alias are not told apart by the compiler: a BasicDelegate meant for the intro
// event is also accepted by the finished intro functions, so check the function name when pairing
// calls. Since a raise runs its listeners before it returns, code after a Send call already sees
// what they changed, and a handler that raises another event nests that raise inside the first.
class GameplayEvents {
public:
    using BasicDelegate = GameplayDelegate<>;
    using BoolDelegate = GameplayDelegate<bool>;
    using FloatDelegate = GameplayDelegate<float>;
    using CameraTypeDelegate = GameplayDelegate<CameraController::VirtualCameraType>;
    using TransformDelegate = GameplayDelegate<engine::Transform*>;
    using TransformFloatDelegate = GameplayDelegate<engine::Transform*, float, float>;
    using BagValueDelegate = GameplayDelegate<int, GameEnums::ResourceType>;
    using ExtensionGrabbed = GameplayDelegate<GameEnums::ExtensionType>;
    using MachineBuilt = GameplayDelegate<GameEnums::MachineType, const ResourceItemData*>;
    using LevelUpUpgradePurchased = GameplayDelegate<GameEnums::LevelUpPurchaseType, float>;
    using IncreaseLevelProgressBar = GameplayDelegate<float, engine::Vec3>;
    using MysteryBoxDelegate = GameplayDelegate<GameEnums::MysteryBoxType>;

    static void SubscribeStartedCameraBlendingEvent(const CameraTypeDelegate& callback);
    static void UnsubscribeStartedCameraBlendingEvent(const CameraTypeDelegate& callback);
    // There is one event for all cameras, so a listener interested in a single camera has to
    // compare the value it receives.
    static void SendStartedCameraBlendingEvent(CameraController::VirtualCameraType camera);

    static void SubscribeFinishedCameraBlendingEvent(const CameraTypeDelegate& callback);
    static void UnsubscribeFinishedCameraBlendingEvent(const CameraTypeDelegate& callback);
    // Takes the same delegate type as the started event, so a handler can be subscribed to both,
    // but each subscription has to be removed through its own Unsubscribe function.
    static void SendFinishedCameraBlendingEvent(CameraController::VirtualCameraType camera);

    static void SubscribeVehicleFullEvent(const BasicDelegate& callback);
    static void UnsubscribeVehicleFullEvent(const BasicDelegate& callback);
    static void SendVehicleFullEvent();

    static void SubscribeResourceCollectedEvent(const BasicDelegate& callback);
    static void UnsubscribeResourceCollectedEvent(const BasicDelegate& callback);
    static void SendResourceCollectedEvent();

    static void SubscribeFocusCameraTargetEvent(const TransformFloatDelegate& callback);
    static void UnsubscribeFocusCameraTargetEvent(const TransformFloatDelegate& callback);
    // Both delays are plain floats next to each other, so swapping them compiles without a
    // warning; the wait before the move comes first. The target is a raw pointer that must be
    // valid during the raise, and a handler that keeps it through the delays has to cope with the
    // transform being destroyed meanwhile.
    static void SendFocusCameraTargetEvent(engine::Transform* newTarget, float delayBeforeMove,
                                           float delayAfterMove);

    static void SubscribeBagValueChangedEvent(const BagValueDelegate& callback);
    static void UnsubscribeBagValueChangedEvent(const BagValueDelegate& callback);
    // The amount means nothing without its type, as one event serves every resource. A listener
    // that shows a single resource must ignore the raises for the others.
    static void SendBagValueChangedEvent(int newAmount, GameEnums::ResourceType type);

    static void SubscribeExtensionGrabbedEvent(const ExtensionGrabbed& callback);
    static void UnsubscribeExtensionGrabbedEvent(const ExtensionGrabbed& callback);
    static void SendExtensionGrabbedEvent(GameEnums::ExtensionType type);

    static void SubscribeIntroEvent(const BasicDelegate& callback);
    static void UnsubscribeIntroEvent(const BasicDelegate& callback);
    static void SendIntroEvent();

    static void SubscribeMachineBuiltEvent(const MachineBuilt& callback);
    static void UnsubscribeMachineBuiltEvent(const MachineBuilt& callback);
    // The resource data is pointer to const, so listeners can read the shared record but not
    // change it through this argument. The type is only declared here, and a handler that reads
    // its fields needs the full definition.
    static void SendMachineBuiltEvent(GameEnums::MachineType machineType,
                                      const ResourceItemData* resourceData);

    static void SubscribeLevelUpUpgradePurchasedEvent(const LevelUpUpgradePurchased& callback);
    static void UnsubscribeLevelUpUpgradePurchasedEvent(const LevelUpUpgradePurchased& callback);
    // One float serves every purchase type, so a handler checks the type before it applies the
    // value.
    static void SendLevelUpUpgradePurchasedEvent(GameEnums::LevelUpPurchaseType purchaseType, float value);

    static void SubscribeWorkerPurchasedEvent(const BasicDelegate& callback);
    static void UnsubscribeWorkerPurchasedEvent(const BasicDelegate& callback);
    static void SendWorkerPurchasedEvent();

    static void SubscribeTemporarilyBoostWorkerSpeedEvent(const FloatDelegate& callback);
    static void UnsubscribeTemporarilyBoostWorkerSpeedEvent(const FloatDelegate& callback);
    // Only the multiplier travels with the event. No duration is passed and the class has no
    // matching event for the end of the boost, so a listener has to get the length from elsewhere.
    static void SendTemporarilyBoostWorkerSpeedEvent(float speedMultiplier);

    static void SubscribeBuildingBuiltEvent(const BasicDelegate& callback);
    static void UnsubscribeBuildingBuiltEvent(const BasicDelegate& callback);
    static void SendBuildingBuiltEvent();

    static void SubscribeIncreaseLevelProgressBarEvent(const IncreaseLevelProgressBar& callback);
    static void UnsubscribeIncreaseLevelProgressBarEvent(const IncreaseLevelProgressBar& callback);
    // The position is passed by value, so a handler may keep it after the object it was taken from
    // is gone.
    static void SendIncreaseLevelProgressBarEvent(float amount, engine::Vec3 pos);

    static void SubscribeEnableLevelPopUpEvent(const BoolDelegate& callback);
    static void UnsubscribeEnableLevelPopUpEvent(const BoolDelegate& callback);
    // One event covers both directions: true and false reach the same listeners, which must handle
    // each.
    static void SendEnableLevelPopUpEvent(bool enable);

    static void SubscribeFinishedIntroEvent(const BasicDelegate& callback);
    static void UnsubscribeFinishedIntroEvent(const BasicDelegate& callback);
    static void SendFinishedIntroEvent();

    static void SubscribeShowFTUEArrowEvent(const TransformDelegate& callback);
    static void UnsubscribeShowFTUEArrowEvent(const TransformDelegate& callback);
    // Carries the bare target with no delays, unlike the camera focus event, so the two need
    // different delegate types.
    static void SendShowFTUEArrowEvent(engine::Transform* newTarget);

    static void SubscribeMysteryBoxRewardObtainedEvent(const MysteryBoxDelegate& callback);
    static void UnsubscribeMysteryBoxRewardObtainedEvent(const MysteryBoxDelegate& callback);
    static void SendMysteryBoxRewardObtainedEvent(GameEnums::MysteryBoxType type);

    static void SubscribeLevelComplete(const BasicDelegate& callback);
    static void UnsubscribeLevelComplete(const BasicDelegate& callback);
    static void SendLevelCompleteEvent();

    static void SubscribeStageComplete(const BasicDelegate& callback);
    static void UnsubscribeStageComplete(const BasicDelegate& callback);
    static void SendStageCompleteEvent();

    static void SubscribeGameOver(const BasicDelegate& callback);
    static void UnsubscribeGameOver(const BasicDelegate& callback);
    static void SendGameOverEvent();

    static void SubscribeRestartedGame(const BasicDelegate& callback);
    static void UnsubscribeRestartedGame(const BasicDelegate& callback);
    // Belongs with SubscribeRestartedGame, although the verb is spelled differently; a text search
    // for one name misses the other.
    static void SendRestartGameEvent();

    static void SubscribeGameStarted(const BasicDelegate& callback);
    static void UnsubscribeGameStarted(const BasicDelegate& callback);
    static void SendGameStartedEvent();

    static void SubscribeLevelGeneratedEvent(const BasicDelegate& callback);
    static void UnsubscribeLevelGeneratedEvent(const BasicDelegate& callback);
    static void SendLevelGeneratedEvent();

    // Raises per event name since start (or the last reset), every event listed, for the run report.
    static std::map<std::string, std::uint64_t> RaiseCounts();
    // RaiseCounts returns its map by value, so a result taken before the reset keeps its numbers.
    static void ResetRaiseCounts();
};
