#pragma once
// A zone on the ground that is paid for with carried items. While a character stands in it, the
// character's bag unloads the wanted items into it one by one; when every requirement of the open
// purchase level has landed, the owner is told, build experience is granted and the next level opens.
// The level and the remaining counts of the open level are saved per stage level under the owner's ID,
// and the last completed level is replayed to the owner one frame after Initialize.
// Where it sits on an item's road (output -> bag -> receiver -> owner), and where each step saves, is
// written down at the top of game/characters/bag/CharacterBag.h.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/characters/IPlayerInteractionInterface.h"
#include "game/characters/IPlayerResourceTransationInterface.h"
#include "game/core/data/GameEnums.h"
#include "game/purchasing/PurchaseAreaData.h"
#include "game/purchasing/PurchaseAreaSaveData.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

class CharacterBase;
class IPurchaseAreaInterface;
class SpeechBubble;

class PurchaseArea : public engine::Component,
                     public IPlayerResourceTransationInterface,
                     public IPlayerInteractionInterface {
    WC_TYPE_NAME(PurchaseArea)
public:
    using Callback = std::function<void()>;

    // The requirements of one purchase level.
    class PurchaseAreaDataMultiple {
    public:
        PurchaseAreaDataMultiple() = default;
        explicit PurchaseAreaDataMultiple(std::vector<PurchaseAreaData> data)
            : m_purchasesAreaData(std::move(data)) {}
        void Fields(engine::FieldSet& f);
        const std::vector<PurchaseAreaData>& GetPurchasesAreaData() const { return m_purchasesAreaData; }

    private:
        std::vector<PurchaseAreaData> m_purchasesAreaData;
    };

    // Authored: "m_purchasesAreaDataMultiple" (one entry per level: {"m_purchasesAreaData": [...]})
    // and "m_area" (the zone object with the trigger).
    void Fields(engine::FieldSet& f) override;
    void Awake() override;
    void OnDestroy() override;

    // Called by the owner when it is created or starts: loads the record and starts the replay.
    void Initialize(IPurchaseAreaInterface* purchaseAreaInterface, bool capResources);
    // The saved purchase level (the record is read first when none is loaded and an owner is known).
    int GetPurchaseLevel();
    void EnableArea(bool enable);
    // Shows the bubble with the open level's requirements, or hides it. Does nothing once every level
    // is bought. Called from the owner's OnPurchased, it applies once the level has advanced.
    void EnableSpeechBubble(bool shouldEnable);
    // Completes the open level at once, without resources or experience (owners that start pre-built).
    void ForcePurchase();
    // The open requirement of that type, or null.
    const PurchaseAreaData* TryGetPurchaseAreaData(GameEnums::ResourceType type) const;
    void ListenToResourcesReceived(Callback callback) { m_resourceReceivedCallback = std::move(callback); }

    // IPlayerResourceTransationInterface
    void PreReceiveItem(ResourceItem* item) override;
    void ReceiveItem(ResourceItem* item) override;
    bool CanTransactionHappen() override;
    bool CheckResourceNeeded(GameEnums::ResourceType resourceType) override;
    engine::Transform* GetTransform() const override { return engine::Component::GetTransform(); }
    engine::Vec3 GetLocalLandPos() override { return engine::Vec3(); }
    std::string GetMachineID() const override { return std::string(); }
    // The required count of an open type, else 0.
    int GetMaxRequiredResourceOfType(GameEnums::ResourceType resourceType) override;

    // IPlayerInteractionInterface
    bool TryInteract(CharacterBase* player) override;
    void OnPlayerEnter(CharacterBase* characterBase) override;
    void OnPlayerExit() override;
    bool CanInteractWhenMoving() override { return false; }

    virtual void FillData();
    virtual bool CanShowSpeechBubble();
    // How many purchases this area can complete; saved levels are cut to it.
    virtual int GetNumPurchaseLevels() const;

    // Every level has been bought.
    bool IsFullyPurchased() const { return m_purchaseLevel >= GetNumPurchaseLevels(); }
    bool DidPurchase() const { return m_didPurchase; }
    // The pad has been moved (to the spot beside what it built). Someone it now lands under has not
    // walked in: a level just bought stays closed to them until they leave and come back, so the
    // goods they carry for elsewhere are not taken.
    void OnPadMoved();
    bool IsCapped() const { return m_capResourceIntake; }
    const std::map<GameEnums::ResourceType, PurchaseAreaData>& GetOpenRequirements() const {
        return m_purchasesAreaContainer;
    }
    const PurchaseAreaSaveData& GetSaveData() const { return m_activeSaveData; }
    // The authored requirements, one entry per purchase level.
    const std::vector<PurchaseAreaDataMultiple>& GetPurchaseLevelData() const {
        return m_purchasesAreaDataMultiple;
    }
    SpeechBubble* GetSpeechBubble() const;
    CharacterBase* GetInteractingPlayer() const;
    engine::GameObject* GetArea() const;
    // The record's key: owner ID + level number.
    std::string GetRecordSubKey() const;

    // For areas built in code (tests); authored areas set these in their template.
    void SetPurchaseLevels(std::vector<PurchaseAreaDataMultiple> levels) {
        m_purchasesAreaDataMultiple = std::move(levels);
    }
    void SetArea(engine::GameObject* area) { m_area = area; }

protected:
    // Puts a requirement of the open level into play: its remaining count comes from the record (or
    // is the full count); one with something remaining gets a bubble row and joins the open set, one
    // with nothing remaining is recorded as 0.
    void AddRequirement(PurchaseAreaData requirement);
    // After filling: saves the record, and completes the purchase when nothing is open (a quit while
    // the last items were in flight, or a level that asks for nothing).
    void FinishFill();
    IPurchaseAreaInterface* GetOwner() const;
    int GetCurrentPurchaseLevelIndex() const { return m_purchaseLevel; }

private:
    static engine::Routine LoadPurchase(engine::Handle<PurchaseArea> self, int savedLevel);
    static engine::Routine RegisterPurchaseNextFrame(engine::Handle<PurchaseArea> self);

    void LoadOrSetupData();
    void UpdateSaveData();
    void SaveRecord();
    bool CheckIfPurchased(GameEnums::ResourceType type);
    void Purchase();
    void CompletePurchase(CharacterBase* buyer, bool forced);
    void RegisterWithTutorial();
    void GameplayEvents_StageComplete();
    // False for the character the pad last landed under, while it stands where it was then.
    bool WalkedIn(CharacterBase& character);

    IPurchaseAreaInterface* m_purchase = nullptr;
    engine::HandleBase m_purchaseAlive; // the owner's object, when it is a scene object
    bool m_ownerIsObject = false;
    std::vector<PurchaseAreaDataMultiple> m_purchasesAreaDataMultiple;
    PurchaseAreaSaveData m_activeSaveData;
    bool m_hasRecord = false;
    std::map<GameEnums::ResourceType, PurchaseAreaData> m_purchasesAreaContainer;
    engine::Handle<engine::GameObject> m_area;
    engine::Handle<SpeechBubble> m_speechBubble;
    int m_purchaseLevel = 0;
    bool m_capResourceIntake = true;
    engine::Handle<CharacterBase> m_interactingPlayer;
    bool m_didPurchase = false;
    std::int64_t m_padMovedFrame = -1000; // the frame of the last OnPadMoved
    // Who the pad last landed under, and where they stood: they walk in only once they have moved.
    engine::Handle<CharacterBase> m_landedOn;
    engine::Vec3 m_landedAt;
    Callback m_resourceReceivedCallback;

    int m_recordLevel = 0;              // the stage level the record is kept under
    bool m_canSave = true;              // cleared when the stage completes
    bool m_purchasing = false;          // inside the owner's OnPurchased
    int m_pendingBubble = -1;           // a bubble request made during a purchase: 0 hide, 1 show
    bool m_replayPending = false;       // the load-time replay has not reached the owner yet
    bool m_completeAfterReplay = false; // filling found nothing open before the replay ran
    engine::RoutineHandle m_loadRoutine;
};
