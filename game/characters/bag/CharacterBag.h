#pragma once
// The stack of items on a character's back: slots in columns of m_bagYMax, filled from slot 0,
// emptied from the top into whatever receiver the character stands in, one item per pause. The list
// of carried types is saved after every change and the items are re-created when the level loads.
//
// A barrel's road, and who calls whom:
//   1. A machine's cycle ends: MachineBase takes an item from the resource pool and calls
//      StorageAreaOutput::StoreItem, which flies it into a free slot of the output's grid.
//   2. A character walks over the output: CharacterBase's trigger sees the item and calls
//      CharacterBag::AddItem, which books a stack slot and calls ResourceItem::PickUp; the item tells
//      its storage area (RemoveResourceFromArea) that it has left, and flies onto the stack.
//   3. The character stands in a receiver (a machine input or a purchase area, both
//      IPlayerResourceTransationInterface): the player or worker calls CharacterBag::DeliverItems. One
//      item per pause, while CanTransactionHappen() says yes, the bag calls PreReceiveItem (the receiver
//      books it at once, so a quit mid-flight loses nothing), flies the item off the stack, and the
//      receiver's ReceiveItem runs when it lands.
//   4. The owner: a machine input is drained by its machine's next cycle (StorageAreaInput::TryUseItem);
//      a purchase area whose open level is paid calls its owner's IPurchaseAreaInterface::OnPurchased
//      (a machine, an extension, a storage area's capacity, the vehicle).
// Saves: the bag writes its list of carried types after every change (SaveBagContents); a storage area
// writes its counts when an item is stored or removed (Persist); a purchase area writes its remaining
// counts when an item is booked and when one lands (SaveRecord). All of them are per-level records in
// HybridSaveManager's "json_data"; they reach the disk when the store is flushed (after a purchase, a
// stage, every 10 s, on pause and quit).
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/characters/bag/CharacterBagSaveData.h"
#include "game/core/data/GameEnums.h"

#include <string>
#include <vector>

class IPlayerResourceTransationInterface;
class ResourceItem;

class CharacterBag : public engine::Component {
public:
    static constexpr const char* SAVE_KEY_SUFFIX = "_resources_input_stored";
    // Saved extra capacity is cut to this (a damaged save must not build millions of slots).
    static constexpr int MAX_ADDITIONAL_CAPACITY = 500;

    class SlotData {
    public:
        explicit SlotData(engine::Vec3 position) : m_position(position) {}
        engine::Vec3 GetPosition() const { return m_position; }
        void AddItem(ResourceItem* resourceItem);
        void RemoveItem() { m_resourceItem = nullptr; }
        ResourceItem* GetResourceItem() const;
        GameEnums::ResourceType GetResourcesType() const;

    private:
        engine::Vec3 m_position; // local to the bag object
        engine::Handle<ResourceItem> m_resourceItem;
    };

    void Fields(engine::FieldSet& f) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Builds the slots, restores the saved stack and attaches the bag to its anchor.
    void Config(const std::string& playerID);

    // Also selects the slot the next AddItem fills.
    bool IsBagFull();
    bool IsBagEmpty() const;
    int GetTotalBagCount(GameEnums::ResourceType type) const;

    // Only after IsBagFull() answered false.
    virtual void AddItem(ResourceItem* resourceItem);
    // Starts emptying into the receiver; a no-op while a pass runs or the bag is empty.
    void DeliverItems(IPlayerResourceTransationInterface* interactionArea);
    // Ends the running pass; items already flying still arrive.
    void StopDeliver();
    void SetTempBagSlotSize(int numToAdd);
    void SaveBagContents();

    int GetMaxBagSize() const { return m_maxMagSize; }
    const std::vector<SlotData>& GetSlots() const { return m_slotsData; }
    bool IsDelivering() const { return static_cast<bool>(m_deliverRoutine); }
    const std::string& GetPlayerID() const { return m_playerID; }
    std::string GetSaveKey() const { return m_playerID + SAVE_KEY_SUFFIX; }

    // For bags built in code (tests); authored bags set these in their template.
    void SetLayout(int bagYMax, engine::Vec3 bagOffset, float deliverWaitTimer);

protected:
    virtual void FinishedDeliver(IPlayerResourceTransationInterface* constructionArea,
                                 ResourceItem* resourceItem);
    virtual std::string GetAdditionalCapacityKey() const = 0;
    virtual int GetBagSlotsMin() const = 0;
    virtual void GameplayEvents_LevelUpUpgradePurchasedEvent(GameEnums::LevelUpPurchaseType purchaseType,
                                                             float value) = 0;
    // The heads-up counters follow the player's bag only.
    virtual bool ReportsToHud() const { return false; }
    // An item has left the bag towards a receiver.
    virtual void OnItemLeft(GameEnums::ResourceType /*type*/) {}

    void UpdateMaxBagSize();
    void CreateSlots();
    void SendBagCount(GameEnums::ResourceType type) const;

private:
    engine::Routine ApplyDeliver(IPlayerResourceTransationInterface* constructionArea);
    engine::Routine SendCountsAfterStart();
    void OrderItems();
    void RebuildSaveData();
    void GameplayEvents_GameStarted();
    void GameplayEvents_VehicleFullEvent();
    void LevelUpPurchased(GameEnums::LevelUpPurchaseType purchaseType, float value);

    int m_bagYMax = 5;
    engine::Vec3 m_bagOffset{0, 0.5f, -0.6f};
    std::vector<SlotData> m_slotsData;
    int m_slotDataAddIndex = 0;
    std::vector<int> m_slotsOrder; // slot indices skipped in the running pass
    float m_deliverWaitTimer = 0.1f;
    engine::RoutineHandle m_deliverRoutine;
    engine::Handle<engine::Transform> m_attachTransform;
    std::string m_playerID;
    CharacterBagSaveData m_activeSaveData;
    int m_tempBagIncreaseSize = 0;
    int m_maxMagSize = 0;
    // Cleared when the stage's vehicle is full: the stage is over, nothing more is delivered or saved.
    bool m_canSave = true;
    // The level the bag was configured in; its record is written under it.
    int m_level = 0;
};
