#pragma once
// The patch of ground beside a machine where items stack in a fixed grid of slots: bottom layer
// first, column by column, then upwards. Persists how many items of each type it holds (per level,
// under a key derived from its machine) and grows by one layer per capacity purchase.
// An output is filled by its machine and emptied by the characters who walk over it; an input is
// filled by bags and drained by its machine's cycle. The whole road of an item is written down at the
// top of game/characters/bag/CharacterBag.h.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/core/data/GameEnums.h"
#include "game/purchasing/IPurchaseAreaInterface.h"
#include "game/resources/storage/StorageAreaSaveData.h"

#include <string>
#include <vector>

class IRegisteredMachine;
class PurchaseArea;
class ResourceItem;

class StorageAreaBase : public engine::Component, public IPurchaseAreaInterface {
public:
    static constexpr float DEBUG_BARREL_WIDTH = 0.75f;
    static constexpr int UPGRADE_Y = 1;
    static constexpr const char* STORED_DATA_SUFFIX = "_resources_input_stored";
    static constexpr const char* CAPACITY_UPGRADE_SUFFIX = "_capacity_upgrade";

    // One slot of the grid.
    class StorageAreaData {
    public:
        explicit StorageAreaData(engine::Vec3 position) : m_position(position) {}
        engine::Vec3 GetPosition() const { return m_position; }
        void Store(ResourceItem* itemToStore);
        ResourceItem* GetStoredItem() const;
        bool IsFilled() const { return static_cast<bool>(m_storedItem); }
        void Clear() { m_storedItem = nullptr; }

    private:
        engine::Vec3 m_position; // world position of the slot's centre
        engine::Handle<ResourceItem> m_storedItem;
    };

    void Fields(engine::FieldSet& f) override;
    void Awake() override;
    void OnDestroy() override;

    // IPurchaseAreaInterface: the capacity upgrade.
    void OnPurchased(int purchaseLevel, CharacterBase* buyer, bool purchasedFromSavedData) override;
    std::string GetConnectedClientID() override;
    int GetLevelOverrideIndex() override { return -1; }

    // Sets the area up for its machine (null for a free-standing area); the slots are built and the
    // saved contents restored one frame later.
    virtual void Config(IRegisteredMachine* machine);
    virtual std::string GetStoredDataKey() const;
    // Stores into the slot the last DoesHaveSpace selected, and persists.
    virtual void StoreItem(ResourceItem* itemToStore);
    virtual void RemoveResourceFromArea(int index);
    // Selects the lowest empty slot; false when every slot is filled.
    virtual bool DoesHaveSpace();
    virtual bool IsEmpty() const;
    virtual void ShowVisualArea(bool show);

    int GetNumStoredResources(GameEnums::ResourceType type) const;
    bool DoesHaveStoredItems(GameEnums::ResourceType type) const { return GetNumStoredResources(type) > 0; }
    int GetMaxQuantity() const;
    // Where the bottom layer's slots lie on the ground (world x and z; the grid keeps to the world's
    // axes), from the authored grid; valid before the area is configured.
    void GetGroundFootprint(engine::Vec2& min, engine::Vec2& max) const;
    int GetTotalNumberSlotsForLevel(int level) const;
    engine::Vec3 GetWorldCenterPosition() const;

    void CreateStorageAreaDatas(bool reset);
    void SetNewUpgradeSize();
    void UpgradeLandingAreaData();
    void LoadItems();
    void ClearAllSavedData();

    const std::vector<StorageAreaData>& GetSlots() const { return m_storageAreaDatas; }
    // The item in slot index, or null (also for an index outside the grid).
    ResourceItem* GetStoredItemAt(int index) const;
    int GetSelectedIndex() const { return m_storageAreaDataIndex; }
    int GetUpgradeLevel() const { return m_storageAreaUpgradeLevel; }
    bool CanSave() const { return m_canSave; }
    // The last LoadItems found a saved record.
    bool WasRestored() const { return m_restored; }
    IRegisteredMachine* GetConnectedMachine() const;
    const StorageAreaSaveData& GetSaveData() const { return m_activeSaveData; }
    // The purchase area that sells capacity layers, if authored; closed until something opens it.
    PurchaseArea* GetUpgradePurchaseArea() const;

    // For areas built in code (tests); authored areas set these in their scene.
    void SetGrid(engine::Vec3 areaSize, engine::Vec2 padding, float maxItemHeight);
    void SetAreaInitPoint(engine::Transform* initPoint) { m_areaInitPoint = initPoint; }
    void SetUpgradePurchaseArea(PurchaseArea* area);
    // The tutorial item (an IFTUEItem) that opens the capacity area, when a tutorial step does.
    engine::Component* GetCapacityFtueItem() const { return m_capacityFtueItem.Get(); }
    void SetCapacityFtueItem(engine::Component* item) { m_capacityFtueItem = item; }

protected:
    virtual void HandleItemLoaded(ResourceItem* loadedItem) = 0;
    // After a capacity purchase has added its layer.
    virtual void OnCapacityChanged(bool purchasedFromSavedData) { (void)purchasedFromSavedData; }

    void CalculateAreaData();
    void Persist();
    ResourceItem* SelectedItem() const;
    // The selected slot's position in this area's local space.
    engine::Vec3 SelectedLocalPosition() const;
    void SetSelectedIndex(int index) { m_storageAreaDataIndex = index; }
    // Puts the item in the selected slot without touching the record.
    void FillSelectedSlot(ResourceItem* item);
    int CountFilled() const;

private:
    engine::Routine SetupAfterConfig();
    void GameplayEvents_VehicleFullEvent();
    void GameplayEvents_StageComplete();

    engine::Vec3 m_areaSize{1, 1, 1};
    engine::Vec2 m_padding{1, 1};
    float m_maxItemHeight = 1;
    engine::Handle<engine::Transform> m_areaInitPoint;
    engine::Handle<engine::GameObject> m_areaModel;
    engine::Handle<PurchaseArea> m_upgradePurchaseArea;
    // A tutorial item (IFTUEItem) hidden once capacity is bought.
    engine::Handle<engine::Component> m_capacityFtueItem;
    engine::Handle<engine::GameObject> m_upgradeParticle;

    std::vector<StorageAreaData> m_storageAreaDatas;
    int m_storageAreaDataIndex = 0;
    int m_storageAreaUpgradeLevel = 0;
    float m_defaultYHeight = 1;
    IRegisteredMachine* m_connectedMachine = nullptr;
    engine::HandleBase
        m_connectedMachineOwner; // the machine's object; the pointer is used only while it lives
    engine::Vec3 m_pivotStartPos{};
    float m_initialStorageHeight = 1;
    StorageAreaSaveData m_activeSaveData;
    bool m_hasSaveData = false;
    bool m_restored = false;
    bool m_canSave = true;
    // The level this area's stage belongs to; its records are written under it.
    int m_level = 0;
};
