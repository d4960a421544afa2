#pragma once
// The customisation shop's catalogue and the player's items in it. Items sit in categories (tabs);
// they are bought with coins, unlocked by a rewarded video, won by a random unlock whose price rises
// with each one in the category, or earned as progress rewards (the manager is the second collection
// behind IProgressRewardable). The catalogue is the authored one, or with m_useLocalData off the
// remote settings' (categories, items, prices and progress rewards, matched to the authored assets by
// identifier). The items are kept in an ItemInventory with the id "ociid".
//
// Equipping: with m_equipAsSingleCategory one item in the whole shop; else one per category, except in
// categories that allow several, where a press puts an item on or takes it off.
//
// A saved item the content no longer has is taken off with one log line; a category left with
// nothing on gets its default back.
//
// Authored: "m_useLocalData" (true), "m_categoryOrder", "m_itemsOrder", "m_showDefaultItems",
// "m_equipAsSingleCategory", "m_progressRewardList" (data asset paths).
#include "game/core/SceneSingleton.h"
#include "game/meta/cosmetics/ItemInventory.h"
#include "game/meta/rewards/IProgressRewardable.h"

#include <map>
#include <string>
#include <vector>

namespace TQGameplay {

class ObjectCustomisationCategoryData;
class ObjectCustomisationItemData;

class ObjectCustomisationManager : public SceneSingleton<ObjectCustomisationManager>,
                                   public IProgressRewardable {
    WC_TYPE_NAME(ObjectCustomisationManager)
public:
    static constexpr const char* OBJECT_CUSTOMISATION_INVENTORY_ID = "ociid";
    static constexpr int BACK_UP_COST = 500;
    // No random unlock can be had in the category.
    static constexpr int NO_PRICE = -1;

    using Category = ObjectCustomisationCategoryData;
    using Item = ObjectCustomisationItemData;

    void Fields(engine::FieldSet& f) override;
    void OnDestroy() override;

    // Lookups in every known category and item; none when unknown.
    Item* FindItem(const std::string& clientID) const;
    Category* FindCategory(const std::string& clientID) const;
    // BACK_UP_COST for an unknown item.
    int GetPrice(const std::string& clientID) const;
    bool IsVideoReward(const std::string& clientID) const;
    const InventoryItemData* GetItemDisplayImage(const std::string& clientID) const;
    bool HasUnlocked(const std::string& clientID) const;
    bool IsEquipped(const std::string& clientID) const;
    bool IsItemMultiEquip(const std::string& clientID) const;
    bool IsProgressReward(const std::string& clientID) const;
    bool IsProgressRewardSkipped(const std::string& clientID) const;
    bool IsClientIDValid(const std::string& clientID) const;
    std::vector<Item*> GetEquippedItems() const;
    const std::vector<std::string>& GetEquippedItemsClientIDs() const {
        return m_inventory.GetEquippedItems();
    }
    // The category's items as the shop lists them (defaults left out unless m_showDefaultItems).
    std::vector<Item*> GetDataForCategory(const Category* category);
    std::vector<Item*> GetLockedItems(const Category* category);
    int GetIndexOfCategory(const Category* category) const;
    const std::vector<Category*>& Categories() const { return m_categoryOrder; }
    const std::vector<Item*>& Items() const { return m_itemsOrder; }
    const std::vector<Item*>& ProgressRewardList() const { return m_progressRewardList; }
    // The level at which a progress reward unlocks (0 for other items; ProgressRewardManager::NEVER).
    int GetUnlockLevel(const Item* item) const;
    void SetTabToUse(Category* category, bool force);
    Category* TabToUse() const { return m_tabToUse; }
    bool ForceTab() const { return m_forceTab; }

    void UnlockCustomisationWithClientID(const std::string& clientID, bool equip);
    // The unlock, reported ("shop_cosmetic").
    void UnlockCustomisation(Item* item, bool equip);
    // The unlock of an item paid for; ItemPurchased follows.
    void PurchaseCustomisation(Item* item, bool equip);
    void EquipCustomisation(const Item* item);
    void EquipCustomisationWithClientId(const std::string& clientID);
    // Puts the item on, or takes it off when on, whatever its category allows.
    void ToggleEquipped(const Item* item);
    void SkipCustomisationWithClientID(const std::string& clientID);

    bool CanAfford(const std::string& clientID, bool includeRV) const;
    bool CanAffordAnyItem(bool includeRV) const;
    bool CanAffordItemInCategory(const Category* category, bool includeRV) const;
    // The price of the category's next random unlock; NO_PRICE without prices.
    int GetRandomUnlockPrice(const Category* category) const;
    int GetRandomUnlockCount(const Category* category) const;
    void AddRandomUnlock(const Category* category);
    bool CanAffordRandomUnlock(const Category* category) const;
    bool CanAffordAnyRandomUnlock() const;
    Item* FindMostExpensiveAffordableItem() const;
    // Per category one item (a multi-equip category: from 0 to n - 1 of them), distinct, drawn from the
    // run's shared random source.
    std::vector<Item*> GetRandomItems();

    const ItemInventory& GetInventory() const { return m_inventory; }

    bool HasUnlockedAllProgressRewardItems() override;
    const InventoryItemData* GetNextProgressRewardUnlock() override;
    void UnlockItemWithClientId(const std::string& clientID, bool equip) override {
        UnlockCustomisationWithClientID(clientID, equip);
    }
    void SkipItemWithClientId(const std::string& clientID) override {
        SkipCustomisationWithClientID(clientID);
    }

protected:
    void Init() override;

private:
    void LoadRemoteCatalogue();
    void BuildSortedItems();
    void SetUpInventory();
    void MoveLegacyLists();
    void DropUnknownEquipped();
    void CheckSeenItems();
    bool IsMultiEquip(const Category* category) const;

    bool m_useLocalData = true;
    std::vector<Category*> m_categoryOrder;
    std::vector<Item*> m_itemsOrder;
    bool m_showDefaultItems = false;
    bool m_equipAsSingleCategory = false;
    std::vector<Item*> m_progressRewardList;

    std::map<const Category*, std::vector<Item*>> m_sortedItems;
    std::vector<Category*> m_rawListCategories;
    std::vector<Item*> m_rawListItems;
    Category* m_tabToUse = nullptr;
    bool m_forceTab = false;
    ItemInventory m_inventory;
    int m_settingsListener = -1;
};

} // namespace TQGameplay
