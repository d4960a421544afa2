#pragma once
// One player's saved lists of item identifiers for one inventory: unlocked (in unlocking order),
// skipped (declined, not yet offered again), seen (offered: unlocked or skipped) and equipped (the
// first is "the" equipped item where one is meant). Each list is saved whole under its bucket key
// with the inventory's id as sub key ("unlocked_items", "equiped_items", "skipped_items",
// "seen_cosmetics"), and every saving change flushes the store. A plain object: the cosmetics and
// the customisation shop each own one.
//
// The four notices are shared by every inventory and carry the raising inventory's id. Equip and
// UnEquip save before they notify; UnlockItem and SkipItemWithClientID notify first, then save.
#include "game/core/events/GameplayDelegate.h"

#include <functional>
#include <string>
#include <vector>

namespace TQGameplay {

class InventoryItemData;

class ItemInventory {
public:
    using StringDelegate =
        GameplayDelegate<const std::string& /*clientID*/, const std::string& /*inventoryID*/>;

    static void SubscribeItemEquipped(const StringDelegate& callback);
    static void UnsubscribeItemEquipped(const StringDelegate& callback);
    static void SubscribeItemUnEquipped(const StringDelegate& callback);
    static void UnsubscribeItemUnEquipped(const StringDelegate& callback);
    static void SubscribeItemUnlocked(const StringDelegate& callback);
    static void UnsubscribeItemUnlocked(const StringDelegate& callback);
    static void SubscribeItemSkipped(const StringDelegate& callback);
    static void UnsubscribeItemSkipped(const StringDelegate& callback);

    // Loads the lists and applies the defaults: on a first run (nothing unlocked) each default is
    // unlocked, equipped and seen; with items unlocked but none equipped the defaults are equipped
    // (not unlocked). Then the legacy entry is moved in (DataMigration) and everything is saved.
    void ConfigureSystem(const InventoryItemData* defaultItem, const std::string& inventoryID);
    void ConfigureSystem(const std::vector<const InventoryItemData*>& defaultItems,
                         const std::string& inventoryID);
    void ConfigureSystem(const std::vector<std::string>& defaultItems, const std::string& inventoryID);

    void UnlockItem(const std::string& clientID);
    void Equip(const std::string& clientID);
    void UnEquip(const std::string& clientID);
    void UnEquipAll();
    void LockItemWithClientId(const std::string& clientID);
    void SkipItemWithClientID(const std::string& clientID);
    // Takes out of the equipped list, saving once, every identifier `keep` refuses (an item the
    // content no longer has); the identifiers taken out, in list order. No notices.
    std::vector<std::string> DropEquipped(const std::function<bool(const std::string&)>& keep);

    bool HasUnlockedItem(const std::string& clientID) const;
    bool HasSkippedItem(const std::string& clientID) const;
    bool HasEquippedItem(const std::string& clientID) const;
    int NumberOfItemsUnlocked() const { return static_cast<int>(m_unlockedItems.size()); }
    int NumberOfCosmeticsSkipped() const { return static_cast<int>(m_skippedItems.size()); }
    int GetSeenItemsCount() const { return static_cast<int>(m_seenItems.size()); }
    const std::vector<std::string>& GetEquippedItems() const { return m_equippedItems; }
    const std::vector<std::string>& GetUnlockedItems() const { return m_unlockedItems; }
    const std::vector<std::string>& GetSkippedItems() const { return m_skippedItems; }
    const std::vector<std::string>& GetSeenItems() const { return m_seenItems; }
    const std::string& GetInventoryId() const { return m_inventoryId; }

    // One occurrence; not saved until the next saving change.
    void RemoveFromSeenItems(const std::string& clientID);
    void ClearSkippedItems();
    void Save();
    // An earlier save layout kept the one item worn as a string, "current_cosmetic" with the
    // inventory's id as sub key: that item is unlocked if need be and becomes the equipped one, and
    // the entry is deleted.
    void DataMigration();

private:
    void Raise(int which, const std::string& clientID) const;

    std::string m_inventoryId;
    std::vector<std::string> m_unlockedItems;
    std::vector<std::string> m_skippedItems;
    std::vector<std::string> m_seenItems;
    std::vector<std::string> m_equippedItems;
};

} // namespace TQGameplay
